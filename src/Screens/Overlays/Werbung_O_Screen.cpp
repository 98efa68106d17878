/*
 * Builds two self-painting Band children along the stage's edges; the top one takes up
 * AppVars::Application_name again whenever setnewAppName() is called, while the bottom one keeps
 * its fixed text.
 */
#include "Screens/Overlays/Werbung_O_Screen.h"

#include "eigeneKlasse/AppVars.h"

#include <QPainter>

// One title bar: 480 × 70 from `top`, black at 30 %, its text centred in a
// 45-high line from `textTop`.
class Werbung_O_Screen::Band : public DisplayObject {
public:
    Band(double top, double textTop) : m_top(top), m_textTop(textTop)
    {
        setCacheMode(DeviceCoordinateCache);
    }
    void setText(const QString &text)
    {
        m_text = text;
        setAccessibleName(text);
        // The band is drawn from its cache until update() marks it stale; without this the old
        // text would stay.
        update();
    }
    QRectF boundingRect() const override { return {0, m_top, 480, 70}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->fillRect(boundingRect(), QColor(0, 0, 0, 77));
        QFont f(AppVars::s3);
        f.setPixelSize(30);
        p->setFont(f);
        p->setPen(QColor(AppVars::white));
        p->drawText(QRectF(0, m_textTop, 480, 45), Qt::AlignHCenter | Qt::AlignTop, m_text);
    }

private:
    double m_top;
    double m_textTop;
    QString m_text;
};

Werbung_O_Screen::Werbung_O_Screen() : m_name(AppVars::Application_name)
{
    // All drawing is done by the two bands, so Qt is told to skip this item's own paint.
    setFlag(ItemHasNoContents);
    m_top = new Band(0, 10);
    m_top->setText(m_name);
    addChild(m_top);
    m_bottom = new Band(730, 745);
    m_bottom->setText(QStringLiteral("Pinvale"));
    addChild(m_bottom);
}

void Werbung_O_Screen::setnewAppName()
{
    m_name = AppVars::Application_name;
    m_top->setText(m_name);
}

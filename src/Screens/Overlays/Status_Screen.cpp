#include "Screens/Overlays/Status_Screen.h"

#include "access/Accessible.h"
#include "eigeneKlasse/AppVars.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double kLineTop = 75, kLineHeight = 40;
// Room kept between the text and the balloon's edge, and at the left edge.
constexpr double kGap = 5;
} // namespace

Status_Screen::Status_Screen()
{
    setCacheMode(DeviceCoordinateCache);
    m_fit = fit();
}

void Status_Screen::set_Status(const QString &text)
{
    if (text == m_text) return;
    m_text = text;
    setAccessibleName(text);
    refit();
    emit changed(m_text);
    Accessible::textChanged(this);
}

void Status_Screen::setCoveredBy(QObject *dialog, bool covered)
{
    m_coveredBy.removeAll(nullptr);
    const bool was = isCovered();
    if (covered && !m_coveredBy.contains(dialog)) {
        m_coveredBy.append(dialog);
        // A dialog that goes without saying so uncovers the line as well.
        connect(dialog, &QObject::destroyed, this, [this] {
            m_coveredBy.removeAll(nullptr);
            refit();
        });
    } else if (!covered) {
        m_coveredBy.removeAll(dialog);
    }
    if (was != isCovered()) refit();
}

bool Status_Screen::isCovered() const
{
    for (const QPointer<QObject> &d : m_coveredBy)
        if (d) return true;
    return false;
}

QRectF Status_Screen::boundingRect() const
{
    return {0, 70, 480, 50};
}

QFont Status_Screen::font()
{
    QFont f(AppVars::s3);
    f.setPixelSize(fontPixelSize);
    return f;
}

Status_Screen::Fit Status_Screen::fit() const
{
    // One line, centred on the 480-wide area. A text wider than the line is
    // set smaller first and elided only below the smallest size, so a long
    // message ("Please check your internet connection") stays whole. While
    // a dialog's balloon lies over the right end, a text that would reach
    // under it is centred in the part left of the balloon instead.
    const double fullLeft = (480 - textWidth) / 2;
    QRectF box(fullLeft, kLineTop, textWidth, kLineHeight);
    QFont f = font();
    const auto width = [&f](const QString &t) { return QFontMetricsF(f).horizontalAdvance(t); };
    if (isCovered() && 240 + width(m_text) / 2 > balloonLeft - kGap)
        box = QRectF(kGap, kLineTop, balloonLeft - 2 * kGap, kLineHeight);
    for (int size = fontPixelSize; size > minFontPixelSize && width(m_text) > box.width(); --size)
        f.setPixelSize(size - 1);
    return {f, QFontMetricsF(f).elidedText(m_text, Qt::ElideRight, box.width()), box};
}

void Status_Screen::refit()
{
    m_fit = fit();
    update();
}

QString Status_Screen::shownText() const
{
    return m_fit.text;
}

QFont Status_Screen::shownFont() const
{
    return m_fit.font;
}

QRectF Status_Screen::shownTextRect() const
{
    const QFontMetricsF fm(m_fit.font);
    const double w = fm.horizontalAdvance(m_fit.text);
    return {m_fit.box.center().x() - w / 2, kLineTop, w, fm.height()};
}

void Status_Screen::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->fillRect(boundingRect(), QColor(255, 255, 255, 77));
    p->setFont(m_fit.font);
    p->setPen(QColor(AppVars::yellow));
    // One line at y 75; a long text is set smaller or elided, never wrapped.
    p->drawText(m_fit.box, Qt::AlignHCenter | Qt::AlignTop, m_fit.text);
}

#include "Items/MyAdresse.h"

#include "MyGraphics/MyDarken.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

#include <QStringList>

#include <cmath>

namespace {
constexpr int kSize = 30;
constexpr double kBandAlpha = 0.3;
constexpr double kScreenW = 480, kScreenH = 800;
} // namespace

MyAdresse::MyAdresse(QGraphicsItem *parent) : DisplayObject(parent) {}

void MyAdresse::build(const QString &text, double length)
{
    // Band and text lie in a holder of `length` × thickness, which landscape turns.
    m_turn = new DisplayObject;
    addChild(m_turn);

    field = new MyTextfield;
    field->setFontsize(kSize);
    field->setFontcolor(QColor(AppVars::white));
    field->setAlign(Qt::AlignHCenter);
    field->setWordWrap(true);
    field->setSize(length, kScreenH);
    field->setText(text);
    m_thickness = std::ceil(field->textSize().height() + 2 * MyTextfield::gutter);
    field->setHeight(m_thickness);

    band = new MyDarken;
    band->setSize(length, m_thickness);
    band->setAlpha(kBandAlpha);
    m_turn->addChild(band);
    m_turn->addChild(field);
}

void MyAdresse::sethochformat()
{
    if (m_turn) return;
    m_quer = false;
    build(adressetext, kScreenW);
    setPos(0, kScreenH - m_thickness);
    setHitArea(m_turn->mapRectToParent(QRectF(0, 0, kScreenW, m_thickness)));
}

void MyAdresse::setquerformat()
{
    if (m_turn) return;
    m_quer = true;
    QString joined = adressetext;
    joined.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines;
    for (const QString &line : joined.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    joined = lines.join(QStringLiteral(", "));
    build(joined, kScreenH);
    // Turned a quarter clockwise about its top left corner, the holder runs
    // down from there to the left of the screen; moved right by its
    // thickness, it lies along the left edge.
    m_turn->setRotation(90);
    m_turn->setPos(m_thickness, 0);
    setPos(0, 0);
    setHitArea(m_turn->mapRectToParent(QRectF(0, 0, kScreenH, m_thickness)));
}

QString MyAdresse::shownText() const
{
    return field ? field->text() : QString();
}

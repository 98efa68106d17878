#include "myListinlays/Inlay_Positions_neu.h"

#include "Items/Fotopic.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/TextWidths.h"
#include "myItems/Deletebtn.h"
#include "myItems/Editbtn.h"
#include "myItems/Mapsbtn.h"
#include "myItems/Savebtn.h"
#include "myItems/Sharebtn.h"
#include "myItems/Vcardbtn.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double kTextX = 10, kTextW = 460;
constexpr double kIconStrip = 60; // room for the icons along the bottom edge
} // namespace

Inlay_Positions_neu::Inlay_Positions_neu() = default;

namespace {
QFont fontOf(int size)
{
    QFont f(AppVars::s3);
    f.setPixelSize(size);
    return f;
}

// Heights of the wrapped texts, from cached character widths where a line
// plainly fits (most do); one measurer per text size, for the app's font.
TextWidths &widths(int size)
{
    static QString family = AppVars::s3;
    static TextWidths small(fontOf(15), kTextW), large(fontOf(30), kTextW);
    if (family != AppVars::s3) { // the app font is chosen at start-up
        family = AppVars::s3;
        small = TextWidths(fontOf(15), kTextW);
        large = TextWidths(fontOf(30), kTextW);
    }
    return size == 15 ? small : large;
}
} // namespace

double Inlay_Positions_neu::measure(const QString &datum, const QString &name,
                                    const QString &address, const QString &accuracy)
{
    TextWidths &large = widths(30);
    const double small = widths(15).metrics().height();
    double y = 5;
    if (!datum.isEmpty()) y += small;
    y += 5;
    y += large.wrappedHeight(name);
    y += large.wrappedHeight(address);
    y += 10;
    y += small; // coordinates line
    if (!accuracy.isEmpty()) y += small;
    y += kIconStrip;
    return y + 1;
}

void Inlay_Positions_neu::onAddedToStage()
{
    if (!m_built) build();
}

void Inlay_Positions_neu::addBlock(const QString &text, int size, QRgb color, double &y, bool wrap)
{
    if (text.isEmpty()) return;
    const QFont f = fontOf(size);
    const QFontMetricsF fm(f);
    const double h = wrap ? widths(size).wrappedHeight(text) : fm.height();
    m_blocks.push_back(
        {LaidOutText(text, f, QRectF(kTextX, y, kTextW, h), Qt::AlignHCenter | Qt::TextWordWrap),
         QColor(color)});
    y += h;
}

void Inlay_Positions_neu::build()
{
    m_built = true;
    // A screen reader reads the row's texts in the order they are drawn.
    QStringList said{datumtext, myname_text, adressetext, mylatlon, myacc};
    said.removeAll(QString());
    setAccessibleName(said.join(QStringLiteral(", ")));
    m_blocks.clear();
    m_lines.clear();
    double y = 5;
    addBlock(datumtext, 15, AppVars::yellow, y, false);
    m_lines.append(y + 2);
    y += 5;
    addBlock(myname_text, 30, AppVars::red, y, true);
    addBlock(adressetext, 30, AppVars::white, y, true);
    y += 10;
    addBlock(mylatlon, 15, AppVars::yellow, y, false);
    if (mylatlon.isEmpty()) y += QFontMetricsF(fontOf(15)).height();
    addBlock(myacc, 15, AppVars::yellow, y, false);
    y += kIconStrip;
    m_lines.append(y);
    m_height = y + 1;
    prepareGeometryChange();

    // Icons: edit at the upper left, photo at the upper right, and along the
    // bottom edge maps, delete, share and — sharing one place — vCard or store.
    const double iconY = m_height - 55;
    // Each icon emits its event with the row's index.
    const auto place = [this](auto *icon, double atX, double atY, bool shown,
                              void (Inlay_Positions_neu::*signal)(int)) {
        icon->setPos(atX, atY);
        icon->setVisible(shown);
        addChild(icon);
        connect(icon, &DisplayObject::clicked, this,
                [this, signal] { emit(this->*signal)(myindex); });
        return icon;
    };

    edit_btn = place(new Editbtn, 14, 30, false, &Inlay_Positions_neu::on_Name_Click);
    fotopic = new Fotopic;
    fotopic->url = foto_url;
    place(fotopic, 416, 30, false, &Inlay_Positions_neu::on_Photo_Click);
    // A thumbnail is 50 × 50; the camera icon standing in for it is drawn at that size too.
    if (!fotopic->showsPhoto() && fotopic->bg)
        fotopic->setScale(Fotopic::thumbSize / std::max(1.0, fotopic->bg->width()));
    m_maps = place(new Mapsbtn, 10, iconY, true, &Inlay_Positions_neu::on_Maps_Click);
    del_btn = place(new Deletebtn, 75, iconY, true, &Inlay_Positions_neu::on_delete_Click);
    share_btn = place(new Sharebtn, 140, iconY, true, &Inlay_Positions_neu::on_Share_Click);
    vcard = place(new Vcardbtn, 420, iconY, false, &Inlay_Positions_neu::on_VCard_Click);
    save_btn = new Savebtn;
    save_btn->setSize(50, 50);
    place(save_btn, 420, iconY, false, &Inlay_Positions_neu::on_Save_Click);
}

void Inlay_Positions_neu::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    for (const Block &b : m_blocks) {
        p->setPen(b.color);
        b.text.draw(p);
    }
    p->setPen(QPen(Qt::white, 1));
    for (double y : m_lines)
        p->drawLine(QPointF(0, y), QPointF(480, y));
}

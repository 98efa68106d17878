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

#include <optional>

namespace {
constexpr double kTextX = 10, kTextW = 460;
constexpr double kIconStrip = 60; // room for the icons along the bottom edge
// The edit icon (x 14) and the photo (x 416..466) stand 50 high from y 30
// beside the name, which begins there too: the name keeps to the room
// between them, wrapping there, and what follows it starts below them.
constexpr double kIconTop = 30, kIconBottom = kIconTop + 50;
constexpr double kNameX = 70, kNameW = 340;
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
TextWidths &widths(int size, bool name = false)
{
    static QString family = AppVars::s3;
    static TextWidths small(fontOf(15), kTextW), large(fontOf(30), kTextW),
        names(fontOf(30), kNameW);
    if (family != AppVars::s3) { // the app font is chosen at start-up
        family = AppVars::s3;
        small = TextWidths(fontOf(15), kTextW);
        large = TextWidths(fontOf(30), kTextW);
        names = TextWidths(fontOf(30), kNameW);
    }
    if (name) return names;
    return size == 15 ? small : large;
}
// The name as the row shows it: a word too long for the name's box (a name
// without blanks) ends in an ellipsis at the box's edge, so it reads from its
// start instead of being cut at both sides of the centred line.
QString shownName(const QString &name)
{
    // No glyph of the app's font at size 30 is wider than 30 units: a word of
    // fewer characters than this always fits and is not measured.
    constexpr qsizetype kAlwaysFits = qsizetype(kNameW / 30);
    QStringList words = name.split(QLatin1Char(' '));
    bool changed = false;
    std::optional<QFontMetricsF> fm;
    for (QString &word : words) {
        if (word.size() <= kAlwaysFits) continue;
        if (!fm) fm.emplace(fontOf(30));
        if (fm->horizontalAdvance(word) <= kNameW) continue;
        word = fm->elidedText(word, Qt::ElideRight, kNameW);
        changed = true;
    }
    return changed ? words.join(QLatin1Char(' ')) : name;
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
    if (!name.isEmpty())
        y = std::max(y + widths(30, true).wrappedHeight(shownName(name)), kIconBottom);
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

void Inlay_Positions_neu::addBlock(const QString &text, int size, QRgb color, double &y, bool wrap,
                                   bool name)
{
    if (text.isEmpty()) return;
    const QFont f = fontOf(size);
    const QFontMetricsF fm(f);
    const double h = wrap ? widths(size, name).wrappedHeight(text) : fm.height();
    // A word too long for the box is cut at its edge, never drawn under the icons.
    const QRectF box = name ? QRectF(kNameX, y, kNameW, h) : QRectF(kTextX, y, kTextW, h);
    m_blocks.push_back(
        {LaidOutText(text, f, box, Qt::AlignHCenter | Qt::TextWordWrap), QColor(color)});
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
    m_nameBox = QRectF();
    if (!myname_text.isEmpty()) {
        addBlock(shownName(myname_text), 30, AppVars::red, y, true, true);
        m_nameBox = m_blocks.back().text.rect();
        y = std::max(y, kIconBottom);
    }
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

    edit_btn = place(new Editbtn, 14, kIconTop, false, &Inlay_Positions_neu::on_Name_Click);
    fotopic = new Fotopic;
    fotopic->url = foto_url;
    // A thumbnail is 50 × 50; the camera icon standing in for it is drawn at
    // that size too, so it ends at x 466 like the thumbnail, inside the window.
    fotopic->cameraAtThumbSize = true;
    place(fotopic, 416, kIconTop, false, &Inlay_Positions_neu::on_Photo_Click);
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

/*
 * Draws a text in a box with alignment, optional wrapping, shrinking to the width and a box that
 * grows with the text. Setters that affect the geometry drop the cached QTextLayout through
 * relayout(). ensureLayout() builds it again on demand, together with the text size, the shown
 * font size and the number of visible lines. The size queries, boundingRect() and paint() call it
 * first, so they work from the same layout.
 */
#include "myFields/MyTextfield.h"

#include "eigeneKlasse/AppVars.h"

#include <QPainter>
#include <QTextLine>

#include <algorithm>

MyTextfield::MyTextfield(QGraphicsItem *parent) : DisplayObject(parent)
{
    // Text is the most expensive thing to draw; draw it once per device size.
    setCacheMode(DeviceCoordinateCache);
    // Until a height is set, the box is as high as the font size.
    m_h = m_size;
}

MyTextfield::~MyTextfield() = default;

void MyTextfield::setText(const QString &t)
{
    if (t == m_text) return;
    m_text = t;
    relayout();
}

void MyTextfield::setFontsize(int size)
{
    m_size = std::max(1, size);
    // Overwrites a height set earlier, so setHeight() or setSize() has to come after
    // setFontsize().
    m_h = m_size;
    relayout();
}

void MyTextfield::setFontcolor(const QColor &c)
{
    // The colour is applied in paint() and does not affect the layout, so a repaint is enough.
    m_color = c;
    update();
}

void MyTextfield::setAlign(Qt::Alignment a)
{
    // Vertical flags are dropped; the text starts at the top. Without AlignHCenter or AlignRight
    // it is placed on the left.
    m_align = a & Qt::AlignHorizontal_Mask;
    relayout();
}

void MyTextfield::setBold(bool b)
{
    m_bold = b;
    relayout();
}

void MyTextfield::setWidth(double w)
{
    m_w = std::max(0.0, w);
    relayout();
}

void MyTextfield::setHeight(double h)
{
    m_h = std::max(0.0, h);
    relayout();
}

void MyTextfield::setSize(double w, double h)
{
    m_w = std::max(0.0, w);
    m_h = std::max(0.0, h);
    relayout();
}

void MyTextfield::setWordWrap(bool on)
{
    m_wrap = on;
    relayout();
}

void MyTextfield::setAutoSize(bool on)
{
    m_autoSize = on;
    relayout();
}

void MyTextfield::setShrinkToFit(bool on)
{
    m_shrink = on;
    relayout();
}

void MyTextfield::relayout()
{
    // Tells the scene that the bounding rectangle is about to change, and so comes before the
    // layout it is computed from is dropped.
    prepareGeometryChange();
    m_layout.reset();
    update();
}

QFont MyTextfield::font(int size) const
{
    QFont f(AppVars::s3);
    f.setPixelSize(size);
    f.setBold(m_bold);
    // Unhinted outlines lay out the same at every device scale, so a text
    // measured in design units fits when it is drawn on a large screen.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void MyTextfield::ensureLayout() const
{
    if (m_layout) return;
    QString t = m_text;
    // The pair goes first; replaced one by one, "\r" and "\n" would give two line breaks.
    t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    t.replace(QLatin1Char('\r'), QChar::LineSeparator);

    // At least 1, so that a box narrower than its gutters still gives a positive line width and
    // shrink ratio.
    const double avail = std::max(1.0, m_w - 2 * gutter);
    double y = 0, widest = 0;
    const auto layOut = [&](int size) {
        m_layout = std::make_unique<QTextLayout>(t, font(size));
        QTextOption opt;
        opt.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        opt.setUseDesignMetrics(true);
        m_layout->setTextOption(opt);
        m_layout->setCacheEnabled(true);
        y = 0;
        widest = 0;
        m_layout->beginLayout();
        for (;;) {
            QTextLine line = m_layout->createLine();
            if (!line.isValid()) break;
            // Without wrapping the line gets far more room than it needs, and naturalTextWidth()
            // then tells the real width to compare with the space available.
            line.setLineWidth(m_wrap ? avail : 1e6);
            line.setPosition(QPointF(0, y));
            y += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        m_layout->endLayout();
    };
    m_shown = m_size;
    layOut(m_shown);
    if (m_shrink && !m_wrap && widest > avail) {
        // The width grows about in step with the size: start at the
        // proportional size and step down until the text fits.
        int size = std::max(1, int(m_size * avail / widest));
        // With size 40, 200 units available and a text 250 wide, this starts at 32. The steps
        // below catch a text still too wide there and end at size 1 even if it does not fit.
        layOut(size);
        while (widest > avail && size > 1)
            layOut(--size);
        m_shown = size;
    }
    // Needed before box(), which reads it for an auto-sized field. box() calls ensureLayout() in
    // turn, but m_layout is already set, so that call returns at once.
    m_textSize = QSizeF(widest, y);

    // Place each line by the alignment inside the box, below the top gutter.
    const QRectF b = box();
    const double inner = b.width() - 2 * gutter;
    m_visible = 0;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        QTextLine line = m_layout->lineAt(i);
        const double w = line.naturalTextWidth();
        // Lines are stored in item coordinates. An auto-sized line without wrapping has a box
        // centred on the set width, so its left edge may be negative.
        double x = b.left() + gutter;
        if (m_align & Qt::AlignHCenter)
            x += (inner - w) / 2;
        else if (m_align & Qt::AlignRight)
            x += inner - w;
        // A text shrunk to fit keeps its middle where the full size has it.
        line.setPosition(QPointF(x, gutter + (m_size - m_shown) / 2.0 + line.y()));
        // Lines that do not fit whole are cut off; the first line always shows.
        if (i == 0 || line.y() + line.height() <= b.height() + 0.5)
            m_visible = i + 1;
        else
            break;
    }
}

// The set box, or with auto-size one as high as the text plus both gutters. Wrapped text keeps the
// set width. Otherwise the width follows the text around the same middle: a set width of 100 and a
// box 140 wide start at -20.
QRectF MyTextfield::box() const
{
    if (!m_autoSize) return {0, 0, m_w, m_h};
    ensureLayout();
    const double h = m_textSize.height() + 2 * gutter;
    if (m_wrap) return {0, 0, m_w, h};
    const double w = m_textSize.width() + 2 * gutter;
    return {(m_w - w) / 2, 0, w, h};
}

int MyTextfield::lineCount() const
{
    ensureLayout();
    return m_layout->lineCount();
}

int MyTextfield::visibleLineCount() const
{
    ensureLayout();
    return m_visible;
}

QSizeF MyTextfield::textSize() const
{
    ensureLayout();
    return m_textSize;
}

bool MyTextfield::showsWholeText() const
{
    ensureLayout();
    // Measured against the actual box, which an auto-sized field fits to its text.
    return m_textSize.width() <= box().width() - 2 * gutter && m_visible == m_layout->lineCount();
}

int MyTextfield::shownFontsize() const
{
    ensureLayout();
    return m_shown;
}

bool MyTextfield::fitsSetBox() const
{
    ensureLayout();
    // Compares with the set width instead of box(), so an auto-sized line that has grown beyond
    // that width gives false here.
    return m_textSize.width() <= m_w - 2 * gutter && m_visible == m_layout->lineCount();
}

QRectF MyTextfield::boundingRect() const
{
    ensureLayout();
    QRectF r = box();
    if (m_layout->lineCount() > 0) {
        const QTextLine first = m_layout->lineAt(0);
        // The first line is shown even when it is higher than the box, so the rectangle has to
        // reach down to its end or paint() would clip it.
        r.setBottom(std::max(r.bottom(), first.y() + first.height()));
    }
    return r;
}

void MyTextfield::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    ensureLayout();
    if (m_visible == 0) return;
    painter->save();
    painter->setClipRect(boundingRect(), Qt::IntersectClip);
    painter->setPen(m_color);
    // Lines past m_visible never got their final position in ensureLayout() and must not be drawn.
    // The others already hold theirs, hence the zero offset.
    for (int i = 0; i < m_visible; ++i)
        m_layout->lineAt(i).draw(painter, QPointF(0, 0));
    painter->restore();
}

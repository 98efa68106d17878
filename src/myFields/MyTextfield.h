#pragma once

#include "display/DisplayObject.h"

#include <QColor>
#include <QString>
#include <QTextLayout>

#include <memory>

/**
 * A non-editable text label in the app font. The text is laid out in a box of
 * width × height (own coordinates, top left at the origin): aligned as set,
 * wrapped at word boundaries when word wrapping is on, and cut at the bottom
 * of the box — only whole lines are shown there, except that the first line
 * is always shown. With automatic sizing the box takes the size of the text,
 * keeping its horizontal centre.
 *
 * The label never takes presses: touches pass through to what lies below.
 */
class MyTextfield : public DisplayObject {
    Q_OBJECT
public:
    explicit MyTextfield(QGraphicsItem *parent = nullptr);
    ~MyTextfield() override;

    void setText(const QString &t);
    QString text() const { return m_text; }

    /** Text size in pixels (design units); also sets the box height to the size. */
    void setFontsize(int size);
    int fontsize() const { return m_size; }
    void setFontcolor(const QColor &c);
    QColor fontcolor() const { return m_color; }
    /** Horizontal alignment: Qt::AlignLeft, Qt::AlignHCenter (the default) or Qt::AlignRight. */
    void setAlign(Qt::Alignment a);
    Qt::Alignment align() const { return m_align; }
    void setBold(bool b);

    void setWidth(double w);
    void setHeight(double h);
    void setSize(double w, double h);
    /** The box width and height (after automatic sizing, when that is on). */
    double width() const { return box().width(); }
    double height() const { return box().height(); }

    void setWordWrap(bool on);
    bool wordWrap() const { return m_wrap; }
    /** Automatic sizing from the centre: the box fits the text, its horizontal centre kept. */
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }

    /**
     * Shrinking to fit: a single-line text wider than the box's width (as
     * set, inside its gutters) is shown in the largest smaller size in which
     * it fits, rather than running over the box's edges. Off by default.
     */
    void setShrinkToFit(bool on);
    bool shrinkToFit() const { return m_shrink; }
    /** The size the text is shown in: the font size, or less when shrunk to fit. */
    int shownFontsize() const;
    /** The box width as set, before automatic sizing. */
    double setWidthValue() const { return m_w; }
    /**
     * Whether the text shows whole within the box as set: no line wider than
     * the set width inside its gutters, none cut off at the bottom. Unlike
     * showsWholeText(), a box sized automatically does not fit by growing.
     */
    bool fitsSetBox() const;

    /** Number of lines of the laid-out text, and how many of them fit into the box. */
    int lineCount() const;
    int visibleLineCount() const;
    /** Width and height of the laid-out text (all lines). */
    QSizeF textSize() const;
    /** Whether the whole text shows: no line wider than the box inside its gutters, none cut off.
     */
    bool showsWholeText() const;

    /** The box in own coordinates (it may start left of 0 with automatic sizing). */
    QRectF box() const;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    /** The gutter between the box's edge and the text, as in a classic text field. */
    static constexpr double gutter = 2;

private:
    void relayout();
    void ensureLayout() const;
    QFont font(int size) const;

    QString m_text;
    int m_size = 30;
    QColor m_color = Qt::white;
    Qt::Alignment m_align = Qt::AlignHCenter;
    bool m_bold = false;
    double m_w = 100, m_h = 30;
    bool m_wrap = false;
    bool m_autoSize = false;
    bool m_shrink = false;

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QSizeF m_textSize;
    mutable int m_visible = 0;
    mutable int m_shown = 30;
};

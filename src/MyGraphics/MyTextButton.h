#pragma once

#include "display/DisplayObject.h"

#include <QColor>
#include <QPointer>

class QAbstractAnimation;

class MyDarken;
class MyTextfield;

/**
 * The common text button: a dark band `bg` (width × 50 at alpha 0.3) with a
 * centred white label `mt`. While the pointer is over the button the band is
 * tinted yellow; a press and release on it emits clicked(). MyLargeButton,
 * MyMediumButton and MySmallButton differ only in width and tint amount.
 */
class MyTextButton : public DisplayObject {
    Q_OBJECT
public:
    ~MyTextButton() override;

    /** Sets the label. */
    void setText(const QString &t);
    /** The label last set. */
    QString text() const;
    /** Sets the label colour. */
    void set_text_color(const QColor &c);
    /** Switches the highlight off: removes the tint now and no longer reacts to the pointer. */
    void removeRollover();

    double buttonWidth() const { return m_width; }
    /** How strongly the band is tinted while the pointer is over the button. */
    double tintAmount() const { return m_tint; }

    static constexpr double buttonHeight = 50;
    static constexpr int tintMs = 300;

    MyDarken *bg = nullptr;
    MyTextfield *mt = nullptr;

protected:
    MyTextButton(double width, double tintAmount, QGraphicsItem *parent);
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void tintTo(double amount);

    double m_width;
    double m_tint;
    // The running highlight tween, stopped by the next one; other tweens of
    // `bg` (an owner's pulse) are left alone.
    QPointer<QAbstractAnimation> m_hover;
};

#pragma once

#include "display/DisplayObject.h"

#include <QPointer>

class MyTextfield;
class Picture;
class QAbstractAnimation;

/**
 * The picture button of the dialogs: the button picture `bg` centred on the
 * origin with a white label (size 50) over it. Dialogs scale it and place it
 * by its centre. The picture is tinted yellow while the pointer is over it; a
 * press and release on the picture emits clicked().
 */
class Navibutton_Neu : public DisplayObject {
    Q_OBJECT
public:
    explicit Navibutton_Neu(QGraphicsItem *parent = nullptr);
    ~Navibutton_Neu() override;

    void setText(const QString &t);
    QString text() const;
    /** Switches the highlight off: removes the tint now and no longer reacts to the pointer. */
    void removeRollover();

    static constexpr double tintAmount = 0.5;
    static constexpr int tintMs = 300;

    Picture *bg = nullptr;
    MyTextfield *label = nullptr;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void tintTo(double amount);
    QPointer<QAbstractAnimation> m_hover;
};

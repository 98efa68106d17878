#pragma once

#include "display/DisplayObject.h"

#include <QString>

class MyDarken;
class MyTextfield;

/**
 * The address caption of the photo screen, drawn into the photo: white text
 * of size 30, centred and wrapping, on a black band at 30 %.
 *
 * The owner sets `adressetext`, adds the caption and then lays it out once,
 * in portrait (sethochformat: the text with its line breaks across the
 * 480-wide screen, at its bottom edge) or in landscape (setquerformat: the
 * lines joined with ", ", turned 90° clockwise and 800 long, down the
 * screen's left edge). A new orientation means a new caption.
 *
 * The caption takes the presses on its band (what lies below it does not
 * get them) and emits clicked().
 */
class MyAdresse : public DisplayObject {
    Q_OBJECT
public:
    explicit MyAdresse(QGraphicsItem *parent = nullptr);

    QString adressetext;

    void sethochformat();
    void setquerformat();

    /** The text as laid out (after one of the two layouts). */
    QString shownText() const;
    /** Whether the landscape layout was chosen. */
    bool isQuerformat() const { return m_quer; }
    /** The band's thickness: its height in portrait, its width in landscape. */
    double bandThickness() const { return m_thickness; }

    MyDarken *band = nullptr;
    MyTextfield *field = nullptr;

private:
    void build(const QString &text, double length);

    DisplayObject *m_turn = nullptr;
    bool m_quer = false;
    double m_thickness = 0;
};

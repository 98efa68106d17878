#pragma once

#include "display/DisplayObject.h"

class MyDarken;
class MyLine;
class MyTextfield;

/**
 * One row of the language picker, 480 × 80: the language's name, white and
 * centred, over an invisible black layer, with a thin white line at its
 * foot. The row is chosen the moment it is pressed, also by a press that
 * goes on to drag the list: it emits on_select_Item() with its row number.
 */
class Inlay_Speech : public DisplayObject {
    Q_OBJECT
public:
    explicit Inlay_Speech(QGraphicsItem *parent = nullptr);
    ~Inlay_Speech() override;

    int myindex = 0;
    QString infotext;

    /** Highlights the row: the layer to alpha 0.5, tinted yellow by 0.7, in 0.3 s. */
    void make_dark();
    /** Clears the highlight in 0.3 s. */
    void remove_tint();
    /** Whether the row is highlighted (or on its way there). */
    bool isDark() const { return m_dark; }

    static constexpr double rowHeight = 80;
    static constexpr int tintMs = 300;

    MyDarken *layer = nullptr;
    MyTextfield *label = nullptr;

signals:
    void on_select_Item(const QString &index);

protected:
    void onAddedToStage() override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    MyLine *m_line = nullptr;
    bool m_dark = false;
};

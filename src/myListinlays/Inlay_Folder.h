#pragma once

#include "display/DisplayObject.h"

class MyDarken;
class MyLine;
class MyTextfield;
class Picture;

/**
 * A folder of the picture catalogue, 460 × 160: the folder icon (the
 * splash badge at 150 × 150) as the tap area `myfoldersp`, the name beside
 * it in a wrapping text 310 wide, on black at 10 %, a white line at its foot.
 * A tap on the icon emits on_Folder_Click() with the folder's name.
 */
class Inlay_Folder : public DisplayObject {
    Q_OBJECT
public:
    explicit Inlay_Folder(const QString &name, QGraphicsItem *parent = nullptr);
    ~Inlay_Folder() override;

    QString my_text;
    DisplayObject *myfoldersp = nullptr;
    MyTextfield *label = nullptr;

    static constexpr double rowWidth = 460, rowHeight = 160;
    static constexpr double iconSize = 150, textWidth = 310;

signals:
    void on_Folder_Click(const QString &name);

private:
    MyDarken *m_backdrop = nullptr;
    MyLine *m_line = nullptr;
};

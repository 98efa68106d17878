/*
 * Builds a folder row of the list: an icon on the left, the wrapped folder name beside it and a
 * line at the foot. A click on the icon is passed on as on_Folder_Click() with the name given to
 * the constructor.
 */
#include "myListinlays/Inlay_Folder.h"

#include "Items/Assets.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLine.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

Inlay_Folder::Inlay_Folder(const QString &name, QGraphicsItem *parent)
    : DisplayObject(parent), my_text(name)
{
    m_backdrop = new MyDarken;
    m_backdrop->setSize(rowWidth, rowHeight);
    m_backdrop->setAlpha(0.1);
    addChild(m_backdrop);

    myfoldersp = new DisplayObject;
    myfoldersp->setPos(0, (rowHeight - iconSize) / 2);
    auto *icon = new Picture;
    icon->setSize(iconSize, iconSize);
    icon->load(Assets::MySplash);
    myfoldersp->addChild(icon);
    // A plain DisplayObject holds the icon, so its pressable square is set here by hand.
    myfoldersp->setHitArea(QRectF(0, 0, iconSize, iconSize));
    // The icon draws no text: the reader says the folder it opens.
    myfoldersp->setAccessibleName(my_text);
    addChild(myfoldersp);
    connect(myfoldersp, &DisplayObject::clicked, this, [this] { emit on_Folder_Click(my_text); });

    label = new MyTextfield;
    label->setFontsize(30);
    label->setFontcolor(QColor(AppVars::white));
    label->setAlign(Qt::AlignLeft);
    label->setWordWrap(true);
    // With y at 10 this leaves 10 free above and below; whole lines that do not fit in this height
    // are not shown.
    label->setSize(textWidth, rowHeight - 20);
    label->setPos(iconSize, 10);
    label->setText(my_text);
    addChild(label);

    m_line = new MyLine;
    m_line->setY(rowHeight - 1);
    m_line->to_x = rowWidth;
    m_line->color_line = QColor(AppVars::white);
    addChild(m_line);
}

Inlay_Folder::~Inlay_Folder() = default;

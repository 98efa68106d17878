#pragma once

#include "display/DisplayObject.h"

#include <QString>

class MySmallButton;
class Picture;

/**
 * One picture of the picture strip: the picture stretched to 120 × 200, 20
 * below the element's top, the button "Select" under it and, for an own
 * picture, the button "Delete" over its top. The element is named by its
 * index in the strip's list of paths; both buttons report that index. The
 * picture is decoded (off the UI thread) once the element is on the stage.
 */
class List_Element_Galerie : public DisplayObject {
    Q_OBJECT
public:
    List_Element_Galerie(int index, const QString &img_url, bool loeschbar,
                         QGraphicsItem *parent = nullptr);
    ~List_Element_Galerie() override;

    const int index;
    const QString img_url;
    const bool loeschbar;

    Picture *pic = nullptr;
    MySmallButton *select_btn = nullptr;
    MySmallButton *delete_btn = nullptr; ///< null for a built-in picture

    static constexpr double picWidth = 120, picHeight = 200, picTop = 20;

signals:
    void on_lie_Clicked(const QString &index);
    void on_delete_Clicked(const QString &index);
    void on_Image_load_complete();

protected:
    /** Starts the picture's decode, the first time the element is on the stage. */
    void onAddedToStage() override;

private:
    bool m_loadStarted = false;
};

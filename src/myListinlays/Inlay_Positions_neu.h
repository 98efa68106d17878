#pragma once

#include "display/DisplayObject.h"
#include "myFields/LaidOutText.h"

#include <QFont>

#include <vector>

class Deletebtn;
class Editbtn;
class Fotopic;
class Mapsbtn;
class Savebtn;
class Sharebtn;
class Vcardbtn;

/**
 * One position as a block: date line, name, address, coordinates and
 * accuracy, with its icon buttons. The owner sets the text fields, adds the
 * row, then shows or hides the public icons. Every icon emits its event with
 * the row's index.
 *
 * The texts are laid out once, when the row is built, and painted directly
 * (no child text items, no layout per frame), so a list of thousands of rows
 * stays cheap to build and to scroll.
 */
class Inlay_Positions_neu : public DisplayObject {
    Q_OBJECT
public:
    Inlay_Positions_neu();

    int myindex = 0;
    QString datumtext;
    QString myname_text;
    QString adressetext;
    QString mylatlon;
    QString myacc;
    QString foto_url;

    Deletebtn *del_btn = nullptr;
    Sharebtn *share_btn = nullptr;
    Savebtn *save_btn = nullptr;
    Vcardbtn *vcard = nullptr;
    Editbtn *edit_btn = nullptr;
    Fotopic *fotopic = nullptr;

    /** Lays the row out from its fields and builds its icons (done once, before it is shown). */
    void build();
    /** The height a row of these texts will have, without building it (cheap: for long lists). */
    static double measure(const QString &datum, const QString &name, const QString &address,
                          const QString &accuracy);
    /** The row's height (valid after build()). */
    double rowHeight() const { return m_height; }
    /** The box the name is laid out and clipped in (empty without a name; valid after build()). */
    QRectF nameBox() const { return m_nameBox; }

    QRectF boundingRect() const override { return {0, 0, 480, m_height}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

signals:
    void on_Name_Click(int index);
    void on_Photo_Click(int index);
    void on_VCard_Click(int index);
    void on_Save_Click(int index);
    void on_Share_Click(int index);
    void on_delete_Click(int index);
    void on_Maps_Click(int index);

protected:
    void onAddedToStage() override;

private:
    struct Block {
        LaidOutText text;
        QColor color;
    };
    void addBlock(const QString &text, int size, QRgb color, double &y, bool wrap,
                  bool name = false);

    Mapsbtn *m_maps = nullptr;
    std::vector<Block> m_blocks;
    QList<double> m_lines;
    double m_height = 0;
    QRectF m_nameBox;
    bool m_built = false;
};

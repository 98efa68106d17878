#pragma once

// The anchor of the list figures: a bare Qt QGraphicsView of the app's
// window size, in a window of its own at (480, 0) beside the app's, that on
// a tap frees the rows it shows and fills its scene with new text rows, one
// QGraphicsSimpleTextItem a row, stacked one below the other, as a Qt
// program without the app's list would. Plain Qt only.

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QStringList>

#include <functional>

class BareList : public QGraphicsView {
public:
    BareList()
    {
        setScene(&m_scene);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackgroundBrush(Qt::black);
        setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                       QPainter::SmoothPixmapTransform);
        m_font.setPixelSize(15);
        resize(480, 800);
        move(480, 0);
    }

    /** What a tap does: fill() at once, or start what ends in fill(). */
    std::function<void()> onTap;

    /** Frees the rows shown and shows these instead (each row's lines joined by '\n'). */
    void fill(const QStringList &rows)
    {
        m_scene.clear();
        double y = 0;
        for (const QString &text : rows) {
            auto *t = m_scene.addSimpleText(text, m_font);
            t->setBrush(Qt::white);
            t->setPos(10, y);
            y += t->boundingRect().height() + 10;
        }
        m_scene.setSceneRect(0, 0, 480, std::max(y, 800.0));
        m_rows = rows.size();
    }
    /** How many rows the scene holds. */
    qsizetype rows() const { return m_rows; }

    /** A tap in the middle of the view, as a user's (through the viewport). */
    void tap()
    {
        const QPointF v(240, 400);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, v, viewport()->mapToGlobal(v), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(viewport(), &e);
        }
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (onTap) onTap();
    }

private:
    QGraphicsScene m_scene;
    QFont m_font;
    qsizetype m_rows = 0;
};

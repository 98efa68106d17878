#pragma once

#include "display/DisplayObject.h"

#include <QList>
#include <QString>

class MyTextfield;

/**
 * One page of the feature tour. A page builds its items when it comes onto
 * the stage, each in its final place, and queues them in groups; the groups
 * then move in one after another from outside the screen, each move taking
 * 0.5 s and starting when the previous one has ended. A page taken off the
 * stage while items are still on their way simply goes with them.
 */
class TutorialPage : public DisplayObject {
    Q_OBJECT
public:
    ~TutorialPage() override;

    /** Whether the page's texts are German (the language is "de") or English. */
    static bool german();

    static constexpr int moveMs = 500;

    /** Whether every group has arrived. */
    bool isComplete() const { return m_next >= m_groups.size() && !m_moving; }

protected:
    TutorialPage() = default;

    /** Builds the page's items and queues them (called once, on coming onto the stage). */
    virtual void build() = 0;

    enum class From { Left, Right };
    /** Adds `items` (already in their final places) as one group that comes in from `from`. */
    void queue(const QList<DisplayObject *> &items, From from);
    /** A page text: app font, size 30, white, centred, 460 wide, word-wrapped, at (20, y). */
    MyTextfield *text(const QString &t, double y, double height);
    /** Where a page text ends: the bottom of its last laid-out line. */
    static double textBottom(const MyTextfield *t);
    /**
     * Makes the picture `item` (in its final place, turned as it will be
     * shown) keep clear of the texts above and below it: it is set smaller,
     * never larger, until it fits between `top` and `bottom`, and moved
     * towards the middle of that band when it would still reach out of it.
     */
    static void fitBetween(DisplayObject *item, double top, double bottom);

    void onAddedToStage() override;

private:
    struct Group {
        QList<DisplayObject *> items;
        QList<double> finalX;
    };
    void moveNext();

    QList<Group> m_groups;
    qsizetype m_next = 0;
    bool m_moving = false;
    bool m_built = false;
};

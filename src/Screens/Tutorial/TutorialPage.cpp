#include "Screens/Tutorial/TutorialPage.h"

#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

#include <algorithm>

TutorialPage::~TutorialPage() = default;

bool TutorialPage::german()
{
    return AppVars::current_Language == QLatin1String("de");
}

void TutorialPage::onAddedToStage()
{
    if (m_built) return;
    m_built = true;
    build();
    moveNext();
}

MyTextfield *TutorialPage::text(const QString &t, double y, double height)
{
    auto *f = new MyTextfield;
    f->setFontsize(30);
    f->setFontcolor(QColor(AppVars::white));
    f->setAlign(Qt::AlignHCenter);
    f->setWordWrap(true);
    f->setSize(460, height);
    f->setPos(20, y);
    f->setText(t);
    return f;
}

double TutorialPage::textBottom(const MyTextfield *t)
{
    return t->y() + MyTextfield::gutter + t->textSize().height();
}

void TutorialPage::fitBetween(DisplayObject *item, double top, double bottom)
{
    // Room left free above and below the picture, so it does not touch a text.
    constexpr double gap = 8;
    top += gap;
    bottom -= gap;
    if (bottom <= top) return;
    const auto extent = [item] {
        return item->mapRectToParent(item->boundingRect() | item->childrenBoundingRect());
    };
    QRectF r = extent();
    if (r.height() > bottom - top && r.height() > 0)
        item->setScale(item->scale() * (bottom - top) / r.height());
    r = extent();
    if (r.top() < top)
        item->setY(item->y() + top - r.top());
    else if (r.bottom() > bottom)
        item->setY(item->y() - (r.bottom() - bottom));
}

void TutorialPage::queue(const QList<DisplayObject *> &items, From from)
{
    if (items.isEmpty()) return;
    Group g;
    double minX = items.first()->x(), maxX = minX;
    for (DisplayObject *item : items) {
        g.finalX.append(item->x());
        minX = std::min(minX, item->x());
        maxX = std::max(maxX, item->x());
    }
    // The group keeps its shape and waits wholly outside the screen: from the
    // left with its rightmost item at x -480, from the right with its
    // leftmost item at x 600.
    const double shift = from == From::Left ? -480 - maxX : 600 - minX;
    for (DisplayObject *item : items) {
        item->setX(item->x() + shift);
        addChild(item);
    }
    g.items = items;
    m_groups.append(g);
}

void TutorialPage::moveNext()
{
    if (m_next >= m_groups.size()) {
        m_moving = false;
        return;
    }
    m_moving = true;
    const Group &g = m_groups.at(m_next++);
    for (qsizetype i = 0; i < g.items.size(); ++i) {
        // The tweens belong to the items: a page that is removed takes its
        // remaining moves with it.
        std::function<void()> done;
        if (i == 0) done = [this] { moveNext(); };
        Tween::to(g.items.at(i), moveMs, {.x = g.finalX.at(i)}, Tween::defaultEase(), done);
    }
}

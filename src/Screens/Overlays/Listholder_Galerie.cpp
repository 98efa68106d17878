#include "Screens/Overlays/Listholder_Galerie.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/List_Element_Galerie.h"
#include "Sprache/Lang.h"
#include "display/Clock.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "files/OwnFiles.h"
#include "tasks/Tasks.h"

#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcGalerie, "pinvale.strip")

namespace {
// Own pictures carry this in their file name; the built-in ones do not.
bool isOwn(const QString &path)
{
    return path.contains(QLatin1String("IMG"));
}

// The background model without the own picture `url`, written to the store.
void forget(const QString &url)
{
    if (AppVars::removeOwnBackground(url)) Main::ms()->pictureLoader->loadIMG();
}

void showMessage(const QString &text)
{
    auto *a = new Alert_OK;
    a->message = text;
    Main::ms()->addChild(a);
}
} // namespace

Listholder_Galerie::Listholder_Galerie(QGraphicsItem *parent) : DisplayObject(parent)
{
    // Every press on the row passes the filter first, so a drag never
    // reaches the Select and Delete buttons it started on.
    setFiltersChildEvents(true);
}

Listholder_Galerie::~Listholder_Galerie() = default;

double Listholder_Galerie::restMin(double width)
{
    return -std::max(0.0, width - windowWidth);
}

double Listholder_Galerie::rowWidth() const
{
    return elements.isEmpty() ? 0
                              : spacing * (elements.size() - 1) + List_Element_Galerie::picWidth;
}

void Listholder_Galerie::activate()
{
    setFlag(ItemClipsChildrenToShape);
    // The invisible backdrop is the hit area: presses between the pictures drag too.
    setHitArea(QRectF(0, 0, windowWidth, windowHeight));
    buildRow();
}

void Listholder_Galerie::buildRow()
{
    double keepX = 0;
    if (mc) {
        keepX = mc->x();
        Tween::killTweensOf(mc);
        discardChild(mc);
    }
    elements.clear();
    mc = new DisplayObject;
    addChild(mc);
    const QStringList paths = AppVars::background_array_own + AppVars::background_array;
    for (int i = 0; i < paths.size(); ++i) {
        auto *e = new List_Element_Galerie(i, paths.at(i), isOwn(paths.at(i)));
        e->setX(spacing * i);
        mc->addChild(e);
        elements.append(e);
        connect(e, &List_Element_Galerie::on_lie_Clicked, this, &Listholder_Galerie::onSelect);
        connect(e, &List_Element_Galerie::on_delete_Clicked, this, &Listholder_Galerie::onDelete);
    }
    // A rebuilt row (after a deletion) stays where the user had scrolled it, within its new bounds.
    mc->setX(std::clamp(keepX, restMin(rowWidth()), 0.0));
}

bool Listholder_Galerie::sceneEventFilter(QGraphicsItem *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::GraphicsSceneMouseRelease:
        return follow(event->type(), static_cast<QGraphicsSceneMouseEvent *>(event));
    default:
        return false;
    }
}

// The pictures take no presses, so a press on one (or between two) lands on
// the strip itself, whose own events pass no filter: they drag the row the same way.
void Listholder_Galerie::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    DisplayObject::mousePressEvent(event);
    if (event->isAccepted()) follow(event->type(), event);
}

void Listholder_Galerie::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    follow(event->type(), event);
}

void Listholder_Galerie::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    follow(event->type(), event);
    DisplayObject::mouseReleaseEvent(event);
}

bool Listholder_Galerie::follow(QEvent::Type type, QGraphicsSceneMouseEvent *me)
{
    switch (type) {
    case QEvent::GraphicsSceneMousePress: {
        if (me->button() != Qt::LeftButton || !mc) return false;
        Tween::killTweensOf(mc);
        m_down = true;
        m_dragged = false;
        m_pressPointer = mapFromScene(me->scenePos()).x();
        m_pressX = mc->x();
        m_pressMs = Clock::nowMs();
        return false;
    }
    case QEvent::GraphicsSceneMouseMove: {
        if (!m_down) return false;
        const double dx = mapFromScene(me->scenePos()).x() - m_pressPointer;
        if (std::abs(dx) > tapSlop) m_dragged = true;
        mc->setX(std::clamp(m_pressX + dx, -rowWidth(), 0.0));
        return m_dragged;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        if (!m_down) return false;
        m_down = false;
        const qint64 dt = Clock::nowMs() - m_pressMs;
        Tween::ThrowParams p;
        // The distance since the press over the time since the press.
        p.velocity = dt > 0 ? (mc->x() - m_pressX) / (dt / 1000.0) : 0.0;
        p.resistance = 200;
        p.min = restMin(rowWidth());
        p.max = 0;
        Tween::throwX(mc, p);
        return m_dragged;
    }
    default:
        return false;
    }
}

void Listholder_Galerie::onSelect(const QString &index)
{
    const int i = index.toInt();
    if (i < 0 || i >= elements.size()) return;
    AppVars::resetPlacement();
    AppVars::chooseBackground(elements.at(i)->img_url);
    Main::ms()->pictureLoader->loadIMG();
    emit on_bg_selected();
}

void Listholder_Galerie::onDelete(const QString &index)
{
    const int i = index.toInt();
    if (i < 0 || i >= elements.size() || !elements.at(i)->loeschbar || alert_Delete) return;
    const QString url = elements.at(i)->img_url;
    auto *q = new Alert_Yes;
    q->header = Lang::erase_backround;
    // The question stands over the picture it is about.
    q->background_url = url;
    alert_Delete = q;
    connect(q, &Alert_Yes::on_YES_Click, this, [this, url] {
        connect(
            Main::ms(), &MainScreen_handler::on_windows_entfernt, this,
            [this, url] { deleteOwn(url); }, Qt::SingleShotConnection);
    });
    Main::ms()->addChild(q);
}

void Listholder_Galerie::deleteOwn(const QString &url)
{
    const QString local = OwnFiles::localPath(url);
    QString why;
    if (local.isEmpty() || !QFileInfo::exists(local)) {
        // Nothing left to delete: the entry only points at a file that has gone.
        qCDebug(lcGalerie) << "own picture" << url << "is gone already; removing its entry";
        forget(url);
        buildRow();
        return;
    }
    if (!OwnFiles::mayDelete(url, &why)) {
        // The store named a file that is not one of the app's own pictures:
        // the file is left alone, only the entry leaves the strip.
        qCDebug(lcGalerie) << "not deleting" << url << "(" << why << "); removing its entry only";
        forget(url);
        buildRow();
        return;
    }
    // The answer comes to the root object, read here on the UI thread: the
    // model changes even when the screen has been left meanwhile.
    Tasks::run(Tasks::Queue::Files, [url] {
        return OwnFiles::deletePicture(url);
    }).then(Main::ms(), [self = QPointer<Listholder_Galerie>(this), url](bool ok) {
        if (!ok) {
            showMessage(QStringLiteral("Something goes wrong."));
            return;
        }
        forget(url);
        if (self) self->buildRow();
    });
}

#include "Items/Alerts/AlertFrame.h"

#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "access/Accessible.h"
#include "display/Picture.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "myFields/MyTextfield.h"
#include "myItems/My_balloon.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAlert, "pinvale.dialogs")

namespace {
Tween::Props toY(double y)
{
    Tween::Props p;
    p.y = y;
    return p;
}
} // namespace

AlertFrame::AlertFrame(int headerSize, QGraphicsItem *parent)
    : DisplayObject(parent), background_url(AppVars::backgroundurl), m_headerSize(headerSize)
{
}

AlertFrame::~AlertFrame() = default;

QString AlertFrame::headerInCapitals() const
{
    return Lang::upper(header);
}

void AlertFrame::onAddedToStage()
{
    // A dialog is never reused: it is built once, the first time it is shown.
    if (!m_window) {
        m_building = true;
        build();
        m_building = false;
    }
    Accessible::dialogShown(this);
    for (QGraphicsObject *t : std::as_const(m_pulsing))
        Tween::pulse(t, QColor(pulseColor), pulseAmount, pulseMs);
    coverStatusLine(true);
    QPointer<AlertFrame> self(this);
    Tween::from(this, slideMs, toY(800), Tween::defaultEase(), [self] {
        if (self) emit self->on_Alertanimation_Complete();
    });
}

void AlertFrame::build()
{
    m_window = new DisplayObject;
    // The band takes the presses that land on it, so the screen below does
    // not react through the dialog, and it keeps the pointer's hover from the
    // buttons below.
    m_window->setHitArea(band);
    m_window->setFlag(ItemClipsChildrenToShape);
    m_window->setAcceptHoverEvents(true);
    addChild(m_window);

    m_background = new Picture;
    m_background->setFallback(AppVars::backgroundurl_alternativ);
    m_background->setSize(480, 800, Picture::Scale::Background);
    // On the stage first, so that a decode is made for this screen's size,
    // as the background behind the screens is.
    m_window->addChild(m_background);
    const Picture *behind = nullptr;
    if (MainScreen_handler *ms = Main::ms(); ms && ms->pictureLoader)
        behind = ms->pictureLoader->shownPicture(background_url);
    if (behind && behind->scene() == scene()) {
        // The picture behind the screens, as it is: its pixels are shown
        // again, neither read nor decoded nor copied.
        m_background->showSameAs(*behind);
        if (m_background->showsFallback())
            qCDebug(lcAlert) << "background" << background_url
                             << "cannot be shown; built-in picture instead";
    } else {
        // Another picture, or the background's file has changed since it
        // was shown: decoded off the UI thread, as behind the screens.
        connect(m_background, &Picture::loaded, this, [url = background_url](bool ok) {
            if (!ok)
                qCDebug(lcAlert) << "background" << url
                                 << "cannot be shown; built-in picture instead";
        });
        m_background->loadAsync(background_url);
    }

    m_darken = new MyDarken;
    m_darken->setAlpha(AppVars::darken);
    m_window->addChild(m_darken);

    m_header = new MyTextfield;
    m_header->setFontsize(m_headerSize);
    m_header->setSize(480, 80);
    m_header->setPos(0, 150);
    m_header->setAlign(Qt::AlignHCenter);
    m_header->setFontcolor(QColor(AppVars::red));
    m_header->setText(headerInCapitals());
    m_window->addChild(m_header);

    m_message = new MyTextfield;
    m_message->setFontsize(messageSize());
    m_message->setSize(460, 330);
    m_message->setPos(10, 240);
    m_message->setAlign(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    m_message->setFontcolor(QColor(AppVars::white));
    // The message is in the app's language, and so are its capitals, also
    // where it quotes an address or a name.
    m_message->setText(Lang::upper(message));
    // A message that does not fit at its size (a sentence of the app's own,
    // a long translation) is set smaller until it shows whole, so no
    // sentence loses its end; only a text too long even then is cut.
    for (int size = messageSize() - 2; size >= minMessageSize && !m_message->showsWholeText();
         size -= 2) {
        m_message->setFontsize(size);
        m_message->setSize(460, 330);
    }
    m_window->addChild(m_message);

    buildContent();

    m_balloon = new My_balloon;
    m_balloon->setSize(100, 100);
    m_balloon->setPos(370, 60);
    addChild(m_balloon);
}

void AlertFrame::addToWindow(DisplayObject *item)
{
    m_window->addChild(item);
}

void AlertFrame::addButton(Navibutton_Neu *button, QPointF centre, double scale,
                           std::function<void()> onClick)
{
    button->setScale(scale);
    button->setPos(centre);
    m_window->addChild(button);
    listen(button, std::move(onClick));
}

void AlertFrame::listen(DisplayObject *button, std::function<void()> onClick)
{
    m_listeners.append(connect(button, &DisplayObject::clicked, this, std::move(onClick)));
}

void AlertFrame::pulse(Navibutton_Neu *button)
{
    pulse(button->bg);
}

void AlertFrame::pulse(QGraphicsObject *target)
{
    if (m_pulsing.contains(target)) return;
    m_pulsing.append(target);
    // While the frame is built, the pulses start together with the slide-in.
    if (isOnStage() && !m_building) Tween::pulse(target, QColor(pulseColor), pulseAmount, pulseMs);
}

bool AlertFrame::takeAnswer()
{
    if (m_answered || m_closing) return false;
    m_answered = true;
    return true;
}

bool AlertFrame::slideOut(bool linear)
{
    m_openFlag.lower();
    if (m_closing || !isOnStage()) return false;
    m_closing = true;
    coverStatusLine(false);
    // A dialog answered while it still slides in goes down from where it is.
    Tween::killTweensOf(this);
    QPointer<AlertFrame> self(this);
    Tween::to(this, slideMs, toY(800),
              linear ? QEasingCurve(QEasingCurve::Linear) : Tween::defaultEase(), [self] {
                  if (self) self->slidOut();
              });
    return true;
}

void AlertFrame::slidOut()
{
    QPointer<AlertFrame> self(this);
    slideOutEnded();
    if (!self) return;
    if (MainScreen_handler *ms = Main::ms()) ms->entferneWindows();
    // A dialog that was not shown on the screen manager goes away by itself.
    if (self && isOnStage()) {
        if (auto *p = dynamic_cast<DisplayObject *>(parentItem())) {
            p->discardChild(this);
        } else if (scene()) {
            scene()->removeItem(this);
            deleteLater();
        }
    }
}

void AlertFrame::coverStatusLine(bool covered)
{
    // The balloon lies over the right end of the status line while the
    // dialog is open; the line keeps its text clear of it.
    MainScreen_handler *ms = Main::ms();
    if (ms && ms->status_Screen) ms->status_Screen->setCoveredBy(this, covered);
}

void AlertFrame::onRemovedFromStage()
{
    m_openFlag.lower();
    coverStatusLine(false);
    for (const QMetaObject::Connection &c : std::as_const(m_listeners))
        disconnect(c);
    m_listeners.clear();
    for (QGraphicsObject *t : std::as_const(m_pulsing))
        Tween::killTweensOf(t);
    Tween::killTweensOf(this);
    emit on_Removed_Complete();
}

#pragma once

#include "Screens/BaseScreen.h"

#include <QPointer>

class GPS_Request;
class My_balloon;
class MyMediumButton;
class TransparentScreen;

/**
 * The first screen of every start: waits for an accurate fix, has the address
 * looked up, shows progress on the status line and moves on to the home screen.
 */
class Request_Screen : public BaseScreen {
    Q_OBJECT
public:
    Request_Screen();
    ~Request_Screen() override;

    QPointer<GPS_Request> gpsreq;
    bool alles_geladen = false;
    bool tween_ready = false;
    My_balloon *thermoani = nullptr;
    MyMediumButton *ab_btn = nullptr;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    /** The network check, then the request (once the first frame is shown). */
    void checkNetworkAndRequest();
    void startRequest();
    void onTick();
    void onGeladen();
    void moveOnWhenReady();
    void on_Cancel_Click();
    void end();

    bool m_leaving = false;
    bool m_ended = false;
};

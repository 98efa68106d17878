#pragma once

#include <QGeoPositionInfoSource>
#include <QObject>
#include <QString>

#include <chrono>
#include <limits>

struct GeocodingAnswer;
class GeocodingRequest;
class QGeoPositionInfo;
class QGeoPositionInfoSource;

/**
 * One position fix with its address lookup, made by the request screen.
 *
 * In mode "mobile" it waits on its own sensor subscription for a reading
 * accurate to 45 m or better, keeps that reading here and in AppVars, and
 * asks the geocoding service for its address; in mode "web" it asks at once
 * for the last known position of AppVars. The address goes to
 * AppVars::adresse / adresse_unformated, and on_alles_geladen() is emitted
 * once when the lookup has ended, with or without an address.
 *
 * Status line texts are emitted by statusText(); whoever shows the status
 * line connects to it. After stop() nothing reaches AppVars and no signal is
 * emitted any more.
 */
class GPS_Request : public QObject {
    Q_OBJECT
public:
    /** Readings with a horizontal accuracy up to this many metres are accepted. */
    static constexpr double acceptedAccuracy = 45.0;

    explicit GPS_Request(QObject *parent = nullptr);
    ~GPS_Request() override;

    /** Coordinates and accuracy used for the lookup (copied from AppVars by init()). */
    double letztlat = std::numeric_limits<double>::quiet_NaN();
    double letztlon = std::numeric_limits<double>::quiet_NaN();
    double letztacc = std::numeric_limits<double>::quiet_NaN();

    /** Starts the request: subscribes to the sensor (mobile) or looks up at once (web). Once only.
     */
    void init();
    /** Ends the request: unsubscribes, drops an answer in flight; nothing is reported afterwards.
     */
    void stop();

    /** Waiting for an accurate enough reading. */
    bool isWaitingForReading() const { return m_state == State::WaitingForReading; }
    /** The address request is in flight. */
    bool isWaitingForAnswer() const { return m_state == State::WaitingForAnswer; }
    /** Whether this request has its own sensor subscription at this moment. */
    bool hasSensor() const { return m_sensor != nullptr; }

    /** How long to wait for the address answer before counting it a network failure. */
    void setAnswerTimeout(std::chrono::milliseconds t);

signals:
    /** Emitted once, when the lookup has ended (address found, not found or network failure). */
    void on_alles_geladen();
    /** A new text for the status line. */
    void statusText(const QString &text);

private:
    enum class State { Idle, WaitingForReading, WaitingForAnswer, Done, Stopped };

    void onReading(const QGeoPositionInfo &info);
    void sendAddressRequest();
    void onAnswer(const GeocodingAnswer &answer);
    void onNetworkFailed(const QString &reason);
    void unsubscribe();

    State m_state = State::Idle;
    QGeoPositionInfoSource *m_sensor = nullptr;
    /** The sensor's last error that was said (the sensor repeats it). */
    QGeoPositionInfoSource::Error m_lastError = QGeoPositionInfoSource::NoError;
    GeocodingRequest *m_request;
};

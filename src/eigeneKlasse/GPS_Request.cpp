#include "eigeneKlasse/GPS_Request.h"

#include "Sprache/Lang.h"
#include "VO/PositionVO.h"
#include "eigeneKlasse/AppVars.h"
#include "geocoding/GeocodingRequest.h"
#include "platform/Platform.h"

#include <QGeoPositionInfoSource>
#include <QLoggingCategory>
#include <utility>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcGps, "pinvale.gps")

GPS_Request::GPS_Request(QObject *parent) : QObject(parent), m_request(new GeocodingRequest(this))
{
    connect(m_request, &GeocodingRequest::finished, this, &GPS_Request::onAnswer);
    connect(m_request, &GeocodingRequest::networkFailed, this, &GPS_Request::onNetworkFailed);
}

GPS_Request::~GPS_Request() = default;

void GPS_Request::setAnswerTimeout(std::chrono::milliseconds t)
{
    m_request->setTimeout(t);
}

void GPS_Request::init()
{
    if (m_state != State::Idle) {
        qCDebug(lcGps) << "init() ignored: the request has already started";
        return;
    }
    letztlat = AppVars::letztlat;
    letztlon = AppVars::letztlon;
    letztacc = AppVars::letztacc;

    if (AppVars::takeLinkedPosition()) {
        // A link named the position: there is nothing to wait for.
        letztlat = AppVars::letztlat;
        letztlon = AppVars::letztlon;
        letztacc = AppVars::letztacc;
        sendAddressRequest();
        return;
    }
    if (AppVars::mode != AppVars::Mode::Mobile) {
        // Desktop mode waits for no sensor: the last known position (the
        // default one when nothing is known) is looked up at once.
        sendAddressRequest();
        return;
    }

    m_state = State::WaitingForReading;
    // No update interval is asked for: the request takes readings as the
    // sensor delivers them, apart from the background listener's 100 ms.
    m_sensor = platform::Platform::positions().create(this);
    if (!m_sensor) {
        qCDebug(lcGps) << "no position sensor to subscribe to";
        return;
    }
    connect(m_sensor, &QGeoPositionInfoSource::positionUpdated, this, &GPS_Request::onReading);
    connect(m_sensor, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error e) {
                // Said once per request: a failing sensor repeats itself every second.
                if (std::exchange(m_lastError, e) != e)
                    qCDebug(lcGps) << "position sensor error" << e;
            });
    m_sensor->startUpdates();
}

void GPS_Request::onReading(const QGeoPositionInfo &info)
{
    if (m_state != State::WaitingForReading) return;
    if (!info.coordinate().isValid()) {
        qCDebug(lcGps) << "reading without coordinates ignored";
        return;
    }
    // A reading that does not tell its accuracy could be anything from a
    // metre to a whole city off, so it is not taken for the lookup; nor does
    // it get an accuracy text, since there is no number to show. Sources
    // say so either by leaving the attribute out or by setting it to NaN
    // (the NMEA source without a range error).
    const double accuracy = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                : std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(accuracy) || accuracy < 0) {
        qCDebug(lcGps) << "reading without a horizontal accuracy ignored";
        return;
    }
    emit statusText(PositionFormat::accuracyText(accuracy));
    if (m_state != State::WaitingForReading) // stopped by a receiver of the text
        return;
    if (!(accuracy <= acceptedAccuracy)) return;

    unsubscribe();
    letztlat = info.coordinate().latitude();
    letztlon = info.coordinate().longitude();
    letztacc = accuracy;
    AppVars::setReading(letztlat, letztlon, letztacc);
    sendAddressRequest();
}

void GPS_Request::sendAddressRequest()
{
    m_state = State::WaitingForAnswer;
    qCDebug(lcGps) << "looking up the address of" << letztlat << letztlon << "accuracy" << letztacc;
    m_request->sendLatLng(letztlat, letztlon);
    emit statusText(Lang::requesting_position);
}

void GPS_Request::onAnswer(const GeocodingAnswer &answer)
{
    if (m_state != State::WaitingForAnswer) return;
    m_state = State::Done;
    if (answer.found) {
        AppVars::setAddress(PositionFormat::displayAddress(answer.formattedAddress),
                            answer.formattedAddress);
        emit statusText(Lang::positon_found);
    } else {
        // adresse_unformated keeps the address of an earlier lookup, if any.
        qCDebug(lcGps) << "no usable address:" << answer.problem;
        AppVars::setNoAddress(Lang::no_local_query);
    }
    emit on_alles_geladen();
}

void GPS_Request::onNetworkFailed(const QString &reason)
{
    if (m_state != State::WaitingForAnswer) return;
    m_state = State::Done;
    qCDebug(lcGps) << "address request failed:" << reason;
    AppVars::setNoAddress(Lang::no_local_query);
    emit statusText(Lang::please_check_internet);
    emit on_alles_geladen();
}

void GPS_Request::stop()
{
    if (m_state == State::WaitingForReading || m_state == State::WaitingForAnswer)
        qCDebug(lcGps) << "request stopped";
    m_state = State::Stopped;
    unsubscribe();
    m_request->abort();
}

void GPS_Request::unsubscribe()
{
    if (!m_sensor) return;
    m_sensor->stopUpdates();
    m_sensor->disconnect(this);
    // Later, since this may run inside the sensor's own signal; deleting it
    // also closes its file or connection.
    m_sensor->deleteLater();
    m_sensor = nullptr;
}

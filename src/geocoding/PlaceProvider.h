#pragma once

#include "geocoding/PlaceAnswer.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

/**
 * A service that finds places by text. The request object does the transfer
 * (bounded size, time-out, one request at a time); a provider only says which
 * address to ask and how to read the answer, so another service is one more
 * provider and nothing else changes.
 */
class PlaceProvider {
public:
    virtual ~PlaceProvider() = default;
    /** The address that asks for places matching `text`; invalid when the service address is no
     * web address. */
    virtual QUrl searchUrl(const QString &text) const = 0;
    /** Reads one complete answer body. Never throws; bad input gives ok == false and a problem. */
    virtual PlaceAnswer parseAnswer(const QByteArray &body) const = 0;
};

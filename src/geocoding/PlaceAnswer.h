#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/**
 * What a place search gives back, whichever service answered it: the matches
 * in the service's order, each with its one-line address and its point.
 *
 * A match stands for one result of the answer that had both an address and a
 * readable point; results that lack either are left out (and counted), so
 * one bad result never shifts the others. A broken answer lists nothing.
 */
struct PlaceAnswer {
    /** One place of the answer. */
    struct Match {
        QString formattedAddress;
        double lat = 0;
        double lng = 0;
    };

    /** Well-formed and accepted by the service (status "OK"); `matches` may still be empty. */
    bool ok = false;
    /** The service's status text ("OK", "ZERO_RESULTS", ...); empty when absent. */
    QString status;
    /** The service's explanation of a refusal, when it sent one. */
    QString errorMessage;
    /** The usable matches, in answer order; always empty unless ok. */
    QList<Match> matches;
    /** Results that were left out because their address or point was missing or unreadable. */
    int skipped = 0;
    /** Why the answer is not usable, for the debug trace; empty when ok. */
    QString problem;

    /** An answer that never arrived whole (for example one cut off for its size). */
    static PlaceAnswer unusable(const QString &problem);
};

Q_DECLARE_METATYPE(PlaceAnswer)

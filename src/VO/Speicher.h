#pragma once

#include "VO/PositionVO.h"

#include <QList>
#include <QString>
#include <QStringList>

/**
 * The record that is persisted in the store "kestmoor" under the key
 * "speichern". A fresh record carries the defaults of a first start; restoring
 * copies only the members that the stored value has onto it, so a member that
 * an older store lacks keeps its default.
 */
struct Speicher {
    int startcounter = 0;
    QString current_Language = QStringLiteral("en");
    QString notification_intervall = QStringLiteral("weekly");
    bool can_show_rec = true;
    double darken = 0.4;
    QString backgroundurl = QStringLiteral("assets/bg/0.jpg");
    /** The saved positions, newest first. */
    QList<PositionVO> positionsarray;
    /** Paths of the user's own background pictures, newest first. */
    QStringList background_array_own;

    /** Field by field; strings compare null against empty as different, as records do. */
    bool operator==(const Speicher &o) const;
};

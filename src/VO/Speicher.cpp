/*
 * Compares two records field by field for exact equality, keeping null strings apart from empty
 * ones.
 */
#include "VO/Speicher.h"

#include <cmath>

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

} // namespace

bool Speicher::operator==(const Speicher &o) const
{
    // The sizes must match before the loop, because it reads both lists at the same index.
    if (background_array_own.size() != o.background_array_own.size()) return false;
    for (qsizetype i = 0; i < background_array_own.size(); ++i) {
        if (!sameText(background_array_own[i], o.background_array_own[i])) return false;
    }
    // NaN never equals itself, so without the isnan pair a record with darken NaN would differ
    // from its own copy.
    const bool sameDarken = (std::isnan(darken) && std::isnan(o.darken)) || darken == o.darken;
    return startcounter == o.startcounter && sameText(current_Language, o.current_Language) &&
           sameText(notification_intervall, o.notification_intervall) &&
           can_show_rec == o.can_show_rec && sameDarken &&
           sameText(backgroundurl, o.backgroundurl) && positionsarray == o.positionsarray;
}

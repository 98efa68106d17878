#include "store/StoreLimits.h"

#include "Sprache/Lang.h"

#include <algorithm>

// Reading a store of this size takes a few hundred megabytes at most and well
// under a second; a larger bound would let one crafted file cost far more.
static_assert(StoreLimits::maxStoreBytes < 320LL * 1024 * 1024,
              "the bounds make the largest store too large to read on a phone");

qsizetype StoreLimits::roomForPositions(qsizetype count)
{
    return std::max<qsizetype>(0, maxPositions - count);
}

QString StoreLimits::listFullText()
{
    return Lang::own("list_full", "The list is full: at most %1 positions can be stored. "
                                  "Delete some to make room.")
        .arg(maxPositions);
}

QString StoreLimits::clipped(const QString &text)
{
    if (text.size() <= maxTextLength) return text;
    qsizetype n = maxTextLength;
    if (text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

bool StoreLimits::clipTexts(PositionVO &record)
{
    bool cut = false;
    for (const PositionVO::TextField &f : PositionVO::textFields) {
        QString &t = record.*f.member;
        if (t.size() > maxTextLength) {
            t = clipped(t);
            cut = true;
        }
    }
    return cut;
}

bool StoreLimits::prependPosition(QList<PositionVO> &list, PositionVO record, QString *message)
{
    if (roomForPositions(list.size()) == 0) {
        if (message) *message = listFullText();
        return false;
    }
    clipTexts(record);
    list.prepend(std::move(record));
    return true;
}

qsizetype StoreLimits::appendPositions(QList<PositionVO> &list, const QList<PositionVO> &incoming,
                                       QString *message)
{
    const qsizetype take = std::min(roomForPositions(list.size()), incoming.size());
    list.reserve(list.size() + take);
    for (qsizetype i = 0; i < take; ++i) {
        PositionVO p = incoming.at(i);
        clipTexts(p);
        list.append(std::move(p));
    }
    if (take < incoming.size() && message)
        *message = QStringLiteral("%1 of %2 positions were not taken. ")
                       .arg(incoming.size() - take)
                       .arg(incoming.size()) +
                   listFullText();
    return take;
}

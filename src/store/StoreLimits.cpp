/*
 * Decides how many positions fit into the store and applies that when a list grows. Each record is
 * counted at its worst-case size, and the roomFor() overloads test that size together with the
 * number of records. prependPosition() and appendPositions() ask them first, then cut long texts
 * and insert, so a refusal leaves the list untouched.
 */
#include "store/StoreLimits.h"

#include "Sprache/Lang.h"

#include <algorithm>
#include <iterator>

// Reading a store of this size takes a few hundred megabytes at most and well
// under a second; a larger bound would let one crafted file cost far more.
static_assert(StoreLimits::maxStoreBytes < 320LL * 1024 * 1024,
              "the bounds make the largest store too large to read on a phone");

qint64 StoreLimits::storedBytes(const PositionVO &record)
{
    qint64 bytes = positionOverheadBytes;
    // Long texts count as if already cut, so room can be checked before clipTexts() runs. A text
    // of 600 units counts as 512, that is 6 * 512 + 4 = 3076 bytes; an empty one counts 4.
    for (const PositionVO::TextField &f : PositionVO::textFields)
        bytes += textBytes(std::min((record.*f.member).size(), maxTextLength));
    return bytes;
}

qint64 StoreLimits::storedBytes(const QList<PositionVO> &list)
{
    qint64 bytes = 0;
    for (const PositionVO &p : list)
        bytes += storedBytes(p);
    return bytes;
}

bool StoreLimits::roomFor(qsizetype count, qint64 bytes, const PositionVO &record, qint64 reserve)
{
    return count < maxPositions && bytes + storedBytes(record) + reserve <= maxListBytes;
}

bool StoreLimits::roomFor(const QList<PositionVO> &list, const PositionVO &record)
{
    // Only a long list can be near the byte bound: one of fewer records than
    // fit at their largest is counted by its length alone.
    constexpr qint64 largest =
        positionOverheadBytes + qint64(std::size(PositionVO::textFields)) * maxTextBytes;
    // If even records of the largest size would fit, the byte bound cannot refuse, and the walk
    // over the whole list is saved.
    if (qint64(list.size() + 1) * largest <= maxListBytes) return list.size() < maxPositions;
    return roomFor(list.size(), storedBytes(list), record);
}

qsizetype StoreLimits::roomFor(const QList<PositionVO> &list, const QList<PositionVO> &incoming)
{
    qint64 bytes = storedBytes(list);
    qsizetype count = list.size();
    qsizetype taken = 0;
    for (const PositionVO &p : incoming) {
        // Stops at the first record that does not fit, even if a smaller one follows, because
        // callers take the result as a length from the front.
        if (!roomFor(count, bytes, p)) break;
        ++count;
        bytes += storedBytes(p);
        ++taken;
    }
    return taken;
}

qsizetype StoreLimits::withinBounds(const QList<PositionVO> &list)
{
    qint64 bytes = 0;
    const qsizetype n = std::min(list.size(), maxPositions);
    for (qsizetype i = 0; i < n; ++i) {
        bytes += storedBytes(list.at(i));
        // Record i is the one that went over, so the i records before it are the ones that fit.
        if (bytes > maxListBytes) return i;
    }
    return n;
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
    // If unit 511 is the first half of a surrogate pair, the cut moves back by one and the result
    // has 511 units.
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
    if (!roomFor(list, record)) {
        if (message) *message = listFullText();
        return false;
    }
    // `record` is a copy, so the cut never reaches the caller's object.
    clipTexts(record);
    list.prepend(std::move(record));
    return true;
}

qsizetype StoreLimits::appendPositions(QList<PositionVO> &list, const QList<PositionVO> &incoming,
                                       QString *message)
{
    const qsizetype take = roomFor(list, incoming);
    list.reserve(list.size() + take);
    for (qsizetype i = 0; i < take; ++i) {
        PositionVO p = incoming.at(i);
        clipTexts(p);
        list.append(std::move(p));
    }
    // `message` is left alone when everything fits. With 5 incoming and room for 3 it begins "2 of
    // 5 positions were not taken."
    if (take < incoming.size() && message)
        *message = QStringLiteral("%1 of %2 positions were not taken. ")
                       .arg(incoming.size() - take)
                       .arg(incoming.size()) +
                   listFullText();
    return take;
}

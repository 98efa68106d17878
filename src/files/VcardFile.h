#pragma once

#include "VO/PositionVO.h"
#include "files/PositionFiles.h"

#include <QByteArray>
#include <QList>

/**
 * Positions as vCards, for address books and contact tools. Written as
 * vCard 4.0 (RFC 6350): UTF-8, a UID per position that stays the same from
 * one export to the next, the name in FN and N, the address as a structured
 * ADR, the position in GEO (a geo: URI) and as a map link, the time of the
 * record in REV. Lines are folded at 75 bytes.
 *
 * Read from version 2.1, 3.0 and 4.0 cards: quoted-printable values and
 * CHARSET parameters are decoded, every ADR component is kept, the position
 * comes from GEO in each version's form (also the escaped "47.42\;10.98"
 * some libraries write) or else from a map link "…?q=lat,lon".
 */
namespace VcardFile {

/** One vCard 4.0 per record with valid coordinates, joined by CR LF. */
QByteArray write(const QList<PositionVO> &records);

/** Reads every card of `bytes` into a result. */
PositionFiles::ImportResult read(const QByteArray &bytes);

} // namespace VcardFile

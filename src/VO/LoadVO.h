#pragma once

#include <QString>

/** One entry of a catalogue folder listing: a folder ("ordner") or a file ("datei"). */
struct LoadVO {
    /** The kind of entry: "ordner" or "datei". */
    QString art;
    /** The entry's name within its folder; checked to be one plain name. */
    QString name;
    /** Always 0; kept for the listing's record layout. */
    int index = 0;

    bool isFolder() const { return art == QLatin1String("ordner"); }
    bool operator==(const LoadVO &) const = default;
};

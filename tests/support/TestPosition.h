#pragma once

#include "VO/PositionVO.h"

#include <QString>

/**
 * The tests' one way to make a stored position: each call sets what a test
 * cares about, the way the app fills the record (a one-line address with its
 * display form, coordinates with their texts), and everything not set stays
 * as a fresh record has it (null texts, NaN coordinates, "VCard").
 *
 *     PositionVO p = TestPosition().named("Car").address("Main Street 1, Town").at(53.3, -6.2);
 */
class TestPosition {
public:
    /** The name the user gave it. */
    TestPosition &named(const QString &name);
    /** The one-line address, and its display form as the app makes it. */
    TestPosition &address(const QString &oneLine);
    /** The display address as stored, where it is not the display form of the one-line address. */
    TestPosition &shownAs(const QString &display);
    /** Coordinates with their "lat: "/"lon: " texts, as a fix is stored. */
    TestPosition &at(double lat, double lon);
    /** Coordinates alone, without their texts. */
    TestPosition &coordinates(double lat, double lon);
    /** The accuracy text, "accuracy: <metres> meter". */
    TestPosition &accuracy(int metres);
    /** The date ("dd.MM.yyyy") and time of day ("hh:mm:ss") it was stored. */
    TestPosition &taken(const QString &date, const QString &time);
    /** The photo's path or URL. */
    TestPosition &photo(const QString &url);

    operator PositionVO() const { return vo; }

    PositionVO vo;
};

/*
 * Each setter writes its fields into the public `vo` and returns the same object, so calls chain
 * and a later call replaces what an earlier one wrote to the same field.
 */
#include "TestPosition.h"

TestPosition &TestPosition::named(const QString &name)
{
    vo.myname_text = name;
    return *this;
}

TestPosition &TestPosition::address(const QString &oneLine)
{
    vo.adresse_unformated = oneLine;
    vo.adresse = PositionFormat::displayAddress(oneLine);
    return *this;
}

// Call this after address(), which writes `adresse` too and would replace this text.
TestPosition &TestPosition::shownAs(const QString &display)
{
    vo.adresse = display;
    return *this;
}

// Goes through coordinates(), so numbers and texts come from one pair of values.
TestPosition &TestPosition::at(double lat, double lon)
{
    coordinates(lat, lon);
    vo.breitengrad = PositionFormat::latitudeText(lat);
    vo.laengengrad = PositionFormat::longitudeText(lon);
    return *this;
}

TestPosition &TestPosition::coordinates(double lat, double lon)
{
    vo.letztlat = lat;
    vo.letztlon = lon;
    return *this;
}

TestPosition &TestPosition::accuracy(int metres)
{
    vo.genauigkeit = QStringLiteral("accuracy: %1 meter").arg(metres);
    return *this;
}

TestPosition &TestPosition::taken(const QString &date, const QString &time)
{
    vo.datum = date;
    vo.zeit = time;
    return *this;
}

TestPosition &TestPosition::photo(const QString &url)
{
    vo.url = url;
    return *this;
}

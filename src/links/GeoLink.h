#pragma once

#include <QString>

/**
 * A position handed to the app as a "geo:" link (RFC 5870), as browsers and
 * other apps open them: "geo:48.1374,11.5755", "geo:48.1374,11.5755,519;u=35",
 * or the form many map apps use, "geo:0,0?q=48.1374,11.5755(Label)"; a
 * place by name, "geo:0,0?q=Marienplatz+München", is a search for it.
 *
 * Only WGS 84 coordinates are taken (the scheme's default and its only
 * registered system); the link is outside input, so every number is checked
 * for range and the whole text is bounded.
 */
struct GeoLink {
    double lat = 0;
    double lon = 0;
    /** The uncertainty in metres ("u="), or negative when the link gives none. */
    double uncertainty = -1;
    /**
     * The place the link asks to search for ("geo:0,0?q=Marienplatz+München"),
     * or empty when it gives the point itself.
     */
    QString place;

    /** Largest uncertainty taken, in metres: half the earth's circumference. */
    static constexpr double maxUncertainty = 20'000'000;
    /** Longest link text that is read. */
    static constexpr qsizetype maxChars = 2048;
    /** Longest place name that is searched for. */
    static constexpr qsizetype maxPlaceChars = 200;

    /** Reads `text`; false (and `why` set) when it is no usable geo: link. */
    static bool parse(const QString &text, GeoLink *out, QString *why = nullptr);
    /**
     * "geo:<lat>,<lon>" with ";u=<metres>" when the uncertainty is known;
     * "geo:0,0?q=<place>" for a place search.
     */
    QString toString() const;
};

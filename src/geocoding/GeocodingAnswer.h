#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

class QXmlStreamReader;

/**
 * What the app takes from an XML answer of the geocoding service: the root's
 * "status", the first "formatted_address" of the first "result", and the
 * service's "error_message" when it sent one. The answer is read as a
 * stream, never kept as a tree, so a long answer costs one pass and no
 * copy of itself.
 */
struct GeocodingAnswer {
    /** Well-formed, status "OK" and a non-empty address in the first result. */
    bool found = false;
    /** Text of the root's "status" child (for example "OK", "ZERO_RESULTS"); empty when absent. */
    QString status;
    /** First "formatted_address" of the first "result", trimmed; empty when absent or the answer is
     * broken. */
    QString formattedAddress;
    /** Text of the root's "error_message" child, when the service explains a refusal. */
    QString errorMessage;
    /** Why the answer is not usable, for the debug trace; empty when found. */
    QString problem;

    /** Reads one complete answer body. Never throws; bad input gives found == false and a problem.
     */
    static GeocodingAnswer parse(const QByteArray &body);
    /** An answer that never arrived whole (for example one that was cut off for its size). */
    static GeocodingAnswer unusable(const QString &problem);
    /**
     * `body` without a leading byte-order mark and blank lines, uncopied (it
     * refers to `body`'s bytes); empty when nothing else is there.
     */
    static QByteArray xmlPart(const QByteArray &body);
    /** Why the reader stopped, for the debug trace: a cut-off answer or malformed XML with its
     * place. */
    static QString xmlProblem(const QXmlStreamReader &xml);
    /**
     * Reads up to the root element; why it is no `root` element (not XML at
     * all, or another root), for the debug trace; empty when it is.
     */
    static QString rootProblem(QXmlStreamReader &xml, QLatin1String root);
    /**
     * Reads the rest of a geocoding service's answer, then says what makes it
     * unusable, for the debug trace: malformed or cut-off XML (xml.hasError()
     * tells), no root "status", or a status other than "OK" with the
     * service's `errorMessage` when it sent one; empty when none of these.
     */
    static QString endProblem(QXmlStreamReader &xml, bool statusSeen, const QString &status,
                              const QString &errorMessage);
};

Q_DECLARE_METATYPE(GeocodingAnswer)

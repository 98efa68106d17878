#include "geocoding/GeocodingAnswer.h"

#include <QXmlStreamReader>

namespace {

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The first "formatted_address" child of the current "result" element; the
// reader ends on the result's end tag.
QString firstAddressOf(QXmlStreamReader &xml)
{
    QString address;
    bool seen = false;
    while (xml.readNextStartElement()) {
        if (!seen && xml.name() == QLatin1String("formatted_address")) {
            address = xml.readElementText().trimmed();
            seen = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    return address;
}

} // namespace

GeocodingAnswer GeocodingAnswer::unusable(const QString &problem)
{
    GeocodingAnswer a;
    a.problem = problem;
    return a;
}

QByteArray GeocodingAnswer::xmlPart(const QByteArray &body)
{
    // A byte-order mark, or blank lines that a proxy put in front of the
    // declaration, would make the reader refuse an answer that is otherwise
    // fine, so both are stepped over. The rest is read in place, uncopied.
    qsizetype start = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < body.size() && isXmlSpace(body.at(start)))
        ++start;
    if (start == body.size()) return QByteArray();
    return start == 0 ? body
                      : QByteArray::fromRawData(body.constData() + start, body.size() - start);
}

QString GeocodingAnswer::xmlProblem(const QXmlStreamReader &xml)
{
    return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
               ? QStringLiteral("answer ends early (line %1): %2")
                     .arg(xml.lineNumber())
                     .arg(xml.errorString())
               : QStringLiteral("not well-formed XML at line %1, column %2: %3")
                     .arg(xml.lineNumber())
                     .arg(xml.columnNumber())
                     .arg(xml.errorString());
}

QString GeocodingAnswer::rootProblem(QXmlStreamReader &xml, QLatin1String root)
{
    if (!xml.readNextStartElement()) return QStringLiteral("not XML: %1").arg(xml.errorString());
    if (xml.name() != root) return QStringLiteral("unexpected root element <%1>").arg(xml.name());
    return {};
}

QString GeocodingAnswer::endProblem(QXmlStreamReader &xml, bool statusSeen, const QString &status,
                                    const QString &errorMessage)
{
    // Read to the end: an answer only counts when it is well-formed as a
    // whole, and a cut-off one shows itself only at its end.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) return xmlProblem(xml);
    if (!statusSeen) return QStringLiteral("answer without status");
    if (status != QLatin1String("OK")) {
        QString problem = QStringLiteral("service status %1").arg(status);
        if (!errorMessage.isEmpty()) problem += QStringLiteral(": ") + errorMessage;
        return problem;
    }
    return {};
}

GeocodingAnswer GeocodingAnswer::parse(const QByteArray &body)
{
    const QByteArray data = xmlPart(body);
    if (data.isEmpty()) return unusable(QStringLiteral("empty answer"));

    QXmlStreamReader xml(data);
    if (QString problem = rootProblem(xml, QLatin1String("GeocodeResponse")); !problem.isEmpty())
        return unusable(problem);

    GeocodingAnswer a;
    bool statusSeen = false;
    bool resultSeen = false;
    bool addressSeen = false;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (!statusSeen && name == QLatin1String("status")) {
            a.status = xml.readElementText().trimmed();
            statusSeen = true;
        } else if (a.errorMessage.isEmpty() && name == QLatin1String("error_message")) {
            a.errorMessage = xml.readElementText().trimmed();
        } else if (!resultSeen && name == QLatin1String("result")) {
            a.formattedAddress = firstAddressOf(xml);
            resultSeen = true;
            addressSeen = !a.formattedAddress.isEmpty();
        } else {
            xml.skipCurrentElement();
        }
    }
    a.problem = endProblem(xml, statusSeen, a.status, a.errorMessage);
    // Half of a broken answer is no address, however plausible it reads.
    if (xml.hasError()) a.formattedAddress.clear();
    if (!a.problem.isEmpty()) return a;
    if (!resultSeen)
        a.problem = QStringLiteral("status OK but no result");
    else if (!addressSeen)
        a.problem = QStringLiteral("no formatted_address in the first result");
    else
        a.found = true;
    return a;
}

#pragma once

// Answers of the geocoding service for the benchmarks of its readers.

#include <QByteArray>
#include <QString>

/**
 * A forward answer as the service writes it, status OK, of at least
 * `minBytes` and at least one result; each result (about 1.2 kB) with its
 * address components, point and viewport: "<i+1> Grafton Street, Dublin 2,
 * D02 V<i mod 1000>, Ireland".
 */
inline QByteArray benchGeocodingAnswer(qsizetype minBytes)
{
    QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n"
                                 " <status>OK</status>\n");
    for (int i = 0; doc.size() < minBytes || i == 0; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, QLatin1Char('0'));
        doc += QStringLiteral(
                   " <result>\n  <type>street_address</type>\n"
                   "  <formatted_address>%1 Grafton Street, Dublin 2, D02 V%2, "
                   "Ireland</formatted_address>\n"
                   "  <address_component>\n   <long_name>%1</long_name>\n"
                   "   <short_name>%1</short_name>\n   <type>street_number</type>\n"
                   "  </address_component>\n"
                   "  <address_component>\n   <long_name>Grafton Street</long_name>\n"
                   "   <short_name>Grafton St</short_name>\n   <type>route</type>\n"
                   "  </address_component>\n"
                   "  <address_component>\n   <long_name>Dublin</long_name>\n"
                   "   <short_name>Dublin</short_name>\n   <type>locality</type>\n"
                   "   <type>political</type>\n  </address_component>\n"
                   "  <address_component>\n   <long_name>Ireland</long_name>\n"
                   "   <short_name>IE</short_name>\n   <type>country</type>\n"
                   "   <type>political</type>\n  </address_component>\n"
                   "  <geometry>\n   <location>\n    <lat>53.3%2</lat>\n    <lng>-6.26%2</lng>\n"
                   "   </location>\n   <location_type>ROOFTOP</location_type>\n   <viewport>\n"
                   "    <southwest>\n     <lat>53.3%2</lat>\n     <lng>-6.26%2</lng>\n"
                   "    </southwest>\n    <northeast>\n     <lat>53.4%2</lat>\n"
                   "     <lng>-6.25%2</lng>\n    </northeast>\n   </viewport>\n  </geometry>\n"
                   "  <place_id>ChIJ%1bench%2</place_id>\n </result>\n")
                   .arg(i + 1)
                   .arg(n);
    }
    doc += QStringLiteral("</GeocodeResponse>\n");
    return doc.toUtf8();
}

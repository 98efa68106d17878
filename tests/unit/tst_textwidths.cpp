// The quick heights of wrapped texts are the heights the layout gives, in
// every script: for each prefix of a long text (so that every length around
// the box's edge comes up) and for the texts of a position row.

#include "eigeneKlasse/AppVars.h"
#include "myFields/TextWidths.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "support/TestEnv.h"

#include <QTest>

class tst_TextWidths : public QObject {
    Q_OBJECT
private slots:
    void sameHeightsAsTheLayout_data();
    void sameHeightsAsTheLayout();
    void rowMeasureMatchesTheBuiltRow_data();
    void rowMeasureMatchesTheBuiltRow();
};

namespace {
QFont appFont(int size)
{
    QFont f(AppVars::s3);
    f.setPixelSize(size);
    return f;
}
} // namespace

void tst_TextWidths::sameHeightsAsTheLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::newRow("Latin")
        << QStringLiteral("Avenue Wolfgang Amadeus Mozart, Friedrichstraße 123a, Æblevej, "
                          "Façade fjord office, \"quoted\" (brackets) - dashes - 1234567890 ffi fl")
        << 30;
    QTest::newRow("Latin small") << QStringLiteral("06.07.2015     14:11:05 accuracy: 12 meter, "
                                                   "lat: 53.3385, lon: -6.2376, To Va AV Ty")
                                 << 15;
    QTest::newRow("Arabic")
        << QStringLiteral(
               "شارع الملك فهد، حي العليا، الرياض ١٢٢١٤، المملكة العربية السعودية، بجانب المسجد")
        << 30;
    QTest::newRow("Devanagari")
        << QStringLiteral(
               "महात्मा गांधी मार्ग, कनॉट प्लेस, नई दिल्ली ११०००१, भारत के राष्ट्रीय संग्रहालय के पास")
        << 30;
    QTest::newRow("Thai")
        << QStringLiteral("ถนนสุขุมวิท แขวงคลองเตยเหนือ เขตวัฒนา กรุงเทพมหานคร ๑๐๑๑๐ ประเทศไทย ใกล้สถานี")
        << 30;
    QTest::newRow("CJK") << QStringLiteral("東京都千代田区丸の内一丁目九番一号 東京駅 八重洲中央口 "
                                           "すぐ近く カタカナ 서울특별시 중구")
                         << 30;
    QTest::newRow("Greek and Cyrillic")
        << QStringLiteral(
               "Λεωφόρος Βασιλίσσης Σοφίας, Αθήνα, Тверская улица, Москва, Україна, Київ")
        << 30;
    QTest::newRow("combining marks and joiners")
        << QStringLiteral("Cafe\u0301 Ame\u0301lie, n\u0303, a\u200Db, 👩\u200D👩\u200D👧 family, 🇮🇪 "
                          "flag, e\u0308")
        << 30;
    QTest::newRow("lines") << QStringLiteral("Harbour Road 12\nDun Laoghaire\n\nCo. Dublin\n"
                                             "A96 XXXX Ireland, the long line of the address")
                           << 30;
}

// Every prefix of the text, so each length near and past the box's edge is
// met, gives the height of the full layout.
void tst_TextWidths::sameHeightsAsTheLayout()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    TestEnv env;
    TextWidths quick(appFont(size), 460);
    const TextWidths reference(appFont(size), 460);
    for (int n = 0; n <= text.size(); ++n) {
        const QStringView prefix = QStringView(text).first(n);
        const double h = quick.wrappedHeight(prefix);
        const double want = reference.shapedHeight(prefix);
        if (h != want)
            QFAIL(qPrintable(QStringLiteral("%1 != %2 for \"%3\"").arg(h).arg(want).arg(prefix)));
    }
    // Long enough to wrap at least once.
    QVERIFY(reference.shapedHeight(text) > reference.metrics().height());
}

void tst_TextWidths::rowMeasureMatchesTheBuiltRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("Latin") << QStringLiteral("VCard")
                           << QStringLiteral("12 Harbour Road\nDun Laoghaire, Co. Dublin");
    QTest::newRow("Arabic") << QStringLiteral("موقف السيارات")
                            << QStringLiteral("شارع الملك فهد، حي العليا، الرياض ١٢٢١٤، المملكة "
                                              "العربية السعودية، بجانب المسجد الكبير");
    QTest::newRow("Devanagari") << QStringLiteral("घर")
                                << QStringLiteral("महात्मा गांधी मार्ग\nकनॉट प्लेस, नई दिल्ली");
    QTest::newRow("Thai") << QStringLiteral("บ้าน")
                          << QStringLiteral("ถนนสุขุมวิท แขวงคลองเตยเหนือ เขตวัฒนา กรุงเทพมหานคร "
                                            "๑๐๑๑๐ ประเทศไทย ใกล้สถานีรถไฟฟ้า");
    QTest::newRow("CJK") << QStringLiteral("駐車場")
                         << QStringLiteral(
                                "東京都千代田区丸の内一丁目九番一号 東京駅 八重洲中央口");
}

// The row's measured height (what the list stacks rows by) is the height the
// row has when it is built.
void tst_TextWidths::rowMeasureMatchesTheBuiltRow()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    TestEnv env;
    Inlay_Positions_neu row;
    row.myname_text = name;
    row.adressetext = address;
    row.datumtext = QStringLiteral("06.07.2015     14:11:05");
    row.mylatlon = QStringLiteral("lat: 53.3385  lon: -6.2376");
    row.myacc = QStringLiteral("accuracy: 12 meter");
    row.build();
    QCOMPARE(Inlay_Positions_neu::measure(row.datumtext, name, address, row.myacc),
             row.rowHeight());
}

QTEST_MAIN(tst_TextWidths)
#include "tst_textwidths.moc"

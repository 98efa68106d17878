// The EXIF orientation reader: the value of the real EXIF set (0..8, a phone's
// portrait 6), both byte orders, an XMP segment before the EXIF one, and
// bytes that end or point outside themselves.

#include "TestEnv.h"

#include "pictures/ExifOrientation.h"

#include <QFile>
#include <QTest>

namespace {
// An unreadable file and an empty one both come back as an empty array, so callers have to check
// for that before trusting a result of -1.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The macro has to be a string literal to join with the path here; the closing slash stays, since
// file names are appended directly.
const QString kMade = QStringLiteral(PINVALE_TEST_DATA "/../fuzz/corpus/exiforientation/");
} // namespace

class tst_ExifOrientation : public QObject {
    Q_OBJECT

private slots:
    // -1 means no orientation was found, which is distinct from 0, a value realExifSet expects to
    // be returned as it stands.
    void madeSegments_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("orientation");
        QTest::newRow("little endian, second entry") << "little-endian-6.jpg" << 6;
        QTest::newRow("big endian") << "big-endian-3.jpg" << 3;
        QTest::newRow("XMP segment first") << "xmp-then-exif-8.jpg" << 8;
        QTest::newRow("EXIF without orientation") << "no-orientation.jpg" << -1;
        QTest::newRow("no EXIF") << "no-exif.jpg" << -1;
        QTest::newRow("cut inside the EXIF segment") << "cut-in-exif.jpg" << -1;
        QTest::newRow("directory past the end") << "ifd-past-end.jpg" << -1;
    }
    void madeSegments()
    {
        QFETCH(QString, file);
        QFETCH(int, orientation);
        const QByteArray bytes = bytesOf(kMade + file);
        // Without this check a missing file could pass the rows that expect -1.
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(ExifOrientation::of(bytes), orientation);
        QCOMPARE(ExifOrientation::ofFile(kMade + file), orientation);
        // Every shorter prefix ends without reading past it.
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            const int v = ExifOrientation::of(QByteArrayView(bytes.constData(), n));
            // A prefix cut before the value may give -1, a longer one the full answer; in rows
            // expecting -1, no prefix may give anything else.
            QVERIFY(v == -1 || v == orientation);
        }
    }

    void realExifSet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("orientation");
        // n is both file suffix and expected value: n = 6 reads landscape-4-3_6.jpg and expects 6.
        for (int n = 0; n <= 8; ++n)
            QTest::addRow("landscape %d", n)
                << QStringLiteral("exif-orientation/landscape-4-3_%1.jpg").arg(n) << n;
        QTest::newRow("portrait 6") << "exif-orientation/portrait-3-4_6.jpg" << 6;
        QTest::newRow("truncated, orientation 1") << "malformed/truncated-landscape-4-3_1.jpg" << 1;
        QTest::newRow("missing scan") << "malformed/missing-sos.jpg" << -1;
    }
    void realExifSet()
    {
        QFETCH(QString, file);
        QFETCH(int, orientation);
        const QString data = TestEnv::sharedTestData();
        // Skips before the comparison, as absent files would give -1 and fail the numbered rows.
        SKIP_WITHOUT_SHARED_TESTDATA();
        QCOMPARE(ExifOrientation::ofFile(data + QStringLiteral("/images/") + file), orientation);
    }

    void noFileNoOrientation()
    {
        TestEnv env;
        QCOMPARE(ExifOrientation::ofFile(env.home() + QStringLiteral("/none.jpg")), -1);
        QCOMPARE(ExifOrientation::ofFile(env.home()), -1);
        QCOMPARE(ExifOrientation::ofFile(QString()), -1);
    }
};

// Q_OBJECT sits in a .cpp, so its moc output is included below.
QTEST_MAIN(tst_ExifOrientation)
#include "tst_exiforientation.moc"

// The reminder file that the app and its helper program share: what is
// written reads back, the file is the user's alone, and anything else at
// that path (other bytes, a folder, a FIFO, a huge file) is no reminder.

#include "platform/ReminderFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Each test that touches the disk makes its own QTemporaryDir, so no file is shared between slots
// or data rows and each folder goes away with its test.
class tst_ReminderFile : public QObject {
    Q_OBJECT

private slots:
    void writtenReadsBackAndIsPrivate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("100.json"));
        platform::ReminderFile r;
        r.token = QStringLiteral("9f2c");
        r.title = QStringLiteral("stored position");
        // Line breaks, quotes and a non-ASCII letter all need escaping or encoding on the way into
        // JSON, so an exact match afterwards covers both directions.
        r.body = QStringLiteral("Rue B 2\n Paris\n France \"quoted\" ü");
        // The value is larger than 32 bits and has odd milliseconds, so narrowing it or rounding
        // to seconds would show.
        r.dueMs = 1766572800123;
        QVERIFY(r.write(path));
        // The mask keeps just the read bits of group and others; both must be off.
        QCOMPARE(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        auto back = platform::ReminderFile::read(path);
        QVERIFY(back);
        QCOMPARE(back->token, r.token);
        QCOMPARE(back->title, r.title);
        QCOMPARE(back->body, r.body);
        QCOMPARE(back->dueMs, r.dueMs);
        // The field was not set before writing, so the default of 0 has to survive the round trip.
        QCOMPARE(back->shownId, 0u);

        // This is 2^32 - 1, the largest value 32 bits hold. Writing again to the same path also
        // shows that an existing reminder is replaced.
        r.shownId = 4294967295u;
        QVERIFY(r.write(path));
        QCOMPARE(platform::ReminderFile::read(path)->shownId, 4294967295u);
    }

    void otherBytesAreNoReminder_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The closing brace is left out on purpose: alone this is the row "cut short", and the
        // "shown" rows append their member and the brace.
        const QByteArray ok = R"({"token":"a","title":"t","body":"b","due":5)";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << ok;
        QTest::newRow("not an object") << QByteArray(R"(["a"])");
        QTest::newRow("no token") << QByteArray(R"({"title":"t","body":"b","due":5})");
        QTest::newRow("empty token")
            << QByteArray(R"({"token":"","title":"t","body":"b","due":5})");
        QTest::newRow("body a number")
            << QByteArray(R"({"token":"a","title":"t","body":1,"due":5})");
        QTest::newRow("due a text")
            << QByteArray(R"({"token":"a","title":"t","body":"b","due":"5"})");
        QTest::newRow("due a fraction")
            << QByteArray(R"({"token":"a","title":"t","body":"b","due":5.5})");
        QTest::newRow("due negative")
            << QByteArray(R"({"token":"a","title":"t","body":"b","due":-1})");
        // A valid JSON number, but far beyond a 64-bit integer.
        QTest::newRow("due huge") << QByteArray(
            R"({"token":"a","title":"t","body":"b","due":1e300})");
        QTest::newRow("shown a text") << ok + R"(,"shown":"7"})";
        QTest::newRow("shown negative") << ok + R"(,"shown":-7})";
        // 2^32, one more than the round trip accepts; narrowed to 32 bits it would turn into 0.
        QTest::newRow("shown past 32 bits") << ok + R"(,"shown":4294967296})";
        // The body alone fills maxBytes and the JSON around it goes past that. The object is
        // otherwise well formed, so the size is what must refuse it.
        QTest::newRow("larger than any reminder")
            << QByteArray(R"({"token":"a","title":"t","body":")") +
                   QByteArray(platform::ReminderFile::maxBytes, 'x') + QByteArray(R"(","due":5})");
    }
    void otherBytesAreNoReminder()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("100.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the buffered bytes, so read() finds the whole content under the path.
        f.close();
        QVERIFY(!platform::ReminderFile::read(path));
    }

    void onlyARegularFileIsRead()
    {
        QTemporaryDir dir;
        QVERIFY(!platform::ReminderFile::read(dir.filePath(QStringLiteral("missing.json"))));
        QVERIFY(!platform::ReminderFile::read(dir.path()));
        const QString fifo = dir.filePath(QStringLiteral("fifo.json"));
        // A failed mkfifo would leave no file there, and the read below would then be refused
        // merely because the path is missing.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opening a FIFO would wait for a writer forever.
        QVERIFY(!platform::ReminderFile::read(fifo));
    }
};

QTEST_GUILESS_MAIN(tst_ReminderFile)
#include "tst_reminderfile.moc"

// The compiled translations of the 35 languages besides English. Lang looks
// every text up by context "Lang", the English text and the key name, so a
// file whose source or key name drifts from Lang::translatedKeys would leave
// that key empty on screen. The key list comes from Lang itself for that reason.
//
// The app's own messages (Lang::own and the platform's Texts::own) are found
// in the sources themselves, so a message added anywhere in src/ without its
// 35 translations fails here.

#include "Sprache/Lang.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

const QStringList kCodes{
    QStringLiteral("ca"), QStringLiteral("cs"),    QStringLiteral("da"),    QStringLiteral("de"),
    QStringLiteral("et"), QStringLiteral("es"),    QStringLiteral("eu"),    QStringLiteral("fr"),
    QStringLiteral("gl"), QStringLiteral("hr"),    QStringLiteral("id"),    QStringLiteral("it"),
    QStringLiteral("lv"), QStringLiteral("lt"),    QStringLiteral("hu"),    QStringLiteral("nl"),
    QStringLiteral("no"), QStringLiteral("pl"),    QStringLiteral("pt"),    QStringLiteral("ro"),
    QStringLiteral("sk"), QStringLiteral("sl"),    QStringLiteral("sr"),    QStringLiteral("fi"),
    QStringLiteral("sv"), QStringLiteral("tr"),    QStringLiteral("el"),    QStringLiteral("ru"),
    QStringLiteral("bg"), QStringLiteral("uk"),    QStringLiteral("vi"),    QStringLiteral("ja"),
    QStringLiteral("ko"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
};

QString qmPath(const QString &code)
{
    return QStringLiteral(":/i18n/pinvale_%1.qm").arg(code);
}

QString translated(const QTranslator &tr, const char *key)
{
    for (const Lang::Key &k : Lang::translatedKeys) {
        if (qstrcmp(k.name, key) == 0) return tr.translate("Lang", k.english, k.name);
    }
    return QString();
}

struct OwnText {
    QString english;
    QString where; // file:line of its first use
};

/** The C++ string literals of `code`, in order, joined as the compiler joins them. */
QString joinedLiterals(const QString &code)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QString out;
    for (auto it = literal.globalMatch(code); it.hasNext();) {
        QString part = it.next().captured(1);
        part.replace(QLatin1String("\\\""), QLatin1String("\""));
        part.replace(QLatin1String("\\n"), QLatin1String("\n"));
        part.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        out += part;
    }
    return out;
}

/**
 * Every own text written in the sources: key -> English text. A use whose key
 * or English text is no string literal, a key with two English texts, or a
 * key that is not snake_case is a fault of its own (it could never be
 * checked or looked up), reported in `faults`.
 */
QMap<QString, OwnText> ownTextsOfTheSources(QStringList *faults)
{
    QMap<QString, OwnText> out;
    static const QRegularExpression call(QStringLiteral("\\b(?:Lang|Texts)::own\\s*\\("));
    static const QRegularExpression keyAndText(
        QStringLiteral("^\\s*\"([^\"]*)\"\\s*,\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));
    static const QRegularExpression snake(QStringLiteral("^[a-z][a-z0-9_]*$"));
    QDirIterator files(QStringLiteral(PINVALE_SOURCE_DIR),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            *faults += path + QStringLiteral(": cannot be read");
            continue;
        }
        const QString text = QString::fromUtf8(f.readAll());
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString where = QStringLiteral("%1:%2").arg(
                QDir(QStringLiteral(PINVALE_SOURCE_DIR)).relativeFilePath(path),
                QString::number(text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1));
            const QString rest = text.mid(m.capturedEnd(), 2000);
            // The declarations and definitions of own() itself.
            if (rest.startsWith(QLatin1String("const char *key"))) continue;
            const QRegularExpressionMatch args = keyAndText.match(rest);
            if (!args.hasMatch()) {
                *faults += where + QStringLiteral(": own() without a literal key and English text");
                continue;
            }
            const QString key = args.captured(1);
            const QString english = joinedLiterals(args.captured(2));
            if (!snake.match(key).hasMatch())
                *faults += where + QStringLiteral(": key \"%1\" is not snake_case").arg(key);
            auto known = out.constFind(key);
            if (known != out.cend() && known->english != english) {
                *faults += where + QStringLiteral(
                                       ": key %1 has the English text \"%2\" here but \"%3\" at %4")
                                       .arg(key, english, known->english, known->where);
                continue;
            }
            if (known == out.cend()) out.insert(key, {english, where});
        }
    }
    return out;
}

/** The placeholders %1..%9 of `text`, sorted. */
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList out;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out += it.next().captured();
    out.sort();
    return out;
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void keyTableHoldsTheTranslatedKeysOnce();
    void resourceHoldsExactlyTheLanguageFiles();
    void everyKeyIsTranslated_data();
    void everyKeyIsTranslated();
    void ownTextsAreWrittenSoTheyCanBeFound();
    void everyOwnTextIsTranslated_data();
    void everyOwnTextIsTranslated();
};

void tst_Translations::keyTableHoldsTheTranslatedKeysOnce()
{
    // A repeated name would hide a key that no language is checked for, and
    // the eight keys that stay English in every language have no translation.
    TestEnv env;
    const QSet<QString> fixed{QStringLiteral("ok"),
                              QStringLiteral("server_choose"),
                              QStringLiteral("picture"),
                              QStringLiteral("more_pics"),
                              QStringLiteral("device"),
                              QStringLiteral("reset"),
                              QStringLiteral("erase_backround"),
                              QStringLiteral("abort")};
    QSet<QString> names;
    for (const Lang::Key &k : Lang::translatedKeys) {
        const QString name = QLatin1String(k.name);
        QVERIFY2(!names.contains(name), k.name);
        QVERIFY2(!fixed.contains(name), k.name);
        QVERIFY2(k.field != nullptr, k.name);
        QVERIFY2(k.english != nullptr && *k.english != '\0', k.name);
        names.insert(name);
    }
    QCOMPARE(names.size(), 35);
}

void tst_Translations::resourceHoldsExactlyTheLanguageFiles()
{
    TestEnv env;
    QSet<QString> expected;
    for (const QString &code : kCodes)
        expected.insert(QStringLiteral("pinvale_%1.qm").arg(code));
    const QStringList entries = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    const QSet<QString> present(entries.cbegin(), entries.cend());
    QCOMPARE(present - expected, QSet<QString>());
    QCOMPARE(expected - present, QSet<QString>());
}

void tst_Translations::everyKeyIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_Translations::everyKeyIsTranslated()
{
    TestEnv env;
    QFETCH(QString, code);
    const QString path = qmPath(code);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not in the resources")));
    QTranslator tr;
    QVERIFY2(tr.load(path), qPrintable(path));

    for (const Lang::Key &k : Lang::translatedKeys) {
        const QString text = tr.translate("Lang", k.english, k.name);
        QVERIFY2(!text.isEmpty(),
                 qPrintable(code + QStringLiteral(": no text for ") + QLatin1String(k.name)));
        // A sentence of three or more words is never the same in another
        // language; an equal text means the English was copied in by mistake.
        const QString english = QString::fromUtf8(k.english);
        if (english.count(QLatin1Char(' ')) >= 2) {
            QVERIFY2(text != english, qPrintable(code + QStringLiteral(": still English for ") +
                                                 QLatin1String(k.name)));
        }
    }

    // These pairs sit side by side as buttons; the same text twice would
    // come from a shifted or duplicated line in the file.
    QVERIFY(translated(tr, "yes") != translated(tr, "no"));
    QVERIFY(translated(tr, "later") != translated(tr, "never"));
}

void tst_Translations::ownTextsAreWrittenSoTheyCanBeFound()
{
    QStringList faults;
    const QMap<QString, OwnText> texts = ownTextsOfTheSources(&faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The scan sees the messages: some of those the app is known to show.
    for (const char *key :
         {"list_full", "file_not_written", "wifi_connection_ready", "take_picture"})
        QVERIFY2(texts.contains(QLatin1String(key)), key);
}

void tst_Translations::everyOwnTextIsTranslated_data()
{
    everyKeyIsTranslated_data();
}

void tst_Translations::everyOwnTextIsTranslated()
{
    TestEnv env;
    QFETCH(QString, code);
    QTranslator tr;
    QVERIFY2(tr.load(qmPath(code)), qPrintable(qmPath(code)));
    QStringList faults;
    const QMap<QString, OwnText> texts = ownTextsOfTheSources(&faults);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QByteArray key = it.key().toUtf8();
        const QByteArray english = it->english.toUtf8();
        const QString text = tr.translate("Own", english.constData(), key.constData());
        const QString at = QStringLiteral(" (%1, used at %2)").arg(it.key(), it->where);
        if (text.isEmpty()) {
            faults +=
                code + QStringLiteral(": no text for \"") + it->english + QLatin1Char('"') + at;
            continue;
        }
        // A placeholder lost or added shows the wrong value, or a bare "%2".
        if (placeholders(text) != placeholders(it->english))
            faults += code + QStringLiteral(": placeholders of \"") + text + QLatin1Char('"') + at;
        if (it->english.count(QLatin1Char(' ')) >= 2 && text == it->english)
            faults += code + QStringLiteral(": still English") + at;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"

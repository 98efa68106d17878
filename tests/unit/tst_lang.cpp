// The string table and the choice of language: the device language on a
// first start, the stored code on later starts (through a real store round
// trip), the 36 setters, the keys that stay English and the picker names.

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "pictures/PhotoFile.h"
#include "platform/Texts.h"
#include "store/StoreLimits.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace {

using Setter = void (*)();

// Ties a language setter to the code it must leave in AppVars::current_Language. The position of a
// row in kRows is the expected Lang::speech_index, for example 3 for "de", 5 for "en" and 35 for
// "zh-TW", so reordering rows changes what the tests expect.
struct Row {
    Setter setter;
    const char *code;
};

// Picker order.
const Row kRows[36] = {
    {&Lang::setcatalan, "ca"},
    {&Lang::settschechisch, "cs"},
    {&Lang::setdansk, "da"},
    {&Lang::setgerman, "de"},
    {&Lang::setestnisch, "et"},
    {&Lang::setenglish, "en"},
    {&Lang::setspanish, "es"},
    {&Lang::setbaskisch, "eu"},
    {&Lang::setfrench, "fr"},
    {&Lang::setgaliezisch, "gl"},
    {&Lang::setkroatisch, "hr"},
    {&Lang::setindonesisch, "id"},
    {&Lang::setitalian, "it"},
    {&Lang::setlettisch, "lv"},
    {&Lang::setlitauisch, "lt"},
    {&Lang::setungarisch, "hu"},
    {&Lang::setnederlands, "nl"},
    {&Lang::setnorwegisch, "no"},
    {&Lang::setpolnisch, "pl"},
    {&Lang::setportuguese, "pt"},
    {&Lang::setromaenisch, "ro"},
    {&Lang::setslowakisch, "sk"},
    {&Lang::setslowenisch, "sl"},
    {&Lang::setserbisch, "sr"},
    {&Lang::setfinisch, "fi"},
    {&Lang::setschwedisch, "sv"},
    {&Lang::setturkese, "tr"},
    {&Lang::setgriechisch, "el"},
    {&Lang::setrussisch, "ru"},
    {&Lang::setbulgarisch, "bg"},
    {&Lang::setukrainisch, "uk"},
    {&Lang::setvietnamesisch, "vi"},
    {&Lang::setjapanisch, "ja"},
    {&Lang::setkoreanisch, "ko"},
    {&Lang::setchinese_simple, "zh-CN"},
    {&Lang::setchinese_traditional, "zh-TW"},
};

// The German file stands for the whole set: where it is missing from the resources, checks of
// translated wording are left out instead of failing.
bool haveTranslations()
{
    return QFile::exists(QStringLiteral(":/i18n/pinvale_de.qm"));
}

/** The eight keys no setter touches, with their built-in English texts. */
QList<QPair<const QString *, QString>> fixedKeys()
{
    // The pairs hold pointers to the Lang fields, not copies of their texts, so a caller that
    // compares after running a setter sees what the setter left there.
    return {{&Lang::ok, QStringLiteral("OK")},
            {&Lang::server_choose, QStringLiteral("Choose from more than 250 pictures")},
            {&Lang::picture, QStringLiteral("picture")},
            {&Lang::more_pics, QStringLiteral("more pictures")},
            {&Lang::device, QStringLiteral("device")},
            {&Lang::reset, QStringLiteral("reset")},
            {&Lang::erase_backround, QStringLiteral("erase Background?")},
            {&Lang::abort, QStringLiteral("cancel")}};
}

/** A later start: the state at its defaults, the store read again, the language chosen. */
void restart()
{
    // The reset has to come first, so that whatever the state holds afterwards was read from the
    // store and is no leftover of the earlier run.
    AppVars::resetForTests();
    AppVars::holeSO();
    // Comes after the read, because a stored code takes precedence over the device language.
    AppVars::set_languages();
}

} // namespace

// Lang and AppVars keep their state in statics, so each test begins with a TestEnv of its own. The
// start-up tests set the fake device's languages, run holeSO() and then set_languages(), save with
// speicherSO(), and call restart() to see what outlives the process. The others call the setters
// or select_lang() directly and compare texts, codes and indexes.
class tst_Lang : public QObject {
    Q_OBJECT

private slots:
    void unsupportedDeviceLanguageRunsEnglish_data();
    void unsupportedDeviceLanguageRunsEnglish();
    void chineseDeviceGivesTraditional_data();
    void chineseDeviceGivesTraditional();
    void pickedLanguageSurvivesRestart_data();
    void pickedLanguageSurvivesRestart();
    void storedCodeWinsOverDevice();
    void indexOutOfRangeGivesEnglish_data();
    void indexOutOfRangeGivesEnglish();
    void everySetterFillsEveryKey_data();
    void everySetterFillsEveryKey();
    void englishTexts();
    void appNameFollowsLanguage();
    void ownMessagesFollowTheLanguage();
    void qtsOwnTextsFollowTheLanguage();
    void pickerNamesAndCodes();
};

void tst_Lang::unsupportedDeviceLanguageRunsEnglish_data()
{
    QTest::addColumn<QStringList>("device");
    // The second entry, "no", is a supported code, yet English is expected: just the first entry
    // of the list counts, and "nb" is not among the codes.
    QTest::newRow("nb-NO") << QStringList{"nb-NO", "no"};
    QTest::newRow("ar") << QStringList{"ar"};
    // An empty list has no first entry to look at and must still end in English.
    QTest::newRow("no list at all") << QStringList();
    QTest::newRow("empty tag") << QStringList{""};
}

void tst_Lang::unsupportedDeviceLanguageRunsEnglish()
{
    TestEnv env;
    QFETCH(QStringList, device);
    env.fakes.device->languages = device;
    AppVars::holeSO();
    AppVars::set_languages();
    QCOMPARE(AppVars::current_Language, QStringLiteral("en"));
    // Row 5 of kRows is English.
    QCOMPARE(Lang::speech_index, 5);
    QCOMPARE(Lang::settings, QStringLiteral("Settings"));
    QCOMPARE(AppVars::Application_name, QStringLiteral("Pinvale Pro"));
    // Saves the English fallback like a chosen language. That is why the German device below no
    // longer has a say.
    QVERIFY(AppVars::speicherSO());

    // The device language changes later: the app stays English.
    env.fakes.device->languages = {QStringLiteral("de-DE")};
    // "de" is a supported code and would win on a first start, so English here can only come from
    // the store.
    restart();
    QCOMPARE(AppVars::current_Language, QStringLiteral("en"));
    QCOMPARE(Lang::speech_index, 5);
}

void tst_Lang::chineseDeviceGivesTraditional_data()
{
    QTest::addColumn<QString>("tag");
    // Only the first two characters of the tag count, so every Chinese
    // device starts in Traditional Chinese.
    QTest::newRow("zh") << QStringLiteral("zh");
    QTest::newRow("zh-TW") << QStringLiteral("zh-TW");
    QTest::newRow("zh-CN") << QStringLiteral("zh-CN");
    QTest::newRow("zh-Hans-CN") << QStringLiteral("zh-Hans-CN");
}

void tst_Lang::chineseDeviceGivesTraditional()
{
    TestEnv env;
    QFETCH(QString, tag);
    env.fakes.device->languages = {tag, QStringLiteral("en-US")};
    AppVars::holeSO();
    AppVars::set_languages();
    QCOMPARE(AppVars::current_Language, QStringLiteral("zh-TW"));
    // The last row, 35, even for the tag "zh-CN"; row 34, Simplified, is reached by picking it.
    QCOMPARE(Lang::speech_index, 35);
    QVERIFY(AppVars::speicherSO());

    // The device now reports English, so Traditional Chinese after the restart must have come from
    // the store.
    env.fakes.device->languages = {QStringLiteral("en-US")};
    restart();
    QCOMPARE(AppVars::current_Language, QStringLiteral("zh-TW"));
    QCOMPARE(Lang::speech_index, 35);
}

void tst_Lang::pickedLanguageSurvivesRestart_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    // The two Chinese rows share their first two letters. A store that kept just "zh" could not
    // tell 34 from 35, so the full code has to make the round trip.
    QTest::newRow("Chinese Simplified") << 34 << QStringLiteral("zh-CN");
    QTest::newRow("Chinese Traditional") << 35 << QStringLiteral("zh-TW");
    QTest::newRow("Norwegian") << 17 << QStringLiteral("no");
    // Index 0 is a valid choice and must not be mistaken for "nothing picked".
    QTest::newRow("Catalan, row 0") << 0 << QStringLiteral("ca");
    QTest::newRow("English") << 5 << QStringLiteral("en");
}

void tst_Lang::pickedLanguageSurvivesRestart()
{
    TestEnv env;
    QFETCH(int, row);
    QFETCH(QString, code);
    // None of the picked languages is German, so a restart that went by the device instead of the
    // store would show up as "de".
    env.fakes.device->languages = {QStringLiteral("de-AT")};
    AppVars::holeSO();
    AppVars::set_languages();
    QCOMPARE(AppVars::current_Language, QStringLiteral("de"));

    // The picker: choose, then write the state.
    Lang::select_lang(row);
    QCOMPARE(AppVars::current_Language, code);
    // Three texts joined into one string serve as a fingerprint of the language. Comparing it
    // before and after the restart needs no translated wording in the test.
    const QString texts = Lang::settings + Lang::no_local_query + Lang::appname_pro;
    QVERIFY(AppVars::speicherSO());

    restart();
    QCOMPARE(AppVars::current_Language, code);
    QCOMPARE(Lang::speech_index, row);
    QCOMPARE(Lang::settings + Lang::no_local_query + Lang::appname_pro, texts);
    // Choosing the language at start-up also has to renew the display name, not just the texts.
    QCOMPARE(AppVars::Application_name, Lang::appname_pro);
}

void tst_Lang::storedCodeWinsOverDevice()
{
    TestEnv env;
    // Puts the code straight into the state without running a setter, so the store holds a
    // language whose texts have not been loaded in this test.
    AppVars::stateForTests().current_Language = QStringLiteral("de");
    QVERIFY(AppVars::speicherSO());
    env.fakes.device->languages = {QStringLiteral("fr-FR")};
    restart();
    QCOMPARE(AppVars::current_Language, QStringLiteral("de"));
    QCOMPARE(Lang::speech_index, 3);
    // The code and index are checked in any case; the German wording needs the compiled
    // translations.
    if (haveTranslations()) QCOMPARE(Lang::settings, QStringLiteral("Einstellungen"));

    // An unknown stored code falls back to English, which is then stored.
    AppVars::stateForTests().current_Language = QStringLiteral("xx");
    QVERIFY(AppVars::speicherSO());
    // With "xx" in the store the device still reports French, but the fallback is English: a
    // stored code that is unknown does not hand the choice back to the device.
    restart();
    QCOMPARE(AppVars::current_Language, QStringLiteral("en"));
}

void tst_Lang::indexOutOfRangeGivesEnglish_data()
{
    QTest::addColumn<int>("index");
    // Valid indexes run from 0 to 35, so -1 and 36 are the nearest values outside on either side.
    QTest::newRow("-1") << -1;
    QTest::newRow("36") << 36;
    QTest::newRow("1000") << 1000;
}

void tst_Lang::indexOutOfRangeGivesEnglish()
{
    TestEnv env;
    QFETCH(int, index);
    // Starts from German, so the English found below must have been set by select_lang() and
    // cannot be the initial state.
    Lang::setgerman();
    Lang::select_lang(index);
    QCOMPARE(Lang::speech_index, 5);
    QCOMPARE(AppVars::current_Language, QStringLiteral("en"));
    QCOMPARE(Lang::back, QStringLiteral("back"));
    // select_lang() renews the display name as well, which a bare setter does not do.
    QCOMPARE(AppVars::Application_name, QStringLiteral("Pinvale Pro"));
}

void tst_Lang::everySetterFillsEveryKey_data()
{
    QTest::addColumn<int>("row");
    // The language code serves as the row name, so a failure says at once which setter is meant.
    // The bound must equal the length of kRows.
    for (int i = 0; i < 36; ++i)
        QTest::newRow(kRows[i].code) << i;
}

void tst_Lang::everySetterFillsEveryKey()
{
    TestEnv env;
    QFETCH(int, row);
    const QString code = QString::fromLatin1(kRows[row].code);
    // The English texts are built in, so this row runs even where the compiled translations are
    // missing.
    const bool english = code == QLatin1String("en");
    if (!english && !haveTranslations())
        QSKIP("the compiled translations are not in the resources");

    // Empties the translated fields through the pointers in the key table, so a text left over
    // from another language cannot hide a key the setter forgot. The fixed keys are not cleared,
    // because no setter would fill them again.
    for (const Lang::Key &k : Lang::translatedKeys)
        k.field->clear();
    // Neither -1 nor an empty code is a value a setter leaves behind, so both checks further down
    // prove that this setter wrote them.
    Lang::speech_index = -1;
    AppVars::stateForTests().current_Language.clear();

    // Called directly and not through select_lang(), which would also change the display name
    // compared at the end.
    kRows[row].setter();

    // The key's name is the failure message, since the loop alone would not tell which text stayed
    // empty.
    for (const Lang::Key &k : Lang::translatedKeys)
        QVERIFY2(!k.field->isEmpty(), k.name);
    QCOMPARE(AppVars::current_Language, code);
    QCOMPARE(Lang::speech_index, row);
    // codeOf() and indexOfCode() must undo each other: 34 gives "zh-CN", and "zh-CN" gives 34
    // again.
    QCOMPARE(Lang::codeOf(row), code);
    QCOMPARE(Lang::indexOfCode(code), row);
    // These texts must read the same after each setter, whatever its language.
    for (const auto &[field, text] : fixedKeys())
        QCOMPARE(*field, text);
    // A setter that failed to load its language would show English.
    if (!english)
        QVERIFY2(Lang::please_check_internet !=
                     QLatin1String("Please check your internet connection"),
                 qPrintable(Lang::please_check_internet));

    // Setters touch nothing else: the display name changes only through setAppName().
    QCOMPARE(AppVars::Application_name, QStringLiteral("Pinvale"));
}

void tst_Lang::englishTexts()
{
    TestEnv env;
    // German goes first so that the English setter has texts to replace; a key it skipped would
    // still be German where translations are present.
    Lang::setgerman();
    Lang::setenglish();
    QCOMPARE(Lang::settings, QStringLiteral("Settings"));
    QCOMPARE(Lang::positon_found, QStringLiteral("position found"));
    QCOMPARE(Lang::no_local_query, QStringLiteral("no local query possible."));
    QCOMPARE(Lang::be_late, QStringLiteral("I be late slightly"));
    QCOMPARE(Lang::saved_pinvale, QStringLiteral("stored position"));
    QCOMPARE(Lang::transfer, QStringLiteral("exchange"));
    QCOMPARE(Lang::appname_pro, QStringLiteral("Pinvale Pro"));
    // The English setter writes "delete ?", the dialog shows it upper-cased.
    QCOMPARE(Lang::delete_it, QStringLiteral("delete ?"));
    // The English locale is named explicitly, so the result does not depend on the locale of the
    // machine running the test.
    QCOMPARE(QLocale(QLocale::English).toUpper(Lang::delete_it), QStringLiteral("DELETE ?"));
    // Pins the order of the key table at two places, index 0 and index 34; inserting or moving a
    // key between or before them breaks this.
    QCOMPARE(Lang::translatedKeys[0].name, "settings");
    QCOMPARE(Lang::translatedKeys[34].name, "need_help");
}

void tst_Lang::appNameFollowsLanguage()
{
    TestEnv env;
    int calls = 0;
    // The callback is a static hook and captures the local counter by reference, so it may only
    // stay installed while this function runs.
    Lang::onAppNameChanged = [&calls] { ++calls; };
    // One choice of a language must report the name exactly once, not once for the texts and again
    // for the name.
    Lang::select_lang(5);
    QCOMPARE(calls, 1);
    QCOMPARE(AppVars::Application_name, QStringLiteral("Pinvale Pro"));
    // Changing the text alone does not reach Application_name. setAppName() copies it over and
    // calls the hook, which takes the counter from 1 to 2.
    Lang::textsForTests().appname_pro = QStringLiteral("Other");
    Lang::setAppName();
    QCOMPARE(calls, 2);
    QCOMPARE(AppVars::Application_name, QStringLiteral("Other"));
    // Removes the hook before calls goes out of scope; a later language change would otherwise
    // write to a dead variable.
    Lang::onAppNameChanged = nullptr;
}

void tst_Lang::pickerNamesAndCodes()
{
    TestEnv env;
    // The picker list runs parallel to kRows: the name at an index belongs to the language that
    // select_lang() sets for the same index.
    QCOMPARE(Lang::spracharray.size(), 36);
    QCOMPARE(Lang::spracharray[0], QStringLiteral("Català - Catalan"));
    QCOMPARE(Lang::spracharray[1], QStringLiteral("čeština - Czech"));
    QCOMPARE(Lang::spracharray[4], QStringLiteral("Eesti - Estonia"));
    QCOMPARE(Lang::spracharray[5], QStringLiteral("English - English"));
    QCOMPARE(Lang::spracharray[11], QStringLiteral("Indonesia - Indonesia"));
    // Names are compared letter for letter. The right half may repeat the native name, as here, or
    // give a country, as in entries 24 and 33.
    QCOMPARE(Lang::spracharray[21], QStringLiteral("Slovenčina - Slovenčina"));
    QCOMPARE(Lang::spracharray[24], QStringLiteral("Suomi - Finland"));
    QCOMPARE(Lang::spracharray[30], QStringLiteral("Український - Ukrainian"));
    QCOMPARE(Lang::spracharray[32], QStringLiteral("日本人 - Japanese"));
    QCOMPARE(Lang::spracharray[33], QStringLiteral("한국의 - South Korea"));
    QCOMPARE(Lang::spracharray[34], QStringLiteral("中国简体 - Chinese Simplified"));
    QCOMPARE(Lang::spracharray[35], QStringLiteral("中國傳統 - Chinese Traditional"));
    // Outside 0 to 35 there is no code, and the answer is an empty string, not the English code
    // that select_lang() would fall back to.
    QCOMPARE(Lang::codeOf(-1), QString());
    QCOMPARE(Lang::codeOf(36), QString());
    // The lookup wants the whole code. "zh" is just the start of two codes and "nb" is none,
    // although Norwegian is present as "no"; mapping a device tag to a language happens elsewhere.
    QCOMPARE(Lang::indexOfCode(QStringLiteral("zh")), -1);
    QCOMPARE(Lang::indexOfCode(QStringLiteral("nb")), -1);
    QCOMPARE(Lang::indexOfCode(QString()), -1);
}

void tst_Lang::ownMessagesFollowTheLanguage()
{
    // A message put together when it is shown reads in the language current
    // then, the app's own ones and those the platform shows alike.
    TestEnv env;
    // Taken from the limit itself, so the expected messages stay right when the limit changes.
    const QString count = QString::number(StoreLimits::maxPositions);
    // Goes from code to index to language, so the test does not depend on row numbers; "de" gives
    // 3.
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("de")));
    QCOMPARE(StoreLimits::listFullText(),
             QStringLiteral("Die Liste ist voll: höchstens %1 Positionen. Lösche zuerst einige.")
                 .arg(count));
    // The error text passed in appears unchanged inside the translated sentence.
    QCOMPARE(PhotoFile::writeFailedText(QStringLiteral("E/A-Fehler")),
             QStringLiteral("Die Datei konnte nicht geschrieben werden: E/A-Fehler"));
    // The second argument is the English text, which is shown when the current language has no
    // entry for the key.
    QCOMPARE(platform::Texts::own("wifi_connection_ready", "connection ready"),
             QStringLiteral("Verbindung bereit"));

    // No restart lies between the languages: the same calls must answer in Japanese right after
    // the switch, so their texts may not be cached.
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("ja")));
    QCOMPARE(StoreLimits::listFullText(),
             QStringLiteral("リストがいっぱいです: 保存できる位置は最大%1件です。"
                            "いくつか削除して空きを作ってください。")
                 .arg(count));
    QCOMPARE(platform::Texts::own("take_picture", "Take picture"), QStringLiteral("撮影"));

    Lang::select_lang(Lang::indexOfCode(QStringLiteral("en")));
    QCOMPARE(StoreLimits::listFullText(),
             QStringLiteral("The list is full: at most %1 positions can be stored. Delete some "
                            "to make room.")
                 .arg(count));
    // A key no language has (a text added after the translations) shows its English.
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("fr")));
    // The placeholder comes back unfilled, because own() just looks the text up; inserting values
    // is left to the caller.
    QCOMPARE(Lang::own("no_such_key_anywhere", "Plain %1"), QStringLiteral("Plain %1"));
}

void tst_Lang::qtsOwnTextsFollowTheLanguage()
{
    // Qt's own texts (the file dialog's buttons and labels) follow the app's
    // language where the system has Qt's translation, and go back to Qt's
    // English for English.
    TestEnv env;
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("de")));
    // translate() asks the translators installed at the moment of the call and returns the source
    // text unchanged when none of them knows it.
    const QString german = QCoreApplication::translate("QFileDialog", "Look in:");
    // Getting the source text back for German therefore means that Qt's own translation is absent,
    // and the rest has nothing to check.
    if (german == QLatin1String("Look in:"))
        QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
    QCOMPARE(german, QStringLiteral("Suchen in:"));
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("fr")));
    // French must take the place of German; a German translator that stayed in front would still
    // answer "Suchen in:".
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("en")));
    // English is reached by no longer having a translator answer, so a French one left installed
    // would show here.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

// Creates the application object before the tests run; installing translators and looking up Qt's
// texts depend on it.
QTEST_MAIN(tst_Lang)
#include "tst_lang.moc"

/*
 * Switches the language of the app's texts at run time. A choice in the picker goes through
 * select_lang to the setter of its row and on to apply, which refills the text fields from a
 * compiled translation or, text by text, from English. The row number ties everything together:
 * the picker list, the code table, the setters and speech_index all count alike. Translations are
 * loaded lazily into one cache, which apply, own and isNoAddressMarker share, and Qt's own texts
 * are swapped separately.
 */
#include "Sprache/Lang.h"

#include "eigeneKlasse/AppVars.h"
#include "platform/Texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QTranslator>

#include <map>
#include <memory>

Q_LOGGING_CATEGORY(lcLang, "pinvale.lang")

namespace {

// One picker row. picker is UTF-8 and code plain Latin-1, which is why they are converted
// differently; setter is what select_lang calls for the row.
struct Language {
    const char *picker;
    const char *code;
    void (*setter)();
};

// Picker order; the row is speech_index. The picker names are shown exactly
// so, in each language's own writing, and are never translated.
const Language kLanguages[36] = {
    {"Català - Catalan", "ca", &Lang::setcatalan},
    {"čeština - Czech", "cs", &Lang::settschechisch},
    {"Dansk - Danish", "da", &Lang::setdansk},
    {"Deutsch - German", "de", &Lang::setgerman},
    {"Eesti - Estonia", "et", &Lang::setestnisch},
    {"English - English", "en", &Lang::setenglish},
    {"Español - Spanish", "es", &Lang::setspanish},
    {"Euskara - Basque", "eu", &Lang::setbaskisch},
    {"Français - French", "fr", &Lang::setfrench},
    {"Galego - Galician", "gl", &Lang::setgaliezisch},
    {"Hrvatski - Croatian", "hr", &Lang::setkroatisch},
    {"Indonesia - Indonesia", "id", &Lang::setindonesisch},
    {"Italiano - Italian", "it", &Lang::setitalian},
    {"Latvijas - Latvian", "lv", &Lang::setlettisch},
    {"Lietuvos - Lithuanian", "lt", &Lang::setlitauisch},
    {"Magyar - Hungarian", "hu", &Lang::setungarisch},
    {"Nederlands - Dutch", "nl", &Lang::setnederlands},
    {"Norsk - Norwegian", "no", &Lang::setnorwegisch},
    {"Polski - Polish", "pl", &Lang::setpolnisch},
    {"Português - Portuguese", "pt", &Lang::setportuguese},
    {"Român - Romanian", "ro", &Lang::setromaenisch},
    {"Slovenčina - Slovenčina", "sk", &Lang::setslowakisch},
    {"Slovenščina - Slovenian", "sl", &Lang::setslowenisch},
    {"Srpski - Serbian", "sr", &Lang::setserbisch},
    {"Suomi - Finland", "fi", &Lang::setfinisch},
    {"Svenska - Swedish", "sv", &Lang::setschwedisch},
    {"Türkçe - Turkish", "tr", &Lang::setturkese},
    {"ελληνικά - Greek", "el", &Lang::setgriechisch},
    {"русский - Russian", "ru", &Lang::setrussisch},
    {"български - Bulgarian", "bg", &Lang::setbulgarisch},
    {"Український - Ukrainian", "uk", &Lang::setukrainisch},
    {"tiếng Việt - Vietnamese", "vi", &Lang::setvietnamesisch},
    {"日本人 - Japanese", "ja", &Lang::setjapanisch},
    {"한국의 - South Korea", "ko", &Lang::setkoreanisch},
    {"中国简体 - Chinese Simplified", "zh-CN", &Lang::setchinese_simple},
    {"中國傳統 - Chinese Traditional", "zh-TW", &Lang::setchinese_traditional},
};

// Must stay the index of the "en" row in kLanguages; apply uses it to skip the translation lookup.
constexpr int kEnglishRow = 5;

// Runs while statics are being initialised, for spracharray. That works because kLanguages holds
// only constants and is therefore ready before any code runs.
QStringList pickerNames()
{
    QStringList names;
    names.reserve(36);
    for (const Language &l : kLanguages)
        names.append(QString::fromUtf8(l.picker));
    return names;
}

/**
 * The compiled translation of `code`, loaded on first use and kept for the
 * run (a user may switch back and forth in the picker). It is never installed
 * application-wide: only Lang asks it, by context, English text and key name.
 * Null when the file is missing or unreadable.
 */
const QTranslator *translatorFor(const QString &code)
{
    // A message may be put together on a worker thread; the map is shared.
    static QMutex guard;
    // Held over search, load and insert, so two threads cannot load the same code twice. The
    // returned pointer outlives the lock because entries are never removed or replaced.
    const QMutexLocker lock(&guard);
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    auto it = loaded.find(code);
    if (it == loaded.end()) {
        QString file = code;
        // The code "zh-CN" gives the file pinvale_zh_CN.qm, while the map key keeps its hyphen.
        file.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString path = QStringLiteral(":/i18n/pinvale_%1.qm").arg(file);
        auto tr = std::make_unique<QTranslator>();
        if (!tr->load(path)) {
            qCDebug(lcLang) << "no translation" << path << "- English texts instead";
            // The null is stored as well, so a missing file is tried and logged once per code and
            // not on each lookup.
            tr.reset();
        }
        it = loaded.emplace(code, std::move(tr)).first;
    }
    return it->second.get();
}

// Turns a table code into a Qt locale: "zh-TW" becomes "zh_TW", and plain codes such as "de" go to
// QLocale unchanged.
QLocale localeOf(const QString &code)
{
    QString name = code;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // The Serbian texts are written in Latin letters; Norwegian is Bokmål.
    if (name == QLatin1String("sr"))
        return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    if (name == QLatin1String("no")) return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    return QLocale(name);
}

/**
 * Qt's own texts (the buttons and labels of the file dialog, Qt's error
 * strings) in the current language: the translation of Qt's base module
 * that the system installed for that language, installed for the whole
 * application in place of the one before. Languages that Qt has no
 * translation for keep Qt's English.
 */
void installQtTexts(const QString &code)
{
    // Owns the translator now installed, or is null when Qt shows its English texts.
    static QTranslator *installed = nullptr;
    // Translators are installed on the application object, so before it exists there is nothing to
    // do.
    if (!QCoreApplication::instance()) return;
    if (installed) {
        // Taken out before the delete, because the application keeps using the pointer until it is
        // removed.
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    // Stands after the removal on purpose: a change from German to English must still drop the
    // German texts.
    if (code == QLatin1String("en")) return;
    auto tr = std::make_unique<QTranslator>();
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt builds the file name from prefix, delimiter and locale, for example qtbase_de, and falls
    // back to less specific names by itself.
    if (!tr->load(localeOf(code), QStringLiteral("qtbase"), QStringLiteral("_"), dir)) {
        qCDebug(lcLang) << "no Qt translation for" << code << "in" << dir;
        return;
    }
    // Ownership passes on only after a successful load; on the early return above, unique_ptr
    // deletes the translator.
    installed = tr.release();
    QCoreApplication::installTranslator(installed);
}

} // namespace

// Has the same order as kLanguages, so a position in this list can be passed to select_lang as it
// is.
const QStringList Lang::spracharray = pickerNames();

// The 35 keys that every setter assigns, in table order, with their English
// texts. delete_it is "delete ?" in English although its built-in value is
// "Delete ?"; the delete dialog shows it upper-cased either way.
const Lang::Key Lang::translatedKeys[35] = {
    {"settings", &Lang::texts.settings, "Settings"},
    {"position", &Lang::texts.position, "Position"},
    {"accuracy", &Lang::texts.accuracy, "accuracy"},
    {"meter", &Lang::texts.meter, "meter"},
    {"waitinggps", &Lang::texts.waitinggps, "waiting for GPS"},
    {"requesting_position", &Lang::texts.requesting_position, "requesting the Position"},
    {"positon_found", &Lang::texts.positon_found, "position found"},
    {"no_local_query", &Lang::texts.no_local_query, "no local query possible."},
    {"please_check_internet", &Lang::texts.please_check_internet,
     "Please check your internet connection"},
    {"recommend", &Lang::texts.recommend, "recommend"},
    {"language", &Lang::texts.language, "language"},
    {"evaluate", &Lang::texts.evaluate, "evaluate"},
    {"back", &Lang::texts.back, "back"},
    {"yes", &Lang::texts.yes, "Yes"},
    {"no", &Lang::texts.no, "No"},
    {"more_Apps", &Lang::texts.more_Apps, "more Apps"},
    {"appname_pro", &Lang::texts.appname_pro, "Pinvale Pro"},
    {"no_gps_support", &Lang::texts.no_gps_support, "GPS support missing"},
    {"my_postion", &Lang::texts.my_postion, "My position"},
    {"saved_pinvale", &Lang::texts.saved_pinvale, "stored position"},
    {"places", &Lang::texts.places, "places"},
    {"search", &Lang::texts.search, "search"},
    {"find_a_country", &Lang::texts.find_a_country,
     "Find a country, a city, a street or a place of interest."},
    {"want_rate", &Lang::texts.want_rate, "Would you rate me?"},
    {"later", &Lang::texts.later, "later"},
    {"never", &Lang::texts.never, "never"},
    {"delete_me", &Lang::texts.delete_me, "Delete item?"},
    {"delete_it", &Lang::texts.delete_it, "delete ?"},
    {"design", &Lang::texts.design, "design"},
    {"name", &Lang::texts.name, "name"},
    {"wich_place", &Lang::texts.wich_place, "What Place?"},
    {"transfer", &Lang::texts.transfer, "exchange"},
    {"on_the_way", &Lang::texts.on_the_way, "I'm on my way"},
    {"be_late", &Lang::texts.be_late, "I be late slightly"},
    {"need_help", &Lang::texts.need_help, "I need help"},
};

// Fills every field in translatedKeys for one table row and then records the language. The row is
// not checked here: the setters pass fixed numbers from 0 to 35, and select_lang checks its index
// beforehand.
void Lang::apply(int row)
{
    const QString code = QString::fromLatin1(kLanguages[row].code);
    // Null means English for every key, either because the row is English or because the
    // translation could not be loaded.
    const QTranslator *tr = row == kEnglishRow ? nullptr : translatorFor(code);
    for (const Key &k : translatedKeys) {
        QString text;
        // Context, English text and key name together identify an entry, so changing an English
        // text in the table without the translation files makes the lookup come back empty.
        if (tr) text = tr->translate("Lang", k.english, k.name);
        // An empty result means no translation. The fallback works per key, so one missing entry
        // leaves the other texts translated, and no field keeps the text of the previous language.
        if (text.isEmpty()) {
            if (row != kEnglishRow && tr)
                qCDebug(lcLang) << "no" << code << "text for" << k.name << "- English instead";
            text = QString::fromUtf8(k.english);
        }
        *k.field = text;
    }
    speech_index = row;
    AppVars::setLanguage(code);
    installQtTexts(code);
    // The platform's own windows and status lines ask Lang for their texts.
    platform::Texts::setLookup(&Lang::own);
}

// Takes a picker row: 3 calls setgerman, which applies "de". An index outside 0 to 35 selects
// English, including the -1 that indexOfCode returns for an unknown code.
void Lang::select_lang(int index)
{
    if (index >= 0 && index < 36)
        kLanguages[index].setter();
    else
        setenglish();
    // Follows the setter so that the app name is passed on after the texts have been refilled.
    // Calling a setter directly skips this step.
    setAppName();
}

void Lang::setAppName()
{
    AppVars::setApplicationName(appname_pro);
    // The callback is optional, and it runs after the name is set so that a listener finds the new
    // one.
    if (onAppNameChanged) onAppNameChanged();
}

// Looks up texts outside the translatedKeys table, under the context "Own". It reads the current
// language on each call, so it follows a switch without being registered again, and it returns the
// given English text if the language is English or unset, the file is missing or the entry is
// empty.
QString Lang::own(const char *key, const char *english)
{
    const QString code = AppVars::current_Language;
    if (code.isEmpty() || code == QLatin1String("en")) return QString::fromUtf8(english);
    if (const QTranslator *tr = translatorFor(code)) {
        const QString text = tr->translate("Own", english, key);
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(english);
}

// Before a language is set the code is empty, and English stands in for it.
QLocale Lang::locale()
{
    const QString code = AppVars::current_Language;
    return code.isEmpty() ? QLocale(QLocale::English) : localeOf(code);
}

// Upper-casing depends on the language: Turkish turns i into a dotted capital İ, which the
// locale-free QString::toUpper does not do.
QString Lang::upper(const QString &text)
{
    return locale().toUpper(text);
}

// Tells whether a text is the "no local query" message in any of the languages, not just the
// current one, so a text produced before a language switch is still recognised.
bool Lang::isNoAddressMarker(const QString &text)
{
    // The common case, answered without loading any other translation.
    if (text == no_local_query) return true;
    // Built once, on the first text that differs from the current message; that call loads the
    // translations of all rows not yet cached. Later calls only search the set.
    static const QSet<QString> markers = [] {
        QSet<QString> all{QStringLiteral("no local query possible.")};
        for (const Language &l : kLanguages) {
            if (const QTranslator *tr = translatorFor(QString::fromLatin1(l.code))) {
                const QString t =
                    tr->translate("Lang", "no local query possible.", "no_local_query");
                // An empty result is left out, otherwise an empty text would count as a marker.
                if (!t.isEmpty()) all.insert(t);
            }
        }
        return all;
    }();
    return markers.contains(text);
}

// Gives "zh-CN" for 34 and a null string for an index outside the table, unlike select_lang, which
// falls back to English.
QString Lang::codeOf(int index)
{
    if (index < 0 || index >= 36) return QString();
    return QString::fromLatin1(kLanguages[index].code);
}

// The reverse of codeOf. The comparison is exact, so "zh-TW" gives 35 but "zh_TW" gives -1.
int Lang::indexOfCode(const QString &code)
{
    for (int i = 0; i < 36; ++i) {
        if (code == QLatin1String(kLanguages[i].code)) return i;
    }
    return -1;
}

// In this and the following setters the number is the language's row in kLanguages. Inserting or
// moving a row means renumbering the setters behind it, or a picker entry would apply another
// language.
void Lang::setcatalan()
{
    apply(0);
}
void Lang::settschechisch()
{
    apply(1);
}
void Lang::setdansk()
{
    apply(2);
}
void Lang::setgerman()
{
    apply(3);
}
void Lang::setestnisch()
{
    apply(4);
}
// Row 5 equals kEnglishRow, so apply takes the texts straight from the table without a translation
// file.
void Lang::setenglish()
{
    apply(5);
}
void Lang::setspanish()
{
    apply(6);
}
void Lang::setbaskisch()
{
    apply(7);
}
void Lang::setfrench()
{
    apply(8);
}
void Lang::setgaliezisch()
{
    apply(9);
}
void Lang::setkroatisch()
{
    apply(10);
}
void Lang::setindonesisch()
{
    apply(11);
}
void Lang::setitalian()
{
    apply(12);
}
void Lang::setlettisch()
{
    apply(13);
}
void Lang::setlitauisch()
{
    apply(14);
}
void Lang::setungarisch()
{
    apply(15);
}
void Lang::setnederlands()
{
    apply(16);
}
// Row 17 has the code "no", which localeOf maps to Bokmål for Qt's texts and upper-casing.
void Lang::setnorwegisch()
{
    apply(17);
}
void Lang::setpolnisch()
{
    apply(18);
}
void Lang::setportuguese()
{
    apply(19);
}
void Lang::setromaenisch()
{
    apply(20);
}
void Lang::setslowakisch()
{
    apply(21);
}
void Lang::setslowenisch()
{
    apply(22);
}
// Row 23 has the code "sr", for which localeOf asks for Latin script explicitly.
void Lang::setserbisch()
{
    apply(23);
}
void Lang::setfinisch()
{
    apply(24);
}
void Lang::setschwedisch()
{
    apply(25);
}
void Lang::setturkese()
{
    apply(26);
}
void Lang::setgriechisch()
{
    apply(27);
}
void Lang::setrussisch()
{
    apply(28);
}
void Lang::setbulgarisch()
{
    apply(29);
}
void Lang::setukrainisch()
{
    apply(30);
}
void Lang::setvietnamesisch()
{
    apply(31);
}
void Lang::setjapanisch()
{
    apply(32);
}
void Lang::setkoreanisch()
{
    apply(33);
}
void Lang::setchinese_simple()
{
    apply(34);
}
// The last row; a further language also needs the bound 36 raised wherever it is written out.
void Lang::setchinese_traditional()
{
    apply(35);
}

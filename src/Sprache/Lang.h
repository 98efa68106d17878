#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

/** The texts that change with the language, each with its English default. */
struct LangTexts {
    QString settings;
    QString position;
    QString accuracy;
    QString meter;
    QString waitinggps;
    QString requesting_position;
    QString positon_found;
    QString no_local_query;
    QString please_check_internet;
    QString recommend;
    QString language;
    QString evaluate;
    QString back;
    QString yes;
    QString no;
    QString more_Apps;
    QString appname_pro;
    QString no_gps_support;
    QString my_postion;
    QString saved_pinvale;
    QString places = QStringLiteral("places");
    QString search = QStringLiteral("search");
    QString find_a_country =
        QStringLiteral("Find a country, a city, a street or a place of interest.");
    QString want_rate = QStringLiteral("Would you rate me?");
    QString later = QStringLiteral("later");
    QString never = QStringLiteral("never");
    QString delete_me = QStringLiteral("Delete item?");
    QString delete_it = QStringLiteral("Delete ?");
    QString design = QStringLiteral("design");
    QString name = QStringLiteral("name");
    QString wich_place = QStringLiteral("What Place?");
    QString transfer = QStringLiteral("exchange");
    QString on_the_way = QStringLiteral("I'm on my way");
    QString be_late = QStringLiteral("I be late slightly");
    QString need_help = QStringLiteral("I need help");
};

/**
 * The string table. Every shown text is read from one of these keys when a
 * screen builds itself. 35 keys are set by every language setter; the eight
 * keys ok, server_choose, picture, more_pics, device, reset, erase_backround
 * and abort keep their built-in English text in every language.
 *
 * The texts of the 35 languages besides English come from Qt Linguist files
 * compiled into the app (context "Lang", source = English text, disambiguation
 * = key name).
 */
class Lang {
public:
    /** The texts that change with the language. */
    using Texts = LangTexts;

private:
    /** The texts of the current language, written only when a language is chosen. */
    static inline Texts texts;

public:
    /** The texts themselves, for a test to arrange what it starts from. */
    static Texts &textsForTests() { return texts; }

    // The texts under the names the whole app uses: read-only references into
    // the texts of the current language, which only choosing a language changes.
    static inline const QString &settings = texts.settings;
    static inline const QString &position = texts.position;
    static inline const QString &accuracy = texts.accuracy;
    static inline const QString &meter = texts.meter;
    static inline const QString &waitinggps = texts.waitinggps;
    static inline const QString &requesting_position = texts.requesting_position;
    static inline const QString &positon_found = texts.positon_found;
    static inline const QString &no_local_query = texts.no_local_query;
    static inline const QString &please_check_internet = texts.please_check_internet;
    static inline const QString &recommend = texts.recommend;
    static inline const QString &language = texts.language;
    static inline const QString &evaluate = texts.evaluate;
    static inline const QString &back = texts.back;
    static inline const QString &yes = texts.yes;
    static inline const QString &no = texts.no;
    static inline const QString ok = QStringLiteral("OK");
    static inline const QString &more_Apps = texts.more_Apps;
    static inline const QString &appname_pro = texts.appname_pro;
    static inline const QString &no_gps_support = texts.no_gps_support;
    static inline const QString &my_postion = texts.my_postion;
    static inline const QString &saved_pinvale = texts.saved_pinvale;
    static inline const QString &places = texts.places;
    static inline const QString &search = texts.search;
    static inline const QString &find_a_country = texts.find_a_country;
    static inline const QString &want_rate = texts.want_rate;
    static inline const QString &later = texts.later;
    static inline const QString &never = texts.never;
    static inline const QString &delete_me = texts.delete_me;
    static inline const QString &delete_it = texts.delete_it;
    static inline const QString server_choose =
        QStringLiteral("Choose from more than 250 pictures");
    static inline const QString &design = texts.design;
    static inline const QString &name = texts.name;
    static inline const QString &wich_place = texts.wich_place;
    static inline const QString &transfer = texts.transfer;
    static inline const QString &on_the_way = texts.on_the_way;
    static inline const QString &be_late = texts.be_late;
    static inline const QString &need_help = texts.need_help;
    // These texts, like "OK" and server_choose above, are the same in every
    // language: no language changes them, so they are constants.
    static inline const QString picture = QStringLiteral("picture");
    static inline const QString more_pics = QStringLiteral("more pictures");
    static inline const QString device = QStringLiteral("device");
    static inline const QString reset = QStringLiteral("reset");
    static inline const QString erase_backround = QStringLiteral("erase Background?");
    static inline const QString abort = QStringLiteral("cancel");

    /** Row of the current language in the picker (0..35). */
    static inline int speech_index = 0;
    /** Picker names of the 36 languages, in picker order. */
    static const QStringList spracharray;

    /** Runs the setter of picker row `index` (English for any other index), then setAppName(). */
    static void select_lang(int index);
    /** AppVars.Application_name = appname_pro, and the title bars show it. */
    static void setAppName();
    /** Called by setAppName() so the title bars can show the new name (set by the screen manager).
     */
    static inline std::function<void()> onAppNameChanged;

    /**
     * A text of the app's own, beside the table above: messages the app adds
     * (exchange status lines, file errors, hints). `key` names it (context
     * "Own" of the translation files, disambiguation = key), `english` is its
     * English text with %1.. placeholders. Read in the current language at the
     * moment of the call, so a message built when shown follows a change of
     * language; English when the language has no text for the key.
     */
    static QString own(const char *key, const char *english);

    /**
     * Whether `text` is the no-address marker (`no_local_query`) in any of the
     * languages: a record stored before a change of language still holds the
     * marker of the language it was stored in.
     */
    static bool isNoAddressMarker(const QString &text);

    /**
     * The locale of the current language: its casing rules (Greek capitals
     * without accents, the dotted capital I of Turkish) and the translations
     * of Qt's own texts follow it, not the device's language.
     */
    static QLocale locale();
    /** `text` in capitals by the rules of the current language. */
    static QString upper(const QString &text);

    /** Language code of picker row `index` ("ca" .. "zh-TW"), or empty. */
    static QString codeOf(int index);
    /** Picker row of language code `code`, or -1 when no setter has it. */
    static int indexOfCode(const QString &code);

    /** The 35 translated keys: name and field, in table order. */
    struct Key {
        const char *name;
        QString *field;
        const char *english;
    };
    static const Key translatedKeys[35];

    static void setcatalan();
    static void settschechisch();
    static void setdansk();
    static void setgerman();
    static void setestnisch();
    static void setenglish();
    static void setspanish();
    static void setbaskisch();
    static void setfrench();
    static void setgaliezisch();
    static void setkroatisch();
    static void setindonesisch();
    static void setitalian();
    static void setlettisch();
    static void setlitauisch();
    static void setungarisch();
    static void setnederlands();
    static void setnorwegisch();
    static void setpolnisch();
    static void setportuguese();
    static void setromaenisch();
    static void setslowakisch();
    static void setslowenisch();
    static void setserbisch();
    static void setfinisch();
    static void setschwedisch();
    static void setturkese();
    static void setgriechisch();
    static void setrussisch();
    static void setbulgarisch();
    static void setukrainisch();
    static void setvietnamesisch();
    static void setjapanisch();
    static void setkoreanisch();
    static void setchinese_simple();
    static void setchinese_traditional();

private:
    /** Fills the 35 keys from the compiled translation of `code` (English when code is "en"). */
    static void apply(int row);
};

// The bridge to the speech extension's native side: what each module sends,
// how status messages become events (the "#%?" rule above all), and what
// happens without a native side.

#include "support/FakeNativeSide.h"

#include "speech/Command.h"
#include "speech/Speech.h"
#include "speech/Speechutil.h"
#include "speech/Text_To_Speech.h"

#include <QSignalSpy>
#include <QTest>

// Puts a fake native side under the speech modules and checks the traffic in both directions.
// Calls on a module must arrive at the fake with the right name and arguments, and status codes
// sent by the fake must come out as typed Qt signals. Modules attach to the native side when they
// are constructed, so each slot that uses the fake creates it first. One slot installs an empty
// native side instead and puts the defaults back before it ends.
class TestSpeechBridge : public QObject {
    Q_OBJECT
private slots:
    void recognitionResult_data();
    void recognitionResult();
    void speechSendsItsArgumentsInOrder();
    void recognisedAndNotRecognised();
    void unknownCodesAreIgnored();
    void dataChangedReachesEveryModule();
    void commandAndSpeechOutputEvents_data();
    void commandAndSpeechOutputEvents();
    void withoutNativeSideEveryCallFails();
    void aFailingNativeFunctionRaises();
    void helpTexts();
};

// The expected columns follow the flag: without asArray the candidates are in message and
// messagearray is empty, with it message holds a fixed notice and messagearray the candidates.
void TestSpeechBridge::recognitionResult_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("asArray");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("messagearray");

    const QString three = QStringLiteral("Dublin#%?Dublin Castle#%?Dublin Port");
    const QString asList = QStringLiteral("the result is an array !!");
    QTest::newRow("three as text")
        << three << false << QStringLiteral("Dublin,Dublin Castle,Dublin Port") << QStringList();
    QTest::newRow("three as list")
        << three << true << asList
        << QStringList{QStringLiteral("Dublin"), QStringLiteral("Dublin Castle"),
                       QStringLiteral("Dublin Port")};
    // There is no separator here, so the comma belongs to the single candidate; as text it looks
    // just like the comma that joins several.
    QTest::newRow("one as text") << QStringLiteral("Cork, Ireland") << false
                                 << QStringLiteral("Cork, Ireland") << QStringList();
    QTest::newRow("one as list") << QStringLiteral("Cork, Ireland") << true << asList
                                 << QStringList{QStringLiteral("Cork, Ireland")};
    QTest::newRow("empty as text") << QString() << false << QString() << QStringList();
    // Splitting "#%?a#%?" gives three parts, "", "a" and "". Empty parts are kept, so positions in
    // the list match what was sent.
    QTest::newRow("empty candidates kept")
        << QStringLiteral("#%?a#%?") << true << asList
        << QStringList{QString(), QStringLiteral("a"), QString()};
    // Only the three characters in a row separate; here '#' and "%?" stand apart, so the text
    // passes through whole.
    QTest::newRow("a lone # or % stays")
        << QStringLiteral("No. #5 %?") << false << QStringLiteral("No. #5 %?") << QStringList();
}

void TestSpeechBridge::recognitionResult()
{
    QFETCH(QString, level);
    QFETCH(bool, asArray);
    QFETCH(QString, message);
    QFETCH(QStringList, messagearray);

    // Through the module, as the native side delivers it.
    FakeNativeSide side;
    Speech speech;
    // The flag given to init() is remembered by the module and decides how the later result is
    // delivered.
    speech.init(QStringLiteral("What Place?"), 3, asArray);
    QSignalSpy spy(&speech, &Speech::SPEECH_Voice_recognized);
    side.sendToAll(QStringLiteral("VOICE_RECOGNIZED"), level);
    QCOMPARE(spy.size(), 1);
    // The spy stores signal arguments as QVariant, so the event has to be taken out by its type.
    const auto e = spy.first().first().value<SPEECH_Event>();
    QCOMPARE(e.type, QStringLiteral("SPEECH_Voice_recognized"));
    QCOMPARE(e.message, message);
    QCOMPARE(e.messagearray, messagearray);
}

void TestSpeechBridge::speechSendsItsArgumentsInOrder()
{
    FakeNativeSide side;
    // Sets what the fake answers when this function is called.
    side.results.insert(QStringLiteral("speech_support"), true);
    Speech speech;
    QVERIFY(speech.isSupported());
    QVERIFY(speech.speech_is_Supported());
    speech.init(); // the defaults
    speech.init(QStringLiteral("What Place?"), 4, true, true);
    speech.listen();
    // Six calls on the module give four native ones: only one of the two support queries goes
    // across, then come two inits and one listen.
    QCOMPARE(side.calls.size(), 4);
    QCOMPARE(side.calls.at(0).name, QStringLiteral("speech_support"));
    QVERIFY(side.calls.at(0).args.isEmpty());
    QCOMPARE(side.calls.at(1).name, QStringLiteral("speech_init"));
    // The list flag stays on this side: prompt, count and web search only.
    QCOMPARE(side.calls.at(1).args, (QVariantList{QStringLiteral("Speak now"), 1, false}));
    // Of the two true arguments only one arrives, which shows that the flag is dropped and not
    // moved into another place.
    QCOMPARE(side.calls.at(2).args, (QVariantList{QStringLiteral("What Place?"), 4, true}));
    QCOMPARE(side.calls.at(3).name, QStringLiteral("speech_listen"));
    QVERIFY(side.calls.at(3).args.isEmpty());

    Command command;
    command.start_Listening();
    QCOMPARE(side.calls.last().name, QStringLiteral("command_listen"));
    // These are the defaults of start_Listening(), which was called without arguments.
    QCOMPARE(side.calls.last().args, (QVariantList{5, false}));
    Text_To_Speech tts;
    tts.setLanguage(Text_To_Speech::English_GB);
    QCOMPARE(side.calls.last().name, QStringLiteral("tts_setLanguage"));
    // The language constant goes across as text with an underscore, "en_GB".
    QCOMPARE(side.calls.last().args, QVariantList{QStringLiteral("en_GB")});
    tts.playSilence(250);
    QCOMPARE(side.calls.last().args, QVariantList{250});
}

void TestSpeechBridge::recognisedAndNotRecognised()
{
    FakeNativeSide side;
    Speech speech;
    QSignalSpy yes(&speech, &Speech::SPEECH_Voice_recognized);
    QSignalSpy no(&speech, &Speech::SPEECH_Voice_not_recognized);
    side.sendToAll(QStringLiteral("VOICE_NOT_RECOGNIZED"), QStringLiteral("no match"));
    // Both signals are watched, so a refusal that also raised the success signal would be caught.
    QCOMPARE(yes.size(), 0);
    QCOMPARE(no.size(), 1);
    const auto e = no.first().first().value<SPEECH_Event>();
    QCOMPARE(e.type, QStringLiteral("SPEECH_Voice_not_recognized"));
    QCOMPARE(e.message, QStringLiteral("no match"));
}

void TestSpeechBridge::unknownCodesAreIgnored()
{
    FakeNativeSide side;
    // The order of construction matters: the contexts are used by index below, 0 for speech, 1 for
    // command and 2 for tts.
    Speech speech;
    Command command;
    Text_To_Speech tts;
    int events = 0;
    // The lambda takes no parameters, so it can be connected to signals with different event
    // types.
    const auto count = [&] { ++events; };
    connect(&speech, &Speech::SPEECH_Voice_recognized, this, count);
    connect(&speech, &Speech::SPEECH_Voice_not_recognized, this, count);
    // Counting message_from_native as well makes sure that an unknown code is not passed on as a
    // log line.
    connect(&speech, &SpeechModule::message_from_native, this, count);
    connect(&command, &Command::Command_ready, this, count);
    connect(&command, &Command::Command_Voice_recognized, this, count);
    connect(&command, &SpeechModule::message_from_native, this, count);
    connect(&tts, &Text_To_Speech::TTS_ready, this, count);
    connect(&tts, &Text_To_Speech::TTS_fault, this, count);
    connect(&tts, &SpeechModule::message_from_native, this, count);
    // Near misses of real codes: British spelling, lower case, an empty code, an event type in
    // place of its code, wrong case and a missing prefix. Codes must match exactly, including
    // case.
    for (const char *code : {"VOICE_RECOGNISED", "voice_recognized", "", "SPEECH_Voice_recognized",
                             "TTS_READY", "READY"})
        side.sendToAll(QString::fromLatin1(code), QStringLiteral("x"));
    // Each module knows only its own codes.
    side.contexts.at(0)->send(QStringLiteral("COMMAND_READY"), QStringLiteral("x"));
    // Here the code is valid for another module: command gets one that belongs to speech output.
    side.contexts.at(1)->send(QStringLiteral("TTS_ready"), QStringLiteral("x"));
    side.contexts.at(2)->send(QStringLiteral("VOICE_RECOGNIZED"), QStringLiteral("x"));
    QCOMPARE(events, 0);
}

void TestSpeechBridge::dataChangedReachesEveryModule()
{
    FakeNativeSide side;
    Speech speech;
    Command command;
    Text_To_Speech tts;
    Speechutil util;
    QCOMPARE(side.contexts.size(), 4); // one context each
    QList<SpeechModule *> modules{&speech, &command, &tts, &util};
    // QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (SpeechModule *m : modules)
        spies.append(std::make_shared<QSignalSpy>(m, &SpeechModule::message_from_native));
    side.sendToAll(QStringLiteral("DATA_CHANGED"), QStringLiteral("native log line"));
    for (const auto &spy : spies) {
        QCOMPARE(spy->size(), 1);
        QCOMPARE(spy->first().first().toString(), QStringLiteral("native log line"));
    }
    util.checkNative();
    QCOMPARE(side.calls.last().name, QStringLiteral("checkNative"));
}

// Code and event type are separate columns because they differ in more than case:
// "Speech_Complete" arrives as "TTS_Speech_complete", and "VOICE_ERROR" gains the prefix
// "Command_".
void TestSpeechBridge::commandAndSpeechOutputEvents_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("type");
    QTest::newRow("VOICE_ERROR") << "VOICE_ERROR"
                                 << "Command_Voice_error";
    QTest::newRow("COMMAND_READY") << "COMMAND_READY"
                                   << "Command_ready";
    QTest::newRow("COMMAND_STOP_LISTENING") << "COMMAND_STOP_LISTENING"
                                            << "Command_stop_listening";
    QTest::newRow("COMMAND_LISTENING") << "COMMAND_LISTENING"
                                       << "Command_listening";
    QTest::newRow("COMMAND_DESTROY") << "COMMAND_DESTROY"
                                     << "Command_destroy";
    QTest::newRow("Speech_Complete") << "Speech_Complete"
                                     << "TTS_Speech_complete";
    QTest::newRow("TTS_ready") << "TTS_ready"
                               << "TTS_ready";
    QTest::newRow("TTS_destroy") << "TTS_destroy"
                                 << "TTS_destroy";
    QTest::newRow("TTS_fault") << "TTS_fault"
                               << "TTS_fault";
}

void TestSpeechBridge::commandAndSpeechOutputEvents()
{
    QFETCH(QString, code);
    QFETCH(QString, type);
    FakeNativeSide side;
    Command command;
    Text_To_Speech tts;
    // Handlers of both modules append to this one list. Comparing the whole list then proves that
    // a code raised exactly one event, from one module, with the message unchanged.
    QStringList seen; // "type:message"
    const auto onCommand = [&](const COMMAND_Event &e) { seen << e.type + ':' + e.message; };
    const auto onTts = [&](const TTS_Event &e) { seen << e.type + ':' + e.message; };
    connect(&command, &Command::Command_Voice_error, this, onCommand);
    connect(&command, &Command::Command_ready, this, onCommand);
    connect(&command, &Command::Command_stop_listening, this, onCommand);
    connect(&command, &Command::Command_listening, this, onCommand);
    connect(&command, &Command::Command_destroy, this, onCommand);
    connect(&tts, &Text_To_Speech::TTS_Speech_complete, this, onTts);
    connect(&tts, &Text_To_Speech::TTS_ready, this, onTts);
    connect(&tts, &Text_To_Speech::TTS_destroy, this, onTts);
    connect(&tts, &Text_To_Speech::TTS_fault, this, onTts);
    side.sendToAll(code, QStringLiteral("level text"));
    QCOMPARE(seen, QStringList{type + QStringLiteral(":level text")});
}

void TestSpeechBridge::withoutNativeSideEveryCallFails()
{
    // The empty second argument leaves the extension id without a native side. This has to happen
    // before the modules below are constructed.
    platform::NativeExtensions::install(SpeechModule::extensionId, {});
    {
        // The block ends both modules before the defaults are restored, so neither outlives the
        // setup it was made under.
        Speech speech; // construction still works
        // The two queries differ here: isSupported() answers false, while speech_is_Supported()
        // needs the native side and throws.
        QVERIFY(!speech.isSupported());
        QVERIFY_THROWS_EXCEPTION(platform::NativeError, speech.speech_is_Supported());
        QVERIFY_THROWS_EXCEPTION(platform::NativeError, speech.init());
        QVERIFY_THROWS_EXCEPTION(platform::NativeError, speech.listen());
        speech.checkLib(); // needs no native side
        Text_To_Speech tts;
        QVERIFY_THROWS_EXCEPTION(platform::NativeError, tts.say(QStringLiteral("hello")));
    }
    platform::NativeExtensions::restoreDefaults();
    // The desktop's own side is there again; without a recogniser it says no.
    Speech speech;
    QVERIFY(speech.isSupported());
}

void TestSpeechBridge::aFailingNativeFunctionRaises()
{
    FakeNativeSide side;
    // Only the listed function fails, so init() below still succeeds and the error can come from
    // listen() alone.
    side.failing << QStringLiteral("speech_listen");
    Speech speech;
    speech.init();
    QVERIFY_THROWS_EXCEPTION(platform::NativeError, speech.listen());
}

void TestSpeechBridge::helpTexts()
{
    FakeNativeSide side;
    // The modules are temporaries that end with this statement; only their texts are kept, each
    // next to the module name it must begin with.
    const QList<std::pair<QString, QString>> texts{
        {QStringLiteral("Speech"), Speech().Infotext()},
        {QStringLiteral("Command"), Command().Infotext()},
        {QStringLiteral("Text_To_Speech"), Text_To_Speech().Infotext()},
        {QStringLiteral("Speechutil"), Speechutil().Infotext()}};
    for (const auto &[module, text] : texts) {
        QVERIFY2(text.startsWith(QStringLiteral("******** ") + module), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2012")));
        QVERIFY(text.contains(QStringLiteral("1.0.0")));
        // More than five line breaks means at least seven lines, so a bare title would not pass.
        QVERIFY(text.count(QLatin1Char('\n')) > 5);
    }
    QVERIFY(texts.at(1).second.contains(QStringLiteral("record audio")));
    QVERIFY(texts.at(3).second.contains(QStringLiteral("Text_To_Speech")));
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestSpeechBridge)
#include "tst_speechbridge.moc"

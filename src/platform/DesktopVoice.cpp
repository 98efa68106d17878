/*
 * Speaks a queue of texts and pauses through one QTextToSpeech engine, a single item at a time.
 * say() and playSilence() append an item and call next(), which starts it only while the engine is
 * Ready and no text or pause is under way. When the engine returns to Ready, onState() reports the
 * finished text and calls next() again; a pause ends by its own timer instead. ensureEngine()
 * creates the engine on first need.
 */
#include "platform/DesktopVoice.h"

#include <QLoggingCategory>
#include <QTextToSpeech>
#include <QTimer>

#include <cmath>

Q_LOGGING_CATEGORY(lcVoice, "pinvale.platform.voice")

namespace platform {

DesktopVoice::DesktopVoice(QObject *parent) : Voice(parent) {}

DesktopVoice::~DesktopVoice() = default;

QLocale DesktopVoice::matchLocale(const QString &code, const QList<QLocale> &available)
{
    // "en_US" asks for that country's English; "de" for any German, the
    // language's main country first.
    const QLocale wanted(code);
    // A code QLocale cannot read becomes the C locale, so C doubles as the "no match" result.
    if (wanted.language() == QLocale::C || code.isEmpty()) return QLocale::c();
    const bool withCountry = code.contains(QLatin1Char('_')) || code.contains(QLatin1Char('-'));
    if (withCountry) {
        for (const QLocale &l : available)
            if (l.language() == wanted.language() && l.territory() == wanted.territory()) return l;
        return QLocale::c();
    }
    // QLocale("de") fills in Germany by itself, so this pass picks de_DE even when de_AT is listed
    // first.
    for (const QLocale &l : available)
        if (l.language() == wanted.language() && l.territory() == wanted.territory()) return l;
    for (const QLocale &l : available)
        if (l.language() == wanted.language()) return l;
    return QLocale::c();
}

// The scale is logarithmic: 1 gives 0, 2 gives 1, 0.5 gives -1, and 4 gives 2, cut to 1. Zero,
// negative or non-finite factors give normal speech.
double DesktopVoice::engineScale(double factor)
{
    // Twice as fast is the engine's fastest, half as fast its slowest.
    if (!std::isfinite(factor) || factor <= 0) return 0;
    return qBound(-1.0, std::log2(factor), 1.0);
}

bool DesktopVoice::ensureEngine()
{
    // An engine in the Error state is kept, so calls keep failing until destroy() drops it.
    if (m_tts) return m_tts->state() != QTextToSpeech::Error;
    m_tts = new QTextToSpeech(this);
    connect(m_tts, &QTextToSpeech::stateChanged, this, &DesktopVoice::onState);
    connect(m_tts, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString &text) {
                qCDebug(lcVoice) << "speech output failed:" << text;
                m_queue.clear();
                // Cleared so that a later Ready does not report the failed text as complete.
                m_speaking.clear();
                emit status(QStringLiteral("TTS_fault"), text);
            });
    // An error raised inside the constructor came before the connections above, so the state is
    // read directly.
    if (m_tts->state() == QTextToSpeech::Error) {
        emit status(QStringLiteral("TTS_fault"), m_tts->errorString());
        return false;
    }
    return true;
}

void DesktopVoice::init()
{
    if (!ensureEngine()) return;
    m_readySent = false;
    // An engine that is Ready already sends no state change, so the report is triggered by hand.
    onState();
}

void DesktopVoice::say(const QString &text)
{
    if (!ensureEngine() || text.trimmed().isEmpty()) return;
    m_queue.append({text, 0});
    next();
}

void DesktopVoice::playSilence(int ms)
{
    if (!ensureEngine()) return;
    // An empty text marks a pause; say() refuses blank texts, so the two cannot be confused.
    m_queue.append({QString(), std::max(0, ms)});
    next();
}

void DesktopVoice::stop()
{
    // Everything is cleared before the engine stops, so the Ready that follows neither reports the
    // cut-off text nor starts another. The new generation disarms a pause timer still running.
    m_queue.clear();
    m_speaking.clear();
    m_pausing = false;
    ++m_pauseGeneration;
    if (m_tts) m_tts->stop();
}

void DesktopVoice::destroy()
{
    stop();
    delete m_tts;
    m_tts = nullptr;
    m_readySent = false;
    emit status(QStringLiteral("TTS_destroy"), QStringLiteral("speech output ended"));
}

bool DesktopVoice::isLanguageSupported(const QString &code) const
{
    // Being const, this cannot create the engine, so the answer is false until another call has.
    if (!m_tts) return false;
    return matchLocale(code, m_tts->availableLocales()) != QLocale::c();
}

bool DesktopVoice::setLanguage(const QString &code)
{
    if (!ensureEngine()) return false;
    const QLocale l = matchLocale(code, m_tts->availableLocales());
    if (l == QLocale::c()) {
        qCDebug(lcVoice) << "no voice for" << code;
        return false;
    }
    m_tts->setLocale(l);
    return true;
}

void DesktopVoice::setSpeechRate(double rate)
{
    if (ensureEngine()) m_tts->setRate(engineScale(rate));
}

void DesktopVoice::setPitch(double pitch)
{
    if (ensureEngine()) m_tts->setPitch(engineScale(pitch));
}

void DesktopVoice::setDefaultLanguage()
{
    if (ensureEngine()) m_tts->setLocale(QLocale::system());
}

void DesktopVoice::onState()
{
    if (!m_tts || m_tts->state() != QTextToSpeech::Ready) return;
    if (!m_readySent) {
        m_readySent = true;
        emit status(QStringLiteral("TTS_ready"), m_tts->engine());
    }
    if (!m_speaking.isEmpty()) {
        // Emptied before the signal goes out, so a slot that calls say() can start the next text
        // at once.
        const QString spoken = std::exchange(m_speaking, {});
        emit status(QStringLiteral("Speech_Complete"), spoken);
    }
    next();
}

void DesktopVoice::next()
{
    if (!m_tts || m_pausing || !m_speaking.isEmpty() || m_queue.isEmpty() ||
        m_tts->state() != QTextToSpeech::Ready)
        return;
    const Item item = m_queue.takeFirst();
    if (item.text.isEmpty()) {
        m_pausing = true;
        // A timer of generation 3 that fires after stop() made it 4 does nothing, so it cannot cut
        // a newer pause short.
        const quint64 generation = ++m_pauseGeneration;
        QTimer::singleShot(item.silenceMs, this, [this, generation] {
            if (generation != m_pauseGeneration) return;
            m_pausing = false;
            next();
        });
        return;
    }
    m_speaking = item.text;
    m_tts->say(item.text);
}

} // namespace platform

#pragma once

#include "platform/NativeExtensions.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

/**
 * What the four modules of the speech extension share: each owns its own
 * context of the native side "com.quenlar.Speechutil", made at construction
 * and again before a native call when there is none yet; calls named native
 * functions with positional arguments; and turns the native side's status
 * messages into its own events. "DATA_CHANGED" becomes message_from_native()
 * in every module; a code the module does not know is ignored.
 *
 * A call without a context, or one that fails on the native side, throws
 * platform::NativeError to the caller; the modules add no handling of their
 * own.
 */
class SpeechModule : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Infotext READ Infotext CONSTANT)
public:
    static inline const QString extensionId = QStringLiteral("com.quenlar.Speechutil");
    /** Separator of several candidate texts in one level text. */
    static inline const QString separator = QStringLiteral("#%?");
    /** The message of a result that was asked for as a list. */
    static inline const QString arrayMessage = QStringLiteral("the result is an array !!");

    ~SpeechModule() override;

    /** Whether the module holds a native context. */
    bool isSupported() const { return m_context != nullptr; }
    /** Writes "Lib is ok" to the debug trace. */
    void checkLib() const;
    /** Asks the native side for a "message_from_native" about itself. */
    void checkNative();
    /** The module's help text for developers. */
    QString Infotext() const { return _Infotext(); }

    /** A recognition result: the text and, when a list was asked for, the candidates. */
    struct Result {
        QString message;
        QStringList messagearray;
    };
    /** The result of the level text of "VOICE_RECOGNIZED". */
    static Result recognitionResult(const QString &level, bool asArray);

signals:
    void message_from_native(const QString &text);

protected:
    explicit SpeechModule(QObject *parent);

    /** Calls `name` on the native side; throws platform::NativeError. */
    QVariant callNative(const QString &name, const QVariantList &args = {});
    /** A status code of the native side other than "DATA_CHANGED". */
    virtual void onStatus(const QString &code, const QString &level) = 0;
    virtual QString _Infotext() const = 0;
    /** The help text's first lines: banner, maker, year, version. */
    static QString banner(const QString &module);

private:
    bool ensureContext();
    void dispatch(const QString &code, const QString &level);

    std::unique_ptr<platform::NativeContext> m_context;
};

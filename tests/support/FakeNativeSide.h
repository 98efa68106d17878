#pragma once

// A native side of the speech extension for tests of the bridge: it records
// every call, answers with the results a test sets, and sends the status
// messages a test asks for. Installing it replaces the platform's own side
// until the object goes.

#include "platform/NativeExtensions.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class FakeNativeSide {
public:
    struct Call {
        QString name;
        QVariantList args;
    };
    class Context : public platform::NativeContext {
    public:
        explicit Context(FakeNativeSide *side) : m_side(side) {}
        QVariant call(const QString &name, const QVariantList &args) override;
        void send(const QString &code, const QString &level) { emit status(code, level); }

    private:
        FakeNativeSide *m_side;
    };

    /** Installs this side for "com.quenlar.Speechutil". */
    FakeNativeSide();
    /** Puts the platform's own side back. */
    ~FakeNativeSide();

    /** Calls of every context, oldest first. */
    QList<Call> calls;
    /** Results of native functions by name (invalid when not set). */
    QHash<QString, QVariant> results;
    /** Names of functions that fail. */
    QStringList failing;
    /** Every context made so far that still exists. */
    QList<QPointer<Context>> contexts;

    /** Sends a status message on every context. */
    void sendToAll(const QString &code, const QString &level);
};

/*
 * Supplies speech contexts that log each call, even one about to fail, and relays test messages to
 * those still alive.
 */
#include "FakeNativeSide.h"

#include "speech/SpeechModule.h"

QVariant FakeNativeSide::Context::call(const QString &name, const QVariantList &args)
{
    m_side->calls.append({name, args});
    if (m_side->failing.contains(name))
        throw platform::NativeError(QStringLiteral("%1 failed").arg(name));
    return m_side->results.value(name);
}

FakeNativeSide::FakeNativeSide()
{
    platform::NativeExtensions::install(SpeechModule::extensionId, [this] {
        auto c = std::make_unique<Context>(this);
        // The caller owns the context; this QPointer turns null once it is deleted, which
        // sendToAll() checks for.
        contexts.append(c.get());
        return c;
    });
}

FakeNativeSide::~FakeNativeSide()
{
    platform::NativeExtensions::restoreDefaults();
}

void FakeNativeSide::sendToAll(const QString &code, const QString &level)
{
    for (const auto &c : contexts)
        if (c) c->send(code, level);
}

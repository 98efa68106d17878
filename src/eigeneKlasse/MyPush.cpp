/*
 * Connects the app to the platform's push service: a registered token leads to the version tag
 * being sent, and a dismissed alert to its link being opened. Without push support or available
 * notifications nothing is connected, so the flag that guards the tags is not set from here.
 */
#include "eigeneKlasse/MyPush.h"

#include "eigeneKlasse/AppVars.h"
#include "platform/Platform.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcPush, "pinvale.push")

namespace {
// Identifiers of the hosted push service; settings of a phone build.
const QString kPushAppId = QStringLiteral("00000000-0000-0000-0000-000000000000");
const QString kSenderId = QStringLiteral("0000000000");
} // namespace

void MyPush::init()
{
    auto &push = platform::Platform::push();
    if (!push.isSupported() || !push.notificationsAvailable()) {
        qCDebug(lcPush) << "push not supported";
        return;
    }
    push.init(kPushAppId, kSenderId);
    QObject::connect(&push, &platform::Push::tokenRegistered, &push, [](const QString &) {
        // Set before the call, because sendInfos() returns at once while the flag is false.
        registered = true;
        sendInfos();
    });
    QObject::connect(&push, &platform::Push::registrationFailed, &push,
                     [](const QString &id, const QString &text) {
                         qCDebug(lcPush) << "push registration failed" << id << text;
                     });
    QObject::connect(&push, &platform::Push::notificationReceived, &push,
                     [](const QString &) { qCDebug(lcPush) << "notification received"; });
    QObject::connect(&push, &platform::Push::alertDismissed, &push, [](const QString &payload) {
        const QString link = linkOfPayload(payload);
        if (!link.isEmpty()) platform::Platform::opener().openUrl(QUrl(link));
    });
}

void MyPush::sendInfos()
{
    if (!registered) return;
    platform::Platform::push().sendTags(QStringLiteral("version"), AppVars::versionnummer);
}

QString MyPush::linkOfPayload(const QString &payload)
{
    // Malformed JSON gives a null document, for which isObject() is false, so it ends in the same
    // empty result as a payload of another shape.
    const QJsonDocument outer = QJsonDocument::fromJson(payload.toUtf8());
    if (!outer.isObject()) return {};
    const QJsonValue extras = outer.object().value(QLatin1String("extras"));
    if (!extras.isObject()) return {};
    const QJsonValue custom = extras.toObject().value(QLatin1String("custom"));
    if (!custom.isString()) return {};
    // The value is text that holds JSON, so it needs a second parse:
    // {"extras":{"custom":"{\"u\":\"abc\"}"}} gives abc. Had "custom" been a nested object, the
    // string check above would have ended the search.
    const QJsonDocument inner = QJsonDocument::fromJson(custom.toString().toUtf8());
    if (!inner.isObject()) return {};
    const QJsonValue u = inner.object().value(QLatin1String("u"));
    return u.isString() ? u.toString() : QString();
}

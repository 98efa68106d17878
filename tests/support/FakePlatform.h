#pragma once

// Doubles for the facilities this machine lacks or that must not reach the
// desktop during tests (share sheet, composer, opener, push). Each records
// what it was asked so tests can check it.

#include "FakeMedia.h"
#include "platform/Platform.h"

#include <QList>
#include <QStringList>

struct FakeDevice final : platform::Device {
    QString os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    QString version = QStringLiteral("1.0.0");
    QStringList languages{QStringLiteral("en-US")};
    bool keepAwake = false;
    QString osName() const override { return os; }
    QString versionNumber() const override { return version; }
    QStringList preferredLanguages() const override { return languages; }
    void setKeepAwake(bool on) override { keepAwake = on; }
};

struct FakeNetwork final : platform::Network {
    bool canAsk = true;
    bool online = true;
    Kind medium = Kind::Wifi;
    bool available() const override { return canAsk; }
    bool reachable() const override { return online; }
    Kind kind() const override { return medium; }
    void change(bool isOnline, Kind k)
    {
        online = isOnline;
        medium = k;
        emit reachabilityChanged();
    }
};

struct RecordingShare final : platform::ShareSheet {
    struct Call {
        QString subject, text, file;
    };
    QList<Call> calls;
    bool works = true;
    bool shareText(const QString &subject, const QString &text,
                   platform::Outcome done = {}) override
    {
        calls.append({subject, text, {}});
        if (done) done(works);
        return works;
    }
    bool shareFile(const QString &path, const QString &subject, const QString &text,
                   platform::Outcome done = {}) override
    {
        calls.append({subject, text, path});
        if (done) done(works);
        return works;
    }
};

struct RecordingComposer final : platform::Composer {
    struct Mail {
        QStringList to;
        QString subject, body;
        QStringList attachments;
        QByteArray firstAttachmentBytes; // read at the moment the composer opened
    };
    QList<Mail> mails;
    bool supported = true;
    bool works = true; // false: as if no mail program took the message
    bool isSupported() const override { return supported; }
    bool email(const QStringList &to, const QString &subject, const QString &body,
               const QStringList &attachments, platform::Outcome done = {}) override;
};

struct RecordingOpener final : platform::Opener {
    QList<QUrl> urls;
    QStringList files;
    QList<QByteArray> fileBytes;  // each file's content at the moment it was opened
    bool works = true;            // false: as if no browser or store app were there
    QStringList unhandledSchemes; // schemes no program of the system takes
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return works;
    }
    bool hasHandler(const QUrl &url) override { return !unhandledSchemes.contains(url.scheme()); }
    bool openFile(const QString &path, platform::Outcome done = {}) override;
};

/**
 * Local notifications for the tests that are not about them: a desktop test
 * run must not put reminders on the developer's own screen. The tests of the
 * reminders install the real desktop facility on a private bus instead.
 */
struct RecordingNotifications final : platform::Notifications {
    struct Scheduled {
        int id;
        int seconds;
        QString title, body;
    };
    QList<Scheduled> scheduled;
    QList<int> cancelled;
    bool supported = true;
    bool isSupported() const override { return supported; }
    bool setUp() override { return true; }
    void cancel(int id) override { cancelled.append(id); }
    bool schedule(int id, int seconds, const QString &title, const QString &body) override
    {
        scheduled.append({id, seconds, title, body});
        return true;
    }
};

/**
 * Usage analytics, which the desktop does not have: tests that check the
 * reported events install it themselves (the others run without analytics,
 * as the desktop app does).
 */
struct RecordingAnalytics final : platform::Analytics {
    struct Event {
        QString category, action, label;
        bool operator==(const Event &o) const
        {
            return category == o.category && action == o.action && label == o.label;
        }
    };
    QStringList screenViews;
    QList<Event> events;
    bool isSupported() const override { return true; }
    void screenView(const QString &label) override { screenViews.append(label); }
    void event(const QString &category, const QString &action, const QString &label) override
    {
        events.append({category, action, label});
    }
};

/** The installed doubles, so tests can read what they recorded. */
struct FakePlatform {
    FakeDevice *device = nullptr;
    FakeNetwork *network = nullptr;
    RecordingShare *share = nullptr;
    RecordingComposer *composer = nullptr;
    RecordingOpener *opener = nullptr;
    RecordingNotifications *notifications = nullptr;
    FakeMediaPicker *media = nullptr;
    FakeAccelerometer *accelerometer = nullptr;

    /**
     * Installs fresh doubles for device, network, share, composer, opener,
     * notifications, media and accelerometer.
     */
    static FakePlatform install();
};

#pragma once

// Doubles for the facilities this machine lacks or that must not reach the
// desktop during tests (share sheet, composer, opener, push). Each records
// what it was asked so tests can check it.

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
    bool shareText(const QString &subject, const QString &text) override
    {
        calls.append({subject, text, {}});
        return works;
    }
    bool shareFile(const QString &path, const QString &subject, const QString &text) override
    {
        calls.append({subject, text, path});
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
    bool isSupported() const override { return supported; }
    bool email(const QStringList &to, const QString &subject, const QString &body,
               const QStringList &attachments) override;
};

struct RecordingOpener final : platform::Opener {
    QList<QUrl> urls;
    QStringList files;
    QList<QByteArray> fileBytes; // each file's content at the moment it was opened
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return true;
    }
    bool openFile(const QString &path) override;
};

/** The installed doubles, so tests can read what they recorded. */
struct FakePlatform {
    FakeDevice *device = nullptr;
    FakeNetwork *network = nullptr;
    RecordingShare *share = nullptr;
    RecordingComposer *composer = nullptr;
    RecordingOpener *opener = nullptr;

    /** Installs fresh doubles for device, network, share, composer and opener. */
    static FakePlatform install();
};

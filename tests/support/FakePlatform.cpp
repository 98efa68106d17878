/*
 * Puts recording doubles in place of the platform's facilities and hands the test plain pointers
 * to them. The doubles note a request first and then report the outcome the test has set, both
 * through the callback and as the return value.
 */
#include "FakePlatform.h"

#include <QFile>

namespace {
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives empty bytes, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

bool RecordingComposer::email(const QStringList &to, const QString &subject, const QString &body,
                              const QStringList &attachments, platform::Outcome done)
{
    // Only the first attachment's bytes are kept. They are read before the callback runs, so a
    // test can still check them if the app deletes the file afterwards.
    mails.append({to, subject, body, attachments,
                  attachments.isEmpty() ? QByteArray() : contentOf(attachments.first())});
    if (done) done(supported && works);
    return supported && works;
}

bool RecordingOpener::openFile(const QString &path, platform::Outcome done)
{
    files.append(path);
    fileBytes.append(contentOf(path));
    if (done) done(works);
    return works;
}

FakePlatform FakePlatform::install()
{
    FakePlatform f;
    auto device = std::make_unique<FakeDevice>();
    auto network = std::make_unique<FakeNetwork>();
    auto share = std::make_unique<RecordingShare>();
    auto composer = std::make_unique<RecordingComposer>();
    auto opener = std::make_unique<RecordingOpener>();
    // The plain pointers are taken before the moves below, which leave the unique_ptrs null.
    // Ownership passes to Platform, so a test must not delete these objects.
    f.device = device.get();
    f.network = network.get();
    f.share = share.get();
    f.composer = composer.get();
    f.opener = opener.get();
    auto notifications = std::make_unique<RecordingNotifications>();
    f.notifications = notifications.get();
    platform::Platform::setNotifications(std::move(notifications));
    // Analytics as the desktop has it (none), whatever an earlier case installed.
    platform::Platform::setAnalytics(platform::createAnalytics());
    platform::Platform::setDevice(std::move(device));
    platform::Platform::setNetwork(std::move(network));
    platform::Platform::setShare(std::move(share));
    platform::Platform::setComposer(std::move(composer));
    platform::Platform::setOpener(std::move(opener));
    auto media = std::make_unique<FakeMediaPicker>();
    auto accelerometer = std::make_unique<FakeAccelerometer>();
    f.media = media.get();
    f.accelerometer = accelerometer.get();
    platform::Platform::setMedia(std::move(media));
    platform::Platform::setAccelerometer(std::move(accelerometer));
    return f;
}

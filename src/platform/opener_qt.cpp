#include "platform/Platform.h"
#include "platform/XdgEmail.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcOpener, "pinvale.platform.opener")

namespace platform {
namespace {

// Links and files go to the desktop's default programs. Links come from the
// app's settings and from outside (a notification's payload), so only web,
// store and mail links are followed; a file is opened only through openFile.
class DesktopOpener final : public Opener {
public:
    bool openUrl(const QUrl &url) override
    {
        static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("market"), QStringLiteral("mailto")};
        if (!url.isValid() || !allowed.contains(url.scheme().toLower())) {
            qCDebug(lcOpener) << "refused to open a link of scheme" << url.scheme();
            return false;
        }
        if (!QDesktopServices::openUrl(url)) {
            qCDebug(lcOpener) << "no program opened" << url.toDisplayString();
            return false;
        }
        return true;
    }

    bool openFile(const QString &path, Outcome done) override
    {
        const auto answer = [&done](bool ok) {
            if (done) done(ok);
            return ok;
        };
        if (!QFileInfo(path).isFile()) {
            qCDebug(lcOpener) << "no file to open at" << path;
            return answer(false);
        }
        // xdg-open tells by its exit code whether a program took the file
        // (it fails when the desktop has none for the type); Qt's own opener
        // starts it detached and cannot tell.
        const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!launcher.isEmpty())
            return xdg::startLauncher(launcher, {QFileInfo(path).absoluteFilePath()},
                                      std::move(done));
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
            qCDebug(lcOpener) << "no program opened" << path;
            return answer(false);
        }
        return answer(true);
    }
};

} // namespace

std::unique_ptr<Opener> createOpener()
{
    return std::make_unique<DesktopOpener>();
}
} // namespace platform

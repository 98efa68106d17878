#include "platform/Platform.h"
#include "platform/XdgEmail.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcOpener, "pinvale.platform.opener")

namespace platform {
namespace {

// How long the desktop may take to say which program takes a scheme.
constexpr int kQueryTimeoutMs = 3000;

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

    bool hasHandler(const QUrl &url) override
    {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
            scheme == QLatin1String("mailto"))
            return true;
        // QDesktopServices hands every link to xdg-open and says yes once it
        // has started, whether or not anything takes the link: ask the
        // desktop's own table of scheme handlers instead.
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty()) return false;
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                              QStringLiteral("x-scheme-handler/") + scheme});
        if (!query.waitForFinished(kQueryTimeoutMs)) {
            query.kill();
            query.waitForFinished();
            return false;
        }
        const bool handled =
            query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
        if (!handled) qCDebug(lcOpener) << "no program takes links of scheme" << scheme;
        return handled;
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

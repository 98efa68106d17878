#include "platform/Platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>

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

    bool openFile(const QString &path) override
    {
        if (!QFileInfo(path).isFile()) {
            qCDebug(lcOpener) << "no file to open at" << path;
            return false;
        }
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
            qCDebug(lcOpener) << "no program opened" << path;
            return false;
        }
        return true;
    }
};

} // namespace

std::unique_ptr<Opener> createOpener()
{
    return std::make_unique<DesktopOpener>();
}
} // namespace platform

#include "platform/Platform.h"
#include "platform/XdgEmail.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShare, "pinvale.platform.share")

namespace platform {
namespace {

// A desktop has no share sheet. The nearest thing is a new e-mail with the
// text; a text also goes to the clipboard, so it can be pasted anywhere else.
class XdgShareSheet final : public ShareSheet {
public:
    bool shareText(const QString &subject, const QString &text, Outcome done) override
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::clipboard()->setText(text);
        else
            qCDebug(lcShare) << "no clipboard without a GUI application";
        return xdg::startEmail(xdg::emailArguments({}, subject, text, {}), std::move(done));
    }

    bool shareFile(const QString &path, const QString &subject, const QString &text,
                   Outcome done) override
    {
        return xdg::startEmail(xdg::emailArguments({}, subject, text, {path}), std::move(done));
    }
};

} // namespace

std::unique_ptr<ShareSheet> createShareSheet()
{
    return std::make_unique<XdgShareSheet>();
}
} // namespace platform

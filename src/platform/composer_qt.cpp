#include "platform/Platform.h"
#include "platform/XdgEmail.h"

namespace platform {
namespace {

// The desktop's mail program, reached through xdg-email, which opens a new
// message with recipients, subject, body and attachments filled in.
class XdgComposer final : public Composer {
public:
    bool isSupported() const override { return !xdg::emailProgram().isEmpty(); }
    bool email(const QStringList &to, const QString &subject, const QString &body,
               const QStringList &attachments, Outcome done) override
    {
        return xdg::startEmail(xdg::emailArguments(to, subject, body, attachments),
                               std::move(done));
    }
};

} // namespace

std::unique_ptr<Composer> createComposer()
{
    return std::make_unique<XdgComposer>();
}
} // namespace platform

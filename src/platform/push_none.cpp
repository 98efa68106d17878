#include "platform/Platform.h"

namespace platform {
namespace {
// Desktop builds have no hosted push service: registration never starts.
class NoPush final : public Push {
public:
    bool isSupported() const override { return false; }
    bool notificationsAvailable() const override { return false; }
    void init(const QString &, const QString &) override {}
    void sendTags(const QString &, const QString &) override {}
};
} // namespace

std::unique_ptr<Push> createPush()
{
    return std::make_unique<NoPush>();
}
} // namespace platform

#include "platform/Platform.h"

namespace platform {
namespace {
// Desktop builds offer no usage analytics; the app skips every report.
class NoAnalytics final : public Analytics {
public:
    bool isSupported() const override { return false; }
    void screenView(const QString &) override {}
    void event(const QString &, const QString &, const QString &) override {}
};
} // namespace

std::unique_ptr<Analytics> createAnalytics()
{
    return std::make_unique<NoAnalytics>();
}
} // namespace platform

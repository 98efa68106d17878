#include "platform/Platform.h"

#include <QMetaObject>

namespace platform {
namespace {

// A program without a user interface has neither a camera view nor a file
// dialog to show. Every request is answered after the call has returned,
// as a real picker answers, so a caller that connects afterwards hears it.
class NoMediaPicker : public MediaPicker {
public:
    bool hasCamera() const override { return false; }
    void browseImage() override { refuse(QStringLiteral("this program has no gallery")); }
    void takePhoto() override { refuse(QStringLiteral("this program has no camera")); }

private:
    void refuse(const QString &why)
    {
        QMetaObject::invokeMethod(
            this, [this, why] { emit notStarted(why); }, Qt::QueuedConnection);
    }
};

} // namespace

std::unique_ptr<MediaPicker> createNoMediaPicker()
{
    return std::make_unique<NoMediaPicker>();
}

} // namespace platform

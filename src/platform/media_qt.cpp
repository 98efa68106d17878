#include "platform/Platform.h"
#include "platform/Texts.h"
#include "platform/UiFacilities.h"

#include <QApplication>
#include <QCamera>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <algorithm>
#include <memory>

Q_LOGGING_CATEGORY(lcMedia, "pinvale.platform.media")

namespace platform {
namespace {

// What a gallery may hand over. The names are matched without regard to case
// on most desktops, but not on all, so both spellings are listed.
const QString kImageFilter =
    QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.JPG *.JPEG *.PNG *.GIF *.BMP)");

QWidget *windowForDialogs()
{
    if (QWidget *w = QApplication::activeWindow()) return w;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops)
        if (w->isVisible() && w->isWindow()) return w;
    return nullptr;
}

/**
 * Sizes `dialog` to the screen its parent window stands on and places it
 * there, centred over the parent: a phone-sized screen (the desktop trial
 * under a small X server) is narrower than what a file dialog asks for, and
 * a dialog wider than the screen is cut at its edge. Where the screen is
 * narrow, the dialog gives up its side bar of places, which it could not
 * show beside the files anyway.
 */
void fitOnScreen(QWidget *dialog, const QWidget *parent)
{
    const QWidget *anchor = parent ? parent->window() : nullptr;
    QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect room = screen->availableGeometry();
    // The window manager's frame, as it frames the app's window, takes room
    // too: what is left is the room inside the dialog's own frame.
    if (anchor && anchor->isVisible()) {
        const QRect frame = anchor->frameGeometry(), inner = anchor->geometry();
        room.adjust(inner.left() - frame.left(), inner.top() - frame.top(),
                    inner.right() - frame.right(), inner.bottom() - frame.bottom());
    }
    if (room.isEmpty()) return;
    dialog->ensurePolished();
    if (dialog->sizeHint().width() > room.width()) {
        if (auto *sidebar = dialog->findChild<QWidget *>(QStringLiteral("sidebar")))
            sidebar->hide();
    }
    dialog->setMinimumSize(dialog->minimumSizeHint().boundedTo(room.size()));
    dialog->setMaximumSize(room.size());
    const QSize size =
        dialog->sizeHint().expandedTo(QSize(room.width() * 9 / 10, 0)).boundedTo(room.size());
    QRect placed(QPoint(), size);
    placed.moveCenter(anchor ? anchor->geometry().center() : room.center());
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - size.width()));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() + 1 - size.height()));
    // The rectangle inside the frame: the frame itself goes round it.
    dialog->setGeometry(placed);
}

/**
 * A small capture view: the camera's picture, "Take picture" and "Cancel".
 * The still picture is written by the camera backend straight into a file,
 * so its bytes are the camera's own JPEG, unchanged.
 */
class CaptureView final : public QDialog {
public:
    CaptureView(const QString &file, QWidget *parent) : QDialog(parent), m_file(file)
    {
        setWindowTitle(Texts::own("camera_window", "Camera"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto *video = new QVideoWidget(this);
        video->setMinimumSize(320, 240);
        auto *take = new QPushButton(Texts::own("take_picture", "Take picture"), this);
        auto *cancel = new QPushButton(Texts::own("camera_cancel", "Cancel"), this);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(cancel);
        buttons->addStretch();
        buttons->addWidget(take);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(video, 1);
        layout->addLayout(buttons);

        m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
        m_capture = new QImageCapture(this);
        m_capture->setFileFormat(QImageCapture::JPEG);
        m_session.setCamera(m_camera);
        m_session.setImageCapture(m_capture);
        m_session.setVideoOutput(video);

        connect(take, &QPushButton::clicked, this, [this, take] {
            take->setEnabled(false);
            m_capture->captureToFile(m_file);
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(m_capture, &QImageCapture::imageSaved, this, [this](int, const QString &saved) {
            m_saved = saved;
            accept();
        });
        connect(m_capture, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString &text) {
                    qCDebug(lcMedia) << "camera capture failed:" << text;
                    reject();
                });
        connect(m_camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString &text) {
                    qCDebug(lcMedia) << "camera error:" << text;
                    reject();
                });
        m_camera->start();
    }

    /** The file the picture was saved to, once accepted. */
    QString saved() const { return m_saved; }

private:
    QString m_file, m_saved;
    QCamera *m_camera = nullptr;
    QImageCapture *m_capture = nullptr;
    QMediaCaptureSession m_session;
};

/**
 * The desktop's picker: a file dialog for pictures (the desktop portal's own
 * where one runs), opening in the Pictures folder, and the camera through
 * QtMultimedia when the computer has one.
 */
class DesktopMediaPicker final : public MediaPicker {
public:
    bool hasCamera() const override { return !QMediaDevices::videoInputs().isEmpty(); }

    void browseImage() override
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
            emit notStarted(QStringLiteral("no file dialog without a widget application"));
            return;
        }
        const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        auto *dialog =
            new QFileDialog(windowForDialogs(), Texts::own("choose_picture", "Choose a picture"),
                            QDir(start).exists() ? start : QDir::homePath(), kImageFilter);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        fitOnScreen(dialog, dialog->parentWidget());
        // Exactly one answer per dialog: a chosen file, or a cancel.
        auto answered = std::make_shared<bool>(false);
        connect(dialog, &QFileDialog::fileSelected, this, [this, answered](const QString &file) {
            if (std::exchange(*answered, true)) return;
            emit picked(file);
        });
        connect(dialog, &QDialog::finished, this, [this, answered](int) {
            if (std::exchange(*answered, true)) return;
            emit cancelled();
        });
        dialog->open();
    }

    void takePhoto() override
    {
        if (!hasCamera()) {
            emit notStarted(QStringLiteral("no camera"));
            return;
        }
        // Each capture gets a new folder; the previous one (and its picture,
        // which the app has copied by now) goes.
        m_captures = std::make_unique<QTemporaryDir>();
        if (!m_captures->isValid()) {
            emit notStarted(QStringLiteral("no folder for the camera's picture"));
            return;
        }
        auto *view = new CaptureView(m_captures->filePath(QStringLiteral("capture.jpg")),
                                     windowForDialogs());
        QPointer<CaptureView> guard(view);
        connect(view, &QDialog::finished, this, [this, guard](int result) {
            if (result == QDialog::Accepted && guard && !guard->saved().isEmpty())
                emit picked(guard->saved());
            else
                emit cancelled();
        });
        view->open();
    }

private:
    std::unique_ptr<QTemporaryDir> m_captures;
};

} // namespace

std::unique_ptr<MediaPicker> createMediaPicker()
{
    return std::make_unique<DesktopMediaPicker>();
}

} // namespace platform

#include "platform/XdgEmail.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcXdgEmail, "pinvale.platform.email")

namespace platform::xdg {

QString emailProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

QStringList emailArguments(const QStringList &to, const QString &subject, const QString &body,
                           const QStringList &attachments)
{
    // Qt hands arguments to the program in UTF-8; --utf8 tells xdg-email so.
    QStringList args{QStringLiteral("--utf8")};
    auto add = [&args](const char *option, const QString &value) {
        if (value.isEmpty()) return;
        args << QLatin1String(option) << value;
    };
    add("--subject", subject);
    add("--body", body);
    for (const QString &file : attachments)
        add("--attach", file);
    for (const QString &address : to)
        add("--to", address);
    return args;
}

bool startLauncher(const QString &program, const QStringList &arguments,
                   std::function<void(bool)> done)
{
    // Not detached: its exit code is the only word of whether a program took
    // the hand-over. The launcher lives with the application; the program it
    // starts is its own child and outlives it.
    auto *p = new QProcess(QCoreApplication::instance());
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, done](bool ok) {
        if (std::exchange(*answered, true)) return;
        if (done) done(ok);
    };
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(p, &QProcess::finished, p,
                     [p, answer, program](int code, QProcess::ExitStatus s) {
                         const bool ok = s == QProcess::NormalExit && code == 0;
                         if (!ok) qCDebug(lcXdgEmail) << program << "ended with" << code;
                         answer(ok);
                         p->deleteLater();
                     });
    QObject::connect(p, &QProcess::errorOccurred, p,
                     [p, answer, program](QProcess::ProcessError e) {
                         if (e != QProcess::FailedToStart) return;
                         qCDebug(lcXdgEmail) << program << "did not start:" << p->errorString();
                         answer(false);
                         p->deleteLater();
                     });
    // A launcher that runs the program in its own place stays until the user
    // closes that program: by then it has long taken the hand-over.
    QTimer::singleShot(launcherPatienceMs, p, [answer] { answer(true); });
    p->start(program, arguments);
    return true;
}

bool startEmail(const QStringList &arguments, std::function<void(bool)> done)
{
    const QString program = emailProgram();
    if (program.isEmpty()) {
        qCDebug(lcXdgEmail) << "xdg-email is not installed";
        if (done) done(false);
        return false;
    }
    return startLauncher(program, arguments, std::move(done));
}

} // namespace platform::xdg

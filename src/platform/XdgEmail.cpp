#include "platform/XdgEmail.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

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

bool startEmail(const QStringList &arguments)
{
    const QString program = emailProgram();
    if (program.isEmpty()) {
        qCDebug(lcXdgEmail) << "xdg-email is not installed";
        return false;
    }
    if (!QProcess::startDetached(program, arguments)) {
        qCDebug(lcXdgEmail) << "xdg-email did not start";
        return false;
    }
    return true;
}

} // namespace platform::xdg

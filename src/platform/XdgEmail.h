#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::xdg {

/** Path of the desktop's e-mail launcher (xdg-email), or empty when it is not installed. */
QString emailProgram();

/**
 * The argument list for xdg-email. Every value travels as its own argument
 * behind its option (recipients behind --to), so no outside text is read as an
 * option, a mailto: link or a shell word. Empty values are left out, because
 * xdg-email refuses an option without a value.
 */
QStringList emailArguments(const QStringList &to, const QString &subject, const QString &body,
                           const QStringList &attachments);

/**
 * Starts xdg-email with `arguments`; false (and one trace line) when it did
 * not start. `done` hears whether a mail program took the message: xdg-email
 * ends with a failure when it finds none ("no method available"), and with
 * success once the mail program has it; one still running after
 * launcherPatienceMs runs the mail program itself, which counts as success.
 */
bool startEmail(const QStringList &arguments, std::function<void(bool)> done = {});

/** The same for any launcher program (xdg-open for a file), with `done` as above. */
bool startLauncher(const QString &program, const QStringList &arguments,
                   std::function<void(bool)> done);

/** How long a launcher may run before it counts as having handed over. */
inline constexpr int launcherPatienceMs = 3000;

} // namespace platform::xdg

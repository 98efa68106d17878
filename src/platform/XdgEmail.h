#pragma once

#include <QString>
#include <QStringList>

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

/** Starts xdg-email detached with `arguments`; false (and one trace line) when it did not start. */
bool startEmail(const QStringList &arguments);

} // namespace platform::xdg

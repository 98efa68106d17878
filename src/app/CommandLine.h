#pragma once

#include "files/FileCommands.h"

#include <QString>
#include <QStringList>

/**
 * The program's command line, read with QCommandLineParser before any
 * application object exists: the file operations of FileCommands (each an
 * option with a file), `--help`, `--version`, and at most one geo: link for
 * the window. The window options Qt itself takes (-platform, -display, …)
 * pass through untouched, for the application object to read.
 */
namespace CommandLine {

/** What a start is asked to do. */
struct Request {
    /** The exit code when the start ends right away (help, version, a refusal); else -1. */
    int exitCode = -1;
    /** The file operation to run without a window; its `run` is null when there is none. */
    FileCommands::Command fileCommand;
    /** The file of that operation as given (relative to the working folder). */
    QString file;
    /** The geo: link the window is to show, or empty. */
    QString link;
};

/**
 * Reads `arguments` (the program name first, as argv has it). Help and
 * version go to stdout, a refusal to stderr with exit code 2; both are
 * printed here, so the caller only returns `exitCode`.
 */
Request read(const QStringList &arguments);

} // namespace CommandLine

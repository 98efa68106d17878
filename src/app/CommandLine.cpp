/*
 * Turns the argument list into a Request, or settles the start itself by printing something and
 * setting the exit code. read() loads one parser with the file operations, the options meant for
 * Qt and the positional link, and then checks in a fixed order: parse errors, help, version, file
 * operation, link. The first check that ends the start returns at once, so later ones can rely on
 * what earlier ones ruled out. Refusals go through refuse(), which prints the reason and supplies
 * the code.
 */
#include "app/CommandLine.h"

#include "Sprache/Lang.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace CommandLine {
namespace {

// The options QGuiApplication and QApplication read themselves: they are
// taken here without a word so that `pinvale -platform wayland` keeps
// working, and left in argv for the application object.
const char *const kQtValueOptions[] = {"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowicon",
                                       "qwindowtitle",
                                       "display",
                                       "geometry",
                                       "style",
                                       "stylesheet",
                                       "session",
                                       "name",
                                       "title",
                                       "qmljsdebugger"};
// These take no value. Registered among the value options, `-sync geo:48,11` would swallow the
// link as the value of sync.
const char *const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString programName(const QStringList &arguments)
{
    // Drops the folder, so /usr/bin/pinvale becomes pinvale. The fixed name steps in for an empty
    // list or an empty file name.
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments[0]).fileName();
    return name.isEmpty() ? QStringLiteral("pinvale") : name;
}

int refuse(const QString &why, const QString &program)
{
    QTextStream(stderr) << program << ": " << why << "\n"
                        << Lang::own("cli_try_help", "Try '%1 --help' for more.").arg(program)
                        << Qt::endl;
    // Hands the code back instead of exiting, so read() can still return a Request.
    return 2;
}

} // namespace

Request read(const QStringList &arguments)
{
    const QString program = programName(arguments);
    QCommandLineParser parser;
    // One dash or two: "-platform" is a word, as Qt's own options have always been.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Lang::own("cli_about", "Keeps the places you have been, with address, name and photo."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    const QList<FileCommands::Command> commands = FileCommands::commands();
    // Runs parallel to `commands`: the option at index i belongs to the command at index i, which
    // the loop after parsing relies on.
    QList<QCommandLineOption> commandOptions;
    for (const FileCommands::Command &c : commands) {
        commandOptions.append(QCommandLineOption(c.option, c.description, QStringLiteral("FILE")));
        parser.addOption(commandOptions.constLast());
    }
    for (const char *name : kQtValueOptions) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Hidden options are still parsed; they are just not listed by --help.
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char *name : kQtFlagOptions) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    // This only feeds the help text. The parser limits neither the number nor the form of
    // positional arguments, so both are checked further down.
    parser.addPositionalArgument(
        QStringLiteral("link"),
        Lang::own("cli_link", "A geo: link to show, by coordinates (geo:48.137,11.575;u=20) "
                              "or by place name (geo:0,0?q=Marienplatz+München)."),
        QStringLiteral("[geo:…]"));

    Request request;
    // parse() only reports errors, whereas process() would exit by itself and needs an application
    // object. An unknown option is refused here even when --help stands beside it.
    if (!parser.parse(arguments)) {
        request.exitCode = refuse(parser.errorText(), program);
        return request;
    }
    // addHelpOption() registers help-all as well, but the option it returns does not answer to
    // that name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        // Without an application object the parser cannot know the program's name.
        const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
        // Replaces the text before the first line break and keeps the break itself.
        text.replace(0, firstLineEnd, QStringLiteral("Usage: %1 [options] [geo:…]").arg(program));
        QTextStream(stdout) << text << "\n" << FileCommands::formatsHelp() << Qt::endl;
        request.exitCode = 0;
        return request;
    }
    if (parser.isSet(version)) {
        // Both are static and work without an application object; they give what was set before
        // read() was called.
        QTextStream(stdout) << QCoreApplication::applicationName() << " "
                            << QCoreApplication::applicationVersion() << Qt::endl;
        request.exitCode = 0;
        return request;
    }

    for (qsizetype i = 0; i < commands.size(); ++i) {
        if (!parser.isSet(commandOptions[i])) continue;
        const QStringList values = parser.values(commandOptions[i]);
        // A non-null `run` marks that an earlier option already claimed the start. The size test
        // catches the same option given twice, which the parser collects into one list of values.
        if (request.fileCommand.run || values.size() > 1) {
            request.exitCode = refuse(
                Lang::own("cli_one_command", "one file operation at a time, please"), program);
            return request;
        }
        request.fileCommand = commands[i];
        // There is at least one value here, since parse() has already refused an option whose
        // value is missing.
        request.file = values.constFirst();
        // An empty value still gets past the parser, for example when the option is written with =
        // and nothing after it.
        if (request.file.isEmpty()) {
            request.exitCode = refuse(
                Lang::own("cli_needs_file", "--%1 needs a file name").arg(commands[i].option),
                program);
            return request;
        }
    }

    const QStringList links = parser.positionalArguments();
    for (const QString &a : links) {
        // Only the scheme is looked at, in either case: GEO:48,11 passes, and so does geo: with
        // nothing behind it.
        if (!a.startsWith(QLatin1String("geo:"), Qt::CaseInsensitive)) {
            request.exitCode = refuse(
                Lang::own("cli_not_a_link", "%1 is neither an option nor a geo: link").arg(a),
                program);
            return request;
        }
    }
    // Comes after the form check, so `foo geo:48,11` is refused for foo and not for the number of
    // arguments.
    if (links.size() > 1) {
        request.exitCode =
            refuse(Lang::own("cli_one_link", "one geo: link at a time, please"), program);
        return request;
    }
    if (!links.isEmpty() && request.fileCommand.run) {
        request.exitCode = refuse(
            Lang::own("cli_link_and_file", "a geo: link and a file operation cannot be combined"),
            program);
        return request;
    }
    // value(0) gives an empty string when there is no link, where indexing an empty list would be
    // invalid.
    request.link = links.value(0);
    return request;
}

} // namespace CommandLine

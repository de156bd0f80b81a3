// slmed: the mission editor.
#include "core/project/GameLookup.h"
#include "core/project/ProjectLoader.h"
#include "core/util/ExecutableDir.h"
#include "core/util/ProgramDir.h"
#include "gui/app/MainWindow.h"
#include "gui/common/Launcher.h"
#include "gui/common/Prompts.h"

#include "gui/common/GuardedApplication.h"
#include "gui/common/Icons.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// Start-up measurements: with SLMED_QUIT_AFTER_PAINT set the editor leaves
// as soon as the first frame has been painted, without tearing the windows
// down or saving the desktop, so the time to its exit is the time to that
// frame. With SLMED_QUIT_AFTER_PAINT=close it closes as a user would, for
// the peak memory of a whole run.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter is installed on the application object, so it sees the events of every object.
    // Only the first Paint acts, and painted_ stops later paints from queueing a second exit. The
    // zero-delay timer lets the paint in progress finish before the program leaves.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // "close" leaves through the event loop, so main returns and the window is torn down.
            // Any other value calls _Exit, which skips destructors and atexit handlers.
            if (qgetenv("SLMED_QUIT_AFTER_PAINT") == "close")
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            else
                QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        // The base filter returns false, so the event still reaches its target; this filter only
        // watches.
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

// The command line, described before any window system is reached: --help
// and --version must work without a display (over ssh, in scripts).
struct Options {
    QCommandLineParser parser;
    QCommandLineOption programDir{
        QStringLiteral("program-dir"),
        QStringLiteral("Use DIR as the program directory (Data, Games, Tools, Export). "
                       "Default: the executable's directory when it holds "
                       "Data/games.ini, else (installed) $XDG_DATA_HOME/slmed or "
                       "~/.local/share/slmed, filled on first start."),
        QStringLiteral("DIR")};
    QCommandLineOption game{
        QStringLiteral("game"),
        QStringLiteral("Open PROJECT with game G: a game table index, a game's name or the "
                       "game its profile names (sl1, sl2, ...), as 'slmed-cli games' "
                       "lists them."),
        QStringLiteral("G")};
    QCommandLineOption help;
    QCommandLineOption version;

    // parser is declared before help and version, so it is built first and can register both
    // options here; each add call returns the option it adds.
    Options() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(QStringLiteral("Starlance mission editor"));
        parser.addOption(programDir);
        parser.addOption(game);
        parser.addPositionalArgument(QStringLiteral("PROJECT"), QStringLiteral("A project file to open."),
                                     QStringLiteral("[PROJECT.ini]"));
    }
};

// argv is converted by hand because no QCoreApplication exists yet while parsing. fromLocal8Bit
// decodes it in the locale's encoding.
QStringList arguments(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("SL Mission Editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SLMED_VERSION));
    Options options;
    QCommandLineParser& parser = options.parser;
    // Help and version are checked before the parse result, so "slmed --bogus --help" prints the
    // help and exits 0 instead of failing.
    const bool parsed = parser.parse(arguments(argc, argv));
    if (parser.isSet(options.help)) {
        // Without an application object the parser cannot know the program's name.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QStringLiteral("slmed"))),
                   stdout);
        return 0;
    }
    if (parser.isSet(options.version)) {
        std::printf("slmed %s\n", SLMED_VERSION);
        return 0;
    }
    if (!parsed) {
        std::fprintf(stderr, "slmed: %s\n", qPrintable(parser.errorText()));
        // Exit code 2 for a bad command line, reached before any display is needed.
        return 2;
    }

    // The GUI application is made only after all the early exits, so those exits need no window
    // system.
    slgui::GuardedApplication app(argc, argv);
    QApplication::setStyle(slgui::editorStyle(QApplication::style()->name()));
    // Any value of the variable turns the filter on; the filter itself reads the value to choose
    // between the two ways out.
    if (qEnvironmentVariableIsSet("SLMED_QUIT_AFTER_PAINT"))
        app.installEventFilter(new QuitAfterFirstPaint(&app));

    // Starts from the executable's directory. --program-dir replaces it, made absolute against the
    // working directory; otherwise defaultProgramDir chooses, starting from that directory, and
    // may throw.
    std::filesystem::path dir = sl::executableDir(argc > 0 ? argv[0] : nullptr);
    if (parser.isSet(options.programDir)) {
        dir = std::filesystem::absolute(parser.value(options.programDir).toStdString());
    } else {
        try {
            dir = sl::defaultProgramDir(dir);
        } catch (const std::exception& e) {
            // Said in the interface's default language, before any window can set another.
            QTranslator polish;
            // The translator is installed only when the resource loads; without it the message
            // appears in its source text.
            if (polish.load(QStringLiteral("slmed_pl"), QStringLiteral(":/i18n")))
                QApplication::installTranslator(&polish);
            QString detail = QString::fromStdString(e.what());
            // e.what() follows "\n\n" as a sentence of its own, so its first letter is raised. The
            // emptiness check guards detail[0].
            if (!detail.isEmpty())
                detail[0] = detail[0].toUpper();
            QMessageBox::critical(
                nullptr, QApplication::applicationName(),
                QCoreApplication::translate("slgui::MainWindow",
                                            "The editor cannot start without a program directory it can "
                                            "write to.\n\n%1.")
                    .arg(detail));
            // Exit code 1: the editor cannot run without a program directory.
            return 1;
        }
    }

    slgui::WidgetPrompts prompts;
    slgui::ProcessLauncher launcher;
    slgui::MainWindow window(dir, prompts, launcher);
    prompts.setParent(&window);
    // Errors that the guarded application catches are shown through the same prompts the window
    // uses.
    app.setReport([&prompts](const QString& text) { prompts.error(text); });
    window.showMaximized();
    // Recovery is offered before any project from the command line is opened, so maybeSave below
    // can ask about a recovered project.
    window.offerRecovery();
    if (!parser.positionalArguments().isEmpty()) {
        // Stays -1 when --game is absent and is passed that way to openFromCommandLine.
        int index = -1;
        if (parser.isSet(options.game)) {
            sl::LoadContext ctx;
            ctx.programDir = dir;
            // The lookup uses the window's own game table, so names resolve as they do in the
            // window.
            ctx.games = &window.games();
            const QString g = parser.value(options.game);
            index = sl::findGameByName(ctx, g.toStdString());
            // An unknown game is reported, but the editor keeps running without opening the file.
            if (index < 0) {
                prompts.error(
                    QCoreApplication::translate("slgui::MainWindow",
                                                "There is no game %1 in the game table; --game takes %2.")
                        .arg(g, QString::fromStdString(sl::acceptedGames(ctx))));
                return app.exec();
            }
        }
        // A project already open must pass maybeSave before the file replaces it. Only the first
        // positional argument is opened.
        if (!window.project() || window.maybeSave())
            window.openFromCommandLine(parser.positionalArguments().constFirst(), index);
    }
    return app.exec();
}

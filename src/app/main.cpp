// slmed: the mission editor.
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            if (qgetenv("SLMED_QUIT_AFTER_PAINT") == "close")
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            else
                QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    slgui::GuardedApplication app(argc, argv);
    QApplication::setStyle(slgui::editorStyle(QApplication::style()->name()));
    if (qEnvironmentVariableIsSet("SLMED_QUIT_AFTER_PAINT"))
        app.installEventFilter(new QuitAfterFirstPaint(&app));
    QApplication::setApplicationName(QStringLiteral("SL Mission Editor"));
    QApplication::setApplicationVersion(QStringLiteral(SLMED_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Starlance mission editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption programDir(
        QStringLiteral("program-dir"),
        QStringLiteral("Use DIR as the program directory (Data, Games, Tools, Export). Default: the "
                       "executable's directory when it holds Data/games.ini, else (installed) "
                       "$XDG_DATA_HOME/slmed or ~/.local/share/slmed, filled on first start."),
        QStringLiteral("DIR"));
    parser.addOption(programDir);
    QCommandLineOption game(QStringLiteral("game"),
                            QStringLiteral("Open PROJECT with game G: a game table index or a game's name."),
                            QStringLiteral("G"));
    parser.addOption(game);
    parser.addPositionalArgument(QStringLiteral("PROJECT"), QStringLiteral("A project file to open."),
                                 QStringLiteral("[PROJECT.ini]"));
    parser.process(app);

    std::filesystem::path dir = sl::executableDir(argc > 0 ? argv[0] : nullptr);
    if (parser.isSet(programDir)) {
        dir = std::filesystem::absolute(parser.value(programDir).toStdString());
    } else {
        try {
            dir = sl::defaultProgramDir(dir);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(e.what()));
            return 1;
        }
    }

    slgui::WidgetPrompts prompts;
    slgui::ProcessLauncher launcher;
    slgui::MainWindow window(dir, prompts, launcher);
    prompts.setParent(&window);
    app.setReport([&prompts](const QString& text) { prompts.error(text); });
    window.showMaximized();
    window.offerRecovery();
    if (!parser.positionalArguments().isEmpty()) {
        int index = -1;
        if (parser.isSet(game)) {
            const QString g = parser.value(game);
            bool number = false;
            index = g.toInt(&number);
            if (!number) {
                index = -1;
                for (int i = 0; i < sl::kGameTableSize; ++i)
                    if (!g.isEmpty() &&
                        QString::fromStdString(window.games().SlTypes[static_cast<size_t>(i)].Game)
                                .compare(g, Qt::CaseInsensitive) == 0)
                        index = i;
            }
            if (index < 0 || index >= sl::kGameTableSize) {
                prompts.error(QObject::tr("There is no game %1 in the game table.").arg(g));
                return app.exec();
            }
        }
        if (!window.project() || window.maybeSave())
            window.openFromCommandLine(parser.positionalArguments().constFirst(), index);
    }
    return app.exec();
}

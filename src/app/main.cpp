// slmed: the mission editor.
#include "gui/app/MainWindow.h"
#include "gui/common/Launcher.h"
#include "gui/common/Prompts.h"
#include "core/util/ExecutableDir.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SL Mission Editor"));
    QApplication::setApplicationVersion(QStringLiteral(SLMED_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Starlance mission editor"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption programDir(QStringLiteral("program-dir"),
                                  QStringLiteral("Use DIR as the program directory (Data, Games, Tools, Export)."),
                                  QStringLiteral("DIR"));
    parser.addOption(programDir);
    parser.process(app);

    std::filesystem::path dir = sl::executableDir(argc > 0 ? argv[0] : nullptr);
    if (parser.isSet(programDir))
        dir = std::filesystem::absolute(parser.value(programDir).toStdString());

    slgui::WidgetPrompts prompts;
    slgui::ProcessLauncher launcher;
    slgui::MainWindow window(dir, prompts, launcher);
    prompts.setParent(&window);
    window.showMaximized();
    return app.exec();
}

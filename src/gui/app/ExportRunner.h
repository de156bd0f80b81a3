#pragma once

#include "core/editing/Selection.h"
#include "core/editing/TestRunSteps.h"
#include "core/export/TestRun.h"
#include "core/profile/GamesConfig.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>

namespace slgui {

class Launcher;
class ProjectDocument;
class Prompts;
class RunGameDialog;

// The export menu, the packing runs and the test runs in the emulator. It
// reads the project and the selection from the document.
class ExportRunner : public QObject {
    Q_OBJECT
public:
    ExportRunner(ProjectDocument& doc, const sl::GamesConfig& games, std::filesystem::path programDir,
                 Prompts& prompts, Launcher& launcher, RunGameDialog& runDialog, QObject* parent = nullptr);

    // Documents and their packing runs; false when the document was not written.
    bool exportModule();
    void packModule();
    bool exportBriefing();
    bool exportCampaign();
    bool exportAll();

    // Export menu commands.
    void exportAllChosen() { exportAll(); }
    void exportAndPackModule();
    void exportModuleAndTest() { exportAndTest(sl::TestRunKind::ModuleAndTest); }
    void exportAllAndTest() { exportAndTest(sl::TestRunKind::AllAndTest); }
    // The dialogue texts of the whole project as text files in Export/Text.
    void exportDialogueTexts();
    // "Test mission": the mission tab's button, File (F9) and the export menu
    // all run the selected mission the same way.
    void testMission();
    // True while a test run waits for the packing tool.
    bool testRunPending() const { return pending_; }
    // The briefing scene tests; the item's name picks the scene.
    void testScene(const QString& itemName);
    // "Run" of the run dialog.
    void runGame(const QString& commandLine);

    const std::filesystem::path& packingToolPath() const { return toolPath_; }
    bool moduleOnly() const { return moduleOnly_; }

signals:
    // A short report for the status bar.
    void status(const QString& text);
    void runDialogRequested();

private:
    void exportAndTest(sl::TestRunKind kind);
    bool problemsAllowRun();
    bool exportFirstGameDocument(sl::PackedDocument document);
    bool exportDocument(sl::PackedDocument document);
    bool firstGameDocuments() const;
    const sl::GameEntry& gameEntry() const;
    bool checkEmulatorAndGame();
    void writeTestConfs(const std::string& sl1Line, const std::string& sl2Line);
    void startEmulator(bool substitutedTemplate);
    bool runPacking(const sl::LaunchPlan& plan, const QString& document);
    // The game, the emulator and what the copy needs, checked before anything is exported.
    bool readyForTestRun(const std::filesystem::path& tool, const sl::Selection& selection);
    // Once the packing tool had its time (and the project is still the same):
    // writes the emulator configurations, copies the packed files, starts the game.
    void runAfterPacking(const std::string& sl1Line, const std::string& sl2Line,
                         const std::filesystem::path& tool);
    // Copies the packed files into the game; false, after saying which path
    // is missing, when the copy cannot happen.
    bool copyPacked(const std::filesystem::path& tool, bool briefing, bool campaign);

    ProjectDocument& doc_;
    const sl::GamesConfig& games_;
    std::filesystem::path programDir_;
    Prompts& prompts_;
    Launcher& launcher_;
    RunGameDialog& runDialog_;
    std::filesystem::path toolPath_;
    bool moduleOnly_ = false;
    QStringList written_;
    // Of the documents written: those handed to the packing tool, and why the others were not.
    QStringList packed_;
    QString notPacked_;
    bool pending_ = false;
    int projectSerial_ = 0;
};

} // namespace slgui

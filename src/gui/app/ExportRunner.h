#pragma once

#include "core/editing/TestRunSteps.h"
#include "core/export/TestRun.h"
#include "core/profile/GamesConfig.h"

#include <QObject>
#include <QString>

#include <filesystem>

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
    void MenuItem136Click() { exportAll(); }
    void MenuItem137Click();
    void MenuItem141Click() { exportAndTest(sl::TestRunKind::ModuleAndTest); }
    void MenuItem142Click() { exportAndTest(sl::TestRunKind::AllAndTest); }
    void MenuItem143Click() { exportAndTest(sl::TestRunKind::Mission); }
    // The dialogue texts of the whole project as text files in Export/Text.
    void MenuItem179Click();
    // The "Test mission" button of the mission tab.
    void BitBtn5Click();
    // The briefing scene tests; the item's name picks the scene.
    void MenuItem170Click(const QString& itemName);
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
    // Copies the packed files into the game; false, after saying which path
    // is missing, when the copy cannot happen.
    bool copyPacked(const std::filesystem::path& tool, bool briefing, bool campaign);
    void waitForPacking();

    ProjectDocument& doc_;
    const sl::GamesConfig& games_;
    std::filesystem::path programDir_;
    Prompts& prompts_;
    Launcher& launcher_;
    RunGameDialog& runDialog_;
    std::filesystem::path toolPath_;
    bool moduleOnly_ = false;
    QStringList written_;
};

} // namespace slgui

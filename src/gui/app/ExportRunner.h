#pragma once

#include "core/export/TestRun.h"

#include <QObject>
#include <QString>

#include <filesystem>

namespace slgui {

class Launcher;
class MainWindow;
class Prompts;
class RunGameDialog;

// The export menu, the packing runs and the test runs in the emulator.
class ExportRunner : public QObject {
    Q_OBJECT
public:
    ExportRunner(MainWindow& window, Prompts& prompts, Launcher& launcher, RunGameDialog& runDialog);

    // Documents and their packing runs.
    bool exportModule();
    void packModule();
    void exportBriefing();
    void exportCampaign();
    void exportAll();

    // Export menu commands.
    void MenuItem136Click() { exportAll(); }
    void MenuItem137Click();
    void MenuItem141Click() { exportAndTest(141); }
    void MenuItem142Click() { exportAndTest(142); }
    void MenuItem143Click() { exportAndTest(143); }
    // The "Test mission" button of the mission tab.
    void BitBtn5Click();
    // The briefing scene tests; the item's name picks the scene.
    void MenuItem170Click(const QString& itemName);
    // "Run" of the run dialog.
    void runGame(const QString& commandLine);

    const std::filesystem::path& packingToolPath() const { return toolPath_; }
    bool moduleOnly() const { return moduleOnly_; }

private:
    void exportAndTest(int item);
    void exportFirstGameDocument(sl::PackedDocument document);
    bool checkEmulatorAndGame();
    void writeTestConfs(const std::string& sl1Line, const std::string& sl2Line);
    void startEmulator(bool substitutedTemplate);
    bool runPacking(const sl::LaunchPlan& plan);
    void copyPacked(bool briefing, bool campaign);

    MainWindow& window_;
    Prompts& prompts_;
    Launcher& launcher_;
    RunGameDialog& runDialog_;
    std::filesystem::path toolPath_;
    bool moduleOnly_ = false;
};

} // namespace slgui

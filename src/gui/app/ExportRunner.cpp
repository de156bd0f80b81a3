#include "gui/app/ExportRunner.h"

#include "gui/app/MainWindow.h"
#include "gui/app/RunGameDialog.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/common/Launcher.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "core/export/CampaignBriefingXml.h"
#include "core/export/ExportFiles.h"
#include "core/export/ModuleXml.h"
#include "gui/mission/MissionTab.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"

#include <QComboBox>
#include <QLineEdit>

#include <system_error>

namespace slgui {

namespace fs = std::filesystem;

ExportRunner::ExportRunner(MainWindow& window, Prompts& prompts, Launcher& launcher, RunGameDialog& runDialog)
    : window_(window), prompts_(prompts), launcher_(launcher), runDialog_(runDialog) {
    const std::string& initial = window_.games().settings.ToolsCmd;
    if (!initial.empty())
        toolPath_ = sl::resolveStandalone(initial);
    connect(&runDialog_, &RunGameDialog::runRequested, this, &ExportRunner::runGame);
}

bool ExportRunner::exportModule() {
    sl::Project* project = window_.project();
    if (!project)
        return false;
    const sl::EditorSettings& settings = window_.games().settings;
    try {
        sl::ExportModuleXml(*project, settings, sl::ExportDirectory(window_.programDir()));
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return false;
    }
    toolPath_ = sl::packingToolFor(window_.programDir(), settings, project->family());
    return true;
}

bool ExportRunner::runPacking(const sl::LaunchPlan& plan) {
    // Without the tool nothing is packed and nothing is said.
    if (!sl::isRegularFile(plan.program))
        return false;
    QStringList arguments;
    for (const std::string& a : plan.arguments)
        arguments << qs(a);
    return launcher_.start(QString::fromStdString(plan.program.string()), arguments,
                           QString::fromStdString(plan.workingDir.string()));
}

void ExportRunner::packModule() {
    sl::Project* project = window_.project();
    runPacking(sl::packingPlan(window_.programDir(), toolPath_, window_.games().settings, project->profile,
                               sl::PackedDocument::Module));
}

void ExportRunner::exportBriefing() { exportFirstGameDocument(sl::PackedDocument::Briefing); }

void ExportRunner::exportCampaign() { exportFirstGameDocument(sl::PackedDocument::Campaign); }

void ExportRunner::exportFirstGameDocument(sl::PackedDocument document) {
    sl::Project* project = window_.project();
    if (!project)
        return;
    const sl::EditorSettings& settings = window_.games().settings;
    const fs::path exportDir = sl::ExportDirectory(window_.programDir());
    try {
        if (document == sl::PackedDocument::Briefing)
            sl::ExportBriefingXml(*project, settings, exportDir);
        else
            sl::ExportCampaignXml(*project, settings, exportDir);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    // These documents are always the first game's; an unset tool path takes its tool.
    if (toolPath_.empty())
        toolPath_ = sl::packingToolFor(window_.programDir(), settings, sl::GameFamily::Sl1);
    runPacking(sl::packingPlan(window_.programDir(), toolPath_, settings, project->profile, document));
}

void ExportRunner::exportAll() {
    if (window_.campaignExportEnabled())
        exportCampaign();
    if (window_.briefingExportEnabled())
        exportBriefing();
    if (exportModule())
        packModule();
}

void ExportRunner::MenuItem137Click() {
    if (exportModule())
        packModule();
}

bool ExportRunner::checkEmulatorAndGame() {
    const sl::Project* project = window_.project();
    if (!project)
        return false;
    if (sl::findEmulator(window_.programDir()).empty()) {
        prompts_.message(msgText("messagelang49", QStringLiteral("Games\\DosBox\\dosbox.exe")));
        return false;
    }
    if (!sl::isRegularFile(sl::gameExecutable(window_.programDir(), project->profile))) {
        prompts_.message(msgText("messagelang49", qs(sl::gameExecutableDisplayName(project->profile))));
        return false;
    }
    return true;
}

void ExportRunner::exportAndTest(int item) {
    if (!checkEmulatorAndGame())
        return;
    const sl::Project* project = window_.project();
    const std::string& game = project->profile.Game;
    if (item == 143 && (game == "sl1vr1" || game == "sl1vr") && !project->profile.DefaultSl1Test) {
        prompts_.message(msg("messagelang45"));
        return;
    }
    const MissionTab* tab = window_.missionTab();
    runDialog_.parameter()->setText(
        item == 143 ? qs(sl::missionTestCommand(project->profile, tab->currentSystem(), tab->currentMission()))
                    : qs(project->profile.DefaultSlExe));
    bool moduleExported = false;
    if (item == 141) {
        moduleExported = exportModule();
        if (moduleExported)
            packModule();
    } else {
        if (window_.campaignExportEnabled())
            exportCampaign();
        if (window_.briefingExportEnabled())
            exportBriefing();
        moduleExported = exportModule();
        if (moduleExported)
            packModule();
    }
    if (!moduleExported)
        return;
    moduleOnly_ = item == 141;
    window_.showRunDialog();
}

void ExportRunner::writeTestConfs(const std::string& sl1Line, const std::string& sl2Line) {
    const sl::Project* project = window_.project();
    const fs::path dir = sl::dosBoxDir(window_.programDir());
    std::error_code ec;
    fs::create_directories(dir, ec);
    sl::writeFileAtomic(sl::resolvePath(dir, "test_sl1.conf"), sl::testConfText(project->profile.GameDir, sl1Line));
    sl::writeFileAtomic(sl::resolvePath(dir, "test_sl2.conf"), sl::testConfText(project->profile.GameDir, sl2Line));
}

void ExportRunner::copyPacked(bool briefing, bool campaign) {
    sl::runCopyPlan(sl::copyPlan(window_.programDir(), window_.project()->profile, briefing, campaign));
}

void ExportRunner::startEmulator(bool substitutedTemplate) {
    const sl::Project* project = window_.project();
    const fs::path dir = sl::dosBoxDir(window_.programDir());
    const std::string& dosBoxConf = window_.currentGameEntry().DosBoxConf;
    QStringList arguments;
    auto conf = [&](const std::string& name) {
        arguments << QStringLiteral("-conf") << QString::fromStdString(sl::resolvePath(dir, name).string());
    };
    if (!dosBoxConf.empty()) {
        conf(substitutedTemplate ? std::string("test_sl2.conf") : dosBoxConf);
    } else if (project->family() == sl::GameFamily::Sl2) {
        conf("Starlance_2.conf");
        conf("test_sl2.conf");
    } else {
        conf("Starlance_1.conf");
        conf("test_sl1.conf");
    }
    const fs::path emulator = sl::findEmulator(window_.programDir());
    launcher_.start(QString::fromStdString(emulator.empty() ? std::string("dosbox") : emulator.string()), arguments,
                    QString::fromStdString(dir.string()));
}

void ExportRunner::runGame(const QString& commandLine) {
    const sl::Project* project = window_.project();
    if (!project)
        return;
    const std::string line = ss(commandLine);
    try {
        writeTestConfs(line, line);
        if (sl::isRegularFile(sl::packingToolFor(window_.programDir(), window_.games().settings, project->family())))
            copyPacked(project->briefingLoaded && !moduleOnly_, project->campaignLoaded && !moduleOnly_);
        const std::string& dosBoxConf = window_.currentGameEntry().DosBoxConf;
        const fs::path dir = sl::dosBoxDir(window_.programDir());
        if (!dosBoxConf.empty()) {
            if (auto text = sl::readFile(sl::resolvePath(dir, dosBoxConf)))
                sl::writeFileAtomic(sl::resolvePath(dir, "test_sl2.conf"), sl::substituteConfigExe(*text, line));
        }
    } catch (const sl::SaveError& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    startEmulator(true);
}

void ExportRunner::BitBtn5Click() {
    const sl::Project* project = window_.project();
    if (!project || !exportModule())
        return;
    exportAll();
    launcher_.wait(2000);
    const MissionTab* tab = window_.missionTab();
    const std::string line = sl::missionTestCommand(project->profile, tab->currentSystem(), tab->currentMission());
    try {
        writeTestConfs(line, line);
    } catch (const sl::SaveError& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    if (!sl::isRegularFile(sl::packingToolFor(window_.programDir(), window_.games().settings, project->family())))
        return;
    copyPacked(true, true);
    startEmulator(false);
}

void ExportRunner::MenuItem170Click(const QString& itemName) {
    static const struct {
        const char* item;
        int scene;
    } scenes[] = {{"MenuItem170", 2},  {"MenuItem174", 10}, {"MenuItem171", 8}, {"MenuItem175", 15},
                  {"MenuItem177", 12}, {"MenuItem172", 22}, {"MenuItem176", 11}};
    int scene = -1;
    for (const auto& s : scenes)
        if (itemName == QLatin1String(s.item))
            scene = s.scene;
    if (scene < 0 || !checkEmulatorAndGame())
        return;
    const sl::Project* project = window_.project();
    if (project->family() == sl::GameFamily::Sl2)
        prompts_.message(msg("messagelang47"));
    exportAll();
    launcher_.wait(2000);
    const BriefingTab* briefing = window_.briefingTab();
    const int s = briefing->systemList()->currentIndex(), m = briefing->missionList()->currentIndex();
    try {
        writeTestConfs(sl::sceneTestCommand(project->profile, s, m, scene),
                       sl::sceneTestCommand(project->profile, s, m, 2));
    } catch (const sl::SaveError& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    if (sl::isRegularFile(toolPath_))
        copyPacked(true, true);
    startEmulator(false);
}

} // namespace slgui

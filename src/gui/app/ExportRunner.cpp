/*
 * Drives the export of a project's module, briefing and campaign documents into the export
 * directory, starting the packing tool after each, and the test runs that copy packed files and
 * start the game in DOSBox. written_, packed_ and notPacked_ collect what one operation wrote and
 * packed, and each entry point clears what it reports on before exporting. Menu test runs export
 * everything, then wait on the launcher's timer before writing the DOSBox configurations, copying
 * and starting the emulator. runGame does the same at once for the run dialog's command line.
 * projectSerial_ and pending_ keep a waiting run from acting on a replaced project or overlapping
 * another.
 */
#include "gui/app/ExportRunner.h"

#include "core/check/Check.h"
#include "core/export/CampaignBriefingXml.h"
#include "core/export/DialogueText.h"
#include "core/export/ExportFiles.h"
#include "core/export/ModuleXml.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"
#include "gui/app/RunGameDialog.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Launcher.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QDir>
#include <QLineEdit>

#include <system_error>

namespace slgui {

namespace fs = std::filesystem;

namespace {

// Any value other than Module and Briefing is named CAMP; the names go into messages and into
// written_ and packed_, whose sizes exportAll compares.
QString documentName(sl::PackedDocument d) {
    switch (d) {
    case sl::PackedDocument::Module:
        return QStringLiteral("MODULE");
    case sl::PackedDocument::Briefing:
        return QStringLiteral("BRIEFING");
    default:
        return QStringLiteral("CAMP");
    }
}

} // namespace

ExportRunner::ExportRunner(ProjectDocument& doc, const sl::GamesConfig& games, fs::path programDir,
                           Prompts& prompts, Launcher& launcher, RunGameDialog& runDialog, QObject* parent)
    : QObject(parent), doc_(doc), games_(games), programDir_(std::move(programDir)), prompts_(prompts),
      launcher_(launcher), runDialog_(runDialog) {
    // A tool command from the settings is resolved once here; exportModule and
    // exportFirstGameDocument may replace it later.
    const std::string& initial = games_.settings.ToolsCmd;
    if (!initial.empty())
        toolPath_ = sl::resolveStandalone(initial);
    // The run dialog's request comes back into runGame with the edited command line.
    connect(&runDialog_, &RunGameDialog::runRequested, this, &ExportRunner::runGame);
    // A test run waiting for the packing tool is dropped when another project comes.
    connect(&doc_, &ProjectDocument::projectReplaced, this, [this] { ++projectSerial_; });
}

// True only with an open project not of the Sl2 family; the briefing and campaign documents are
// exported only then.
bool ExportRunner::firstGameDocuments() const {
    const sl::Project* p = doc_.project();
    return p && p->family() != sl::GameFamily::Sl2;
}

const sl::GameEntry& ExportRunner::gameEntry() const {
    // A missing project or an index outside 0 to kGameTableSize-1 falls back to the first entry,
    // e.g. -1 and kGameTableSize both read SlTypes[0].
    const int index = doc_.project() ? doc_.project()->ProjectGameIndex : 0;
    return games_.SlTypes[static_cast<size_t>(index >= 0 && index < sl::kGameTableSize ? index : 0)];
}

bool ExportRunner::exportDocument(sl::PackedDocument document) {
    // Exporting reads the project and never changes it.
    const sl::Project* project = doc_.project();
    if (!project)
        return false;
    const sl::EditorSettings& settings = games_.settings;
    const fs::path exportDir = sl::ExportDirectory(programDir_);
    try {
        if (document == sl::PackedDocument::Module)
            sl::ExportModuleXml(*project, settings, exportDir);
        else if (document == sl::PackedDocument::Briefing)
            sl::ExportBriefingXml(*project, settings, exportDir);
        else
            sl::ExportCampaignXml(*project, settings, exportDir);
    } catch (const std::exception& e) {
        // The message also lists what written_ already holds, e.g. "CAMP, BRIEFING" when the
        // module fails after both, since nothing here removes those files.
        QString text = tr("The %1 document was not exported:\n%2").arg(documentName(document), errorText(e));
        if (!written_.isEmpty())
            text += tr("\n\nWritten before it: %1.").arg(written_.join(QStringLiteral(", ")));
        prompts_.error(text);
        return false;
    }
    // Only a successful export is recorded.
    written_ << documentName(document);
    return true;
}

bool ExportRunner::exportModule() {
    if (!exportDocument(sl::PackedDocument::Module))
        return false;
    // The module sets the tool by the project's family, replacing any earlier choice, so
    // packModule after it uses the matching tool.
    toolPath_ = sl::packingToolFor(programDir_, games_.settings, doc_.project()->family());
    return true;
}

bool ExportRunner::runPacking(const sl::LaunchPlan& plan, const QString& document) {
    const QString tool = QDir::toNativeSeparators(QString::fromStdString(plan.program.string()));
    // A missing tool leaves the document exported but unpacked; notPacked_ keeps only the latest
    // reason, which exportAll reports.
    if (!sl::isRegularFile(plan.program)) {
        notPacked_ = tr("the packing tool %1 is missing").arg(tool);
        emit status(
            tr("%1 exported; the packing tool %2 is missing, nothing was packed.").arg(document, tool));
        return false;
    }
    QStringList arguments;
    for (const std::string& a : plan.arguments)
        arguments << qs(a);
    // A document counts as packed once the launcher reports a start, not when the tool finishes.
    const bool started = launcher_.start(QString::fromStdString(plan.program.string()), arguments,
                                         QString::fromStdString(plan.workingDir.string()));
    emit status(started ? tr("%1 exported; packing tool started.").arg(document)
                        : tr("%1 exported; the packing tool could not be started.").arg(document));
    if (started)
        packed_ << document;
    else
        notPacked_ = tr("the packing tool %1 could not be started").arg(tool);
    return started;
}

void ExportRunner::packModule() {
    // Uses toolPath_ as exportModule set it; called only after that export succeeded, since it
    // reads the project's profile.
    runPacking(sl::packingPlan(programDir_, toolPath_, games_.settings, doc_.project()->profile,
                               sl::PackedDocument::Module),
               documentName(sl::PackedDocument::Module));
}

bool ExportRunner::exportBriefing() {
    // Clears written_ so a failure message lists nothing from an earlier operation.
    written_.clear();
    return exportFirstGameDocument(sl::PackedDocument::Briefing);
}

bool ExportRunner::exportCampaign() {
    written_.clear();
    return exportFirstGameDocument(sl::PackedDocument::Campaign);
}

bool ExportRunner::exportFirstGameDocument(sl::PackedDocument document) {
    if (!exportDocument(document))
        return false;
    // These documents are always the first game's; an unset tool path takes its tool.
    if (toolPath_.empty())
        toolPath_ = sl::packingToolFor(programDir_, games_.settings, sl::GameFamily::Sl1);
    // A packing failure is reported through status only; the export itself is done, so this still
    // returns true.
    runPacking(sl::packingPlan(programDir_, toolPath_, games_.settings, doc_.project()->profile, document),
               documentName(document));
    return true;
}

// Order is campaign, briefing, module, stopping at the first export that fails; packing failures
// do not stop it.
bool ExportRunner::exportAll() {
    written_.clear();
    packed_.clear();
    notPacked_.clear();
    if (!doc_.project())
        return false;
    const bool first = firstGameDocuments();
    if (first && !exportFirstGameDocument(sl::PackedDocument::Campaign))
        return false;
    if (first && !exportFirstGameDocument(sl::PackedDocument::Briefing))
        return false;
    if (!exportModule())
        return false;
    packModule();
    // Say what was written and what the packing tool was given.
    const QString exported =
        tr("Exported %1 into %2.")
            .arg(written_.join(QStringLiteral(", ")),
                 QDir::toNativeSeparators(QString::fromStdString(sl::ExportDirectory(programDir_).string())));
    // Equal sizes mean every written document started packing; e.g. three written and two packed
    // gives the "only" message with the reason in notPacked_.
    if (packed_.size() == written_.size())
        emit status(exported + QLatin1Char(' ') + tr("Packing started for each."));
    else if (packed_.isEmpty())
        emit status(exported + QLatin1Char(' ') + tr("Nothing was packed: %1.").arg(notPacked_));
    else
        emit status(
            exported + QLatin1Char(' ') +
            tr("Packing started for %1 only: %2.").arg(packed_.join(QStringLiteral(", ")), notPacked_));
    return true;
}

void ExportRunner::exportAndPackModule() {
    // Cleared so a failure message names nothing from an earlier operation.
    written_.clear();
    if (exportModule())
        packModule();
}

bool ExportRunner::checkEmulatorAndGame() {
    const sl::Project* project = doc_.project();
    if (!project)
        return false;
    // Full paths: the program directory of an installed editor is not where the designer looks.
    const auto missing = [this](const std::filesystem::path& file) {
        prompts_.message(
            msgText("messagelang49", QDir::toNativeSeparators(QString::fromStdString(file.string()))));
        return false;
    };
    // The emulator is checked before the game; with none found, the expected path under
    // Games/DosBox is named, since findEmulator gives nothing to show.
    if (sl::findEmulator(programDir_).empty())
        return missing(sl::resolvePath(programDir_, "Games/DosBox/dosbox.exe"));
    const std::filesystem::path game = sl::gameExecutable(programDir_, project->profile);
    if (!sl::isRegularFile(game))
        return missing(game);
    return true;
}

// Checks in order the emulator and game, whether the profile refuses mission tests, a chosen
// mission in a system above 0, and the files the later copy needs.
bool ExportRunner::readyForTestRun(const fs::path& tool, const sl::Selection& sel) {
    const sl::Project* project = doc_.project();
    if (!checkEmulatorAndGame())
        return false;
    if (sl::missionTestRefused(sl::TestRunKind::Mission, project->profile)) {
        prompts_.message(msg("messagelang45"));
        return false;
    }
    // System 0 holds conversation blocks, not missions.
    if (sel.system <= 0 || !sel.hasMission(project->limits())) {
        prompts_.message(
            tr("Choose a mission of a system (not the front entry of the system list) to test it."));
        return false;
    }
    // copyPlan with briefing and campaign both set, matching the copy that runAfterPacking makes
    // later.
    if (const auto missing =
            sl::missingBeforeTestRun(tool, sl::copyPlan(programDir_, project->profile, true, true))) {
        const QString path = QDir::toNativeSeparators(QString::fromStdString(missing->string()));
        prompts_.error(
            tr("The game was not started: %1 is missing, so the game would run with old data.").arg(path));
        emit status(tr("Test run stopped: %1 is missing.").arg(path));
        return false;
    }
    return true;
}

void ExportRunner::runAfterPacking(const std::string& sl1Line, const std::string& sl2Line,
                                   const fs::path& tool) {
    // The packing tool runs on its own; the copy takes what it has written
    // after its fixed time. The window stays usable meanwhile.
    pending_ = true;
    emit status(tr("Waiting for the packing tool..."));
    // The serial taken now is compared when the timer fires; projectReplaced bumps it, so a run
    // for a replaced project stops with a status message.
    const int serial = projectSerial_;
    // The lambda captures the command lines and tool path by value, because the caller's strings
    // are gone by the time it runs 2000 ms later.
    launcher_.after(2000, this, [this, serial, sl1Line, sl2Line, tool] {
        pending_ = false;
        if (serial != projectSerial_ || !doc_.project()) {
            emit status(tr("Test run dropped: another project was opened."));
            return;
        }
        try {
            // A SaveError while writing a configuration ends the run with an error dialog; nothing
            // is copied or started.
            writeTestConfs(sl1Line, sl2Line);
        } catch (const sl::SaveError& e) {
            prompts_.error(errorText(e));
            return;
        }
        // startEmulator(false) uses the game entry's own configuration name, not test_sl2.conf,
        // when the entry names one.
        if (copyPacked(tool, true, true))
            startEmulator(false);
    });
}

// A run the check says will break asks first; warnings do not stop it.
bool ExportRunner::problemsAllowRun() {
    const sl::Project* project = doc_.project();
    // Only errors count; e.g. zero errors with five warnings runs without asking.
    const int errors = sl::errorCount(sl::CheckProject(*project, project->profile));
    if (errors == 0)
        return true;
    // %n takes the error count, so the text follows its plural forms.
    return prompts_.question(tr("The check finds %n error(s) in the project (the Problems panel lists them); "
                                "the game may fail on them.\n\nTest anyway?",
                                nullptr, errors));
}

void ExportRunner::exportAndTest(sl::TestRunKind kind) {
    if (!doc_.project() || !problemsAllowRun())
        return;
    if (!checkEmulatorAndGame())
        return;
    const sl::Project* project = doc_.project();
    if (sl::missionTestRefused(kind, project->profile)) {
        prompts_.message(msg("messagelang45"));
        return;
    }
    const sl::Selection& sel = doc_.selection();
    // The parameter field is filled before the steps run, so the dialog shows the line for the
    // current system and mission.
    runDialog_.parameter()->setText(
        qs(sl::testRunParameter(kind, project->profile, sel.system, sel.mission)));
    written_.clear();
    const bool first = firstGameDocuments();
    // The first-game document exports ignore their result, while a failed module export ends the
    // whole sequence before the run dialog is asked for.
    for (sl::TestRunStep step : sl::testRunSteps(kind, first, first)) {
        switch (step) {
        case sl::TestRunStep::ExportCampaign:
            exportFirstGameDocument(sl::PackedDocument::Campaign);
            break;
        case sl::TestRunStep::ExportBriefing:
            exportFirstGameDocument(sl::PackedDocument::Briefing);
            break;
        case sl::TestRunStep::ExportModule:
            if (!exportModule())
                return;
            packModule();
            break;
        case sl::TestRunStep::ShowRunDialog:
            // Remembered for runGame, which then copies neither briefing nor campaign.
            moduleOnly_ = kind == sl::TestRunKind::ModuleAndTest;
            emit runDialogRequested();
            break;
        }
    }
}

void ExportRunner::writeTestConfs(const std::string& sl1Line, const std::string& sl2Line) {
    const sl::Project* project = doc_.project();
    const fs::path dir = sl::dosBoxDir(programDir_);
    std::error_code ec;
    // The error code keeps create_directories from throwing; the writes that follow report their
    // own failures.
    fs::create_directories(dir, ec);
    // Both configuration files are written each time, each with its own command line; the scene
    // test passes a different line for each.
    sl::writeFileAtomic(sl::resolvePath(dir, "test_sl1.conf"),
                        sl::testConfText(project->profile.GameDir, sl1Line));
    sl::writeFileAtomic(sl::resolvePath(dir, "test_sl2.conf"),
                        sl::testConfText(project->profile.GameDir, sl2Line));
}

bool ExportRunner::copyPacked(const fs::path& tool, bool briefing, bool campaign) {
    const std::vector<sl::CopyPlan> plan =
        sl::copyPlan(programDir_, doc_.project()->profile, briefing, campaign);
    // The tool and plan are checked before runCopyPlan, so a missing file stops the run before
    // anything is copied.
    if (const auto missing = sl::missingForTestRun(tool, plan)) {
        const QString path = QDir::toNativeSeparators(QString::fromStdString(missing->string()));
        prompts_.error(
            tr("The game was not started: %1 is missing, so the game would run with old data.").arg(path));
        emit status(tr("Test run stopped: %1 is missing.").arg(path));
        return false;
    }
    sl::runCopyPlan(plan);
    return true;
}

void ExportRunner::startEmulator(bool substitutedTemplate) {
    const sl::Project* project = doc_.project();
    const fs::path dir = sl::dosBoxDir(programDir_);
    const std::string& dosBoxConf = gameEntry().DosBoxConf;
    QStringList arguments;
    auto conf = [&](const std::string& name) {
        arguments << QStringLiteral("-conf") << QString::fromStdString(sl::resolvePath(dir, name).string());
    };
    // A game entry's own DOSBox configuration replaces the pair of family configurations;
    // substitutedTemplate picks test_sl2.conf, which runGame rewrote from that template.
    if (!dosBoxConf.empty()) {
        conf(substitutedTemplate ? std::string("test_sl2.conf") : dosBoxConf);
    } else if (project->family() == sl::GameFamily::Sl2) {
        conf("Starlance_2.conf");
        conf("test_sl2.conf");
    } else {
        conf("Starlance_1.conf");
        conf("test_sl1.conf");
    }
    const fs::path emulator = sl::findEmulator(programDir_);
    // With no emulator found, the plain name dosbox is handed to the launcher to find.
    const bool started =
        launcher_.start(QString::fromStdString(emulator.empty() ? std::string("dosbox") : emulator.string()),
                        arguments, QString::fromStdString(dir.string()));
    emit status(started ? tr("Game started in DOSBox.") : tr("DOSBox could not be started."));
}

void ExportRunner::runGame(const QString& commandLine) {
    const sl::Project* project = doc_.project();
    if (!project)
        return;
    const std::string line = ss(commandLine);
    try {
        writeTestConfs(line, line);
        const fs::path tool = sl::packingToolFor(programDir_, games_.settings, project->family());
        // Briefing and campaign are copied only when the project loaded them and the run was not a
        // module-only one.
        if (!copyPacked(tool, project->briefingLoaded && !moduleOnly_,
                        project->campaignLoaded && !moduleOnly_))
            return;
        const std::string& dosBoxConf = gameEntry().DosBoxConf;
        const fs::path dir = sl::dosBoxDir(programDir_);
        if (!dosBoxConf.empty()) {
            // The template is read up to MaxFileBytes and passed through substituteConfigExe with
            // the command line; an unreadable template leaves test_sl2.conf as writeTestConfs
            // wrote it.
            if (auto text = sl::readFile(sl::resolvePath(dir, dosBoxConf), games_.settings.MaxFileBytes))
                sl::writeFileAtomic(sl::resolvePath(dir, "test_sl2.conf"),
                                    sl::substituteConfigExe(*text, line));
        }
    } catch (const sl::SaveError& e) {
        prompts_.error(errorText(e));
        return;
    }
    startEmulator(true);
}

void ExportRunner::testMission() {
    const sl::Project* project = doc_.project();
    // pending_ blocks a second test while one still waits for the packing tool.
    if (!project || pending_)
        return;
    const sl::Selection sel = doc_.selection();
    const fs::path tool = sl::packingToolFor(programDir_, games_.settings, project->family());
    if (!problemsAllowRun() || !readyForTestRun(tool, sel))
        return;
    if (!exportAll())
        return;
    // The same command line goes into both configurations.
    const std::string line = sl::missionTestCommand(project->profile, sel.system, sel.mission);
    runAfterPacking(line, line, tool);
}

void ExportRunner::testScene(const QString& itemName) {
    // Menu item names map to scene numbers; an unknown name leaves -1 and nothing happens.
    static const struct {
        const char* item;
        int scene;
    } scenes[] = {{"MenuItem170", 2},  {"MenuItem174", 10}, {"MenuItem171", 8}, {"MenuItem175", 15},
                  {"MenuItem177", 12}, {"MenuItem172", 22}, {"MenuItem176", 11}};
    int scene = -1;
    for (const auto& s : scenes)
        if (itemName == QLatin1String(s.item))
            scene = s.scene;
    if (scene < 0 || pending_ || !checkEmulatorAndGame())
        return;
    const sl::Project* project = doc_.project();
    // For an Sl2 project the message is shown, but the test still goes on.
    if (project->family() == sl::GameFamily::Sl2)
        prompts_.message(msg("messagelang47"));
    if (!exportAll())
        return;
    const sl::Selection& sel = doc_.selection();
    // The first-game configuration gets the chosen scene, the second-game one scene 2.
    const std::string first = sl::sceneTestCommand(project->profile, sel.system, sel.mission, scene);
    const std::string second = sl::sceneTestCommand(project->profile, sel.system, sel.mission, 2);
    // Unlike testMission, the tool is toolPath_ as exportAll left it.
    runAfterPacking(first, second, toolPath_);
}

void ExportRunner::exportDialogueTexts() {
    const sl::Project* project = doc_.project();
    if (!project)
        return;
    if (project->family() == sl::GameFamily::Sl2) {
        prompts_.message(msg("messagelang47"));
        return;
    }
    // The block files are named in the language of the window.
    const std::array<std::string, 3> blocks = {ss(msg("messagelang34")), ss(msg("messagelang35")),
                                               ss(msg("messagelang36"))};
    const std::filesystem::path dir = sl::textExportDirectory(programDir_);
    try {
        // The count shown is of the files writeTextFiles returns; any exception becomes an error
        // dialog with no status.
        const auto written = sl::writeTextFiles(dir, sl::projectTextFiles(*project, blocks));
        const QString folder = QDir::toNativeSeparators(QString::fromStdString(dir.string()));
        const QString count = tr("%n dialogue text file(s) written.", "", static_cast<int>(written.size()));
        // Said once the files are there, with how many.
        prompts_.message(msg("messagelang50") + QLatin1Char(' ') + folder + QLatin1Char('\n') + count);
        emit status(count + QLatin1Char(' ') + folder);
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
    }
}

} // namespace slgui

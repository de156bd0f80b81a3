#include "core/project/ProjectLoader.h"

#include "core/ini/IniDocument.h"
#include "core/ini/LineWriter.h"
#include "core/project/GameLookup.h"
#include "core/projectfiles/BriefingFile.h"
#include "core/projectfiles/CampFile.h"
#include "core/projectfiles/ExecutableSettingsFile.h"
#include "core/projectfiles/ModuleProject.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

#include <exception>
#include <new>
#include <system_error>
#include <thread>

namespace sl {

namespace fs = std::filesystem;

namespace {

const GameEntry& entryOf(const LoadContext& ctx, int gameIndex) {
    if (!ctx.games || gameIndex < 0 || gameIndex >= kGameTableSize ||
        ctx.games->SlTypes[static_cast<size_t>(gameIndex)].Game.empty())
        throw LoadError(ErrorKind::NoGame, {});
    return ctx.games->SlTypes[static_cast<size_t>(gameIndex)];
}

uint64_t maxFileBytes(const LoadContext& ctx) {
    return ctx.games ? ctx.games->settings.MaxFileBytes : kDefaultMaxFileBytes;
}

IniDocument loadExisting(const LoadContext& ctx, const fs::path& file, IniDocument::RawFilter raw = nullptr) {
    return IniDocument::parse(readFileBytesChecked(file, maxFileBytes(ctx)), raw);
}

fs::path requireFile(const fs::path& programDir, const std::string& name, const char* what) {
    if (name.empty())
        throw LoadError(ErrorKind::GameLacks, {what});
    return dataPath(programDir, name);
}

// Memory running out while a project is read is reported like any other
// failed load: the project open before stays.
template <typename Load> std::unique_ptr<Project> guardedLoad(const fs::path& file, Load&& load) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        throw LoadError(ErrorKind::NoMemoryToLoad, {}).at(file.string());
    }
}

// Profile, module reset for the profile, and the project's module.
void loadProfileAndModule(const LoadContext& ctx, const IniDocument& profileDoc,
                          const IniDocument& projectDoc, const std::string& projectName,
                          const std::string& gameBefore, Project& project) {
    project.profile = LoadGameProfile(profileDoc, ctx.programDir, gameBefore, ctx.defaultSl1TestBefore);
    project.module->resetForProfile(project.profile.limits);
    ReadModuleProject(projectDoc, projectName, project.profile, ctx.games->settings.MissionConvert,
                      *project.module);
}

void applyTableGameDir(Project& project, const GameEntry& entry) {
    if (entry.GameDir.empty())
        return;
    const fs::path dir = resolveStandalone(entry.GameDir);
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        project.profile.GameDir = dir;
}

} // namespace

void ReadProjectDocument(const LoadContext& ctx, int gameIndex, const IniDocument& projectDoc,
                         const std::string& name, const IniDocument& profileDoc, Project& project) {
    const GameEntry& entry = entryOf(ctx, gameIndex);
    const std::string game = projectDoc.readString("Config", "Game", "??");
    project.profile = LoadGameProfile(profileDoc, ctx.programDir, game, ctx.defaultSl1TestBefore);
    const bool convert = ctx.games->settings.MissionConvert;
    auto readModule = [&] {
        project.module->resetForProfile(project.profile.limits);
        ReadModuleProject(projectDoc, name, project.profile, convert, *project.module);
    };
    if (project.family() != GameFamily::Sl1) {
        readModule();
    } else {
        // The module and the conversations fill separate storage from the same
        // parsed file, so they are read side by side. Should both fail, the
        // module's error is the one reported, as when they were read in turn.
        //
        // The conversations, by far the larger part, stay on the calling thread:
        // a helper thread allocates from an arena of its own, whose heap grows a
        // few pages at a time and is given back when freed, so every open would
        // fault tens of megabytes in afresh. The module is a few megabytes.
        std::exception_ptr moduleError;
        auto readModuleCaught = [&]() noexcept {
            try {
                readModule();
            } catch (...) {
                moduleError = std::current_exception();
            }
        };
        std::thread moduleThread;
        try {
            moduleThread = std::thread(readModuleCaught);
        } catch (const std::system_error&) {
            readModuleCaught(); // no thread to be had: in turn
        }
        std::exception_ptr briefingError;
        try {
            LoadBriefingFile(projectDoc, name, project.limits(), convert, *project.briefing);
        } catch (...) {
            briefingError = std::current_exception();
        }
        if (moduleThread.joinable())
            moduleThread.join();
        if (moduleError)
            std::rethrow_exception(moduleError);
        if (briefingError)
            std::rethrow_exception(briefingError);
    }
    applyTableGameDir(project, entry);
    if (project.family() == GameFamily::Sl1) {
        LoadCampaignFile(projectDoc, name, project.limits(), convert, *project.campaign);
        LoadExecutableSettings(projectDoc, name, project.profile.lists.Text,
                               project.profile.lists.ViewerFormation, convert, *project.exe);
        project.briefingLoaded = true;
        project.campaignLoaded = true;
    }
    project.ProjectGameIndex = gameIndex;
}

std::unique_ptr<Project> OpenProject(const LoadContext& ctx, int gameIndex, const fs::path& file) {
    return guardedLoad(file, [&] {
        const GameEntry& entry = entryOf(ctx, gameIndex);
        // The conversations, most of a first-family project, are read once in
        // file order: they need no entries or index of their own.
        const IniDocument projectDoc = loadExisting(ctx, file, isConversationSection);
        const IniDocument profileDoc =
            loadExisting(ctx, requireFile(ctx.programDir, entry.CfgIni, "game profile"));
        // Read into a fresh project, handed over only when the whole load succeeded.
        auto project = std::make_unique<Project>();
        ReadProjectDocument(ctx, gameIndex, projectDoc, file.string(), profileDoc, *project);
        return project;
    });
}

std::optional<int> GameIndexNamedByProject(const LoadContext& ctx, const fs::path& file, int preferred) {
    if (!ctx.games || !isRegularFile(file))
        return std::nullopt;
    const auto data = readFile(file, maxFileBytes(ctx));
    if (!data)
        return std::nullopt;
    const IniDocument project = IniDocument::parse(std::move(*data));
    const std::string_view* named = project.find("Config", "Game");
    if (!named || named->empty())
        return std::nullopt;
    return gameIndexOfGame(ctx, *named, preferred);
}

std::unique_ptr<Project> NewProject(const LoadContext& ctx, int gameIndex) {
    const GameEntry& entry = entryOf(ctx, gameIndex);
    const fs::path templatePath = requireFile(ctx.programDir, entry.Template, "project template");
    return guardedLoad(templatePath, [&] {
        const IniDocument templateDoc = loadExisting(ctx, templatePath);
        const IniDocument profileDoc =
            loadExisting(ctx, requireFile(ctx.programDir, entry.CfgIni, "game profile"));
        auto project = std::make_unique<Project>();
        loadProfileAndModule(ctx, profileDoc, templateDoc, templatePath.string(), ctx.gameBefore, *project);
        applyTableGameDir(*project, entry);

        const bool convert = ctx.games->settings.MissionConvert;
        // The other templates are optional: absent is fine, anything else at their place is an error.
        auto optional = [&](const std::string& name, auto apply) {
            if (name.empty())
                return false;
            const fs::path p = dataPath(ctx.programDir, name);
            auto text = readFileIfPresent(p, maxFileBytes(ctx));
            if (!text)
                return false;
            apply(IniDocument::parse(std::move(*text)), p.string());
            return true;
        };
        project->briefingLoaded =
            optional(entry.TemplateBriefing, [&](const IniDocument& doc, const std::string& n) {
                LoadBriefingFile(doc, n, project->limits(), convert, *project->briefing);
            });
        project->campaignLoaded =
            optional(entry.TemplateCamp, [&](const IniDocument& doc, const std::string& n) {
                LoadCampaignFile(doc, n, project->limits(), convert, *project->campaign);
            });
        optional(entry.ExeCfgIni, [&](const IniDocument& doc, const std::string& n) {
            LoadExecutableSettings(doc, n, project->profile.lists.Text,
                                   project->profile.lists.ViewerFormation, convert, *project->exe);
        });
        project->ProjectGameIndex = gameIndex;
        return project;
    });
}

namespace {

// The module, then for the first family the briefing and the campaign.
void writeProject(LineWriter& w, const Project& project) {
    WriteModuleText(w, *project.module, project.profile);
    if (project.family() == GameFamily::Sl1) {
        WriteBriefingText(w, *project.briefing, project.limits());
        WriteCampaignText(w, *project.campaign, project.limits());
    }
}

} // namespace

std::string ProjectText(const Project& project) {
    LineWriter w;
    writeProject(w, project);
    return w.take();
}

void SaveProject(const fs::path& file, const Project& project) {
    writeFileAtomic(file, [&](std::FILE* f) {
        LineWriter w(f);
        writeProject(w, project);
        return w.finish();
    });
}

} // namespace sl

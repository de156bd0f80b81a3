#pragma once

#include "core/profile/GamesConfig.h"
#include "core/project/Project.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace sl {

class IniDocument;

// What New and Open need besides the chosen game and file.
struct LoadContext {
    std::filesystem::path programDir;
    const GamesConfig* games = nullptr;
    // The game and the DefaultSl1Test switch of the project open before, which
    // a profile without those keys keeps.
    std::string gameBefore;
    bool defaultSl1TestBefore = false;
};

// Open: the game from the file's "[Config]" "Game" (default "??"), the
// profile of table entry gameIndex, the module, and for the first family the
// briefing, campaign and executable settings from the same file. Throws
// LoadError (file, section, key, text) and leaves nothing half-loaded: the
// caller swaps the result in only on success.
// Files above the settings' size limit are refused; memory running out is a LoadError too.
std::unique_ptr<Project> OpenProject(const LoadContext& ctx, int gameIndex,
                                     const std::filesystem::path& file);

// The game table entry for the game that a project file's "[Config]" names,
// to offer when the file does not open with the game chosen: an offered entry
// whose profile names that game ("sl1vr" and "sl1vr1" are one game, letter
// case aside), `preferred` when it does, else the first in table order. None
// when the file names no game, cannot be read, or no profile names its game.
std::optional<int> GameIndexNamedByProject(const LoadContext& ctx, const std::filesystem::path& file,
                                           int preferred = -1);

// What Open does once the project file (named `name` in messages) and the
// game's profile are parsed, into a project that holds fresh values (or what
// an earlier read with the same limits left: everything within them is read
// again). On a LoadError the project is half-read: Open reads into a new one.
void ReadProjectDocument(const LoadContext& ctx, int gameIndex, const IniDocument& projectDoc,
                         const std::string& name, const IniDocument& profileDoc, Project& project);

// New: the game's module template with its profile, then the briefing,
// campaign and executable-settings templates that exist.
std::unique_ptr<Project> NewProject(const LoadContext& ctx, int gameIndex);

// The whole project file text: module, then for the first family the
// briefing and the campaign sections.
std::string ProjectText(const Project& project);

// Writes ProjectText through a temporary file renamed over the target.
void SaveProject(const std::filesystem::path& file, const Project& project);

} // namespace sl

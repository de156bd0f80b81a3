#pragma once

#include "core/util/FileIO.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// The names the generator writes that belong to the game rather than to the
// editor: section [Generator] of the preset file. Missing keys give "".
struct GeneratorNames {
    std::string CarrierName;
    std::string CarrierInitials;
    std::string PlayerName;
    std::string EnemyFaction;
    std::string FriendlyFaction;
};

// The lists the generator's window offers, from Data/SL_CFG/editor.ini. The
// ship lists hold entries "(N)|template" and begin with a placeholder,
// "(-1)|Random" or "(-1)None"; only first-family games have game sections.
struct EditorPresets {
    std::vector<std::string> enemyFighters; // keys 0 to 30, empty values kept
    std::vector<std::string> gameTypes;     // "Game0" to "Game50"
    std::vector<std::string> missionTypes;  // by position: patrol, escort, attack, defend, rendezvous
    std::vector<std::string> wingmen;
    std::vector<std::string> playerShips;
    std::vector<std::string> friendlyShips;
    std::vector<std::string> enemyShips;
    GeneratorNames names;
};

std::filesystem::path editorPresetsFile(const std::filesystem::path& programDir);

// The presets for a project's game ("sl1", "sl1vr1" or "sl1vr", "sl1vr2";
// any other game reads no game section). A missing file or section gives empty
// lists; an unreadable file throws LoadError.
EditorPresets loadEditorPresets(const std::filesystem::path& file, std::string_view game,
                                std::uint64_t maxBytes = kDefaultMaxFileBytes);

// The position of the first "(-1)|Random" or "(-1)None" entry (A-Z case
// ignored), or -1 when the list has none.
int placeholderPosition(const std::vector<std::string>& entries);

} // namespace sl

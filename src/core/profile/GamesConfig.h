#pragma once

#include "core/util/FileIO.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// One entry of the game table in Data/games.ini; every field empty when missing.
struct GameEntry {
    std::string Game;
    std::string CfgIni;
    std::string Template;
    std::string TemplateBriefing;
    std::string TemplateCamp;
    std::string ExeCfgIni;
    std::string GameDir;
    std::string ExportGameData;
    std::string DosBoxConf;
};

inline constexpr int kGameTableSize = 21;

// Editor-wide settings read from Data/games.ini at start.
struct EditorSettings {
    bool MissionConvert = false;
    bool AnimFaces = false;
    bool ConvertLang = false;
    std::string Lang = "pl";
    std::string ToolsCmd;
    std::string Encoding;
    std::string SLxToolsVer = "6";
    std::string SL1Command;
    std::string SL2Command;
    std::string SLDrillCommand;
    std::string SLRogueCommand;
    // The packing tool's schema namespaces.
    std::string Sl1Namespace = "urn:slxtools:sl1";
    std::string Sl2Namespace = "urn:slxtools:sl2";
    // Seconds between recovery copies of a modified project; 0 turns them off.
    int AutosaveSeconds = 60;
    // Files above this size are refused when read ([Configure] MaxFileSizeMB).
    std::uint64_t MaxFileBytes = kDefaultMaxFileBytes;
};

struct GamesConfig {
    std::array<GameEntry, kGameTableSize> SlTypes;
    EditorSettings settings;
    bool fileExists = false;
    // Why the file could not be read (then every key has its default), or empty.
    std::string problem;

    // Table indexes of the games the New and Open dialogs offer, in table order.
    std::vector<int> offeredGames() const;
    // A table index given as a number, or the index of the offered game with
    // that display name (letter case ignored); -1 when there is none.
    int findGame(std::string_view indexOrName) const;
};

// A missing file is no error: every key takes its default. Neither is a file
// that cannot be read, so the editor still starts; `problem` then says why.
GamesConfig LoadGamesConfig(const std::filesystem::path& programDir);

std::filesystem::path gamesIniPath(const std::filesystem::path& programDir);
std::filesystem::path dataPath(const std::filesystem::path& programDir, std::string_view name);

} // namespace sl

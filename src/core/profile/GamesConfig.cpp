/*
 * Reads Data/games.ini into the game table and the editor settings, and looks games up in that
 * table. Entries with an empty Game name are not offered. findGame accepts either a table index or
 * the display name of an offered entry. A file that fails to load leaves every default in place
 * and records the reason.
 */
#include "core/profile/GamesConfig.h"

#include <algorithm>

#include "core/ini/IniDocument.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

namespace sl {

std::filesystem::path gamesIniPath(const std::filesystem::path& programDir) {
    return resolvePath(programDir, "Data/games.ini");
}

std::filesystem::path dataPath(const std::filesystem::path& programDir, std::string_view name) {
    // The name is resolved inside the program's Data directory, like games.ini.
    return resolvePath(resolvePath(programDir, "Data"), name);
}

std::vector<int> GamesConfig::offeredGames() const {
    std::vector<int> out;
    // Kept in index order, so the dialogs list games as the table does.
    for (int i = 0; i < kGameTableSize; ++i)
        if (!SlTypes[static_cast<size_t>(i)].Game.empty())
            out.push_back(i);
    return out;
}

int GamesConfig::findGame(std::string_view indexOrName) const {
    // A numeric string is only ever an index: one outside the table or on an empty entry gives -1
    // with no name lookup, so a game whose name is a number cannot be found by name.
    if (auto index = parseInt(indexOrName)) {
        if (*index >= 0 && *index < kGameTableSize && !SlTypes[static_cast<size_t>(*index)].Game.empty())
            return *index;
        return -1;
    }
    for (int i : offeredGames())
        if (equalsIgnoreCase(SlTypes[static_cast<size_t>(i)].Game, indexOrName))
            return i;
    return -1;
}

GamesConfig LoadGamesConfig(const std::filesystem::path& programDir) {
    GamesConfig cfg;
    IniDocument ini;
    try {
        // Only LoadError is caught, and it returns at once with every default.
        ini = IniDocument::load(gamesIniPath(programDir));
    } catch (const LoadError& e) {
        cfg.problem = e.what();
        return cfg;
    }
    cfg.fileExists = ini.exists();
    for (int n = 0; n < kGameTableSize; ++n) {
        GameEntry& e = cfg.SlTypes[static_cast<size_t>(n)];
        const std::string idx = std::to_string(n);
        e.Game = ini.readString("Games", "Game" + idx);
        e.CfgIni = ini.readString("Games", "CfgIni" + idx);
        e.Template = ini.readString("Games", "Template" + idx);
        e.TemplateBriefing = ini.readString("Games", "TemplateBriefing" + idx);
        e.TemplateCamp = ini.readString("Games", "TemplateCamp" + idx);
        e.ExeCfgIni = ini.readString("Games", "ExeCfgIni" + idx);
        e.GameDir = ini.readString("Games", "GameDir" + idx);
        e.ExportGameData = ini.readString("Games", "ExportGameData" + idx);
        e.DosBoxConf = ini.readString("Games", "DosBoxConf" + idx);
    }
    EditorSettings& s = cfg.settings;
    s.MissionConvert = ini.readBool("Configure", "MissionConvert", false);
    s.AnimFaces = ini.readBool("Configure", "AnimFaces", false);
    // Negative values become 0, which turns autosave off.
    s.AutosaveSeconds = std::max(0, ini.readInt("Configure", "AutosaveSeconds", 60));
    s.ConvertLang = ini.readBool("Configure", "ConvertLang", false);
    s.Lang = ini.readString("Language", "Lang", "pl");
    s.ToolsCmd = ini.readString("SLxToolsCmd", "ToolsCmd");
    s.Encoding = ini.readString("SLxToolsCmd", "Encoding");
    s.SLxToolsVer = ini.readString("SLxToolsCmd", "SLxToolsVer", "6");
    s.SL1Command = ini.readString("SLxToolsCmd", "SL1Command");
    s.SL2Command = ini.readString("SLxToolsCmd", "SL2Command");
    s.SLDrillCommand = ini.readString("SLxToolsCmd", "SLDrillCommand");
    s.SLRogueCommand = ini.readString("SLxToolsCmd", "SLRogueCommand");
    const std::string ns1 = ini.readString("XmlExport", "Sl1Namespace");
    const std::string ns2 = ini.readString("XmlExport", "Sl2Namespace");
    // An empty namespace value keeps the built-in default.
    if (!ns1.empty())
        s.Sl1Namespace = ns1;
    if (!ns2.empty())
        s.Sl2Namespace = ns2;
    const int32_t maxMB = ini.readInt("Configure", "MaxFileSizeMB", 0);
    // Zero or negative keeps the default limit; 5 gives 5 << 20 = 5242880 bytes, and widening to
    // 64 bits before the shift keeps large values from overflowing.
    if (maxMB > 0)
        s.MaxFileBytes = std::uint64_t(maxMB) << 20;
    return cfg;
}

} // namespace sl

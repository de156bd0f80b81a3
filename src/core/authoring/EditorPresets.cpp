/*
 * Reads the generator's pick lists and fixed names from the editor preset INI under the program
 * directory, and finds a list's placeholder entry. loadEditorPresets loads the document once and
 * reads each list through readList as numbered keys from 0 to a fixed last index. The game name
 * picks a section suffix: the four ship lists are read only from suffixed sections, so any other
 * game gets them empty, while the game types, mission types, wingmen and [Generator] names are
 * read for every game.
 */
#include "core/authoring/EditorPresets.h"

#include "core/ini/IniDocument.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

namespace sl {

namespace fs = std::filesystem;

fs::path editorPresetsFile(const fs::path& programDir) {
    return resolvePath(programDir, "Data\\SL_CFG\\editor.ini");
}

namespace {

// The game's suffix of the game sections, or "" for a game without them.
std::string gameSuffix(std::string_view game) {
    // Case is ignored, so "SL1VR" gives "VR1" just as "sl1vr1" does.
    const std::string g = toLowerAscii(game);
    if (g == "sl1")
        return "SL1";
    if (g == "sl1vr1" || g == "sl1vr")
        return "VR1";
    if (g == "sl1vr2")
        return "VR2";
    return {};
}

// Keys from..to in ascending order; empty values only when asked for.
std::vector<std::string> readList(const IniDocument& doc, const std::string& section, std::string_view prefix,
                                  int last, bool keepEmpty) {
    std::vector<std::string> out;
    const IniDocument::Section* sec = doc.findSection(section);
    if (!sec)
        return out;
    // Keys are probed by number, so with keys 0, 1 and 3 the list still reads 3, and keys past
    // last are never read.
    for (int i = 0; i <= last; ++i) {
        const std::string_view* v = sec->find(std::string(prefix) + std::to_string(i));
        // With keepEmpty, an empty value keeps its position, so list positions stay equal to key
        // numbers; without it, later entries move up.
        if (v && (keepEmpty || !v->empty()))
            out.emplace_back(*v);
    }
    return out;
}

} // namespace

EditorPresets loadEditorPresets(const fs::path& file, std::string_view game, std::uint64_t maxBytes) {
    const IniDocument doc = IniDocument::load(file, maxBytes);
    EditorPresets p;
    const std::string suffix = gameSuffix(game);
    if (!suffix.empty()) {
        p.enemyFighters = readList(doc, "SL1_EditorRandomEnemyFighterShip" + suffix, "", 30, true);
        p.playerShips = readList(doc, "SL1_EditorShipAlliance" + suffix, "", 50, false);
        p.friendlyShips = readList(doc, "SL1_EditorRandomFriendlyShip" + suffix, "", 50, false);
        p.enemyShips = readList(doc, "SL1_EditorRandomEnemyShip" + suffix, "", 50, false);
    }
    p.gameTypes = readList(doc, "GameTyp", "Game", 50, false);
    p.missionTypes = readList(doc, "SL1_EditorOrders", "", 50, false);
    p.wingmen = readList(doc, "SL1_EditorWingman", "", 50, false);
    GeneratorNames& n = p.names;
    n.CarrierName = doc.readString("Generator", "CarrierName");
    n.CarrierInitials = doc.readString("Generator", "CarrierInitials");
    n.PlayerName = doc.readString("Generator", "PlayerName");
    n.EnemyFaction = doc.readString("Generator", "EnemyFaction");
    n.FriendlyFaction = doc.readString("Generator", "FriendlyFaction");
    return p;
}

// Entries are compared whole, so "(-1)|Random x" is no placeholder; the first match wins.
int placeholderPosition(const std::vector<std::string>& entries) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (equalsIgnoreCase(entries[i], "(-1)|Random") || equalsIgnoreCase(entries[i], "(-1)None"))
            return static_cast<int>(i);
    return -1;
}

} // namespace sl

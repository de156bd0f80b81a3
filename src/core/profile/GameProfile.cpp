/*
 * Turns a game profile's INI into a GameProfile: limits, game and family, game directory, value
 * lists, data file names, ship names and speeds. Limits are read in a fixed order, some depending
 * on the family. They are then clamped to the model's capacity, with each change recorded. The
 * value lists come from the numbered keys of their sections. The file also tells which game codes
 * belong to each family.
 */
#include "core/profile/GameProfile.h"

#include "core/ini/IniDocument.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

#include <system_error>

namespace sl {

bool isFirstFamilyGame(const std::string& game) {
    return game == "sl1" || game == "sl1vr1" || game == "sl1vr2" || game == "sl1vr";
}

bool isSecondFamilyGame(const std::string& game) {
    return game == "sl2" || game == "sl2iw1" || game == "sl2iw2";
}

namespace {

// Non-empty values of keys first..last in key order.
std::vector<std::string> readList(const IniDocument& ini, std::string_view section, int last) {
    std::vector<std::string> out;
    const IniDocument::Section* s = ini.findSection(section);
    if (!s)
        return out;
    for (int k = 0; k <= last; ++k) {
        const std::string_view* v = s->find(std::to_string(k));
        // Empty and missing keys are skipped, so later values move up: with only keys 0 and 2 set
        // the list holds two entries.
        if (v && !v->empty())
            out.emplace_back(*v);
    }
    return out;
}

void clamp(GameProfile& p, const char* name, int& value, int capacity) {
    const int highest = capacity - 1;
    if (value > highest || value < 0) {
        // Out-of-range values go to the nearest end: -3 becomes 0, and with capacity 62 a value of
        // 80 becomes 61.
        const int fixed = value < 0 ? 0 : highest;
        p.clampedLimits.push_back(std::string(name) + " " + std::to_string(value) + " -> " +
                                  std::to_string(fixed));
        value = fixed;
    }
}

} // namespace

GameProfile LoadGameProfile(const IniDocument& ini, const std::filesystem::path& programDir,
                            const std::string& gameBefore, bool defaultSl1TestBefore) {
    GameProfile p;
    Limits& l = p.limits;
    constexpr const char* C = "Configure";

    l.MaxSystem = ini.readInt(C, "MaxSystem", 15);
    p.ImageDir = ini.readString(C, "ImageDir");
    p.GameType = toLowerAscii(ini.readString(C, "GameType", "sl1"));
    // An empty GameType value also counts as sl1.
    if (p.GameType.empty())
        p.GameType = "sl1";
    p.Game = gameBefore;
    // GameSL wins over Game; with neither, the game known before stays.
    if (const std::string_view* g = ini.find(C, "GameSL"))
        p.Game = toLowerAscii(*g);
    else if (const std::string_view* g2 = ini.find(C, "Game"))
        p.Game = toLowerAscii(*g2);
    p.DefaultSlExe = toLowerAscii(ini.readString(C, "DefaultSlExe"));
    p.RadiusSphere = ini.readInt(C, "RadiusSphere", 32767);
    // A MaxSystem above 30 falls back to 15 rather than to the top index, so the later clamp only
    // catches negatives.
    if (l.MaxSystem > 30)
        l.MaxSystem = 15;
    l.MaxMission = ini.readInt(C, "MaxMission", 3);
    // The family follows GameType, not Game, so the two can disagree.
    const bool sl2 = p.family() == GameFamily::Sl2;
    if (p.DefaultSlExe.empty())
        p.DefaultSlExe = sl2 ? "sl2.exe" : "sl.exe";

    // Game directory: the family's directory in the program directory, unless
    // the profile names one that holds the game's executable.
    if (isFirstFamilyGame(p.Game))
        p.GameDir = resolvePath(programDir, "Games/sl1");
    else if (isSecondFamilyGame(p.Game))
        p.GameDir = resolvePath(programDir, "Games/sl2");
    if (const std::string_view* dir = ini.find(C, "GameDir")) {
        const std::filesystem::path candidate = resolveStandalone(toLowerAscii(*dir));
        std::error_code ec;
        // The named directory is taken only when the executable is found there; a failed check
        // returns false and keeps the default directory.
        if (std::filesystem::exists(resolvePath(candidate, p.DefaultSlExe), ec))
            p.GameDir = candidate;
    }

    // MaxWeypoint is never read from the profile; it follows the family only.
    l.MaxWeypoint = sl2 ? 9 : 15;
    p.DefaultSl1Test = defaultSl1TestBefore;
    // The switch is read only for sl1vr1; every other game keeps the value from before.
    if (p.Game == "sl1vr1" && ini.hasKey(C, "DefaultSl1Test"))
        p.DefaultSl1Test = ini.readBool(C, "DefaultSl1Test", false);
    l.MaxShipSlot = ini.readInt(C, "MaxShipSlot", 31);
    // MaxFlightPlan defaults to MaxWeypoint: 9 for sl2, 15 otherwise.
    l.MaxFlightPlan = l.MaxWeypoint;
    if (ini.hasKey(C, "MaxFlightPlan"))
        l.MaxFlightPlan = ini.readInt(C, "MaxFlightPlan", l.MaxWeypoint);
    l.MaxBriefing = ini.readInt(C, "MaxBriefing", 6);
    l.MaxBriefingConversation = ini.readInt(C, "MaxBriefingConversation", 100);

    ValueLists& v = p.lists;
    v.Text = readList(ini, "Text", 30);
    v.ViewerFormation = readList(ini, "Formation", 30);
    // Unlike readList, this keeps empty values so that triggers line up with their keys, though
    // missing keys are still skipped.
    if (const IniDocument::Section* s = ini.findSection("Triggers")) {
        for (int k = 0; k <= 30; ++k) {
            if (const std::string_view* t = s->find(std::to_string(k)))
                v.Triggers.emplace_back(*t);
        }
    }
    // For sl2 the key is read again with default 15, so an absent key gives 15 instead of 31.
    if (sl2)
        l.MaxShipSlot = ini.readInt(C, "MaxShipSlot", 15);

    // Clamping runs after every limit is read, so the second MaxShipSlot read is clamped too.
    clamp(p, "MaxMission", l.MaxMission, kMissionCapacity);
    clamp(p, "MaxShipSlot", l.MaxShipSlot, kShipSlotCapacity);
    clamp(p, "MaxFlightPlan", l.MaxFlightPlan, kFlightPlanCapacity);
    clamp(p, "MaxBriefing", l.MaxBriefing, kConversationCapacity);
    clamp(p, "MaxBriefingConversation", l.MaxBriefingConversation, kDialogLineCapacity);
    clamp(p, "MaxSystem", l.MaxSystem, kSystemCapacity);

    // This reads the same section as ViewerFormation, but only keys up to 20.
    v.Formation = readList(ini, "Formation", 20);
    v.FormationSlot = readList(ini, "FormationSlot", 20);
    for (int k = 0; k < kShipTypeCount; ++k) {
        const std::string_view* name = ini.find("Ship", std::to_string(k));
        // Missing or empty ship names show as None.
        p.ShipTypeNames[static_cast<size_t>(k)] = name && !name->empty() ? std::string(*name) : "None";
    }
    v.Pilot = readList(ini, "Pilot", 50);
    v.Character = readList(ini, "Character", 50);
    v.Sides = readList(ini, "Sides", 50);
    v.Orders = readList(ini, "Orders", 50);
    v.Objective = readList(ini, "Objective", 50);
    v.WingName = readList(ini, "WingName", 150);
    for (std::string& text : readList(ini, "DescriptionNav", 150))
        v.DescriptionNav.push_back(removeAll(text, "\""));
    p.File1 = ini.readString("Files", "File1", "MODULE.000");
    p.File2 = ini.readString("Files", "File2", "BRIEFING.000");
    p.File3 = ini.readString("Files", "File3", "CAMP.000");
    v.Wingman = readList(ini, "Wingman", 50);
    v.Bar = readList(ini, "Bar", 50);
    // MaxSystem is clamped by now; for MaxSystem 20 the names "New System16" to "New System20" are
    // appended after whatever was read, even when those keys were set.
    v.System = readList(ini, "System", l.MaxSystem);
    for (int s = 16; s <= l.MaxSystem; ++s)
        v.System.push_back("New System" + std::to_string(s));
    v.ShipAlliance = readList(ini, "Ship_Alliance", 50);
    v.Medal = readList(ini, "Medal", 50);
    for (int n = 0; n < kSpeedLimitCount; ++n)
        p.ShipSpeedLimits[static_cast<size_t>(n)] = ini.readInt("Ship_info_" + std::to_string(n), "Speed", 0);
    return p;
}

} // namespace sl

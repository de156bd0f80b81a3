#pragma once

#include "core/model/Capacity.h"
#include "core/model/GameFamily.h"
#include "core/model/Limits.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sl {

class IniDocument;

// The value lists of a profile, as data; the windows build their controls from them.
struct ValueLists {
    std::vector<std::string> Text;            // viewer text tables
    std::vector<std::string> ViewerFormation; // viewer position tables
    std::vector<std::string> Triggers;        // nav point trigger actions (empty values kept)
    std::vector<std::string> Formation;       // ship formations
    std::vector<std::string> FormationSlot;
    std::vector<std::string> Pilot;
    std::vector<std::string> Character;
    std::vector<std::string> Sides;
    std::vector<std::string> Orders;
    std::vector<std::string> Objective;
    std::vector<std::string> WingName;
    std::vector<std::string> DescriptionNav; // double quotes removed
    std::vector<std::string> Wingman;
    std::vector<std::string> Bar;
    std::vector<std::string> System; // then "New System" + index for 16..MaxSystem
    std::vector<std::string> ShipAlliance;
    std::vector<std::string> Medal;
};

// Everything a game profile says about the open project's game.
struct GameProfile {
    std::string GameType = "sl1";
    std::string Game;
    Limits limits;
    std::string ImageDir;
    std::string DefaultSlExe = "sl.exe";
    int32_t RadiusSphere = 32767;
    std::filesystem::path GameDir;
    bool DefaultSl1Test = false;
    std::string File1 = "MODULE.000";
    std::string File2 = "BRIEFING.000";
    std::string File3 = "CAMP.000";
    std::array<std::string, kShipTypeCount> ShipTypeNames;
    std::array<int32_t, kSpeedLimitCount> ShipSpeedLimits{};
    ValueLists lists;
    // Limits the profile asked for beyond what the model can hold, as
    // "MaxShipSlot 80 -> 61"; the loader clamped them.
    std::vector<std::string> clampedLimits;

    GameFamily family() const { return familyOf(GameType); }
};

// The first family's games, and the game directory each family defaults to.
bool isFirstFamilyGame(const std::string& game);
bool isSecondFamilyGame(const std::string& game);

// Reads a profile. gameBefore is the game known before (from the project's
// "[Config]" on Open); the profile's GameSL or Game replaces it.
// defaultSl1TestBefore is the switch's value before this load.
GameProfile LoadGameProfile(const IniDocument& profile, const std::filesystem::path& programDir,
                            const std::string& gameBefore, bool defaultSl1TestBefore = false);

} // namespace sl

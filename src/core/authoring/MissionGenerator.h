#pragma once

#include "core/authoring/EditorPresets.h"
#include "core/model/Campaign.h"
#include "core/model/Module.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace sl {

class IniDocument;
class Random;
struct GameProfile;

// A list of the generator's window and the position chosen in it (-1: none).
struct GeneratorList {
    std::vector<std::string> entries;
    int selected = -1;
};

// What the generator's window asks for.
struct GeneratorChoices {
    int missionType = 0;    // 0 patrol, 1 escort, 2 attack, 3 defend, 4 rendezvous
    std::string playerShip; // the player ship entry, "(P)|name"
    int wingman = 0;        // position in the wingman list
    int navPoints = 1;      // nav points after nav point 0
    int waves = 0;
    bool asteroids = false;
    bool mines = false;
    int extraWingmen = 0;
    std::array<GeneratorList, 3> enemyFighters;
    GeneratorList friendlyShip;
    GeneratorList enemyShip;
};

// The generated mission, its campaign entry and the series wingman of its system.
struct GeneratedMission {
    Mission mission;
    CampaignMission campaign;
    int32_t seriesWingman = 0;
};

// Refused or failed generation (a list with nothing to pick, an entry whose
// number is not an integer, a template line that does not read).
struct GeneratorError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds a first-family mission from the choices over `mission` (which is
// cleared first), taking every ship from the ship templates in `templates`
// (named `templatesName` in errors) and every number from `random`, draw by
// draw in a fixed order, so one seed always gives the same mission. Indexes
// past the profile's limits are never written. Throws GeneratorError or
// LoadError; nothing of the caller's is changed, since the result is a copy.
GeneratedMission GenerateMission(const Mission& mission, const CampaignMission& campaign,
                                 const GameProfile& profile, const GeneratorChoices& choices,
                                 const GeneratorNames& names, const IniDocument& templates,
                                 const std::string& templatesName, Random& random);

} // namespace sl

#pragma once

#include "core/model/GameFamily.h"
#include "core/model/Limits.h"
#include "core/model/Module.h"
#include "core/util/FileIO.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// A route template: the nav points and flight plan of a mission, and with
// the info box ticked also its mission info and ship slots.

// The keys and values a save writes, in the order written.
std::vector<std::pair<std::string, std::string>> routeTemplateKeys(const Mission& mission, GameFamily family,
                                                                   const Limits& limits, bool withInfo);

// Writes the route into the section `name` (created at the end of the file
// when new). An existing section keeps the keys this save does not write.
// Throws SaveError; the file is then as it was.
void saveRouteTemplate(const std::filesystem::path& file, std::string_view name, const Mission& mission,
                       GameFamily family, const Limits& limits, bool withInfo,
                       std::uint64_t maxBytes = kDefaultMaxFileBytes);

// What a template holds besides the route (absent flags count as false).
struct RouteTemplateFlags {
    bool shipInfo = false;
    bool missionInfo = false;
};
RouteTemplateFlags routeTemplateFlags(const std::filesystem::path& file, std::string_view name,
                                      std::uint64_t maxBytes = kDefaultMaxFileBytes);

// How much of the target mission a load replaces.
enum class RouteLoadMode {
    RouteOnly = 0,         // keeps the ship slots, the mission info and (first family) the nav points' ships
    RouteAndShips = 1,     // also the ship slots
    ClearShips = 2,        // empties the ship slots and the mission info first
    RouteShipsAndInfo = 3, // route, ship slots and mission info
};

// Loads the template into the mission. False, and the mission unchanged, when
// the file has no section of that name. A line that does not read throws
// LoadError naming the file, section and key, and the mission is unchanged:
// the whole template is read before anything is stored. Nothing is
// renumbered: line i goes to index i and references stay as written.
bool loadRouteTemplate(const std::filesystem::path& file, std::string_view name, RouteLoadMode mode,
                       GameFamily family, const Limits& limits, bool labelled, Mission& mission,
                       std::uint64_t maxBytes = kDefaultMaxFileBytes);

} // namespace sl

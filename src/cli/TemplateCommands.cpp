// route and ship: the route and ship template libraries.
#include "cli/Cli.h"

#include "core/authoring/RouteTemplates.h"
#include "core/authoring/ShipTemplates.h"
#include "core/authoring/TemplateFiles.h"
#include "core/util/Random.h"
#include "core/util/Text.h"

#include <cstdio>
#include <utility>

namespace slcli {

namespace {

// Trimmed, and refused when a section name cannot carry it.
std::string nameOption(const Args& a) {
    // Trimmed before the check, so "  boss " is saved as "boss", and a name of spaces alone counts
    // as empty.
    const std::string name = sl::trim(textOption(a, "name"));
    // Every TemplateName case is handled, and only Ok reaches the return.
    switch (sl::checkTemplateName(name)) {
    case sl::TemplateName::Empty:
        throw UsageError("--name is empty");
    case sl::TemplateName::BadCharacters:
        throw UsageError("--name cannot hold " + std::string(sl::kTemplateNameForbidden));
    case sl::TemplateName::Ok:
        break;
    }
    return name;
}

// --file replaces the library path; without it, the per-family default under the program directory
// is used.
fs::path fileOption(const Args& a, const fs::path& fallback) {
    const std::optional<std::string> f = a.value("file");
    return f ? fs::path(*f) : fallback;
}

// Only a message: the caller still saves OUT, with the mission or slot as it was, and exits 0.
void reportMissing(const std::string& name, const fs::path& file, const char* what) {
    std::fprintf(stderr, "slmed-cli: no template \"%s\" in %s; the %s is unchanged\n", name.c_str(),
                 file.string().c_str(), what);
}

// "route save ..." → "save" and the command line after it.
std::pair<std::string, Args> splitVerb(const Args& a) {
    Args rest = a;
    if (rest.positional.empty())
        return {std::string(), rest};
    std::string verb = rest.positional.front();
    rest.positional.erase(rest.positional.begin());
    return {verb, rest};
}

int runRoute(const Args& a) {
    // rest drops the verb, so PROJECT and OUT are its positionals 0 and 1; allowOnly and the
    // option readers keep using a, which holds the same options.
    const auto [verb, rest] = splitVerb(a);
    Session s;
    // Loads PROJECT and writes only the template library; the project itself is not saved.
    if (verb == "save") {
        allowOnly(a, {"system", "mission", "name", "file"}, {"with-info"});
        const std::string name = nameOption(a);
        auto project = loadProject(rest, 1, "route save needs PROJECT", Start::Open, s);
        const MissionTarget t = missionOption(a, *project);
        // The default library depends on the project's family, so the file is chosen only after
        // loading.
        const fs::path file = fileOption(a, sl::routeTemplateFile(a.programDir, project->family()));
        sl::saveRouteTemplate(file, name, project->module->mission(t.system, t.mission), project->family(),
                              project->limits(), a.flag("with-info"), s.games.settings.MaxFileBytes);
        return 0;
    }
    if (verb == "load") {
        allowOnly(a, {"system", "mission", "name", "file", "mode"}, {});
        const std::string name = nameOption(a);
        // --mode is required and held to 0..3 before the cast to RouteLoadMode, whose meanings the
        // help text lists.
        const int mode = intOption(a, "mode", 0, 3);
        auto project = loadProject(rest, 2, "route load needs PROJECT and OUT", Start::Open, s);
        const MissionTarget t = missionOption(a, *project);
        const fs::path file = fileOption(a, sl::routeTemplateFile(a.programDir, project->family()));
        // A false result is reported as a missing template; the project is saved regardless.
        if (!sl::loadRouteTemplate(file, name, static_cast<sl::RouteLoadMode>(mode), project->family(),
                                   project->limits(), s.games.settings.MissionConvert,
                                   project->module->mission(t.system, t.mission),
                                   s.games.settings.MaxFileBytes))
            reportMissing(name, file, "mission");
        saveProject(a, rest.positional[1], *project);
        return 0;
    }
    throw UsageError("route needs save or load");
}

int runShip(const Args& a) {
    const auto [verb, rest] = splitVerb(a);
    Session s;
    if (verb == "save") {
        allowOnly(a, {"system", "mission", "slot", "name", "file", "seed"}, {});
        const std::string name = nameOption(a);
        // The generator goes to saveShipTemplate; a fixed --seed makes its result repeatable,
        // while the clock seed differs from run to run.
        sl::Random random(seedOption(a, sl::Random::clockSeed()));
        auto project = loadProject(rest, 1, "ship save needs PROJECT", Start::Open, s);
        const MissionTarget t = missionOption(a, *project);
        // The slot is checked against the game's MaxShipSlot before it indexes Ships.
        const int slot = indexOption(a, "slot", "ship slot", project->limits().MaxShipSlot, false);
        const fs::path file = fileOption(a, sl::shipTemplateFile(a.programDir, project->family()));
        const std::string section = sl::saveShipTemplate(
            file, name, project->module->mission(t.system, t.mission).Ships[static_cast<size_t>(slot)],
            project->family(), random, s.games.settings.MaxFileBytes);
        // The printed name is the section that saveShipTemplate returned, which is the name the
        // help text promises.
        std::printf("%s\n", section.c_str());
        return 0;
    }
    if (verb == "apply") {
        allowOnly(a, {"system", "mission", "slot", "name", "file"}, {});
        const std::string name = nameOption(a);
        auto project = loadProject(rest, 2, "ship apply needs PROJECT and OUT", Start::Open, s);
        const MissionTarget t = missionOption(a, *project);
        const int slot = indexOption(a, "slot", "ship slot", project->limits().MaxShipSlot, false);
        const fs::path file = fileOption(a, sl::shipTemplateFile(a.programDir, project->family()));
        // As with routes, a missing template only prints a message, and OUT is still written.
        if (!sl::applyShipTemplate(
                file, name, project->module->mission(t.system, t.mission).Ships[static_cast<size_t>(slot)],
                s.games.settings.MaxFileBytes))
            reportMissing(name, file, "slot");
        saveProject(a, rest.positional[1], *project);
        return 0;
    }
    throw UsageError("ship needs save or apply");
}

} // namespace

void addTemplateCommands(Registry& r) {
    // "with-info" is the route command's one valueless flag; --system, --mission, --name, --file
    // and --mode take values.
    r.push_back(
        {"route",
         "  route save --game G PROJECT --system S --mission M --name NAME [--with-info] [--file F]\n"
         "                                add the mission's route (with --with-info also its ships\n"
         "                                and mission info) to the route templates\n"
         "  route load --game G PROJECT --system S --mission M --name NAME --mode 0|1|2|3 [--file F] OUT\n"
         "                                load a route template into the mission and save to OUT\n"
         "                                (0 route only, 1 with ships, 2 clear ships, 3 everything)\n",
         {"with-info"},
         runRoute});
    // ship declares no flags, so --seed and every other option take the next argument as their
    // value.
    r.push_back(
        {"ship",
         "  ship save --game G PROJECT --system S --mission M --slot K --name NAME [--seed N] [--file F]\n"
         "                                add the slot to the ship templates; prints the name used\n"
         "  ship apply --game G PROJECT --system S --mission M --slot K --name NAME [--file F] OUT\n"
         "                                apply a ship template to the slot and save to OUT\n",
         {},
         runShip});
}

} // namespace slcli

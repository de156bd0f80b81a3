// generate: a simple mission from the generator's presets and ship templates.
#include "cli/Cli.h"

#include "core/authoring/EditorPresets.h"
#include "core/authoring/MissionGenerator.h"
#include "core/authoring/TemplateFiles.h"
#include "core/ini/IniDocument.h"
#include "core/util/Random.h"

#include <cstdio>

namespace slcli {

namespace {

// A position of a preset list; an omitted one is the list's placeholder, as the window selects.
sl::GeneratorList listOption(const Args& a, const std::string& name, const std::vector<std::string>& entries,
                             bool placeholderWhenOmitted) {
    // With placeholderWhenOmitted, an omitted option keeps the placeholder position. Without it
    // the branch below always runs, so intOption makes the option required. The empty-list check
    // comes first, so the user never sees the range "0 to -1".
    sl::GeneratorList list{entries, placeholderWhenOmitted ? sl::placeholderPosition(entries) : 0};
    if (a.value(name) || !placeholderWhenOmitted) {
        if (entries.empty())
            throw UsageError("--" + name + ": the preset list is empty");
        list.selected = intOption(a, name, 0, static_cast<int>(entries.size()) - 1);
    }
    return list;
}

// --seed has no default here, so the command fails before loading anything when the seed is
// missing or malformed.
int runGenerate(const Args& a) {
    allowOnly(a,
              {"system", "mission", "type", "player", "wingman", "navpoints", "waves", "extra-wingmen",
               "enemy1", "enemy2", "enemy3", "friendly", "enemy-ship", "seed"},
              {"asteroids", "mines"});
    const uint32_t seed = seedOption(a);
    Session s;
    auto project = loadProject(a, 2, "generate needs PROJECT and OUT", Start::Open, s);
    const auto [system, mission] = missionOption(a, *project);
    // The presets belong to the profile's game and are read within the game table's MaxFileBytes.
    const sl::EditorPresets presets = sl::loadEditorPresets(
        sl::editorPresetsFile(a.programDir), project->profile.Game, s.games.settings.MaxFileBytes);

    sl::GeneratorChoices c;
    if (presets.missionTypes.empty())
        throw UsageError("--type: the preset list of mission types is empty");
    c.missionType = intOption(a, "type", 0, static_cast<int>(presets.missionTypes.size()) - 1);
    const sl::GeneratorList player = listOption(a, "player", presets.playerShips, false);
    // intOption has already bounded selected to entries.size() - 1, so this index is in range.
    c.playerShip = player.entries[static_cast<size_t>(player.selected)];
    c.wingman = listOption(a, "wingman", presets.wingmen, false).selected;
    // Only mission type 3 accepts zero nav points: --type 3 --navpoints 0 passes, --type 2
    // --navpoints 0 is a usage error.
    c.navPoints = intOption(a, "navpoints", c.missionType == 3 ? 0 : 1, 5);
    // --waves and --extra-wingmen are optional and default to 0.
    c.waves = optionalIntOption(a, "waves", 0, 3).value_or(0);
    c.extraWingmen = optionalIntOption(a, "extra-wingmen", 0, 3).value_or(0);
    c.asteroids = a.flag("asteroids");
    c.mines = a.flag("mines");
    c.enemyFighters[0] = listOption(a, "enemy1", presets.enemyFighters, true);
    c.enemyFighters[1] = listOption(a, "enemy2", presets.enemyFighters, true);
    c.enemyFighters[2] = listOption(a, "enemy3", presets.enemyFighters, true);
    c.friendlyShip = listOption(a, "friendly", presets.friendlyShips, true);
    c.enemyShip = listOption(a, "enemy-ship", presets.enemyShips, true);

    const fs::path templatesFile = sl::randomShipTemplateFile(a.programDir);
    const sl::IniDocument templates = sl::IniDocument::load(templatesFile, s.games.settings.MaxFileBytes);
    // The generator draws from a Random seeded with --seed.
    sl::Random random(seed);
    sl::GeneratedMission generated;
    // On a GeneratorError nothing is written and the exit code is 1.
    try {
        generated = sl::GenerateMission(project->module->mission(system, mission),
                                        project->campaign->mission(system, mission), project->profile, c,
                                        presets.names, templates, templatesFile.string(), random);
    } catch (const sl::GeneratorError& e) {
        std::fprintf(stderr, "slmed-cli: %s\n", e.what());
        return 1;
    }
    // Only a successful result is copied in: the mission, its campaign entry and the system's
    // series wingman. The project is then saved to OUT, the second positional argument.
    project->module->mission(system, mission) = generated.mission;
    project->campaign->mission(system, mission) = generated.campaign;
    project->campaign->system(system).Branch.Wingman = generated.seriesWingman;
    saveProject(a, a.positional[1], *project);
    return 0;
}

} // namespace

// The flags entry marks --asteroids and --mines as options that take no value.
void addGeneratorCommands(Registry& r) {
    r.push_back(
        {"generate",
         "  generate --game G PROJECT --system S --mission M --type T --player I --wingman I\n"
         "           --navpoints N [--waves W] [--asteroids] [--mines] [--extra-wingmen K]\n"
         "           [--enemy1 I] [--enemy2 I] [--enemy3 I] [--friendly I] [--enemy-ship I] --seed N OUT\n"
         "                                generate a simple mission over the mission and save to OUT;\n"
         "                                I are positions in the lists of Data/SL_CFG/editor.ini\n",
         {"asteroids", "mines"},
         runGenerate});
}

} // namespace slcli

// One generated mission against one clearing of the same mission, which
// the generation starts with: the rest is the generation's own cost (template
// lookups, ship placement, texts).
#include "core/authoring/EditorPresets.h"
#include "core/authoring/MissionGenerator.h"
#include "core/authoring/TemplateFiles.h"
#include "core/editing/MissionOps.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/Random.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Everything the generator takes, loaded once and then shared by both benchmarks.
struct Setup {
    sl::GamesConfig games;
    std::unique_ptr<sl::Project> project;
    sl::EditorPresets presets;
    sl::IniDocument templates;
    std::string templatesName;
    sl::GeneratorChoices choices;
};

const Setup& setup() {
    static const Setup s = [] {
        Setup out;
        // Reads from SLMED_DATA_DIR and starts a new project on game 0; the presets are then
        // loaded for that project's game, so they must come after NewProject.
        const fs::path prog = SLMED_DATA_DIR;
        out.games = sl::LoadGamesConfig(prog);
        sl::LoadContext ctx;
        ctx.programDir = prog;
        ctx.games = &out.games;
        out.project = sl::NewProject(ctx, 0);
        out.presets = sl::loadEditorPresets(sl::editorPresetsFile(prog), out.project->profile.Game);
        out.templatesName = sl::randomShipTemplateFile(prog).string();
        out.templates = sl::IniDocument::load(out.templatesName);
        sl::GeneratorChoices& c = out.choices;
        c.missionType = 2;
        // at(0) throws if the presets list no player ship.
        c.playerShip = out.presets.playerShips.at(0);
        c.navPoints = 5;
        c.waves = 3;
        c.asteroids = c.mines = true;
        c.extraWingmen = 3;
        // Every enemy fighter list gets the full preset list, with 0 as its second field.
        for (sl::GeneratorList& l : c.enemyFighters)
            l = {out.presets.enemyFighters, 0};
        c.friendlyShip = {out.presets.friendlyShips, 0};
        c.enemyShip = {out.presets.enemyShips, 0};
        return out;
    }();
    return s;
}

void BM_GenerateMission(benchmark::State& state) {
    const Setup& s = setup();
    // Fixed seed 1, made once outside the loop: the sequence runs on across iterations but repeats
    // from run to run.
    sl::Random random(1);
    for (auto _ : state) {
        // Works on system 1, mission 0 of the shared project; each result is discarded.
        sl::GeneratedMission g = sl::GenerateMission(
            s.project->module->mission(1, 0), s.project->campaign->mission(1, 0), s.project->profile,
            s.choices, s.presets.names, s.templates, s.templatesName, random);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_GenerateMission);

void BM_ClearMissionOfTheSameMission(benchmark::State& state) {
    const Setup& s = setup();
    for (auto _ : state) {
        // Copies are taken first so the shared mission stays as loaded; the copying is inside the
        // timed loop too.
        sl::Mission m = s.project->module->mission(1, 0);
        sl::CampaignMission c = s.project->campaign->mission(1, 0);
        sl::clearMission(m, c, s.project->limits());
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_ClearMissionOfTheSameMission);

} // namespace

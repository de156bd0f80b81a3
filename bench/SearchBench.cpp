// Find and compare over a first-family project at the model's capacity,
// against opening the same project: the find window searches again after
// every pause in editing and the compare window after every edit, so both
// must stay well below what an open costs.
#include "BenchData.h"
#include "BenchFiles.h"

#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/search/Compare.h"
#include "core/search/Search.h"
#include "core/util/FileIO.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

struct Full {
    fs::path dir;
    sl::GamesConfig games;
    fs::path file;
    std::unique_ptr<sl::Project> project;
    std::unique_ptr<sl::Project> changed; // the same with a few fields changed
};

sl::LoadContext context(const Full& f) {
    sl::LoadContext ctx;
    ctx.programDir = f.dir;
    ctx.games = &f.games;
    return ctx;
}

const Full& full() {
    static const Full f = [] {
        Full out;
        out.dir = bench::fullCapacityProgramDir("search_program");
        out.games = sl::LoadGamesConfig(out.dir);
        const fs::path stub = bench::scratchDir() / "search_stub.ini";
        sl::writeFileAtomic(stub, "[Config]\r\nGame = sl1\r\n");
        out.project = sl::OpenProject(context(out), 0, stub);
        bench::fillModule(*out.project->module, out.project->limits());
        bench::fillCampaign(*out.project->campaign, out.project->limits());
        bench::fillBriefing(*out.project->briefing, out.project->limits());
        out.file = bench::scratchDir() / "search_full.ini";
        sl::SaveProject(out.file, *out.project);
        // Both as read from the file, as the editor compares them.
        out.project = sl::OpenProject(context(out), 0, out.file);
        out.changed = sl::OpenProject(context(out), 0, out.file);
        out.changed->module->mission(30, 11).Ships[61].Side += 1;
        out.changed->briefing->conversation(15, 5, 3).Lines[50].Text += " (changed)";
        return out;
    }();
    return f;
}

size_t textCount(const sl::Project& p) {
    size_t n = 0;
    sl::forEachText(p, [&](const sl::ItemRef&, sl::FieldKey, const std::string&) { ++n; });
    return n;
}

// The reference: what opening the same project costs.
void BM_SearchReferenceOpen(benchmark::State& state) {
    const Full& f = full();
    const sl::LoadContext ctx = context(f);
    for (auto _ : state) {
        auto p = sl::OpenProject(ctx, 0, f.file);
        benchmark::DoNotOptimize(p.get());
    }
}
BENCHMARK(BM_SearchReferenceOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void findEvery(benchmark::State& state, const char* text, sl::SearchOptions options) {
    const Full& f = full();
    const sl::Pattern pattern(text, options);
    size_t matches = 0;
    for (auto _ : state) {
        matches = sl::FindInProject(*f.project, pattern).size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = double(matches);
    state.counters["texts"] = double(textCount(*f.project));
}

void BM_SearchEveryTextPlain(benchmark::State& state) {
    findEvery(state, "nav", {});
}
BENCHMARK(BM_SearchEveryTextPlain)->Unit(benchmark::kMillisecond);

void BM_SearchEveryTextRegexWord(benchmark::State& state) {
    findEvery(state, "[a-z]+ [0-9]+", {true, false, true});
}
BENCHMARK(BM_SearchEveryTextRegexWord)->Unit(benchmark::kMillisecond);

void BM_SearchCompareTwoFull(benchmark::State& state) {
    const Full& f = full();
    size_t differences = 0;
    for (auto _ : state) {
        differences = sl::CompareProjects(*f.project, *f.changed).size();
        benchmark::DoNotOptimize(differences);
    }
    state.counters["differences"] = double(differences);
}
BENCHMARK(BM_SearchCompareTwoFull)->Unit(benchmark::kMillisecond);

} // namespace

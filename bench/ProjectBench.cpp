// A first-family project at the model's capacity (every system, mission, slot,
// flight plan entry and briefing line in use; about 40 MB on disk): the whole
// open against QSettings merely parsing the same file, and the save against
// writing the same bytes in one fwrite.
#include "BenchData.h"
#include "BenchFiles.h"

#include "core/check/Check.h"
#include "core/check/Routes.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"

#include <benchmark/benchmark.h>

#ifdef SLMED_HAVE_QT
#include <QSettings>
#include <QString>
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A program directory with one game whose profile asks for every slot the model has.
struct Program {
    fs::path dir;
    sl::GamesConfig games;
};

const Program& program() {
    static const Program p = [] {
        Program out;
        out.dir = bench::fullCapacityProgramDir("project_program");
        out.games = sl::LoadGamesConfig(out.dir);
        return out;
    }();
    return p;
}

sl::LoadContext context() {
    sl::LoadContext ctx;
    ctx.programDir = program().dir;
    ctx.games = &program().games;
    return ctx;
}

void fill(sl::Project& p) {
    bench::fillModule(*p.module, p.limits());
    bench::fillCampaign(*p.campaign, p.limits());
    bench::fillBriefing(*p.briefing, p.limits());
}

fs::path fullFile() {
    return bench::scratchDir() / "project_full.ini";
}

// Built once per run through New's path (an opened stub, then filled) and saved.
const sl::Project& fullProject() {
    static const std::unique_ptr<sl::Project> project = [] {
        const fs::path stub = bench::scratchDir() / "project_stub.ini";
        sl::writeFileAtomic(stub, "[Config]\r\nGame = sl1\r\n");
        auto p = sl::OpenProject(context(), 0, stub);
        fill(*p);
        sl::SaveProject(fullFile(), *p);
        return p;
    }();
    return *project;
}

void BM_ProjectOpen(benchmark::State& state) {
    fullProject();
    const sl::LoadContext ctx = context();
    for (auto _ : state) {
        auto p = sl::OpenProject(ctx, 0, fullFile());
        benchmark::DoNotOptimize(p.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(fullFile())));
}
// Half a second a load: a few runs each, as one run alone varies a lot.
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole check of the same project, to set beside the open: it runs
// shortly after every pause in editing.
void BM_ProjectCheck(benchmark::State& state) {
    const sl::Project& p = fullProject();
    size_t problems = 0;
    for (auto _ : state) {
        problems = sl::CheckProject(p, p.profile).size();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = double(problems);
}
BENCHMARK(BM_ProjectCheck)->Unit(benchmark::kMillisecond);

// The route analysis with its route count, on the same campaign (each system
// wins on to the next and loses back to the one before, past either end: no
// route ends, so this is the graph checks alone), and on one where each
// system goes on to the next two, whose count runs into the bound. Both read
// beside BM_ProjectOpen.
void BM_ProjectRoutes(benchmark::State& state) {
    const sl::Project& p = fullProject();
    size_t routes = 0;
    for (auto _ : state) {
        routes = sl::analyzeRoutes(p).routeCount;
        benchmark::DoNotOptimize(routes);
    }
    state.counters["routes"] = double(routes);
}
BENCHMARK(BM_ProjectRoutes)->Unit(benchmark::kMillisecond);

void BM_ProjectRoutesAtBound(benchmark::State& state) {
    static const std::unique_ptr<sl::Project> forked = [] {
        auto p = std::make_unique<sl::Project>();
        p->profile = fullProject().profile;
        *p->module = *fullProject().module;
        *p->campaign = *fullProject().campaign;
        const int last = p->limits().MaxSystem;
        for (int s = 1; s <= last; ++s) {
            sl::SeriesBranch& b = p->campaign->system(s).Branch;
            b.SuccessSeries = s + 1 <= last ? s + 1 : -1;
            b.FailureSeries = s + 2 <= last ? s + 2 : -1;
        }
        return p;
    }();
    size_t routes = 0;
    for (auto _ : state) {
        routes = sl::analyzeRoutes(*forked).routeCount;
        benchmark::DoNotOptimize(routes);
    }
    state.counters["routes"] = double(routes);
}
BENCHMARK(BM_ProjectRoutesAtBound)->Unit(benchmark::kMillisecond);

#ifdef SLMED_HAVE_QT
void BM_ProjectQSettingsParse(benchmark::State& state) {
    fullProject();
    const QString file = QString::fromStdString(fullFile().string());
    for (auto _ : state) {
        QSettings settings(file, QSettings::IniFormat);
        benchmark::DoNotOptimize(settings.childGroups().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(fullFile())));
}
BENCHMARK(BM_ProjectQSettingsParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

// The INI parse alone of the full project, against the floor any parser
// stands on: finding the line ends of the same bytes and nothing else.
void BM_ProjectIniParse(benchmark::State& state) {
    fullProject();
    const std::string bytes = *sl::readFile(fullFile());
    for (auto _ : state) {
        sl::IniDocument doc = sl::IniDocument::parse(std::string_view(bytes));
        benchmark::DoNotOptimize(doc.sections().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ProjectIniParse)->Unit(benchmark::kMillisecond);

void BM_ProjectLineScan(benchmark::State& state) {
    fullProject();
    const std::string bytes = *sl::readFile(fullFile());
    for (auto _ : state) {
        size_t lines = 0;
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (const void* eol = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
            p = static_cast<const char*>(eol) + 1;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ProjectLineScan)->Unit(benchmark::kMillisecond);

// The text alone, to tell building from writing.
void BM_ProjectText(benchmark::State& state) {
    const sl::Project& p = fullProject();
    for (auto _ : state) {
        std::string text = sl::ProjectText(p);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ProjectText)->Unit(benchmark::kMillisecond);

void BM_ProjectSave(benchmark::State& state) {
    const sl::Project& p = fullProject();
    const fs::path out = bench::scratchDir() / "project_saved.ini";
    for (auto _ : state)
        sl::SaveProject(out, p);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(out)));
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);

// The floor of any save: the finished bytes in one fwrite.
void BM_ProjectFwrite(benchmark::State& state) {
    fullProject();
    const std::string bytes = *sl::readFile(fullFile());
    const std::string out = (bench::scratchDir() / "project_fwrite.ini").string();
    for (auto _ : state) {
        std::FILE* f = std::fopen(out.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ProjectFwrite)->Unit(benchmark::kMillisecond);

// The same bytes through the save's temporary file and rename: what a save
// pays besides building the text.
void BM_ProjectWriteAtomic(benchmark::State& state) {
    fullProject();
    const std::string bytes = *sl::readFile(fullFile());
    const fs::path out = bench::scratchDir() / "project_atomic.ini";
    for (auto _ : state)
        sl::writeFileAtomic(out, bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ProjectWriteAtomic)->Unit(benchmark::kMillisecond);

} // namespace

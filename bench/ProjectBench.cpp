// A first-family project at the model's capacity (every system, mission, slot,
// flight plan entry and briefing line in use; about 40 MB on disk): the whole
// open against QSettings merely parsing the same file, and the save against
// writing the same bytes in one fwrite.
#include "BenchFiles.h"

#include "profile/GamesConfig.h"
#include "project/ProjectLoader.h"
#include "util/FileIO.h"

#include <benchmark/benchmark.h>

#ifdef SLMED_HAVE_QT
#include <QSettings>
#include <QString>
#endif

#include <cstdio>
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
        out.dir = bench::scratchDir() / "project_program";
        fs::create_directories(out.dir / "Data" / "Profiles");
        sl::writeFileAtomic(out.dir / "Data" / "games.ini",
                            "[Games]\r\nGame0=Full\r\nCfgIni0=Profiles\\full.ini\r\n");
        sl::writeFileAtomic(
            out.dir / "Data" / "Profiles" / "full.ini",
            "[Configure]\r\nGameType=sl1\r\nGameSL=sl1\r\nMaxSystem=30\r\nMaxMission=11\r\n"
            "MaxShipSlot=61\r\nMaxFlightPlan=25\r\nMaxBriefing=6\r\nMaxBriefingConversation=100\r\n"
            "[Text]\r\n0=RankNames\r\n[Formation]\r\n0=Vic\r\n");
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
    const sl::Limits& l = p.limits();
    for (int s = 0; s <= 15; ++s)
        p.module->Systems[size_t(s)].Header.Name = "System " + std::to_string(s);
    for (int s = 0; s <= l.MaxSystem; ++s)
        for (int m = 0; m <= l.MaxMission; ++m) {
            sl::Mission& mi = p.module->mission(s, m);
            mi.Info.InitialSphere = m % 4;
            mi.Info.YourShip = 0;
            mi.Info.Convoy = {1, 2, 3, -1, -1, -1, -1, -1};
            mi.Info.WingName = "Wing " + std::to_string(m);
            for (int n = 0; n <= l.MaxWeypoint; ++n) {
                sl::MissionSphereItem& nav = mi.Spheres[size_t(n)];
                nav.Name = n % 5 ? "Nav " + std::to_string(n) : "";
                nav.Wave = n % 3;
                nav.Center = {n * 1250 - 16000, -n * 40, 32000 - n * 2100};
                nav.Radius = 4000 + n * 10;
                nav.Triggers[0] = {n % 8, (n + 1) % 16};
                nav.ShipIndexes = {n % 40, -1, -1};
                nav.Ships = {n, n + 1, n + 2, -1, -1, -1, -1, -1, -1, -1};
            }
            for (int k = 0; k <= l.MaxShipSlot; ++k) {
                sl::MissionShipItem& ship = mi.Ships[size_t(k)];
                ship.ShipIndex = k % 56;
                ship.Side = k % 3;
                ship.FlightLeader = k > 0 ? k - 1 : -1;
                ship.MissionType = k % 12;
                ship.Sphere = k % 16;
                ship.Position = {k * 300 - 9000, k * 20, -k * 250};
                ship.Orientation = {0, (k * 45) % 360, 180};
                ship.SpeedSize = 250 + k;
                ship.PilotLevel = k % 4;
                ship.WingLeader = k > 1 ? 1 : -1;
                ship.Formation = k % 9;
                ship.Target = (k + 5) % 62;
            }
            for (int e = 0; e <= l.MaxFlightPlan; ++e)
                mi.FlightPath[size_t(e)] = {"Proceed to nav " + std::to_string(e) + " and clear it", e % 7,
                                            e};
        }
    for (int s = 1; s <= l.MaxSystem; ++s) {
        p.campaign->system(s).Branch = {s % 5, -1, 3, 1200, s + 1, 4, s - 1, 6};
        for (int m = 0; m <= l.MaxMission; ++m) {
            sl::CampaignMission& c = p.campaign->mission(s, m);
            c = {m % 7, (m + 3) % 7, m + 100, {-90, m * 10, 45}, m % 4, 300 + m, {}};
            for (size_t i = 0; i < c.FlightPathScoring.size(); ++i)
                c.FlightPathScoring[i] = int32_t(i * 25);
        }
    }
    for (int s = 0; s <= l.MaxSystem; ++s)
        for (int m = 0; m <= l.MaxMission; ++m)
            for (int c = 0; c <= l.MaxBriefing; ++c) {
                sl::ConversionBlock& block = p.briefing->conversation(s, m, c);
                block.Active = true;
                for (int k = 0; k <= l.MaxBriefingConversation; ++k) {
                    sl::DialogLine& d = block.Lines[size_t(k)];
                    d.Active = true;
                    d.Background = k % 40;
                    d.Foreground = (k * 7) % 90 - 2;
                    d.TextColor = k % 16;
                    d.Delay = 30 + k;
                    d.Commands = k % 3 ? "" : "SHOW " + std::to_string(k % 9);
                    d.Text = "Line " + std::to_string(k) + " of system " + std::to_string(s) +
                             ": stay on my wing.$NEW_LINEOver.";
                    d.LipSyncText = k % 2 ? "" : "stay on my wing";
                    d.FacialExpressions = k % 4 ? "" : "SMILE";
                }
            }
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

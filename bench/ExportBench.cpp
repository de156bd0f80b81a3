// The packing tool's documents of a project filled to the model's capacity:
// building and writing each document, side by side with writing the same bytes
// in one fwrite, which is the floor any exporter pays.
#include "BenchFiles.h"

#include "export/CampaignBriefingXml.h"
#include "export/ModuleXml.h"
#include "project/Project.h"
#include "util/FileIO.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Every system, mission, nav point, slot, flight plan and map entry in use, with
// values of realistic width.
std::unique_ptr<sl::Project> fullProject(const char* gameType) {
    auto p = std::make_unique<sl::Project>();
    p->profile.GameType = gameType;
    sl::Limits& l = p->profile.limits;
    l.MaxSystem = sl::kSystemCapacity - 1;
    l.MaxMission = sl::kMissionCapacity - 1;
    l.MaxWeypoint = sl::kNavPointCapacity - 1;
    l.MaxShipSlot = sl::kShipSlotCapacity - 1;
    l.MaxFlightPlan = sl::kFlightPlanCapacity - 1;
    l.MaxBriefing = sl::kConversationCapacity - 1;
    l.MaxBriefingConversation = sl::kDialogLineCapacity - 1;
    for (int s = 0; s < sl::kSystemCapacity; ++s) {
        p->module->Systems[size_t(s)].Header.Name = "System " + std::to_string(s);
        for (int m = 0; m < sl::kMissionCapacity; ++m) {
            sl::Mission& mi = p->module->mission(s, m);
            mi.Info.WingName = "Wing " + std::to_string(m);
            mi.Info.Convoy = {1, 2, 3, -1, -1, -1, -1, -1};
            for (int n = 0; n < sl::kNavPointCapacity; ++n) {
                sl::MissionSphereItem& nav = mi.Spheres[size_t(n)];
                nav.Name = n % 5 ? "Nav " + std::to_string(n) : "empty";
                nav.Center = {n * 1250 - 16000, -n * 40, 32000 - n * 2100};
                nav.Radius = 4000 + n * 10;
                nav.Triggers[0] = {n % 8, (n + 1) % 16};
                nav.ShipIndexes = {n % 40, -1, 3};
                nav.Ships = {n, n + 1, n + 2, -1, -1, -1, -1, -1, -1, -1};
                nav.Unknowns = {101, 99, 111, 103, 110, 105, 122, 101};
                nav.ShipClasses = {28532, 8306, 31092};
                nav.ShipTypes = {25968, 19968, 25957};
                mi.FlightPath[size_t(n)] = {"Proceed to nav " + std::to_string(n) + " and clear it", n % 7,
                                            n};
            }
            for (int k = 0; k < sl::kShipSlotCapacity; ++k) {
                sl::MissionShipItem& ship = mi.Ships[size_t(k)];
                ship.ShipIndex = k % 56;
                ship.Side = k % 3;
                ship.FlightLeader = k > 0 ? k - 1 : -1;
                ship.MissionType = k % 12;
                ship.Sphere = k % 26;
                ship.Position = {k * 300 - 9000, k * 20, -k * 250};
                ship.Orientation = {0, (k * 45) % 360, 180};
                ship.SpeedSize = 400 + k;
                ship.PilotLevel = k % 20;
                ship.WingLeader = k > 1 ? k - 2 : -1;
                ship.Name = "Ship " + std::to_string(k);
            }
            for (sl::MissionMapItem& q : mi.Map)
                q = {3, {1200, -300, 4500}, {1, 2, 3}, "Label", true};
        }
    }
    for (int s = 0; s < sl::kSystemCapacity; ++s)
        for (int m = 0; m < sl::kMissionCapacity; ++m)
            for (int c = 0; c < sl::kConversationCapacity; ++c) {
                sl::ConversionBlock& block = p->briefing->conversation(s, m, c);
                block.Active = true;
                for (int k = 0; k < sl::kDialogLineCapacity; ++k) {
                    sl::DialogLine& d = block.Lines[size_t(k)];
                    d = {true,
                         k % 40,
                         (k * 7) % 90 - 2,
                         k % 16,
                         30 + k,
                         k % 3 ? "" : "SHOW " + std::to_string(k % 9),
                         "Line " + std::to_string(k) + " of system " + std::to_string(s) +
                             ": <stay> on my wing.$NEW_LINEOver.",
                         k % 2 ? "" : "stay on my wing",
                         k % 4 ? "" : "SMILE"};
                }
            }
    return p;
}

sl::Project& project(const char* gameType) {
    static auto sl1 = fullProject("sl1");
    static auto sl2 = fullProject("sl2");
    return std::string_view(gameType) == "sl2" ? *sl2 : *sl1;
}

const sl::EditorSettings kSettings;

void writeOnce(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

template <typename Export> void exportBench(benchmark::State& state, size_t bytes, Export&& run) {
    for (auto _ : state)
        benchmark::DoNotOptimize(run());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ExportModuleXml(benchmark::State& state, const char* gameType) {
    sl::Project& p = project(gameType);
    const auto dir = bench::scratchDir() / "export";
    exportBench(state, sl::ModuleXmlText(p, kSettings).size(),
                [&] { return sl::ExportModuleXml(p, kSettings, dir); });
}

void BM_ModuleXmlTextOnly(benchmark::State& state, const char* gameType) {
    sl::Project& p = project(gameType);
    exportBench(state, sl::ModuleXmlText(p, kSettings).size(),
                [&] { return sl::ModuleXmlText(p, kSettings); });
}

void BM_FwriteModuleBytes(benchmark::State& state, const char* gameType) {
    const std::string bytes = sl::ModuleXmlText(project(gameType), kSettings);
    const auto path = bench::scratchDir() / "module_fwrite.xml";
    exportBench(state, bytes.size(), [&] {
        writeOnce(path, bytes);
        return 0;
    });
}

// The same bytes through a temporary file renamed over the target: the floor of a
// write that never leaves half a document.
void BM_AtomicWriteModuleBytes(benchmark::State& state, const char* gameType) {
    const std::string bytes = sl::ModuleXmlText(project(gameType), kSettings);
    const auto path = bench::scratchDir() / "module_atomic.xml";
    exportBench(state, bytes.size(), [&] {
        sl::writeFileAtomic(path, bytes);
        return 0;
    });
}

void BM_ExportBriefingXml(benchmark::State& state) {
    sl::Project& p = project("sl1");
    const auto dir = bench::scratchDir() / "export";
    exportBench(state, sl::BriefingXmlText(p, kSettings).size(),
                [&] { return sl::ExportBriefingXml(p, kSettings, dir); });
}

void BM_BriefingXmlTextOnly(benchmark::State& state) {
    sl::Project& p = project("sl1");
    exportBench(state, sl::BriefingXmlText(p, kSettings).size(),
                [&] { return sl::BriefingXmlText(p, kSettings); });
}

void BM_FwriteBriefingBytes(benchmark::State& state) {
    const std::string bytes = sl::BriefingXmlText(project("sl1"), kSettings);
    const auto path = bench::scratchDir() / "briefing_fwrite.xml";
    exportBench(state, bytes.size(), [&] {
        writeOnce(path, bytes);
        return 0;
    });
}

} // namespace

BENCHMARK_CAPTURE(BM_ExportModuleXml, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FwriteModuleBytes, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AtomicWriteModuleBytes, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleXmlTextOnly, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportModuleXml, sl2, "sl2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FwriteModuleBytes, sl2, "sl2")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBriefingXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteBriefingBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BriefingXmlTextOnly)->Unit(benchmark::kMillisecond);

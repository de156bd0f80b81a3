// The packing tool's documents of a project filled to the model's capacity:
// building and writing each document, side by side with writing the same bytes
// in one fwrite, which is the floor any exporter pays.
#include "BenchData.h"
#include "BenchFiles.h"

#include "core/export/CampaignBriefingXml.h"
#include "core/export/ModuleXml.h"
#include "core/project/Project.h"
#include "core/util/FileIO.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Every system, mission, nav point, slot, flight plan and map entry in use, with
// values of realistic width.
std::unique_ptr<sl::Project> fullProject(const char* gameType) {
    // The profile's limits are raised to capacity before filling, so the fills reach every index;
    // only the module and briefing are filled, and the campaign stays as constructed.
    auto p = std::make_unique<sl::Project>();
    p->profile.GameType = gameType;
    p->profile.limits = bench::capacityLimits();
    bench::fillModule(*p->module, p->profile.limits);
    bench::fillBriefing(*p->briefing, p->profile.limits);
    return p;
}

sl::Project& project(const char* gameType) {
    // Both projects are built on the first call, whichever game type is asked for; any type other
    // than "sl2" gets the sl1 project.
    static auto sl1 = fullProject("sl1");
    static auto sl2 = fullProject("sl2");
    return std::string_view(gameType) == "sl2" ? *sl2 : *sl1;
}

const sl::EditorSettings kSettings;

// Plain fopen, fwrite and fclose with no temporary file: the baseline set beside the exporters.
void writeOnce(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Runs the export once per iteration and reports throughput from a byte count measured before
// timing starts, so the rate is in document bytes per second even for the runs that return 0.
template <typename Export> void exportBench(benchmark::State& state, size_t bytes, Export&& run) {
    for (auto _ : state)
        benchmark::DoNotOptimize(run());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ExportModuleXml(benchmark::State& state, const char* gameType) {
    sl::Project& p = project(gameType);
    const auto dir = bench::scratchDir() / "export";
    // The size comes from a ModuleXmlText call outside the timed loop, so the text is built once
    // more before timing begins.
    exportBench(state, sl::ModuleXmlText(p, kSettings).size(),
                [&] { return sl::ExportModuleXml(p, kSettings, dir); });
}

void BM_ModuleXmlTextOnly(benchmark::State& state, const char* gameType) {
    sl::Project& p = project(gameType);
    // Builds the text without writing it, which splits the export's time into building and file
    // output.
    exportBench(state, sl::ModuleXmlText(p, kSettings).size(),
                [&] { return sl::ModuleXmlText(p, kSettings); });
}

void BM_FwriteModuleBytes(benchmark::State& state, const char* gameType) {
    // The text is built once up front, so only the write is timed.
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
    // Same bytes as the fwrite run, so the gap between the two is the cost of the temporary file
    // and the rename.
    const std::string bytes = sl::ModuleXmlText(project(gameType), kSettings);
    const auto path = bench::scratchDir() / "module_atomic.xml";
    exportBench(state, bytes.size(), [&] {
        sl::writeFileAtomic(path, bytes);
        return 0;
    });
}

void BM_ExportBriefingXml(benchmark::State& state) {
    // The briefing runs use only the sl1 project.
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

// The atomic-write and text-only module runs are registered for sl1 alone; sl2 gets only the
// export and the plain write.
BENCHMARK_CAPTURE(BM_ExportModuleXml, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FwriteModuleBytes, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AtomicWriteModuleBytes, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleXmlTextOnly, sl1, "sl1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportModuleXml, sl2, "sl2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FwriteModuleBytes, sl2, "sl2")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBriefingXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteBriefingBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BriefingXmlTextOnly)->Unit(benchmark::kMillisecond);

// A full briefing file (every system, mission, conversation and line in use):
// the INI parse alone, the whole load from the same bytes and the writer.
#include "BenchData.h"
#include "BenchFiles.h"

#include "core/ini/IniDocument.h"
#include "core/model/Briefing.h"
#include "core/projectfiles/BriefingFile.h"
#include "core/util/FileIO.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

sl::Limits fullLimits() {
    return bench::capacityLimits();
}

// Generated once per run and read back from disk, as the editor would.
const std::string& fullBriefingBytes() {
    static const std::string bytes = [] {
        auto b = sl::makeBriefing();
        bench::fillBriefing(*b, fullLimits());
        const auto path = bench::scratchDir() / "briefing_full.ini";
        sl::SaveBriefingFile(path, *b, fullLimits());
        return *sl::readFile(path);
    }();
    return bytes;
}

void BM_BriefingIniParse(benchmark::State& state) {
    const std::string& bytes = fullBriefingBytes();
    for (auto _ : state) {
        sl::IniDocument doc = sl::IniDocument::parse(bytes);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BriefingIniParse)->Unit(benchmark::kMillisecond);

void BM_BriefingLoad(benchmark::State& state) {
    const std::string& bytes = fullBriefingBytes();
    auto briefing = sl::makeBriefing();
    for (auto _ : state) {
        // As the editor reads a briefing file: its conversations kept raw.
        sl::LoadBriefingFile(sl::IniDocument::parse(bytes, sl::isConversationSection), "briefing_full.ini",
                             fullLimits(), false, *briefing);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BriefingLoad)->Unit(benchmark::kMillisecond);

void BM_BriefingText(benchmark::State& state) {
    auto briefing = sl::makeBriefing();
    sl::LoadBriefingFile(sl::IniDocument::parse(fullBriefingBytes()), "briefing_full.ini", fullLimits(),
                         false, *briefing);
    for (auto _ : state) {
        std::string text = sl::BriefingText(*briefing, fullLimits());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BriefingText)->Unit(benchmark::kMillisecond);

} // namespace

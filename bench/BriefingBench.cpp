// A full briefing file (every system, mission, conversation and line in use):
// the INI parse alone, the whole load from the same bytes and the writer.
#include "BenchFiles.h"

#include "ini/IniDocument.h"
#include "model/Briefing.h"
#include "projectfiles/BriefingFile.h"
#include "util/FileIO.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

sl::Limits fullLimits() {
    sl::Limits l;
    l.MaxSystem = sl::kSystemCapacity - 1;
    l.MaxMission = sl::kMissionCapacity - 1;
    l.MaxBriefing = sl::kConversationCapacity - 1;
    l.MaxBriefingConversation = sl::kDialogLineCapacity - 1;
    return l;
}

// Generated once per run and read back from disk, as the editor would.
const std::string& fullBriefingBytes() {
    static const std::string bytes = [] {
        auto b = sl::makeBriefing();
        for (int s = 0; s < sl::kSystemCapacity; ++s)
            for (int m = 0; m < sl::kMissionCapacity; ++m)
                for (int c = 0; c < sl::kConversationCapacity; ++c) {
                    sl::ConversionBlock& block = b->conversation(s, m, c);
                    block.Active = true;
                    for (int k = 0; k < sl::kDialogLineCapacity; ++k) {
                        sl::DialogLine& d = block.Lines[static_cast<size_t>(k)];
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
        sl::LoadBriefingFile(sl::IniDocument::parse(bytes), "briefing_full.ini", fullLimits(), false,
                             *briefing);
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

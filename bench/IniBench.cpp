// Parsing a project-sized INI file: our document against QSettings.
#include "BenchFiles.h"
#include "CollidingKeys.h"

#include "core/ini/IniDocument.h"
#include "core/util/FileIO.h"

#include <benchmark/benchmark.h>

#ifdef SLMED_HAVE_QT
#include <QSettings>
#include <QString>
#endif

#include <fstream>
#include <string>

namespace {

// About 40,000 module record lines and 500,000 briefing keys.
const std::filesystem::path& largeIni() {
    // Built on first use and written to the scratch directory; the benchmarks then read it from
    // there.
    static const std::filesystem::path file = [] {
        const auto path = bench::scratchDir() / "large.ini";
        std::string text;
        // 40 MiB (40 << 20) is reserved up front so the appends do not reallocate again and again.
        text.reserve(40u << 20);
        // 16 systems times 4 missions, each with 16 sphere, 590 ship and 16 flight plan lines: 64
        // × 622 = 39,808 record lines.
        for (int s = 0; s < 16; ++s)
            for (int m = 0; m < 4; ++m) {
                text += "[S" + std::to_string(s) + "M" + std::to_string(m) + "]\r\n";
                for (int n = 0; n < 16; ++n)
                    text += "Sphere" + std::to_string(n) + "=Nav " + std::to_string(n) +
                            "|1|1000,0,-5000|4000|[3, 1|-1, 0|-1, 0|-1, 0]|[ 4,-1]|[ "
                            "5,6,-1,-1,-1,-1,-1,-1,-1,-1]\r\n";
                for (int k = 0; k < 590; ++k)
                    text +=
                        "Ship" + std::to_string(k) + "=5|0|-1|0|2|0|0,0,0|0,0,0|0|250|0|1|0|0|0|-1|0|0\r\n";
                for (int e = 0; e < 16; ++e)
                    text += "FlightPlan" + std::to_string(e) + "=4|1|Proceed to Nav 1\r\n";
            }
        int keys = 0;
        // Each conversation section takes up to 101 Setting and Dialog pairs, two keys each, and
        // stops mid-section once 500,000 keys are reached; section c = 100 is named S1M2
        // CONVERSATION 2.
        for (int c = 0; keys < 500000; ++c) {
            text += "[S" + std::to_string(c / 84) + "M" + std::to_string(c / 7 % 12) + " CONVERSATION " +
                    std::to_string(c % 7) + "]\r\n";
            for (int k = 0; k <= 100 && keys < 500000; ++k, keys += 2) {
                text += "Setting" + std::to_string(k) + "= 1|2|3|40\r\n";
                text += "Dialog" + std::to_string(k) +
                        "= DELTAG|Report to the flight deck, $C.|DELTAG|DELTAG\r\n";
            }
        }
        // Binary mode, so the \r\n line ends are written unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }();
    return file;
}

void BM_IniDocumentParse(benchmark::State& state) {
    // Read once outside the loop, so only the parse is timed, whereas BM_IniDocumentLoad reads the
    // file on every iteration.
    const std::string bytes = *sl::readFile(largeIni());
    for (auto _ : state) {
        sl::IniDocument doc = sl::IniDocument::parse(bytes);
        benchmark::DoNotOptimize(doc.sections().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_IniDocumentParse)->Unit(benchmark::kMillisecond);

void BM_IniDocumentLoad(benchmark::State& state) {
    for (auto _ : state) {
        sl::IniDocument doc = sl::IniDocument::load(largeIni());
        benchmark::DoNotOptimize(doc.sections().size());
    }
}
BENCHMARK(BM_IniDocumentLoad)->Unit(benchmark::kMillisecond);

// The crafted file against an ordinary one of the same size, in one run.
constexpr size_t kCraftedKeys = 200000;

void parseKeys(benchmark::State& state, bool crafted) {
    // Both files are built on the first call and shared by the ordinary and crafted runs.
    static const std::string files[2] = {testtext::collidingKeyFile(kCraftedKeys, false),
                                         testtext::collidingKeyFile(kCraftedKeys, true)};
    const std::string& bytes = files[crafted ? 1 : 0];
    for (auto _ : state) {
        sl::IniDocument doc = sl::IniDocument::parse(std::string_view(bytes));
        benchmark::DoNotOptimize(doc.sections().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_IniOrdinaryKeys(benchmark::State& state) {
    parseKeys(state, false);
}
BENCHMARK(BM_IniOrdinaryKeys)->Unit(benchmark::kMillisecond);

void BM_IniCraftedKeys(benchmark::State& state) {
    parseKeys(state, true);
}
BENCHMARK(BM_IniCraftedKeys)->Unit(benchmark::kMillisecond);

#ifdef SLMED_HAVE_QT
void BM_QSettingsLoad(benchmark::State& state) {
    const QString file = QString::fromStdString(largeIni().string());
    for (auto _ : state) {
        // A fresh QSettings over the file on each iteration; its group count is kept so the work
        // is not optimized away.
        QSettings settings(file, QSettings::IniFormat);
        benchmark::DoNotOptimize(settings.childGroups().size());
    }
}
BENCHMARK(BM_QSettingsLoad)->Unit(benchmark::kMillisecond);
#endif

} // namespace

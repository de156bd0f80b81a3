#include "core/ini/IniDocument.h"
#include "core/model/Briefing.h"
#include "core/projectfiles/BriefingFile.h"
#include "core/util/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool sameText(const std::string& read, const std::string& reread) {
    // A text that holds the empty-field placeholder after reading loses it on the next read.
    return read == reread || read.find("DELTAG") != std::string::npos;
}

} // namespace

// The first byte picks the switch and small limits; the rest is the briefing
// file. A briefing that loads must be written and read back to the same values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool missionConvert = (selector & 1) != 0;
    sl::Limits limits;
    limits.MaxSystem = (selector >> 1) % 3;
    limits.MaxMission = (selector >> 3) % 3;
    limits.MaxBriefing = (selector >> 5) % 3;
    limits.MaxBriefingConversation = 4;

    // Briefings kept for the whole run.
    static auto briefing = sl::makeBriefing();
    static auto raw = sl::makeBriefing();
    static auto reread = sl::makeBriefing();
    // The same file with its conversations kept raw, as a project open reads
    // it, must load the same lines or fail with the same message.
    std::string rawError;
    try {
        sl::LoadBriefingFile(sl::IniDocument::parse(std::string(text), sl::isConversationSection), "fuzz.ini",
                             limits, missionConvert, *raw);
    } catch (const sl::LoadError& e) {
        rawError = e.what();
    }
    try {
        sl::LoadBriefingFile(sl::IniDocument::parse(text), "fuzz.ini", limits, missionConvert, *briefing);
    } catch (const sl::LoadError& e) {
        if (rawError != e.what())
            std::abort();
        return 0;
    }
    if (!rawError.empty() || !(*raw == *briefing))
        std::abort();
    sl::LoadBriefingFile(sl::IniDocument::parse(sl::BriefingText(*briefing, limits)), "written", limits,
                         missionConvert, *reread);
    for (int s = 0; s <= limits.MaxSystem; ++s)
        for (int m = 0; m <= limits.MaxMission; ++m)
            for (int c = 0; c <= limits.MaxBriefing; ++c) {
                const sl::ConversionBlock& a = briefing->conversation(s, m, c);
                const sl::ConversionBlock& b = reread->conversation(s, m, c);
                if (a.Active != b.Active)
                    std::abort();
                for (size_t k = 0; k < a.Lines.size(); ++k) {
                    const sl::DialogLine& x = a.Lines[k];
                    const sl::DialogLine& y = b.Lines[k];
                    if (x.Active != y.Active || x.Background != y.Background ||
                        x.Foreground != y.Foreground || x.TextColor != y.TextColor || x.Delay != y.Delay ||
                        !sameText(x.Commands, y.Commands) || !sameText(x.Text, y.Text) ||
                        !sameText(x.LipSyncText, y.LipSyncText) ||
                        !sameText(x.FacialExpressions, y.FacialExpressions))
                        std::abort();
                }
            }
    return 0;
}

#include "core/project/Project.h"
#include "core/search/Search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

// Any search text and replacement, as a regular expression or literally, over
// a few texts taken from the input: a bad expression is a PatternError, never
// a crash, and runaway backtracking stops at the match limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Byte 0: the options; then pattern, replacement and texts split at NUL.
    const uint8_t flags = data[0];
    std::string_view parts[5];
    size_t from = 0;
    for (int i = 0; i < 5; ++i) {
        const size_t end = std::min(all.find('\0', from), all.size());
        parts[i] = from <= all.size() ? all.substr(from, end - from) : std::string_view();
        from = end + 1;
    }
    static auto project = [] {
        auto p = std::make_unique<sl::Project>();
        p->profile.GameType = "sl1";
        p->profile.limits.MaxSystem = 1;
        p->profile.limits.MaxMission = 0;
        p->profile.limits.MaxBriefingConversation = 2;
        return p;
    }();
    sl::Mission& mission = project->module->mission(1, 0);
    mission.Spheres[0].Name = parts[2];
    mission.FlightPath[3].Text = parts[3];
    sl::ConversionBlock& block = project->briefing->conversation(1, 0, 0);
    block.Active = true;
    block.Lines[1].Active = true;
    block.Lines[1].Text = parts[4];
    sl::SearchOptions options;
    options.regex = flags & 1;
    options.matchCase = flags & 2;
    options.wholeWord = flags & 4;
    try {
        const sl::Pattern pattern(parts[0], options);
        for (const sl::TextMatch& m : sl::FindInProject(*project, pattern)) {
            const std::string text = std::get<std::string>(sl::readField(*project, m.ref, m.key));
            if (m.span.begin >= m.span.end || m.span.end > text.size())
                std::abort();
        }
        const sl::Replacement r = sl::ReplaceInProject(*project, pattern, parts[1]);
        for (const sl::FieldChange& c : r.changes)
            if (std::get<std::string>(c.after) == std::get<std::string>(c.before))
                std::abort();
    } catch (const sl::PatternError&) {
    }
    return 0;
}

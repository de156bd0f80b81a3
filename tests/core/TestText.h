#pragma once

#include "core/model/Limits.h"

#include <string>
#include <vector>

namespace testtext {

// The lines joined as a file holds them, each ending in CR LF.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

// Small limits for the campaign and briefing tests.
inline sl::Limits limits(int maxSystem, int maxMission, int maxBriefing = 6, int maxLine = 100) {
    sl::Limits l;
    l.MaxSystem = maxSystem;
    l.MaxMission = maxMission;
    l.MaxBriefing = maxBriefing;
    l.MaxBriefingConversation = maxLine;
    return l;
}

} // namespace testtext

#pragma once

#include "core/model/Capacity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace sl {

struct DialogLine {
    bool Active = false;
    int32_t Background = 0;
    int32_t Foreground = 0;
    int32_t TextColor = 0;
    int32_t Delay = 0;
    std::string Commands;
    std::string Text;
    std::string LipSyncText;
    std::string FacialExpressions;
    bool operator==(const DialogLine&) const = default;
};

// One conversation (briefing, debriefing, bar talk or a special scene).
struct ConversionBlock {
    bool Active = false;
    std::array<DialogLine, kDialogLineCapacity> Lines;
    bool operator==(const ConversionBlock&) const = default;
};

// Every conversation of every system and mission. About 40 MB: create it with
// makeBriefing() and never put it on the stack.
struct Briefing {
    std::array<std::array<std::array<ConversionBlock, kConversationCapacity>, kMissionCapacity>,
               kSystemCapacity>
        Conversations;

    ConversionBlock& conversation(int s, int m, int c) {
        return Conversations[static_cast<size_t>(s)][static_cast<size_t>(m)][static_cast<size_t>(c)];
    }
    const ConversionBlock& conversation(int s, int m, int c) const {
        return Conversations[static_cast<size_t>(s)][static_cast<size_t>(m)][static_cast<size_t>(c)];
    }

    bool operator==(const Briefing&) const = default;
};

// Every conversation and line of the whole storage inactive, numbers 0, texts empty.
void ResetBriefingData(Briefing& briefing);
// One line inactive, numbers 0, texts empty.
void ResetDialogLine(DialogLine& line);

std::unique_ptr<Briefing> makeBriefing();

} // namespace sl

/*
 * Resets the briefing model and compares dialog lines: resetting a conversation frees its line
 * array, and an unused conversation compares as the shared blank lines.
 */
#include "core/model/Briefing.h"

namespace sl {

// Clearing keeps the strings' buffers, which makes a reset before a load cheap.
void ResetDialogLine(DialogLine& line) {
    line.Active = false;
    line.Background = 0;
    line.Foreground = 0;
    line.TextColor = 0;
    line.Delay = 0;
    line.Commands.clear();
    line.Text.clear();
    line.LipSyncText.clear();
    line.FacialExpressions.clear();
}

void ResetBriefingData(Briefing& briefing) {
    for (auto& system : briefing.Conversations)
        for (auto& mission : system)
            for (ConversionBlock& block : mission) {
                block.Active = false;
                // Freeing the array makes the conversation read as blank lines again and hold no
                // memory.
                block.Lines.clear();
            }
}

const DialogLines::Array& DialogLines::blank() {
    // Static, so every unused conversation reads this one blank array.
    static const Array lines{};
    return lines;
}

bool DialogLines::operator==(const DialogLines& other) const {
    // Both null means both unused; otherwise view() stands blank lines in for a missing side.
    if (lines_ == other.lines_)
        return true;
    return view() == other.view();
}

std::unique_ptr<Briefing> makeBriefing() {
    return std::make_unique<Briefing>();
}

} // namespace sl

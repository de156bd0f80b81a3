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
                for (DialogLine& line : block.Lines)
                    ResetDialogLine(line);
            }
}

std::unique_ptr<Briefing> makeBriefing() {
    // Default-initialised: every member has its own initialiser, so the zero fill
    // that value-initialisation adds first would only touch 40 MB for nothing.
    return std::unique_ptr<Briefing>(new Briefing);
}

} // namespace sl

/*
 * Resets a campaign's systems and missions within the profile's limits, and creates a campaign on
 * the heap.
 */
#include "core/model/Campaign.h"

#include <algorithm>

namespace sl {

void ResetCampaignData(Campaign& campaign, const Limits& limits) {
    // Capped at the capacity, so a limit of 40 stops at system 30.
    const int lastSystem = std::min(limits.MaxSystem, kSystemCapacity - 1);
    const int lastMission = std::min(limits.MaxMission, kMissionCapacity - 1);
    for (int s = 0; s <= lastSystem; ++s) {
        campaign.system(s).Branch = SeriesBranch{};
        for (int m = 0; m <= lastMission; ++m)
            campaign.mission(s, m) = CampaignMission{};
    }
}

std::unique_ptr<Campaign> makeCampaign() {
    return std::make_unique<Campaign>();
}

} // namespace sl

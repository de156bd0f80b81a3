#pragma once

#include "core/model/Capacity.h"
#include "core/model/Limits.h"
#include "core/model/Module.h"

#include <array>
#include <cstdint>
#include <memory>

namespace sl {

// How a system's series continues: wingman, cutscene, active missions and
// where success or failure leads.
struct SeriesBranch {
    int32_t Wingman = 0;
    int32_t Cutscene = -1;
    int32_t MissionsActive = 2;
    int32_t SuccessScore = 0;
    int32_t SuccessSeries = -1;
    int32_t SuccessShip = -1;
    int32_t FailureSeries = -1;
    int32_t FailureShip = -1;
    bool operator==(const SeriesBranch&) const = default;
};

// Bar seating, stellar background and scoring of one mission.
struct CampaignMission {
    int32_t LeftSeat = -1;
    int32_t RightSeat = -1;
    int32_t Image = -1;
    Vec3 Rotation;
    int32_t Medal = 0;
    int32_t MedalScore = 0;
    std::array<int32_t, kFlightPathScores> FlightPathScoring{};
    bool operator==(const CampaignMission&) const = default;
};

struct CampaignSystem {
    SeriesBranch Branch;
    std::array<CampaignMission, kMissionCapacity> Missions;
    bool operator==(const CampaignSystem&) const = default;
};

struct Campaign {
    std::array<CampaignSystem, kSystemCapacity> Systems;

    CampaignSystem& system(int s) { return Systems[static_cast<size_t>(s)]; }
    const CampaignSystem& system(int s) const { return Systems[static_cast<size_t>(s)]; }
    CampaignMission& mission(int s, int m) { return system(s).Missions[static_cast<size_t>(m)]; }
    const CampaignMission& mission(int s, int m) const { return system(s).Missions[static_cast<size_t>(m)]; }

    bool operator==(const Campaign&) const = default;
};

// Resets the systems and missions in use; storage beyond the limits keeps its values.
void ResetCampaignData(Campaign& campaign, const Limits& limits);

std::unique_ptr<Campaign> makeCampaign();

} // namespace sl

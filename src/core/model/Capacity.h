#pragma once

namespace sl {

// Storage of the model; the profile's limits say how much of it is in use.
inline constexpr int kSystemCapacity = 31;
inline constexpr int kMissionCapacity = 12;
inline constexpr int kNavPointCapacity = 26;
inline constexpr int kShipSlotCapacity = 62;
inline constexpr int kFlightPlanCapacity = 26;
inline constexpr int kMapEntryCount = 6;
inline constexpr int kConversationCapacity = 7;
inline constexpr int kDialogLineCapacity = 101;
inline constexpr int kShipTypeCount = 56;
inline constexpr int kSpeedLimitCount = 58;
inline constexpr int kFlightPathScores = 16;

} // namespace sl

#pragma once

#include "core/model/Capacity.h"
#include "core/model/Limits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace sl {

struct Vec3 {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
    bool operator==(const Vec3&) const = default;
};

struct TriggerPair {
    int32_t Action = -1;
    int32_t Sphere = 0;
    bool operator==(const TriggerPair&) const = default;
};

struct MissionInfoItem {
    int32_t InitialSphere = 0;
    int32_t Carrier = -1;
    int32_t YourShip = -1;
    std::array<int32_t, 8> Convoy{-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t Unknown = 0;
    std::string WingName;
    int32_t TakeoffShip = -1;
    int32_t LandingShip = -1;
    bool operator==(const MissionInfoItem&) const = default;
};

// One nav point (sphere).
struct MissionSphereItem {
    std::string Name;
    int32_t Wave = 0;
    Vec3 Center;
    int32_t Radius = 0;
    std::array<TriggerPair, 4> Triggers{};
    std::array<int32_t, 3> ShipIndexes{-1, -1, -1};
    std::array<int32_t, 10> Ships{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Second game only; a profile load does not reset them.
    int32_t Unknown1 = 0;
    int32_t Unknown2 = 0;
    std::array<int32_t, 8> Unknowns{};
    std::array<int32_t, 3> ShipClasses{};
    std::array<int32_t, 3> ShipTypes{};
    bool operator==(const MissionSphereItem&) const = default;

    // Resets what a profile load resets: everything but the second-game fields.
    void resetCommon();
    // A nav point is there at all when it has a name or a radius.
    bool inUse() const;
};

struct MissionShipItem {
    int32_t SlotId = 0;
    int32_t ShipIndex = -1;
    int32_t Side = 0;
    int32_t FlightLeader = -1;
    int32_t Unknown1 = 0;
    int32_t MissionType = 0;
    int32_t Sphere = 0;
    Vec3 Position;
    Vec3 Orientation;
    int32_t FormationSlot = 0;
    int32_t SpeedSize = 0;
    int32_t Unknown3 = 0;
    int32_t PilotLevel = 0;
    int32_t Unknown4 = 0;
    int32_t Unknown5 = 0;
    int32_t Status = 0;
    int32_t WingLeader = -1;
    int32_t Formation = 0;
    int32_t Target = 0;
    std::string Name;
    int32_t AlternateShip = 0;
    int32_t Spare = 0;
    int32_t ShipType = 0;
    int32_t Character = 0;
    bool operator==(const MissionShipItem&) const = default;
};

struct MissionFlightPathItem {
    std::string Text;
    int32_t Objective = -1;
    int32_t Target = 0;
    bool operator==(const MissionFlightPathItem&) const = default;
};

struct MissionMapItem {
    int32_t Unknown1 = 0;
    Vec3 Position;
    std::array<int32_t, 3> Unknowns{};
    std::string Label;
    bool Enabled = false;
    bool operator==(const MissionMapItem&) const = default;
};

using MissionSphereBlock = std::array<MissionSphereItem, kNavPointCapacity>;
using MissionShipBlock = std::array<MissionShipItem, kShipSlotCapacity>;
using MissionFlightPathBlock = std::array<MissionFlightPathItem, kFlightPlanCapacity>;
using MissionMapBlock = std::array<MissionMapItem, kMapEntryCount>;

struct Mission {
    MissionInfoItem Info;
    MissionSphereBlock Spheres;
    MissionShipBlock Ships;
    MissionFlightPathBlock FlightPath;
    MissionMapBlock Map;
    bool operator==(const Mission&) const = default;
};

struct SystemNameItem {
    int32_t Id = 0;
    std::string Name;
    bool operator==(const SystemNameItem&) const = default;
};

struct StarSystem {
    SystemNameItem Header;
    std::array<Mission, kMissionCapacity> Missions;
    bool operator==(const StarSystem&) const = default;
};

// The whole module: systems of missions. Large (a few MB); keep it on the heap.
struct Module {
    std::array<StarSystem, kSystemCapacity> Systems;
    bool operator==(const Module&) const = default;

    Mission& mission(int s, int m) {
        return Systems[static_cast<size_t>(s)].Missions[static_cast<size_t>(m)];
    }
    const Mission& mission(int s, int m) const {
        return Systems[static_cast<size_t>(s)].Missions[static_cast<size_t>(m)];
    }

    // The reset a profile load does before the project is read: mission info
    // (not the wing name), nav points (not the second-game fields), system
    // names "New System" + index, ids, and slot numbers.
    void resetForProfile(const Limits& limits);
};

std::unique_ptr<Module> makeModule();

} // namespace sl

/*
 * Edits one mission in place for the mission tab: ship slots, nav points with their flight plan
 * entries, the mission info and briefing conversations are copied, pasted, swapped, cleared or
 * imported by value. Nav point transfers all go through takeNavPoint and putNavPoint. These move
 * only the shared sphere fields and the flight plan entry at the same index, so each sphere's
 * other fields stay where they are. Ship slot writes keep the destination's SlotId. Loops stop at
 * the profile limit or the array capacity, whichever comes first.
 */
#include "core/editing/MissionOps.h"

#include <algorithm>

namespace sl {

namespace {

// Turns an int index into a size_t subscript. It does no range check of its own.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// Fields not listed here keep the destination's values, which is how a swap or import leaves the
// second family's extra fields in place.
void copySharedNavFields(const MissionSphereItem& from, MissionSphereItem& to) {
    to.Name = from.Name;
    to.Wave = from.Wave;
    to.Center = from.Center;
    to.Radius = from.Radius;
    to.Triggers = from.Triggers;
    to.ShipIndexes = from.ShipIndexes;
    to.Ships = from.Ships;
}

void copyLine(const DialogLine& from, DialogLine& to) {
    to = from;
}

} // namespace

// Uses 0 for the index and both leaders rather than the -1 of emptyShipSlot, so a paste before any
// copy writes zeros, not an empty slot.
MissionShipItem zeroedShipSlot() {
    MissionShipItem k;
    k.ShipIndex = 0;
    k.FlightLeader = 0;
    k.WingLeader = 0;
    return k;
}

// Every trigger pair, ship index, ship and the objective start at 0, so pasting before a copy
// writes zeros.
NavPointEntry zeroedNavPointEntry() {
    NavPointEntry e;
    e.navPoint.Triggers.fill({0, 0});
    e.navPoint.ShipIndexes.fill(0);
    e.navPoint.Ships.fill(0);
    e.flightPlan.Objective = 0;
    return e;
}

// The slot id is passed in so that a deleted slot keeps its own id.
MissionShipItem emptyShipSlot(int32_t slotId) {
    MissionShipItem k;
    k.SlotId = slotId;
    k.ShipIndex = -1;
    k.FlightLeader = -1;
    k.WingLeader = -1;
    k.MissionType = 0;
    k.Name = "Empty";
    return k;
}

// The SlotId is zeroed in the clipboard because pasteShipSlot never writes it back.
void copyShipSlot(const Mission& mission, int slot, ShipClipboard& clipboard) {
    clipboard.slot = mission.Ships[at(slot)];
    clipboard.slot.SlotId = 0;
}

// The whole slot is overwritten and then its own id restored, so a slot pasted into slot 3 keeps
// slot 3's id.
void pasteShipSlot(Mission& mission, int slot, const ShipClipboard& clipboard) {
    MissionShipItem& k = mission.Ships[at(slot)];
    const int32_t id = k.SlotId;
    k = clipboard.slot;
    k.SlotId = id;
}

void deleteShipSlot(Mission& mission, int slot) {
    MissionShipItem& k = mission.Ships[at(slot)];
    k = emptyShipSlot(k.SlotId);
}

// Starts from a default sphere and fills only the shared fields; the rest hold defaults that
// putNavPoint ignores.
NavPointEntry takeNavPoint(const Mission& mission, int navPoint) {
    NavPointEntry e;
    copySharedNavFields(mission.Spheres[at(navPoint)], e.navPoint);
    e.flightPlan = mission.FlightPath[at(navPoint)];
    return e;
}

void putNavPoint(Mission& mission, int navPoint, const NavPointEntry& entry) {
    copySharedNavFields(entry.navPoint, mission.Spheres[at(navPoint)]);
    mission.FlightPath[at(navPoint)] = entry.flightPlan;
}

void deleteNavPoint(Mission& mission, int navPoint) {
    mission.Spheres[at(navPoint)].resetCommon();
    mission.FlightPath[at(navPoint)] = MissionFlightPathItem{};
}

// Scans from 0 to the smaller of MaxWeypoint and the last capacity index. The first sphere whose
// inUse() is false is reset and given a name and radius. For example, with 0 and 1 in use, n = 2
// becomes "Nav 2".
std::optional<int> addNavPoint(Mission& mission, const Limits& limits) {
    const int last = std::min(limits.MaxWeypoint, kNavPointCapacity - 1);
    for (int n = 0; n <= last; ++n) {
        if (mission.Spheres[at(n)].inUse())
            continue;
        deleteNavPoint(mission, n);
        MissionSphereItem& nav = mission.Spheres[at(n)];
        nav.Name = "Nav " + std::to_string(n);
        nav.Radius = 10000;
        return n;
    }
    return std::nullopt;
}

// j is the neighbour, i - 1 for up. Both i and j must lie in 0..MaxWeypoint and j below capacity,
// so i = 0 moving up returns nullopt.
std::optional<int> moveNavPoint(Mission& mission, const Limits& limits, int i, bool up,
                                NavPointClipboard& clipboard) {
    const int j = up ? i - 1 : i + 1;
    if (i < 0 || i > limits.MaxWeypoint || j < 0 || j > limits.MaxWeypoint || j >= kNavPointCapacity)
        return std::nullopt;
    // Both are taken before either is put, so the second take still reads j unchanged. Entry 0
    // ends holding what moved to j, replacing anything copied there.
    clipboard.entries[0] = takeNavPoint(mission, i);
    clipboard.entries[1] = takeNavPoint(mission, j);
    putNavPoint(mission, j, clipboard.entries[0]);
    putNavPoint(mission, i, clipboard.entries[1]);
    return j;
}

void clearShipsAndInfo(Mission& m, const Limits& limits) {
    for (int k = 0; k <= limits.MaxShipSlot && k < kShipSlotCapacity; ++k)
        deleteShipSlot(m, k);
    MissionInfoItem& info = m.Info;
    // Ship references go to -1 for none, while the initial sphere, carrier and the unknown field
    // go back to 0.
    info.InitialSphere = 0;
    info.Carrier = 0;
    info.YourShip = -1;
    info.Convoy.fill(-1);
    info.TakeoffShip = -1;
    info.LandingShip = -1;
    info.Unknown = 0;
    info.WingName.clear();
}

// Nav points and flight plan entries are cleared each up to their own limit, MaxWeypoint and
// MaxFlightPlan.
void clearMission(Mission& m, CampaignMission& entry, const Limits& limits) {
    for (int n = 0; n <= limits.MaxWeypoint && n < kNavPointCapacity; ++n)
        m.Spheres[at(n)].resetCommon();
    for (int n = 0; n <= limits.MaxFlightPlan && n < kFlightPlanCapacity; ++n)
        m.FlightPath[at(n)] = MissionFlightPathItem{};
    clearShipsAndInfo(m, limits);
    // The campaign entry is replaced by its default value.
    entry = CampaignMission{};
}

void clearMissionAt(Module& module, Campaign& campaign, const Limits& limits, int system, int mission) {
    clearMission(module.mission(system, mission), campaign.mission(system, mission), limits);
}

void clearConversations(MissionConversations& conversations, const Limits& limits) {
    for (int c = 0; c <= limits.MaxBriefing && c < kConversationCapacity; ++c) {
        ConversionBlock& block = conversations[at(c)];
        block.Active = false;
        for (int i = 0; i <= limits.MaxBriefingConversation && i < kDialogLineCapacity; ++i)
            block.Lines[at(i)] = DialogLine{};
    }
}

void ClearBriefing(Briefing& briefing, const Limits& limits, int system, int mission) {
    clearConversations(briefing.Conversations[at(system)][at(mission)], limits);
}

// Like pasteShipSlot, each destination slot keeps its own SlotId.
void importShips(const Mission& from, Mission& to, const Limits& limits) {
    for (int k = 0; k <= limits.MaxShipSlot && k < kShipSlotCapacity; ++k) {
        const int32_t id = to.Ships[at(k)].SlotId;
        to.Ships[at(k)] = from.Ships[at(k)];
        to.Ships[at(k)].SlotId = id;
    }
}

// Flight plan entries come along only at nav point indexes, so entries past MaxWeypoint are not
// imported.
void importMissionBody(const Mission& from, Mission& to, const Limits& limits) {
    for (int n = 0; n <= limits.MaxWeypoint && n < kNavPointCapacity; ++n)
        putNavPoint(to, n, takeNavPoint(from, n));
    // The info is copied field by field rather than assigned whole.
    const MissionInfoItem& a = from.Info;
    MissionInfoItem& b = to.Info;
    b.InitialSphere = a.InitialSphere;
    b.Carrier = a.Carrier;
    b.YourShip = a.YourShip;
    b.TakeoffShip = a.TakeoffShip;
    b.LandingShip = a.LandingShip;
    b.Convoy = a.Convoy;
    b.Unknown = a.Unknown;
    b.WingName = a.WingName;
}

void importConversation(const ConversionBlock& from, ConversionBlock& to, const Limits& limits) {
    // The destination's own active flag stays as it is.
    for (int i = 0; i <= limits.MaxBriefingConversation && i < kDialogLineCapacity; ++i)
        copyLine(from.Lines[at(i)], to.Lines[at(i)]);
}

// Unlike importConversation, this also copies each conversation's Active flag.
void importBriefing(const Briefing& briefing, int fromSystem, int fromMission, MissionConversations& to,
                    const Limits& limits) {
    for (int c = 0; c <= limits.MaxBriefing && c < kConversationCapacity; ++c) {
        const ConversionBlock& from = briefing.conversation(fromSystem, fromMission, c);
        ConversionBlock& block = to[at(c)];
        block.Active = from.Active;
        for (int i = 0; i <= limits.MaxBriefingConversation && i < kDialogLineCapacity; ++i)
            copyLine(from.Lines[at(i)], block.Lines[at(i)]);
    }
}

} // namespace sl

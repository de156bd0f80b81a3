#pragma once

#include "core/model/Briefing.h"
#include "core/model/Campaign.h"
#include "core/model/Module.h"

#include <array>
#include <optional>

namespace sl {

struct Project;

// The internal clipboards of the mission tab. They hold values, not
// references: nothing is renumbered when an item is pasted, deleted or moved,
// and no reference to it elsewhere is adjusted.
// Until something is copied they hold zeros and empty texts, which a paste writes.
MissionShipItem zeroedShipSlot();
struct ShipClipboard {
    MissionShipItem slot = zeroedShipSlot(); // every field but SlotId is used
};

// One nav point with the flight plan entry of its index. Only the fields both
// families share travel; the second family's extra fields stay where they are.
struct NavPointEntry {
    MissionSphereItem navPoint;
    MissionFlightPathItem flightPlan;
};
NavPointEntry zeroedNavPointEntry();
struct NavPointClipboard {
    // 0: copy and paste; 1: used while moving
    std::array<NavPointEntry, 2> entries{zeroedNavPointEntry(), zeroedNavPointEntry()};
};

// The values a delete and a reset write.
MissionShipItem emptyShipSlot(int32_t slotId);

void copyShipSlot(const Mission& mission, int slot, ShipClipboard& clipboard);
void pasteShipSlot(Mission& mission, int slot, const ShipClipboard& clipboard);
void deleteShipSlot(Mission& mission, int slot);

NavPointEntry takeNavPoint(const Mission& mission, int navPoint);
void putNavPoint(Mission& mission, int navPoint, const NavPointEntry& entry);
void deleteNavPoint(Mission& mission, int navPoint);
// Swaps nav point i (with its flight plan entry) with its neighbour above
// (up) or below; the moved nav point ends in entry 0 of the clipboard.
// Returns the index it moved to, or nullopt at either end.
// Puts a new nav point ("Nav N", radius 10000, at the centre) at the first
// position within the limit that holds none; nullopt when every one is in use.
std::optional<int> addNavPoint(Mission& mission, const Limits& limits);
std::optional<int> moveNavPoint(Mission& mission, const Limits& limits, int navPoint, bool up,
                                NavPointClipboard& clipboard);

// Every nav point, flight plan entry and ship slot in use, the mission info and
// the mission's campaign entry back to their empty values.
void clearMission(Mission& mission, CampaignMission& entry, const Limits& limits);
// The same for the mission at (system, mission) of a module and campaign.
void clearMissionAt(Module& module, Campaign& campaign, const Limits& limits, int system, int mission);
// Every ship slot in use emptied and the mission info reset (the wing name too).
void clearShipsAndInfo(Mission& m, const Limits& limits);
// Every conversation of the mission inactive, its lines empty.
using MissionConversations = std::array<ConversionBlock, kConversationCapacity>;
void ClearBriefing(Briefing& briefing, const Limits& limits, int system, int mission);
void clearConversations(MissionConversations& conversations, const Limits& limits);

// Imports from another mission of the same project.
void importShips(const Mission& from, Mission& to, const Limits& limits);
// Nav points with their flight plan entries, and the mission info.
void importMissionBody(const Mission& from, Mission& to, const Limits& limits);
void importConversation(const ConversionBlock& from, ConversionBlock& to, const Limits& limits);
// A whole mission briefing: every conversation with its flag and every line.
void importBriefing(const Briefing& briefing, int fromSystem, int fromMission, MissionConversations& to,
                    const Limits& limits);

} // namespace sl

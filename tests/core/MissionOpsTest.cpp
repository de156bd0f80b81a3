/*
 * Tests the mission edit operations on mission (1, 2) of a fresh module. They cover copying,
 * pasting and deleting ship slots; moving, putting and deleting nav points through their
 * clipboard; clearing a mission together with its campaign and briefing parts; and importing
 * ships, mission bodies, conversations and briefings from one mission into another. The fixture
 * first fills every ship slot and nav point with distinct values, so any copied, swapped or
 * cleared entry shows in the asserts.
 */
#include "core/editing/MissionOps.h"
#include "core/model/Module.h"

#include <gtest/gtest.h>

using namespace sl;

namespace {

class MissionOps : public ::testing::Test {
protected:
    // SetUp fills the whole capacity and not just the limits, so entries past a limit can show
    // that an operation left them alone.
    void SetUp() override {
        for (int k = 0; k < kShipSlotCapacity; ++k) {
            MissionShipItem& s = m().Ships[static_cast<size_t>(k)];
            s.SlotId = k;
            // ShipIndex repeats every 5 slots, while Status and Name are unique to each slot.
            s.ShipIndex = k % 5;
            s.Status = 100 + k;
            s.Name = "Ship " + std::to_string(k);
        }
        for (int n = 0; n < kNavPointCapacity; ++n) {
            MissionSphereItem& p = m().Spheres[static_cast<size_t>(n)];
            p.Name = "Nav " + std::to_string(n);
            p.Radius = 1000 + n;
            p.Unknown1 = 7; // second family only: never travels
            // Each flight path entry is built from its own index, so a swap between two nav points
            // also shows in FlightPath.
            m().FlightPath[static_cast<size_t>(n)] = {"Go " + std::to_string(n), n % 3, n};
        }
    }
    // Every test works on this one mission of the fixture's module.
    Mission& m() { return module->mission(1, 2); }
    std::unique_ptr<Module> module = makeModule();
    std::unique_ptr<Campaign> campaign = makeCampaign();
    // Default limits; a test may change them before it calls an operation.
    Limits limits;
};

} // namespace

TEST_F(MissionOps, ShipSlotsCopyPasteAndDeleteKeepEveryReference) {
    m().Ships[3].WingLeader = 9;
    m().Info.YourShip = 2;
    ShipClipboard clip;
    // The paste takes everything from slot 4 but keeps slot 9's own SlotId.
    copyShipSlot(m(), 4, clip);
    pasteShipSlot(m(), 9, clip);
    MissionShipItem expected = m().Ships[4];
    expected.SlotId = 9;
    EXPECT_EQ(m().Ships[9], expected);
    EXPECT_EQ(m().Ships[4].SlotId, 4);
    EXPECT_EQ(m().Ships[3].WingLeader, 9) << "references are not adjusted";

    // A delete writes the empty slot for that number, with Name "Empty" and ShipIndex -1, while
    // YourShip still names slot 2.
    deleteShipSlot(m(), 2);
    EXPECT_EQ(m().Ships[2], emptyShipSlot(2));
    EXPECT_EQ(m().Ships[2].Name, "Empty");
    EXPECT_EQ(m().Ships[2].ShipIndex, -1);
    EXPECT_EQ(m().Info.YourShip, 2);

    // A paste before any copy writes zeros and an empty name.
    ShipClipboard fresh;
    // A default clipboard holds zero fields and an empty name; the target slot keeps its SlotId.
    pasteShipSlot(m(), 5, fresh);
    EXPECT_EQ(m().Ships[5].ShipIndex, 0);
    EXPECT_EQ(m().Ships[5].WingLeader, 0);
    EXPECT_EQ(m().Ships[5].Name, "");
    EXPECT_EQ(m().Ships[5].SlotId, 5);
}

TEST_F(MissionOps, NavPointsMoveAtTheirNeighbourAndLeaveTheMovedOneOnTheClipboard) {
    NavPointClipboard clip;
    const Mission before = m();
    // true moves nav point 3 one place down the index to 2, swapping it with its neighbour in both
    // Spheres and FlightPath. The result is the new index.
    ASSERT_EQ(moveNavPoint(m(), limits, 3, true, clip), 2);
    EXPECT_EQ(m().Spheres[2].Name, "Nav 3");
    EXPECT_EQ(m().Spheres[3].Name, "Nav 2");
    EXPECT_EQ(m().FlightPath[2], before.FlightPath[3]);
    EXPECT_EQ(m().FlightPath[3], before.FlightPath[2]);
    // A paste without a new copy writes the moved nav point.
    putNavPoint(m(), 6, clip.entries[0]);
    EXPECT_EQ(m().Spheres[6].Name, "Nav 3");
    EXPECT_EQ(m().FlightPath[6], before.FlightPath[3]);

    // No move goes past either end: index 0 cannot go lower and MaxWeypoint cannot go higher, and
    // both give nullopt.
    EXPECT_EQ(moveNavPoint(m(), limits, 0, true, clip), std::nullopt);
    EXPECT_EQ(moveNavPoint(m(), limits, limits.MaxWeypoint, false, clip), std::nullopt);
    ASSERT_EQ(moveNavPoint(m(), limits, 0, false, clip), 1);

    // A delete clears the name, ship list and triggers to their empty values but keeps Unknown1 at
    // 7.
    deleteNavPoint(m(), 4);
    EXPECT_EQ(m().Spheres[4].Name, "");
    EXPECT_EQ(m().Spheres[4].Ships[0], -1);
    EXPECT_EQ(m().Spheres[4].Triggers[0], (TriggerPair{-1, 0}));
    EXPECT_EQ(m().Spheres[4].Unknown1, 7);
    EXPECT_EQ(m().FlightPath[4], MissionFlightPathItem{});

    NavPointClipboard fresh;
    // A default clipboard entry writes zeros, not the -1 a delete leaves.
    putNavPoint(m(), 5, fresh.entries[0]);
    EXPECT_EQ(m().Spheres[5].Ships[0], 0);
    EXPECT_EQ(m().FlightPath[5].Objective, 0);
}

TEST_F(MissionOps, ClearingAMissionResetsItsPartsWithinTheLimits) {
    m().Info.WingName = "Blue";
    m().Info.Carrier = 12;
    campaign->mission(1, 2).Medal = 3;
    limits.MaxFlightPlan = 5;
    // Only entries up to each limit are cleared. With MaxFlightPlan at 5, FlightPlan5 is reset and
    // FlightPlan6 keeps "Go 6".
    clearMissionAt(*module, *campaign, limits, 1, 2);
    EXPECT_EQ(m().Spheres[limits.MaxWeypoint].Name, "");
    EXPECT_EQ(m().Spheres[limits.MaxWeypoint + 1].Name, "Nav 16") << "beyond the limit stays";
    EXPECT_EQ(m().FlightPath[5], MissionFlightPathItem{});
    EXPECT_EQ(m().FlightPath[6].Text, "Go 6");
    EXPECT_EQ(m().Ships[limits.MaxShipSlot], emptyShipSlot(limits.MaxShipSlot));
    // A clear sets YourShip to -1, while Carrier and WingName go back to 0 and empty, and the
    // campaign mission goes back to its default.
    EXPECT_EQ(m().Info.Carrier, 0);
    EXPECT_EQ(m().Info.YourShip, -1);
    EXPECT_EQ(m().Info.WingName, "");
    EXPECT_EQ(campaign->mission(1, 2), CampaignMission{});

    auto briefing = makeBriefing();
    briefing->conversation(1, 2, 3).Active = true;
    briefing->conversation(1, 2, 3).Lines[4] = {true, 1, 2, 3, 4, "[1]", "Hi", "h", "f"};
    // Clearing a briefing turns the conversation off and resets its lines.
    ClearBriefing(*briefing, limits, 1, 2);
    EXPECT_FALSE(briefing->conversation(1, 2, 3).Active);
    EXPECT_EQ(briefing->conversation(1, 2, 3).Lines[4], DialogLine{});
}

TEST_F(MissionOps, ImportsCopyTheirPartsOnly) {
    Mission& to = module->mission(3, 0);
    to.Spheres[1].Name = "Mine";
    to.Info.WingName = "Mine";
    // importShips copies slots 0 to MaxShipSlot, but each destination slot keeps its own SlotId;
    // nav points and info are left untouched.
    importShips(m(), to, limits);
    for (int k = 0; k <= limits.MaxShipSlot; ++k) {
        MissionShipItem expected = m().Ships[static_cast<size_t>(k)];
        expected.SlotId = to.Ships[static_cast<size_t>(k)].SlotId;
        EXPECT_EQ(to.Ships[static_cast<size_t>(k)], expected);
    }
    EXPECT_EQ(to.Spheres[1].Name, "Mine") << "ships mode leaves the nav points";
    EXPECT_EQ(to.Info.WingName, "Mine");

    Mission& other = module->mission(4, 0);
    const auto ships = other.Ships;
    m().Info.WingName = "Red";
    // importMissionBody copies the nav points, the flight path and the info, WingName included,
    // and leaves the destination's ships as they were.
    importMissionBody(m(), other, limits);
    EXPECT_EQ(other.Spheres[3].Name, "Nav 3");
    EXPECT_EQ(other.FlightPath[3], m().FlightPath[3]);
    EXPECT_EQ(other.Info.WingName, "Red");
    EXPECT_EQ(other.Ships, ships) << "without the box the ships stay";

    auto briefing = makeBriefing();
    briefing->conversation(1, 2, 1) = {true, {}};
    briefing->conversation(1, 2, 1).Lines[0] = {true, 0, 0, 0, 0, "", "Hello", "", ""};
    ConversionBlock target;
    // A conversation import copies the lines but keeps the destination's Active flag.
    importConversation(briefing->conversation(1, 2, 1), target, limits);
    EXPECT_FALSE(target.Active) << "the destination's flag stays";
    EXPECT_EQ(target.Lines[0].Text, "Hello");
    MissionConversations all;
    // importBriefing copies every conversation of mission (1, 2) into the set, flags included, so
    // only conversation 1 is on.
    importBriefing(*briefing, 1, 2, all, limits);
    EXPECT_TRUE(all[1].Active);
    EXPECT_FALSE(all[0].Active);
}

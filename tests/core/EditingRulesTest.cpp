/*
 * Unit tests for the editing rules. They cover how a stored list value maps to a list entry and
 * back, which target control an order needs, how every field write is bounded by Limits, and which
 * steps and missing paths a test run reports. They also check how recovery copies are scanned and
 * bad notes set aside, and how the campaign map lays out systems. Most tests are tables of cases
 * checked in a loop. The Edits fixture owns one module and writes each FieldChange an edit helper
 * returns through writeField, so a helper is judged by its effect on the module. The recovery and
 * test-run tests work in a fresh temporary directory from freshDir and remove it at the end.
 */
#include "core/editing/CampaignMap.h"
#include "core/editing/Fields.h"
#include "core/editing/ListRules.h"
#include "core/editing/MissionRules.h"
#include "core/editing/TestRunSteps.h"
#include "core/model/Module.h"
#include "core/profile/GameProfile.h"
#include "core/project/Project.h"
#include "core/project/ProjectLoader.h"
#include "core/project/Recovery.h"
#include "core/util/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace sl;

// In the cases, a ListShape's first number acts as the entry count and its second names the "None"
// entry, or is -1 when the list has none. A value of -1 selects that None entry, or stays -1
// without one. Values 0 to 9 map to themselves. 10 or 57, at or past the count, fall back to entry
// 0 and are reported. A value below -1, such as -7, passes through unreported.
TEST(ListRules, ValueToEntry) {
    const ListShape withNone{10, 9}, withoutNone{10, -1};
    struct Case {
        int value;
        ListShape list;
        int entry;
        bool reported;
    } cases[] = {
        {-1, withNone, 9, false},  {-1, withoutNone, -1, false}, {3, withNone, 3, false},
        {9, withNone, 9, false},   {10, withNone, 0, true},      {57, withoutNone, 0, true},
        {-7, withNone, -7, false}, // below -1: nothing is selected
    };
    for (const Case& c : cases) {
        const ResolvedEntry r = resolveListIndex(c.value, c.list);
        EXPECT_EQ(r.entry, c.entry) << c.value;
        EXPECT_EQ(r.outOfRange, c.reported) << c.value;
    }
    // The out-of-range message puts the field name and the value into a fixed text. The exact
    // wording is pinned here so that any change to it shows up.
    EXPECT_EQ(unknownValueMessage("Ship type", 57),
              "Nieznana wartość w Ship type : 57. Ustawiono wartość na 0.");
}

// readsNone accepts only the exact word, in any letter case, so a trailing blank, a near spelling
// or an empty string fail. standsForNoValue also holds for "preview IMAGE", so it covers more than
// that word.
TEST(ListRules, NoneEntriesAndStoredValues) {
    for (const char* none : {"None", "NONE", "none"})
        EXPECT_TRUE(readsNone(none)) << none;
    for (const char* other : {"None ", "Nonce", "", "Preview image"})
        EXPECT_FALSE(readsNone(other)) << other;
    EXPECT_TRUE(standsForNoValue("preview IMAGE"));
    // storedValue keeps the entry index unless the None entry was picked. Then it stores -1, or
    // the third argument when one is given.
    EXPECT_EQ(storedValue(4, false), 4);
    EXPECT_EQ(storedValue(9, true), -1);
    EXPECT_EQ(storedValue(9, true, 0), 0); // lists whose "None" means 0
}

// shipTypeLabel gives "None" for -1 and an empty name for an index with no name set, such as 99.
// missionLabel counts from 1 where the index counts from 0. conversationLabel gives the debriefing
// title only for conversation 2 with number 1, and a numbered title otherwise.
TEST(ListRules, Labels) {
    GameProfile p;
    p.ShipTypeNames[2] = "Lancer";
    EXPECT_EQ(slotLabel(4, shipTypeLabel(p, 2)), "Slot 4 (Lancer)");
    EXPECT_EQ(slotLabel(0, shipTypeLabel(p, -1)), "Slot 0 (None)");
    EXPECT_EQ(slotLabel(1, shipTypeLabel(p, 99)), "Slot 1 ()");
    EXPECT_EQ(missionLabel(0), "Mission 1");
    EXPECT_EQ(conversationLabel(2, 1), "Mission debriefing");
    EXPECT_EQ(conversationLabel(0, 1), "CONVERSATION 1");
    EXPECT_EQ(conversationLabel(3, 5), "CONVERSATION 5");
    EXPECT_EQ(lineLabel(7), "TEXT 7");
}

// Each order has two controls: the one shown when an existing order is displayed, and the one set
// up when an order is newly chosen. They differ at -1, which shows a number but leaves the control
// unchanged when chosen, and at 11, which keeps the control when shown but switches to a number
// when chosen.
TEST(MissionRules, TargetControlsByOrder) {
    using T = TargetControl;
    struct Case {
        int order;
        T shown;
        T chosen;
    } cases[] = {
        {-1, T::Number, T::Unchanged}, {0, T::Number, T::Number},
        {1, T::ShipList, T::ShipList}, {4, T::ShipList, T::ShipList},
        {5, T::Number, T::Number},     {6, T::NavPointList, T::NavPointList},
        {8, T::Number, T::Number},     {10, T::ShipList, T::ShipList},
        {11, T::Unchanged, T::Number}, {13, T::Unchanged, T::Unchanged},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(targetControlWhenShown(c.order), c.shown) << c.order;
        EXPECT_EQ(targetControlWhenChosen(c.order), c.chosen) << c.order;
    }
    // objectiveTarget picks nav points for objectives 0 and 5 and ships for 3. With the second
    // argument true it hides the target, whatever the objective.
    EXPECT_EQ(objectiveTarget(0, false), ObjectiveTarget::NavPointList);
    EXPECT_EQ(objectiveTarget(5, false), ObjectiveTarget::NavPointList);
    EXPECT_EQ(objectiveTarget(3, false), ObjectiveTarget::ShipList);
    EXPECT_EQ(objectiveTarget(8, true), ObjectiveTarget::Hidden);
    // Speed is stored in tenths of the shown value. 48 shows as 480, and 485 is stored as 48, so
    // the remainder is dropped. speedMaximum(0) puts no upper bound.
    EXPECT_EQ(speedShown(48), 480);
    EXPECT_EQ(speedStored(485), 48);
    EXPECT_EQ(speedMaximum(0), std::numeric_limits<int>::max());
}

// Each test gets a fresh module from makeModule and default Limits. slot addresses system 1,
// mission 2, ship 3, the same record ship() returns, so changes computed for slot land where
// ship() reads them. apply writes each change's after value and stops at the first write that is
// refused.
class Edits : public ::testing::Test {
protected:
    std::unique_ptr<Module> module = makeModule();
    Limits limits;
    const ItemRef slot{Scope::ShipSlot, 1, 2, 3};
    MissionShipItem& ship() { return module->mission(1, 2).Ships[3]; }
    void apply(const std::vector<FieldChange>& changes) {
        for (const FieldChange& c : changes)
            ASSERT_TRUE(writeField(*module, limits, c.ref, c.key, c.after));
    }
};

// A listed order is stored and the target reset to 0. Choosing the None entry stores -1 and also
// resets the target. An order outside the table (13) is stored as given and leaves the target at
// 7, which matches targetControlWhenChosen(13) being Unchanged.
TEST_F(Edits, ChoosingAnOrder) {
    ship().MissionType = 2;
    ship().Target = 7;
    apply(orderChosen(*module, limits, slot, 6, false));
    EXPECT_EQ(ship().MissionType, 6);
    EXPECT_EQ(ship().Target, 0);
    ship().Target = 7;
    apply(orderChosen(*module, limits, slot, 14, true)); // "None"
    EXPECT_EQ(ship().MissionType, -1);
    EXPECT_EQ(ship().Target, 0);
    ship().Target = 7;
    apply(orderChosen(*module, limits, slot, 13, false)); // outside the table
    EXPECT_EQ(ship().MissionType, 13);
    EXPECT_EQ(ship().Target, 7);
}

// Choosing an objective resets its target to 0 but keeps the entry's text. Choosing None stores -1
// and replaces the text with a single blank.
TEST_F(Edits, ObjectivesAndTriggers) {
    const ItemRef entry{Scope::FlightPlan, 1, 2, 4};
    MissionFlightPathItem& e = module->mission(1, 2).FlightPath[4];
    e.Text = "Keep";
    e.Target = 3;
    apply(objectiveChosen(*module, limits, entry, 2, false));
    EXPECT_EQ(e.Objective, 2);
    EXPECT_EQ(e.Target, 0);
    EXPECT_EQ(e.Text, "Keep");
    apply(objectiveChosen(*module, limits, entry, 9, true));
    EXPECT_EQ(e.Objective, -1);
    EXPECT_EQ(e.Text, " ");

    // Deleting a trigger resets its pair to {-1, 0}, whatever the pair held before.
    const ItemRef nav{Scope::NavPoint, 1, 2, 4};
    module->mission(1, 2).Spheres[4].Triggers[2] = {3, 5};
    apply(triggerDeleted(*module, limits, nav, 2));
    EXPECT_EQ(module->mission(1, 2).Spheres[4].Triggers[2], (TriggerPair{-1, 0}));
}

// isValid and writeField must agree on every case. An index one past MaxShipSlot, MaxSystem or
// MaxMission is refused, and so is a negative item. NavShip element 10 is refused where 9 passes,
// and so is a ship-slot field on a nav point. Text fields get a string and others the number 5, so
// each valid case can actually be written.
TEST_F(Edits, NothingOutsideTheLimitsIsReachable) {
    struct Case {
        ItemRef ref;
        FieldKey key;
        bool valid;
    } cases[] = {
        {{Scope::ShipSlot, 1, 2, 3}, {Field::SpeedSize}, true},
        {{Scope::ShipSlot, 1, 2, limits.MaxShipSlot + 1}, {Field::SpeedSize}, false},
        {{Scope::ShipSlot, limits.MaxSystem + 1, 0, 0}, {Field::SpeedSize}, false},
        {{Scope::ShipSlot, 0, limits.MaxMission + 1, 0}, {Field::SpeedSize}, false},
        {{Scope::ShipSlot, 0, 0, -1}, {Field::SpeedSize}, false},
        {{Scope::NavPoint, 0, 0, limits.MaxWeypoint}, {Field::NavShip, 9}, true},
        {{Scope::NavPoint, 0, 0, 0}, {Field::NavShip, 10}, false},
        {{Scope::NavPoint, 0, 0, 0}, {Field::SpeedSize}, false}, // a field of another record
        {{Scope::MissionInfo, 0, 0, 0}, {Field::Convoy, 7}, true},
        {{Scope::System, limits.MaxSystem, 0, 0}, {Field::SystemName}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isValid(limits, c.ref, c.key), c.valid) << fieldName(c.key) << " " << c.ref.item;
        EXPECT_EQ(writeField(*module, limits, c.ref, c.key,
                             isTextField(c.key.field) ? FieldValue(std::string("x")) : FieldValue(5)),
                  c.valid);
    }
    // Of all the cases, only the first writes SpeedSize of slot 3, so reading it back gives the 5
    // written in the loop.
    EXPECT_EQ(readField(*module, limits, {Scope::ShipSlot, 1, 2, 3}, {Field::SpeedSize}), FieldValue(5));
    // fieldName adds the element index. For Position, index 1 names the Y axis. For Convoy the
    // ship is counted from 1, so index 2 reads as ship 3.
    EXPECT_EQ(fieldName({Field::Position, 1}), "Ship position Y");
    EXPECT_EQ(fieldName({Field::Convoy, 2}), "Convoy ship 3");
}

// A module-only run exports the module and then shows the run dialog. AllAndTest exports the
// campaign, the briefing and the module first. For this profile, missionTestRefused refuses only
// the single-mission run, and only while DefaultSl1Test is false.
TEST(TestRunSteps, StepsByCommand) {
    using S = TestRunStep;
    EXPECT_EQ(testRunSteps(TestRunKind::ModuleAndTest, true, true),
              (std::vector<S>{S::ExportModule, S::ShowRunDialog}));
    EXPECT_EQ(testRunSteps(TestRunKind::AllAndTest, true, true),
              (std::vector<S>{S::ExportCampaign, S::ExportBriefing, S::ExportModule, S::ShowRunDialog}));
    EXPECT_EQ(testRunSteps(TestRunKind::Mission, false, false),
              (std::vector<S>{S::ExportModule, S::ShowRunDialog}));
    GameProfile p;
    p.Game = "sl1vr1";
    p.DefaultSl1Test = false;
    EXPECT_TRUE(missionTestRefused(TestRunKind::Mission, p));
    EXPECT_FALSE(missionTestRefused(TestRunKind::AllAndTest, p));
    p.DefaultSl1Test = true;
    EXPECT_FALSE(missionTestRefused(TestRunKind::Mission, p));
}

namespace {
// mkdtemp replaces the trailing XXXXXX in place and creates the directory, so afterwards pattern
// holds the new name. A null return means no directory was made.
fs::path freshDir() {
    std::string pattern = (fs::temp_directory_path() / "slmed_edit_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary directory");
    return pattern;
}
} // namespace

// missingForTestRun checks the tool first, then each plan's source file, then the destination's
// parent folder. It returns the first of these that does not exist, or nullopt once all are
// present. The destination file itself never has to exist.
TEST(TestRunSteps, TheFirstMissingPathIsNamed) {
    const fs::path dir = freshDir();
    const fs::path tool = dir / "tool";
    const std::vector<CopyPlan> plan{{dir / "MOD.000", dir / "GAMEDAT" / "MODULE.000"}};
    EXPECT_EQ(missingForTestRun(tool, plan), tool);
    writeFileAtomic(tool, "x");
    EXPECT_EQ(missingForTestRun(tool, plan), dir / "MOD.000");
    writeFileAtomic(dir / "MOD.000", "x");
    EXPECT_EQ(missingForTestRun(tool, plan), dir / "GAMEDAT");
    fs::create_directories(dir / "GAMEDAT");
    EXPECT_EQ(missingForTestRun(tool, plan), std::nullopt);
    fs::remove_all(dir);
}

// Three recovery entries are written: one for an unsaved project (empty path), one for a project
// file that never existed, and one whose copy is then deleted. A note with no section and an empty
// ini beside it make an unreadable recovery.
TEST(Recovery, CopiesAreFoundWhenNewerThanTheirProjectAndBadNotesAreSetAside) {
    const fs::path dir = freshDir();
    Project p;
    p.ProjectGameIndex = 3;
    const RecoveryEntry unsaved = writeRecovery(dir / "r", recoveryStem("", 1), p, "");
    const RecoveryEntry gone =
        writeRecovery(dir / "r", recoveryStem(dir / "gone.ini", 1), p, dir / "gone.ini");
    const RecoveryEntry noCopy =
        writeRecovery(dir / "r", recoveryStem(dir / "nocopy.ini", 1), p, dir / "nocopy.ini");
    fs::remove(noCopy.copy);
    writeFileAtomic(dir / "r" / "recovery-bad.note", "no section");
    writeFileAtomic(dir / "r" / "recovery-bad.ini", "");
    // A bad note of the same name set aside before stays as it was.
    fs::create_directories(dir / "r" / "unreadable");
    writeFileAtomic(dir / "r" / "unreadable" / "recovery-bad.note", "older");
    // The scan offers the two entries that still have copies, each with the game index 3 of the
    // saved project. The entry without a copy is listed apart by its original path. The bad note
    // and its ini move into "unreadable" with "-1" added to their names, because a note of that
    // name is already there.
    const RecoveryScan scan = scanRecoveries(dir / "r");
    EXPECT_EQ(scan.offers.size(), 2u);
    for (const RecoveryEntry& e : scan.offers)
        EXPECT_EQ(e.gameIndex, 3);
    ASSERT_EQ(scan.copyMissing.size(), 1u);
    EXPECT_EQ(scan.copyMissing[0].original, dir / "nocopy.ini");
    ASSERT_EQ(scan.unreadable.size(), 1u);
    EXPECT_EQ(scan.unreadable[0], dir / "r" / "unreadable" / "recovery-bad-1.note");
    EXPECT_EQ(readFile(scan.unreadable[0]), "no section");
    EXPECT_EQ(readFile(dir / "r" / "unreadable" / "recovery-bad-1.ini"), "");
    EXPECT_EQ(readFile(dir / "r" / "unreadable" / "recovery-bad.note"), "older");
    EXPECT_FALSE(fs::exists(dir / "r" / "recovery-bad.note"));
    // After all three entries are removed, a second scan finds nothing, so removeRecovery also
    // clears the entry whose copy was already gone.
    removeRecovery(unsaved);
    removeRecovery(gone);
    removeRecovery(noCopy);
    const RecoveryScan after = scanRecoveries(dir / "r");
    EXPECT_TRUE(after.offers.empty() && after.copyMissing.empty() && after.unreadable.empty());
    fs::remove_all(dir);
}

// Systems 1 to 6 each get one node, indexed s-1; system 0 gets none. System 1 is in column 0. Its
// targets 2 and 3 share column 1, with 3 in row 1. System 4, reached from 2 and from 3, is in
// column 2. The unreached systems 5 and 6 share the extra column 3, one per row, so there are 4
// columns.
TEST(CampaignMap, ColumnsFollowFirstReachAndMarkWhatIsOff) {
    auto campaign = makeCampaign();
    Limits l;
    l.MaxSystem = 6;
    auto branch = [&](int s, int success, int failure) {
        campaign->system(s).Branch.SuccessSeries = success;
        campaign->system(s).Branch.FailureSeries = failure;
    };
    for (int s = 0; s <= 6; ++s)
        branch(s, -1, -1);
    branch(1, 2, 3);
    branch(2, 4, 1);  // a cycle back to the start
    branch(3, 4, 9);  // past MaxSystem
    branch(4, 0, -1); // back to system 0
    campaign->system(1).Branch.SuccessShip = 5;
    // 5 and 6 are reached by nothing.
    const CampaignMapLayout map = layoutCampaignMap(*campaign, l);
    ASSERT_EQ(map.nodes.size(), 6u);
    auto node = [&](int s) { return map.nodes[static_cast<size_t>(s - 1)]; };
    EXPECT_EQ(node(1).column, 0);
    EXPECT_EQ(node(2).column, 1);
    EXPECT_EQ(node(3).column, 1);
    EXPECT_EQ(node(3).row, 1);
    EXPECT_EQ(node(4).column, 2);
    EXPECT_FALSE(node(5).reachable);
    EXPECT_EQ(node(5).column, 3);
    EXPECT_EQ(node(6).row, 1);
    EXPECT_EQ(map.columns, 4);
    // There are seven edges, one per branch value other than -1: two each from systems 1, 2 and 3
    // and one from 4. Two of them are marked broken. The success edge out of system 1 carries its
    // SuccessShip.
    int broken = 0;
    for (const CampaignMapEdge& e : map.edges) {
        broken += e.broken;
        if (e.from == 1 && e.success) {
            EXPECT_EQ(e.ship, 5);
        }
    }
    EXPECT_EQ(broken, 2);
    EXPECT_EQ(map.edges.size(), 7u);
}

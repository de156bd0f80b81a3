// Game profiles: limits, switches and value lists.
#include "ProjectTestSupport.h"

using namespace projecttest;

// Each case feeds Configure key lines to configure() and checks the game type, family, four limits
// and default executable it ends up with. With no keys the profile is sl1 with 15, 15, 31, 15 and
// sl.exe, while sl2 starts from 15, 9, 15, 9 and sl2.exe. The table also records that
// MaxSystem=31, a non-numeric MaxSystem, any MaxWeypoint and an empty value all leave the default
// in place, and that GameType and DefaultSlExe are lowercased.
TEST(GameProfileTest, ConfigureKeysAndFamilyDefaults) {
    struct Case {
        const char* keys;
        const char* gameType;
        int maxSystem, maxWeypoint, maxShipSlot, maxFlightPlan;
        const char* exe;
    } cases[] = {
        {"", "sl1", 15, 15, 31, 15, "sl.exe"},
        {"GameType=SL2", "sl2", 15, 9, 15, 9, "sl2.exe"},
        {"GameType=sl3", "sl3", 15, 15, 31, 15, "sl.exe"},
        {"MaxSystem=31", "sl1", 15, 15, 31, 15, "sl.exe"},
        {"MaxSystem=30", "sl1", 30, 15, 31, 15, "sl.exe"},
        {"MaxSystem=ten", "sl1", 15, 15, 31, 15, "sl.exe"},
        {"MaxWeypoint=20", "sl1", 15, 15, 31, 15, "sl.exe"},
        {"MaxWeypoint=5", "sl1", 15, 15, 31, 15, "sl.exe"},
        {"GameType=sl2\nMaxWeypoint=20", "sl2", 15, 9, 15, 9, "sl2.exe"},
        {"GameType=sl2\nMaxShipSlot=40", "sl2", 15, 9, 40, 9, "sl2.exe"},
        {"MaxShipSlot=20\nMaxFlightPlan=7", "sl1", 15, 15, 20, 7, "sl.exe"},
        {"GameType=sl2\nMaxFlightPlan=", "sl2", 15, 9, 15, 9, "sl2.exe"},
        {"GameType=sl2\nDefaultSlExe=", "sl2", 15, 9, 15, 9, "sl2.exe"},
        {"DefaultSlExe=Game.EXE", "sl1", 15, 15, 31, 15, "game.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const GameProfile p = configure(c.keys);
        EXPECT_EQ(p.GameType, c.gameType);
        // Only the type "sl2" maps to the second family, so the unknown "sl3" case expects the
        // first family.
        EXPECT_EQ(p.family(), std::string(c.gameType) == "sl2" ? GameFamily::Sl2 : GameFamily::Sl1);
        EXPECT_EQ(p.limits.MaxSystem, c.maxSystem);
        EXPECT_EQ(p.limits.MaxWeypoint, c.maxWeypoint);
        EXPECT_EQ(p.limits.MaxShipSlot, c.maxShipSlot);
        EXPECT_EQ(p.limits.MaxFlightPlan, c.maxFlightPlan);
        EXPECT_EQ(p.DefaultSlExe, c.exe);
        // None of these inputs counts as clamped, even those whose value is ignored.
        EXPECT_TRUE(p.clampedLimits.empty());
    }
}

// A limit above or below the range the model allows is pulled to the nearest bound and reported as
// "Name old -> new". MaxShipSlot=61 is kept without a report, so 61 is the inclusive top. The sl2
// case shows the same bound applies even though that family's default is only 15; negative values
// go to 0.
TEST(GameProfileTest, LimitsBeyondTheModelAreClampedAndReported) {
    struct Case {
        const char* keys;
        // A pointer to member lets one loop check whichever limit a case names.
        int Limits::*limit;
        int expected;
        const char* reported; // nullptr: nothing clamped
    } cases[] = {
        {"MaxShipSlot=80", &Limits::MaxShipSlot, 61, "MaxShipSlot 80 -> 61"},
        {"MaxShipSlot=61", &Limits::MaxShipSlot, 61, nullptr},
        {"GameType=sl2\nMaxShipSlot=62", &Limits::MaxShipSlot, 61, "MaxShipSlot 62 -> 61"},
        {"MaxMission=12", &Limits::MaxMission, 11, "MaxMission 12 -> 11"},
        {"MaxMission=-1", &Limits::MaxMission, 0, "MaxMission -1 -> 0"},
        {"MaxFlightPlan=26", &Limits::MaxFlightPlan, 25, "MaxFlightPlan 26 -> 25"},
        {"MaxBriefing=7", &Limits::MaxBriefing, 6, "MaxBriefing 7 -> 6"},
        {"MaxBriefingConversation=101", &Limits::MaxBriefingConversation, 100,
         "MaxBriefingConversation 101 -> 100"},
        {"MaxSystem=-5", &Limits::MaxSystem, 0, "MaxSystem -5 -> 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const GameProfile p = configure(c.keys);
        EXPECT_EQ(p.limits.*c.limit, c.expected);
        // The report list holds exactly one line when something was clamped and is empty
        // otherwise.
        EXPECT_EQ(p.clampedLimits,
                  c.reported ? std::vector<std::string>{c.reported} : std::vector<std::string>{});
    }
}

TEST(GameProfileTest, GameAndTestSwitch) {
    struct Case {
        const char* keys;
        const char* gameBefore;
        bool testBefore;
        const char* game;
        bool test;
    } cases[] = {
        {"GameSL=SL1VR2\nGame=sl2", "sl1", false, "sl1vr2", false},
        {"Game=SL2IW1", "sl1", false, "sl2iw1", false},
        {"", "??", false, "??", false},
        {"GameSL=sl1vr1\nDefaultSl1Test=1", "", false, "sl1vr1", true},
        {"GameSL=sl1vr1\nDefaultSl1Test=0", "", true, "sl1vr1", false},
        {"GameSL=sl1vr1", "", true, "sl1vr1", true},
        {"GameSL=sl1\nDefaultSl1Test=1", "", false, "sl1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The keys are wrapped in a [Configure] section so profileOf reads them as that section.
        const GameProfile p =
            profileOf(std::string("[Configure]\n") + c.keys + "\n", c.gameBefore, c.testBefore);
        EXPECT_EQ(p.Game, c.game);
        EXPECT_EQ(p.DefaultSl1Test, c.test);
    }
}

// Lists differ in how they treat gaps: Pilot drops the missing key 1 and the empty key 4, Triggers
// keeps the empty key 1 as "", and DescriptionNav drops the gap and strips the double quotes.
// System drops its empty entry and is filled out to MaxSystem=20 with generated "New System"
// names. Missing or empty ship names read as "None", and a speed is set only for the ship with a
// Ship_info section.
TEST(GameProfileTest, ValueLists) {
    const GameProfile p = profileOf(R"([Configure]
MaxSystem=20
[Pilot]
0=Rookie
2=Veteran
3=Ace
4=
[Triggers]
0=Open nav
1=
3=Close nav
[DescriptionNav]
0=Go to "Nav 1" now
7=Hold "here"
[System]
0=Home
1=
2=Far Reach
[Ship]
0=Dart
2=
[Ship_info_3]
Speed=250
)");
    EXPECT_EQ(p.lists.Pilot, (std::vector<std::string>{"Rookie", "Veteran", "Ace"}));
    EXPECT_EQ(p.lists.Triggers, (std::vector<std::string>{"Open nav", "", "Close nav"}));
    EXPECT_EQ(p.lists.DescriptionNav, (std::vector<std::string>{"Go to Nav 1 now", "Hold here"}));
    EXPECT_EQ(p.lists.System, (std::vector<std::string>{"Home", "Far Reach", "New System16", "New System17",
                                                        "New System18", "New System19", "New System20"}));
    EXPECT_EQ(p.ShipTypeNames[0], "Dart");
    EXPECT_EQ(p.ShipTypeNames[1], "None");
    EXPECT_EQ(p.ShipTypeNames[2], "None");
    EXPECT_EQ(p.ShipSpeedLimits[3], 250);
    EXPECT_EQ(p.ShipSpeedLimits[0], 0);
}

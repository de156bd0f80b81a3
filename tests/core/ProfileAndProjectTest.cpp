// Game profiles, the module part of project files, whole projects opened and
// saved, and the command-line tool that does the same in batch.
#include "CliRun.h"
#include "TempDir.h"
#include "TestText.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GameProfile.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/projectfiles/ModuleProject.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sl;

namespace {

using testtext::crlf;

// Each search restarts one character after the last match, so overlapping matches count: "aa"
// occurs twice in "aaa".
size_t countOf(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

// The first line where two texts differ, for readable failures on large files.
std::string firstDifference(const std::string& a, const std::string& b) {
    // Splits both texts at '\n' in step from one shared offset. The lines read so far are equal,
    // so that offset is the start of the current line in both texts.
    size_t begin = 0, line = 1;
    while (true) {
        const size_t ea = a.find('\n', begin), eb = b.find('\n', begin);
        // When no newline follows, substr with npos takes the rest of the text.
        const std::string la = a.substr(begin, ea == std::string::npos ? ea : ea - begin);
        const std::string lb = b.substr(begin, eb == std::string::npos ? eb : eb - begin);
        if (la != lb)
            return "line " + std::to_string(line) + ":\n  " + la + "\n  " + lb;
        // The lines so far are equal. If either text has no more lines, the result is "" only when
        // both end here.
        if (ea == std::string::npos || eb == std::string::npos)
            return ea == eb ? "" : "line " + std::to_string(line) + ": one text ends here";
        begin = ea + 1;
        ++line;
    }
}

// Loads a profile from the text alone, with a program directory that does not exist. gameBefore
// and testBefore go to LoadGameProfile, and the GameAndTestSwitch cases show they are kept when
// the text names no game or test flag.
GameProfile profileOf(const std::string& text, const std::string& gameBefore = "", bool testBefore = false) {
    return LoadGameProfile(IniDocument::parse(text), fs::path("/nonexistent/slmed_no_program_dir"),
                           gameBefore, testBefore);
}

// Wraps the keys in a [Configure] section; an empty keys string gives the family defaults.
GameProfile configure(const std::string& keys) {
    return profileOf("[Configure]\n" + keys + "\n");
}

// The module a load with this profile makes of the text: reset, then read.
std::unique_ptr<Module> readModule(const std::string& text, const GameProfile& p,
                                   bool missionConvert = false) {
    // The reset comes first, so anything the text lacks keeps the profile's defaults.
    auto module = makeModule();
    module->resetForProfile(p.limits);
    ReadModuleProject(IniDocument::parse(text), "project.ini", p, missionConvert, *module);
    return module;
}

// The first family's ship line in 18 bar-separated fields: six numbers, position, orientation and
// ten numbers.
const std::string kPipeShip = "5|1|2|3|4|5|100,-200,300|1,2,3|6|250|7|2|8|9|10|-1|11|12";
// The same values as kPipeShip, each after a label. It reads only when the labelled switch is on.
const std::string kLabelledShip =
    "Type: 5; Side: 1; FlightLeader: 2; Unkn1: 3; MissionType: 4; Sphere: 5; Position: 100, -200, 300; "
    "Orientation: 1, 2, 3; FormationSlot: 6; Speed/Size: 250; Unkn3: 7; Pilot: 2; Unkn4: 8; Unkn5: 9; "
    "Status: 10; "
    "WingLeader: -1; Formation: 11; Target: 12";

} // namespace

// ---------------------------------------------------------------------------
// Game profiles

TEST(GameProfileTest, ConfigureKeysAndFamilyDefaults) {
    // The first family defaults to MaxSystem 15, MaxWeypoint 15, MaxShipSlot 31, MaxFlightPlan 15
    // and sl.exe; the second to MaxWeypoint 9, MaxShipSlot 15, MaxFlightPlan 9 and sl2.exe.
    // GameType is lowered, and an unknown type keeps its name but gets the first family.
    // MaxWeypoint cannot be set. MaxSystem 31 and a non-number fall back to 15, while 30 is taken.
    // Empty values keep the default, and the exe name is lowered.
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
        EXPECT_EQ(p.family(), std::string(c.gameType) == "sl2" ? GameFamily::Sl2 : GameFamily::Sl1);
        EXPECT_EQ(p.limits.MaxSystem, c.maxSystem);
        EXPECT_EQ(p.limits.MaxWeypoint, c.maxWeypoint);
        EXPECT_EQ(p.limits.MaxShipSlot, c.maxShipSlot);
        EXPECT_EQ(p.limits.MaxFlightPlan, c.maxFlightPlan);
        EXPECT_EQ(p.DefaultSlExe, c.exe);
        // No case here reports a clamped limit.
        EXPECT_TRUE(p.clampedLimits.empty());
    }
}

TEST(GameProfileTest, LimitsBeyondTheModelAreClampedAndReported) {
    struct Case {
        const char* keys;
        // A pointer to the Limits member under test, so one loop checks whichever field a case
        // names.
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
    // A value past the model is set to the nearest bound and reported as "key old -> new":
    // MaxShipSlot 80 becomes 61 and MaxMission -1 becomes 0. A value at the bound, such as 61, is
    // taken without a report.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const GameProfile p = configure(c.keys);
        EXPECT_EQ(p.limits.*c.limit, c.expected);
        EXPECT_EQ(p.clampedLimits,
                  c.reported ? std::vector<std::string>{c.reported} : std::vector<std::string>{});
    }
}

TEST(GameProfileTest, GameAndTestSwitch) {
    // GameSL wins over Game, and both are lowered; with neither, gameBefore stays. DefaultSl1Test
    // sets the test flag for sl1vr1, and without the key testBefore stays; for sl1 the flag is
    // false even with DefaultSl1Test=1.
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
        const GameProfile p =
            profileOf(std::string("[Configure]\n") + c.keys + "\n", c.gameBefore, c.testBefore);
        EXPECT_EQ(p.Game, c.game);
        EXPECT_EQ(p.DefaultSl1Test, c.test);
    }
}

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
    // Pilot drops both the missing 1 and the empty 4. Triggers keeps the empty 1 but adds nothing
    // for the missing 2.
    EXPECT_EQ(p.lists.Pilot, (std::vector<std::string>{"Rookie", "Veteran", "Ace"}));
    EXPECT_EQ(p.lists.Triggers, (std::vector<std::string>{"Open nav", "", "Close nav"}));
    // Double quotes are removed from DescriptionNav texts.
    EXPECT_EQ(p.lists.DescriptionNav, (std::vector<std::string>{"Go to Nav 1 now", "Hold here"}));
    // The empty 1 is dropped and the missing 3 to 15 add nothing, while 16 up to MaxSystem 20 are
    // filled with "New System" and the number.
    EXPECT_EQ(p.lists.System, (std::vector<std::string>{"Home", "Far Reach", "New System16", "New System17",
                                                        "New System18", "New System19", "New System20"}));
    // A ship type name that is missing or empty reads as "None".
    EXPECT_EQ(p.ShipTypeNames[0], "Dart");
    EXPECT_EQ(p.ShipTypeNames[1], "None");
    EXPECT_EQ(p.ShipTypeNames[2], "None");
    // Only ship type 3 has a Ship_info section, so every other speed limit is 0.
    EXPECT_EQ(p.ShipSpeedLimits[3], 250);
    EXPECT_EQ(p.ShipSpeedLimits[0], 0);
}

// ---------------------------------------------------------------------------
// Module reader

TEST(ModuleReaderTest, ProjectWithOnlyConfigLoadsAllDefaults) {
    // sl2Off is the second family's default slot; sl2On adds what the labelled-format switch
    // changes.
    MissionShipItem sl2Off;
    sl2Off.ShipIndex = 0;
    sl2Off.MissionType = -1;
    sl2Off.Unknown3 = 3;
    sl2Off.Status = 8;
    sl2Off.Formation = -1;
    MissionShipItem sl2On = sl2Off;
    sl2On.AlternateShip = 1;
    sl2On.Side = 2;
    struct Case {
        const char* gameType;
        bool missionConvert;
        MissionShipItem ship; // the slot number aside
    } cases[] = {
        {"sl1", false, MissionShipItem{}},
        {"sl1", true, MissionShipItem{}},
        {"sl2", false, sl2Off},
        {"sl2", true, sl2On},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameType) + (c.missionConvert ? " labelled" : ""));
        const GameProfile p =
            configure(std::string("GameType=") + c.gameType + "\nMaxSystem=20\nMaxMission=1");
        // A file holding only [Config]; everything else comes from the reset for the profile.
        const auto module = readModule("[Config]\r\nGame = sl1\r\n", p, c.missionConvert);
        // Past system 15, the reset names systems "New System" with their number.
        for (int s = 0; s <= 20; ++s)
            EXPECT_EQ(module->Systems[static_cast<size_t>(s)].Header.Name,
                      s <= 15 ? "" : "New System" + std::to_string(s));
        for (int s = 0; s <= 20; ++s)
            for (int m = 0; m <= 1; ++m) {
                const Mission& mission = module->mission(s, m);
                ASSERT_EQ(mission.Info, MissionInfoItem{});
                for (int n = 0; n <= p.limits.MaxWeypoint; ++n) {
                    ASSERT_EQ(mission.Spheres[static_cast<size_t>(n)].Name, "");
                    ASSERT_EQ(mission.Spheres[static_cast<size_t>(n)].Wave, 0);
                }
                // Slot k must equal the expected default with its own SlotId, and the name is
                // trimmed before the compare.
                for (int k = 0; k <= p.limits.MaxShipSlot; ++k) {
                    MissionShipItem ship = mission.Ships[static_cast<size_t>(k)];
                    ship.Name = trim(ship.Name); // the labelled default pads the name with blanks
                    MissionShipItem expected = c.ship;
                    expected.SlotId = k;
                    ASSERT_EQ(ship, expected) << "S" << s << "M" << m << " Ship" << k;
                }
                ASSERT_EQ(trim(mission.FlightPath[0].Text), "");
                ASSERT_EQ(mission.FlightPath[0].Objective, -1);
            }
    }
}

TEST(ModuleReaderTest, PlainKeys) {
    const GameProfile p = configure("MaxSystem=17\nMaxMission=0");
    // The second [s0m0] adds to S0M0. LandingShip comes from it, and the first WingName, Red Wing,
    // is kept over the two later ones.
    const auto module = readModule(R"([System]
0=Home empty Base
1=Empty Quarter
2=empty
17=Far Reach
[S0M0]
InitialSphere = north
Carrier = 4
YourShip =
Unknown = -7
Convoy = [3, 4,-1,-1,-1,-1,-1, 9]
WingName = Red Wing
WingName = Blue Wing
TakeoffShip = 2
[s0m0]
wingname = Green Wing
LandingShip = 5
)",
                                   p);
    // "empty" inside a name is removed and the blanks beside it stay, which leaves two; a name
    // that is just "empty" becomes "".
    EXPECT_EQ(module->Systems[0].Header.Name, "Home  Base");
    EXPECT_EQ(module->Systems[1].Header.Name, "Empty Quarter");
    EXPECT_EQ(module->Systems[2].Header.Name, "");
    EXPECT_EQ(module->Systems[17].Header.Name, "New System17");
    MissionInfoItem expected;
    expected.Carrier = 4;
    expected.Unknown = -7;
    expected.Convoy = {3, 4, -1, -1, -1, -1, -1, 9};
    expected.WingName = "Red Wing";
    expected.TakeoffShip = 2; // read for both families
    expected.LandingShip = 5;
    EXPECT_EQ(module->mission(0, 0).Info, expected);
}

TEST(ModuleReaderTest, LabelledShipLineReadsLikeThePipeLine) {
    const GameProfile p = configure("MaxSystem=1\nMaxMission=0");
    // Reads the pipe line with the switch off, as the value the other two reads must match.
    const MissionShipItem fromPipe =
        readModule("[S1M0]\nShip0=" + kPipeShip + "\n", p)->mission(1, 0).Ships[0];
    EXPECT_EQ(fromPipe.ShipIndex, 5);
    EXPECT_EQ(fromPipe.Position, (Vec3{100, -200, 300}));
    EXPECT_EQ(fromPipe.Target, 12);
    // Labelled with the switch, and pipe with the switch: both must give the same slot as the
    // reference.
    EXPECT_EQ(readModule("[S1M0]\nShip0=" + kLabelledShip + "\n", p, true)->mission(1, 0).Ships[0], fromPipe);
    EXPECT_EQ(readModule("[S1M0]\nShip0=" + kPipeShip + "\n", p, true)->mission(1, 0).Ships[0], fromPipe);
}

TEST(ModuleReaderTest, ErrorsNameFileSectionAndKey) {
    struct Case {
        const char* gameType;
        std::string project;
        const char* section;
        const char* key;
        std::string message;
    } cases[] = {
        // Without the switch the labels make the line one field that is no number.
        {"sl1", "[S1M0]\nShip0=" + kLabelledShip, "S1M0", "Ship0",
         "\"" + kLabelledShip + "\" is an invalid integer"},
        // A line that ends too early names the missing field and how many the line should have.
        {"sl1", "[S0M1]\nSphere3=Nav|1|0,0,0|100", "S0M1", "Sphere3",
         "List index out of bounds (4): field 5 \"Trigger 1\" is missing; the line has 4 fields, 10 "
         "expected"},
        {"sl2", "[S0M1]\nSphere0=Nav|1|0,0,0|100|3|4", "S0M1", "Sphere0",
         "List index out of bounds (6): field 7 \"Trigger 1\" is missing; the line has 6 fields, 15 "
         "expected"},
        {"sl1", "[S1M1]\nConvoy=[1,2]", "S1M1", "Convoy",
         "List index out of bounds (2): \"Convoy\" has 2 numbers, 8 expected"},
        {"sl1", "[S0M0]\nFlightPlan2=x|0|Go", "S0M0", "FlightPlan2", "\"x\" is an invalid integer"},
        {"sl2", "[S1M0]\nMap5=0|0,0,0|[0,0]|L|True", "S1M0", "Map5",
         "List index out of bounds (2): \"Unknowns\" has 2 numbers, 3 expected"},
        {"sl2", "[S1M0]\nFlightPlan0=4", "S1M0", "FlightPlan0",
         "List index out of bounds (1): field 2 \"Target\" is missing; the line has 1 field, 3 expected"},
        // A first-family nav point read by the second family's columns.
        {"sl2",
         "[S0M0]\nSphere0=Nav|0|0,0,0|0|[-1, 0|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1]",
         "S0M0", "Sphere0", "\"-1, 0\" is an invalid integer"},
    };
    // Each message gives the number of fields present in the out-of-bounds count and names the
    // first missing field by its 1-based number. A first-family nav line of 4 fields lacks field
    // 5, "Trigger 1"; a second-family one of 6 fields lacks field 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const GameProfile p =
            configure(std::string("GameType=") + c.gameType + "\nMaxSystem=1\nMaxMission=1");
        // Only LoadError is caught, so any other exception type ends the test as an error.
        try {
            readModule(c.project, p);
            ADD_FAILURE() << "no error";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file(), "project.ini");
            EXPECT_EQ(e.section(), c.section);
            EXPECT_EQ(e.key(), c.key);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(ModuleReaderTest, ExtraFieldsAndNumbersAreIgnored) {
    const GameProfile p = configure("MaxSystem=0\nMaxMission=0");
    // The Center field has four numbers and Ships has eleven; only 3 and 10 are taken, and the
    // trailing "extra|9" is ignored.
    const auto module = readModule(crlf({"[S0M0]",
                                         "Sphere1=Nav|2|1,2,3,4|50|[1, 2, 3|-1, 0|-1, 0|-1, 0]|[ 4,5,6]|[ "
                                         "1,2,3,4,5,6,7,8,9,10,11]|extra|9",
                                         "Ship1=" + kPipeShip + "|99|x", "FlightPlan1=3|4|Go|more"}),
                                   p);
    const Mission& m = module->mission(0, 0);
    MissionSphereItem nav;
    nav.Name = "Nav";
    nav.Wave = 2;
    nav.Center = {1, 2, 3};
    nav.Radius = 50;
    nav.Triggers[0] = {1, 2};
    nav.ShipIndexes = {4, 5, -1};
    nav.Ships = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(m.Spheres[1], nav);
    // The same ship line read without extras, to compare with the one followed by "|99|x".
    MissionShipItem ship = readModule("[S0M0]\nShip1=" + kPipeShip, p)->mission(0, 0).Ships[1];
    EXPECT_EQ(m.Ships[1], ship);
    // The line's first two fields are the objective and the target and the text comes third;
    // "more" is dropped.
    EXPECT_EQ(m.FlightPath[1], (MissionFlightPathItem{"Go", 3, 4}));
}

TEST(ModuleReaderTest, MapLinesAreReadForTheSecondFamilyOnly) {
    // One enabled text for each of the kMapEntryCount map lines.
    const char* enabled[] = {"True", "TRUE", " true", "yes", "False", "1"};
    std::vector<std::string> lines = {"[S0M0]"};
    for (int q = 0; q < kMapEntryCount; ++q)
        lines.push_back("Map" + std::to_string(q) + "=0|0,0,0|[0,0,0]|Label " + std::to_string(q) + "|" +
                        enabled[q]);
    const std::string text = crlf(lines);

    const auto second = readModule(text, configure("GameType=sl2\nMaxSystem=0\nMaxMission=0"));
    for (int q = 0; q < kMapEntryCount; ++q) {
        const MissionMapItem& item = second->mission(0, 0).Map[static_cast<size_t>(q)];
        // "True" in any case, even after a leading blank, enables a line; "yes", "False" and "1"
        // do not.
        EXPECT_EQ(item.Enabled, q < 3) << enabled[q];
        EXPECT_EQ(item.Label, "Label " + std::to_string(q));
    }
    const auto first = readModule(text, configure("MaxSystem=0\nMaxMission=0"));
    // The same text loaded for the first family leaves the map block at its default.
    EXPECT_EQ(first->mission(0, 0).Map, MissionMapBlock{});
}

// ---------------------------------------------------------------------------
// Module writer

TEST(ModuleWriterTest, ConfigSectionByGame) {
    struct Case {
        const char* game;
        const char* head;
    } cases[] = {
        {"sl1", "[Config]\r\nGame = sl1\r\n[System]"},
        {"sl1vr", "[Config]\r\nGame = sl1vr1\r\n[System]"},
        {"sl1vr1", "[Config]\r\nGame = sl1vr1\r\n[System]"},
        {"sl1vr2", "[Config]\r\nGame = sl1vr2\r\n[System]"},
        {"sl2", "[Config]\r\nGame = sl2\r\n[System]"},
        {"sl2iw1", "[Config]\r\nGame = sl2iw1\r\n[System]"},
        {"sl2iw2", "[Config]\r\nGame = sl2iw2\r\n[System]"},
        {"??", "[System]"},
        {"SL1", "[System]"},
        {"", "[System]"},
    };
    for (const Case& c : cases) {
        // Each case changes only Game in the profile.
        GameProfile p = configure("MaxSystem=0\nMaxMission=0");
        p.Game = c.game;
        const auto module = readModule("", p);
        EXPECT_TRUE(ModuleText(*module, p).starts_with(c.head)) << c.game;
    }
}

TEST(ModuleWriterTest, MissionSectionsInSystemMajorOrder) {
    // The default profile gives MaxSystem 15 and MaxMission 3, so [System] is followed by S0M0 to
    // S15M3, system by system.
    const GameProfile p = profileOf("");
    const auto module = readModule("", p);
    std::vector<std::string> expected = {"System"};
    for (int s = 0; s <= 15; ++s)
        for (int m = 0; m <= 3; ++m)
            expected.push_back("S" + std::to_string(s) + "M" + std::to_string(m));
    EXPECT_EQ(IniDocument::parse(ModuleText(*module, p)).sectionNames(), expected);
}

TEST(ModuleWriterTest, WingNameIsWrittenRawThenEscapedAndReadRaw) {
    const GameProfile p = configure("MaxSystem=0\nMaxMission=0");
    auto module = readModule("", p);
    module->mission(0, 0).Info.WingName = "Red|Blue";
    const std::string text = ModuleText(*module, p);
    // Two WingName lines, first unescaped and then with the bar as &#124;. Reading keeps the
    // first, so "Red|Blue" comes back.
    EXPECT_NE(text.find("\r\nWingName =Red|Blue\r\nWingName =Red&#124;Blue\r\n"), std::string::npos);
    EXPECT_EQ(readModule(text, p)->mission(0, 0).Info.WingName, "Red|Blue");
}

// What the reader would lose is not written: line breaks, and the end blanks that
// the INI value trim takes (both ends of a whole value, the start of a line's
// first field, the end of its last). Other end blanks stay, so a written file
// reads back to the same texts.
TEST(ModuleWriterTest, NamesAreWrittenAsTheyReadBack) {
    for (const std::string type : {"sl1", "sl2"}) {
        SCOPED_TRACE(type);
        const GameProfile p = configure("GameType=" + type + "\nMaxSystem=0\nMaxMission=0");
        auto module = readModule("", p);
        // "\r\n[S0M0]" would start a section if it were written as is; here it becomes "  [S0M0]"
        // inside the name's own line.
        module->Systems[0].Header.Name = " Home\r\n[S0M0] ";
        Mission& m = module->mission(0, 0);
        m.Info.WingName = "Red\nInitialSphere =5 ";
        m.Spheres[0].Name = " \tNav\n1 ";
        m.FlightPath[0].Text = "  Go \"now\" \t";
        m.FlightPath[1].Text = "\r\n";
        m.Ships[0].Name = "  Q ";
        m.Map[0].Label = " Depot\r ";
        const std::string text = ModuleText(*module, p);
        std::vector<std::string> lines = {"0=Home  [S0M0]", "WingName =Red InitialSphere =5",
                                          "Sphere0=Nav 1 |", "FlightPlan0=-1|0|  Go 'now'",
                                          "FlightPlan1=-1|0|empty"};
        if (type == "sl2") {
            lines.push_back("Ship0=Q |");
            // The map label sits between fields, so the value trim does not touch it. Both of its
            // blanks stay, and the \r next to one of them becomes a blank too.
            lines.push_back("|[0,0,0]| Depot  |False");
        }
        for (const std::string& line : lines)
            EXPECT_NE(text.find(line), std::string::npos) << line;
        const auto back = readModule(text, p);
        EXPECT_EQ(back->mission(0, 0).Info.InitialSphere, 0);
        EXPECT_EQ(back->mission(0, 0).Spheres[0].Name, "Nav 1 ");
        EXPECT_EQ(back->mission(0, 0).FlightPath[0].Text, "  Go 'now'");
        // The module read back writes the same bytes, so one save settles.
        EXPECT_EQ(ModuleText(*back, p), text);
    }
}

TEST(ProjectWriterTest, FamilyDecidesTheParts) {
    for (const std::string type : {"sl1", "sl2"}) {
        SCOPED_TRACE(type);
        Project p;
        p.profile = configure("GameType=" + type + "\nMaxSystem=1\nMaxMission=1");
        p.module->resetForProfile(p.limits());
        ResetCampaignData(*p.campaign, p.limits());
        // One active conversation, so the first family has a conversation section to write.
        p.briefing->conversation(1, 1, 0).Active = true;
        const std::string text = ProjectText(p);
        const bool sl2 = type == "sl2";
        // Four missions: one TakeoffShip and one LandingShip line each, and six map lines each,
        // for the second family only.
        EXPECT_EQ(countOf(text, "\r\nTakeoffShip ="), sl2 ? 4u : 0u);
        EXPECT_EQ(countOf(text, "\r\nLandingShip ="), sl2 ? 4u : 0u);
        EXPECT_EQ(countOf(text, "\r\nMap"), sl2 ? 24u : 0u);
        EXPECT_EQ(countOf(text, "[S1M1 CONVERSATION 0]"), sl2 ? 0u : 1u);
        EXPECT_EQ(countOf(text, "\r\n[S1]\r\n"), sl2 ? 0u : 1u);
        if (!sl2) {
            EXPECT_LT(text.find("[S1M1]"), text.find(";SYSTEM 0 MISSION 0"));
            EXPECT_LT(text.find("[S1M1 CONVERSATION 0]"), text.find("\r\n[S1]\r\n"));
        }
    }
}

// ---------------------------------------------------------------------------
// Whole projects through a program directory

namespace {

// A program directory under the temporary directory with a game table of two
// entries, "First" and "Second", and their profiles.
class ProjectFilesTest : public ::testing::Test {
protected:
    // Each test gets the Data/Profiles folder that the games table points into.
    void SetUp() override { fs::create_directories(dir_ / "Data" / "Profiles"); }

    void setGames(const std::string& firstProfile,
                  const std::string& secondProfile = "[Configure]\nGameType=sl2\n",
                  bool missionConvert = false) {
        // games.ini lists two entries, First and Second, whose profiles lie under Data\Profiles.
        // MissionConvert carries the labelled-ship switch.
        writeFileAtomic(dir_ / "Data" / "games.ini",
                        crlf({"[Configure]", std::string("MissionConvert=") + (missionConvert ? "1" : "0"),
                              "[Games]", "Game0=First", "CfgIni0=Profiles\\first.ini", "Game1=Second",
                              "CfgIni1=Profiles\\second.ini"}));
        writeFileAtomic(dir_ / "Data" / "Profiles" / "first.ini", firstProfile);
        writeFileAtomic(dir_ / "Data" / "Profiles" / "second.ini", secondProfile);
        // The table is read again so that later opens see the files just written.
        games_ = LoadGamesConfig(dir_);
    }

    // Opens through a context of the program directory and the games table; game is an index into
    // that table.
    std::unique_ptr<Project> open(int game, const fs::path& file) {
        LoadContext ctx;
        ctx.programDir = dir_;
        ctx.games = &games_;
        return OpenProject(ctx, game, file);
    }

    fs::path write(const std::string& name, const std::string& text) {
        writeFileAtomic(dir_ / name, text);
        return dir_ / name;
    }

    // Returns "" when the saved file cannot be read.
    std::string save(const Project& p, const std::string& name) {
        SaveProject(dir_ / name, p);
        return readFile(dir_ / name).value_or("");
    }

    // tmp_ is declared before dir_, so it is built first; dir_'s initializer reads tmp_.path().
    testtext::TempDir tmp_{testtext::currentTestName()};
    const fs::path dir_ = tmp_.path();
    // Filled by setGames; open puts a pointer to it into the context.
    GamesConfig games_;
};

} // namespace

TEST_F(ProjectFilesTest, ClampedLimitsKeepTheLoadInsideTheModel) {
    setGames(crlf({"[Configure]", "MaxSystem=0", "MaxMission=20", "MaxShipSlot=80"}));
    // A first-family ship line without its first field; each use puts the ship type in front.
    const std::string ship = "|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0";
    // Ship61 is at the clamped bound, while Ship62 and the unparsable Ship80 are past it. S0M11 is
    // the last mission kept, and S0M12 with its bad line is past it. The open raises no error, so
    // lines past the limits are skipped.
    const fs::path file = write("big.ini", crlf({"[S0M0]", "Ship61=7" + ship, "Ship62=8" + ship, "Ship80=x",
                                                 "[S0M11]", "Ship0=9" + ship, "[S0M12]", "Ship0=x"}));
    const auto p = open(0, file);
    EXPECT_EQ(p->profile.clampedLimits,
              (std::vector<std::string>{"MaxMission 20 -> 11", "MaxShipSlot 80 -> 61"}));
    EXPECT_EQ(p->module->mission(0, 0).Ships[61].ShipIndex, 7);
    EXPECT_EQ(p->module->mission(0, 11).Ships[0].ShipIndex, 9);
    // A save writes only what lies inside the clamped limits.
    const std::string text = save(*p, "out.ini");
    EXPECT_NE(text.find("\r\nShip61=7|"), std::string::npos);
    EXPECT_EQ(text.find("Ship62="), std::string::npos);
    EXPECT_NE(text.find("[S0M11]"), std::string::npos);
    EXPECT_EQ(text.find("[S0M12]"), std::string::npos);
}

TEST_F(ProjectFilesTest, OpenTakesTheGameFromConfigUnlessTheProfileNamesIt) {
    struct Case {
        const char* profileKeys;
        const char* project;
        const char* game;
        const char* head; // of the saved file
    } cases[] = {
        {"", "[System]\r\n0=Home\r\n", "??", "[System]\r\n"},
        {"", "[Config]\r\nGame = sl1vr\r\n", "sl1vr", "[Config]\r\nGame = sl1vr1\r\n"},
        {"Game=SL1VR2", "[System]\r\n", "sl1vr2", "[Config]\r\nGame = sl1vr2\r\n"},
        {"GameSL=sl1\nGame=sl2", "[Config]\r\nGame = sl1vr2\r\n", "sl1", "[Config]\r\nGame = sl1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        setGames(std::string("[Configure]\n") + c.profileKeys + "\n");
        const auto p = open(0, write("project.ini", c.project));
        EXPECT_EQ(p->profile.Game, c.game);
        EXPECT_TRUE(save(*p, "saved.ini").starts_with(c.head));
        const auto again = open(0, dir_ / "saved.ini");
        EXPECT_EQ(again->profile.Game, configGameName(c.game).empty() ? c.game : configGameName(c.game));
    }
}

// A project that does not open with the game chosen names its game in "[Config]":
// the table entry whose profile names that game is the one to offer.
TEST_F(ProjectFilesTest, ConfigNamesTheGameToOfferWhenTheLoadFails) {
    // The first entry names sl1 through GameSL; the second names SL2IW1 through Game.
    setGames("[Configure]\nGameSL=sl1\n", "[Configure]\nGameType=sl2\nGame=SL2IW1\n");
    LoadContext ctx;
    ctx.programDir = dir_;
    ctx.games = &games_;
    // A first-family nav line, which the second family's columns cannot read.
    const fs::path first = write(
        "first.ini",
        crlf({"[Config]", "Game = sl1", "[S0M0]",
              "Sphere0=Nav|0|0,0,0|0|[-1, 0|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"}));
    try {
        open(1, first);
        ADD_FAILURE() << "a first-family project opened with the second game";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.message(), "\"-1, 0\" is an invalid integer");
    }
    // The project's [Config] names sl1, which only entry 0 names, so 0 is offered although 1 is
    // preferred.
    EXPECT_EQ(GameIndexNamedByProject(ctx, first, 1), 0);
    EXPECT_NO_THROW(open(0, first));

    struct Case {
        const char* config;
        int preferred;
        std::optional<int> offered;
    } cases[] = {
        {"[Config]\r\nGame = SL2iw1\r\n", -1, 1},        {"[config]\r\ngame = sl1\r\n", 1, 0},
        {"[Config]\r\nGame = sl2\r\n", 0, std::nullopt}, // no profile names it
        {"[Config]\r\nGame =\r\n", -1, std::nullopt},    {"[System]\r\n0=Home\r\n", -1, std::nullopt},
    };
    // Section, key and game match in any case, and a preferred index is kept only when its entry
    // matches. sl2 appears only as a GameType, which names no game. An empty Game, a file without
    // [Config] and a missing file offer nothing.
    for (const Case& c : cases)
        EXPECT_EQ(GameIndexNamedByProject(ctx, write("p.ini", c.config), c.preferred), c.offered) << c.config;
    EXPECT_EQ(GameIndexNamedByProject(ctx, dir_ / "missing.ini"), std::nullopt);

    // Two entries for one game: the chosen one if it is among them, else the first.
    setGames("[Configure]\nGameSL=sl1vr1\n", "[Configure]\nGame=SL1VR\n");
    const fs::path vr = write("vr.ini", "[Config]\r\nGame = sl1vr\r\n");
    EXPECT_EQ(GameIndexNamedByProject(ctx, vr, 1), 1);
    EXPECT_EQ(GameIndexNamedByProject(ctx, vr), 0);
    // A profile that names no game matches none; as in a load, a GameSL key
    // present but empty is the game it names.
    setGames("[Configure]\nGameSL=\nGame=sl1vr1\n", "[Configure]\nGameType=sl2\n");
    EXPECT_EQ(GameIndexNamedByProject(ctx, vr), std::nullopt);
}

// A save goes through a temporary file: a failure leaves neither it nor a part of the project behind.
TEST_F(ProjectFilesTest, FailedSaveLeavesNothingBehind) {
    // A profile that sets only MaxSystem.
    setGames("[Configure]\nMaxSystem=0\n");
    const auto p = open(0, write("project.ini", "[Config]\r\nGame = sl1\r\n"));
    fs::create_directories(dir_ / "taken");
    // The target's parent folder does not exist.
    EXPECT_THROW(SaveProject(dir_ / "missing" / "out.ini", *p), SaveError);
    EXPECT_THROW(SaveProject(dir_ / "taken", *p), SaveError); // a directory where the file should go
    // The failed save leaves the directory in place.
    EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // The listing holds only what the test made itself: no temporary file, no out.ini and no
    // "missing" folder.
    EXPECT_EQ(names, (std::vector<std::string>{"Data", "project.ini", "taken"}));
}

namespace {

// Random projects; a seed makes every failure reproducible.
class Generator {
public:
    // The caller's seed starts the generator, so a seed gives the same sequence of picks on every
    // run.
    explicit Generator(uint32_t seed) : rng_(seed) {}

    // Both bounds are inclusive.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // pick(0, 99) has 100 values, so percent 10 is true one time in ten.
    bool chance(int percent) { return pick(0, 99) < percent; }

    int32_t number() {
        // One in eight picks gives each 32-bit extreme, one in eight a value within a million of
        // zero, and five in eight a small value from -5 to 60.
        switch (pick(0, 7)) {
        case 0:
            return std::numeric_limits<int32_t>::min();
        case 1:
            return std::numeric_limits<int32_t>::max();
        case 2:
            return pick(-1000000, 1000000);
        default:
            return pick(-5, 60);
        }
    }

    // Words joined by one or two blanks or by nothing. No word ends in the start
    // of "empty" or starts with its end, so removing the placeholder never makes
    // a new one (that would take one more save to settle).
    std::string words(const std::vector<std::string>& pool, int most, bool glue) {
        std::string out;
        // Between 0 and most words. With glue, the gaps are 0, 1 or 2 blanks, so words may touch;
        // without it, each gap is one blank.
        const int n = pick(0, most);
        for (int i = 0; i < n; ++i) {
            if (i)
                out += glue ? std::string(pick(0, 2), ' ') : " ";
            out += pool[static_cast<size_t>(pick(0, static_cast<int>(pool.size()) - 1))];
        }
        return out;
    }

    // ---- project file text as a writer might have left it

    std::string profileText(bool sl2) {
        // The first family always sets MaxShipSlot and the second in 70% of profiles;
        // MaxFlightPlan is set in half of them. All other limits are drawn every time.
        std::vector<std::string> lines = {"[Configure]", std::string("GameType=") + (sl2 ? "sl2" : "sl1"),
                                          "MaxSystem=" + std::to_string(pick(0, 17)),
                                          "MaxMission=" + std::to_string(pick(0, 2))};
        if (!sl2 || chance(70))
            lines.push_back("MaxShipSlot=" + std::to_string(pick(0, 6)));
        if (chance(50))
            lines.push_back("MaxFlightPlan=" + std::to_string(pick(0, 5)));
        lines.push_back("MaxBriefing=" + std::to_string(pick(0, 2)));
        lines.push_back("MaxBriefingConversation=" + std::to_string(pick(0, 4)));
        return crlf(lines);
    }

    std::string projectText(const Limits& l, bool sl2) {
        std::vector<std::string> lines;
        const std::string games[] = {"sl1", "sl1vr", "sl1vr1", "sl1vr2", "sl2", "sl2iw1", "sl2iw2", "??"};
        // 85% of files start with a [Config] holding a random game name.
        if (chance(85)) {
            lines.push_back("[Config]");
            lines.push_back("Game = " + games[pick(0, 7)]);
        }
        std::vector<Section> sections;
        Section& system = sections.emplace_back(Section{"System", {}, {}});
        // One system entry past MaxSystem, and missions for one system past it, so the load must
        // drop what lies beyond the limits.
        for (int n = 0; n <= l.MaxSystem + 1; ++n)
            add(system, std::to_string(n) + "=", plainText());
        for (int s = 0; s <= l.MaxSystem + 1; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                sections.push_back(mission(s, m, l, sl2));
        // Briefing and campaign sections; the second family ignores them.
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                for (int c = 0; c <= l.MaxBriefing; ++c)
                    if (chance(15))
                        sections.push_back(conversation(s, m, c, l));
        // Campaign sections start at system 1.
        for (int s = 1; s <= l.MaxSystem; ++s)
            if (chance(50))
                sections.push_back(campaignSystem(s, l));

        // A section split in two: the reader merges them. The ignored duplicates
        // go after the keys they repeat.
        std::vector<Section> tails;
        for (Section& sec : sections) {
            // A split needs at least three lines. The tail takes the second half and every
            // duplicate, under the lower-case section name.
            if (sec.lines.size() > 2 && chance(10)) {
                const auto half = sec.lines.begin() + static_cast<long>(sec.lines.size() / 2);
                tails.push_back(
                    Section{toLowerAscii(sec.name), {half, sec.lines.end()}, std::move(sec.duplicates)});
                sec.lines.erase(half, sec.lines.end());
                sec.duplicates.clear();
            }
        }
        // All tails are written after all sections, so each duplicate still follows the key it
        // repeats.
        for (const auto* list : {&sections, &tails})
            for (const Section& sec : *list) {
                lines.push_back("[" + sec.name + "]");
                if (chance(5))
                    lines.push_back("; a comment");
                // A section's duplicates go after its own lines.
                lines.insert(lines.end(), sec.lines.begin(), sec.lines.end());
                lines.insert(lines.end(), sec.duplicates.begin(), sec.duplicates.end());
            }
        return crlf(lines);
    }

    // ---- models whose every value survives a save

    void fillModel(Project& p) {
        const Limits& l = p.limits();
        const bool sl2 = p.family() == GameFamily::Sl2;
        Module& module = *p.module;
        // System names are set only for systems 0 to 15, or fewer when MaxSystem is lower.
        for (int s = 0; s <= std::min(l.MaxSystem, 15); ++s)
            module.Systems[static_cast<size_t>(s)].Header.Name = paddedText();
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                fillMission(module.mission(s, m), l, sl2);
        // The second family keeps no campaign or briefing, so both stay at their defaults.
        if (sl2)
            return;
        for (int s = 1; s <= l.MaxSystem; ++s) {
            SeriesBranch& b = p.campaign->system(s).Branch;
            // Pointers to every branch field, so one loop fills them all.
            for (int32_t* v : {&b.Wingman, &b.Cutscene, &b.MissionsActive, &b.SuccessScore, &b.SuccessSeries,
                               &b.SuccessShip, &b.FailureSeries, &b.FailureShip})
                *v = number();
            for (int m = 0; m <= l.MaxMission; ++m) {
                CampaignMission& c = p.campaign->mission(s, m);
                c.LeftSeat = number();
                c.RightSeat = number();
                c.Image = number();
                c.Rotation = vec();
                c.Medal = number();
                c.MedalScore = number();
                for (int32_t& score : c.FlightPathScoring)
                    score = number();
            }
        }
        for (int s = 0; s <= l.MaxSystem; ++s)
            for (int m = 0; m <= l.MaxMission; ++m)
                for (int c = 0; c <= l.MaxBriefing; ++c) {
                    ConversionBlock& block = p.briefing->conversation(s, m, c);
                    block.Active = chance(40);
                    // Lines are filled only in an active block, and within it only active lines
                    // get values.
                    for (int k = 0; block.Active && k <= l.MaxBriefingConversation; ++k) {
                        DialogLine& d = block.Lines[static_cast<size_t>(k)];
                        d.Active = chance(60);
                        if (!d.Active)
                            continue;
                        d.Background = number();
                        d.Foreground = number();
                        d.TextColor = number();
                        d.Delay = number();
                        // Dialog texts are words joined by single blanks, with no end blanks.
                        d.Commands = words(kDialogWords, 2, false);
                        d.Text = words(kDialogWords, 5, false);
                        d.LipSyncText = words(kDialogWords, 3, false);
                        d.FacialExpressions = words(kDialogWords, 1, false);
                    }
                }
    }

private:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
        std::vector<std::string> duplicates; // of keys in lines, with values that would not load
    };

    // Texts a project file holds as they stand: the placeholder in every case,
    // apostrophes, the bar escape, paired double quotes, brackets, Polish letters.
    inline static const std::vector<std::string> kFileWords = {"Alpha",
                                                               "Nav",
                                                               "empty",
                                                               "Empty",
                                                               "EMPTY",
                                                               "it's",
                                                               "'",
                                                               "\xC5\x81\xC3\xB3"
                                                               "d\xC5\xBA",
                                                               "x-7",
                                                               "&#124;",
                                                               "\"quoted\"",
                                                               "[b]",
                                                               "ZNACZEK",
                                                               "a,b",
                                                               "S\xC4\x99p"};
    // Plain values (system and wing names) hold a bar and a lone double quote too.
    inline static const std::vector<std::string> kPlainWords = {
        "Alpha", "empty", "Empty", "it's", "'", "\"", "|", "a|b", "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",
        "[b]",   "x-7"};
    // Texts that come back exactly.
    inline static const std::vector<std::string> kExactWords = {"Alpha",
                                                                "Nav",
                                                                "Empty",
                                                                "EMPTY",
                                                                "it's",
                                                                "'",
                                                                "\xC5\x81\xC3\xB3"
                                                                "d\xC5\xBA",
                                                                "S\xC4\x99p",
                                                                "x-7",
                                                                "a,b",
                                                                "50%"};
    // Words for dialog fields, which the save keeps exactly.
    inline static const std::vector<std::string> kDialogWords = {"Report",
                                                                 "now",
                                                                 "\xC5\x81\xC3\xB3"
                                                                 "d\xC5\xBA",
                                                                 "it's",
                                                                 "$NEW_LINE",
                                                                 "Empty"};

    // A record text as the editor writes it: the placeholder for no text.
    std::string fileText() {
        // A leading blank in 10% of texts and a trailing " \t" in 10%. A text of blanks only, or
        // of no words, becomes the "empty" placeholder.
        std::string t = (chance(10) ? " " : "") + words(kFileWords, 4, true) + (chance(10) ? " \t" : "");
        return isAllBlank(t) ? "empty" : t;
    }
    std::string plainText() { return words(kPlainWords, 4, true); }
    std::string exactText() { return words(kExactWords, 4, false); }
    // Blanks at either end, now and then a line break inside: what a save keeps
    // of them depends on where the text stands in its line.
    std::string paddedText() {
        // Two of the six ends are empty, so a third of ends get no blank.
        static const std::string ends[] = {"", "", " ", "  ", "\t", " \t "};
        std::string t = exactText();
        // 5% of texts hold a CR LF between two parts.
        if (chance(5))
            t += "\r\n" + exactText();
        return ends[pick(0, 5)] + t + ends[pick(0, 5)];
    }

    // 15% of numbers get one or two leading blanks.
    std::string num() { return std::string(chance(15) ? pick(1, 2) : 0, ' ') + std::to_string(number()); }
    // n numbers joined by sep: "," inside a vector or list, "|" between fields.
    std::string nums(int n, const char* sep = ",") {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (i ? sep : "") + num();
        return out;
    }
    // The reader drops every bracket, wherever it stands.
    std::string bracketed(const std::string& s) { return chance(80) ? "[" + s + "]" : s; }

    // 10% of keys are written in lower case.
    std::string key(const std::string& k) { return chance(10) ? toLowerAscii(k) : k; }

    // A key line; sometimes missing, sometimes repeated later with a value the reader ignores.
    void add(Section& sec, const std::string& k, const std::string& value) {
        // 12% of keys are left out, and 8% of those written get a later duplicate whose value
        // would not parse; the duplicate keeps the key's original case.
        if (chance(12))
            return;
        sec.lines.push_back(key(k) + value);
        if (chance(8))
            sec.duplicates.push_back(k + "not|a|valid|value");
    }

    std::string sphereLine(bool sl2) {
        // Name, wave, centre and radius; the second family adds two numbers, and then come the
        // four triggers.
        std::string line = fileText() + "|" + num() + "|" + nums(3) + "|" + num() + "|";
        if (sl2)
            line += num() + "|" + num() + "|";
        std::string triggers;
        for (int t = 0; t < 4; ++t)
            triggers += (t ? "|" : "") + num() + "," + num();
        line += bracketed(triggers);
        if (sl2)
            line += "|" + bracketed(nums(8)) + "|" + bracketed(nums(3)) + "|" + bracketed(nums(3)) + "|" +
                    bracketed(nums(3));
        else
            line += "|" + bracketed(nums(2));
        line += "|" + bracketed(nums(10));
        // 10% of lines get two trailing fields, which the reader ignores.
        return chance(10) ? line + "|" + num() + "|extra" : line;
    }

    std::string shipLine(bool sl2) {
        std::vector<std::string> f;
        if (sl2)
            f.push_back(fileText());
        // The second family has a name, 8 numbers, 2 vectors and 9 numbers, 20 fields in all; the
        // first has 6, 2 and 10, 18 fields, in the form of kPipeShip.
        for (int i = 0; i < (sl2 ? 8 : 6); ++i)
            f.push_back(num());
        f.push_back(nums(3));
        f.push_back(nums(3));
        for (int i = 0; i < (sl2 ? 9 : 10); ++i)
            f.push_back(num());
        std::string line;
        for (const std::string& field : f)
            line += (line.empty() ? "" : "|") + field;
        // 10% of lines get one extra field.
        return chance(10) ? line + "|" + num() : line;
    }

    std::string mapLine() {
        // The enabled texts cover case, a leading blank and words that are not true.
        const char* enabled[] = {"True", "False", "TRUE", " true", "yes", "false"};
        return num() + "|" + nums(3) + "|" + bracketed(nums(3)) + "|" + fileText() + "|" +
               enabled[pick(0, 5)];
    }

    Section mission(int s, int m, const Limits& l, bool sl2) {
        Section sec{"S" + std::to_string(s) + "M" + std::to_string(m), {}, {}};
        // TakeoffShip and LandingShip are written for both families; 10% of these values are the
        // non-number "north".
        for (const char* k :
             {"InitialSphere =", "Carrier =", "YourShip =", "Unknown =", "TakeoffShip =", "LandingShip ="})
            add(sec, k, chance(10) ? "north" : num());
        add(sec, "Convoy =", bracketed(nums(8)));
        add(sec, "WingName =", plainText());
        // Each list runs one entry past its limit.
        for (int n = 0; n <= l.MaxWeypoint + 1; ++n)
            add(sec, "Sphere" + std::to_string(n) + "=", sphereLine(sl2));
        for (int k = 0; k <= l.MaxShipSlot + 1; ++k)
            add(sec, "Ship" + std::to_string(k) + "=", shipLine(sl2));
        for (int e = 0; e <= l.MaxFlightPlan + 1; ++e)
            add(sec, "FlightPlan" + std::to_string(e) + "=", num() + "|" + num() + "|" + fileText());
        for (int q = 0; sl2 && q < kMapEntryCount; ++q)
            add(sec, "Map" + std::to_string(q) + "=", mapLine());
        // The key lines are shuffled, so their order within a section varies.
        std::shuffle(sec.lines.begin(), sec.lines.end(), rng_);
        return sec;
    }

    std::string dialogField() {
        const std::string w = words(kDialogWords, 3, false);
        // An empty dialog field is written as "DELTAG".
        return w.empty() ? "DELTAG" : w;
    }

    Section conversation(int s, int m, int c, const Limits& l) {
        Section sec{
            "S" + std::to_string(s) + "M" + std::to_string(m) + " CONVERSATION " + std::to_string(c), {}, {}};
        for (int k = 0; k <= l.MaxBriefingConversation; ++k) {
            // Setting keys end in "= ", so the value starts after a blank.
            add(sec, "Setting" + std::to_string(k) + "= ", nums(4, "|"));
            add(sec, "Dialog" + std::to_string(k) + "= ",
                dialogField() + "|" + dialogField() + "|" + dialogField() + "|" + dialogField());
        }
        return sec;
    }

    Section campaignSystem(int s, const Limits& l) {
        Section sec{"S" + std::to_string(s), {}, {}};
        // Eight numbers separated by bars.
        add(sec, "Setting = ", nums(8, "|"));
        for (int m = 0; m <= l.MaxMission; ++m) {
            const std::string i = std::to_string(m);
            add(sec, "MImage" + i + " = ", num() + "|" + nums(3));
            add(sec, "M" + i + " = ", nums(2, "|"));
            add(sec, "MM" + i + " = ", num() + "|" + num() + "|" + nums(16));
        }
        return sec;
    }

    Vec3 vec() { return {number(), number(), number()}; }

    // A count below N leaves the remaining values as they were.
    template <size_t N> void fill(std::array<int32_t, N>& values, size_t count = N) {
        for (size_t i = 0; i < count; ++i)
            values[i] = number();
    }

    void fillMission(Mission& mission, const Limits& l, bool sl2) {
        MissionInfoItem& info = mission.Info;
        info.InitialSphere = number();
        info.Carrier = number();
        info.YourShip = number();
        info.Unknown = number();
        fill(info.Convoy);
        info.WingName = paddedText();
        if (sl2) { // the first family's file has no such lines
            info.TakeoffShip = number();
            info.LandingShip = number();
        }
        for (int n = 0; n <= l.MaxWeypoint; ++n) {
            MissionSphereItem& nav = mission.Spheres[static_cast<size_t>(n)];
            nav.Name = paddedText();
            nav.Wave = number();
            nav.Center = vec();
            nav.Radius = number();
            for (TriggerPair& t : nav.Triggers)
                t = {number(), number()};
            // The first family fills two ship indexes and the second three.
            fill(nav.ShipIndexes, sl2 ? 3 : 2);
            fill(nav.Ships);
            if (sl2) {
                nav.Unknown1 = number();
                nav.Unknown2 = number();
                fill(nav.Unknowns);
                fill(nav.ShipClasses);
                fill(nav.ShipTypes);
            }
        }
        for (int k = 0; k <= l.MaxShipSlot; ++k) {
            MissionShipItem& ship = mission.Ships[static_cast<size_t>(k)];
            for (int32_t* v :
                 {&ship.ShipIndex, &ship.Side, &ship.FlightLeader, &ship.Unknown1, &ship.MissionType,
                  &ship.Sphere, &ship.FormationSlot, &ship.SpeedSize, &ship.Unknown3, &ship.PilotLevel,
                  &ship.Status, &ship.WingLeader, &ship.Formation, &ship.Target})
                *v = number();
            ship.Position = vec();
            ship.Orientation = vec();
            if (sl2) {
                ship.Name = paddedText();
                ship.AlternateShip = number();
                ship.ShipType = number();
                ship.Character = number();
            } else {
                ship.Unknown4 = number();
                ship.Unknown5 = number();
            }
        }
        for (int e = 0; e <= l.MaxFlightPlan; ++e)
            mission.FlightPath[static_cast<size_t>(e)] = {paddedText(), number(), number()};
        for (int q = 0; sl2 && q < kMapEntryCount; ++q)
            mission.Map[static_cast<size_t>(q)] = {
                number(), vec(), {number(), number(), number()}, paddedText(), chance(50)};
    }

    // Shared by every pick and by the section shuffle.
    std::mt19937 rng_;
};

// A text as a save keeps it: line breaks become blanks; the INI value trim
// takes the leading blanks of a line's first field, the trailing blanks of its
// last, and both ends of a whole value; a text of blanks only is written as the
// placeholder, which reads back as `blank`.
std::string keptText(std::string_view text, bool leading, bool trailing, std::string_view blank = "") {
    // Works on a copy of the text.
    std::string t(text);
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    // Checked after the breaks are replaced, so a text of line breaks only counts as blank too,
    // and so does the empty text.
    if (isAllBlank(t))
        return std::string(blank);
    size_t begin = 0, end = t.size();
    // The all-blank case has already returned, so each loop stops at a non-blank before begin and
    // end meet.
    while (leading && isBlank(t[begin]))
        ++begin;
    while (trailing && isBlank(t[end - 1]))
        --end;
    return t.substr(begin, end - begin);
}

// The module a save of this project reads back as, from the texts' places in their lines.
std::unique_ptr<Module> afterSave(const Project& p) {
    // Starts from a copy of the filled module and changes only its texts.
    auto module = std::make_unique<Module>(*p.module);
    const Limits& l = p.limits();
    for (int s = 0; s <= l.MaxSystem; ++s) {
        std::string& name = module->Systems[static_cast<size_t>(s)].Header.Name;
        // System names and wing names are whole values, so both ends are trimmed.
        name = keptText(name, true, true);
        for (int m = 0; m <= l.MaxMission; ++m) {
            Mission& mission = module->mission(s, m);
            mission.Info.WingName = keptText(mission.Info.WingName, true, true);
            for (int n = 0; n <= l.MaxWeypoint; ++n) {
                std::string& nav = mission.Spheres[static_cast<size_t>(n)].Name;
                // Nav names are the first field of their line, so only leading blanks go.
                nav = keptText(nav, true, false);
            }
            for (int e = 0; e <= l.MaxFlightPlan; ++e) {
                std::string& text = mission.FlightPath[static_cast<size_t>(e)].Text;
                // Flight texts are the last field of their line, so only trailing blanks go.
                text = keptText(text, false, true);
            }
            if (p.family() != GameFamily::Sl2)
                continue;
            // Ship names appear only in the second family's lines. They are a first field, and an
            // all-blank one is expected back as one blank.
            for (int k = 0; k <= l.MaxShipSlot; ++k) {
                std::string& ship = mission.Ships[static_cast<size_t>(k)].Name;
                ship = keptText(ship, true, false, " ");
            }
            // Map labels sit between fields, so both ends stay.
            for (MissionMapItem& q : mission.Map)
                q.Label = keptText(q.Label, false, false);
        }
    }
    return module;
}

// Where two modules first differ, to make a failure readable.
std::string moduleDifference(const Module& a, const Module& b) {
    // Walks the whole capacity, not only the limits, and names the first part that differs.
    for (int s = 0; s < kSystemCapacity; ++s) {
        if (a.Systems[static_cast<size_t>(s)].Header != b.Systems[static_cast<size_t>(s)].Header)
            return "name of system " + std::to_string(s);
        for (int m = 0; m < kMissionCapacity; ++m) {
            const Mission& x = a.mission(s, m);
            const Mission& y = b.mission(s, m);
            const std::string where = "S" + std::to_string(s) + "M" + std::to_string(m);
            if (x.Info != y.Info)
                return where + " mission info";
            for (size_t i = 0; i < x.Spheres.size(); ++i)
                if (x.Spheres[i] != y.Spheres[i])
                    return where + " Sphere" + std::to_string(i);
            for (size_t i = 0; i < x.Ships.size(); ++i)
                if (x.Ships[i] != y.Ships[i])
                    return where + " Ship" + std::to_string(i);
            for (size_t i = 0; i < x.FlightPath.size(); ++i)
                if (x.FlightPath[i] != y.FlightPath[i])
                    return where + " FlightPlan" + std::to_string(i);
            if (x.Map != y.Map)
                return where + " map";
        }
    }
    return "";
}

} // namespace

// Opening normalises a file (placeholders, brackets, missing and doubled keys,
// quotes); what is saved then is a fixed point: opening and saving it again
// gives the same bytes.
TEST_F(ProjectFilesTest, GeneratedProjectsSettleAfterOneSave) {
    // 30 seeds: even seeds are second family, and every third seed loads with the labelled switch.
    // Both table entries get the same profile.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator g(seed);
        const bool sl2 = seed % 2 == 0;
        const std::string profile = g.profileText(sl2);
        setGames(profile, profile, seed % 3 == 0);
        // The file is built from the limits the profile yields, clamps included.
        const fs::path file = write("generated.ini", g.projectText(profileOf(profile).limits, sl2));
        std::string once, twice;
        try {
            // Any LoadError fails the test with its message.
            once = save(*open(0, file), "once.ini");
            twice = save(*open(0, dir_ / "once.ini"), "twice.ini");
        } catch (const LoadError& e) {
            FAIL() << e.what();
        }
        // A fixed point: the second save must equal the first.
        ASSERT_EQ(twice, once) << firstDifference(once, twice);
        EXPECT_NE(once.find("[S0M0]"), std::string::npos);
        // Second-family saves carry no conversation section.
        EXPECT_TRUE(!sl2 || once.find("CONVERSATION") == std::string::npos);
    }
}

// Texts with blanks at their ends and line breaks inside: the save keeps what its
// lines can carry, and saving what was read gives the same bytes.
TEST_F(ProjectFilesTest, SavedProjectReadsBackToWhatItsLinesKeep) {
    for (uint32_t seed = 101; seed <= 112; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator g(seed);
        const std::string profile = g.profileText(seed % 2 == 0);
        setGames(profile, profile, seed % 3 == 0);
        // Starts from a minimal project and fills the model directly, not through the reader.
        const auto p = open(0, write("start.ini", "[Config]\r\nGame = sl1\r\n"));
        g.fillModel(*p);
        const std::string once = save(*p, "saved.ini");
        std::unique_ptr<Project> back;
        try {
            back = open(0, dir_ / "saved.ini");
        } catch (const LoadError& e) {
            FAIL() << e.what();
        }
        // The expected module is the filled one, with each text cut as its place in the line
        // allows.
        const auto expected = afterSave(*p);
        EXPECT_TRUE(*back->module == *expected) << moduleDifference(*back->module, *expected);
        // Campaign and briefing values must come back exactly.
        EXPECT_TRUE(*back->campaign == *p->campaign);
        EXPECT_TRUE(*back->briefing == *p->briefing);
        const std::string twice = save(*back, "again.ini");
        EXPECT_EQ(twice, once) << firstDifference(once, twice);
    }
}

// ---------------------------------------------------------------------------
// slmed-cli

namespace {

using testtext::quoted;

// Standard output goes to /dev/null; only standard error is kept, in errFile.
int runCli(const std::string& args, const fs::path& errFile) {
    return testtext::runCli(args, "/dev/null", errFile);
}

} // namespace

TEST_F(ProjectFilesTest, CliNewThenResaveKeepsTheBytesOfEveryBundledGame) {
    const fs::path prog = dir_ / "prog";
    // The tests work on a copy of the bundled data as their program directory.
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const std::string pd = "--program-dir " + quoted(prog) + " ";
    const fs::path err = dir_ / "stderr";
    const GamesConfig games = LoadGamesConfig(prog);
    // The bundled table offers six games.
    ASSERT_EQ(games.offeredGames().size(), 6u);
    LoadContext ctx;
    ctx.programDir = prog;
    ctx.games = &games;
    for (int game : games.offeredGames()) {
        SCOPED_TRACE(games.SlTypes[static_cast<size_t>(game)].Game);
        const std::string g = std::to_string(game);
        const fs::path made = dir_ / ("new" + g + ".ini"), again = dir_ / ("again" + g + ".ini");
        ASSERT_EQ(runCli(pd + "new --game " + g + " " + quoted(made), err), 0) << readFile(err).value_or("");
        ASSERT_EQ(runCli(pd + "resave --game " + g + " " + quoted(made) + " " + quoted(again), err), 0)
            << readFile(err).value_or("");
        const std::string first = readFile(made).value_or(""), second = readFile(again).value_or("");
        EXPECT_TRUE(first.starts_with("[Config]\r\nGame = "));
        // The CLI's new command writes the same text as NewProject does for that game.
        EXPECT_EQ(first, ProjectText(*NewProject(ctx, game)));
        EXPECT_EQ(second, first) << firstDifference(first, second);
    }
}

TEST_F(ProjectFilesTest, CliReportsAMalformedProjectOnOneLine) {
    setGames("[Configure]\nMaxSystem=1\n");
    const fs::path bad =
        write("bad.ini", crlf({"[Config]", "Game = sl1", "[S1M0]", "Ship0=" + kLabelledShip}));
    const fs::path out = dir_ / "out.ini", err = dir_ / "stderr";
    // Exit status 1 for a project that fails to load; "--game first" selects the entry named
    // First.
    EXPECT_EQ(
        runCli("--program-dir " + quoted(dir_) + " resave --game first " + quoted(bad) + " " + quoted(out),
               err),
        1);
    const std::string message = readFile(err).value_or("");
    // A single line, holding the file path, the section, the key and the message.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    for (const std::string& part :
         {bad.string(), std::string("[S1M0]"), std::string("Ship0"), std::string("is an invalid integer")})
        EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
    // A failed load writes no output file.
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(ProjectFilesTest, CliUsageErrorsExitWithTwo) {
    setGames("[Configure]\n");
    const std::string pd = "--program-dir " + quoted(dir_) + " ";
    const std::string project = quoted(write("p.ini", "[Config]\r\nGame = sl1\r\n"));
    const std::string out = quoted(dir_ / "out.ini");
    const fs::path err = dir_ / "stderr";
    // Each entry is a usage error: no arguments, an unknown command, resave without --game, an
    // index past the table, a name not in it, a missing output path, new with two paths, a
    // misspelt option, and --game without its value.
    const std::string cases[] = {
        "",
        pd + "frobnicate",
        pd + "resave " + project + " " + out,
        pd + "resave --game 7 " + project + " " + out,
        pd + "resave --game Third " + project + " " + out,
        pd + "resave --game 0 " + project,
        pd + "new --game 0 " + out + " " + out,
        pd + "new --gmae 0 " + out,
        pd + "new " + out + " --game",
    };
    for (const std::string& args : cases) {
        EXPECT_EQ(runCli(args, err), 2) << args;
        // Every usage message starts with the program name and a colon.
        EXPECT_TRUE(readFile(err).value_or("").starts_with("slmed-cli: ")) << args;
    }
    // None of the cases created out.ini.
    EXPECT_FALSE(fs::exists(dir_ / "out.ini"));
}

// The module part of project files, read.
#include "ProjectTestSupport.h"

using namespace projecttest;

TEST(ModuleReaderTest, ProjectWithOnlyConfigLoadsAllDefaults) {
    // The second family's default slot differs from the first's in these fields. With the labelled
    // switch on, it also sets AlternateShip 1 and Side 2.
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
    // Four loads, one for each family with and without the labelled ship format, all from a file
    // that holds only its [Config] section.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameType) + (c.missionConvert ? " labelled" : ""));
        const GameProfile p =
            configure(std::string("GameType=") + c.gameType + "\nMaxSystem=20\nMaxMission=1");
        // The file's own Game line does not decide the family: the sl2 cases still get sl2
        // defaults.
        const auto module = readModule("[Config]\r\nGame = sl1\r\n", p, c.missionConvert);
        // Systems 0 to 15 load with empty names, and those from 16 up to MaxSystem get "New
        // System" and their number.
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
                for (int k = 0; k <= p.limits.MaxShipSlot; ++k) {
                    MissionShipItem ship = mission.Ships[static_cast<size_t>(k)];
                    ship.Name = trim(ship.Name); // the labelled default pads the name with blanks
                    MissionShipItem expected = c.ship;
                    expected.SlotId = k;
                    ASSERT_EQ(ship, expected) << "S" << s << "M" << m << " Ship" << k;
                }
                // The default first flight plan entry has a blank text and objective -1.
                ASSERT_EQ(trim(mission.FlightPath[0].Text), "");
                ASSERT_EQ(mission.FlightPath[0].Objective, -1);
            }
    }
}

TEST(ModuleReaderTest, PlainKeys) {
    const GameProfile p = configure("MaxSystem=17\nMaxMission=0");
    // The lower-case [s0m0] adds to S0M0: its LandingShip is read, but the first WingName stays,
    // so neither Blue Wing nor Green Wing is taken. InitialSphere "north" and an empty YourShip
    // keep their defaults.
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
    // The word "empty" is taken out of a name and the blanks on both sides stay. "Empty" with a
    // capital is kept, and a name that is just "empty" reads as "".
    EXPECT_EQ(module->Systems[0].Header.Name, "Home  Base");
    EXPECT_EQ(module->Systems[1].Header.Name, "Empty Quarter");
    EXPECT_EQ(module->Systems[2].Header.Name, "");
    // Past system 15 too: what the file says, or what New names a system the file lacks.
    EXPECT_EQ(module->Systems[17].Header.Name, "Far Reach");
    EXPECT_EQ(module->Systems[16].Header.Name, "New System16");
    MissionInfoItem expected;
    expected.Carrier = 4;
    expected.Unknown = -7;
    expected.Convoy = {3, 4, -1, -1, -1, -1, -1, 9};
    expected.WingName = "Red Wing";
    expected.TakeoffShip = 2; // read for both families
    expected.LandingShip = 5;
    // Every field not set above stays at its default.
    EXPECT_EQ(module->mission(0, 0).Info, expected);
}

TEST(ModuleReaderTest, LabelledShipLineReadsLikeThePipeLine) {
    const GameProfile p = configure("MaxSystem=1\nMaxMission=0");
    // kPipeShip has 18 fields: six numbers, two vectors and ten numbers, so Position is the
    // seventh field and Target the last.
    const MissionShipItem fromPipe =
        readModule("[S1M0]\nShip0=" + kPipeShip + "\n", p)->mission(1, 0).Ships[0];
    EXPECT_EQ(fromPipe.ShipIndex, 5);
    EXPECT_EQ(fromPipe.Position, (Vec3{100, -200, 300}));
    EXPECT_EQ(fromPipe.Target, 12);
    // With the labelled switch on, the reader takes both the labelled and the pipe form of a line,
    // and both give the same slot.
    EXPECT_EQ(readModule("[S1M0]\nShip0=" + kLabelledShip + "\n", p, true)->mission(1, 0).Ships[0], fromPipe);
    EXPECT_EQ(readModule("[S1M0]\nShip0=" + kPipeShip + "\n", p, true)->mission(1, 0).Ships[0], fromPipe);
}

// Each message counts the fields the line has and the fields it should have. A first-family nav
// line is name, wave, centre, radius, four triggers, ship indexes and ships, which makes 10
// fields. The second family adds two numbers after the radius and three more lists, which makes
// 15.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const GameProfile p =
            configure(std::string("GameType=") + c.gameType + "\nMaxSystem=1\nMaxMission=1");
        try {
            // Any parse error must surface as a LoadError; a load that returns fails the case.
            readModule(c.project, p);
            ADD_FAILURE() << "no error";
        } catch (const LoadError& e) {
            // The file name is the one readModule passes to ReadModuleProject, not a path on disk.
            EXPECT_EQ(e.file(), "project.ini");
            EXPECT_EQ(e.section(), c.section);
            EXPECT_EQ(e.key(), c.key);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(ModuleReaderTest, ExtraFieldsAndNumbersAreIgnored) {
    const GameProfile p = configure("MaxSystem=0\nMaxMission=0");
    // Fields past those expected, and numbers past a list's length, are dropped. The first family
    // reads two ship indexes, so the 6 is dropped and the third index keeps its -1 default.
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
    // The bracket opens before the first trigger and the bars split the list, so the first trigger
    // takes 1, 2 and drops the 3.
    nav.Triggers[0] = {1, 2};
    nav.ShipIndexes = {4, 5, -1};
    nav.Ships = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(m.Spheres[1], nav);
    // A read of the same ship line without extras, to compare with the one followed by extra
    // fields.
    MissionShipItem ship = readModule("[S0M0]\nShip1=" + kPipeShip, p)->mission(0, 0).Ships[1];
    EXPECT_EQ(m.Ships[1], ship);
    EXPECT_EQ(m.FlightPath[1], (MissionFlightPathItem{"Go", 3, 4}));
}

TEST(ModuleReaderTest, MapLinesAreReadForTheSecondFamilyOnly) {
    // One enabled text for each map line. Only "true" in any case, leading blank allowed, enables
    // a line; "yes" and "1" do not.
    const char* enabled[] = {"True", "TRUE", " true", "yes", "False", "1"};
    std::vector<std::string> lines = {"[S0M0]"};
    for (int q = 0; q < kMapEntryCount; ++q)
        lines.push_back("Map" + std::to_string(q) + "=0|0,0,0|[0,0,0]|Label " + std::to_string(q) + "|" +
                        enabled[q]);
    const std::string text = crlf(lines);

    const auto second = readModule(text, configure("GameType=sl2\nMaxSystem=0\nMaxMission=0"));
    for (int q = 0; q < kMapEntryCount; ++q) {
        const MissionMapItem& item = second->mission(0, 0).Map[static_cast<size_t>(q)];
        EXPECT_EQ(item.Enabled, q < 3) << enabled[q];
        EXPECT_EQ(item.Label, "Label " + std::to_string(q));
    }
    // The first family ignores Map lines and keeps the default map block.
    const auto first = readModule(text, configure("MaxSystem=0\nMaxMission=0"));
    EXPECT_EQ(first->mission(0, 0).Map, MissionMapBlock{});
}

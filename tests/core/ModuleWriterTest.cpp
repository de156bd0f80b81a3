// The module part of project files, written.
#include "ProjectTestSupport.h"

using namespace projecttest;

TEST(ModuleWriterTest, ConfigSectionByGame) {
    // Known game names get a [Config] section, with sl1vr written as sl1vr1. An unknown,
    // upper-case or empty name gets none, so the file starts at [System].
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
        // Only p.Game changes between cases; readModule("") gives a module with that profile's
        // defaults.
        GameProfile p = configure("MaxSystem=0\nMaxMission=0");
        p.Game = c.game;
        const auto module = readModule("", p);
        EXPECT_TRUE(ModuleText(*module, p).starts_with(c.head)) << c.game;
    }
}

TEST(ModuleWriterTest, MissionSectionsInSystemMajorOrder) {
    // An empty profile gives the first family's defaults, systems 0 to 15 and missions 0 to 3, so
    // 64 mission sections follow [System], system by system.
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
    // The raw line comes first, and the reader keeps the first WingName, so the bar comes back
    // unescaped; the second line carries it as &#124;.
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
        // Each text mixes end blanks, line breaks and text that could start a new key or section
        // if written as it stands.
        module->Systems[0].Header.Name = " Home\r\n[S0M0] ";
        Mission& m = module->mission(0, 0);
        m.Info.WingName = "Red\nInitialSphere =5 ";
        m.Spheres[0].Name = " \tNav\n1 ";
        m.FlightPath[0].Text = "  Go \"now\" \t";
        m.FlightPath[1].Text = "\r\n";
        m.Ships[0].Name = "  Q ";
        m.Map[0].Label = " Depot\r ";
        const std::string text = ModuleText(*module, p);
        // Line breaks become blanks. The nav name is first in its line, so it loses its leading
        // blanks but keeps the trailing one before the bar. The flight text is last, so it keeps
        // its leading blanks, and its double quotes become apostrophes. A text of line breaks only
        // becomes "empty". The map label sits in the middle and keeps both ends.
        std::vector<std::string> lines = {"0=Home  [S0M0]", "WingName =Red InitialSphere =5",
                                          "Sphere0=Nav 1 |", "FlightPlan0=-1|0|  Go 'now'",
                                          "FlightPlan1=-1|0|empty"};
        if (type == "sl2") {
            lines.push_back("Ship0=Q |");
            lines.push_back("|[0,0,0]| Depot  |False");
        }
        for (const std::string& line : lines)
            EXPECT_NE(text.find(line), std::string::npos) << line;
        const auto back = readModule(text, p);
        // The WingName's "InitialSphere =5" stays inside its own line, so it does not set
        // InitialSphere.
        EXPECT_EQ(back->mission(0, 0).Info.InitialSphere, 0);
        EXPECT_EQ(back->mission(0, 0).Spheres[0].Name, "Nav 1 ");
        EXPECT_EQ(back->mission(0, 0).FlightPath[0].Text, "  Go 'now'");
        EXPECT_EQ(ModuleText(*back, p), text);
    }
}

TEST(ProjectWriterTest, FamilyDecidesTheParts) {
    for (const std::string type : {"sl1", "sl2"}) {
        SCOPED_TRACE(type);
        Project p;
        p.profile = configure("GameType=" + type + "\nMaxSystem=1\nMaxMission=1");
        // The module and campaign are reset to this profile's limits before writing, and one
        // conversation is turned on so the first family has a conversation to write.
        p.module->resetForProfile(p.limits());
        ResetCampaignData(*p.campaign, p.limits());
        p.briefing->conversation(1, 1, 0).Active = true;
        const std::string text = ProjectText(p);
        const bool sl2 = type == "sl2";
        // MaxSystem 1 and MaxMission 1 give 4 missions. The second family writes TakeoffShip and
        // LandingShip once per mission and 6 map lines per mission, 24 in all. The first family
        // writes none of these, but it does write the conversation and the campaign section [S1].
        EXPECT_EQ(countOf(text, "\r\nTakeoffShip ="), sl2 ? 4u : 0u);
        EXPECT_EQ(countOf(text, "\r\nLandingShip ="), sl2 ? 4u : 0u);
        EXPECT_EQ(countOf(text, "\r\nMap"), sl2 ? 24u : 0u);
        EXPECT_EQ(countOf(text, "[S1M1 CONVERSATION 0]"), sl2 ? 0u : 1u);
        EXPECT_EQ(countOf(text, "\r\n[S1]\r\n"), sl2 ? 0u : 1u);
        if (!sl2) {
            // In the first family, the last mission section, [S1M1], comes before the ";SYSTEM 0
            // MISSION 0" line, and the conversation comes before [S1].
            EXPECT_LT(text.find("[S1M1]"), text.find(";SYSTEM 0 MISSION 0"));
            EXPECT_LT(text.find("[S1M1 CONVERSATION 0]"), text.find("\r\n[S1]\r\n"));
        }
    }
}

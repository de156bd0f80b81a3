// Whole projects opened and saved through a program directory.
#include "ProjectTestSupport.h"
#include "RandomProject.h"

using namespace projecttest;

TEST_F(ProjectFilesTest, ClampedLimitsKeepTheLoadInsideTheModel) {
    setGames(crlf({"[Configure]", "MaxSystem=0", "MaxMission=20", "MaxShipSlot=80"}));
    const std::string ship = "|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0";
    const fs::path file = write("big.ini", crlf({"[S0M0]", "Ship61=7" + ship, "Ship62=8" + ship, "Ship80=x",
                                                 "[S0M11]", "Ship0=9" + ship, "[S0M12]", "Ship0=x"}));
    const auto p = open(0, file);
    EXPECT_EQ(p->profile.clampedLimits,
              (std::vector<std::string>{"MaxMission 20 -> 11", "MaxShipSlot 80 -> 61"}));
    EXPECT_EQ(p->module->mission(0, 0).Ships[61].ShipIndex, 7);
    EXPECT_EQ(p->module->mission(0, 11).Ships[0].ShipIndex, 9);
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
    setGames("[Configure]\nGameSL=sl1\n", "[Configure]\nGameType=sl2\nGame=SL2IW1\n");
    LoadContext ctx;
    ctx.programDir = dir_;
    ctx.games = &games_;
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
    setGames("[Configure]\nMaxSystem=0\n");
    const auto p = open(0, write("project.ini", "[Config]\r\nGame = sl1\r\n"));
    fs::create_directories(dir_ / "taken");
    EXPECT_THROW(SaveProject(dir_ / "missing" / "out.ini", *p), SaveError);
    EXPECT_THROW(SaveProject(dir_ / "taken", *p), SaveError); // a directory where the file should go
    EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Data", "project.ini", "taken"}));
}

// Opening normalises a file (placeholders, brackets, missing and doubled keys,
// quotes); what is saved then is a fixed point: opening and saving it again
// gives the same bytes.
TEST_F(ProjectFilesTest, GeneratedProjectsSettleAfterOneSave) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomProject g(seed);
        const bool sl2 = seed % 2 == 0;
        const std::string profile = g.profileText(sl2);
        setGames(profile, profile, seed % 3 == 0);
        const fs::path file = write("generated.ini", g.projectText(profileOf(profile).limits, sl2));
        std::string once, twice;
        try {
            once = save(*open(0, file), "once.ini");
            twice = save(*open(0, dir_ / "once.ini"), "twice.ini");
        } catch (const LoadError& e) {
            FAIL() << e.what();
        }
        ASSERT_EQ(twice, once) << firstDifference(once, twice);
        EXPECT_NE(once.find("[S0M0]"), std::string::npos);
        EXPECT_TRUE(!sl2 || once.find("CONVERSATION") == std::string::npos);
    }
}

// Texts with blanks at their ends and line breaks inside: the save keeps what its
// lines can carry, and saving what was read gives the same bytes.
TEST_F(ProjectFilesTest, SavedProjectReadsBackToWhatItsLinesKeep) {
    for (uint32_t seed = 101; seed <= 112; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomProject g(seed);
        const std::string profile = g.profileText(seed % 2 == 0);
        setGames(profile, profile, seed % 3 == 0);
        const auto p = open(0, write("start.ini", "[Config]\r\nGame = sl1\r\n"));
        g.fillModel(*p);
        const std::string once = save(*p, "saved.ini");
        std::unique_ptr<Project> back;
        try {
            back = open(0, dir_ / "saved.ini");
        } catch (const LoadError& e) {
            FAIL() << e.what();
        }
        const auto expected = afterSave(*p);
        EXPECT_TRUE(*back->module == *expected) << moduleDifference(*back->module, *expected);
        EXPECT_TRUE(*back->campaign == *p->campaign);
        EXPECT_TRUE(*back->briefing == *p->briefing);
        const std::string twice = save(*back, "again.ini");
        EXPECT_EQ(twice, once) << firstDifference(once, twice);
    }
}

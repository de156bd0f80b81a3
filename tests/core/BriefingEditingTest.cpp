#include "core/editing/BriefingPreview.h"
#include "core/editing/BriefingRules.h"
#include "core/profile/GameProfile.h"

#include <gtest/gtest.h>

using namespace sl;

namespace {

std::string block(int b, int i) {
    char name[64];
    std::snprintf(name, sizeof name, "IMG\\briefing\\BRIEFING.VGA-Block%03d-Image%03d.png", b, i);
    return name;
}
std::string talking(int n) {
    return "IMG\\talking\\" + std::to_string(n) + ".png";
}

std::vector<std::string> paths(const PreviewScene& s) {
    std::vector<std::string> out;
    for (const PreviewPicture& p : s.pictures)
        out.push_back(p.path + "@" + std::to_string(p.x) + "," + std::to_string(p.y));
    return out;
}
std::string at(const std::string& path, int x, int y) {
    return path + "@" + std::to_string(x) + "," + std::to_string(y);
}

} // namespace

TEST(BriefingPreview, ScenesByConversationAndCodes) {
    struct Case {
        const char* what;
        int system, conversation, background, foreground, wingman, game;
        std::vector<std::string> expected;
        bool map;
    } cases[] = {
        {"bar talk", 3, 2, 4, 22, 0, 0, {at("IMG\\bar\\4.png", 0, 0), at(talking(22), 0, 0)}, false},
        {"debriefing, wingman 2 on the second expansion",
         1,
         1,
         10,
         10,
         2,
         2,
         {at(block(6, 0), 0, 0), at(block(6, 2), 0, 0), at(block(6, 5), 0, 75), at(block(6, 8), 200, 35),
          at(block(6, 7), 88, 8), at(block(6, 6), 12, 34), at(block(6, 15), 28, 11), at(talking(10), 0, 0)},
         false},
        {"debriefing, wingman 2 elsewhere",
         1,
         1,
         11,
         11,
         2,
         0,
         {at(block(6, 1), 0, 0), at(block(6, 2), 0, 0), at(block(6, 5), 0, 75), at(block(6, 8), 200, 35),
          at(block(6, 7), 88, 8), at(block(6, 6), 12, 34), at(block(6, 16), 28, 8), at(talking(11), 0, 0)},
         false},
        {"debriefing, unknown wingman",
         1,
         1,
         3,
         10,
         9,
         0,
         {at(block(6, 2), 0, 0), at(block(6, 5), 0, 75), at(block(6, 8), 200, 35), at(block(6, 7), 88, 8),
          at(block(6, 6), 12, 34), at(talking(10), 0, 0)},
         false},
        {"briefing F 0",
         2,
         0,
         0,
         0,
         0,
         0,
         {at(block(0, 4), 0, 0), at(block(0, 0), 0, 0), at(block(1, 10), 228, 45), at(block(5, 0), 38, 65),
          at(block(5, 4), 227, 65), at(block(4, 0), 15, 95), at(block(4, 0), 109, 95),
          at(block(4, 0), 203, 95), at(block(5, 2), 130, 65), at(talking(0), 0, 0)},
         false},
        {"briefing F 3",
         2,
         0,
         1,
         3,
         0,
         0,
         {at(block(0, 5), 0, 0), at(block(0, 1), -57, 0), at(block(0, 2), 263, 0), at(block(2, 15), 210, 20),
          at(block(0, 3), 270, 105), at(talking(3), 0, 0)},
         false},
        {"navigation map",
         2,
         0,
         1,
         4,
         0,
         0,
         {at("IMG\\COCKPIT\\COCKPIT.VGA-Block002NavigationBackground-Image000.png", 0, 0),
          at(talking(4), 0, 0)},
         true},
        {"briefing F 5",
         2,
         0,
         7,
         5,
         0,
         0,
         {at(block(0, 0), 0, 0), at(block(1, 0), 236, 45), at(block(5, 0), 32, 15), at(block(5, 4), 220, 15),
          at(block(4, 11), 15, 43), at(block(4, 11), 109, 43), at(block(4, 11), 203, 43),
          at(block(5, 2), 130, 15), at(talking(5), 0, 0)},
         false},
        {"conversation 5 draws nothing", 2, 5, 0, 0, 0, 0, {}, false},
        {"funeral",
         0,
         0,
         5,
         17,
         0,
         0,
         {at(talking(17), 0, 0), at(block(9, 0), 0, 0), at(block(9, 1), 0, 0), at(block(9, 2), 0, 0),
          at(block(9, 8), 170, 67), at(block(9, 6), 170, 0), at(block(9, 7), 30, 0)},
         false},
        {"funeral, character",
         0,
         0,
         6,
         25,
         0,
         0,
         {at(talking(25), 0, 0), at(block(9, 10), 0, 0), at(block(9, 11), 0, 0)},
         false},
        {"office",
         0,
         1,
         8,
         14,
         0,
         0,
         {at(block(7, 1), 0, 0), at(talking(14), 0, 0), at(block(7, 3), 0, 0), at(block(7, 6), 0, 0)},
         false},
        {"office, commander", 0, 1, 7, 9, 0, 0, {at(talking(9), 0, 0), at(block(7, 0), 0, 0)}, false},
        {"ceremony",
         0,
         2,
         12,
         84,
         0,
         0,
         {at(block(10, 0), 0, 0), at(talking(20), 0, 0),
          at("IMG\\talking\\TALKING.VGA-Block011-Image000.png", 0, 0)},
         false},
        {"ceremony F 7",
         0,
         2,
         0,
         7,
         0,
         0,
         {at(block(10, 1), 0, 0), at(block(8, 11), 0, 0), at(block(8, 12), 35, 54)},
         false},
        {"unused block", 0, 3, 0, 7, 0, 0, {}, false},
    };
    for (const Case& c : cases) {
        const PreviewScene scene =
            briefingPreview("IMG", c.system, c.conversation, c.background, c.foreground, c.wingman, c.game);
        EXPECT_EQ(paths(scene), c.expected) << c.what;
        EXPECT_EQ(scene.navigationMap, c.map) << c.what;
    }
}

TEST(BriefingRules, ConversationsLinesAndAdding) {
    auto briefing = makeBriefing();
    Limits l;
    briefing->conversation(2, 1, 2) = {true, {}};
    briefing->conversation(2, 1, 2).Lines[0].Active = true;
    briefing->conversation(2, 1, 3).Active = true; // line 0 inactive: not listed
    briefing->conversation(2, 1, 3).Lines[4].Active = true;
    const auto listed = listedConversations(*briefing, l, 2, 1);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].conversation, 2);
    EXPECT_EQ(listed[0].label, "Talk to Tumbler");

    MissionConversations mission;
    mission[0].Active = true;
    mission[0].Lines[0].Active = true;
    EXPECT_EQ(addConversations(mission), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(mission[4].Active && mission[4].Lines[0].Active);
    EXPECT_TRUE(addConversations(mission).empty());

    ConversionBlock full;
    for (auto& line : full.Lines)
        line.Active = true;
    EXPECT_EQ(addLine(full, l), std::nullopt);
    full.Lines[7].Active = false;
    full.Lines[9].Active = false;
    EXPECT_EQ(addLine(full, l), 7);
    EXPECT_EQ(activeLines(full, l).size(), 100u);

    // System 0 numbers its listed conversations from 1.
    briefing->conversation(0, 0, 3) = briefing->conversation(2, 1, 2);
    briefing->conversation(0, 0, 5) = briefing->conversation(2, 1, 2);
    const auto blocks = listedConversations(*briefing, l, 0, 0);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1].label, "CONVERSATION 2");
    EXPECT_EQ(blocks[1].conversation, 5);
}

TEST(BriefingRules, ScenePresets) {
    struct Case {
        const char* what;
        SceneValues got;
        int background, foreground;
    } cases[] = {
        {"background keeps a face", sceneBackground(1, 25), 1, 25},
        {"background raises an animation to 20", sceneBackground(0, 3), 0, 20},
        {"no background", sceneNoBackground(), -2, -1},
        {"previous background", scenePreviousBackground(), -2, -2},
        {"briefing character from 5", sceneCharacter(SceneGroup::Briefing, 22, 5), 0, 22},
        {"briefing character keeps 1", sceneCharacter(SceneGroup::Briefing, 22, 1), 1, 22},
        {"talk character keeps -2", sceneCharacter(SceneGroup::Talk, 30, -2), -2, 30},
        {"debriefing character", sceneCharacter(SceneGroup::Debriefing, 20, 0), 10, 20},
        {"funeral character keeps 6", sceneCharacter(SceneGroup::Funeral, 21, 6), 6, 21},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.background, c.background) << c.what;
        EXPECT_EQ(c.got.foreground, c.foreground) << c.what;
    }
    const SceneValues end = sceneEndBriefing();
    EXPECT_EQ(end.textColor, -1);
    EXPECT_EQ(end.delay, 125);
    GameProfile p;
    p.lists.Character = {"Ann", "Bo"};
    EXPECT_EQ(sceneCharacterCaption(p, 21), "Bo (21)");
    EXPECT_EQ(sceneCharacterCaption(p, 32), "Character (32) (VR2)");
}

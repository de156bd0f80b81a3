/*
 * Checks two parts of briefing editing: briefingPreview, which turns a conversation's codes into a
 * layered picture scene, and the rule helpers that list, add and preset conversations and lines.
 * Each preview is reduced to one "path place" string per picture, kept in scene order, so a test
 * names both which pictures are drawn and how they stack. The rule tests build a briefing or a
 * loose block, change it directly, and compare what the helpers return or leave behind. The scene
 * preset cases are computed while the case table is built, then checked field by field.
 */
#include "core/editing/BriefingPreview.h"
#include "core/editing/BriefingRules.h"
#include "core/profile/GameProfile.h"

#include <gtest/gtest.h>

using namespace sl;

namespace {

// Names a picture in the briefing VGA file by block and image, padded to three digits, so block(6,
// 15) gives "...BRIEFING.VGA-Block006-Image015.png".
std::string block(int b, int i) {
    char name[64];
    std::snprintf(name, sizeof name, "IMG\\briefing\\BRIEFING.VGA-Block%03d-Image%03d.png", b, i);
    return name;
}
// Talking pictures use the bare number without padding: talking(22) gives "IMG\talking\22.png".
std::string talking(int n) {
    return "IMG\\talking\\" + std::to_string(n) + ".png";
}

// Where a picture lands on the 320x200 scene, as a designer describes it:
// "full" for a picture laid over the whole scene, otherwise the third of the
// width and the half of the height its corner falls in.
std::string placeOf(const PreviewPicture& p) {
    // Only the exact origin counts as "full"; a picture at (0, 5) is reported as "left top"
    // instead.
    if (p.x == 0 && p.y == 0)
        return "full";
    // The boundaries fall in the upper part: x 100 is "centre" and y 60 is "bottom", so (150, 80)
    // reads "centre bottom".
    const char* column = p.x < 100 ? "left" : p.x < 200 ? "centre" : "right";
    return std::string(column) + (p.y < 60 ? " top" : " bottom");
}

// The scene's pictures from the bottom layer up, each with its place.
std::vector<std::string> layers(const PreviewScene& s) {
    // Keeping the scene's order makes a correct set of pictures in the wrong stacking order fail
    // the comparison.
    std::vector<std::string> out;
    for (const PreviewPicture& p : s.pictures)
        out.push_back(p.path + " " + placeOf(p));
    return out;
}
// Uses the same "path place" form as layers, so expected lists compare as plain strings.
std::string on(const std::string& path, const std::string& place) {
    return path + " " + place;
}

} // namespace

// The three debriefing cases differ only in wingman and game: wingman 2 adds image 15 on game 2
// and image 16 elsewhere, with the base picture image 0 or 1 to match, while wingman 9 adds
// neither.
TEST(BriefingPreview, ScenesByConversationAndCodes) {
    // Fields follow briefingPreview's argument order after the image root; map is the expected
    // navigationMap flag.
    struct Case {
        const char* what;
        int system, conversation, background, foreground, wingman, game;
        std::vector<std::string> expected;
        bool map;
    } cases[] = {
        {"bar talk", 3, 2, 4, 22, 0, 0, {on("IMG\\bar\\4.png", "full"), on(talking(22), "full")}, false},
        {"debriefing, wingman 2 on the second expansion",
         1,
         1,
         10,
         10,
         2,
         2,
         {on(block(6, 0), "full"), on(block(6, 2), "full"), on(block(6, 5), "left bottom"),
          on(block(6, 8), "right top"), on(block(6, 7), "left top"), on(block(6, 6), "left top"),
          on(block(6, 15), "left top"), on(talking(10), "full")},
         false},
        {"debriefing, wingman 2 elsewhere",
         1,
         1,
         11,
         11,
         2,
         0,
         {on(block(6, 1), "full"), on(block(6, 2), "full"), on(block(6, 5), "left bottom"),
          on(block(6, 8), "right top"), on(block(6, 7), "left top"), on(block(6, 6), "left top"),
          on(block(6, 16), "left top"), on(talking(11), "full")},
         false},
        {"debriefing, unknown wingman",
         1,
         1,
         3,
         10,
         9,
         0,
         {on(block(6, 2), "full"), on(block(6, 5), "left bottom"), on(block(6, 8), "right top"),
          on(block(6, 7), "left top"), on(block(6, 6), "left top"), on(talking(10), "full")},
         false},
        {"briefing F 0",
         2,
         0,
         0,
         0,
         0,
         0,
         {on(block(0, 4), "full"), on(block(0, 0), "full"), on(block(1, 10), "right top"),
          on(block(5, 0), "left bottom"), on(block(5, 4), "right bottom"), on(block(4, 0), "left bottom"),
          on(block(4, 0), "centre bottom"), on(block(4, 0), "right bottom"), on(block(5, 2), "centre bottom"),
          on(talking(0), "full")},
         false},
        {"briefing F 3",
         2,
         0,
         1,
         3,
         0,
         0,
         {on(block(0, 5), "full"), on(block(0, 1), "left top"), on(block(0, 2), "right top"),
          on(block(2, 15), "right top"), on(block(0, 3), "right bottom"), on(talking(3), "full")},
         false},
        {"navigation map",
         2,
         0,
         1,
         4,
         0,
         0,
         {on("IMG\\COCKPIT\\COCKPIT.VGA-Block002NavigationBackground-Image000.png", "full"),
          on(talking(4), "full")},
         true},
        {"briefing F 5",
         2,
         0,
         7,
         5,
         0,
         0,
         {on(block(0, 0), "full"), on(block(1, 0), "right top"), on(block(5, 0), "left top"),
          on(block(5, 4), "right top"), on(block(4, 11), "left top"), on(block(4, 11), "centre top"),
          on(block(4, 11), "right top"), on(block(5, 2), "centre top"), on(talking(5), "full")},
         false},
        {"conversation 5 draws nothing", 2, 5, 0, 0, 0, 0, {}, false},
        {"funeral",
         0,
         0,
         5,
         17,
         0,
         0,
         {on(talking(17), "full"), on(block(9, 0), "full"), on(block(9, 1), "full"), on(block(9, 2), "full"),
          on(block(9, 8), "centre bottom"), on(block(9, 6), "centre top"), on(block(9, 7), "left top")},
         false},
        {"funeral, character",
         0,
         0,
         6,
         25,
         0,
         0,
         {on(talking(25), "full"), on(block(9, 10), "full"), on(block(9, 11), "full")},
         false},
        {"office",
         0,
         1,
         8,
         14,
         0,
         0,
         {on(block(7, 1), "full"), on(talking(14), "full"), on(block(7, 3), "full"), on(block(7, 6), "full")},
         false},
        {"office, commander", 0, 1, 7, 9, 0, 0, {on(talking(9), "full"), on(block(7, 0), "full")}, false},
        {"ceremony",
         0,
         2,
         12,
         84,
         0,
         0,
         {on(block(10, 0), "full"), on(talking(20), "full"),
          on("IMG\\talking\\TALKING.VGA-Block011-Image000.png", "full")},
         false},
        {"ceremony F 7",
         0,
         2,
         0,
         7,
         0,
         0,
         {on(block(10, 1), "full"), on(block(8, 11), "full"), on(block(8, 12), "left top")},
         false},
        {"unused block", 0, 3, 0, 7, 0, 0, {}, false},
    };
    // Conversations that draw nothing must yield an empty list, not a failure, as the
    // "conversation 5" and "unused block" cases expect.
    for (const Case& c : cases) {
        // The root "IMG" is the prefix each expected path starts with.
        const PreviewScene scene =
            briefingPreview("IMG", c.system, c.conversation, c.background, c.foreground, c.wingman, c.game);
        EXPECT_EQ(layers(scene), c.expected) << c.what;
        // Only the "navigation map" case sets the flag, and there the cockpit navigation
        // background replaces the briefing pictures.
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
    // A second call finds nothing left to add and returns an empty list.
    EXPECT_TRUE(addConversations(mission).empty());

    ConversionBlock full;
    for (auto& line : full.Lines)
        line.Active = true;
    // With every line active there is no free line, so addLine reports none instead of an index.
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
    // System 0 labels count listed positions from 1, so the second entry reads "CONVERSATION 2"
    // while its conversation field keeps the real index 5.
    EXPECT_EQ(blocks[1].label, "CONVERSATION 2");
    EXPECT_EQ(blocks[1].conversation, 5);
}

TEST(BriefingRules, ScenePresets) {
    struct Case {
        const char* what;
        // Each preset is computed once when the table is built; only background and foreground are
        // compared below.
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
    // The end-of-briefing preset is checked on its text colour and delay, which the table does not
    // cover.
    const SceneValues end = sceneEndBriefing();
    EXPECT_EQ(end.textColor, -1);
    EXPECT_EQ(end.delay, 125);
    GameProfile p;
    p.lists.Character = {"Ann", "Bo"};
    // Character 21 gives the second name, so captions count names from 20; 32 falls past the two
    // names and gets the generic caption.
    EXPECT_EQ(sceneCharacterCaption(p, 21), "Bo (21)");
    EXPECT_EQ(sceneCharacterCaption(p, 32), "Character (32) (VR2)");
}

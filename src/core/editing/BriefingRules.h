#pragma once

#include "core/editing/MissionOps.h"

#include <optional>
#include <string>
#include <vector>

namespace sl {

struct GameProfile;

// A conversation of the briefing tab's list: which conversation it stands for.
struct ListedConversation {
    int conversation = 0;
    std::string label;
};

// The conversations of a mission the tab lists: active ones whose line 0 is
// active, named by index (none for 5 and above), or numbered from 1 for system 0.
std::vector<ListedConversation> listedConversations(const Briefing& briefing, const Limits& limits,
                                                    int system, int mission);
// The active lines of a conversation, in line order.
std::vector<int> activeLines(const ConversionBlock& block, const Limits& limits);

// "Add item" for conversations: every conversation 0 to 4 whose line 0 is not
// active becomes active with its line 0. Returns the conversations added.
std::vector<int> addConversations(MissionConversations& conversations);
// "Add item" for lines: the first inactive line becomes active; nullopt when all are.
std::optional<int> addLine(ConversionBlock& block, const Limits& limits);

// The colour a line's text colour value is drawn in, as 0xRRGGBB; none for
// values the game has no colour for (such as -1 at the end of a briefing).
std::optional<unsigned> textColourRgb(int value);

// Scene presets of the scene menu: what an entry writes.
struct SceneValues {
    int background = 0;
    int foreground = 0;
    std::optional<int> textColor;
    std::optional<int> delay;
};
enum class SceneGroup { Briefing, Debriefing, Talk, Funeral };
// "Background n (b)": the background, and a foreground of at least 20.
SceneValues sceneBackground(int background, int foreground);
// A character entry: the character's face; the background goes to the group's
// first one unless it is one the group keeps.
SceneValues sceneCharacter(SceneGroup group, int id, int background);
SceneValues sceneNoBackground();
SceneValues scenePreviousBackground();
SceneValues sceneAnimation(int background, int foreground);
SceneValues sceneEndBriefing();

// The name a scene menu gives character id (20 to 32): the profile's character
// list from its first entry, with "(VR2)" for the second expansion's two.
std::string sceneCharacterCaption(const GameProfile& profile, int id);

} // namespace sl

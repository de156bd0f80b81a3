/*
 * Rules the briefing tab applies to conversations, lines and scene presets. The listing and line
 * functions walk indices bounded by both the project's Limits and the fixed capacities, so a limit
 * larger than the storage never indexes past it. The add functions set Active flags in place and
 * report what they changed. The scene presets return the values a menu entry writes.
 */
#include "core/editing/BriefingRules.h"

#include "core/editing/ListRules.h"
#include "core/profile/GameProfile.h"

#include <algorithm>
#include <iterator>

namespace sl {

std::vector<ListedConversation> listedConversations(const Briefing& briefing, const Limits& limits,
                                                    int system, int mission) {
    std::vector<ListedConversation> out;
    // An out-of-range system or mission yields an empty list before any block is read.
    if (system < 0 || mission < 0 || system > limits.MaxSystem || mission > limits.MaxMission)
        return out;
    // n counts only listed conversations, so system 0's numbering has no gaps: active blocks 0, 3
    // and 7 read CONVERSATION 1, 2 and 3.
    int n = 1;
    for (int c = 0; c <= limits.MaxBriefing && c < kConversationCapacity; ++c) {
        const ConversionBlock& block = briefing.conversation(system, mission, c);
        if (!block.Active || !block.Lines[0].Active)
            continue;
        if (system == 0)
            out.push_back({c, "CONVERSATION " + std::to_string(n++)});
        else if (c <= 4)
            out.push_back({c, conversationLabel(system, c)});
    }
    return out;
}

std::vector<int> activeLines(const ConversionBlock& block, const Limits& limits) {
    std::vector<int> out;
    for (int k = 0; k <= limits.MaxBriefingConversation && k < kDialogLineCapacity; ++k)
        if (block.Lines[static_cast<size_t>(k)].Active)
            out.push_back(k);
    return out;
}

std::vector<int> addConversations(MissionConversations& conversations) {
    std::vector<int> added;
    for (int c = 0; c <= 4; ++c) {
        ConversionBlock& block = conversations[static_cast<size_t>(c)];
        if (block.Lines[0].Active)
            continue;
        block.Active = true;
        block.Lines[0].Active = true;
        added.push_back(c);
    }
    return added;
}

std::optional<unsigned> textColourRgb(int value) {
    // Light blue, lavender, royal blue, red, cyan, peach, blue, electric green,
    // brown, yellow, pea green, medium light gray, red, medium light gray (VR2).
    static const unsigned colours[] = {0x8CC8FF, 0xB4A0F0, 0x4169E1, 0xE02828, 0x28E0E0, 0xFFC8A0, 0x2850FF,
                                       0x40FF40, 0xA0642C, 0xFFFF40, 0x8CC83C, 0xC0C0C0, 0xE02828, 0xC0C0C0};
    // Values 0 to 13 index the table; anything else, such as -1, has no colour.
    if (value < 0 || value >= static_cast<int>(std::size(colours)))
        return std::nullopt;
    return colours[value];
}

std::optional<int> addLine(ConversionBlock& block, const Limits& limits) {
    // The lowest inactive line within both bounds is taken.
    for (int k = 0; k <= limits.MaxBriefingConversation && k < kDialogLineCapacity; ++k)
        if (!block.Lines[static_cast<size_t>(k)].Active) {
            block.Lines[static_cast<size_t>(k)].Active = true;
            return k;
        }
    return std::nullopt;
}

SceneValues sceneBackground(int background, int foreground) {
    // A lower foreground is raised to 20: (3, 5) gives 3 and 20, while (3, 24) keeps 24.
    return {background, std::max(foreground, 20), {}, {}};
}

SceneValues sceneCharacter(SceneGroup group, int id, int background) {
    std::vector<int> keeps;
    int first = 0;
    switch (group) {
    case SceneGroup::Briefing:
        keeps = {0, 1};
        first = 0;
        break;
    case SceneGroup::Debriefing:
        keeps = {10, 11};
        first = 10;
        break;
    case SceneGroup::Talk:
        keeps = {-2, 2, 3, 4};
        first = 2;
        break;
    case SceneGroup::Funeral:
        keeps = {5, 6};
        first = 5;
        break;
    }
    // Talk with background 7 falls back to 2, while a background of -2 is kept.
    const bool keep = std::find(keeps.begin(), keeps.end(), background) != keeps.end();
    return {keep ? background : first, id, {}, {}};
}

SceneValues sceneNoBackground() {
    return {-2, -1, {}, {}};
}

SceneValues scenePreviousBackground() {
    return {-2, -2, {}, {}};
}

SceneValues sceneAnimation(int background, int foreground) {
    return {background, foreground, {}, {}};
}

SceneValues sceneEndBriefing() {
    // This is the only preset that sets the optional text colour and delay.
    return {-1, -2, -1, 125};
}

// id 20 maps to the first character entry. An id with no entry falls back to "Character", as in
// "Character (25)"; 31 and 32 also get a trailing " (VR2)".
std::string sceneCharacterCaption(const GameProfile& profile, int id) {
    const int i = id - 20;
    std::string name = i >= 0 && static_cast<size_t>(i) < profile.lists.Character.size()
                           ? profile.lists.Character[static_cast<size_t>(i)]
                           : "Character";
    name += " (" + std::to_string(id) + ")";
    if (id == 31 || id == 32)
        name += " (VR2)";
    return name;
}

} // namespace sl

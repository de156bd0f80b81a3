/*
 * Rules and labels shared by the editor's drop-down lists: recognising "no value" entries, mapping
 * a stored value to an entry and an entry back to a value, and naming ships, missions,
 * conversations and lines. resolveListIndex runs when a value is shown, and storedValue runs when
 * an entry is chosen.
 */
#include "core/editing/ListRules.h"

#include "core/profile/GameProfile.h"
#include "core/util/Text.h"

namespace sl {

bool readsNone(std::string_view text) {
    return equalsIgnoreCase(text, "None");
}

bool standsForNoValue(std::string_view text) {
    return readsNone(text) || equalsIgnoreCase(text, "Preview image");
}

ResolvedEntry resolveListIndex(int value, const ListShape& list) {
    // With a 5-entry list, -1 gives noneEntry, 7 gives {0, true}, 3 gives {3, false}, and -3
    // passes through as {-3, false}.
    if (value == -1)
        return {list.noneEntry, false};
    if (value > list.count - 1)
        return {0, true};
    return {value, false};
}

std::string unknownValueMessage(std::string_view label, int value) {
    return "Nieznana wartość w " + std::string(label) + " : " + std::to_string(value) +
           ". Ustawiono wartość na 0.";
}

int storedValue(int entry, bool entryReadsNone, int noneValue) {
    return entryReadsNone ? noneValue : entry;
}

std::string slotLabel(int slot, std::string_view typeName) {
    return "Slot " + std::to_string(slot) + " (" + std::string(typeName) + ")";
}

std::string shipTypeLabel(const GameProfile& profile, int shipIndex) {
    if (shipIndex == -1)
        return "None";
    // Any index outside 0..kShipTypeCount-1 other than -1 gives an empty name.
    if (shipIndex >= 0 && shipIndex < kShipTypeCount)
        return profile.ShipTypeNames[static_cast<size_t>(shipIndex)];
    return {};
}

std::vector<std::string> shipTypeEntries(const GameProfile& profile) {
    std::vector<std::string> entries;
    for (const std::string& name : profile.ShipTypeNames)
        if (name != "None")
            entries.push_back(name);
    return entries;
}

std::string missionLabel(int mission) {
    return "Mission " + std::to_string(mission + 1);
}

std::string conversationLabel(int system, int conversation) {
    static const char* names[] = {"Mission briefing", "Mission debriefing", "Talk to Tumbler",
                                  "Talk to character 1 (right seat)", "Talk to character 2 (left seat)"};
    // System 0 and conversations outside 0..4 are numbered; conversation 2 in any other system
    // gives "Talk to Tumbler".
    if (system == 0 || conversation < 0 || conversation > 4)
        return "CONVERSATION " + std::to_string(conversation);
    return names[conversation];
}

std::string lineLabel(int line) {
    return "TEXT " + std::to_string(line);
}

} // namespace sl

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sl {

struct GameProfile;

// An entry whose text is "None" (ASCII case ignored) stands for "no value".
bool readsNone(std::string_view text);

// What a list looks like to the value -> entry rule: how many entries it has
// and which entry stands for -1 (the first reading "None" or "Preview image"),
// -1 when none does.
struct ListShape {
    int count = 0;
    int noneEntry = -1;
};
bool standsForNoValue(std::string_view text);

// The entry that shows a stored value. -1 shows the list's "None" entry (or no
// entry); a value past the last entry shows entry 0 and is reported when the
// list reports; any other value is its own entry (below -1: nothing is selected).
struct ResolvedEntry {
    int entry = -1;
    bool outOfRange = false;
};
ResolvedEntry resolveListIndex(int value, const ListShape& list);
std::string unknownValueMessage(std::string_view label, int value);

// The value a chosen entry stores: the entry's index, or the list's own
// "no value" when the entry reads "None" (-1 for most lists, 0 for some).
int storedValue(int entry, bool entryReadsNone, int noneValue = -1);

// Labels of the shared lists.
std::string slotLabel(int slot, std::string_view typeName);
// The type name a slot label shows: "None" for -1, the profile's name, or empty.
std::string shipTypeLabel(const GameProfile& profile, int shipIndex);
// The ship type lists' entries: the profile's type names without the unnamed ones.
std::vector<std::string> shipTypeEntries(const GameProfile& profile);
std::string missionLabel(int mission);
// Briefing conversations: named for a mission's first five, numbered for the
// rest and for system 0.
std::string conversationLabel(int system, int conversation);
std::string lineLabel(int line);

} // namespace sl

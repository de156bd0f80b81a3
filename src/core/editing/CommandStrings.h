#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class IniDocument;
struct ConversionBlock;
struct GamesConfig;
struct Limits;

// A dialog line's command string: entries "[c]:w,j", "[c]:v,j" or "[c]:j",
// each followed by ";". The editor knows only which numbers take a wingman or
// a value; the profile's catalogue says what they do.

// The entries of a string, split at ";" with empty pieces dropped (a missing
// last ";" reads the same).
std::vector<std::string> splitCommandString(std::string_view commands);
// Every entry followed by ";"; no entries give "".
std::string joinCommandEntries(const std::vector<std::string>& entries);

// Which parameter boxes a command number enables.
struct ParameterBoxes {
    bool wingman = false;
    bool value = false;
    bool operator==(const ParameterBoxes&) const = default;
};
ParameterBoxes parameterBoxesFor(int command);

// What the boxes hold when an entry is built; -1 stands for no selection.
struct EntryInput {
    int command = 0;
    bool wingmanEnabled = false;
    int wingman = -1;
    bool valueEnabled = false;
    int value = 0;
    int jump = -1;
};
// The form follows the boxes' enabled state, not the command number.
std::string buildCommandEntry(const EntryInput& in);

// An entry read back: the command number and the parameter pieces as
// integers (an empty piece is -1). Throws LoadError (""x" is an invalid
// integer") for a piece that is not an integer.
struct ParsedEntry {
    int32_t command = 0;
    std::vector<int32_t> parameters; // none, one or two
    bool operator==(const ParsedEntry&) const = default;
};
ParsedEntry parseCommandEntry(std::string_view entry);
// The same without throwing, for checking many strings: nullopt with the
// piece that is not an integer.
std::optional<ParsedEntry> tryParseCommandEntry(std::string_view entry, std::string* badPiece);

// What the boxes show for a parsed entry whose command is in the catalogue;
// nullopt when the entry leaves them as they are (no parameters).
struct EntryView {
    bool wingmanEnabled = false;
    int wingman = -1; // -1: no selection
    bool valueEnabled = false;
    int value = 0;
    int jump = -1; // -1: no selection
    bool operator==(const EntryView&) const = default;
};
std::optional<EntryView> viewOfEntry(const ParsedEntry& entry);

// One command of the catalogue: its number and the listed text
// "[n] text" with the value's square brackets made round.
struct CatalogueEntry {
    int number = 0;
    std::string text;
    bool operator==(const CatalogueEntry&) const = default;
};

struct CommandCatalogue {
    std::vector<CatalogueEntry> commands; // keys 0..255 with a value, in key order
    std::vector<std::string> wingmen;     // keys 0..50 with a value, in key order
};

// Sections "Commands" and "Wingman" of a profile; missing ones give empty lists.
CommandCatalogue readCommandCatalogue(const IniDocument& profile);
// The catalogue of the profile of game table entry 0, whatever game is open.
// A missing file gives empty lists; one that cannot be read throws LoadError.
CommandCatalogue loadCommandCatalogue(const std::filesystem::path& programDir, const GamesConfig& games);

// An entry's text with every "$TEXT" naming the selected text entry: "TEXT" + n.
std::string catalogueText(const CatalogueEntry& entry, int textPosition);

// The jump targets of a conversation: "(TEXTk) " + text for every active line k.
std::vector<std::string> jumpList(const ConversionBlock& block, const Limits& limits);

} // namespace sl

/*
 * Converts command strings between their stored form and the editor's fields. A string is a
 * ';'-separated list of entries such as "[c]:p1,p2". Each entry parses into a command and up to
 * two integer parameters, which viewOfEntry maps to wingman, value and jump fields by command
 * number, and buildCommandEntry rebuilds it. The catalogues come from the Commands and Wingman
 * sections of the profile named by the first game type.
 */
#include "core/editing/CommandStrings.h"

#include "core/editing/BriefingRules.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GamesConfig.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <algorithm>

namespace sl {

std::vector<std::string> splitCommandString(std::string_view commands) {
    return splitPlain(commands, ';');
}

// Each entry gets a trailing ';', so {"a", "b"} joins to "a;b;" and an empty list to an empty
// string.
std::string joinCommandEntries(const std::vector<std::string>& entries) {
    std::string out;
    for (const std::string& e : entries)
        out += e + ";";
    return out;
}

// Commands 4, 5, 29 and 30 get the first box; 1, 6 to 10, 35 and 36 get neither; every other
// number gets the second.
ParameterBoxes parameterBoxesFor(int command) {
    switch (command) {
    case 4:
    case 5:
    case 29:
    case 30:
        return {true, false};
    case 1:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 35:
    case 36:
        return {false, false};
    default: // 11, 12 and every number without a rule of its own
        return {false, true};
    }
}

std::string buildCommandEntry(const EntryInput& in) {
    // Wingman alone gives "[c]:w,j", value alone "[c]:v,j", neither "[c]:j", and both give
    // "[c]:,j" with an empty first piece.
    std::string out = "[" + std::to_string(in.command) + "]:";
    const std::string jump = std::to_string(in.jump);
    if (in.wingmanEnabled && !in.valueEnabled)
        return out + std::to_string(in.wingman) + "," + jump;
    if (in.valueEnabled && !in.wingmanEnabled)
        return out + std::to_string(in.value) + "," + jump;
    if (!in.wingmanEnabled && !in.valueEnabled)
        return out + jump;
    return out + "," + jump;
}

namespace {

// An empty parameter stands for no selection; the command number must be there.
std::optional<int32_t> integerPiece(const std::string& piece, bool emptyIsNone) {
    // -1 is the same no-selection value viewOfEntry uses for a missing parameter.
    if (piece.empty() && emptyIsNone)
        return -1;
    return parseInt(piece);
}

// The pieces between the commas, empty ones kept: "[c]:,j" has an empty first one.
std::vector<std::string> commaPieces(std::string_view s) {
    std::vector<std::string> out;
    size_t start = 0;
    // The loop runs one past the end so the last piece is emitted: "3,,5" gives "3", "" and "5",
    // and "" gives one empty piece.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == ',') {
            out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

} // namespace

std::optional<ParsedEntry> tryParseCommandEntry(std::string_view entry, std::string* badPiece) {
    // Only the first two parts are read; anything after a second ':' is ignored.
    const std::vector<std::string> parts = splitPlain(entry, ':');
    ParsedEntry out;
    // Stores a parsed piece in into, or records the failing piece in badPiece when one is given.
    auto take = [&](const std::string& piece, bool emptyIsNone, int32_t& into) {
        const std::optional<int32_t> v = integerPiece(piece, emptyIsNone);
        if (!v && badPiece)
            *badPiece = piece;
        if (v)
            into = *v;
        return v.has_value();
    };
    // The brackets are removed, not checked, and the command cannot fall back to -1.
    if (!take(removeChars(parts.empty() ? std::string() : parts[0], "[]"), false, out.command))
        return std::nullopt;
    if (parts.size() < 2)
        return out;
    const std::vector<std::string> pieces = commaPieces(parts[1]);
    // At most two parameters are parsed and extra pieces are ignored. A slot is added before each
    // parse, but a failure discards the whole entry.
    for (size_t i = 0; i < pieces.size() && i < 2; ++i)
        if (!take(pieces[i], true, out.parameters.emplace_back()))
            return std::nullopt;
    return out;
}

ParsedEntry parseCommandEntry(std::string_view entry) {
    std::string bad;
    std::optional<ParsedEntry> parsed = tryParseCommandEntry(entry, &bad);
    if (!parsed)
        throw LoadError::invalidInteger(bad);
    return *parsed;
}

std::optional<EntryView> viewOfEntry(const ParsedEntry& entry) {
    const auto& p = entry.parameters;
    // A missing parameter reads as -1.
    const int p1 = p.empty() ? -1 : p[0];
    const int p2 = p.size() < 2 ? -1 : p[1];
    EntryView v;
    switch (entry.command) {
    case 4:
    case 5:
    case 29:
    case 30:
        v.wingmanEnabled = true;
        v.wingman = p1;
        v.jump = p2;
        return v;
    case 35:
    case 36:
        v.jump = p1;
        return v;
    // For other commands, two parameters are value and jump, one is the jump alone, and none gives
    // no view.
    default:
        if (p.size() >= 2) {
            v.valueEnabled = true;
            v.value = p1;
            v.jump = p2;
            return v;
        }
        if (p.size() == 1) {
            v.jump = p1;
            return v;
        }
        return std::nullopt;
    }
}

CommandCatalogue readCommandCatalogue(const IniDocument& profile) {
    CommandCatalogue out;
    // Keys 0 to 255 with a non-empty value become entries such as "[7] text". Square brackets
    // inside the text become parentheses.
    if (const IniDocument::Section* s = profile.findSection("Commands"))
        for (int k = 0; k <= 255; ++k) {
            const std::string_view* v = s->find(std::to_string(k));
            if (v && !v->empty())
                out.commands.push_back(
                    {k, "[" + std::to_string(k) + "] " + replaceAll(replaceAll(*v, "[", "("), "]", ")")});
        }
    if (const IniDocument::Section* s = profile.findSection("Wingman"))
        for (int k = 0; k <= 50; ++k) {
            const std::string_view* v = s->find(std::to_string(k));
            if (v && !v->empty())
                out.wingmen.emplace_back(*v);
        }
    return out;
}

CommandCatalogue loadCommandCatalogue(const std::filesystem::path& programDir, const GamesConfig& games) {
    const std::string& name = games.SlTypes[0].CfgIni;
    // When the first game type names no profile, the result is an empty catalogue and no file is
    // read.
    if (name.empty())
        return {};
    return readCommandCatalogue(IniDocument::load(dataPath(programDir, name), games.settings.MaxFileBytes));
}

std::string catalogueText(const CatalogueEntry& entry, int textPosition) {
    // Every "$TEXT" becomes the numbered line name; position 3 gives "TEXT3".
    return replaceAll(entry.text, "$TEXT", "TEXT" + std::to_string(textPosition));
}

std::vector<std::string> jumpList(const ConversionBlock& block, const Limits& limits) {
    std::vector<std::string> out;
    // The list position differs from the line number when earlier lines are inactive; the label,
    // such as "(TEXT2) ...", keeps the real number.
    for (int k : activeLines(block, limits))
        out.push_back("(TEXT" + std::to_string(k) + ") " + block.Lines[static_cast<size_t>(k)].Text);
    return out;
}

} // namespace sl

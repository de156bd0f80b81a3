#include "core/projectfiles/BriefingFile.h"

#include "core/ini/LineWriter.h"
#include "core/projectfiles/PlainValue.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace sl {

namespace {

constexpr std::string_view kSettingLabels[] = {"Background:", "Foreground:", "TextColor:", "Delay:"};
constexpr std::string_view kDialogDefault = "DELTAG|DELTAG|DELTAG|DELTAG";
constexpr std::string_view kEmptyField = "DELTAG";

struct LastIndexes {
    int system, mission, conversation, line;
};

LastIndexes lastIndexes(const Limits& limits) {
    return {std::min(limits.MaxSystem, kSystemCapacity - 1),
            std::min(limits.MaxMission, kMissionCapacity - 1),
            std::min(limits.MaxBriefing, kConversationCapacity - 1),
            std::min(limits.MaxBriefingConversation, kDialogLineCapacity - 1)};
}

// "Setting0".."Setting100", built once, for the place of an error.
struct LineKeys {
    std::array<std::string, kDialogLineCapacity> setting;
};

const LineKeys& lineKeys() {
    static const LineKeys keys = [] {
        LineKeys k;
        for (size_t i = 0; i < k.setting.size(); ++i)
            k.setting[i] = "Setting" + std::to_string(i);
        return k;
    }();
    return keys;
}

// The line a key names: the word in any letter case, then the index as a
// lookup of word + index would match it (no sign, blank or leading zero),
// within the last line; -1 for any other key.
int lineIndexOf(std::string_view key, std::string_view word, int lastLine) {
    if (key.size() <= word.size() || key.size() > word.size() + 3 ||
        !equalsIgnoreCase(key.substr(0, word.size()), word))
        return -1;
    const std::string_view digits = key.substr(word.size());
    if (digits.size() > 1 && digits.front() == '0')
        return -1;
    int index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        index = index * 10 + (c - '0');
    }
    return index <= lastLine ? index : -1;
}

std::string sectionName(int s, int m, int c) {
    return "S" + std::to_string(s) + "M" + std::to_string(m) + " CONVERSATION " + std::to_string(c);
}

// Whether the placeholder is in a piece (the library's search: most pieces are texts holding none).
bool hasEmptyField(std::string_view piece) {
    return piece.find(kEmptyField) != std::string_view::npos;
}

// A dialog field as stored: trimmed, the empty-field placeholder removed, trimmed again.
void assignDialogField(std::string_view raw, std::string& out) {
    const std::string_view piece = trimView(raw);
    if (piece == kEmptyField)
        out.clear(); // most fields: the placeholder alone
    else if (!hasEmptyField(piece))
        out.assign(piece); // reuses the buffer of the reset line
    else
        out = trim(removeAll(piece, kEmptyField));
}

// Dialog values are texts: no brackets or labels are removed from them.
void readDialog(std::string_view value, DialogLine& line) {
    PlainPieces pieces(value, '|');
    for (std::string* field : {&line.Commands, &line.Text, &line.LipSyncText, &line.FacialExpressions}) {
        std::string_view piece;
        if (pieces.next(piece))
            assignDialogField(piece, *field);
        else
            field->clear();
    }
    if (line.Text.find('&') != std::string::npos)
        line.Text = replaceAllIgnoreCase(line.Text, "&#xA;", "$NEW_LINE");
}

// Nearly every "Setting" value is bare numbers and bars ("0|-2|0|30"): read in
// one pass. False for anything else (brackets, labels, blanks, a sign alone,
// ten digits or more), which the general reading below takes, errors and all.
bool readBareSetting(std::string_view value, std::array<int32_t, 4>& numbers) {
    const char* p = value.data();
    const char* const end = p + value.size();
    size_t field = 0;
    while (p < end) {
        if (*p == '|') { // empty pieces are dropped, as the general split drops them
            ++p;
            continue;
        }
        const bool negative = *p == '-';
        if (negative)
            ++p;
        int32_t magnitude = 0;
        const char* const digits = p;
        while (p < end && *p >= '0' && *p <= '9' && p - digits < 9)
            magnitude = magnitude * 10 + (*p++ - '0');
        if (p == digits || (p < end && *p != '|'))
            return false;
        if (field < numbers.size())
            numbers[field] = negative ? -magnitude : magnitude;
        ++field;
    }
    return true;
}

// A "Setting" value; missing fields of a short value read as 0.
std::array<int32_t, 4> readSetting(std::string_view value, bool missionConvert) {
    std::array<int32_t, 4> numbers{};
    if (readBareSetting(value, numbers))
        return numbers;
    numbers = {};
    PlainValueFields fields(value, missionConvert, kSettingLabels);
    std::string_view field;
    for (size_t i = 0; i < numbers.size() && fields.next(field); ++i)
        numbers[i] = plainInt(field);
    return numbers;
}

// A line found by a load, applied once the whole document has been read.
struct FoundLine {
    ConversionBlock* block;
    const char* dialog; // null: the line has no "Dialog" key
    uint32_t dialogSize;
    uint32_t line;
    std::array<int32_t, 4> numbers;

    std::string_view dialogValue() const {
        return dialog ? std::string_view(dialog, dialogSize) : kDialogDefault;
    }
};

// A key of a conversation's line as found in the document.
struct LineKey {
    std::string_view key, value;
    bool found = false;
};

// A dialog field as written: trimmed, on one line, the placeholder for an empty field.
void addDialogField(LineWriter& w, std::string_view value, bool escapeBar) {
    // Most fields have nothing to trim; the check spares a call per field.
    const bool clean = !value.empty() && !isBlank(value.front()) && !isBlank(value.back());
    const std::string_view t = clean ? value : trimView(value);
    if (t.empty()) {
        w.add(kEmptyField);
        return;
    }
    // A line break inside would end the key's line in the middle of the text.
    const bool lineBreak = hasLineBreak(t);
    const bool bar = escapeBar && t.find('|') != std::string_view::npos;
    if (!lineBreak && !bar)
        w.add(t);
    else if (!bar)
        w.add(lineBreaksToBlanks(t));
    else
        w.add(EscapeBar(lineBreak ? lineBreaksToBlanks(t) : std::string(t)));
}

} // namespace

bool isConversationSection(std::string_view name) {
    auto digits = [&name] {
        size_t n = 0;
        while (n < name.size() && name[n] >= '0' && name[n] <= '9')
            ++n;
        name.remove_prefix(n);
        return n > 0;
    };
    auto word = [&name](std::string_view w) {
        if (name.size() < w.size() || !equalsIgnoreCase(name.substr(0, w.size()), w))
            return false;
        name.remove_prefix(w.size());
        return true;
    };
    return word("S") && digits() && word("M") && digits() && word(" CONVERSATION ") && digits() &&
           name.empty();
}

void LoadBriefingFile(const IniDocument& doc, const std::string& fileName, const Limits& limits,
                      bool missionConvert, Briefing& out) {
    const LastIndexes last = lastIndexes(limits);
    const auto& settingKeys = lineKeys().setting;

    // Only a "Setting" value can fail, so they are all read before the open
    // briefing is touched; the texts are taken straight from the document
    // afterwards. This keeps a failed load harmless without building a second
    // briefing to swap in.
    std::vector<ConversionBlock*> blocks;
    std::vector<FoundLine> lines;
    // An upper bound, so the list never moves; untouched pages cost nothing.
    // A line needs a "Setting" key line, ten bytes at the least with its end.
    size_t keyCount = 0;
    for (const IniDocument::Section& section : doc.sections())
        keyCount += section.entries.size();
    for (const IniDocument::RawSection& section : doc.rawSections())
        keyCount += section.size() / 10 + section.stretches.size();
    lines.reserve(keyCount);
    for (int s = 0; s <= last.system; ++s)
        for (int m = 0; m <= last.mission; ++m)
            for (int c = 0; c <= last.conversation; ++c) {
                const std::string name = sectionName(s, m, c);
                const IniDocument::Section* section = doc.findSection(name);
                const IniDocument::RawSection* raw = doc.rawSection(name);
                if (!section && !raw)
                    continue;
                ConversionBlock& block = out.conversation(s, m, c);
                blocks.push_back(&block);
                // The section's keys once, in place of two lookups per line; the first of a key wins.
                std::array<LineKey, kDialogLineCapacity> settings{}, dialogs{};
                auto take = [&](std::string_view key, std::string_view value) {
                    // The first letter tells which word a key can be.
                    const char first = key.front() | 0x20;
                    LineKey* slot = nullptr;
                    if (first == 's') {
                        if (const int k = lineIndexOf(key, "Setting", last.line); k >= 0)
                            slot = &settings[static_cast<size_t>(k)];
                    } else if (first == 'd') {
                        if (const int d = lineIndexOf(key, "Dialog", last.line); d >= 0)
                            slot = &dialogs[static_cast<size_t>(d)];
                    }
                    if (slot && !slot->found)
                        *slot = {key, value, true};
                };
                if (section)
                    for (const IniDocument::Entry& entry : section->entries)
                        take(entry.key, entry.value);
                if (raw)
                    raw->forEachEntry(take);
                for (int line = 0; line <= last.line; ++line) {
                    const auto k = static_cast<size_t>(line);
                    const LineKey& setting = settings[k];
                    if (!setting.found)
                        continue;
                    FoundLine found{&block, nullptr, 0, static_cast<uint32_t>(k), {}};
                    try {
                        found.numbers = readSetting(setting.value, missionConvert);
                    } catch (LoadError& e) {
                        e.at(fileName, name, settingKeys[k], doc.lineAt(setting.key.data()));
                        throw;
                    }
                    if (dialogs[k].found) {
                        found.dialog = dialogs[k].value.data();
                        found.dialogSize = static_cast<uint32_t>(dialogs[k].value.size());
                    }
                    lines.push_back(found);
                }
            }

    // Conversations without lines in the file give their lines' memory back;
    // those with lines are reset in place, keeping the texts' buffers for the
    // found lines written next.
    auto nextBlock = blocks.begin();
    auto nextLine = lines.begin();
    for (auto& system : out.Conversations)
        for (auto& mission : system)
            for (ConversionBlock& block : mission) {
                block.Active = nextBlock != blocks.end() && *nextBlock == &block;
                if (block.Active)
                    ++nextBlock;
                if (nextLine == lines.end() || nextLine->block != &block) {
                    block.Lines.clear();
                    continue;
                }
                // The lines the file does not have are reset; the found ones are written below.
                const bool reset = block.Lines.inUse();
                for (size_t k = 0; k < DialogLines::size(); ++k) {
                    if (nextLine != lines.end() && nextLine->block == &block && nextLine->line == k)
                        ++nextLine;
                    else if (reset)
                        ResetDialogLine(block.Lines[k]);
                }
            }
    for (const FoundLine& found : lines) {
        DialogLine& line = found.block->Lines[found.line];
        line.Active = true;
        line.Background = found.numbers[0];
        line.Foreground = found.numbers[1];
        line.TextColor = found.numbers[2];
        line.Delay = found.numbers[3];
        readDialog(found.dialogValue(), line);
    }
}

void LoadBriefingFile(const std::filesystem::path& path, const Limits& limits, bool missionConvert,
                      Briefing& out, std::uint64_t maxBytes) {
    LoadBriefingFile(IniDocument::load(path, maxBytes, isConversationSection), path.string(), limits,
                     missionConvert, out);
}

std::string BriefingText(const Briefing& briefing, const Limits& limits) {
    LineWriter w;
    WriteBriefingText(w, briefing, limits);
    return w.take();
}

void WriteBriefingText(LineWriter& w, const Briefing& briefing, const Limits& limits) {
    const LastIndexes last = lastIndexes(limits);
    // One key line per active line of the block, then an empty line.
    auto keyLines = [&](const ConversionBlock& block, std::string_view key, auto addValue) {
        for (int k = 0; k <= last.line; ++k) {
            const DialogLine& d = block.Lines[static_cast<size_t>(k)];
            if (!d.Active)
                continue;
            w.add(key).add(int32_t(k)).add("= ");
            addValue(d);
            w.endLine();
        }
        w.empty();
    };
    for (int s = 0; s <= last.system; ++s)
        for (int m = 0; m <= last.mission; ++m) {
            w.line(";SYSTEM " + std::to_string(s) + " MISSION " + std::to_string(m));
            w.empty();
            for (int c = 0; c <= last.conversation; ++c) {
                const ConversionBlock& block = briefing.conversation(s, m, c);
                if (!block.Active)
                    continue;
                w.line("[" + sectionName(s, m, c) + "]");
                w.empty();
                keyLines(block, "Setting", [&](const DialogLine& d) {
                    w.add(d.Background)
                        .add('|')
                        .add(d.Foreground)
                        .add('|')
                        .add(d.TextColor)
                        .add('|')
                        .add(d.Delay);
                });
                keyLines(block, "Dialog", [&](const DialogLine& d) {
                    addDialogField(w, d.Commands, false);
                    w.add('|');
                    addDialogField(w, d.Text, true);
                    w.add('|');
                    addDialogField(w, d.LipSyncText, false);
                    w.add('|');
                    addDialogField(w, d.FacialExpressions, false);
                });
            }
        }
}

void SaveBriefingFile(const std::filesystem::path& path, const Briefing& briefing, const Limits& limits) {
    writeFileAtomic(path, [&](std::FILE* file) {
        LineWriter w(file);
        WriteBriefingText(w, briefing, limits);
        return w.finish();
    });
}

} // namespace sl

#include "projectfiles/BriefingFile.h"

#include "ini/LineWriter.h"
#include "projectfiles/PlainValue.h"
#include "util/FileIO.h"
#include "util/LoadError.h"
#include "util/Text.h"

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
    return {std::min(limits.MaxSystem, kSystemCapacity - 1), std::min(limits.MaxMission, kMissionCapacity - 1),
            std::min(limits.MaxBriefing, kConversationCapacity - 1),
            std::min(limits.MaxBriefingConversation, kDialogLineCapacity - 1)};
}

// "Setting0".."Setting100" and "Dialog0".."Dialog100", built once.
struct LineKeys {
    std::array<std::string, kDialogLineCapacity> setting;
    std::array<std::string, kDialogLineCapacity> dialog;
};

const LineKeys& lineKeys() {
    static const LineKeys keys = [] {
        LineKeys k;
        for (size_t i = 0; i < k.setting.size(); ++i) {
            k.setting[i] = "Setting" + std::to_string(i);
            k.dialog[i] = "Dialog" + std::to_string(i);
        }
        return k;
    }();
    return keys;
}

std::string sectionName(int s, int m, int c) {
    return "S" + std::to_string(s) + "M" + std::to_string(m) + " CONVERSATION " + std::to_string(c);
}

// A dialog field as stored: trimmed, the empty-field placeholder removed, trimmed again.
std::string dialogField(const std::vector<std::string>& pieces, size_t i) {
    if (i >= pieces.size())
        return {};
    std::string_view piece = trimView(pieces[i]);
    if (piece.find(kEmptyField) == std::string_view::npos)
        return std::string(piece);
    return trim(removeAll(piece, kEmptyField));
}

int32_t settingInt(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? plainInt(fields[i]) : 0;
}

DialogLine readLine(std::string_view setting, const std::string* dialog, bool missionConvert) {
    DialogLine line;
    line.Active = true;
    const auto numbers = splitPlainValue(setting, missionConvert, kSettingLabels);
    line.Background = settingInt(numbers, 0);
    line.Foreground = settingInt(numbers, 1);
    line.TextColor = settingInt(numbers, 2);
    line.Delay = settingInt(numbers, 3);

    // Dialog values are texts: no brackets or labels are removed from them.
    const auto texts = splitPlain(dialog ? std::string_view(*dialog) : kDialogDefault, '|');
    line.Commands = dialogField(texts, 0);
    line.Text = dialogField(texts, 1);
    if (line.Text.find('&') != std::string::npos)
        line.Text = replaceAllIgnoreCase(line.Text, "&#xA;", "$NEW_LINE");
    line.LipSyncText = dialogField(texts, 2);
    line.FacialExpressions = dialogField(texts, 3);
    return line;
}

// What a load found, kept apart from the caller's briefing until the whole
// document has been read.
struct LoadedLine {
    ConversionBlock* target;
    size_t index;
    DialogLine line;
};

void appendInt(std::string& out, int32_t v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// A dialog field as written: trimmed, the placeholder for an empty field.
void appendDialogField(std::string& out, std::string_view value, bool escapeBar) {
    const std::string_view t = trimView(value);
    if (t.empty())
        out += kEmptyField;
    else if (escapeBar && t.find('|') != std::string_view::npos)
        out += EscapeBar(t);
    else
        out += t;
}

} // namespace

void LoadBriefingFile(const IniDocument& doc, const std::string& fileName, const Limits& limits,
                      bool missionConvert, Briefing& out) {
    const LastIndexes last = lastIndexes(limits);
    const auto& settingKeys = lineKeys().setting;
    const auto& dialogKeys = lineKeys().dialog;

    std::vector<ConversionBlock*> activated;
    std::vector<LoadedLine> lines;
    for (int s = 0; s <= last.system; ++s)
        for (int m = 0; m <= last.mission; ++m)
            for (int c = 0; c <= last.conversation; ++c) {
                const std::string name = sectionName(s, m, c);
                const IniDocument::Section* section = doc.findSection(name);
                if (!section)
                    continue;
                ConversionBlock* target = &out.conversation(s, m, c);
                activated.push_back(target);
                for (int k = 0; k <= last.line; ++k) {
                    const auto setting = section->values.find(settingKeys[static_cast<size_t>(k)]);
                    if (setting == section->values.end())
                        continue;
                    const auto dialog = section->values.find(dialogKeys[static_cast<size_t>(k)]);
                    try {
                        lines.push_back({target, static_cast<size_t>(k),
                                         readLine(setting->second,
                                                  dialog == section->values.end() ? nullptr : &dialog->second,
                                                  missionConvert)});
                    } catch (LoadError& e) {
                        e.at(fileName, name, settingKeys[static_cast<size_t>(k)]);
                        throw;
                    }
                }
            }

    // Nothing below can fail: reset and fill in what was read.
    ResetBriefingData(out);
    for (ConversionBlock* block : activated)
        block->Active = true;
    for (LoadedLine& loaded : lines)
        loaded.target->Lines[loaded.index] = std::move(loaded.line);
}

void LoadBriefingFile(const std::filesystem::path& path, const Limits& limits, bool missionConvert,
                      Briefing& out) {
    LoadBriefingFile(IniDocument::load(path), path.string(), limits, missionConvert, out);
}

std::string BriefingText(const Briefing& briefing, const Limits& limits) {
    const LastIndexes last = lastIndexes(limits);
    LineWriter w;
    std::string line;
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
                for (int k = 0; k <= last.line; ++k) {
                    const DialogLine& d = block.Lines[static_cast<size_t>(k)];
                    if (!d.Active)
                        continue;
                    line = "Setting";
                    appendInt(line, k);
                    line += "= ";
                    appendInt(line, d.Background);
                    line += '|';
                    appendInt(line, d.Foreground);
                    line += '|';
                    appendInt(line, d.TextColor);
                    line += '|';
                    appendInt(line, d.Delay);
                    w.line(line);
                }
                w.empty();
                for (int k = 0; k <= last.line; ++k) {
                    const DialogLine& d = block.Lines[static_cast<size_t>(k)];
                    if (!d.Active)
                        continue;
                    line = "Dialog";
                    appendInt(line, k);
                    line += "= ";
                    appendDialogField(line, d.Commands, false);
                    line += '|';
                    appendDialogField(line, d.Text, true);
                    line += '|';
                    appendDialogField(line, d.LipSyncText, false);
                    line += '|';
                    appendDialogField(line, d.FacialExpressions, false);
                    w.line(line);
                }
                w.empty();
            }
        }
    return w.take();
}

void SaveBriefingFile(const std::filesystem::path& path, const Briefing& briefing, const Limits& limits) {
    writeFileAtomic(path, BriefingText(briefing, limits));
}

} // namespace sl

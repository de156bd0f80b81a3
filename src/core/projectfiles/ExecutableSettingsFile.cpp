/*
 * Fills ExecutableSettings from INI sections named by two lists: text tables take string values
 * under the keys 0 up to kTextSlots-1, and position tables take three integers under the keys 0 up
 * to kPositionSlots-1. Only the first kTables names of each list are used, and a missing section
 * or key is skipped. Everything is built in a fresh default object that replaces out only at the
 * end, so an error leaves out untouched, while a success drops every value out held before.
 */
#include "core/projectfiles/ExecutableSettingsFile.h"

#include "core/ini/IniDocument.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <memory>

namespace sl {

void LoadExecutableSettings(const IniDocument& doc, const std::string& fileName,
                            const std::vector<std::string>& textTables,
                            const std::vector<std::string>& positionTables, bool missionConvert,
                            ExecutableSettings& out) {
    auto fresh = std::make_unique<ExecutableSettings>();
    const size_t textCount = std::min<size_t>(textTables.size(), ExecutableSettings::kTables);
    for (size_t i = 0; i < textCount; ++i) {
        const IniDocument::Section* s = doc.findSection(textTables[i]);
        if (!s)
            continue;
        auto& table = fresh->TextTables[i];
        for (int k = 0; k < ExecutableSettings::kTextSlots; ++k) {
            const std::string_view* text = s->find(std::to_string(k));
            if (!text)
                continue;
            table.Texts[static_cast<size_t>(k)] = std::string(*text);
            // Present marks the slots the file set, so an empty text stays distinct from a missing
            // one.
            table.Present[static_cast<size_t>(k)] = true;
        }
    }
    const size_t positionCount = std::min<size_t>(positionTables.size(), ExecutableSettings::kTables);
    for (size_t i = 0; i < positionCount; ++i) {
        const IniDocument::Section* s = doc.findSection(positionTables[i]);
        if (!s)
            continue;
        auto& table = fresh->PositionTables[i];
        for (int k = 0; k < ExecutableSettings::kPositionSlots; ++k) {
            const std::string key = std::to_string(k);
            const std::string_view* found = s->find(key);
            if (!found)
                continue;
            try {
                // E.g. "[1,2,3]" becomes "1,2,3" and fills X 1, Y 2, Z 3; fields past the third
                // are ignored.
                std::string value = removeChars(*found, "[]");
                if (missionConvert)
                    value = replaceAll(removeAll(value, "XYZ:"), ";", "|");
                const std::vector<std::string> fields = splitPlain(value, ',');
                int32_t xyz[3];
                for (size_t f = 0; f < 3; ++f) {
                    if (f >= fields.size())
                        throw LoadError::listIndex(static_cast<long>(f));
                    auto number = parseInt(fields[f]);
                    if (!number)
                        throw LoadError::invalidInteger(fields[f]);
                    xyz[f] = *number;
                }
                table.Positions[static_cast<size_t>(k)] = {xyz[0], xyz[1], xyz[2]};
                // Present belongs to the whole table: one parsed position marks it.
                table.Present = true;
            } catch (LoadError& e) {
                e.at(fileName, s->name, key, s->lineOf(key));
                throw;
            }
        }
    }
    out = std::move(*fresh);
}

} // namespace sl

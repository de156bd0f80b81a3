/*
 * Checks a text typed into a field against what saving and then reading the project back would do
 * to it. It returns a message for the first problem found, or an empty string when the text would
 * come back unchanged. Field groups decide which checks apply: texts inside module record lines
 * forbid double quotes and face the record-line rewrites, dialogue fields face removal of
 * "DELTAG", and blank checks follow where the reader trims. The checks run in a fixed order, so a
 * text with several problems reports only the first.
 */
#include "core/editing/TextRules.h"

#include "core/projectfiles/RecordForms.h"
#include "core/util/Text.h"

namespace sl {

namespace {

// Texts that live inside a module record line, which cannot carry a double quote.
bool inRecordLine(Field field) {
    return field == Field::NavName || field == Field::FlightText || field == Field::ShipName ||
           field == Field::MapLabel;
}

bool isDialogue(Field field) {
    return field == Field::LineText || field == Field::LineLipSync || field == Field::LineCommands ||
           field == Field::LineFacial;
}

// Where the reader trims a text: a whole INI value, a dialogue field, or the
// first or last field of a record line (the INI value trim reaches those).
bool trimsFront(Field field) {
    // Together with trimsBack: NavName and ShipName are trimmed only at the front, FlightText only
    // at the back, and MapLabel at neither end.
    return !inRecordLine(field) || field == Field::NavName || field == Field::ShipName;
}

bool trimsBack(Field field) {
    return !inRecordLine(field) || field == Field::FlightText;
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

bool containsIgnoreCase(std::string_view text, std::string_view what) {
    return toLowerAscii(text).find(toLowerAscii(what)) != std::string::npos;
}

} // namespace

// Flight plan text and the four dialogue fields allow 4000 bytes, every other field 255. The
// length counts bytes, not characters.
size_t maxTextBytes(Field field) {
    switch (field) {
    case Field::FlightText:
    case Field::LineText:
    case Field::LineLipSync:
    case Field::LineCommands:
    case Field::LineFacial:
        return 4000;
    default:
        return 255;
    }
}

std::string textFault(Field field, std::string_view text, bool labelled) {
    // The bar and line breaks are refused in every field, before the length check.
    if (text.find('|') != std::string_view::npos)
        return "\"|\" would split the record";
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return "a line break would end the line";
    const bool record = inRecordLine(field);
    if (record && text.find('"') != std::string_view::npos)
        return "a double quote cannot be saved here";
    if (text.size() > maxTextBytes(field))
        return "longer than " + std::to_string(maxTextBytes(field)) + " bytes";
    // An empty text passes every later check.
    if (text.empty())
        return {};
    // A second-family ship name of one blank is what the placeholder reads as.
    if (field == Field::ShipName && text == " ")
        return {};
    if (isAllBlank(text))
        return "a text of blanks only would be read back empty";
    if (trimsFront(field) && isBlank(text.front()))
        return "blanks at its start would be dropped when the project is read";
    if (trimsBack(field) && isBlank(text.back()))
        return "blanks at its end would be dropped when the project is read";
    // These word matches are case-sensitive, unlike the "&#xA;" check, which lowers both sides.
    if ((record || field == Field::SystemName) && text.find("empty") != std::string_view::npos)
        return "the word \"empty\" would be removed when the project is read";
    if (isDialogue(field) && text.find("DELTAG") != std::string_view::npos)
        return "the word \"DELTAG\" would be removed when the project is read";
    if (field == Field::LineText && containsIgnoreCase(text, "&#xA;"))
        return "\"&#xA;\" would be read back as \"$NEW_LINE\"";
    // The remaining checks apply to record-line texts only.
    if (!record)
        return {};
    if (text.find_first_of("[]") != std::string_view::npos)
        return "\"[\" and \"]\" would be removed when the project is read";
    if (text.find("ZNACZEK") != std::string_view::npos)
        return "the word \"ZNACZEK\" would be read back as an apostrophe";
    if (text.find('\x01') != std::string_view::npos)
        return "the control byte \\x01 would be read back as \"&#124;\"";
    // For example, "A;B" fails, while "&#124;" alone passes because the escape is removed before
    // looking for ";".
    if (labelled) {
        // The bar escape is protected before ";" splits the line.
        if (replaceAll(text, "&#124;", "").find(';') != std::string::npos)
            return "\";\" would split the record (labelled record form)";
        // Only the four record fields reach here, so MapLabel falls through to Map.
        const RecordKind kind = field == Field::NavName      ? RecordKind::Sphere
                                : field == Field::ShipName   ? RecordKind::Ship
                                : field == Field::FlightText ? RecordKind::FlightPlan
                                                             : RecordKind::Map;
        if (const std::string_view label = recordLabelIn(text, kind); !label.empty())
            return quoted(label) + " would be removed when the project is read (labelled record form)";
    }
    return {};
}

} // namespace sl

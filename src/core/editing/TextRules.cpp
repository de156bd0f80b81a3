#include "core/editing/TextRules.h"

namespace sl {

namespace {

// Texts that live inside a module record line, which cannot carry a double quote.
bool inRecordLine(Field field) {
    return field == Field::NavName || field == Field::FlightText || field == Field::ShipName ||
           field == Field::MapLabel;
}

} // namespace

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

std::string textFault(Field field, std::string_view text) {
    if (text.find('|') != std::string_view::npos)
        return "\"|\" would split the record";
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return "a line break would end the line";
    if (inRecordLine(field) && text.find('"') != std::string_view::npos)
        return "a double quote cannot be saved here";
    if (text.size() > maxTextBytes(field))
        return "longer than " + std::to_string(maxTextBytes(field)) + " bytes";
    return {};
}

} // namespace sl

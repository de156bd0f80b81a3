#pragma once

#include "core/editing/Fields.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sl {

// The longest text a field takes: names are short labels in the game's
// lists, dialogue and flight plan texts run longer.
size_t maxTextBytes(Field field);

// Why a field cannot hold this text, or empty when it can: a "|" would split
// its record or dialogue line, a line break would end it, a double quote
// cannot be carried by a record line (the boxes make it an apostrophe), and
// it must fit the field's length.
std::string textFault(Field field, std::string_view text);

} // namespace sl

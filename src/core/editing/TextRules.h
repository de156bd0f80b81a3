#pragma once

#include "core/editing/Fields.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sl {

// The longest text a field takes: names are short labels in the game's
// lists, dialogue and flight plan texts run longer.
size_t maxTextBytes(Field field);

// Why a field cannot hold this text, or empty when it can. A field takes only
// text that reads back as itself after a save and a reopen: a "|" would split
// its record or dialogue line, a line break would end it, a double quote
// cannot be carried by a record line (the boxes make it an apostrophe), and it
// must fit the field's length; nor may it hold what the reader trims, drops or
// turns into something else (end blanks of a trimmed value, blank-only text,
// the placeholders "empty" and "DELTAG", brackets and the apostrophe word of a
// record line, the byte that stands for "&#124;", "&#xA;" in a dialogue text).
// `labelled`: the project is read with the labelled record form
// (MissionConvert), which also splits at ";" and drops the record's labels.
std::string textFault(Field field, std::string_view text, bool labelled = false);

} // namespace sl

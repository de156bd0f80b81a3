#pragma once

#include "core/util/Text.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// The reading rule of camp values and briefing "Setting" values, which differs
// from module record lines: "[" and "]" are removed; in the labelled form the
// labels are removed and ";" separates fields like "|"; then the value is split
// at "|" with no quoting at all (an apostrophe is an ordinary byte) and empty
// pieces are dropped.
std::vector<std::string> splitPlainValue(std::string_view value, bool labelled,
                                         std::span<const std::string_view> labels);

// The same rule field by field, as views into the value itself when it needs
// no rewriting (most values), else into the rewritten copy this holds.
class PlainValueFields {
public:
    PlainValueFields(std::string_view value, bool labelled, std::span<const std::string_view> labels);
    PlainValueFields(const PlainValueFields&) = delete;
    PlainValueFields& operator=(const PlainValueFields&) = delete;

    bool next(std::string_view& field) { return pieces_.next(field); }

private:
    std::string rewritten_;
    PlainPieces pieces_;
};

// Field i, or the list-index error when the value has too few fields.
const std::string& plainField(const std::vector<std::string>& fields, size_t index);

// A field as a decimal integer, or the invalid-integer error quoting it.
int32_t plainInt(std::string_view field);

} // namespace sl

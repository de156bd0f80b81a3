/*
 * Splits camp and briefing values into fields by the plain rule. A value is copied and rewritten
 * only when it holds a bracket or, in the labelled form, a colon or semicolon. PlainValueFields
 * hands out the fields one view at a time and splitPlainValue copies them into strings. plainField
 * and plainInt turn a missing field or a bad number into a LoadError.
 */
#include "core/projectfiles/PlainValue.h"

#include "core/util/LoadError.h"
#include "core/util/Text.h"

namespace sl {

namespace {

// Most values are already in the short form and are split as they stand.
bool needsRewriting(std::string_view value, bool labelled) {
    for (char c : value)
        if (c == '[' || c == ']' || (labelled && (c == ':' || c == ';')))
            return true;
    return false;
}

// Returns an empty string when nothing needs rewriting; the constructor then splits the original
// value instead, so this empty result is never split.
std::string rewritten(std::string_view value, bool labelled, std::span<const std::string_view> labels) {
    if (!needsRewriting(value, labelled))
        return {};
    std::string s = removeChars(value, "[]");
    if (labelled) {
        for (std::string_view label : labels)
            s = removeAll(s, label);
        s = replaceAll(s, ";", "|");
    }
    return s;
}

} // namespace

// rewritten_ is declared before pieces_, so it is filled before pieces_ takes a view of it. When
// no rewriting was needed the views point into value, which must then outlive this object.
PlainValueFields::PlainValueFields(std::string_view value, bool labelled,
                                   std::span<const std::string_view> labels)
    : rewritten_(rewritten(value, labelled, labels)),
      pieces_(needsRewriting(value, labelled) ? std::string_view(rewritten_) : value, '|') {}

std::vector<std::string> splitPlainValue(std::string_view value, bool labelled,
                                         std::span<const std::string_view> labels) {
    std::vector<std::string> out;
    PlainValueFields fields(value, labelled, labels);
    for (std::string_view field; fields.next(field);)
        out.emplace_back(field);
    return out;
}

const std::string& plainField(const std::vector<std::string>& fields, size_t index) {
    if (index >= fields.size())
        throw LoadError::listIndex(static_cast<long>(index));
    return fields[index];
}

int32_t plainInt(std::string_view field) {
    auto v = parseInt(field);
    if (!v)
        throw LoadError::invalidInteger(std::string(field));
    return *v;
}

} // namespace sl

#include "core/projectfiles/PlainValue.h"

#include "core/util/LoadError.h"
#include "core/util/Text.h"

namespace sl {

std::vector<std::string> splitPlainValue(std::string_view value, bool labelled,
                                         std::span<const std::string_view> labels) {
    // Most values are already in the short form; skip the copies for them.
    const bool brackets = value.find_first_of("[]") != std::string_view::npos;
    const bool labelMarks = labelled && value.find_first_of(":;") != std::string_view::npos;
    if (!brackets && !labelMarks)
        return splitPlain(value, '|');

    std::string s = removeChars(value, "[]");
    if (labelled) {
        for (std::string_view label : labels)
            s = removeAll(s, label);
        s = replaceAll(s, ";", "|");
    }
    return splitPlain(s, '|');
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

/*
 * Appends a standard text to a description, with one blank between them only when the description
 * does not already end in a blank or control byte.
 */
#include "core/editing/MapText.h"

#include <algorithm>

namespace sl {

namespace {
bool blank(char c) {
    return static_cast<unsigned char>(c) < 33;
}
} // namespace

std::string withAddedMapText(std::string_view description, std::string_view added) {
    if (std::all_of(description.begin(), description.end(), blank))
        return std::string(added);
    std::string out(description);
    // The description is not all blank here, so it is non-empty and back() exists. For example,
    // "Fly north" and "Escort" give "Fly north Escort", and so does "Fly north ".
    if (!blank(out.back()))
        out += ' ';
    out += added;
    return out;
}

} // namespace sl

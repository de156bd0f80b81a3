#pragma once

#include <string>
#include <string_view>

namespace sl {

// A flight plan description after a standard text is added from the profile's
// list: the text alone when the description is blank, else the description,
// one blank and the text, so what the designer wrote is kept.
std::string withAddedMapText(std::string_view description, std::string_view added);

} // namespace sl

#pragma once

#include <string>
#include <string_view>

namespace sl {

enum class GameFamily { Sl1, Sl2 };

// Only "sl2" selects the second family; every other game type behaves as "sl1".
inline GameFamily familyOf(std::string_view gameType) {
    return gameType == "sl2" ? GameFamily::Sl2 : GameFamily::Sl1;
}

} // namespace sl

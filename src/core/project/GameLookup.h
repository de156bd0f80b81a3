#pragma once

#include "core/profile/GamesConfig.h"

#include <optional>
#include <string>
#include <string_view>

namespace sl {

struct LoadContext;

// The game a table entry's profile names ("sl1", "sl1vr1", ...), spelled as a
// project's "[Config]" writes it; empty when the profile names none or cannot be read.
std::string profileGameOf(const LoadContext& ctx, const GameEntry& entry);

// A game as the "[Config]" line writes it, so that spellings of one game
// ("sl1vr", "SL1VR1") compare equal.
std::string sameGame(std::string_view game);

// The offered table entry whose profile names `game`: `preferred` when it is
// one, else the first in table order.
std::optional<int> gameIndexOfGame(const LoadContext& ctx, std::string_view game, int preferred = -1);

// What a command line's game names: a table index, a game's name as the game
// table lists it (letter case ignored), or the game its profile names
// ("sl1", "sl2iw1"); -1 when none does.
int findGameByName(const LoadContext& ctx, std::string_view given);

// The games a command line may name, for a usage error:
// `0 or "Starlance 1" or sl1; 1 or ...`.
std::string acceptedGames(const LoadContext& ctx);

} // namespace sl

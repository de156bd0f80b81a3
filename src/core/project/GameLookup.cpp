/*
 * Matches game codes to entries of the game table through each entry's profile file. profileGameOf
 * reads the code a profile names. gameIndexOfGame finds the offered entry whose profile names a
 * given code. findGameByName tries the table first and the codes after, and acceptedGames lists
 * every accepted form for messages. Codes are compared after sameGame lowers and maps them.
 */
#include "core/project/GameLookup.h"

#include "core/ini/IniDocument.h"
#include "core/project/ProjectLoader.h"
#include "core/projectfiles/ModuleProject.h"
#include "core/util/FileIO.h"
#include "core/util/Text.h"

namespace sl {

namespace fs = std::filesystem;

std::string sameGame(std::string_view game) {
    std::string g = toLowerAscii(game);
    // configGameName gives the form a project writes; an empty result keeps the lowered code.
    const std::string written = configGameName(g);
    return written.empty() ? g : written;
}

std::string profileGameOf(const LoadContext& ctx, const GameEntry& entry) {
    if (entry.CfgIni.empty())
        return {};
    const fs::path path = dataPath(ctx.programDir, entry.CfgIni);
    // A missing profile file, or one readFile returns nothing for, means no code rather than an
    // error.
    if (!isRegularFile(path))
        return {};
    const auto data = readFile(path, ctx.games ? ctx.games->settings.MaxFileBytes : kDefaultMaxFileBytes);
    if (!data)
        return {};
    const IniDocument profile = IniDocument::parse(std::move(*data));
    // The keys LoadGameProfile takes the game from, in its order.
    for (const char* key : {"GameSL", "Game"})
        if (const std::string_view* g = profile.find("Configure", key))
            return sameGame(*g);
    return {};
}

std::optional<int> gameIndexOfGame(const LoadContext& ctx, std::string_view game, int preferred) {
    if (!ctx.games || game.empty())
        return std::nullopt;
    const std::string wanted = sameGame(game);
    std::optional<int> first;
    for (int i : ctx.games->offeredGames()) {
        if (profileGameOf(ctx, ctx.games->SlTypes[static_cast<size_t>(i)]) != wanted)
            continue;
        // The preferred index wins when it matches; otherwise the first match in table order is
        // returned.
        if (i == preferred)
            return i;
        if (!first)
            first = i;
    }
    return first;
}

int findGameByName(const LoadContext& ctx, std::string_view given) {
    if (!ctx.games || given.empty())
        return -1;
    const int byTable = ctx.games->findGame(given);
    // A numeric string never falls back to codes: if it is no offered index the answer is -1.
    if (byTable >= 0 || parseInt(given))
        return byTable;
    return gameIndexOfGame(ctx, given).value_or(-1);
}

std::string acceptedGames(const LoadContext& ctx) {
    std::string out;
    if (!ctx.games)
        return out;
    for (int i : ctx.games->offeredGames()) {
        const GameEntry& entry = ctx.games->SlTypes[static_cast<size_t>(i)];
        out += out.empty() ? "" : "; ";
        out += std::to_string(i) + " or \"" + entry.Game + "\"";
        const std::string game = profileGameOf(ctx, entry);
        // Only a game code that leads here: a second entry of the same game is reached by its index.
        if (!game.empty() && gameIndexOfGame(ctx, game) == i)
            out += " or " + game;
    }
    return out;
}

} // namespace sl

/*
 * Shared helpers for slmed-cli: each option helper turns a string from Args into a checked value
 * and throws UsageError with a message naming the option, while loadProject and saveProject are
 * the path most commands take to get a project in and out. loadProject fills a Session the caller
 * owns with the game table and a LoadContext, resolves --game, then opens or creates the project.
 * The context stores a pointer to that Session's games, so the Session must outlive any use of the
 * context. saveProject checks the editor's lock file before it writes.
 */
#include "cli/Cli.h"

#include "core/project/GameLookup.h"
#include "core/project/Project.h"
#include "core/util/FileIO.h"
#include "core/util/FileIdentity.h"
#include "core/util/LoadError.h"

#include <charconv>
#include <cstdio>

namespace slcli {

std::optional<std::string> Args::value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

// from_chars must use up the whole text: "12x" stops early (p != end), and "" fails. Both are
// refused, and so is a leading '+' or a space. With lo 0 and hi 3, "4" parses but fails v > hi:
// "--waves needs an integer from 0 to 3, not "4"".
std::optional<int> optionalIntOption(const Args& a, const std::string& name, int lo, int hi) {
    const std::optional<std::string> text = a.value(name);
    if (!text)
        return std::nullopt;
    int v = 0;
    const char* end = text->data() + text->size();
    auto [p, ec] = std::from_chars(text->data(), end, v);
    if (text->empty() || ec != std::errc() || p != end || v < lo || v > hi)
        throw UsageError("--" + name + " needs an integer from " + std::to_string(lo) + " to " +
                         std::to_string(hi) + ", not \"" + *text + "\"");
    return v;
}

int intOption(const Args& a, const std::string& name, int lo, int hi) {
    std::optional<int> v = optionalIntOption(a, name, lo, hi);
    if (!v)
        throw UsageError("--" + name + " is required");
    return *v;
}

std::string textOption(const Args& a, const std::string& name) {
    std::optional<std::string> v = a.value(name);
    if (!v)
        throw UsageError("--" + name + " is required");
    return *v;
}

// The default is returned only when one is given and --seed is absent; otherwise textOption throws
// for a missing --seed. Parsing as uint32_t refuses "-1" and gives out-of-range for "4294967296".
uint32_t seedOption(const Args& a, std::optional<uint32_t> absent) {
    if (absent && !a.value("seed"))
        return *absent;
    const std::string text = textOption(a, "seed");
    uint32_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end)
        throw UsageError("--seed needs an integer from 0 to 4294967295, not \"" + text + "\"");
    return v;
}

// Parses the whole text as optionalIntOption does, with the lower bound fixed at 0. Example: hi 3
// and --mission 4 gives "--mission: the mission's index, 0 to 3; the window's mission 1 is 0; not
// "4"".
int indexOption(const Args& a, const std::string& name, const std::string& what, int hi, bool fromOne) {
    const std::optional<std::string> text = a.value(name);
    if (!text)
        throw UsageError("--" + name + " is required");
    int v = 0;
    const char* end = text->data() + text->size();
    auto [p, ec] = std::from_chars(text->data(), end, v);
    if (text->empty() || ec != std::errc() || p != end || v < 0 || v > hi)
        throw UsageError("--" + name + ": the " + what + "'s index, 0 to " + std::to_string(hi) +
                         (fromOne ? "; the window's " + what + " 1 is 0" : std::string()) + "; not \"" +
                         *text + "\"");
    return v;
}

// Both bounds come from the project's limits and are inclusive, so --system takes 0 to MaxSystem.
MissionTarget missionOption(const Args& a, const sl::Project& project) {
    const sl::Limits& l = project.limits();
    // The windows count missions from 1, the files (and so the options) from 0.
    return {indexOption(a, "system", "system", l.MaxSystem, false),
            indexOption(a, "mission", "mission", l.MaxMission, true)};
}

// Value options and flags are checked against separate lists, so a name allowed as a flag is
// refused when given with a value, and the other way round. Only the values and flags maps are
// checked; --game and --out are held in their own fields.
void allowOnly(const Args& a, std::initializer_list<const char*> values,
               std::initializer_list<const char*> flags) {
    for (const auto& [name, v] : a.values) {
        bool known = false;
        for (const char* n : values)
            known = known || name == n;
        if (!known)
            throw UsageError(a.command + " takes no option --" + name);
    }
    for (const std::string& name : a.flags) {
        bool known = false;
        for (const char* n : flags)
            known = known || name == n;
        if (!known)
            throw UsageError(a.command + " takes no option --" + name);
    }
}

sl::GamesConfig loadGames(const Args& a) {
    // Without its program directory every game would be unknown; name what is missing instead.
    std::error_code ec;
    // The error_code overload does not throw; a failing check counts as "not a directory".
    if (!fs::is_directory(a.programDir, ec))
        throw sl::LoadError("the program directory \"" + a.programDir.string() +
                            "\" does not exist (see --program-dir)");
    sl::GamesConfig games = sl::LoadGamesConfig(a.programDir);
    // A game table that exists but cannot be read is reported before the check for a missing file.
    if (!games.problem.empty())
        throw sl::LoadError(games.problem);
    if (!games.fileExists)
        throw sl::LoadError("the game table \"" + sl::gamesIniPath(a.programDir).string() +
                            "\" does not exist (see --program-dir)");
    return games;
}

void saveProject(const Args& a, const fs::path& out, const sl::Project& project) {
    // --force skips the lock check entirely. A readable lock names its host ("?" when it is empty)
    // and process; an unreadable lock names its own path.
    if (!a.force)
        if (const auto holder = sl::projectLockHolder(out))
            throw sl::cannotWrite(out, (holder->readable
                                            ? "an editor has it open (host " +
                                                  (holder->host.empty() ? std::string("?") : holder->host) +
                                                  ", process " + std::to_string(holder->pid) + ")"
                                            : "an editor has it open (its lock " +
                                                  sl::projectLockPath(out).string() + " cannot be read)") +
                                           "; --force writes all the same");
    sl::SaveProject(out, project);
}

namespace {

void reportClamped(const sl::Project& p) {
    // Only a warning on stderr: the command goes on with the clamped limits.
    for (const std::string& c : p.profile.clampedLimits)
        std::fprintf(stderr, "slmed-cli: warning: the profile's limit %s (beyond what the editor holds)\n",
                     c.c_str());
}

} // namespace

std::unique_ptr<sl::Project> loadProject(const Args& a, size_t positional, const char* usage, Start start,
                                         Session& s) {
    // The exact count is checked before any file is touched.
    if (a.positional.size() != positional)
        throw UsageError(usage);
    s.games = loadGames(a);
    s.ctx.programDir = a.programDir;
    s.ctx.games = &s.games;
    // Checked after loadGames, so a missing program directory is reported before a missing --game.
    if (a.game.empty())
        throw UsageError("--game is required");
    s.gameIndex = sl::findGameByName(s.ctx, a.game);
    if (s.gameIndex < 0)
        throw UsageError("unknown game \"" + a.game + "\"; --game takes " + sl::acceptedGames(s.ctx));
    // Open reads the first positional argument; New takes the project from the game's templates.
    auto project = start == Start::Open ? sl::OpenProject(s.ctx, s.gameIndex, a.positional[0])
                                        : sl::NewProject(s.ctx, s.gameIndex);
    reportClamped(*project);
    return project;
}

} // namespace slcli

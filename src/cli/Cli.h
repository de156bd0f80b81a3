// Shared pieces of slmed-cli: the parsed command line, the game table session
// and the registry every group of commands adds itself to.
#pragma once

#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace slcli {

namespace fs = std::filesystem;

// The command line after the global options: --game, --out and every
// "--name value" or "--flag" option the command takes.
struct Args {
    fs::path programDir;
    std::string command;
    std::string game;
    fs::path outDir;
    bool force = false; // --force: write over a project an editor holds
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // "--system 3" → values["system"] = "3"
    std::set<std::string> flags;               // "--with-info" → flags has "with-info"

    std::optional<std::string> value(const std::string& name) const;
    bool flag(const std::string& name) const { return flags.count(name) != 0; }
};

// Thrown for a wrong command line; main prints it with the usage and exits 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The option's integer value; a missing required option or a value that is not
// an integer in [lo, hi] is a usage error naming the option.
int intOption(const Args& a, const std::string& name, int lo, int hi);
std::optional<int> optionalIntOption(const Args& a, const std::string& name, int lo, int hi);
std::string textOption(const Args& a, const std::string& name);
// --seed as an unsigned 32-bit number; `absent` when the option is not given
// (without it, --seed is required).
uint32_t seedOption(const Args& a, std::optional<uint32_t> absent = std::nullopt);
// An index option, 0 to hi; a missing or out-of-range value is a usage error
// saying it is an index ("--mission: the mission's index, 0 to 3; the
// window's mission 1 is 0" where the windows count from 1).
int indexOption(const Args& a, const std::string& name, const std::string& what, int hi, bool fromOne);
// --system and --mission within the project's limits.
struct MissionTarget {
    int system = 0;
    int mission = 0;
};
MissionTarget missionOption(const Args& a, const sl::Project& project);

// Refuses options the command does not take (besides --game and --out).
void allowOnly(const Args& a, std::initializer_list<const char*> values,
               std::initializer_list<const char*> flags);

struct Session {
    sl::GamesConfig games;
    sl::LoadContext ctx;
    int gameIndex = -1;
};

// The game table; a Data/games.ini that is there but cannot be read stops the command.
sl::GamesConfig loadGames(const Args& a);

enum class Start { Open, New };

// Checks the count of positional arguments, resolves --game, then opens the
// project (as the Open dialog does) or starts one (as New does).
std::unique_ptr<sl::Project> loadProject(const Args& a, size_t positional, const char* usage, Start start,
                                         Session& s);

// Saves the project to `out`, refusing a file an editor holds open unless --force.
void saveProject(const Args& a, const fs::path& out, const sl::Project& project);

struct Command {
    std::string name;
    std::string usage;              // lines for the help text, indented as the others
    std::vector<std::string> flags; // options of this command that take no value
    std::function<int(const Args&)> run;
};

using Registry = std::vector<Command>;

void addProjectCommands(Registry& r);
void addCheckCommands(Registry& r);
void addRouteCommands(Registry& r);
void addTextCommands(Registry& r);
void addTemplateCommands(Registry& r);
void addGeneratorCommands(Registry& r);
void addSearchCommands(Registry& r);

} // namespace slcli

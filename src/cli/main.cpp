// slmed-cli: open, save and export projects without a window, for batch use.
#include "core/export/CampaignBriefingXml.h"
#include "core/export/ExportFiles.h"
#include "core/export/ModuleXml.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/ExecutableDir.h"
#include "core/util/LoadError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: slmed-cli [--program-dir DIR] COMMAND ...\n"
    "\n"
    "commands:\n"
    "  resave --game G PROJECT OUT   open PROJECT as the Open dialog does and save it to OUT\n"
    "  new --game G OUT              start a project from the game's templates and save it to OUT\n"
    "  export --game G PROJECT [--out DIR]\n"
    "                                write the packing tool's XML documents (module; for the\n"
    "                                first family also campaign and briefing) into Export/ or DIR\n"
    "  games                         list the game table entries that New and Open offer\n"
    "\n"
    "G is a game table index or a game's name as listed by 'games'.\n"
    "Exit status: 0 success, 1 load, format or write error, 2 usage error.\n";

struct Args {
    fs::path programDir;
    std::string command;
    std::string game;
    fs::path outDir;
    std::vector<std::string> positional;
};

int usageError(const std::string& message) {
    std::fprintf(stderr, "slmed-cli: %s\n%s", message.c_str(), kUsage);
    return 2;
}

struct Session {
    sl::GamesConfig games;
    sl::LoadContext ctx;
    int gameIndex = -1;
};

// The game table; a Data/games.ini that is there but cannot be read stops the command.
sl::GamesConfig loadGames(const Args& a) {
    sl::GamesConfig games = sl::LoadGamesConfig(a.programDir);
    if (!games.problem.empty())
        throw sl::LoadError(games.problem);
    return games;
}

bool prepare(const Args& a, Session& s, int& exitCode) {
    s.games = loadGames(a);
    s.ctx.programDir = a.programDir;
    s.ctx.games = &s.games;
    if (a.game.empty()) {
        exitCode = usageError("--game is required");
        return false;
    }
    s.gameIndex = s.games.findGame(a.game);
    if (s.gameIndex < 0) {
        exitCode = usageError("unknown game \"" + a.game + "\"");
        return false;
    }
    return true;
}

void reportClamped(const sl::Project& p) {
    for (const std::string& c : p.profile.clampedLimits)
        std::fprintf(stderr, "slmed-cli: warning: the profile's limit %s (beyond what the editor holds)\n",
                     c.c_str());
}

enum class Start { Open, New };

// Checks the arguments of a command, then opens its project (as the Open
// dialog does) or starts one (as New does). Null with exitCode set on a usage error.
std::unique_ptr<sl::Project> loadProject(const Args& a, size_t positional, const char* usage, Start start,
                                         Session& s, int& exitCode) {
    if (a.positional.size() != positional) {
        exitCode = usageError(usage);
        return nullptr;
    }
    if (!prepare(a, s, exitCode))
        return nullptr;
    auto project = start == Start::Open ? sl::OpenProject(s.ctx, s.gameIndex, a.positional[0])
                                        : sl::NewProject(s.ctx, s.gameIndex);
    reportClamped(*project);
    return project;
}

int runResave(const Args& a) {
    Session s;
    int code = 0;
    auto project = loadProject(a, 2, "resave needs PROJECT and OUT", Start::Open, s, code);
    if (!project)
        return code;
    sl::SaveProject(a.positional[1], *project);
    return 0;
}

int runNew(const Args& a) {
    Session s;
    int code = 0;
    auto project = loadProject(a, 1, "new needs OUT", Start::New, s, code);
    if (!project)
        return code;
    sl::SaveProject(a.positional[0], *project);
    return 0;
}

int runGames(const Args& a) {
    const sl::GamesConfig games = loadGames(a);
    for (int i : games.offeredGames())
        std::printf("%d\t%s\n", i, games.SlTypes[static_cast<size_t>(i)].Game.c_str());
    return 0;
}

int runExport(const Args& a) {
    Session s;
    int code = 0;
    auto project = loadProject(a, 1, "export needs PROJECT", Start::Open, s, code);
    if (!project)
        return code;
    const fs::path dir = a.outDir.empty() ? sl::ExportDirectory(a.programDir) : a.outDir;
    const sl::EditorSettings& settings = s.games.settings;
    // Each document is listed once written, so that after a failure (which names
    // its document) the list says which ones are new.
    auto written = [](const fs::path& p) { std::printf("%s\n", p.string().c_str()); };
    written(sl::ExportModuleXml(*project, settings, dir));
    // Campaign and briefing exist in the first family only.
    if (project->family() == sl::GameFamily::Sl1) {
        written(sl::ExportCampaignXml(*project, settings, dir));
        written(sl::ExportBriefingXml(*project, settings, dir));
    }
    return 0;
}

int run(int argc, char** argv) {
    Args a;
    a.programDir = sl::executableDir(argc > 0 ? argv[0] : nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= args.size())
                throw std::invalid_argument(std::string(name) + " needs a value");
            return args[++i];
        };
        try {
            if (arg == "--help" || arg == "-h") {
                std::printf("%s", kUsage);
                return 0;
            } else if (arg == "--version") {
                std::printf("slmed-cli %s\n", SLMED_VERSION);
                return 0;
            } else if (arg == "--program-dir") {
                a.programDir = value("--program-dir");
            } else if (arg == "--game") {
                a.game = value("--game");
            } else if (arg == "--out") {
                a.outDir = value("--out");
            } else if (arg.size() > 1 && arg[0] == '-') {
                return usageError("unknown option " + arg);
            } else if (a.command.empty()) {
                a.command = arg;
            } else {
                a.positional.push_back(arg);
            }
        } catch (const std::invalid_argument& e) {
            return usageError(e.what());
        }
    }
    static const std::map<std::string, std::function<int(const Args&)>> commands = {
        {"resave", runResave}, {"new", runNew}, {"export", runExport}, {"games", runGames}};
    auto it = commands.find(a.command);
    if (it == commands.end())
        return usageError(a.command.empty() ? "no command given" : "unknown command " + a.command);
    return it->second(a);
}

} // namespace

// Every failure ends in one line on stderr and exit status 1, never in an abort.
int main(int argc, char** argv) {
    int code = 1;
    try {
        code = run(argc, argv);
    } catch (const sl::LoadError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const sl::SaveError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "slmed-cli: not enough memory\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "slmed-cli: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "slmed-cli: unexpected error\n");
    }
    // What was printed must have arrived: a full disk or a closed pipe is a failure too.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int err = errno;
        std::fprintf(stderr, "slmed-cli: cannot write the standard output: %s\n",
                     err ? std::strerror(err) : "write error");
        return 1;
    }
    return code;
}

// slmed-cli: open, save, export and edit projects without a window, for batch use.
#include "cli/Cli.h"

#include "core/util/ExecutableDir.h"
#include "core/util/LoadError.h"
#include "core/util/ProgramDir.h"
#include "core/util/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

using namespace slcli;

// Built once, on the first call, by the lambda; the order of the add calls is the order in which
// commands appear in --help and are searched by name.
const Registry& registry() {
    static const Registry r = [] {
        Registry all;
        addProjectCommands(all);
        addTextCommands(all);
        addCheckCommands(all);
        addRouteCommands(all);
        addTemplateCommands(all);
        addGeneratorCommands(all);
        addSearchCommands(all);
        return all;
    }();
    return r;
}

std::string usageText() {
    std::string text = "usage: slmed-cli [--program-dir DIR] COMMAND ...\n\ncommands:\n";
    for (const Command& c : registry())
        text += c.usage;
    text += "\n"
            "G is a game table index, a game's name or the game its profile names\n"
            "(sl1, sl2, ...), as listed by 'games'.\n"
            "Numbers are indexes as the files store them: --system S, --mission M,\n"
            "--slot K and the JSON keys \"system\", \"mission\" count from 0, so the\n"
            "window's mission 1 is --mission 0 (\"mission\": 0).\n"
            "Commands that save a project refuse a file an editor has open; --force\n"
            "writes it all the same.\n"
            "Exit status: 0 success, 1 load, format or write error, a search that\n"
            "ran out of its time or matches, or a campaign route that never ends or\n"
            "cannot be won, 2 usage error, 3 check found problems or find found\n"
            "nothing, 4 diff found differences.\n"
            "The program directory is the executable's directory when that holds\n"
            "Data/games.ini; an installed slmed-cli uses $XDG_DATA_HOME/slmed (default\n"
            "~/.local/share/slmed), filled from the installed data on first use;\n"
            "--program-dir DIR chooses another.\n";
    return text;
}

// One line: the full usage is --help's.
int usageError(const std::string& message) {
    std::fprintf(stderr, "slmed-cli: %s (see slmed-cli --help)\n", sl::printableText(message).c_str());
    return 2;
}

// A name is a valueless flag when any command declares it, so "--json" parses as a flag for every
// command; each command's allowOnly then decides whether it is accepted.
bool isFlag(const std::string& name) {
    for (const Command& c : registry())
        for (const std::string& f : c.flags)
            if (f == name)
                return true;
    return false;
}

// Arguments are read before dispatch; --help and --version answer at once, but an unknown
// single-dash option met earlier returns first.
int run(int argc, char** argv) {
    Args a;
    // Only a starting point: without --program-dir, defaultProgramDir may replace it once a
    // command is found.
    a.programDir = sl::executableDir(argc > 0 ? argv[0] : nullptr);
    bool programDirGiven = false;
    std::vector<std::string> args(argv + 1, argv + argc);
    bool optionsEnded = false;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            // After "--" everything is positional: a search text may start with "-".
            if (optionsEnded || arg == "--") {
                if (optionsEnded && a.command.empty())
                    a.command = arg;
                else if (optionsEnded)
                    a.positional.push_back(arg);
                optionsEnded = true;
                continue;
            }
            // Takes the next argument whatever it looks like, so "--game --json" makes "--json"
            // the game.
            auto value = [&](const std::string& name) -> std::string {
                if (i + 1 >= args.size())
                    throw UsageError(name + " needs a value");
                return args[++i];
            };
            if (arg == "--help" || arg == "-h") {
                std::printf("%s", usageText().c_str());
                return 0;
            } else if (arg == "--version") {
                std::printf("slmed-cli %s\n", SLMED_VERSION);
                return 0;
            } else if (arg == "--program-dir") {
                a.programDir = value(arg);
                programDirGiven = true;
            } else if (arg == "--game") {
                a.game = value(arg);
            } else if (arg == "--out") {
                a.outDir = value(arg);
            } else if (arg == "--force") {
                a.force = true;
            } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
                const std::string name = arg.substr(2);
                if (isFlag(name))
                    a.flags.insert(name);
                else if (a.values.count(name))
                    throw UsageError(arg + " given twice");
                else
                    a.values[name] = value(arg);
            } else if (arg.size() > 1 && arg[0] == '-') {
                return usageError("unknown option " + arg);
            } else if (a.command.empty()) {
                a.command = arg;
            } else {
                a.positional.push_back(arg);
            }
        }
        for (const Command& c : registry())
            if (c.name == a.command) {
                // Resolved only here, so --help, --version and unknown commands never touch the
                // default program directory.
                if (!programDirGiven)
                    a.programDir = sl::defaultProgramDir(a.programDir);
                return c.run(a);
            }
        return usageError(a.command.empty() ? "no command given" : "unknown command " + a.command);
    } catch (const UsageError& e) {
        return usageError(e.what());
    }
}

} // namespace

// Every failure ends in one line on stderr and exit status 1, never in an abort.
int main(int argc, char** argv) {
    // Stays 1 when run throws, so every error reported below exits with status 1.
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
    // Checked on every path out of the try, and it overrides a success from run with 1.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int err = errno;
        std::fprintf(stderr, "slmed-cli: cannot write the standard output: %s\n",
                     err ? std::strerror(err) : "write error");
        return 1;
    }
    return code;
}

// The command lines the README and the man pages show, run as they are
// written, and what the command line accepts for games and indexes.
#include "core/util/FileIO.h"

#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

using namespace sl;
namespace fs = std::filesystem;
using testtext::quoted;

namespace {

const fs::path kSourceDir = fs::path(SLMED_FIXTURES).parent_path().parent_path();

// A scratch program directory with its own copy of slmed-cli, first on PATH,
// so that "slmed-cli ..." runs as a user types it without touching the build's
// program directory.
struct Installed {
    testtext::TempDir dir{testtext::currentTestName()};
    fs::path prog = dir / "prog";
    fs::path work = dir / "work";

    Installed() {
        fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
        fs::copy_file(SLMED_CLI, prog / "slmed-cli");
        fs::create_directories(work);
    }

    // Runs a shell script in the work folder: the exit status, output and errors in the two strings.
    int shell(const std::string& script, std::string* out = nullptr, std::string* err = nullptr) {
        const fs::path s = dir / "script.sh", o = dir / "out", e = dir / "err";
        writeFileAtomic(s, "set -e\ncd " + quoted(work) + "\nexport PATH=" + quoted(prog) + ":\"$PATH\"\n" +
                               "export GIT_CONFIG_NOSYSTEM=1 HOME=" + quoted(dir.path()) + "\n" + script +
                               "\n");
        const int status = std::system(("bash " + quoted(s) + " >" + quoted(o) + " 2>" + quoted(e)).c_str());
        if (out)
            *out = readFile(o).value_or("");
        if (err)
            *err = readFile(e).value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The lines between ".nf" and ".fi" of the man page's EXAMPLES, "\-" read as "-".
std::vector<std::string> manExamples(const fs::path& page) {
    std::vector<std::string> out;
    bool examples = false, inside = false;
    for (std::string line : lines(readFile(page).value_or(""))) {
        if (line.starts_with(".SH"))
            examples = line == ".SH EXAMPLES";
        else if (examples && line == ".nf")
            inside = true;
        else if (examples && line == ".fi")
            inside = false;
        else if (inside) {
            for (size_t at; (at = line.find("\\-")) != std::string::npos;)
                line.erase(at, 1);
            out.push_back(line);
        }
    }
    return out;
}

// The README's shell block that sets up the git driver, as it stands.
std::string readmeBlock(const std::string& containing) {
    const std::string text = readFile(kSourceDir / "README.md").value_or("");
    size_t at = text.find(containing);
    if (at == std::string::npos)
        return {};
    const size_t begin = text.rfind("```sh\n", at) + 6;
    return text.substr(begin, text.find("```", at) - begin);
}

} // namespace

TEST(DocumentedCli, ManPageExamplesRunAsWritten) {
    Installed cli;
    ASSERT_EQ(cli.shell("slmed-cli new --game 0 campaign.ini"), 0);
    const std::vector<std::string> examples = manExamples(kSourceDir / "docs/man/slmed-cli.1");
    ASSERT_EQ(examples.size(), 4u);
    for (const std::string& line : examples) {
        SCOPED_TRACE(line);
        std::string out, err;
        const int code = cli.shell(line, &out, &err);
        // check may find problems (3); a usage error (2) or a failure (1) is a fault of the page.
        EXPECT_TRUE(code == 0 || (code == 3 && line.find(" check ") != std::string::npos)) << code << err;
        EXPECT_EQ(err, "");
        if (line.find(" routes ") != std::string::npos) {
            EXPECT_NE(out.find("\nRoutes: "), std::string::npos) << out;
        }
    }
    EXPECT_TRUE(fs::exists(cli.work / "xml" / "MODULE.000.xml"));
}

TEST(DocumentedCli, ReadmeGitDriverShowsAProjectChangeAsDumpLines) {
    Installed cli;
    const std::string block = readmeBlock("diff.slmed.textconv");
    ASSERT_NE(block.find("slmed-cli dump --game sl1"), std::string::npos) << block;
    ASSERT_EQ(cli.shell("git init -q . && git config user.email t@t && git config user.name t\n" + block +
                        "slmed-cli new --game 0 p.ini\ngit add -A && git commit -qm one"),
              0);
    std::string out, err;
    ASSERT_EQ(cli.shell("slmed-cli replace --game sl1 p.ini Cessaly Ostrava p.ini\ngit diff", &out, &err), 0)
        << err;
    EXPECT_NE(out.find("-S1: System name = \"Cessaly\""), std::string::npos) << out;
    EXPECT_NE(out.find("+S1: System name = \"Ostrava\""), std::string::npos) << out;
}

// --game takes a table index, a name or the game a profile names; anything
// else is a usage error listing them. Indexes say they are indexes.
TEST(DocumentedCli, GamesAndIndexesAreNamedAsAccepted) {
    Installed cli;
    struct Case {
        const char* game;
        const char* firstLine; // of the new project
    } cases[] = {
        {"0", "[Config]\r\nGame = sl1\r\n"},           {"sl1", "[Config]\r\nGame = sl1\r\n"},
        {"starlance 2", "[Config]\r\nGame = sl2\r\n"}, {"SL1VR", "[Config]\r\nGame = sl1vr1\r\n"},
        {"sl2iw2", "[Config]\r\nGame = sl2iw2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        std::string err;
        ASSERT_EQ(cli.shell("slmed-cli new --game '" + std::string(c.game) + "' n.ini", nullptr, &err), 0)
            << err;
        EXPECT_TRUE(readFile(cli.work / "n.ini").value_or("").starts_with(c.firstLine));
    }
    ASSERT_EQ(cli.shell("slmed-cli new --game sl1 n.ini"), 0);
    std::string out, err;
    ASSERT_EQ(cli.shell("slmed-cli games", &out), 0);
    EXPECT_TRUE(out.starts_with("0\tStarlance 1\tsl1\n1\tStarlance 1: Veiled Raid 1\tsl1vr1\n")) << out;

    EXPECT_EQ(cli.shell("slmed-cli new --game sl9 n2.ini", nullptr, &err), 2);
    EXPECT_NE(err.find("unknown game \"sl9\"; --game takes 0 or \"Starlance 1\" or sl1; 1 or"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("5 or \"Starlance 2: Iron Wake 2\" or sl2iw2 (see slmed-cli --help)\n"),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(cli.work / "n2.ini"));

    // The window's mission 4 is --mission 3; 4 is refused saying so.
    EXPECT_EQ(cli.shell("slmed-cli generate --game sl1 n.ini --system 1 --mission 4 --type 0 --player 0 "
                        "--wingman 0 --navpoints 1 --seed 1 g.ini",
                        nullptr, &err),
              2);
    EXPECT_EQ(err,
              "slmed-cli: --mission: the mission's index, 0 to 3; the window's mission 1 is 0; not \"4\" "
              "(see slmed-cli --help)\n");
    EXPECT_EQ(cli.shell("slmed-cli ship save --game 0 n.ini --system 1 --mission 0 --slot 99 --name x",
                        nullptr, &err),
              2);
    EXPECT_NE(err.find("--slot: the ship slot's index, 0 to 31; not \"99\""), std::string::npos) << err;
    ASSERT_EQ(cli.shell("slmed-cli --help", &out), 0);
    EXPECT_NE(out.find("window's mission 1 is --mission 0"), std::string::npos) << out;
}

// The editor answers --version and --help without a display (over ssh, in scripts).
TEST(DocumentedCli, EditorPrintsVersionAndHelpWithoutADisplay) {
    const fs::path editor = fs::path(SLMED_BIN_DIR) / "slmed";
    if (!fs::exists(editor))
        GTEST_SKIP() << "the editor is not built";
    Installed cli;
    for (const char* option : {"--version", "-v", "--help", "-h"}) {
        SCOPED_TRACE(option);
        std::string out, err;
        EXPECT_EQ(
            cli.shell("unset DISPLAY WAYLAND_DISPLAY; QT_QPA_PLATFORM=xcb " + quoted(editor) + " " + option,
                      &out, &err),
            0)
            << err;
        EXPECT_TRUE(out.starts_with(option[1] == 'v' || option[2] == 'v'
                                        ? "slmed " SLMED_VERSION "\n"
                                        : "Usage: slmed [options] [PROJECT.ini]"))
            << out;
    }
}

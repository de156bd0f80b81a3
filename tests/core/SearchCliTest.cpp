// slmed-cli find, replace, diff and dump on the bundled projects.
#include "core/util/FileIO.h"

#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

using namespace sl;
namespace fs = std::filesystem;
using testtext::quoted;

namespace {

// Each instance owns its own temporary directory. `run` prefixes the program directory and sends
// standard output and errors to files, which `output()` and `errors()` read back as "" when
// absent.
struct Cli {
    testtext::TempDir dir{"search_cli"};
    std::string pd = "--program-dir " + quoted(fs::path(SLMED_DATA_DIR)) + " ";
    fs::path out = dir.path() / "out", err = dir.path() / "err";

    int run(const std::string& args) { return testtext::runCli(pd + args, out, err); }
    std::string output() const { return readFile(out).value_or(""); }
    std::string errors() const { return readFile(err).value_or(""); }
};

// Built by string literal concatenation with `SLMED_DATA_DIR`, so these paths are not quoted for
// the shell.
const std::string kSl1 = SLMED_DATA_DIR "/Data/Projects/sl1_module.ini";
const std::string kSl2 = SLMED_DATA_DIR "/Data/Projects/sl2_module.ini";

// The (system, mission, item, field) of each object of a find or diff JSON array.
std::multiset<std::string> placesOf(const std::string& json) {
    // Matches only objects whose first four keys appear in exactly this order and spacing; an
    // object formatted differently is not counted.
    static const std::regex object(
        R"re(\{"system": (\d+), "mission": (null|\d+), "item": (null|"[^"]*"), "field": ("[^"]*"))re");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), object); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str() + "/" + (*it)[2].str() + "/" + (*it)[3].str() + "/" + (*it)[4].str());
    return out;
}

// Counts newline characters, so a last line without '\n' is not counted.
size_t lineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

TEST(SearchCli, FindExitsZeroOnAMatchThreeOnNoneTwoOnABadExpression) {
    Cli cli;
    ASSERT_EQ(cli.run("find --game 0 " + kSl1 + " \"Nav 1\""), 0) << cli.errors();
    const std::string found = cli.output();
    EXPECT_NE(found.find("Cessaly, mission 1, nav point 1 (Nav 1), Nav point name: [Nav 1]\n"),
              std::string::npos)
        << found;
    EXPECT_EQ(cli.run("find --game 0 --json " + kSl1 + " \"Nav 1\""), 0);
    // Text output has one line per match, so it must list as many entries as the JSON array.
    EXPECT_EQ(placesOf(cli.output()).size(), lineCount(found));

    EXPECT_EQ(cli.run("find --game 0 " + kSl1 + " qqqzzz"), 3);
    EXPECT_EQ(cli.output(), "");
    // `--case` makes the search case-sensitive, so lowercase "nav 1" finds nothing.
    EXPECT_EQ(cli.run("find --game 0 --case " + kSl1 + " \"nav 1\""), 3);
    // The unbalanced parenthesis makes the expression invalid, which is a usage error.
    EXPECT_EQ(cli.run("find --game 0 --regex " + kSl1 + " \"Nav (\""), 2);
    EXPECT_NE(cli.errors().find("bad regular expression"), std::string::npos) << cli.errors();
    EXPECT_NE(cli.errors().find("(see slmed-cli --help)"), std::string::npos);
    // A search text that starts with "-" after "--".
    EXPECT_EQ(cli.run("find --game 0 " + kSl1 + " -- -1"), 3) << cli.errors();
    // A missing search text exits 2.
    EXPECT_EQ(cli.run("find --game 0 " + kSl1), 2);
}

TEST(SearchCli, ReplaceThenDiffListsExactlyTheReplacedFields) {
    // `substr(2)` and `substr(0, 1)` assume a one-digit game number followed by a space.
    for (const std::string& game : {std::string("0 ") + kSl1, std::string("3 ") + kSl2}) {
        SCOPED_TRACE(game);
        Cli cli;
        const std::string project = game.substr(2);
        const std::string g = "--game " + game.substr(0, 1) + " ";
        ASSERT_EQ(cli.run("find " + g + "--json --regex " + project + " \"[Nn]av [0-9]\""), 0)
            << cli.errors();
        const std::multiset<std::string> found = placesOf(cli.output());
        // A field with two matches is one change.
        const std::set<std::string> fields(found.begin(), found.end());
        ASSERT_FALSE(fields.empty());

        const fs::path replaced = cli.dir.path() / "replaced.ini";
        // The single quotes keep the shell from expanding `$1`, so the replacement sees the
        // captured digit.
        ASSERT_EQ(cli.run("replace " + g + "--regex " + project + " \"[Nn]av ([0-9])\" 'Point $1' " +
                          quoted(replaced)),
                  0)
            << cli.errors();
        EXPECT_EQ(cli.output(), std::to_string(fields.size()) + " field(s) changed\n");

        // `diff` exits 4 when the projects differ and 0 when they are equal, as the last check
        // shows.
        EXPECT_EQ(cli.run("diff " + g + "--json " + project + " " + quoted(replaced)), 4) << cli.errors();
        const std::multiset<std::string> differ = placesOf(cli.output());
        EXPECT_EQ(std::set<std::string>(differ.begin(), differ.end()), fields);
        // Each changed field is listed exactly once in the diff, not once per match.
        EXPECT_EQ(differ.size(), fields.size());
        EXPECT_NE(cli.output().find("\"old\": \"Nav 1\", \"new\": \"Point 1\""), std::string::npos);

        EXPECT_EQ(cli.run("diff " + g + project + " " + quoted(replaced)), 4);
        EXPECT_EQ(lineCount(cli.output()), fields.size());
        // No "Nav N" text is left in the copy, so `find` exits 3.
        EXPECT_EQ(cli.run("find " + g + "--regex " + quoted(replaced) + " \"[Nn]av [0-9]\""), 3);
        EXPECT_EQ(cli.run("diff " + g + project + " " + project), 0);
        EXPECT_EQ(cli.output(), "");
    }
}

TEST(SearchCli, ReplaceRefusedWritesNothing) {
    Cli cli;
    const fs::path target = cli.dir.path() / "never.ini";
    // A "|" in a value is refused with exit 1 before anything is written.
    EXPECT_EQ(cli.run("replace --game 0 " + kSl1 + " \"Nav 1\" \"Nav|1\" " + quoted(target)), 1);
    EXPECT_NE(cli.errors().find("Nav point name: \"|\" would split the record"), std::string::npos)
        << cli.errors();
    EXPECT_FALSE(fs::exists(target));
    // `$1` with no group in the expression, and a missing replacement text, are both usage errors.
    EXPECT_EQ(cli.run("replace --game 0 --regex " + kSl1 + " Nav '$1' " + quoted(target)), 2);
    EXPECT_EQ(cli.run("replace --game 0 " + kSl1 + " Nav " + quoted(target)), 2);
    EXPECT_FALSE(fs::exists(target));
}

TEST(SearchCli, DumpIsStableAndShowsAChangeAsItsLines) {
    Cli cli;
    ASSERT_EQ(cli.run("dump --game 0 " + kSl1), 0) << cli.errors();
    const std::string first = cli.output();
    EXPECT_TRUE(first.starts_with("game: sl1\nS0: System name = \"Training\"\n")) << first.substr(0, 200);
    // The saved copy lists the same.
    const fs::path copy = cli.dir.path() / "copy.ini";
    // A resaved copy must dump line for line the same as the original.
    ASSERT_EQ(cli.run("resave --game 0 " + kSl1 + " " + quoted(copy)), 0);
    ASSERT_EQ(cli.run("dump --game 0 " + quoted(copy)), 0);
    EXPECT_EQ(cli.output(), first);
    const fs::path renamed = cli.dir.path() / "renamed.ini";
    // `--case` together with `--word` changes only the system name field.
    ASSERT_EQ(cli.run("replace --game 0 --case --word " + kSl1 + " Cessaly Cessalia " + quoted(renamed)), 0);
    EXPECT_EQ(cli.output(), "1 field(s) changed\n");
    ASSERT_EQ(cli.run("dump --game 0 " + quoted(renamed)), 0);
    const std::string second = cli.output();
    // Equal line counts let the loop pair each old line with its new one.
    ASSERT_EQ(lineCount(first), lineCount(second));
    std::istringstream a(first), b(second);
    std::vector<std::string> changed;
    for (std::string x, y; std::getline(a, x) && std::getline(b, y);)
        if (x != y)
            changed.push_back(y);
    EXPECT_EQ(changed, (std::vector<std::string>{"S1: System name = \"Cessalia\""}));
}

// One budget for a whole search: a stopped find lists what it found, says why
// it stopped and exits 1; a stopped replace writes nothing.
TEST(SearchCli, ASearchStopsAtItsBudgetAndSaysSo) {
    Cli cli;
    // The first 3 matches are listed and the stop is explained on standard error.
    EXPECT_EQ(cli.run("find --game 0 --match-limit 3 " + kSl1 + " a"), 1);
    EXPECT_EQ(lineCount(cli.output()), 3u) << cli.output();
    EXPECT_EQ(cli.errors(),
              "slmed-cli: the search stopped after 3 matches (--match-limit); the matches listed "
              "are those found until then\n");
    // A nested repeating expression with a tiny time limit stops the search before it finds
    // anything.
    EXPECT_EQ(cli.run("find --game 0 --regex --time-limit 0.000001 " + kSl1 + " '(\\w+\\s?)+$'"), 1);
    EXPECT_NE(cli.errors().find("the search stopped after 0.000001 s (--time-limit)"), std::string::npos)
        << cli.errors();
    const fs::path target = cli.dir.path() / "never.ini";
    // A replace stopped by its budget leaves no target file.
    EXPECT_EQ(cli.run("replace --game 0 --time-limit 0.000001 " + kSl1 + " a b " + quoted(target)), 1);
    EXPECT_NE(cli.errors().find("nothing written"), std::string::npos) << cli.errors();
    EXPECT_FALSE(fs::exists(target));
    // A zero or non-numeric limit is a usage error.
    for (const char* bad : {"--time-limit 0", "--time-limit x", "--match-limit 0"})
        EXPECT_EQ(cli.run("find --game 0 " + std::string(bad) + " " + kSl1 + " a"), 2) << bad;
}

// A Windows-1250 project is searched as it reads, also with a search text in
// that code page, and the lines come out as UTF-8 with control bytes escaped.
TEST(SearchCli, WindowsTextsAreFoundAndPrintedAsTheyRead) {
    Cli cli;
    std::string text = readFile(kSl1).value();
    const size_t at = text.find("1=Cessaly");
    ASSERT_NE(at, std::string::npos);
    // Nine characters, exactly "1=Cessaly", are replaced by bytes in the project's code page. They
    // must print as the UTF-8 text in `expected`.
    text.replace(at, 9,
                 "1=Stara \xB3\xF3"
                 "d\x9F");
    const fs::path project = cli.dir.path() / "cp1250.ini";
    writeFileAtomic(project, text);
    const std::string expected = "Stara łódź, System name: Stara [łódź]\n";
    ASSERT_EQ(cli.run("find --game 0 " + quoted(project) + " łódź"), 0) << cli.errors();
    EXPECT_EQ(cli.output(), expected);
    // `printf` passes one raw code-page byte as the search text, and it matches only the first
    // bracketed letter.
    ASSERT_EQ(cli.run("find --game 0 " + quoted(project) + " \"$(printf '\\263')\""), 0) << cli.errors();
    EXPECT_EQ(cli.output(), "Stara łódź, System name: Stara [ł]ódź\n");

    const fs::path esc = cli.dir.path() / "esc.ini";
    // Puts an ESC control byte into the name; `find` must print it as \x1B rather than send it to
    // the terminal.
    ASSERT_EQ(cli.run("replace --game 0 " + kSl1 + " Cessaly \"$(printf 'red\\033[31mX')\" " + quoted(esc)),
              0)
        << cli.errors();
    ASSERT_EQ(cli.run("find --game 0 " + quoted(esc) + " red"), 0);
    EXPECT_EQ(cli.output(), "red\\x1B[31mX, System name: [red]\\x1B[31mX\n");
}

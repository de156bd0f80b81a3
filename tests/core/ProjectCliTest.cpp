// slmed-cli opening and saving projects in batch.
#include "ProjectTestSupport.h"

using namespace projecttest;

namespace {

using testtext::quoted;

// Standard output is discarded and standard error goes to errFile; the result is the exit status.
int runCli(const std::string& args, const fs::path& errFile) {
    return testtext::runCli(args, "/dev/null", errFile);
}

} // namespace

TEST_F(ProjectFilesTest, CliNewThenResaveKeepsTheBytesOfEveryBundledGame) {
    const fs::path prog = dir_ / "prog";
    // The CLI works on a copy of the bundled data, so the source tree is never written.
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const std::string pd = "--program-dir " + quoted(prog) + " ";
    const fs::path err = dir_ / "stderr";
    const GamesConfig games = LoadGamesConfig(prog);
    ASSERT_EQ(games.offeredGames().size(), 6u);
    // The in-process context matches the one the CLI builds, so NewProject gives the text the CLI
    // is expected to write.
    LoadContext ctx;
    ctx.programDir = prog;
    ctx.games = &games;
    for (int game : games.offeredGames()) {
        SCOPED_TRACE(games.SlTypes[static_cast<size_t>(game)].Game);
        const std::string g = std::to_string(game);
        const fs::path made = dir_ / ("new" + g + ".ini"), again = dir_ / ("again" + g + ".ini");
        ASSERT_EQ(runCli(pd + "new --game " + g + " " + quoted(made), err), 0) << readFile(err).value_or("");
        ASSERT_EQ(runCli(pd + "resave --game " + g + " " + quoted(made) + " " + quoted(again), err), 0)
            << readFile(err).value_or("");
        const std::string first = readFile(made).value_or(""), second = readFile(again).value_or("");
        EXPECT_TRUE(first.starts_with("[Config]\r\nGame = "));
        // The CLI's new project must equal the in-process one byte for byte, and its resave must
        // reproduce it unchanged.
        EXPECT_EQ(first, ProjectText(*NewProject(ctx, game)));
        EXPECT_EQ(second, first) << firstDifference(first, second);
    }
}

TEST_F(ProjectFilesTest, CliReportsAMalformedProjectOnOneLine) {
    // A one-system table, so the project's S1M0 section is inside the limits and its bad Ship0
    // value is what fails.
    setGames("[Configure]\nMaxSystem=1\n");
    const fs::path bad =
        write("bad.ini", crlf({"[Config]", "Game = sl1", "[S1M0]", "Ship0=" + kLabelledShip}));
    const fs::path out = dir_ / "out.ini", err = dir_ / "stderr";
    EXPECT_EQ(
        runCli("--program-dir " + quoted(dir_) + " resave --game first " + quoted(bad) + " " + quoted(out),
               err),
        1);
    const std::string message = readFile(err).value_or("");
    // The whole error must fit on one line.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    for (const std::string& part :
         {bad.string(), std::string("[S1M0]"), std::string("Ship0"), std::string("is an invalid integer")})
        EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
    // A failed resave leaves no output file.
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(ProjectFilesTest, CliUsageErrorsExitWithTwo) {
    setGames("[Configure]\n");
    const std::string pd = "--program-dir " + quoted(dir_) + " ";
    const std::string project = quoted(write("p.ini", "[Config]\r\nGame = sl1\r\n"));
    const std::string out = quoted(dir_ / "out.ini");
    const fs::path err = dir_ / "stderr";
    // Each case is a usage error: no arguments, an unknown command, a missing --game, a game the
    // table does not offer, a missing or extra file operand, a misspelled option and --game
    // without a value.
    const std::string cases[] = {
        "",
        pd + "frobnicate",
        pd + "resave " + project + " " + out,
        pd + "resave --game 7 " + project + " " + out,
        pd + "resave --game Third " + project + " " + out,
        pd + "resave --game 0 " + project,
        pd + "new --game 0 " + out + " " + out,
        pd + "new --gmae 0 " + out,
        pd + "new " + out + " --game",
    };
    for (const std::string& args : cases) {
        EXPECT_EQ(runCli(args, err), 2) << args;
        // Every usage message starts with the program's name.
        EXPECT_TRUE(readFile(err).value_or("").starts_with("slmed-cli: ")) << args;
    }
    EXPECT_FALSE(fs::exists(dir_ / "out.ini"));
}

// Bad files, hostile targets and failing writes through the loaders, the
// exporter and the command-line tool: each ends in one clear message and
// leaves what was there before.
#include "TempDir.h"
#include "TestText.h"
#include "core/export/ExportFiles.h"
#include "core/export/ModuleXml.h"
#include "core/export/TestRun.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testtext::crlf;

namespace {

const fs::path kFixtureData = fs::path(SLMED_FIXTURES) / "export" / "Data";

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct CliResult {
    int code = -1;
    std::string out, err;
};

// A copy of the export fixtures' program directory (games "Tiny One" and "Tiny Two").
class HostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(prog_);
        fs::copy(kFixtureData, prog_ / "Data", fs::copy_options::recursive);
        project_ = prog_ / "Data" / "Projects" / "tiny_sl1.ini";
    }

    // Runs the tool through sh (for limits and redirections); a hang ends after a minute as 124.
    CliResult cli(const std::string& args, const std::string& shellPrefix = "",
                  const std::string& stdoutTo = "") {
        CliResult r;
        const fs::path out = tmp_ / "stdout", err = tmp_ / "stderr";
        const std::string command = shellPrefix + "exec timeout 60 " + quoted(SLMED_CLI) + " --program-dir " +
                                    quoted(prog_) + " " + args + " >" +
                                    (stdoutTo.empty() ? quoted(out) : stdoutTo) + " 2>" + quoted(err);
        const int status = std::system(("sh -c " + shellQuoted(command)).c_str());
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = sl::readFile(out).value_or("");
        r.err = sl::readFile(err).value_or("");
        return r;
    }

    static std::string shellQuoted(const std::string& s) {
        std::string out = "'";
        for (char c : s)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    testtext::TempDir tmp_{testtext::currentTestName()};
    const fs::path prog_ = tmp_ / "prog";
    fs::path project_;
};

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

// A directory used to abort and a FIFO to hang the tool; Data/games.ini alike at start.
TEST_F(HostileInputTest, CliRefusesInputsThatAreNotRegularFiles) {
    fs::create_directory(tmp_ / "dir.ini");
    ASSERT_EQ(::mkfifo((tmp_ / "fifo.ini").c_str(), 0644), 0);
    const struct {
        fs::path input;
        const char* says;
    } cases[] = {
        {tmp_ / "dir.ini", "It is a directory, not a regular file."},
        {tmp_ / "fifo.ini", "It is a FIFO, not a regular file."},
        {tmp_ / "missing.ini", "File not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.string());
        const CliResult r = cli("resave --game 0 " + quoted(c.input) + " " + quoted(tmp_ / "out.ini"));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, c.input.string() + ": " + c.says + "\n");
        EXPECT_FALSE(fs::exists(tmp_ / "out.ini"));
    }

    const fs::path gamesIni = prog_ / "Data" / "games.ini";
    for (const char* kind : {"directory", "FIFO"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(gamesIni);
        if (std::string(kind) == "FIFO")
            ASSERT_EQ(::mkfifo(gamesIni.c_str(), 0644), 0);
        else
            fs::create_directory(gamesIni);
        const CliResult r = cli("games");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, gamesIni.string() + ": It is a " + kind + ", not a regular file.\n");
        EXPECT_FALSE(sl::LoadGamesConfig(prog_).problem.empty()); // the editor starts with defaults
    }
}

TEST_F(HostileInputTest, CliRefusesFilesAboveTheSizeSettingAndRunningOutOfMemory) {
    sl::appendFile(prog_ / "Data" / "games.ini", "\r\n[Configure]\r\nMaxFileSizeMB=1\r\n");
    EXPECT_EQ(sl::LoadGamesConfig(prog_).settings.MaxFileBytes, 1u << 20);
    const fs::path big = tmp_ / "big.ini";
    sl::writeFileAtomic(big, *sl::readFile(project_) + std::string(1 << 20, ';'));
    CliResult r = cli("resave --game 0 " + quoted(big) + " " + quoted(tmp_ / "out.ini"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.starts_with(big.string() + ": The file is too large (2 MB; files above 1 MB")) << r.err;
    EXPECT_EQ(cli("resave --game 0 " + quoted(project_) + " " + quoted(tmp_ / "out.ini")).code, 0);

    // Allocation failure used to abort the tool; a limit of address space makes it fail here.
    sl::writeFileAtomic(prog_ / "Data" / "games.ini", *sl::readFile(kFixtureData / "games.ini") +
                                                          "\r\n[Configure]\r\nMaxFileSizeMB=200\r\n");
    sl::writeFileAtomic(big, *sl::readFile(project_) + std::string(150 << 20, ';'));
    r = cli("resave --game 0 " + quoted(big) + " " + quoted(tmp_ / "out2.ini"), "ulimit -v 100000; ");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_TRUE(contains(r.err, big.string()) && contains(r.err, "Not enough memory")) << r.err;
    EXPECT_FALSE(fs::exists(tmp_ / "out2.ini"));
}

TEST_F(HostileInputTest, CliSavesOnlyOverRegularFilesAndSaysWhyNot) {
    const std::string resave = "resave --game 0 " + quoted(project_) + " ";
    ASSERT_EQ(cli(resave + quoted(tmp_ / "reference.ini")).code, 0);
    const std::string saved = *sl::readFile(tmp_ / "reference.ini");

    ASSERT_EQ(::mkfifo((tmp_ / "fifo").c_str(), 0644), 0);
    CliResult r = cli(resave + quoted(tmp_ / "fifo"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Cannot write \"" + (tmp_ / "fifo").string() + "\": it is a FIFO, not a regular file\n");
    EXPECT_EQ(fs::status(tmp_ / "fifo").type(), fs::file_type::fifo);

    sl::writeFileAtomic(tmp_ / "kept.ini", "kept");
    fs::permissions(tmp_ / "kept.ini", fs::perms::owner_read);
    r = cli(resave + quoted(tmp_ / "kept.ini"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Cannot write \"" + (tmp_ / "kept.ini").string() + "\": the file is read-only\n");
    EXPECT_EQ(sl::readFile(tmp_ / "kept.ini"), "kept");

    // A link is written through, and the file keeps its mode.
    sl::writeFileAtomic(tmp_ / "real.ini", "old");
    fs::permissions(tmp_ / "real.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.ini", tmp_ / "link.ini");
    ASSERT_EQ(cli(resave + quoted(tmp_ / "link.ini")).code, 0);
    EXPECT_TRUE(fs::is_symlink(tmp_ / "link.ini"));
    EXPECT_EQ(sl::readFile(tmp_ / "real.ini"), saved);
    EXPECT_EQ(fs::status(tmp_ / "real.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A name of 250 characters leaves no room for a long temporary name.
    const fs::path longName = tmp_ / (std::string(246, 'o') + ".ini");
    ASSERT_EQ(cli(resave + quoted(longName)).code, 0);
    EXPECT_EQ(sl::readFile(longName), saved);

    // A write that fails names its cause, here a file size limit standing in for a full disk.
    r = cli(resave + quoted(tmp_ / "real.ini"), "trap '' XFSZ; ulimit -f 1; ");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Cannot write \"" + (tmp_ / "real.ini").string() + "\": File too large\n");
    EXPECT_EQ(sl::readFile(tmp_ / "real.ini"), saved);
    for (const auto& e : fs::directory_iterator(tmp_.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(sl::AtomicFile::kTemporaryPrefix)) << e.path();
}

TEST_F(HostileInputTest, CliFailsWhenStandardOutputCannotBeWritten) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    const CliResult r = cli("games", "", "/dev/full");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "slmed-cli: cannot write the standard output: No space left on device\n");
    EXPECT_EQ(cli("games").code, 0);
}

// The documents written before the failing one stay and are listed; the message names the failing one.
TEST_F(HostileInputTest, ExportFailureNamesItsDocument) {
    const fs::path exportDir = tmp_ / "Export";
    fs::create_directories(exportDir / "CMPA.000.xml");
    const CliResult r = cli("export --game 0 " + quoted(project_) + " --out " + quoted(exportDir));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, (exportDir / "MODA.000.xml").string() + "\n");
    EXPECT_EQ(r.err, "Cannot write \"" + (exportDir / "CMPA.000.xml").string() +
                         "\": it is a directory, not a regular file\n");
    EXPECT_TRUE(fs::is_regular_file(exportDir / "MODA.000.xml"));
    EXPECT_FALSE(fs::exists(exportDir / "BRFA.000.xml"));
}

// "file:LINE: [section] key: text" for each reader of a project file.
TEST_F(HostileInputTest, LoadErrorsNameTheLine) {
    sl::appendFile(prog_ / "Data" / "Profiles" / "tiny_sl1.ini", "\r\n[Formation]\r\n0=Vic\r\n");
    const std::string head = "[Config]\r\nGame = sl1\r\n; a comment\r\n\r\n";
    const struct {
        std::vector<std::string> lines; // after the head (4 lines)
        const char* place;
    } cases[] = {
        {{"[S0M0]", "Carrier =2", "  ship0 = 7|x|0"}, ":7: [S0M0] Ship0: "},
        {{"[S1]", "M0 = 1|2", "[S1]", "MM0 = 1|2|x"}, ":8: [S1] MM0: "},
        // A lone CR ends a line too.
        {{"[S0M0 CONVERSATION 1]\r", "Setting0= 1|x|3|4"}, ":7: [S0M0 CONVERSATION 1] Setting0: "},
        {{"[Vic]", "0=1,2", "0=3,4,5"}, ":6: [Vic] 0: "},
        // The module and the conversations are read side by side; when both
        // fail, the module's error is told, wherever the other stands.
        {{"[S0M0 CONVERSATION 1]", "Setting0= 1|x|3|4", "[S0M0]", "  ship0 = 7|x|0"}, ":8: [S0M0] Ship0: "},
    };
    sl::GamesConfig games = sl::LoadGamesConfig(prog_);
    sl::LoadContext ctx;
    ctx.programDir = prog_;
    ctx.games = &games;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const fs::path file = tmp_ / "bad.ini";
        sl::writeFileAtomic(file, head + crlf(c.lines));
        try {
            sl::OpenProject(ctx, 0, file);
            ADD_FAILURE() << "no error";
        } catch (const sl::LoadError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(file.string() + c.place)) << e.what();
            EXPECT_EQ(e.line(), static_cast<unsigned>(std::stoi(std::string(c.place).substr(1))));
        }
    }
}

// The exporter resolves "\" and letter case in the profile's file names; the
// packing run used to be given the name as written, naming a file that is not there.
TEST_F(HostileInputTest, PackingRunIsGivenThePathTheExporterWrote) {
    const fs::path profile = prog_ / "Data" / "Profiles" / "tiny_sl1.ini";
    std::string text = *sl::readFile(profile);
    text.replace(text.find("File1=MODA.000"), 14, "File1=Packed\\MODA.000");
    sl::writeFileAtomic(profile, text);
    fs::create_directories(prog_ / "EXPORT" / "packed");
    const sl::GamesConfig games = sl::LoadGamesConfig(prog_);
    sl::LoadContext ctx;
    ctx.programDir = prog_;
    ctx.games = &games;
    const auto project = sl::OpenProject(ctx, 0, project_);

    const fs::path written = sl::ExportModuleXml(*project, games.settings, sl::ExportDirectory(prog_));
    EXPECT_EQ(written, prog_ / "EXPORT" / "packed" / "MODA.000.xml");
    const sl::LaunchPlan plan = sl::packingPlan(prog_, prog_ / "Tools" / "pack1", games.settings,
                                                project->profile, sl::PackedDocument::Module);
    ASSERT_GE(plan.arguments.size(), 2u);
    EXPECT_EQ(plan.arguments[1], written.string());
    EXPECT_EQ(plan.workingDir, prog_ / "Tools");
}

// Usage errors are one line; --help gives the whole usage.
TEST_F(HostileInputTest, UsageErrorsAreOneLine) {
    for (const char* args : {"", "frobnicate", "export", "--bogus", "export --game 0 --system",
                             "text export --game 0 a.ini b.ini"}) {
        SCOPED_TRACE(args);
        const CliResult r = cli(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_TRUE(r.err.ends_with("(see slmed-cli --help)\n")) << r.err;
    }
    const CliResult help = cli("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_GT(lines(help.out), 20);
    EXPECT_TRUE(contains(help.out, "text export")) << help.out;
}

// Bytes of a file reach the terminal as \xNN, and a NUL cuts nothing.
TEST_F(HostileInputTest, ErrorLinesShowControlBytes) {
    const fs::path bad = tmp_ / "bad.ini";
    std::string text = "[Config]\r\nGame = sl1\r\n[S0M0]\r\nship0 = 7|\x1b"
                       "X\x07q";
    text += '\0';
    text += "b|0\r\n";
    sl::writeFileAtomic(bad, text);
    const CliResult r = cli("check --game 0 " + quoted(bad));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_TRUE(contains(r.err, "\"\\x1BX\\x07q\\x00b\" is an invalid integer")) << r.err;
    EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end() - 1,
                             [](char c) { return static_cast<unsigned char>(c) < 32; }));
}

// A wrong --program-dir names what is missing instead of an unknown game.
TEST_F(HostileInputTest, AMissingProgramDirectoryIsNamed) {
    const fs::path empty = tmp_ / "empty";
    fs::create_directories(empty);
    const struct {
        fs::path dir;
        std::string named;
    } cases[] = {{tmp_ / "nowhere", (tmp_ / "nowhere").string()},
                 {empty, (empty / "Data" / "games.ini").string()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        const CliResult r = cli("--program-dir " + quoted(c.dir) + " check --game 0 " + quoted(project_));
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(contains(r.err, c.named + "\" does not exist")) << r.err;
        EXPECT_FALSE(contains(r.err, "unknown game")) << r.err;
    }
}

// An export that fails before its first document leaves no folder it made.
TEST_F(HostileInputTest, AFailedExportLeavesNoEmptyFolder) {
    const fs::path out = tmp_ / "fresh" / "Export";
    for (const char* verb : {"export", "text export"}) {
        SCOPED_TRACE(verb);
        // No byte may be written: every write fails as on a full disk.
        const CliResult r = cli(std::string(verb) + " --game 0 " + quoted(project_) + " --out " + quoted(out),
                                "trap '' XFSZ; ulimit -f 0; ");
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_FALSE(fs::exists(tmp_ / "fresh"));
    }
}

// Template libraries are held to the size setting like every other file.
TEST_F(HostileInputTest, TemplateLibrariesAboveTheSizeSettingAreRefused) {
    sl::appendFile(prog_ / "Data" / "games.ini", "\r\n[Configure]\r\nMaxFileSizeMB=1\r\n");
    const fs::path big = tmp_ / "big_templates.ini";
    const std::string library = "[Route]\r\nShip=1|2\r\n" + std::string(3 << 19, ';');
    sl::writeFileAtomic(big, library);
    const fs::path out = tmp_ / "out.ini";
    const std::string where =
        " --game 0 " + quoted(project_) + " --system 1 --mission 0 --name Route --file " + quoted(big);
    for (const std::string& args :
         {"route load" + where + " --mode 0 " + quoted(out), "route save" + where,
          "ship apply" + where + " --slot 0 " + quoted(out), "ship save" + where + " --slot 0 --seed 1"}) {
        SCOPED_TRACE(args);
        const CliResult r = cli(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(contains(r.err, big.string()) && contains(r.err, "too large")) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_EQ(sl::readFile(big), library);
}

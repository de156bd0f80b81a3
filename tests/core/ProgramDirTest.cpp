// The per-user program directory of an installed editor: where it is and how it is filled.
#include "TempDir.h"

#include "core/util/ProgramDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using testtext::TempDir;

// Parent folders are made first so a test can write a deep path in one call; the temporary stream
// is flushed and closed at the end of the statement.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Reads the file as raw bytes; a file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A small installed data directory: <prefix>/share/slmed beside <prefix>/bin.
fs::path makeInstall(const TempDir& tmp) {
    // Three files in all, which is the count a first seed of an empty folder reports; "usr/bin" is
    // the program folder that defaultProgramDir is given later.
    const fs::path data = tmp / "usr/share/slmed";
    writeFile(data / "Data/games.ini", "[Games]\n");
    writeFile(data / "Data/Profiles/sl1.ini", "installed profile\n");
    writeFile(data / "Games/DosBox/Starlance_1.conf", "installed conf\n");
    fs::create_directories(tmp / "usr/bin");
    return data;
}

// XDG_DATA_HOME is used only when it is set, non-empty and absolute; otherwise HOME/.local/share
// is used, and with neither variable the result is an empty path.
TEST(ProgramDirTest, UserDirectoryFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/x/data", "/home/u", "/x/data/slmed"},
        {nullptr, "/home/u", "/home/u/.local/share/slmed"},
        {"", "/home/u", "/home/u/.local/share/slmed"},
        {"relative/data", "/home/u", "/home/u/.local/share/slmed"},
        {nullptr, nullptr, fs::path()},
    };
    // A null xdg is printed as "(unset)" because streaming a null char pointer is undefined.
    for (const Case& c : cases)
        EXPECT_EQ(sl::userProgramDir(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
}

TEST(ProgramDirTest, FirstStartCopiesEverythingIntoAnEmptyFolder) {
    TempDir tmp(testtext::currentTestName());
    const fs::path data = makeInstall(tmp);
    const fs::path user = tmp / "home/.local/share/slmed";
    // The count is the number of files copied: the three from makeInstall.
    EXPECT_EQ(sl::seedProgramDir(data, user), 3);
    EXPECT_EQ(readFile(user / "Data/Profiles/sl1.ini"), "installed profile\n");
    EXPECT_EQ(readFile(user / "Games/DosBox/Starlance_1.conf"), "installed conf\n");
    // Export is created even though the installed data holds no such folder.
    EXPECT_TRUE(fs::is_directory(user / "Export"));
    // A second start has nothing left to copy.
    EXPECT_EQ(sl::seedProgramDir(data, user), 0);
}

TEST(ProgramDirTest, NeverOverwritesTheUsersFilesAndAddsWhatIsMissing) {
    TempDir tmp(testtext::currentTestName());
    const fs::path data = makeInstall(tmp);
    const fs::path user = tmp / "user";
    writeFile(user / "Data/Profiles/sl1.ini", "my edited profile\n");
    writeFile(user / "Data/games.ini", "");
    writeFile(user / "Data/Templates/Route_sl1.ini", "my routes\n");
    // Only the DosBox conf is missing, so one file is copied; an existing file counts as present
    // even when empty, and user files the install lacks are left alone.
    EXPECT_EQ(sl::seedProgramDir(data, user), 1);
    EXPECT_EQ(readFile(user / "Data/Profiles/sl1.ini"), "my edited profile\n");
    EXPECT_EQ(readFile(user / "Data/games.ini"), "");
    EXPECT_EQ(readFile(user / "Data/Templates/Route_sl1.ini"), "my routes\n");
    EXPECT_EQ(readFile(user / "Games/DosBox/Starlance_1.conf"), "installed conf\n");
}

TEST(ProgramDirTest, InstalledProgramUsesTheSeededUserDirectoryAndBuildTreeKeepsItsOwn) {
    TempDir tmp(testtext::currentTestName());
    makeInstall(tmp);
    const fs::path xdg = tmp / "xdg";
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    // A bin folder beside share/slmed marks an installed program: the result is
    // XDG_DATA_HOME/slmed, seeded on the way.
    EXPECT_EQ(sl::defaultProgramDir(tmp / "usr/bin"), xdg / "slmed");
    EXPECT_TRUE(fs::is_regular_file(xdg / "slmed/Data/games.ini"));

    // A directory holding its own game table (the build tree) is used as it is.
    writeFile(tmp / "tree/Data/games.ini", "[Games]\n");
    // Because Data/games.ini already exists there, the folder is returned unchanged and not
    // seeded, so no Export folder appears.
    EXPECT_EQ(sl::defaultProgramDir(tmp / "tree"), tmp / "tree");
    EXPECT_FALSE(fs::exists(tmp / "tree/Export"));
    ::unsetenv("XDG_DATA_HOME");
}

// A folder below a regular file cannot be made, whoever runs the test.
TEST(ProgramDirTest, ReportsAFolderThatCannotBeMade) {
    TempDir tmp(testtext::currentTestName());
    const fs::path data = makeInstall(tmp);
    writeFile(tmp / "file", "x");
    const fs::path user = tmp / "file/slmed";
    try {
        sl::seedProgramDir(data, user);
        FAIL() << "no error";
    } catch (const sl::ProgramDirError& e) {
        // The message must name the failing path and point to the --program-dir option.
        EXPECT_NE(std::string(e.what()).find(user.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("--program-dir"), std::string::npos) << e.what();
    }
}

TEST(ProgramDirTest, ReportsAReadOnlyFolder) {
#ifndef _WIN32
    // Permission bits do not stop root, so the read-only case cannot be produced.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
#endif
    TempDir tmp(testtext::currentTestName());
    const fs::path data = makeInstall(tmp);
    const fs::path user = tmp / "user";
    writeFile(user / "Data/games.ini", "mine\n");
    // Drops owner write, so the folder exists but the missing files cannot be added to it.
    fs::permissions(user, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    try {
        sl::seedProgramDir(data, user);
        // ADD_FAILURE rather than FAIL, so the test goes on to restore the permissions below.
        ADD_FAILURE() << "no error";
    } catch (const sl::ProgramDirError& e) {
        EXPECT_NE(std::string(e.what()).find("\"" + user.string() + "\" is read-only"), std::string::npos)
            << e.what();
    }
    // Write access is restored so the temporary tree can be removed, and the user's file is then
    // checked to be untouched.
    fs::permissions(user, fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(readFile(user / "Data/games.ini"), "mine\n");
}

} // namespace

/*
 * Shared helpers for the profile, module and project-file tests. profileOf and configure build a
 * GameProfile from INI text, and readModule resets a fresh module to a profile's limits before
 * reading project text into it. ProjectFilesTest works in one temporary directory: setGames must
 * run before open, because open hands the games_ table that setGames loads to OpenProject. write
 * and save put their files in that same directory.
 */
#pragma once

// What the game profile, module and project file tests share: small readers,
// readable differences, the sample ship lines, and a program directory with a
// game table of two games.
#include "CliRun.h"
#include "TempDir.h"
#include "TestText.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GameProfile.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/projectfiles/ModuleProject.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace projecttest {

namespace fs = std::filesystem;
using namespace sl;
using testtext::crlf;

// Matches may overlap, because each search restarts one character after the previous match, so
// countOf("aaa", "aa") is 2.
inline size_t countOf(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

// The first line where two texts differ, for readable failures on large files.
inline std::string firstDifference(const std::string& a, const std::string& b) {
    // Both texts are walked from one shared offset. This stays in step because the loop returns at
    // the first unequal pair, so every earlier line had the same length in both texts.
    size_t begin = 0, line = 1;
    while (true) {
        const size_t ea = a.find('\n', begin), eb = b.find('\n', begin);
        // When no line break follows, npos as the length takes the rest of the text, so a last
        // line without a break is still compared.
        const std::string la = a.substr(begin, ea == std::string::npos ? ea : ea - begin);
        const std::string lb = b.substr(begin, eb == std::string::npos ? eb : eb - begin);
        if (la != lb)
            return "line " + std::to_string(line) + ":\n  " + la + "\n  " + lb;
        if (ea == std::string::npos || eb == std::string::npos)
            return ea == eb ? "" : "line " + std::to_string(line) + ": one text ends here";
        begin = ea + 1;
        ++line;
    }
}

// Parses the text and passes a fixed program directory under /nonexistent; gameBefore and
// testBefore go to LoadGameProfile as given.
inline GameProfile profileOf(const std::string& text, const std::string& gameBefore = "",
                             bool testBefore = false) {
    return LoadGameProfile(IniDocument::parse(text), fs::path("/nonexistent/slmed_no_program_dir"),
                           gameBefore, testBefore);
}

// Wraps the keys in a Configure section, so configure("GameType=sl2") parses
// "[Configure]\nGameType=sl2\n".
inline GameProfile configure(const std::string& keys) {
    return profileOf("[Configure]\n" + keys + "\n");
}

// The module a load with this profile makes of the text: reset, then read.
inline std::unique_ptr<Module> readModule(const std::string& text, const GameProfile& p,
                                          bool missionConvert = false) {
    // The reset comes before the read, so the read starts from the state resetForProfile sets for
    // p.limits.
    auto module = makeModule();
    module->resetForProfile(p.limits);
    ReadModuleProject(IniDocument::parse(text), "project.ini", p, missionConvert, *module);
    return module;
}

inline const std::string kPipeShip = "5|1|2|3|4|5|100,-200,300|1,2,3|6|250|7|2|8|9|10|-1|11|12";
inline const std::string kLabelledShip =
    "Type: 5; Side: 1; FlightLeader: 2; Unkn1: 3; MissionType: 4; Sphere: 5; Position: 100, -200, 300; "
    "Orientation: 1, 2, 3; FormationSlot: 6; Speed/Size: 250; Unkn3: 7; Pilot: 2; Unkn4: 8; Unkn5: 9; "
    "Status: 10; "
    "WingLeader: -1; Formation: 11; Target: 12";

// A program directory under the temporary directory with a game table of two
// entries, "First" and "Second", and their profiles.
class ProjectFilesTest : public ::testing::Test {
protected:
    // Creates Data/Profiles before any test runs, because setGames writes both profile files into
    // it.
    void SetUp() override { fs::create_directories(dir_ / "Data" / "Profiles"); }

    void setGames(const std::string& firstProfile,
                  const std::string& secondProfile = "[Configure]\nGameType=sl2\n",
                  bool missionConvert = false) {
        // Game 0 is First with first.ini and game 1 is Second with second.ini; the MissionConvert
        // key follows the flag.
        writeFileAtomic(dir_ / "Data" / "games.ini",
                        crlf({"[Configure]", std::string("MissionConvert=") + (missionConvert ? "1" : "0"),
                              "[Games]", "Game0=First", "CfgIni0=Profiles\\first.ini", "Game1=Second",
                              "CfgIni1=Profiles\\second.ini"}));
        writeFileAtomic(dir_ / "Data" / "Profiles" / "first.ini", firstProfile);
        writeFileAtomic(dir_ / "Data" / "Profiles" / "second.ini", secondProfile);
        // The table is loaded only after both profiles are on disk. open reads games_, so a test
        // must call setGames before open.
        games_ = LoadGamesConfig(dir_);
    }

    // game indexes the table that setGames loaded: 0 is First, 1 is Second.
    std::unique_ptr<Project> open(int game, const fs::path& file) {
        LoadContext ctx;
        ctx.programDir = dir_;
        ctx.games = &games_;
        return OpenProject(ctx, game, file);
    }

    fs::path write(const std::string& name, const std::string& text) {
        writeFileAtomic(dir_ / name, text);
        return dir_ / name;
    }

    std::string save(const Project& p, const std::string& name) {
        // If the file cannot be read, value_or gives an empty string, so the test sees a mismatch
        // rather than an empty optional.
        SaveProject(dir_ / name, p);
        return readFile(dir_ / name).value_or("");
    }

    testtext::TempDir tmp_{testtext::currentTestName()};
    // Initialised from tmp_, which works only because tmp_ is declared first and members
    // initialise in declaration order.
    const fs::path dir_ = tmp_.path();
    GamesConfig games_;
};

} // namespace projecttest

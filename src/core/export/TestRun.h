#pragma once

#include "core/profile/GameProfile.h"
#include "core/profile/GamesConfig.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sl {

// A program to start: always an argument list, never a shell command line.
struct LaunchPlan {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingDir;
};

enum class PackedDocument { Module, Briefing, Campaign };

// The packing tool file for the game type: Tools/ + SL1Command or SL2Command.
std::filesystem::path packingToolFor(const std::filesystem::path& programDir, const EditorSettings& settings,
                                     GameFamily family);

// The packing run of one exported document: the command word by tool
// generation and family, the document, and the encoding switch when an
// encoding is set. Every document is packed in the tool's folder.
LaunchPlan packingPlan(const std::filesystem::path& programDir, const std::filesystem::path& toolPath,
                       const EditorSettings& settings, const GameProfile& profile, PackedDocument document);

// "<exe> Polaris s<system> m<mission> l" for a mission test.
std::string missionTestCommand(const GameProfile& profile, int system, int mission);
// "<exe> Polaris s<system> m<mission> w<scene>" for a briefing scene test.
std::string sceneTestCommand(const GameProfile& profile, int system, int mission, int scene);

// The lines of test_sl1.conf / test_sl2.conf, CR LF: mount the game, start
// it, and "exit", so the emulator closes when the game ends.
std::string testConfText(const std::filesystem::path& gameDir, const std::string& commandLine);

// Games/DosBox/ in the program directory.
std::filesystem::path dosBoxDir(const std::filesystem::path& programDir);

// The emulator: Games/DosBox/dosbox.exe, else Games/DosBox/dosbox, else
// "dosbox" on PATH; empty when there is none.
std::filesystem::path findEmulator(const std::filesystem::path& programDir);

// The game's executable in the editor's games tree, and its name as the
// missing-file message shows it ("Games\sl1\sl.exe").
std::filesystem::path gameExecutable(const std::filesystem::path& programDir, const GameProfile& profile);
std::string gameExecutableDisplayName(const GameProfile& profile);

// One copy of the copy step.
struct CopyPlan {
    std::filesystem::path from;
    std::filesystem::path to;
};

// The packed files to copy into GameDir/GAMEDAT: the module always, the
// briefing and campaign when asked; standard names with DefaultSl1Test.
std::vector<CopyPlan> copyPlan(const std::filesystem::path& programDir, const GameProfile& profile,
                               bool briefing, bool campaign);

// Copies what can be copied; a missing source or unwritable target is skipped.
// Returns how many files were copied.
int runCopyPlan(const std::vector<CopyPlan>& plan);

// A DOSBox configuration template with every "[CONFIG_EXE]" (any case)
// replaced by the command line; lines end in CR LF.
std::string substituteConfigExe(const std::string& templateText, const std::string& commandLine);

} // namespace sl

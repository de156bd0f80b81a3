#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace sl {

// A program directory that cannot be made, filled or written; the message names the folder.
class ProgramDirError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The installed read-only content beside an executable in <prefix>/bin: <prefix>/share/slmed.
std::filesystem::path installedDataDir(const std::filesystem::path& exeDir);

// The per-user program directory: $XDG_DATA_HOME/slmed, else $HOME/.local/share/slmed (an
// unset or relative XDG_DATA_HOME is ignored). Empty when neither variable helps.
std::filesystem::path userProgramDir(const char* xdgDataHome, const char* home);

// Copies every file of `from` that `to` lacks, making `to` and its folders as needed; a file
// already in `to` is never touched. Then checks that `to` takes new files, so a read-only
// folder is reported at start rather than at the first save. Returns the number of files copied.
int seedProgramDir(const std::filesystem::path& from, const std::filesystem::path& to);

// The program directory to use when none is given. Beside the executable when that holds
// Data/games.ini (a build tree or an unpacked copy); for an installed program the per-user
// directory, seeded from the installed data; otherwise the executable's directory, whose
// missing game table is then reported as before. Throws ProgramDirError.
std::filesystem::path defaultProgramDir(const std::filesystem::path& exeDir);

} // namespace sl

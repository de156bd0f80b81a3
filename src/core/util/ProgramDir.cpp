/*
 * Picks and prepares the program directory. defaultProgramDir uses the executable's directory when
 * it holds Data/games.ini. Otherwise it looks for installed data under ../share/slmed, and when
 * that has the game table it seeds a per-user directory from it. seedProgramDir creates the
 * target, probes that it takes new files, then copies each installed file the user lacks and makes
 * the copies owner-writable. Failures that leave no usable directory are thrown as ProgramDirError
 * with a message that names the folder.
 */
#include "core/util/ProgramDir.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace sl {

namespace fs = std::filesystem;

namespace {

bool hasGameTable(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "Data" / "games.ini", ec);
}

std::string quotedPath(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

// The dot file is unique per process, so two editors starting at once cannot trip each other.
void checkWritable(const fs::path& dir) {
#ifdef _WIN32
    const std::string pid = "0";
#else
    const std::string pid = std::to_string(static_cast<long>(::getpid()));
#endif
    const fs::path probe = dir / (".slmed-write-test-" + pid);
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The probe passes only if the open, the one-byte write and the flush all succeed; errors
        // from removing the probe are ignored.
        if (out && out.put('\n') && out.flush()) {
            out.close();
            std::error_code ec;
            fs::remove(probe, ec);
            return;
        }
    }
    std::error_code ec;
    // Removed again on failure, because the open may have created the file before the write
    // failed.
    fs::remove(probe, ec);
    throw ProgramDirError("the program directory " + quotedPath(dir) +
                          " is read-only; make it writable or choose another with --program-dir DIR");
}

} // namespace

fs::path installedDataDir(const fs::path& exeDir) {
    // lexically_normal folds the ".." without touching the disk, so <prefix>/bin/../share/slmed
    // becomes <prefix>/share/slmed even when the folders do not exist.
    return (exeDir / ".." / "share" / "slmed").lexically_normal();
}

fs::path userProgramDir(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "slmed";
    if (home && *home)
        return fs::path(home) / ".local" / "share" / "slmed";
    return {};
}

int seedProgramDir(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    // The is_directory test also catches a path that exists without being a directory when no
    // error code was set; that case is reported as a file in the way.
    if (ec || !fs::is_directory(to))
        throw ProgramDirError("cannot create the program directory " + quotedPath(to) + ": " +
                              (ec ? ec.message() : std::string("a file is in the way")) +
                              " (choose another with --program-dir DIR)");
    checkWritable(to);
    int copied = 0;
    fs::recursive_directory_iterator it(from, ec), end;
    if (ec)
        throw ProgramDirError("cannot read the installed data " + quotedPath(from) + ": " + ec.message());
    for (; it != end; it.increment(ec)) {
        if (ec)
            throw ProgramDirError("cannot read the installed data " + quotedPath(from) + ": " + ec.message());
        // Each entry keeps its path relative to from, so the folder layout is reproduced under to.
        const fs::path target = to / fs::relative(it->path(), from);
        std::error_code sec;
        // Folders are created even when empty, and a folder that already exists is left as it is.
        if (it->is_directory(sec)) {
            if (!fs::is_directory(target, sec)) {
                fs::create_directories(target, sec);
                if (sec)
                    throw ProgramDirError("cannot create the folder " + quotedPath(target) + ": " +
                                          sec.message());
            }
            continue;
        }
        // symlink_status: a dangling link of the user's counts as their file too.
        if (fs::symlink_status(target, sec).type() != fs::file_type::not_found)
            continue;
        // skip_existing is a second guard after the symlink_status check, so a user's file is
        // never overwritten.
        fs::copy_file(it->path(), target, fs::copy_options::skip_existing, sec);
        if (sec)
            throw ProgramDirError("cannot copy " + quotedPath(it->path()) + " to " + quotedPath(target) +
                                  ": " + sec.message());
        // Installed files are read-only for users; the copies are the user's to edit.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, sec);
        ++copied;
    }
    // The Export folder is made last, and its error code is not checked.
    fs::create_directories(to / "Export", ec);
    // Running again on a folder that is already fully seeded copies nothing and returns 0.
    return copied;
}

fs::path defaultProgramDir(const fs::path& exeDir) {
    if (hasGameTable(exeDir))
        return exeDir;
    const fs::path installed = installedDataDir(exeDir);
    // An executable directory with no game table, and no installed table either, is returned as
    // is, so the usual missing-table error appears later.
    if (!hasGameTable(installed))
        return exeDir;
    const fs::path user = userProgramDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (user.empty())
        throw ProgramDirError("neither HOME nor XDG_DATA_HOME is set, so there is no program directory; "
                              "choose one with --program-dir DIR");
    // The copy count is not used here; a seeding failure throws instead.
    seedProgramDir(installed, user);
    return user;
}

} // namespace sl

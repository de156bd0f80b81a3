#pragma once

#include "core/project/Project.h"
#include "core/util/FileIdentity.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sl {

// Recovery copies: while a project has unsaved changes the editor writes a
// copy of it into a folder of its own, never over the designer's file, with a
// small note of where it came from. A clean exit or a save removes it.
struct RecoveryEntry {
    std::filesystem::path copy;     // the project copy
    std::filesystem::path note;     // the note beside it
    std::filesystem::path original; // the designer's file; empty for a project never saved
    int gameIndex = 0;
    std::filesystem::file_time_type written{}; // of the note, for the newest first
    // The designer's file as the session last read or saved it: a recovered
    // project that meets another version there must not overwrite it unasked.
    std::optional<FileIdentity> base;
};

// The name both files share for one editing session of one project.
std::string recoveryStem(const std::filesystem::path& original, long sessionId);

// Writes the copy and its note atomically. Throws SaveError.
RecoveryEntry writeRecovery(const std::filesystem::path& dir, const std::string& stem, const Project& project,
                            const std::filesystem::path& original,
                            const std::optional<FileIdentity>& base = std::nullopt);
void removeRecovery(const RecoveryEntry& entry);

// What the folder holds at start.
struct RecoveryScan {
    // Copies worth offering (their project file is gone or older than the
    // copy), newest first.
    std::vector<RecoveryEntry> offers;
    // Notes whose copy is gone: nothing can be opened.
    std::vector<RecoveryEntry> copyMissing;
    // Notes that could not be read, already moved with their copies into
    // unreadableRecoveryDir (as they are now named there).
    std::vector<std::filesystem::path> unreadable;
    // Unreadable notes that could not be moved either: "note: reason".
    std::vector<std::string> notMoved;
};

RecoveryScan scanRecoveries(const std::filesystem::path& dir);

// Where notes that cannot be offered are set aside: never deleted, never offered again.
std::filesystem::path unreadableRecoveryDir(const std::filesystem::path& dir);

// Moves the note and its copy (when there) into unreadableRecoveryDir, keeping
// their names apart from what is already there; returns the note's new path.
// Throws SaveError naming the file that could not be moved.
std::filesystem::path setRecoveryAside(const RecoveryEntry& entry);

} // namespace sl

#pragma once

#include "core/project/Project.h"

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
};

// The name both files share for one editing session of one project.
std::string recoveryStem(const std::filesystem::path& original, long sessionId);

// Writes the copy and its note atomically. Throws SaveError.
RecoveryEntry writeRecovery(const std::filesystem::path& dir, const std::string& stem, const Project& project,
                            const std::filesystem::path& original);
void removeRecovery(const RecoveryEntry& entry);

// The recovery copies found in the folder, each worth offering: its project
// file is gone or older than the copy. Notes that cannot be read are listed in
// `unreadable` and skipped.
std::vector<RecoveryEntry> findRecoveries(const std::filesystem::path& dir,
                                          std::vector<std::string>& unreadable);

} // namespace sl

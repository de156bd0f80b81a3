#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// What a file was when the editor last read or wrote it, so that a change by
// anything else (another editor, a text editor, a checkout) is noticed.
struct FileIdentity {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds of the file clock
    std::uint64_t hash = 0;    // of the content
    bool operator==(const FileIdentity&) const = default;
};

std::uint64_t contentHash(std::string_view bytes);

// The file as it is now, read within maxBytes; nullopt when it cannot be read
// (then no change can be told either).
std::optional<FileIdentity> identifyFile(const std::filesystem::path& file, std::uint64_t maxBytes);

// True when the file is no longer what `known` describes. Size and time are
// looked at first; when they differ the content decides, so a file touched or
// rewritten with the same bytes is no change. A file that cannot be read now
// counts as changed.
bool changedSince(const FileIdentity& known, const std::filesystem::path& file, std::uint64_t maxBytes);

// A project's lock, held by the editor that has it open: a file beside the
// real file (links resolved) of the form Qt's lock files have (process id,
// program, host, each on a line).
std::filesystem::path projectLockPath(const std::filesystem::path& project);

struct LockHolder {
    long long pid = 0;
    std::string host;
    bool readable = true; // false: the lock file is there but cannot be read
};

// Who holds the project's lock, when a living process does: a lock of a process
// of this host that no longer runs is stale and holds nothing. A lock from
// another host counts as held (nothing here can tell whether it still runs),
// and so does one that cannot be read. The lock is the real file's: reached
// through a symbolic link, the project has the lock of the link's target.
std::optional<LockHolder> projectLockHolder(const std::filesystem::path& project);

} // namespace sl

#include "core/util/FileIdentity.h"

#include "core/util/FileIO.h"
#include "core/util/Text.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#ifndef _WIN32
#include <csignal>
#include <unistd.h>
#endif

namespace sl {

namespace fs = std::filesystem;

std::uint64_t contentHash(std::string_view bytes) {
    // FNV-1a: not for security, only to tell two versions of a file apart.
    std::uint64_t h = 14695981039346656037ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

namespace {

bool statFile(const fs::path& file, FileIdentity& id) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec)
        return false;
    const auto time = fs::last_write_time(file, ec);
    if (ec)
        return false;
    id.exists = true;
    id.size = size;
    id.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return true;
}

} // namespace

std::optional<FileIdentity> identifyFile(const fs::path& file, std::uint64_t maxBytes) {
    FileIdentity id;
    std::error_code ec;
    if (!fs::exists(file, ec))
        return id;
    if (!statFile(file, id))
        return std::nullopt;
    const auto bytes = readFile(file, maxBytes);
    if (!bytes)
        return std::nullopt;
    id.size = bytes->size();
    id.hash = contentHash(*bytes);
    return id;
}

bool changedSince(const FileIdentity& known, const fs::path& file, std::uint64_t maxBytes) {
    FileIdentity now;
    std::error_code ec;
    if (!fs::exists(file, ec))
        return known.exists;
    if (!statFile(file, now))
        return true;
    if (now.size == known.size && now.modified == known.modified)
        return false;
    const auto current = identifyFile(file, maxBytes);
    return !current || !current->exists || current->hash != known.hash || current->size != known.size;
}

fs::path projectLockPath(const fs::path& project) {
    // The file itself, not the name it was reached by: a link and its target
    // (or two spellings of one path) share one lock.
    std::error_code ec;
    fs::path lock = fs::weakly_canonical(project, ec);
    if (ec || lock.empty())
        lock = project;
    lock += ".lock";
    return lock;
}

namespace {

std::string hostName() {
#ifndef _WIN32
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) == 0)
        return buf;
#endif
    return {};
}

bool processRuns(long long pid) {
#ifndef _WIN32
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    (void)pid;
    return true;
#endif
}

} // namespace

std::optional<LockHolder> projectLockHolder(const fs::path& project) {
    const fs::path lock = projectLockPath(project);
    const auto text = readFile(lock, 4096);
    if (!text) {
        // A lock that is there but cannot be read (another user's) is held all the same.
        std::error_code ec;
        if (fs::symlink_status(lock, ec).type() == fs::file_type::not_found)
            return std::nullopt;
        LockHolder unknown;
        unknown.readable = false;
        return unknown;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text->size(); ++i)
        if (i == text->size() || (*text)[i] == '\n') {
            lines.push_back(trim(std::string_view(*text).substr(start, i - start)));
            start = i + 1;
        }
    LockHolder holder;
    const auto pid = lines.empty() ? std::nullopt : parseInt(lines[0]);
    // A lock file being written or of another form: someone holds it.
    holder.pid = pid ? *pid : 0;
    holder.host = lines.size() > 2 ? lines[2] : std::string();
    if (pid && !holder.host.empty() && holder.host == hostName() && !processRuns(*pid))
        return std::nullopt;
    return holder;
}

} // namespace sl

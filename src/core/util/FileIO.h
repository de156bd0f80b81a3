#pragma once

#include "core/util/LoadError.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// Reading refuses larger files unless the settings allow more: no project
// comes near this, and a larger file would only exhaust memory.
inline constexpr std::uint64_t kDefaultMaxFileBytes = std::uint64_t(512) << 20;

// True when the path names an existing regular file; never throws.
bool isRegularFile(const std::filesystem::path& path);

// Reads a whole regular file (a symbolic link is followed). Whatever else is
// at the path is refused without reading from it, so a FIFO or a device never
// blocks. Throws LoadError naming the file: "File not found.", what is there
// instead of a regular file, a file above maxBytes, the system's reason for a
// failed read, or memory running out.
std::string readFileChecked(const std::filesystem::path& path, std::uint64_t maxBytes = kDefaultMaxFileBytes);

// The same for a file that may be absent: nullopt when nothing is at the path.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& path,
                                             std::uint64_t maxBytes = kDefaultMaxFileBytes);

// A file's bytes in storage that is not zeroed before the file is read into it.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

// readFileChecked and readFileIfPresent into such storage, for the large files
// an open parses once.
FileBytes readFileBytesChecked(const std::filesystem::path& path,
                               std::uint64_t maxBytes = kDefaultMaxFileBytes);
std::optional<FileBytes> readFileBytesIfPresent(const std::filesystem::path& path,
                                                std::uint64_t maxBytes = kDefaultMaxFileBytes);

// The same with every failure giving nullopt, for callers that skip what they cannot read.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::uint64_t maxBytes = kDefaultMaxFileBytes);

// A file replaced as a whole: the content goes into a temporary file created
// exclusively beside the target, which commit() renames over the target, so a
// failure at any point leaves the old file as it was. The target must be a
// regular file, a symbolic link to one (the link's target is written and the
// link stays), or nothing yet; a read-only target is refused. The new file
// keeps the old one's permissions. Temporary files left by a save that was
// killed are removed by the next save of the same target.
class AtomicFile {
public:
    // Checks the target and creates the temporary file. Throws SaveError naming the target.
    explicit AtomicFile(const std::filesystem::path& target);
    // Without a commit the temporary file is removed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    std::FILE* file() const { return file_; }
    const std::filesystem::path& temporaryPath() const { return tmp_; }

    // Flushes, closes and renames. writtenOk false (a failed write, with errno
    // still telling why) or any failure here throws SaveError with the cause.
    void commit(bool writtenOk);
    // The two halves of commit, for many files replaced together: each is
    // closed once written, so only one is open at a time, and all are renamed
    // at the end. Without the rename the destructor removes the closed file.
    void closeTemporary(bool writtenOk);
    void renameOverTarget();

    // The prefix of every temporary file name, for recognising them.
    static constexpr std::string_view kTemporaryPrefix = ".slmed-";

private:
    void discard() noexcept;

    std::filesystem::path target_;   // as given, for messages
    std::filesystem::path resolved_; // what the rename replaces
    std::filesystem::path tmp_;
    std::FILE* file_ = nullptr;
    bool existed_ = false;
    unsigned mode_ = 0;
    long long uid_ = -1, gid_ = -1;
};

// Writes the bytes through an AtomicFile. Throws SaveError naming the file and the cause.
void writeFileAtomic(const std::filesystem::path& path, std::string_view content);
// The same for content written straight into the open temporary file by
// produce, which returns false when a write failed: large texts are streamed
// instead of being built in memory first.
void writeFileAtomic(const std::filesystem::path& path, const std::function<bool(std::FILE*)>& produce);

// Adds the content at the end of the file (or creates it), as one atomic
// replacement, so a failure leaves the file as it was. Throws SaveError.
void appendFile(const std::filesystem::path& path, std::string_view content);

// Creates a directory with its missing parents and, unless kept, removes the
// ones it created again when they are still empty: a failed export leaves no
// empty folder behind. Throws SaveError.
class CreatedDirectories {
public:
    explicit CreatedDirectories(const std::filesystem::path& dir);
    ~CreatedDirectories();
    CreatedDirectories(const CreatedDirectories&) = delete;
    CreatedDirectories& operator=(const CreatedDirectories&) = delete;
    void keep() { created_.clear(); }

private:
    std::vector<std::filesystem::path> created_; // deepest first
};

// Holds a directory for one writer of many files at a time (a lock on the
// directory itself, released when the process ends, however it ends) and
// then removes the temporary files that a writer killed there left behind.
// Throws SaveError when the lock cannot be had.
class DirectoryWriter {
public:
    explicit DirectoryWriter(const std::filesystem::path& dir);
    ~DirectoryWriter();
    DirectoryWriter(const DirectoryWriter&) = delete;
    DirectoryWriter& operator=(const DirectoryWriter&) = delete;

private:
    int fd_ = -1;
};

// The SaveError of a file that cannot be written: "Cannot write "<path>": <why>".
SaveError cannotWrite(const std::filesystem::path& path, const std::string& why);

} // namespace sl

/*
 * Reads whole files and replaces files as a whole. Every read goes through readWhole, which checks
 * the path's type before opening, caps the size, and fills either a string or an unzeroed buffer
 * through a sink. The public readers then turn its ReadResult into a value, nullopt or LoadError.
 * AtomicFile follows links to the real target, checks it, and records its mode and owner. It then
 * sweeps stale temporaries sharing the target's hashed prefix and creates its own exclusively;
 * commit is closeTemporary (flush, copy owner and mode, close) followed by renameOverTarget.
 * CreatedDirectories and DirectoryWriter add cleanup of new empty folders and a per-directory lock
 * with a sweep of every target's leftovers.
 */
#include "core/util/FileIO.h"

#include "core/util/LoadError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <random>
#include <set>
#include <system_error>
#include <type_traits>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sl {

namespace fs = std::filesystem;

namespace {

std::string systemMessage(int err) {
    return std::generic_category().message(err);
}

// Below 1 MiB the exact count is shown; above, whole MB rounded up: 1048577 bytes gives (1048577 +
// 1048575) / 1048576 = 2, so "2 MB", and kDefaultMaxFileBytes gives "512 MB".
std::string sizeText(std::uint64_t bytes) {
    constexpr std::uint64_t MB = std::uint64_t(1) << 20;
    if (bytes < MB)
        return std::to_string(bytes) + " bytes";
    return std::to_string((bytes + MB - 1) / MB) + " MB";
}

// What a path that is no regular file is: "directory", "FIFO", "device",
// "socket", or "" for anything else.
const char* kindOfNonFile(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "directory";
    case fs::file_type::fifo:
        return "FIFO";
    case fs::file_type::block:
    case fs::file_type::character:
        return "device";
    case fs::file_type::socket:
        return "socket";
    default:
        return "";
    }
}

// "it is a FIFO, not a regular file"
std::string notRegular(fs::file_type type) {
    const std::string kind = kindOfNonFile(type);
    return kind.empty() ? "it is not a regular file" : "it is a " + kind + ", not a regular file";
}

#ifndef _WIN32
// Maps an fstat mode to the same file_type words that fs::status gives, so a path swapped after
// the status check is reported in the same terms.
fs::file_type typeOf(mode_t mode) {
    if (S_ISREG(mode))
        return fs::file_type::regular;
    if (S_ISDIR(mode))
        return fs::file_type::directory;
    if (S_ISFIFO(mode))
        return fs::file_type::fifo;
    if (S_ISBLK(mode))
        return fs::file_type::block;
    if (S_ISCHR(mode))
        return fs::file_type::character;
    if (S_ISSOCK(mode))
        return fs::file_type::socket;
    return fs::file_type::unknown;
}

// Closes the descriptor on every return from the scope, including an exception thrown by a sink's
// allocation.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};
#endif

// Missing is kept apart from Refused so that the IfPresent readers can give nullopt for absence
// alone and throw for everything else.
enum class ReadStatus { Ok, Missing, Refused };

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    ErrorKind kind = ErrorKind::Plain;
    std::vector<std::string> args;
};

ReadResult refused(ErrorKind kind, std::vector<std::string> args) {
    return {ReadStatus::Refused, kind, std::move(args)};
}

ReadResult cannotRead(const std::string& why) {
    return refused(ErrorKind::CannotRead, {why});
}

ReadResult tooLarge(std::uint64_t size, std::uint64_t maxBytes) {
    return refused(ErrorKind::TooLarge, {sizeText(size), sizeText(maxBytes)});
}

ReadResult notFound() {
    return {ReadStatus::Missing, ErrorKind::FileNotFound, {}};
}

ReadResult notAFile(fs::file_type type) {
    return refused(ErrorKind::NotAFile, {kindOfNonFile(type)});
}

// Where a read puts the bytes: a string, or storage that is not zeroed first.
struct StringSink {
    std::string& text;
    char* take(size_t n) {
        text.resize(n);
        return text.data();
    }
    void keep(size_t n) { text.resize(n); }
    void append(const char* p, size_t n) { text.append(p, n); }
    size_t size() const { return text.size(); }
    void drop() { text = std::string(); }
};

// capacity is tracked apart from bytes.size because keep shrinks size without freeing; append
// grows to at least double, e.g. capacity 100 and size 100 plus 30 bytes gives max(200, 130) =
// 200.
struct BytesSink {
    FileBytes& bytes;
    size_t capacity = 0;
    char* take(size_t n) {
        bytes.data = std::make_unique_for_overwrite<char[]>(n);
        bytes.size = capacity = n;
        return bytes.data.get();
    }
    void keep(size_t n) { bytes.size = n; }
    void append(const char* p, size_t n) {
        if (bytes.size + n > capacity) {
            const size_t grown = std::max(capacity * 2, bytes.size + n);
            auto larger = std::make_unique_for_overwrite<char[]>(grown);
            if (bytes.size)
                std::memcpy(larger.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(larger);
            capacity = grown;
        }
        std::memcpy(bytes.data.get() + bytes.size, p, n);
        bytes.size += n;
    }
    size_t size() const { return bytes.size; }
    void drop() { bytes = FileBytes(); }
};

// The one way the editor opens a file for reading.
template <typename Sink> ReadResult readWhole(const fs::path& path, std::uint64_t maxBytes, Sink out) {
    std::error_code ec;
    // Checked before opening: opening a FIFO waits for a writer, a device may act on it.
    const fs::file_status st = fs::status(path, ec);
    // status sets ec as well when nothing is at the path, so not_found is tested before ec to be
    // reported as absence and not as a failed read.
    if (st.type() == fs::file_type::not_found)
        return notFound();
    if (ec)
        return cannotRead(ec.message());
    if (st.type() != fs::file_type::regular)
        return notAFile(st.type());
    // Declared outside the try so that the allocation-failure handlers can report the size that
    // was being allocated.
    std::uint64_t size = 0;
    try {
#ifdef _WIN32
        size = fs::file_size(path, ec);
        if (ec)
            return cannotRead(ec.message());
        if (size > maxBytes)
            return tooLarge(size, maxBytes);
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return cannotRead("it cannot be opened");
        // take may throw bad_alloc or length_error for a huge size; both are caught below.
        char* const into = out.take(static_cast<size_t>(size));
        in.read(into, static_cast<std::streamsize>(size));
        // A file that shrank after it was measured keeps only the gcount bytes actually read.
        out.keep(static_cast<size_t>(in.gcount()));
        if (in.bad())
            return cannotRead("a read failed");
#else
        // Non-blocking, and checked again once open: it may have been swapped since.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            const int err = errno;
            // The file vanished between the status check and the open, and this still counts as
            // missing.
            if (err == ENOENT)
                return notFound();
            return cannotRead(systemMessage(err));
        }
        const FdCloser closer{fd};
        struct stat sb {};
        if (::fstat(fd, &sb) != 0)
            return cannotRead(systemMessage(errno));
        if (!S_ISREG(sb.st_mode))
            return notAFile(typeOf(sb.st_mode));
        // The size from the open descriptor replaces anything measured by path, so the limit
        // applies to the file actually opened.
        size = static_cast<std::uint64_t>(sb.st_size);
        if (size > maxBytes)
            return tooLarge(size, maxBytes);
        char* const into = out.take(static_cast<size_t>(size));
        size_t got = 0;
        // Short reads continue, EINTR is retried, and 0 means the file shrank: got then holds what
        // was there.
        while (got < size) {
            const ssize_t n = ::read(fd, into + got, static_cast<size_t>(size) - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return cannotRead(systemMessage(errno));
            if (n == 0)
                break;
            got += static_cast<size_t>(n);
        }
        out.keep(got);
        // A file that grew since it was measured is read to its end, within the limit.
        if (got == size) {
            // A 64 KiB stack buffer for the growth tail, appended piece by piece.
            char piece[1 << 16];
            for (;;) {
                const ssize_t n = ::read(fd, piece, sizeof piece);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return cannotRead(systemMessage(errno));
                if (n == 0)
                    break;
                // The limit counts the total read so far: with maxBytes 100, after 100 bytes one
                // more byte gives 101 > 100 and TooLarge("101 bytes", "100 bytes").
                if (out.size() + static_cast<size_t>(n) > maxBytes)
                    return tooLarge(out.size() + static_cast<size_t>(n), maxBytes);
                out.append(piece, static_cast<size_t>(n));
            }
        }
#endif
    } catch (const std::bad_alloc&) {
        // Frees any partial buffer so the caller never sees half a file.
        out.drop();
        return refused(ErrorKind::NoMemoryToRead, {sizeText(size)});
    } catch (const std::length_error&) {
        out.drop();
        return refused(ErrorKind::NoMemoryToRead, {sizeText(size)});
    }
    // A default ReadResult has status Ok.
    return {};
}

} // namespace

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    // An empty path is false without a filesystem call; the error code swallows every failure.
    return !path.empty() && fs::is_regular_file(path, ec);
}

namespace {

// The whole file into a string or FileBytes: nullopt when nothing is at the
// path, a LoadError naming the file for any other failure.
template <typename Bytes> std::optional<Bytes> readIfPresent(const fs::path& path, std::uint64_t maxBytes) {
    Bytes out;
    ReadResult r;
    if constexpr (std::is_same_v<Bytes, std::string>)
        r = readWhole(path, maxBytes, StringSink{out});
    else
        r = readWhole(path, maxBytes, BytesSink{out});
    if (r.status == ReadStatus::Missing)
        return std::nullopt;
    // Refused carries the kind and arguments from readWhole; at() attaches the path as given.
    if (r.status != ReadStatus::Ok)
        throw LoadError(r.kind, r.args).at(path.string());
    return out;
}

template <typename Bytes> Bytes readChecked(const fs::path& path, std::uint64_t maxBytes) {
    auto out = readIfPresent<Bytes>(path, maxBytes);
    // The checked readers turn absence into a FileNotFound error like every other failure.
    if (!out)
        throw LoadError(ErrorKind::FileNotFound, {}).at(path.string());
    return std::move(*out);
}

} // namespace

std::string readFileChecked(const fs::path& path, std::uint64_t maxBytes) {
    return readChecked<std::string>(path, maxBytes);
}

FileBytes readFileBytesChecked(const fs::path& path, std::uint64_t maxBytes) {
    return readChecked<FileBytes>(path, maxBytes);
}

std::optional<std::string> readFileIfPresent(const fs::path& path, std::uint64_t maxBytes) {
    return readIfPresent<std::string>(path, maxBytes);
}

std::optional<FileBytes> readFileBytesIfPresent(const fs::path& path, std::uint64_t maxBytes) {
    return readIfPresent<FileBytes>(path, maxBytes);
}

// Missing and Refused alike give nullopt, and the reason is dropped.
std::optional<std::string> readFile(const fs::path& path, std::uint64_t maxBytes) {
    std::string out;
    if (readWhole(path, maxBytes, StringSink{out}).status != ReadStatus::Ok)
        return std::nullopt;
    return out;
}

SaveError cannotWrite(const fs::path& path, const std::string& why) {
    return SaveError(ErrorKind::CannotWrite, {path.string(), why});
}

namespace {

// Follows a chain of symbolic links to the file it names, which need not exist yet.
fs::path followLinks(const fs::path& path) {
    // A missing final path is not a link and is returned as is. A dangling link is followed to its
    // missing target, which is then created there.
    fs::path p = path;
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec)
            throw cannotWrite(path, ec.message());
        // A relative link is resolved against the link's own directory: /a/b pointing to ../c
        // gives /a/../c.
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    // More than 40 hops is reported with the system's "too many levels of symbolic links" text.
    throw cannotWrite(path, std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

// Clock ticks are XORed with two 32-bit random_device draws; if random_device throws, the clock
// value alone is used.
std::uint64_t randomBits() {
    std::uint64_t bits =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device rd;
        bits ^= (std::uint64_t(rd()) << 32) ^ rd();
    } catch (...) {
        // The clock alone still makes a clash unlikely; exclusive creation handles the rest.
    }
    return bits;
}

// Temporary files of one target share a prefix made from its name, so that a
// later save finds the ones a killed save left, and the names stay short
// whatever the target's length.
std::string temporaryPrefix(const fs::path& target) {
    // FNV-1a 32-bit hash of the file name only, since the temporary always sits in the target's
    // directory. The prefix is kTemporaryPrefix plus 8 hex digits and "-", the 9 characters that
    // DirectoryWriter counts.
    std::uint32_t h = 2166136261u;
    for (char c : target.filename().string()) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    static const char hex[] = "0123456789abcdef";
    std::string out(AtomicFile::kTemporaryPrefix);
    // Shifts 28 down to 0 emit the 8 hex digits most significant first.
    for (int shift = 28; shift >= 0; shift -= 4)
        out += hex[(h >> shift) & 15];
    return out + "-";
}

constexpr size_t kRandomLength = 6;
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string temporaryName(const std::string& prefix) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t bits = randomBits();
    std::string out = prefix;
    // Six base-36 digits are taken from the low end of bits, 36^6 (about 2.2 billion) names per
    // prefix.
    for (size_t i = 0; i < kRandomLength; ++i, bits /= 36)
        out += letters[bits % 36];
    return out + std::string(kTemporarySuffix);
}

// Removes the temporary files of this target that no save holds any more: a
// running save keeps a lock on its file, which dies with the process.
void removeLeftovers(const fs::path& dir, const std::string& prefix) {
    std::error_code ec;
    // An empty dir means the target was a bare file name, so the current directory is swept; an
    // iteration error ends the sweep silently.
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only names of the exact form prefix + 6 characters + ".tmp" are candidates, so the
        // target itself and other files are never touched.
        if (name.size() != prefix.size() + kRandomLength + kTemporarySuffix.size() ||
            !name.starts_with(prefix) || !name.ends_with(kTemporarySuffix))
            continue;
#ifdef _WIN32
        // A file still open in another save cannot be removed there.
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(it->path(), ignored)))
            fs::remove(it->path(), ignored);
#else
        // O_NOFOLLOW stops a link with a matching name from being opened. The non-blocking
        // exclusive flock succeeds only if no live save still holds its lock, and only then is the
        // name unlinked.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        const FdCloser closer{fd};
        struct stat sb {};
        if (::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
#endif
    }
}

} // namespace

AtomicFile::AtomicFile(const fs::path& target) : target_(target) {
    // Writing to the resolved path makes the rename replace the link's target and leave the link
    // in place.
    resolved_ = followLinks(target);
    std::error_code ec;
    const fs::file_status st = fs::status(resolved_, ec);
    // For a missing target ec is also set, which is expected, so errors are checked only when
    // something exists.
    if (st.type() != fs::file_type::not_found) {
        if (ec)
            throw cannotWrite(target_, ec.message());
        if (st.type() != fs::file_type::regular)
            throw cannotWrite(target_, notRegular(st.type()));
#ifdef _WIN32
        const bool readOnly = (st.permissions() & fs::perms::owner_write) == fs::perms::none;
#else
        struct stat sb {};
        if (::stat(resolved_.c_str(), &sb) != 0)
            throw cannotWrite(target_, systemMessage(errno));
        // 07777 keeps the set-id and sticky bits along with the permissions, for closeTemporary to
        // reapply.
        mode_ = static_cast<unsigned>(sb.st_mode & 07777);
        uid_ = sb.st_uid;
        gid_ = sb.st_gid;
        // Root may write anything, so there the mode alone says whether a file is meant to be kept.
        const bool readOnly = ::geteuid() == 0 ? (sb.st_mode & 0222) == 0
                                               : ::access(resolved_.c_str(), W_OK) != 0 && errno == EACCES;
#endif
        if (readOnly)
            throw cannotWrite(target_, "the file is read-only");
        existed_ = true;
    }

    // The temporary is created beside the resolved file, so the rename stays within one directory.
    const fs::path dir = resolved_.parent_path();
    const std::string prefix = temporaryPrefix(resolved_);
    removeLeftovers(dir, prefix);
    // Up to 100 random names are tried; only EEXIST retries, and any other error throws at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp_ = dir / temporaryName(prefix);
#ifdef _WIN32
        // The "x" mode flag makes fopen fail with EEXIST if the name already exists.
        file_ = ::_wfopen(tmp_.c_str(), L"wbx");
        if (!file_) {
            const int err = errno;
            if (err == EEXIST)
                continue;
            // Cleared so that discard never removes a file this object did not create.
            tmp_.clear();
            throw cannotWrite(target_, systemMessage(err));
        }
#else
        // Exclusive creation never follows a planted link; an existing target's
        // content stays private until its own mode is applied at the commit.
        const int fd = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                              existed_ ? 0600 : 0666);
        if (fd < 0) {
            const int err = errno;
            if (err == EEXIST)
                continue;
            tmp_.clear();
            throw cannotWrite(target_, systemMessage(err));
        }
        // Marks the file as in use for removeLeftovers of another save.
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        // If fdopen fails, no FILE owns fd, so it is closed and the name unlinked by hand.
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            const int err = errno;
            ::close(fd);
            ::unlink(tmp_.c_str());
            tmp_.clear();
            throw cannotWrite(target_, systemMessage(err));
        }
#endif
        errno = 0; // so that commit tells a failed write by its own cause
        return;
    }
    tmp_.clear();
    throw cannotWrite(target_, "no temporary file could be created beside it");
}

AtomicFile::~AtomicFile() {
    discard();
}

// Discards at most once: it closes the stream, then removes the temporary, and clears both so
// repeated calls do nothing.
void AtomicFile::discard() noexcept {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!tmp_.empty()) {
        std::error_code ignored;
        fs::remove(tmp_, ignored);
        tmp_.clear();
    }
}

void AtomicFile::commit(bool writtenOk) {
    closeTemporary(writtenOk);
    renameOverTarget();
}

void AtomicFile::closeTemporary(bool writtenOk) {
    std::string why;
    // A false writtenOk uses errno from the failed write. errno was zeroed in the constructor, so
    // 0 means no system cause was recorded.
    if (!writtenOk)
        why = errno != 0 ? systemMessage(errno) : "writing failed";
    // Flushing first makes buffered write errors show up before the owner and mode are changed.
    if (why.empty() && std::fflush(file_) != 0)
        why = systemMessage(errno);
#ifndef _WIN32
    // Only a replaced file gets the old owner and mode; a new one keeps its creation mode.
    if (why.empty() && existed_) {
        const int fd = ::fileno(file_);
        // The owner first: a change of owner clears set-id bits that the mode then restores.
        // Without the right to (another user's file, a group one is not in) the new file keeps ours.
        const uid_t owner = ::geteuid() == 0 ? static_cast<uid_t>(uid_) : static_cast<uid_t>(-1);
        [[maybe_unused]] const int chowned = ::fchown(fd, owner, static_cast<gid_t>(gid_));
        if (::fchmod(fd, static_cast<mode_t>(mode_)) != 0)
            why = systemMessage(errno);
    }
#endif
    // file_ is nulled before fclose, which releases the stream even on failure, so discard cannot
    // close it twice.
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0 && why.empty())
        why = systemMessage(errno);
    // Any failure removes the temporary, so the target stays untouched.
    if (!why.empty()) {
        discard();
        throw cannotWrite(target_, why);
    }
}

void AtomicFile::renameOverTarget() {
    std::error_code ec;
    // On failure the temporary is removed and the target keeps its old content.
    fs::rename(tmp_, resolved_, ec);
    if (ec) {
        discard();
        throw cannotWrite(target_, ec.message());
    }
    // Cleared after success so the destructor's discard has nothing to remove.
    tmp_.clear();
}

CreatedDirectories::CreatedDirectories(const fs::path& dir) {
    std::error_code ec;
    // Collects each missing level, deepest first, stopping at an existing one or at the root.
    // symlink_status makes a dangling link count as existing. With /a present, /a/b/c gives
    // [/a/b/c, /a/b].
    for (fs::path p = dir; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        created_.push_back(p);
        if (p == p.parent_path())
            break;
    }
    fs::create_directories(dir, ec);
    if (ec) {
        created_.clear(); // nothing of ours to tidy up reliably
        throw SaveError(ErrorKind::CannotCreateDirectory, {dir.string(), ec.message()});
    }
}

// Deepest first, so a parent is empty once its child has gone: /a/b/c, then /a/b; a failing
// is_empty skips that level.
CreatedDirectories::~CreatedDirectories() {
    std::error_code ec;
    for (const fs::path& p : created_)
        if (fs::is_empty(p, ec) && !ec)
            fs::remove(p, ec);
}

DirectoryWriter::DirectoryWriter(const fs::path& dir) {
#ifndef _WIN32
    // A descriptor of the directory itself carries the lock, and it is held until the destructor
    // closes fd_.
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw cannotWrite(dir, systemMessage(errno));
    // Another writer of this directory finishes first; a killed one holds nothing.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int err = errno;
            ::close(fd_);
            fd_ = -1;
            throw cannotWrite(dir, systemMessage(err));
        }
    }
#endif
    // With the directory held, a temporary file that no save holds open is left over.
    std::set<std::string> prefixes;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Matches the full temporary shape, prefix + 8 hex + "-" + 6 + ".tmp", and keeps the
        // 9-character target part.
        if (name.starts_with(AtomicFile::kTemporaryPrefix) && name.ends_with(kTemporarySuffix) &&
            name.size() == AtomicFile::kTemporaryPrefix.size() + 9 + kRandomLength + kTemporarySuffix.size())
            prefixes.insert(name.substr(0, AtomicFile::kTemporaryPrefix.size() + 9));
    }
    // The set sweeps each target's prefix once, however many of its leftovers exist.
    for (const std::string& prefix : prefixes)
        removeLeftovers(dir, prefix);
}

DirectoryWriter::~DirectoryWriter() {
#ifndef _WIN32
    if (fd_ >= 0)
        ::close(fd_);
#endif
}

void writeFileAtomic(const fs::path& path, std::string_view content) {
    writeFileAtomic(path, [content](std::FILE* f) {
        // One fwrite; a short count is reported as a failed write.
        return std::fwrite(content.data(), 1, content.size(), f) == content.size();
    });
}

void writeFileAtomic(const fs::path& path, const std::function<bool(std::FILE*)>& produce) {
    // If produce throws, the destructor of out removes the temporary; only bad_alloc is turned
    // into a SaveError.
    AtomicFile out(path);
    bool ok = false;
    try {
        ok = produce(out.file());
    } catch (const std::bad_alloc&) {
        throw cannotWrite(path, "not enough memory");
    }
    // A false result from produce makes commit throw with errno's cause.
    out.commit(ok);
}

void appendFile(const fs::path& path, std::string_view content) {
    std::optional<std::string> old;
    try {
        // The old content is read in full under the default size limit, and a read failure becomes
        // a SaveError.
        old = readFileIfPresent(path);
    } catch (const LoadError& e) {
        throw cannotWrite(path, e.message());
    }
    // The old bytes (none if the file was absent) and then the new ones go into one fresh
    // temporary.
    writeFileAtomic(path, [&](std::FILE* f) {
        if (old && std::fwrite(old->data(), 1, old->size(), f) != old->size())
            return false;
        return std::fwrite(content.data(), 1, content.size(), f) == content.size();
    });
}

} // namespace sl

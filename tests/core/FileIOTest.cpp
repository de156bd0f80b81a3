// Reading and replacing files when what is at the path is not what the editor
// expects: directories, FIFOs, devices, links, read-only and huge files, a full
// disk, a save killed half-way.
#include "core/util/FileIO.h"
#include "TempDir.h"
#include "core/ini/IniEditor.h"
#include "core/ini/LineWriter.h"
#include "core/util/LoadError.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testtext::TempDir;

namespace {

bool isRoot() {
    return ::geteuid() == 0;
}

std::string loadMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const sl::LoadError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string saveMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const sl::SaveError& e) {
        return e.what();
    }
    return "(no error)";
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The names in a directory, sorted.
std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> temporaryFiles(const fs::path& dir) {
    std::vector<std::string> out;
    for (const std::string& n : names(dir))
        if (n.starts_with(sl::AtomicFile::kTemporaryPrefix))
            out.push_back(n);
    return out;
}

// What is at the path, in the words of the messages.
enum class Kind { Directory, Fifo, Device };

// Makes one; a device node needs root (nullopt: skipped).
std::optional<fs::path> make(Kind kind, const fs::path& p) {
    switch (kind) {
    case Kind::Directory:
        fs::create_directory(p);
        return p;
    case Kind::Fifo:
        if (::mkfifo(p.c_str(), 0644) != 0)
            return std::nullopt;
        return p;
    case Kind::Device:
        if (!isRoot() || ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) // a null device
            return std::nullopt;
        return p;
    }
    return std::nullopt;
}

const struct {
    Kind kind;
    const char* name;
    const char* words;
} kNotRegular[] = {
    {Kind::Directory, "dir.ini", "it is a directory, not a regular file"},
    {Kind::Fifo, "fifo.ini", "it is a FIFO, not a regular file"},
    {Kind::Device, "device.ini", "it is a device, not a regular file"},
};

} // namespace

// A FIFO used to hang the reader and a directory to abort it; a device is refused the same way.
TEST(FileIOTest, ReadingRefusesWhatIsNotARegularFile) {
    const TempDir dir(testtext::currentTestName());
    for (const auto& c : kNotRegular) {
        SCOPED_TRACE(c.name);
        const auto p = make(c.kind, dir / c.name);
        if (!p) {
            std::printf("skipped %s: making a device node needs root\n", c.name);
            continue;
        }
        const std::string message = loadMessage([&] { sl::readFileChecked(*p); });
        EXPECT_TRUE(contains(message, p->string())) << message;
        EXPECT_TRUE(contains(message, "It is a") && contains(message, "not a regular file")) << message;
        EXPECT_FALSE(contains(message, "File not found")) << message;
        EXPECT_TRUE(contains(message, std::string(c.words).substr(3))) << message;
        EXPECT_EQ(loadMessage([&] { sl::readFileIfPresent(*p); }), message);
        EXPECT_EQ(loadMessage([&] { sl::readFileBytesChecked(*p); }), message);
        EXPECT_EQ(loadMessage([&] { sl::readFileBytesIfPresent(*p); }), message);
        EXPECT_EQ(sl::readFile(*p), std::nullopt);
    }
    const fs::path missing = dir / "missing.ini";
    EXPECT_EQ(loadMessage([&] { sl::readFileChecked(missing); }), missing.string() + ": File not found.");
    EXPECT_EQ(loadMessage([&] { sl::readFileBytesChecked(missing); }),
              missing.string() + ": File not found.");
    EXPECT_EQ(sl::readFileIfPresent(missing), std::nullopt);
    EXPECT_FALSE(sl::readFileBytesIfPresent(missing).has_value());
}

TEST(FileIOTest, ReadingRefusesFilesAboveTheLimitAndFollowsLinks) {
    const TempDir dir(testtext::currentTestName());
    const std::string bytes(3000, 'x');
    sl::writeFileAtomic(dir / "big.ini", bytes);
    fs::create_symlink("big.ini", dir / "link.ini");
    EXPECT_EQ(sl::readFileChecked(dir / "link.ini", 3000), bytes);
    EXPECT_EQ(sl::readFileBytesChecked(dir / "link.ini", 3000).view(), bytes);
    sl::writeFileAtomic(dir / "empty.ini", "");
    EXPECT_EQ(sl::readFileBytesChecked(dir / "empty.ini").view(), "");
    const std::string message = loadMessage([&] { sl::readFileChecked(dir / "link.ini", 2999); });
    EXPECT_EQ(loadMessage([&] { sl::readFileBytesChecked(dir / "link.ini", 2999); }), message);
    EXPECT_TRUE(contains(message, "link.ini: The file is too large (3000 bytes; files above 2999 bytes"))
        << message;
    EXPECT_TRUE(contains(message, "MaxFileSizeMB")) << message;
    EXPECT_EQ(sl::readFile(dir / "big.ini", 100), std::nullopt);
    EXPECT_EQ(sl::kDefaultMaxFileBytes, 512u << 20);
}

#ifdef __linux__
// A file whose size says nothing of its length, read a piece at a time past
// the size it gave: the process's own memory map, some kilobytes.
TEST(FileIOTest, ReadingGoesOnPastTheSizeAFileGave) {
    const std::string text = sl::readFileChecked("/proc/self/maps");
    const sl::FileBytes bytes = sl::readFileBytesChecked("/proc/self/maps");
    ASSERT_GT(text.size(), 1000u);
    ASSERT_GT(bytes.size, 1000u);
    // The first lines, the program's own mappings, are the same in both reads.
    EXPECT_EQ(bytes.view().substr(0, 200), std::string_view(text).substr(0, 200));
    EXPECT_EQ(bytes.view().back(), '\n');
}
#endif

// A save used to replace a FIFO or device by a regular file (as root even /dev/null).
TEST(FileIOTest, SavingRefusesTargetsThatAreNotRegularFiles) {
    const TempDir dir(testtext::currentTestName());
    for (const auto& c : kNotRegular) {
        SCOPED_TRACE(c.name);
        const auto p = make(c.kind, dir / c.name);
        if (!p) {
            std::printf("skipped %s: making a device node needs root\n", c.name);
            continue;
        }
        fs::create_symlink(c.name, dir / (std::string("link_") + c.name));
        for (const fs::path& target : {*p, dir / (std::string("link_") + c.name)}) {
            const std::string message = saveMessage([&] { sl::writeFileAtomic(target, "new"); });
            EXPECT_EQ(message, "Cannot write \"" + target.string() + "\": " + c.words);
            EXPECT_EQ(saveMessage([&] { sl::appendFile(target, "new"); }).substr(0, 14), "Cannot write \"");
        }
        EXPECT_EQ(fs::status(*p).type(), c.kind == Kind::Directory ? fs::file_type::directory
                                         : c.kind == Kind::Fifo    ? fs::file_type::fifo
                                                                   : fs::file_type::character);
    }
    EXPECT_TRUE(temporaryFiles(dir.path()).empty());
}

TEST(FileIOTest, SavingWritesThroughLinksAndKeepsTheMode) {
    const TempDir dir(testtext::currentTestName());
    fs::create_directory(dir / "real");
    const fs::path real = dir / "real" / "project.ini";
    sl::writeFileAtomic(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/project.ini", dir / "link.ini");
    fs::create_symlink("link.ini", dir / "chain.ini");

    sl::writeFileAtomic(dir / "chain.ini", "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "chain.ini"));
    EXPECT_EQ(sl::readFile(real), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    sl::appendFile(dir / "link.ini", "+more");
    EXPECT_EQ(sl::readFile(real), "new+more");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(temporaryFiles(dir / "real"), std::vector<std::string>{});

    // A link to a file that is not there yet creates it.
    fs::create_symlink("real/later.ini", dir / "dangling.ini");
    sl::writeFileAtomic(dir / "dangling.ini", "made");
    EXPECT_EQ(sl::readFile(dir / "real" / "later.ini"), "made");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.ini"));

    // A new file gets the usual mode of new files.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    sl::writeFileAtomic(dir / "fresh.ini", "x");
    EXPECT_EQ(static_cast<unsigned>(fs::status(dir / "fresh.ini").permissions() & fs::perms::all),
              0666u & ~static_cast<unsigned>(mask));
}

// Root could write it, so a file without any write bit counts as read-only there.
TEST(FileIOTest, SavingRefusesAReadOnlyTarget) {
    const TempDir dir(testtext::currentTestName());
    const fs::path file = dir / "kept.ini";
    sl::writeFileAtomic(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string message = saveMessage([&] { sl::writeFileAtomic(file, "new"); });
    EXPECT_EQ(message, "Cannot write \"" + file.string() + "\": the file is read-only");
    EXPECT_EQ(saveMessage([&] { sl::appendFile(file, "new"); }), message);
    EXPECT_EQ(sl::readFile(file), "old");
    EXPECT_TRUE(temporaryFiles(dir.path()).empty());
}

// The temporary name used to be the target's name plus ".tmp" and five digits:
// predictable, and too long for a target name of 250 characters.
TEST(FileIOTest, TemporaryFileIsShortPrivateAndBesideTheTarget) {
    const TempDir dir(testtext::currentTestName());
    const fs::path longName = dir / (std::string(246, 'n') + ".ini");
    sl::writeFileAtomic(longName, "old");
    sl::writeFileAtomic(longName, "new");
    EXPECT_EQ(sl::readFile(longName), "new");

    fs::permissions(longName, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        sl::AtomicFile out(longName);
        const fs::path tmp = out.temporaryPath();
        EXPECT_EQ(tmp.parent_path(), dir.path());
        EXPECT_LE(tmp.filename().string().size(), 32u);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tmp)));
        // Private until the commit gives it the target's own mode.
        EXPECT_EQ(fs::status(tmp).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        std::fputs("newer", out.file());
        out.commit(true);
        EXPECT_FALSE(fs::exists(tmp));
    }
    EXPECT_EQ(fs::status(longName).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        sl::AtomicFile abandoned(longName);
        std::fputs("lost", abandoned.file());
    }
    EXPECT_EQ(sl::readFile(longName), "newer");
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{longName.filename().string()});
}

namespace {

// Runs f in a child process and returns its exit status, or -signal.
int inChild(const std::function<int()>& f) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(f());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

TEST(FileIOTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
    const TempDir dir(testtext::currentTestName());
    const fs::path file = dir / "project.ini";
    sl::writeFileAtomic(file, "old");
    sl::writeFileAtomic(dir / "other.ini", "other");
    const auto killedSave = [&](const fs::path& target) {
        return inChild([&] {
            sl::writeFileAtomic(target, [](std::FILE* f) {
                std::fputs("partial", f);
                std::fflush(f);
                ::raise(SIGKILL);
                return true;
            });
            return 0;
        });
    };
    ASSERT_EQ(killedSave(file), -SIGKILL);
    ASSERT_EQ(killedSave(dir / "other.ini"), -SIGKILL);
    EXPECT_EQ(sl::readFile(file), "old");
    ASSERT_EQ(temporaryFiles(dir.path()).size(), 2u);
    sl::writeFileAtomic(dir / ".slmed-notes.txt", "a user's own file");

    sl::writeFileAtomic(file, "new");
    EXPECT_EQ(sl::readFile(file), "new");
    // Left: the other target's and the user's file.
    EXPECT_EQ(temporaryFiles(dir.path()).size(), 2u);
    EXPECT_EQ(sl::readFile(dir / ".slmed-notes.txt"), "a user's own file");

    // A save of the same target that is still running keeps its file.
    int toChild[2], fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    std::fflush(nullptr);
    const pid_t running = ::fork();
    if (running == 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        try {
            sl::writeFileAtomic(file, [&](std::FILE* f) {
                std::fputs("from the running save", f);
                char c = 'x';
                if (::write(fromChild[1], &c, 1) != 1 || ::read(toChild[0], &c, 1) < 0)
                    return false;
                return true;
            });
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    char c = 0;
    ASSERT_EQ(::read(fromChild[0], &c, 1), 1);
    sl::writeFileAtomic(file, "newer");
    EXPECT_EQ(sl::readFile(file), "newer");
    EXPECT_EQ(temporaryFiles(dir.path()).size(), 3u);

    ::close(toChild[1]);
    int status = 0;
    ::waitpid(running, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(sl::readFile(file), "from the running save");
    sl::writeFileAtomic(dir / "other.ini", "again");
    EXPECT_EQ(temporaryFiles(dir.path()), std::vector<std::string>{".slmed-notes.txt"});
}

// The message says why, in the system's words: here a file size limit, as a full disk would.
// Both ways of saving: the bytes at once, and lines streamed through a writer
// whose file writes happen on a second thread.
TEST(FileIOTest, FailedWritesNameTheCauseAndKeepTheOldFile) {
    const TempDir dir(testtext::currentTestName());
    const fs::path file = dir / "project.ini";
    const std::vector<std::function<void()>> saves = {
        [&] { sl::writeFileAtomic(file, std::string(1 << 20, 'x')); },
        [&] {
            sl::writeFileAtomic(file, [](std::FILE* f) {
                sl::LineWriter w(f);
                for (int i = 0; i < 4000; ++i)
                    w.line(std::string(500, 'x'));
                return w.finish();
            });
        },
    };
    for (const auto& save : saves) {
        sl::writeFileAtomic(file, "old");
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int code = inChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1024, 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const std::string message = saveMessage(save);
            return ::write(pipeFds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size())
                       ? 0
                       : 1;
        });
        ::close(pipeFds[1]);
        char buffer[512] = {};
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer - 1);
        ::close(pipeFds[0]);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(std::max<ssize_t>(n, 0))),
                  "Cannot write \"" + file.string() + "\": File too large");
        EXPECT_EQ(sl::readFile(file), "old");
        EXPECT_TRUE(temporaryFiles(dir.path()).empty());
    }

    EXPECT_EQ(saveMessage([&] { sl::writeFileAtomic(dir / "no" / "such.ini", "x"); }),
              "Cannot write \"" + (dir / "no" / "such.ini").string() + "\": No such file or directory");
}

// An editor that could not read its file must not replace it by the edited keys alone.
TEST(FileIOTest, IniEditorDoesNotSaveOverWhatItCouldNotRead) {
    const TempDir dir(testtext::currentTestName());
    const fs::path file = dir / "games.ini";
    sl::writeFileAtomic(file, "[Language]\r\nLang=pl\r\n" + std::string(2000, ';'));
    sl::IniEditor fine(file);
    fine.setValue("Language", "Lang", "en");
    fine.save();
    EXPECT_TRUE(sl::readFile(file)->starts_with("[Language]\r\nLang=en\r\n"));

    fs::create_directory(dir / "dir.ini");
    sl::IniEditor editor(dir / "dir.ini");
    editor.setValue("Language", "Lang", "en");
    EXPECT_EQ(saveMessage([&] { editor.save(); }),
              "Cannot write \"" + (dir / "dir.ini").string() + "\": It is a directory, not a regular file.");
    EXPECT_TRUE(fs::is_directory(dir / "dir.ini"));
}

// Telling a file changed by another program from one merely touched, and the
// lock an editor holds on its project.
#include "core/util/FileIdentity.h"

#include "CliRun.h"
#include "TempDir.h"
#include "core/util/FileIO.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace fs = std::filesystem;
using namespace sl;

namespace {

std::string host() {
    char buf[256] = {};
    gethostname(buf, sizeof buf - 1);
    return buf;
}

long long deadPid() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

void writeLock(const fs::path& project, long long pid, const std::string& hostName) {
    writeFileAtomic(projectLockPath(project), std::to_string(pid) + "\nslmed\n" + hostName + "\n");
}

} // namespace

TEST(FileIdentity, ContentDecidesWhenSizeOrTimeDiffer) {
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path f = dir / "p.ini";
    writeFileAtomic(f, "[A]\r\nk=1\r\n");
    const FileIdentity known = identifyFile(f, kDefaultMaxFileBytes).value();
    EXPECT_FALSE(changedSince(known, f, kDefaultMaxFileBytes));
    // Rewritten with the same bytes, later: no change.
    writeFileAtomic(f, "[A]\r\nk=1\r\n");
    fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(5));
    EXPECT_FALSE(changedSince(known, f, kDefaultMaxFileBytes));
    // The same size and other bytes, at another time: a change.
    writeFileAtomic(f, "[A]\r\nk=2\r\n");
    fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(10));
    EXPECT_TRUE(changedSince(known, f, kDefaultMaxFileBytes));
    // Gone is a change; a file that was not there and still is not, none.
    fs::remove(f);
    EXPECT_TRUE(changedSince(known, f, kDefaultMaxFileBytes));
    const FileIdentity absent = identifyFile(f, kDefaultMaxFileBytes).value();
    EXPECT_FALSE(absent.exists);
    EXPECT_FALSE(changedSince(absent, f, kDefaultMaxFileBytes));
}

TEST(FileIdentity, LockHolders) {
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path project = dir / "p.ini";
    EXPECT_FALSE(projectLockHolder(project));
    const struct {
        long long pid;
        std::string host;
        bool held;
    } cases[] = {
        {getpid(), host(), true},
        {deadPid(), host(), false},     // stale: taken over
        {deadPid(), "elsewhere", true}, // another host cannot be asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host + " " + std::to_string(c.pid));
        writeLock(project, c.pid, c.host);
        const auto holder = projectLockHolder(project);
        EXPECT_EQ(holder.has_value(), c.held);
        if (holder) {
            EXPECT_EQ(holder->pid, c.pid);
            EXPECT_EQ(holder->host, c.host);
        }
    }
}

// The CLI verbs that write a project refuse one an editor holds, unless --force.
TEST(FileIdentity, CliRefusesAProjectAnEditorHolds) {
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path prog = dir / "prog";
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const std::string pd = "--program-dir " + testtext::quoted(prog) + " ";
    const fs::path source = dir / "source.ini", held = dir / "held.ini", err = dir / "err";
    ASSERT_EQ(testtext::runCli(pd + "new --game 0 " + testtext::quoted(source), "/dev/null", err), 0);
    writeFileAtomic(held, "kept");
    writeLock(held, getpid(), host());
    for (const std::string& verb :
         {"resave --game 0 " + testtext::quoted(source), std::string("new --game 0")}) {
        SCOPED_TRACE(verb);
        EXPECT_EQ(testtext::runCli(pd + verb + " " + testtext::quoted(held), "/dev/null", err), 1);
        const std::string message = readFile(err).value();
        EXPECT_NE(
            message.find("an editor has it open (host " + host() + ", process " + std::to_string(getpid())),
            std::string::npos)
            << message;
        EXPECT_NE(message.find("--force"), std::string::npos) << message;
        EXPECT_EQ(readFile(held), "kept");
    }
    EXPECT_EQ(testtext::runCli(pd + "resave --force --game 0 " + testtext::quoted(source) + " " +
                                   testtext::quoted(held),
                               "/dev/null", err),
              0)
        << readFile(err).value();
    EXPECT_NE(readFile(held), "kept");
}

// A link reaches the lock of the file it points to; a lock that is there but
// cannot be read is held too (the CLI says so instead of writing).
TEST(FileIdentity, LinksShareTheLockOfTheirTargetAndAnUnreadableLockIsHeld) {
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path prog = dir / "prog";
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const std::string pd = "--program-dir " + testtext::quoted(prog) + " ";
    const fs::path project = dir / "proj.ini", link = dir / "link.ini", err = dir / "err";
    ASSERT_EQ(testtext::runCli(pd + "new --game 0 " + testtext::quoted(project), "/dev/null", err), 0);
    const std::string before = readFile(project).value();
    fs::create_directory(dir / "sub");
    fs::create_symlink(project, link);
    fs::create_symlink("../proj.ini", dir / "sub" / "rel.ini");
    EXPECT_EQ(projectLockPath(link), projectLockPath(project));
    EXPECT_EQ(projectLockPath(dir / "sub" / ".." / "proj.ini"), projectLockPath(project));
    writeLock(project, getpid(), host());
    for (const fs::path& name : {link, dir / "sub" / "rel.ini"}) {
        SCOPED_TRACE(name.string());
        ASSERT_TRUE(projectLockHolder(name));
        EXPECT_EQ(testtext::runCli(pd + "replace --game sl1 " + testtext::quoted(name) + " Cessaly Ostrava " +
                                       testtext::quoted(name),
                                   "/dev/null", err),
                  1);
        EXPECT_NE(readFile(err).value().find("an editor has it open"), std::string::npos);
        EXPECT_EQ(readFile(project).value(), before);
    }

    // A lock of a form that cannot be read (here a folder in its place; another
    // user's mode 0600 file alike) holds the project.
    fs::remove(projectLockPath(project));
    fs::create_directory(projectLockPath(project));
    const auto holder = projectLockHolder(project);
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->readable);
    EXPECT_EQ(
        testtext::runCli(pd + "resave --game 0 " + testtext::quoted(project) + " " + testtext::quoted(link),
                         "/dev/null", err),
        1);
    EXPECT_NE(readFile(err).value().find("its lock " + projectLockPath(project).string() + " cannot be read"),
              std::string::npos)
        << readFile(err).value();
    EXPECT_EQ(readFile(project).value(), before);
}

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

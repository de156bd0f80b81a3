// The recovery folder at start: unreadable notes, copies that cannot be
// opened and many offers, each said once.
#include "GuiFixture.h"

#include "core/project/Recovery.h"
#include "core/util/FileIO.h"
#include "gui/app/Autosave.h"
#include "gui/document/ProjectDocument.h"

namespace fs = std::filesystem;

namespace {

// Counts the entries of dir whose extension, dot included, equals the one given. The error_code
// overload makes a missing directory count as 0 rather than throw.
int countFiles(const fs::path& dir, const char* extension) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        n += e.path().extension() == extension;
    return n;
}

} // namespace

TEST_F(GuiTest, AFullRecoveryFolderGivesOneMessageAndOneDialog) {
    const fs::path rec = window->autosave()->dir();
    fs::create_directories(rec);
    // Writes 300 unusable notes: a nonzero i % 3 gives text, and zero gives raw bytes. Each odd i
    // also gets a truncated copy, which makes 150 copies.
    for (int i = 0; i < 300; ++i) {
        const std::string stem = "recovery-bad" + std::to_string(i);
        sl::writeFileAtomic(rec / (stem + ".note"), i % 3 ? "[Recovery]\r\nGame=x\r\n" : "\x01\x02");
        if (i % 2)
            sl::writeFileAtomic(rec / (stem + ".ini"), "[Sys");
    }
    // writeRecovery below needs an open project.
    newProject(0);
    // 25 offers, the later written the newer.
    const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < 25; ++i) {
        const std::string stem = "recovery-offer" + std::to_string(i);
        const sl::RecoveryEntry e = sl::writeRecovery(rec, stem, project(), dir / (stem + ".ini"));
        fs::last_write_time(e.note, start + std::chrono::minutes(i));
    }
    const sl::RecoveryEntry noCopy = sl::writeRecovery(rec, "recovery-nocopy", project(), dir / "nocopy.ini");
    // Removing the copy leaves a note whose project cannot be opened; the second message must name
    // nocopy.ini.
    fs::remove(noCopy.copy);
    sl::writeFileAtomic(rec / "recovery-nogame.note", "[Recovery]\r\nProject=\r\nGame=20\r\n");
    // Gives the Game=20 note a readable copy, so only its note is at fault.
    fs::copy_file(rec / "recovery-offer0.ini", rec / "recovery-nogame.ini");
    restart();

    // Discarding two rows, opening none.
    prompts.recoveryAnswers = {{-1, {0, 1}}};
    window->offerRecovery();
    ASSERT_EQ(prompts.messages.size(), 2) << prompts.messages.join('\n').toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("300")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[1].contains("nocopy.ini")) << prompts.messages[1].toStdString();
    EXPECT_TRUE(prompts.messages[1].contains("gry 20")) << prompts.messages[1].toStdString();
    const fs::path aside = rec / "unreadable";
    // 301 notes and 151 copies are expected: one more of each than the bad files written above.
    EXPECT_EQ(countFiles(aside, ".note"), 301);
    EXPECT_EQ(countFiles(aside, ".ini"), 151);
    // 25 offers less the two discarded leaves 23.
    EXPECT_EQ(countFiles(rec, ".note"), 23);
    EXPECT_FALSE(fs::exists(noCopy.note));
    ASSERT_EQ(prompts.recoveryDialogs.size(), 1);
    const QStringList rows = prompts.recoveryDialogs[0];
    // Only 20 of the 23 offers are listed, from offer24 down to offer5.
    ASSERT_EQ(rows.size(), 20);
    EXPECT_TRUE(rows[0].contains("recovery-offer24.ini")) << rows[0].toStdString();
    EXPECT_TRUE(rows[19].contains("recovery-offer5.ini")) << rows[19].toStdString();
    EXPECT_FALSE(fs::exists(rec / "recovery-offer24.note"));
    EXPECT_FALSE(fs::exists(rec / "recovery-offer23.ini"));

    // The next start: nothing said again; the newest left is opened.
    prompts.messages.clear();
    restart();
    prompts.recoveryAnswers = {{0, {}}};
    window->offerRecovery();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
    ASSERT_EQ(prompts.recoveryDialogs.size(), 2);
    EXPECT_EQ(prompts.recoveryDialogs[1].size(), 20);
    ASSERT_TRUE(window->project());
    // offer24 and offer23 were discarded at the first start, so answer 0 opens offer22, the newest
    // left.
    EXPECT_EQ(window->document()->fileName(),
              QString::fromStdString((dir / "recovery-offer22.ini").string()));
    EXPECT_TRUE(window->document()->isModified());
    EXPECT_FALSE(fs::exists(rec / "recovery-offer22.note"));
}

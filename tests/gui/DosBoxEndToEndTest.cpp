#include "GuiFixture.h"

#include "core/export/TestRun.h"
#include "core/util/FileIO.h"
#include "gui/campaign_briefing/BriefingTab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace fs = std::filesystem;

namespace {

// Starts the real programs but keeps hold of them, so the test can end the
// emulator it started.
class OwningLauncher : public slgui::Launcher {
public:
    ~OwningLauncher() override { stopAll(); }
    bool start(const QString& program, const QStringList& arguments, const QString& workingDir) override {
        auto* p = new QProcess;
        p->setWorkingDirectory(workingDir);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(program, arguments);
        processes.append(p);
        programs << program;
        return p->waitForStarted(5000);
    }
    void after(int milliseconds, QObject* context, std::function<void()> then) override {
        QTimer::singleShot(milliseconds, context, std::move(then));
    }
    bool openDocument(const QString&) override { return false; }
    void stopAll() {
        for (QProcess* p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
        processes.clear();
    }
    QList<QProcess*> processes;
    QStringList programs;
};

std::string waitForFile(const fs::path& file, int seconds) {
    QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        if (auto text = sl::readFile(file); text && !text->empty())
            return *text;
        // The test run goes on from the event loop once the packing tool had its time.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    return {};
}

} // namespace

// The real emulator runs the generated configuration headless with a DOS
// stand-in for the game, which writes the command line it was given.
class DosBoxEndToEnd : public GuiTest {
protected:
    void SetUp() override {
#ifndef SLMED_FAKE_GAME
        GTEST_SKIP() << "nasm was not found at build time";
#else
        if (sl::findEmulator("/nonexistent").empty())
            GTEST_SKIP() << "dosbox is not installed";
        GuiTest::SetUp();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        fs::copy_file(SLMED_STANDIN_PACKER, dir / "Tools" / "slxpack1");
        fs::copy_file(SLMED_FAKE_GAME, dir / "Games" / "sl1" / "sl.exe");
        fs::create_directories(dir / "Games" / "sl1" / "GAMEDAT");
        window = std::make_unique<slgui::MainWindow>(dir, prompts, real);
        newProject(0);
        choose("ComboBox16", 1);
#endif
    }
    void TearDown() override {
        real.stopAll();
        GuiTest::TearDown();
    }
    OwningLauncher real;
};

TEST_F(DosBoxEndToEnd, TestMissionRunsTheGameWithTheMissionCommandLine) {
    find<QPushButton>("BitBtn5")->click();
    const std::string tail = waitForFile(dir / "Games" / "sl1" / "CMDLINE.TXT", 30);
    EXPECT_EQ(tail, " Polaris s1 m0 l");
    // The whole chain ran: documents packed by the stand-in and copied into the game.
    EXPECT_TRUE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "MODULE.000"));
    EXPECT_TRUE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "BRIEFING.000"));
    EXPECT_TRUE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "CAMP.000"));
    const std::string log = sl::readFile(dir / "Tools" / "packlog.txt").value_or("");
    EXPECT_NE(log.find("|SL1:PC:XmlPack|" + (dir / "Export" / "MODULE.000.xml").string()), std::string::npos)
        << log;
    // The three documents are packed from one folder, the tool's.
    const std::string cwd = "cwd=" + (dir / "Tools").string() + "|";
    size_t runs = 0;
    for (size_t at = 0; (at = log.find("cwd=", at)) != std::string::npos; ++at, ++runs)
        EXPECT_EQ(log.compare(at, cwd.size(), cwd), 0) << log;
    EXPECT_EQ(runs, 3u) << log;
    EXPECT_TRUE(real.programs.last().contains("dosbox"));
    // The session ends with the game: the emulator leaves by itself.
    QProcess* emulator = real.processes.last();
    EXPECT_TRUE(emulator->state() == QProcess::NotRunning || emulator->waitForFinished(30000))
        << emulator->readAll().toStdString();
}

TEST_F(DosBoxEndToEnd, BriefingSceneTestRunsTheBriefingScene) {
    window->briefingTab()->testMenu()->findChild<QAction*>("MenuItem170")->trigger();
    const std::string tail = waitForFile(dir / "Games" / "sl1" / "CMDLINE.TXT", 30);
    EXPECT_EQ(tail, " Polaris s1 m0 w2");
}

/*
 * Tests how the editor exports, packs and test-runs missions: the packing tool's command line for
 * each tool version, game and text encoding, the order of export-all, the emulator configuration
 * files and arguments for test runs, the copying of packed files into the game's data folder, and
 * the messages and status text when a program, packed file or folder is missing. The Packing
 * fixture copies SLMED_STANDIN_PACKER under both packer names, writes small game and emulator
 * files and restarts the window with a non-modal run dialog. launcher records each requested
 * program call, with its arguments and working directory, and each requested wait. Tests clear
 * these records before the action they check.
 */
#include "GuiFixture.h"

#include "core/export/TestRun.h"
#include "core/ini/IniEditor.h"
#include "core/util/FileIO.h"
#include "gui/app/ExportRunner.h"
#include "gui/app/RunGameDialog.h"
#include "gui/campaign_briefing/BriefingTab.h"

#include <functional>

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace fs = std::filesystem;

namespace {

// Converts a path to the QString form used in the launcher's recorded calls and in the messages.
QString path(const fs::path& p) {
    return QString::fromStdString(p.string());
}

} // namespace

class Packing : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Both packer names are filled in so that either game family finds its tool.
        fs::copy_file(SLMED_STANDIN_PACKER, dir / "Tools" / "slxpack1");
        fs::copy_file(SLMED_STANDIN_PACKER, dir / "Tools" / "slxpack2");
        sl::writeFileAtomic(dir / "Games" / "sl1" / "sl.exe", "game");
        sl::writeFileAtomic(dir / "Games" / "sl2" / "sl2.exe", "game");
        fs::create_directories(dir / "Games" / "sl1" / "GAMEDAT");
        // The emulator in the program directory, so the tests do not depend on PATH.
        sl::writeFileAtomic(dir / "Games" / "DosBox" / "dosbox", "emulator");
        // The window is restarted only after the files exist, so it starts with the tools, games
        // and emulator in place.
        restartWindow();
    }
    // Writes one key of games.ini; the window reads it only after restartWindow.
    void setting(const char* section, const char* key, const char* value) {
        sl::IniEditor ini(dir / "Data" / "games.ini");
        ini.setValue(section, key, value);
        ini.save();
    }
    void restartWindow() {
        restart();
        // A non-modal run dialog lets a test fill in the parameter and click Run without a
        // blocking exec.
        window->setModalRunDialog(false);
    }
    void trigger(const char* item) { window->findChild<QAction*>(item)->trigger(); }
    // What the packing tool leaves behind: the packed files, and the game's data folder.
    void packedFiles() {
        // For every copy step of the full plan, creates the packed source file if it is absent,
        // keeping any content a test wrote, and creates the destination's folder.
        for (const sl::CopyPlan& c : sl::copyPlan(dir, project().profile, true, true)) {
            fs::create_directories(c.from.parent_path());
            if (!fs::exists(c.from))
                sl::writeFileAtomic(c.from, "packed");
            fs::create_directories(c.to.parent_path());
        }
    }
    QStringList lines(const fs::path& file) {
        auto text = sl::readFile(file);
        // Splits on CRLF, so the last element is empty when the file ends with a line break; a
        // missing file yields the single line "<missing>" and the comparison fails readably.
        return text ? QString::fromStdString(*text).split("\r\n") : QStringList{"<missing>"};
    }
};

TEST_F(Packing, CommandLinesByGenerationFamilyAndEncoding) {
    struct Case {
        const char* version;
        const char* encoding;
        int game;
        QStringList expected; // arguments of the module run
    } cases[] = {
        {"6", "", 0, {"SL1:PC:XmlPack", "MODULE.000.xml"}},
        {"6", "cp1250", 0, {"SL1:PC:XmlPack", "MODULE.000.xml", "-TextEncoding:cp1250"}},
        {"5", "cp1250", 0, {"xmlpack", "MODULE.000.xml", "/encoding:cp1250"}},
        {"6", "", 3, {"SL2:PC:XmlPack", "MODULE.000.xml"}},
    };
    for (const Case& c : cases) {
        // Both settings are written and then the window is restarted so it reads them.
        setting("SLxToolsCmd", "SLxToolsVer", c.version);
        setting("SLxToolsCmd", "Encoding", c.encoding);
        restartWindow();
        launcher.calls.clear();
        newProject(c.game);
        trigger("MenuItem137");
        ASSERT_EQ(launcher.calls.size(), 1) << c.version << c.encoding;
        const auto& call = launcher.calls[0];
        EXPECT_EQ(call.program, path(dir / "Tools" / (c.game == 3 ? "slxpack2" : "slxpack1")));
        QStringList args = call.arguments;
        // Only the file name of the XML argument is kept so that the table stays free of paths;
        // the full path is checked against the original arguments right after.
        args[1] = QString::fromStdString(fs::path(args[1].toStdString()).filename().string());
        EXPECT_EQ(args, c.expected);
        EXPECT_EQ(call.arguments[1], path(dir / "Export" / "MODULE.000.xml"));
        EXPECT_EQ(call.workingDir, path(dir / "Tools"));
        EXPECT_TRUE(fs::exists(dir / "Export" / "MODULE.000.xml"));
    }
    // The second game's briefing and campaign still pack with the first game's word, in the same folder.
    launcher.calls.clear();
    // The last case left game 3 open, yet briefing and campaign still use the first game's word
    // and the Tools folder.
    window->exportRunner()->exportBriefing();
    window->exportRunner()->exportCampaign();
    ASSERT_EQ(launcher.calls.size(), 2);
    EXPECT_EQ(launcher.calls[0].arguments[0], "SL1:PC:XmlPack");
    EXPECT_EQ(launcher.calls[0].arguments[1], path(dir / "Export" / "BRIEFING.000.xml"));
    EXPECT_EQ(launcher.calls[1].arguments[1], path(dir / "Export" / "CAMP.000.xml"));
    EXPECT_EQ(launcher.calls[0].workingDir, path(dir / "Tools"));
    EXPECT_EQ(launcher.calls[1].workingDir, path(dir / "Tools"));
}

TEST_F(Packing, ExportAllAndAMissingTool) {
    newProject(0);
    trigger("MenuItem136");
    // Export-all packs campaign, briefing and module, in that order.
    ASSERT_EQ(launcher.calls.size(), 3);
    EXPECT_TRUE(launcher.calls[0].arguments[1].endsWith("CAMP.000.xml"));
    EXPECT_TRUE(launcher.calls[1].arguments[1].endsWith("BRIEFING.000.xml"));
    EXPECT_TRUE(launcher.calls[2].arguments[1].endsWith("MODULE.000.xml"));

    // Without the first packer export-all starts nothing and shows no message.
    fs::remove(dir / "Tools" / "slxpack1");
    launcher.calls.clear();
    trigger("MenuItem136");
    EXPECT_TRUE(launcher.calls.isEmpty()) << "nothing is started and nothing said";
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(fs::exists(dir / "Export" / "CAMP.000.xml"));
}

TEST_F(Packing, TestMissionWritesConfigurationsCopiesAndStartsTheEmulator) {
    newProject(0);
    choose("ComboBox16", 2);
    choose("ComboBox17", 1);
    // Packed files as the tool leaves them.
    for (const char* f : {"MODULE.000", "BRIEFING.000", "CAMP.000"})
        sl::writeFileAtomic(dir / f, f);
    launcher.calls.clear();
    find<QPushButton>("BitBtn5")->click();

    // A single 2000 ms wait is requested before the copy.
    EXPECT_EQ(launcher.waits, (QList<int>{2000}));
    const QString gameDir = path(project().profile.GameDir) + "/";
    // The autoexec line "sl.exe Polaris s2 m1 l" carries the two list choices made above, 2 and 1;
    // the mount line quotes the game folder with a trailing slash.
    const QStringList expected{"[sdl]",
                               "fullscreen=false",
                               "",
                               "[autoexec]",
                               "mount c \"" + gameDir + "\"",
                               "C:",
                               "sl.exe Polaris s2 m1 l",
                               "exit",
                               ""};
    EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl1.conf"), expected);
    EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl2.conf"), expected);
    for (const char* f : {"MODULE.000", "BRIEFING.000", "CAMP.000"})
        EXPECT_TRUE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / f)) << f;
    ASSERT_FALSE(launcher.calls.isEmpty());
    const auto& emulator = launcher.calls.last();
    EXPECT_EQ(emulator.program, path(dir / "Games" / "DosBox" / "dosbox"));
    // The emulator gets the family's base configuration first and then the test configuration.
    EXPECT_EQ(emulator.arguments, (QStringList{"-conf", path(dir / "Games" / "DosBox" / "Starlance_1.conf"),
                                               "-conf", path(dir / "Games" / "DosBox" / "test_sl1.conf")}));
}

TEST_F(Packing, RunDialogHonoursTheModuleOnlyFlagAndTemplates) {
    newProject(0);
    choose("ComboBox16", 1);
    for (const char* f : {"MODULE.000", "BRIEFING.000", "CAMP.000"})
        sl::writeFileAtomic(dir / f, f);
    // MenuItem141 sets module-only mode and opens the run dialog with "sl.exe" filled in.
    trigger("MenuItem141");
    EXPECT_TRUE(window->exportRunner()->moduleOnly());
    auto* run = window->runDialog();
    EXPECT_TRUE(run->isVisible());
    EXPECT_EQ(run->parameter()->text(), "sl.exe");
    run->parameter()->setText("sl.exe -custom");
    run->runButton()->click();
    EXPECT_TRUE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "MODULE.000"));
    EXPECT_FALSE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "BRIEFING.000"));
    EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl1.conf")[6], "sl.exe -custom");

    // "Export everything and test": a DosBoxConf template gets the typed line substituted.
    sl::writeFileAtomic(dir / "Games" / "DosBox" / "mine.conf", "[autoexec]\r\nrun [config_exe] now\r\n");
    // DosBoxConf0 names the template; the restart makes the window read it.
    setting("Games", "DosBoxConf0", "mine.conf");
    restartWindow();
    newProject(0);
    choose("ComboBox16", 1);
    trigger("MenuItem142");
    EXPECT_FALSE(window->exportRunner()->moduleOnly());
    EXPECT_EQ(window->runDialog()->parameter()->text(), "sl.exe");
    window->runDialog()->parameter()->setText("sl.exe Polaris s1 m0 l");
    launcher.calls.clear();
    window->runDialog()->runButton()->click();
    EXPECT_TRUE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "CAMP.000"));
    // The template result is written to test_sl2.conf, and only that file is passed, with no base
    // configuration.
    EXPECT_EQ(*sl::readFile(dir / "Games" / "DosBox" / "test_sl2.conf"),
              "[autoexec]\r\nrun sl.exe Polaris s1 m0 l now\r\n");
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].arguments,
              (QStringList{"-conf", path(dir / "Games" / "DosBox" / "test_sl2.conf")}));
}

TEST_F(Packing, MessagesForMissingProgramsAndTheFirstExpansion) {
    newProject(0);
    fs::remove(dir / "Games" / "sl1" / "sl.exe");
    trigger("MenuItem142");
    // Full paths: the program directory is not where the designer looks.
    EXPECT_EQ(prompts.messages.value(0), "Brak pliku: " + path(dir / "Games" / "sl1" / "sl.exe"));
    EXPECT_TRUE(launcher.calls.isEmpty()) << "nothing is exported";

    // The first expansion cannot test a mission without DefaultSl1Test.
    sl::writeFileAtomic(dir / "Games" / "sl1" / "sl.exe", "game");
    sl::IniEditor profile(dir / "Data" / "Profiles" / "sl1vr1.ini");
    // With DefaultSl1Test at 0 the first expansion refuses to test a mission and shows this
    // message.
    profile.setValue("Configure", "DefaultSl1Test", "0");
    profile.save();
    newProject(1);
    prompts.messages.clear();
    trigger("MenuItem143");
    EXPECT_EQ(prompts.messages.value(0),
              "Niemożna testować misji w trybie \"Veiled Raid 1\". Uruchom grę w inny sposob.");

    // Without any emulator.
    fs::remove(dir / "Games" / "DosBox" / "dosbox");
    const QByteArray oldPath = qgetenv("PATH");
    // PATH is emptied so that the emulator cannot be found outside the program directory, and it
    // is restored before the checks.
    qputenv("PATH", "");
    prompts.messages.clear();
    trigger("MenuItem142");
    qputenv("PATH", oldPath);
    EXPECT_EQ(prompts.messages.value(0), "Brak pliku: " + path(dir / "Games" / "DosBox" / "dosbox.exe"));
}

TEST_F(Packing, SceneTestsOfBothFamilies) {
    newProject(0);
    packedFiles();
    choose("ComboBox16", 3);
    launcher.calls.clear();
    window->briefingTab()->testMenu()->findChild<QAction*>("MenuItem171")->trigger();
    // A scene test writes the chosen scene (s3) into both configurations, with w8 in the first
    // file and w2 in the second.
    EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl1.conf")[6], "sl.exe Polaris s3 m0 w8");
    EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl2.conf")[6], "sl.exe Polaris s3 m0 w2");
    ASSERT_FALSE(launcher.calls.isEmpty());
    EXPECT_TRUE(launcher.calls.last().program.endsWith("dosbox"));

    // The second family is told, and the test goes on.
    newProject(3);
    packedFiles();
    choose("ComboBox16", 1);
    prompts.messages.clear();
    launcher.calls.clear();
    // The second family gets a message, but both configurations are still written with sl2.exe and
    // the run uses the second base configuration.
    window->exportRunner()->testScene("MenuItem172");
    EXPECT_EQ(prompts.messages, QStringList{"Tylko Starlance 1!"});
    EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl1.conf")[6], "sl2.exe Polaris s1 m0 w22");
    EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl2.conf")[6], "sl2.exe Polaris s1 m0 w2");
    ASSERT_FALSE(launcher.calls.isEmpty());
    EXPECT_TRUE(
        launcher.calls.last().arguments.contains(path(dir / "Games" / "DosBox" / "Starlance_2.conf")));
}

TEST_F(Packing, StandardNamesWithDefaultSl1Test) {
    sl::IniEditor profile(dir / "Data" / "Profiles" / "sl1vr1.ini");
    // A non-standard name for the module file in the expansion profile.
    profile.setValue("Files", "File1", "MODVR.001");
    profile.save();
    newProject(1);
    ASSERT_TRUE(project().profile.DefaultSl1Test);
    sl::writeFileAtomic(dir / "MODVR.001", "m");
    packedFiles();
    choose("ComboBox16", 1);
    find<QPushButton>("BitBtn5")->click();
    // With DefaultSl1Test set, the packed module is copied under the standard name MODULE.000, not
    // the profile's file name.
    EXPECT_TRUE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "MODULE.000"));
    EXPECT_FALSE(fs::exists(dir / "Games" / "sl1" / "GAMEDAT" / "MODVR.001"));
}

// A test run never starts the game with old data: whichever of the packing
// tool, a packed file or the game's data folder is missing is named.
TEST_F(Packing, TestRunsStopWhenSomethingToCopyIsMissing) {
    newProject(0);
    packedFiles();
    // The plan is computed once; the cases treat plan[0] as the module and its destination's
    // folder as the game data folder.
    const std::vector<sl::CopyPlan> plan = sl::copyPlan(dir, project().profile, true, true);
    const fs::path tool = dir / "Tools" / "slxpack1";
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        fs::path named;
    } cases[] = {
        {"no packing tool", [&] { fs::remove(tool); }, tool},
        {"no packed module", [&] { fs::remove(plan[0].from); }, plan[0].from},
        {"no game data folder", [&] { fs::remove_all(plan[0].to.parent_path()); }, plan[0].to.parent_path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first restores the packer and the packed files, so only the one thing that
        // case removes is missing.
        fs::copy_file(SLMED_STANDIN_PACKER, tool, fs::copy_options::overwrite_existing);
        packedFiles();
        c.breakIt();
        choose("ComboBox16", 1);
        launcher.calls.clear();
        prompts.errors.clear();
        find<QPushButton>("BitBtn5")->click();
        // Exactly one error is shown, it names the missing path, and the emulator is never among
        // the calls.
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors[0].contains(path(c.named))) << prompts.errors[0].toStdString();
        for (const auto& call : launcher.calls)
            EXPECT_FALSE(call.program.endsWith("dosbox")) << "the game must not start";
    }
}

// The mission tab's button, File (F9) and the export menu's "Test mission" are
// one command: the same checks before anything is exported, the same run.
TEST_F(Packing, EveryTestMissionCommandRunsTheSameWay) {
    newProject(0);
    choose("ComboBox16", 2);
    // The three ways to start a test mission are checked with the same expectations.
    const std::function<void()> commands[] = {
        [&] { find<QPushButton>("BitBtn5")->click(); },
        [&] { trigger("ActionTestMission"); },
        [&] { trigger("MenuItem143"); },
    };
    for (size_t i = 0; i < std::size(commands); ++i) {
        SCOPED_TRACE(i);
        // Without the game nothing is exported, and the path is said the system's way.
        fs::remove(dir / "Games" / "sl1" / "sl.exe");
        // The exported XML is removed so that the check below shows that nothing was exported.
        fs::remove(dir / "Export" / "MODULE.000.xml");
        prompts.messages.clear();
        launcher.calls.clear();
        commands[i]();
        EXPECT_EQ(prompts.messages, QStringList{"Brak pliku: " + path(dir / "Games" / "sl1" / "sl.exe")});
        EXPECT_FALSE(fs::exists(dir / "Export" / "MODULE.000.xml"));
        // With everything there: exported, packed, copied after the wait, started.
        sl::writeFileAtomic(dir / "Games" / "sl1" / "sl.exe", "game");
        packedFiles();
        launcher.waits.clear();
        commands[i]();
        // A second run with everything in place waits 2000 ms, starts the emulator and writes the
        // same autoexec line.
        EXPECT_EQ(launcher.waits, QList<int>{2000});
        ASSERT_FALSE(launcher.calls.isEmpty());
        EXPECT_TRUE(launcher.calls.last().program.endsWith("dosbox"));
        EXPECT_EQ(lines(dir / "Games" / "DosBox" / "test_sl1.conf")[6], "sl.exe Polaris s2 m0 l");
    }
}

// The real waits leave the window working: the run goes on from the event loop.
TEST(Launcher, WaitingDoesNotBlock) {
    // Uses a real ProcessLauncher, not the fixture's recording one.
    slgui::ProcessLauncher launcher;
    QObject context;
    bool ran = false;
    // The callback is queued for 50 ms later and has not run when after() returns.
    launcher.after(50, &context, [&] { ran = true; });
    EXPECT_FALSE(ran);
    // qWaitFor runs the event loop for up to 5000 ms until the callback has set the flag.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
}

// Export everything says what it wrote and whether anything was packed.
TEST_F(Packing, ExportEverythingSaysWhatWasPacked) {
    newProject(0);
    trigger("MenuItem136");
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("Pakowanie uruchomione dla każdego"))
        << window->statusBar()->currentMessage().toStdString();
    // With the packer gone, the status text lists what was written, says that nothing was packed
    // and names the missing tool in native separators.
    fs::remove(dir / "Tools" / "slxpack1");
    trigger("MenuItem136");
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains("CAMP, BRIEFING, MODULE")) << said.toStdString();
    EXPECT_TRUE(said.contains("Nic nie spakowano")) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(path(dir / "Tools" / "slxpack1"))))
        << said.toStdString();
}

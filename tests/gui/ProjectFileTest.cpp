// The project file on disk: a second editor on the same file, a file changed
// by another program before a save, and a reload after an outside change.
#include "GuiFixture.h"

#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/FileIdentity.h"
#include "gui/document/ProjectDocument.h"
#include "gui/document/ProjectFileGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QStatusBar>
#include <QSysInfo>
#include <QUndoStack>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ProjectFile : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        file = dir / "shared.ini";
        games = sl::LoadGamesConfig(dir);
        sl::LoadContext ctx;
        ctx.programDir = dir;
        ctx.games = &games;
        sl::SaveProject(file, *sl::NewProject(ctx, 0));
    }
    QString qfile() const { return QString::fromStdString(file.string()); }
    slgui::ProjectDocument& doc() const { return *window->document(); }
    void save() { window->findChild<QAction*>("ActionSave")->trigger(); }
    void renameNavPoint(const QString& name) {
        choose("ComboBox16", 1);
        find<QListWidget>("WeypointCombobox")->setCurrentRow(1);
        find<QLineEdit>("SystemWeypointName")->selectAll();
        type("SystemWeypointName", name);
    }
    std::string navPointName() const { return mission(1, 0).Spheres[1].Name; }
    // Another program writes the file: the project with system 1 renamed.
    void changeOutside(const std::string& systemName) {
        sl::LoadContext ctx;
        ctx.programDir = dir;
        ctx.games = &games;
        auto p = sl::OpenProject(ctx, 0, file);
        p->module->Systems[1].Header.Name = systemName;
        sl::SaveProject(file, *p);
    }

    fs::path file;
    sl::GamesConfig games;
};

} // namespace

// A second editor sees the lock, says who holds it and opens read-only: every
// edit and save is refused with a message, Save as works and ends read-only.
TEST_F(ProjectFile, ASecondEditorOpensReadOnly) {
    GuiTestHost first;
    ASSERT_TRUE(first.window().openFromCommandLine(qfile(), 0));
    EXPECT_TRUE(first.prompts.taskTexts.isEmpty());

    // Cancel leaves the second editor as it was.
    openProject(0, file);
    ASSERT_EQ(prompts.taskTexts.size(), 1);
    EXPECT_FALSE(window->project());
    const QString told = prompts.taskTexts[0];
    EXPECT_TRUE(told.contains(QString::number(QCoreApplication::applicationPid()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QSysInfo::machineHostName())) << told.toStdString();

    prompts.taskAnswers = {1};
    ASSERT_TRUE(openProject(0, file));
    EXPECT_TRUE(doc().isReadOnly());
    const std::string before = navPointName();
    const std::string bytes = sl::readFile(file).value();
    renameNavPoint("Mine");
    QCoreApplication::processEvents();
    EXPECT_EQ(navPointName(), before);
    EXPECT_EQ(find<QLineEdit>("SystemWeypointName")->text().toStdString(), before);
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(doc().undoStack()->count(), 0);
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith("Tylko do odczytu"))
        << window->statusBar()->currentMessage().toStdString();
    save();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("Nie zapisano"))
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(sl::readFile(file), bytes);

    // Save as a file of its own: written, locked, editable.
    const fs::path mine = dir / "mine.ini";
    prompts.fileAnswers << QString::fromStdString(mine.string());
    window->saveProject();
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_FALSE(doc().isReadOnly());
    EXPECT_EQ(window->fileGuard()->lockedFile(), QString::fromStdString(mine.string()));
    renameNavPoint("Mine");
    EXPECT_EQ(navPointName(), "Mine");
    save();
    EXPECT_EQ(sl::readFile(file), bytes);

    // The first editor's Save as cannot take the second editor's file.
    first.prompts.fileAnswers << QString::fromStdString(mine.string());
    first.window().saveProject();
    EXPECT_EQ(first.prompts.errors.size(), 1);
    EXPECT_TRUE(first.prompts.errors[0].contains("innym edytorze")) << first.prompts.errors[0].toStdString();
}

// A lock whose process has ended holds nothing.
TEST_F(ProjectFile, AStaleLockIsTakenOver) {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    sl::writeFileAtomic(sl::projectLockPath(file), std::to_string(child) + "\nslgui_tests\n" +
                                                       QSysInfo::machineHostName().toStdString() + "\n");
    ASSERT_TRUE(openProject(0, file));
    EXPECT_TRUE(prompts.taskTexts.isEmpty());
    EXPECT_FALSE(doc().isReadOnly());
    EXPECT_EQ(window->fileGuard()->lockedFile(), qfile());
}

// Changed on disk under unsaved edits: a bar says so, and every save asks.
// Cancel keeps both versions; Save as leaves the other program's file alone;
// Overwrite writes.
TEST_F(ProjectFile, ASaveOverAChangedFileAsks) {
    ASSERT_TRUE(openProject(0, file));
    renameNavPoint("Edited");
    changeOutside("Outside");
    const std::string outside = sl::readFile(file).value();
    window->fileGuard()->check();
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_FALSE(find<QWidget>("DiskChangedBar")->isHidden());

    save();
    ASSERT_EQ(prompts.taskTexts.size(), 1);
    EXPECT_TRUE(prompts.taskTexts[0].contains("1=Nadpisz")) << prompts.taskTexts[0].toStdString();
    EXPECT_EQ(sl::readFile(file), outside);
    EXPECT_EQ(navPointName(), "Edited");
    EXPECT_TRUE(doc().isModified());

    const fs::path other = dir / "other.ini";
    prompts.taskAnswers = {2};
    prompts.fileAnswers << QString::fromStdString(other.string());
    save();
    EXPECT_EQ(sl::readFile(file), outside);
    EXPECT_NE(sl::readFile(other).value().find("Edited"), std::string::npos);
    EXPECT_EQ(doc().fileName(), QString::fromStdString(other.string()));

    // Back on the first file, which changes again: Overwrite writes it.
    ASSERT_TRUE(openProject(0, file));
    renameNavPoint("Second");
    changeOutside("Again");
    prompts.taskAnswers = {1};
    save();
    EXPECT_EQ(prompts.taskTexts.size(), 3);
    EXPECT_NE(sl::readFile(file).value().find("Second"), std::string::npos);
    EXPECT_FALSE(doc().isModified());
    save(); // nothing changed since: no question
    EXPECT_EQ(prompts.taskTexts.size(), 3);
}

// Changed on disk with nothing unsaved: a reload is offered; it is one undo
// step. A file rewritten with the same bytes is no change.
TEST_F(ProjectFile, AnOutsideChangeReloads) {
    ASSERT_TRUE(openProject(0, file));
    choose("ComboBox16", 1);
    const std::string name = project().module->Systems[1].Header.Name;
    sl::writeFileAtomic(file, sl::readFile(file).value());
    window->fileGuard()->check();
    EXPECT_TRUE(prompts.questions.isEmpty());

    changeOutside("Reloaded");
    window->fileGuard()->check();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(project().module->Systems[1].Header.Name, "Reloaded");
    EXPECT_TRUE(items("ComboBox16").contains("Reloaded")) << items("ComboBox16").join('|').toStdString();
    EXPECT_FALSE(doc().isModified());
    EXPECT_TRUE(find<QWidget>("DiskChangedBar")->isHidden());
    ASSERT_EQ(doc().undoStack()->count(), 1);
    doc().undoStack()->undo();
    EXPECT_EQ(project().module->Systems[1].Header.Name, name);
    EXPECT_TRUE(doc().isModified());
    doc().undoStack()->redo();
    EXPECT_EQ(project().module->Systems[1].Header.Name, "Reloaded");
    EXPECT_FALSE(doc().isModified());
    // Reported once per change: no second question for the same one.
    window->fileGuard()->check();
    EXPECT_EQ(prompts.questions.size(), 1);
}

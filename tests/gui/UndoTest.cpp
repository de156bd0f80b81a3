/*
 * Drives the main window through undo, redo, save, unsaved-change prompts, autosave recovery and
 * command-line opening, and judges each result against the project as written to disk. Every test
 * starts from a new project already saved to original.ini, so the document begins unmodified and
 * any later save has a known target. The saved helper serializes the live project into a scratch
 * file and returns its bytes, so whole states can be compared byte for byte. The prompts object is
 * loaded with answers before the action that asks, and it records the questions and messages for
 * later checks.
 */
#include "GuiFixture.h"

#include "core/project/ProjectLoader.h"
#include "core/project/Recovery.h"
#include "core/util/FileIO.h"
#include "gui/app/Autosave.h"
#include "gui/document/ProjectDocument.h"
#include "gui/document/ProjectFileGuard.h"

#include <QAction>

#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <sstream>

namespace fs = std::filesystem;

class Undo : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        original = dir / "original.ini";
        // The save below asks for a file name, and this queued answer sends it to original.ini,
        // which becomes the document's file name for every later save and comparison.
        prompts.fileAnswers << QString::fromStdString(original.string());
        window->saveProject();
        // From here on, isModified reflects only the edits the test itself makes.
        ASSERT_FALSE(window->document()->isModified());
    }
    QUndoStack& stack() { return *window->document()->undoStack(); }
    // Writes through SaveProject rather than through the window, so the bytes show the in-memory
    // state even while the document is modified and unsaved.
    std::string saved(const char* name) {
        const fs::path file = dir / name;
        sl::SaveProject(file, project());
        return *sl::readFile(file);
    }
    void selectNavPoint(int n) { find<QListWidget>("WeypointCombobox")->setCurrentRow(n); }
    void selectSlot(int k) { find<QListWidget>("MissionShipListBox")->setCurrentRow(k); }
    void page(int p) { find<QTabWidget>("PageControl1")->setCurrentIndex(p); }
    // Edits on the three pages of the selected mission.
    void editMission(const QString& name) {
        page(0);
        selectNavPoint(2);
        // Clearing first makes the name exactly the given text, whatever the new project held
        // there.
        find<QLineEdit>("SystemWeypointName")->clear();
        type("SystemWeypointName", name);
        setSpin("SystemRadius", 1234);
        choose("SystemShip3", 4);
        choose("ComboboxSystemTriggersA1", 1);
        choose("SystemObjective1", 2);
        page(1);
        setSpin("SpinEdit2", 17);
        choose("ConvoyShip2", 3);
        page(2);
        selectSlot(5);
        choose("ShipType", 2);
        choose("MissionType", 6);
        setSpin("SpinEdit8", -4000);
    }
    fs::path original;
};

// Edits two different missions, then undoes everything and expects the pre-edit bytes, then redoes
// everything and expects the edited bytes. Each step must therefore restore its old value exactly
// and replay its new one exactly.
TEST_F(Undo, EverythingUndoesToTheSavedBytesAndRedoesToTheEditedOnes) {
    const std::string before = saved("before.ini");
    choose("ComboBox16", 1);
    editMission("Alpha");
    choose("ComboBox16", 2);
    choose("ComboBox17", 1);
    editMission("Bravo");
    const std::string edited = saved("edited.ini");
    ASSERT_NE(edited, before);
    EXPECT_TRUE(window->document()->isModified());

    // Undoing to the bottom of the stack must reach the clean state set by the save in SetUp,
    // which is why isModified is expected to be false afterwards.
    while (stack().canUndo())
        stack().undo();
    const std::string undone = saved("undone.ini");
    EXPECT_EQ(undone, before);
    // On a mismatch, a line-by-line diff names the differing keys; getline stops at the shorter
    // text, so surplus trailing lines show only in the EXPECT_EQ above.
    if (undone != before) {
        std::string a, b;
        std::istringstream x(undone), y(before);
        while (std::getline(x, a) && std::getline(y, b))
            if (a != b)
                ADD_FAILURE() << a << " / was " << b;
    }
    EXPECT_FALSE(window->document()->isModified()) << "back at the saved state";
    while (stack().canRedo())
        stack().redo();
    EXPECT_EQ(saved("redone.ini"), edited);
}

TEST_F(Undo, TypingIsOneStepAndUndoGoesBackToWhereTheEditWas) {
    choose("ComboBox16", 1);
    selectNavPoint(3);
    const std::string start = mission(1, 0).Spheres[3].Name;
    // The count before typing: five keystrokes must add a single command, not five, because text
    // edits merge.
    const int steps = stack().count();
    // Moving the cursor to the end makes the typing append, so the name becomes start + "Alpha".
    find<QLineEdit>("SystemWeypointName")->end(false);
    type("SystemWeypointName", "Alpha");
    EXPECT_EQ(stack().count(), steps + 1);
    EXPECT_EQ(mission(1, 0).Spheres[3].Name, start + "Alpha");
    EXPECT_EQ(window->findChild<QAction*>("ActionUndo")->text(), "Cofnij Nazwa punktu");

    // Typed back to where it was: the step goes away.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(find<QLineEdit>("SystemWeypointName"), Qt::Key_Backspace);
    EXPECT_EQ(mission(1, 0).Spheres[3].Name, start);
    EXPECT_EQ(stack().count(), steps);

    // An edit is left in system 1, then the selection moves to system 2, mission 2, nav point 0.
    // The undo must bring the view back to system 1, mission 0, nav point 3 and refresh both the
    // name box and the TargetNavPoint list.
    type("SystemWeypointName", "X");
    choose("ComboBox16", 2);
    choose("ComboBox17", 2);
    selectNavPoint(0);
    stack().undo();
    EXPECT_EQ(mission(1, 0).Spheres[3].Name, start);
    EXPECT_EQ(window->document()->selection().system, 1);
    EXPECT_EQ(window->document()->selection().mission, 0);
    EXPECT_EQ(find<QComboBox>("ComboBox16")->currentIndex(), 1);
    EXPECT_EQ(find<QListWidget>("WeypointCombobox")->currentRow(), 3);
    EXPECT_EQ(find<QLineEdit>("SystemWeypointName")->text(), QString::fromStdString(start));
    EXPECT_EQ(items("TargetNavPoint")[3], QString::fromStdString(start));
}

TEST_F(Undo, SpinStepsMergeAndBulkStepsAreOne) {
    choose("ComboBox16", 1);
    page(2);
    selectSlot(1);
    const int steps = stack().count();
    // Five setSpin calls on one box, at 100, 200 and so on up to 500, merge into a single step
    // whose result is 500.
    for (int v = 1; v <= 5; ++v)
        setSpin("SpinEdit9", v * 100);
    EXPECT_EQ(stack().count(), steps + 1);
    EXPECT_EQ(mission(1, 0).Ships[1].Position.Y, 500);

    sl::Mission cleared;
    // The whole mission is swapped as one named command, and that name appears at the end of the
    // undo action's text.
    ASSERT_TRUE(window->document()->replaceMission(1, 0, cleared, "Mission reset"));
    EXPECT_EQ(mission(1, 0), cleared);
    EXPECT_EQ(window->findChild<QAction*>("ActionUndo")->text(), "Cofnij Mission reset");
    stack().undo();
    // Undoing the bulk replace restores the merged spin result, and the spin box follows the
    // model.
    EXPECT_EQ(mission(1, 0).Ships[1].Position.Y, 500);
    EXPECT_EQ(find<QSpinBox>("SpinEdit9")->value(), 500);
}

// Each way of losing the project asks first; Cancel leaves everything as it was.
TEST_F(Undo, UnsavedChangesAreGuarded) {
    using Choice = slgui::Prompts::SaveChoice;
    struct Trigger {
        const char* name;
        std::function<bool()> run; // true when the project was left
    };
    // New and Open show their dialog only once the prompt lets them through, so the dialog's
    // visibility reports whether the project was left; Close returns its own accept result.
    const std::vector<Trigger> triggers = {
        {"New",
         [&] {
             window->newProject(false);
             return window->newDialog()->isVisible();
         }},
        {"Open",
         [&] {
             window->openProject(false);
             return window->openDialog()->isVisible();
         }},
        {"Close", [&] { return window->close(); }},
    };
    for (const Trigger& t : triggers) {
        for (Choice choice : {Choice::Cancel, Choice::Discard, Choice::Save}) {
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(int(choice)));
            // Dialogs from the previous round are hidden so that isVisible reflects only this
            // round's trigger.
            window->newDialog()->hide();
            window->openDialog()->hide();
            choose("ComboBox16", 1);
            // Adding the choice's value gives each round a different number, so every round
            // modifies the document again after the previous round's save.
            setSpin("SpinEdit2", 40 + int(choice));
            ASSERT_TRUE(window->document()->isModified());
            prompts.saveQuestions.clear();
            prompts.saveAnswers = {choice};
            const bool left = t.run();
            EXPECT_EQ(prompts.saveQuestions.size(), 1);
            // Only Cancel keeps the project open, and only Save clears the modified flag; Discard
            // leaves the flag set.
            EXPECT_EQ(left, choice != Choice::Cancel);
            EXPECT_EQ(window->document()->isModified(), choice != Choice::Save);
            if (choice == Choice::Save) {
                EXPECT_EQ(*sl::readFile(original), saved("check.ini"));
            }
            // A successful close hides the window, so it is shown again before the next round acts
            // on it.
            if (left && std::string(t.name) == "Close")
                window->show();
            // Put the file back to unmodified for the next round.
            window->save();
        }
    }
    // Nothing to lose: no question.
    prompts.saveQuestions.clear();
    // The loop's last save left nothing modified, so New has no reason to ask.
    window->newProject(false);
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
}

TEST_F(Undo, SaveWritesToTheOpenedFileAndTheStatusBarShowsIt) {
    choose("ComboBox16", 1);
    setSpin("SpinEdit13", 7);
    // The file name and its star, the mark of unsaved changes, are looked for in the joined text
    // of every label in the status bar.
    const auto status = window->statusBar()->findChildren<QLabel*>();
    QString shown;
    for (QLabel* l : status)
        shown += l->text();
    EXPECT_TRUE(shown.contains("original.ini *")) << shown.toStdString();
    window->findChild<QAction*>("ActionSave")->trigger();
    EXPECT_FALSE(window->document()->isModified());
    EXPECT_EQ(*sl::readFile(original), saved("check.ini"));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("original.ini"));
}

TEST_F(Undo, AKilledEditorOffersItsWorkBack) {
    choose("ComboBox16", 2);
    selectNavPoint(1);
    find<QLineEdit>("SystemWeypointName")->clear();
    type("SystemWeypointName", "Recovered");
    // Forces an autosave at once, so the recovery directory holds the typed name.
    ASSERT_TRUE(window->autosave()->writeNow());
    const sl::Mission edited = mission(2, 0);
    const fs::path recoveryDir = window->autosave()->dir();
    // A crash: the window goes without its clean exit; its lock dies with its process.
    slgui::MainWindow* crashed = window.release();
    crashed->hide();
    crashed->fileGuard()->unlock();

    // A bad note beside the good one is reported and skipped.
    sl::writeFileAtomic(recoveryDir / "recovery-broken.note", "[Recovery]\r\nGame=x\r\n");
    sl::writeFileAtomic(recoveryDir / "recovery-broken.ini", "[Sys");
    restart();
    prompts.recoveryAnswers = {{0, {}}};
    window->offerRecovery();
    ASSERT_TRUE(window->project());
    EXPECT_EQ(mission(2, 0), edited);
    EXPECT_TRUE(window->document()->isModified());
    // The recovered project keeps its original file name and stays modified, so the next save goes
    // back to original.ini.
    EXPECT_EQ(window->document()->fileName(), QString::fromStdString(original.string()));
    EXPECT_EQ(prompts.messages.filter("recovery-broken").size(), 1);
}

TEST_F(Undo, OpenFromTheCommandLinePicksTheGameTheProjectNames) {
    restart();
    // A fresh window opens original.ini from a command-line path, and the game is taken from what
    // the project file records.
    ASSERT_TRUE(window->openFromCommandLine(QString::fromStdString(original.string())));
    EXPECT_EQ(project().profile.Game, "sl1");
    EXPECT_EQ(window->document()->fileName(), QString::fromStdString(original.string()));
}

/*
 * Tests the tool-button commands that copy, paste, move, reset and import mission, ship and
 * briefing data, using the undo stack to show that each one can be fully reversed. The fixture
 * saves the whole project to text before and after; undoing every step must give the same text,
 * and firstDifference names the first line that differs. Run dialogs are made non-modal, so the
 * import windows can be found by name and filled in while they are open. Each test starts from a
 * new project with system 1 chosen.
 */
#include "GuiFixture.h"

#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "gui/document/ProjectDocument.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

namespace fs = std::filesystem;

class Clipboard : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        window->setModalRunDialog(false);
        choose("ComboBox16", 1);
    }
    void click(const char* button) { find<QToolButton>(button)->click(); }
    // Saves the whole project to check.ini and reads it back, so a comparison covers every field,
    // not only the ones a test looks at.
    std::string saved() {
        const fs::path file = dir / "check.ini";
        sl::SaveProject(file, project());
        return *sl::readFile(file);
    }
    // Names the first differing line, for a readable failure.
    static std::string firstDifference(const std::string& a, const std::string& b) {
        // i stops at the first differing character or at the end of the shorter text, and start is
        // the beginning of that line. The same offsets apply to b because both match up to i.
        // Example: a = "x\nab", b = "x\nac" gives i = 3, start = 2 and "ab / was ac".
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        const size_t start = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
        return a.substr(start, a.find('\n', i) - start) + " / was " +
               b.substr(start, b.find('\n', i) - start);
    }
    // Undoes until the stack is empty. The project returns to its starting state only if every
    // change went through the stack.
    void undoAll() {
        while (window->document()->undoStack()->canUndo())
            window->document()->undoStack()->undo();
    }
    QDialog* dialog(const char* name) { return window->findChild<QDialog*>(name); }
    void selectNavPoint(int n) { find<QListWidget>("WeypointCombobox")->setCurrentRow(n); }
    void selectSlot(int k) { find<QListWidget>("MissionShipListBox")->setCurrentRow(k); }
};

TEST_F(Clipboard, ShipAndNavPointButtonsAndUndo) {
    const std::string before = saved();
    // Page 2 of PageControl1 holds the ship slots.
    find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    selectSlot(0);
    // After SpeedButton3 on slot 0 and SpeedButton4 on slot 7, slot 7 must equal slot 0 in every
    // field except SlotId, which takes the target slot.
    click("SpeedButton3");
    selectSlot(7);
    click("SpeedButton4");
    sl::MissionShipItem expected = mission(1, 0).Ships[0];
    expected.SlotId = 7;
    EXPECT_EQ(mission(1, 0).Ships[7], expected);
    EXPECT_TRUE(items("WingLeader")[7].startsWith("Slot 7 (" + items("ShipType")[expected.ShipIndex]));
    // SpeedButton5 empties the slot: the name becomes "Empty" and the list shows None.
    click("SpeedButton5");
    EXPECT_EQ(mission(1, 0).Ships[7].Name, "Empty");
    EXPECT_EQ(items("MissionShipListBox")[7], "Slot 7 (None)");

    find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    selectNavPoint(1);
    const std::string second = mission(1, 0).Spheres[1].Name;
    click("SpeedButton49"); // down
    EXPECT_EQ(mission(1, 0).Spheres[2].Name, second);
    EXPECT_EQ(find<QListWidget>("WeypointCombobox")->currentRow(), 2);
    selectNavPoint(5);
    click("SpeedButton7"); // the moved nav point is on the clipboard
    EXPECT_EQ(mission(1, 0).Spheres[5].Name, second);
    EXPECT_EQ(find<QListWidget>("WeypointCombobox")->currentRow(), 0) << "the view starts at nav point 0";
    // Target nav point lists must follow the pasted name at index 5.
    EXPECT_EQ(items("TargetNavPoint")[5], QString::fromStdString(second));

    undoAll();
    EXPECT_TRUE(saved() == before) << firstDifference(saved(), before);
}

TEST_F(Clipboard, MissionResetAsksAndUndoes) {
    const std::string before = saved();
    ASSERT_TRUE(project().briefing->conversation(1, 0, 0).Active);
    // Answer 0 cancels the reset; 102 and 101 below pick the briefing-only and mission-only
    // choices listed in the task text.
    prompts.taskAnswers = {0};
    click("SpeedButton43");
    ASSERT_EQ(prompts.taskTexts.size(), 1);
    EXPECT_EQ(prompts.taskTexts[0],
              "Resetuj|Resetuj misje|Usuń informacje o misji\nMisja do zresetowania: Cessaly, "
              "Misja 1|100=Usuń misję i odprawę,101=Usuń tylko misje,102=Usuń tylko odprawę");
    EXPECT_EQ(saved(), before) << "cancel changes nothing";
    // The mission is named as the top bar shows it, in the interface's language.
    choose("ComboBox17", 2);
    window->SetInterfaceLanguage(QStringLiteral("en"));
    click("SpeedButton43");
    EXPECT_TRUE(
        prompts.taskTexts.value(1).contains(QStringLiteral("\nMission to reset: Cessaly, Mission 3|")))
        << prompts.taskTexts.value(1).toStdString();
    window->SetInterfaceLanguage(QStringLiteral("pl"));
    choose("ComboBox17", 0);
    EXPECT_EQ(saved(), before);

    prompts.taskAnswers = {102};
    click("SpeedButton43");
    EXPECT_FALSE(project().briefing->conversation(1, 0, 0).Active);
    EXPECT_NE(mission(1, 0).Spheres[0].Name, "") << "only the briefing";

    prompts.taskAnswers = {101};
    click("SpeedButton43");
    EXPECT_EQ(mission(1, 0).Spheres[0].Name, "");
    // The undo action's text names the last step, the mission reset.
    EXPECT_EQ(window->findChild<QAction*>("ActionUndo")->text(), "Cofnij Reset misji");
    undoAll();
    EXPECT_TRUE(project().briefing->conversation(1, 0, 0).Active);
    EXPECT_TRUE(saved() == before) << firstDifference(saved(), before);

    // System 0 cannot be reset: a message is shown and no task dialog appears.
    choose("ComboBox16", 0);
    prompts.taskTexts.clear();
    click("SpeedButton43");
    EXPECT_EQ(prompts.messages.last(), "Niemożna usunąć");
    EXPECT_TRUE(prompts.taskTexts.isEmpty());
}

TEST_F(Clipboard, ImportWindows) {
    const std::string before = saved();
    // System 3 is the target; index 1 of the dialog's ComboBox1 picks system 1 as the source.
    choose("ComboBox16", 3);
    // Ships only, from system 1 mission 1.
    click("SpeedButton11");
    QDialog* missionImport = dialog("TForm5");
    ASSERT_TRUE(missionImport->isVisible());
    // CheckBox1 is hidden for a ships-only import and is shown for a whole mission.
    EXPECT_TRUE(missionImport->findChild<QCheckBox*>("CheckBox1")->isHidden());
    missionImport->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(1);
    missionImport->findChild<QListWidget*>("ListBox1")->setCurrentRow(0);
    // The nav points are kept to prove that importing only ships leaves them alone.
    const auto navPoints = mission(3, 0).Spheres;
    missionImport->findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_EQ(mission(3, 0).Ships[0].Status, mission(1, 0).Ships[0].Status);
    EXPECT_EQ(mission(3, 0).Ships[2].Name, mission(1, 0).Ships[2].Name);
    EXPECT_EQ(mission(3, 0).Spheres, navPoints);

    // A whole mission; the boxes show in this mode.
    click("SpeedButton12");
    EXPECT_FALSE(missionImport->findChild<QCheckBox*>("CheckBox1")->isHidden());
    missionImport->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(1);
    missionImport->findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_EQ(mission(3, 0).Spheres[1].Name, mission(1, 0).Spheres[1].Name);

    // A conversation: the entry keeps the conversation it stands for.
    const auto keptSource = project().briefing->Conversations[1][0];
    const auto keptTarget = project().briefing->Conversations[3][0];
    project().briefing->conversation(1, 0, 1).Active = true;
    project().briefing->conversation(1, 0, 1).Lines[0] = {true, 0, 0, 0, 0, "", "From one", "", ""};
    project().briefing->conversation(1, 0, 0).Active = false;
    project().briefing->conversation(3, 0, 2).Active = true;
    project().briefing->conversation(3, 0, 2).Lines[0].Active = true;
    // Switching away and back makes the tab list the conversations that were just made active.
    choose("ComboBox16", 1);
    choose("ComboBox16", 3);
    auto* tabConversations = find<QComboBox>("ComboBox4");
    // The entry is found by its data, conversation 2, not by its row.
    choose("ComboBox4", tabConversations->findData(2));
    ASSERT_EQ(window->document()->selection().conversation, 2);
    find<QToolButton>("SpeedButton13")->click();
    QDialog* conversationImport = dialog("TForm6");
    conversationImport->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is raised by hand for the dialog to
    // fill its list.
    emit conversationImport->findChild<QComboBox*>("ComboBox1")->activated(1);
    auto* conversations = conversationImport->findChild<QListWidget*>("ListBox1");
    ASSERT_GE(conversations->count(), 1);
    EXPECT_EQ(conversations->item(0)->text(), "Mission debriefing");
    conversations->setCurrentRow(0);
    conversationImport->findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_EQ(project().briefing->conversation(3, 0, 2).Lines[0].Text, "From one");

    // A whole briefing: not from system 0.
    find<QToolButton>("SpeedButton31")->click();
    QDialog* briefingImport = dialog("TForm10");
    // With system 0 as the source, the import button stays disabled.
    EXPECT_FALSE(briefingImport->findChild<QPushButton*>("BitBtn1")->isEnabled());
    EXPECT_EQ(briefingImport->findChild<QListWidget*>("ListBox1")->item(0)->text(), "Funeral Conversation ");

    undoAll();
    project().briefing->Conversations[1][0] = keptSource;
    project().briefing->Conversations[3][0] = keptTarget;
    EXPECT_TRUE(saved() == before) << firstDifference(saved(), before);
}

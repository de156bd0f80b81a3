/*
 * Tests three parts of the briefing tab: the command editor dialog, the "Edit text" window, and
 * writing and reading dialogue text files. SetUp makes a new project, turns off modal run dialogs
 * and shows the briefing page. `lines` rewrites system 2, mission 0 to a single conversation and
 * then chooses system 2 so the tab rereads it. `wizard` installs a dialog runner that checks the
 * dialog is TForm7 and hands it to a callback, which acts as the user and returns the dialog's
 * result. The fixture's prompts record errors, messages and task texts, which the tests check
 * after each step.
 */
#include "GuiFixture.h"

#include "core/export/DialogueText.h"
#include "core/util/FileIO.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/DialogTextWindow.h"
#include "gui/common/Messages.h"
#include "gui/document/ProjectDocument.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

namespace fs = std::filesystem;

// The command wizard, the "Edit text" window and the dialogue text files of the briefing tab.
class BriefingText : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        window->setModalRunDialog(false);
        find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    }
    sl::ConversionBlock& conversation(int s, int m, int c) {
        return project().briefing->conversation(s, m, c);
    }
    // System 2, mission 0 holds only conversation 0 with the given lines.
    void lines(std::initializer_list<std::pair<int, const char*>> active, const char* commands = "") {
        for (int c = 0; c < sl::kConversationCapacity; ++c)
            conversation(2, 0, c) = {};
        sl::ConversionBlock& block = conversation(2, 0, 0);
        block.Active = true;
        for (auto [k, text] : active) {
            block.Lines[static_cast<size_t>(k)].Active = true;
            block.Lines[static_cast<size_t>(k)].Text = text;
        }
        block.Lines[0].Commands = commands;
        choose("ComboBox16", 2);
    }
    QUndoStack* undo() const { return window->document()->undoStack(); }
    // Opens the command editor; `drive` acts in it as the user and returns the window's result.
    void wizard(const std::function<int(QDialog&)>& drive) {
        bool ran = false;
        // The runner is called in place of running the dialog; `ran` shows that SpeedButton24
        // reached it.
        window->briefingTab()->setDialogRunner([&](QDialog& d) {
            ran = true;
            EXPECT_EQ(d.objectName(), "TForm7");
            return drive(d);
        });
        find<QToolButton>("SpeedButton24")->click();
        EXPECT_TRUE(ran);
    }
};

namespace {

template <typename T> T* in(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList entries(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

TEST_F(BriefingText, CommandEditorShowsAndEditsTheEntries) {
    // Three entries joined by semicolons, with no semicolon after the last one.
    lines({{0, "Form up."}, {1, "One"}, {2, "Two"}, {3, "Three"}, {4, "Four"}}, "[30]:1,4;[12]:-5,2;[35]:3");
    ASSERT_EQ(find<QLineEdit>("Edit2")->text(), "[30]:1,4;[12]:-5,2;[35]:3");
    // The step count before the editor opens, to show that OK adds exactly one undo step.
    const int steps = undo()->count();
    wizard([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Editor");
        auto* list = in<QComboBox>(d, "ComboBox4");
        auto* commands = in<QComboBox>(d, "CommandsBox");
        auto* jumps = in<QComboBox>(d, "JumpTextBox");
        auto* wingmen = in<QComboBox>(d, "WingManBox");
        auto* value = in<QSpinBox>(d, "SpinEdit1");
        EXPECT_EQ(in<QLineEdit>(d, "Edit1")->text(), "Form up.");
        EXPECT_EQ(in<QLabel>(d, "Label4")->text(), "TEXT 0");
        // The entries are listed without their semicolons. The jump box names each line by number
        // and text, for example "(TEXT2) Two".
        EXPECT_EQ(entries(list), (QStringList{"[30]:1,4", "[12]:-5,2", "[35]:3"}));
        EXPECT_EQ(jumps->itemText(2), "(TEXT2) Two");
        EXPECT_EQ(commands->itemText(commands->findData(1)), "[1] Continue with TEXT0");
        EXPECT_EQ(commands->itemText(commands->findData(15)), "[15] Jump if mission flag (value) is set");
        EXPECT_EQ(wingmen->count(), 8);

        // Each entry as it is shown: the first at opening.
        struct Shown {
            // What the editor shows for the selected entry: the command's data, the wingman and
            // jump indexes, the value, and whether the wingman and value boxes are enabled.
            int command, wingman, value, jump;
            bool wingmanOn, valueOn;
        };
        auto shown = [&] {
            return Shown{commands->currentData().toInt(), wingmen->currentIndex(), value->value(),
                         jumps->currentIndex(),           wingmen->isEnabled(),    value->isEnabled()};
        };
        auto expect = [&](Shown s, Shown e, const char* what) {
            EXPECT_EQ(s.command, e.command) << what;
            EXPECT_EQ(s.wingman, e.wingman) << what;
            EXPECT_EQ(s.value, e.value) << what;
            EXPECT_EQ(s.jump, e.jump) << what;
            EXPECT_EQ(s.wingmanOn, e.wingmanOn) << what;
            EXPECT_EQ(s.valueOn, e.valueOn) << what;
        };
        // The command decides what its first number means. In [30]:1,4 it picks wingman index 1
        // (value box off); in [12]:-5,2 it is the value -5 (wingman box off). [35]:3 has only a
        // jump, with both boxes off.
        expect(shown(), {30, 1, 0, 4, true, false}, "[30]:1,4");
        pick(list, 1);
        expect(shown(), {12, -1, -5, 2, false, true}, "[12]:-5,2");
        pick(list, 2);
        expect(shown(), {35, -1, 0, 3, false, false}, "[35]:3");

        // Add: command 1 with jump position 0.
        pick(commands, commands->findData(1));
        jumps->setCurrentIndex(0);
        in<QToolButton>(d, "SpeedButton9")->click();
        EXPECT_EQ(list->itemText(3), "[1]:0");
        // Update the first entry: command 4 takes the first wingman.
        pick(list, 0);
        // Choosing command 4 sets the wingman to index 0 and disables the value box. Update then
        // rewrites the first entry as "[4]:0,2".
        pick(commands, commands->findData(4));
        EXPECT_EQ(wingmen->currentIndex(), 0);
        EXPECT_FALSE(value->isEnabled());
        jumps->setCurrentIndex(2);
        in<QToolButton>(d, "SpeedButton10")->click();
        // Delete the second; the boxes are cleared.
        pick(list, 1);
        in<QToolButton>(d, "SpeedButton1")->click();
        EXPECT_EQ(entries(list), (QStringList{"[4]:0,2", "[35]:3", "[1]:0"}));
        // After a delete, no command is current, so currentData() is invalid and reads as 0.
        expect(shown(), {0, -1, 0, -1, false, false}, "after delete");
        EXPECT_EQ(commands->currentIndex(), -1);
        // Nothing is added without a command.
        in<QToolButton>(d, "SpeedButton9")->click();
        EXPECT_EQ(list->count(), 3);
        in<QPushButton>(d, "BitBtn1")->click();
        return d.result();
    });
    // OK writes each entry with a semicolon after it, the last one included. One undo brings back
    // the original string exactly, with no semicolon at its end.
    EXPECT_EQ(conversation(2, 0, 0).Lines[0].Commands, "[4]:0,2;[35]:3;[1]:0;");
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), "[4]:0,2;[35]:3;[1]:0;");
    ASSERT_EQ(undo()->count(), steps + 1) << "OK is one step";
    undo()->undo();
    EXPECT_EQ(conversation(2, 0, 0).Lines[0].Commands, "[30]:1,4;[12]:-5,2;[35]:3");
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
}

TEST_F(BriefingText, CommandEditorCancelEmptyListAndBadEntries) {
    // Entries with non-integer numbers are still listed. Opening reports one error, for "x", and
    // selecting the "[7]:y" entry adds a second. Cancel (BitBtn2) keeps the string and adds no
    // undo step.
    lines({{0, "Go"}, {1, "On"}}, "[1]:0;[4]:x,1;[7]:y;");
    const int steps = undo()->count();
    wizard([&](QDialog& d) {
        // Opened with the bad entries listed and one error shown.
        auto* list = in<QComboBox>(d, "ComboBox4");
        EXPECT_EQ(entries(list), (QStringList{"[1]:0", "[4]:x,1", "[7]:y"}));
        EXPECT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors.value(0).contains("\"x\" is an invalid integer"));
        pick(list, 2);
        EXPECT_EQ(prompts.errors.size(), 2);
        EXPECT_TRUE(prompts.errors.value(1).contains("\"y\" is an invalid integer"));
        EXPECT_EQ(list->count(), 3);
        in<QPushButton>(d, "BitBtn2")->click();
        return d.result();
    });
    EXPECT_EQ(conversation(2, 0, 0).Lines[0].Commands, "[1]:0;[4]:x,1;[7]:y;");
    EXPECT_EQ(undo()->count(), steps);

    // Accepting an empty list clears the string.
    wizard([&](QDialog& d) {
        auto* list = in<QComboBox>(d, "ComboBox4");
        // Deleting entry 0 until none is left, then OK, stores an empty string and empties Edit2.
        while (list->count()) {
            pick(list, 0);
            in<QToolButton>(d, "SpeedButton1")->click();
        }
        in<QPushButton>(d, "BitBtn1")->click();
        return d.result();
    });
    EXPECT_EQ(conversation(2, 0, 0).Lines[0].Commands, "");
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), "");
}

TEST_F(BriefingText, EditTextWindowTypesWritesAndImports) {
    lines({{0, "A"}, {2, "B"}, {5, "C"}});
    find<QToolButton>("SpeedButton10")->click();
    QDialog* textWindow = window->findChild<QDialog*>("TForm4");
    ASSERT_TRUE(textWindow && textWindow->isVisible());
    EXPECT_EQ(textWindow->windowTitle(), "Edit text");
    auto* list = in<QListWidget>(*textWindow, "ListBox1");
    auto* edit = in<QLineEdit>(*textWindow, "Edit1");
    auto listed = [&] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };
    EXPECT_EQ(listed(), (QStringList{"A", "B", "C"}));

    // Typing edits the line the entry lists, as one step; a typed bar is dropped.
    list->setCurrentRow(1);
    EXPECT_EQ(edit->text(), "B");
    const int steps = undo()->count();
    // keyClicks types "x|y": the bar is dropped, and the three keys together add one undo step.
    QTest::keyClicks(edit, "x|y");
    EXPECT_EQ(conversation(2, 0, 0).Lines[2].Text, "Bxy");
    EXPECT_EQ(list->item(1)->text(), "Bxy");
    EXPECT_EQ(undo()->count(), steps + 1);
    // A pasted bar is kept and stored like typing.
    QApplication::clipboard()->setText("|p");
    edit->setCursorPosition(edit->text().size());
    // MenuItem128 pastes at the end. The pasted bar is kept, and the paste joins the typing's
    // step, so one undo goes back to "B".
    in<QAction>(*textWindow, "MenuItem128")->trigger();
    EXPECT_EQ(conversation(2, 0, 0).Lines[2].Text, "Bxy|p");
    undo()->undo();
    EXPECT_EQ(conversation(2, 0, 0).Lines[2].Text, "B") << "typing and pasting merged into one step";
    undo()->redo();
    list->setCurrentRow(0);
    list->setCurrentRow(1);

    const fs::path file = dir / "dialog_text.txt";
    // MenuItem1 writes the active lines to dialog_text.txt in the project directory, each ending
    // in CR LF with the bar kept, and reports the path.
    in<QAction>(*textWindow, "MenuItem1")->trigger();
    EXPECT_EQ(prompts.messages.value(0), QString::fromStdString(file.string()));
    EXPECT_EQ(sl::readFile(file), "A\r\nBxy|p\r\nC\r\n");

    // Longer than the conversation: "all" adds lines, "cut" drops the rest.
    sl::writeFileAtomic(file, "\xEF\xBB\xBFL0\nL1\r\nL2\rL3\nL4\n");
    auto texts = [&] {
        QStringList out;
        for (int k = 0; k <= 6; ++k) {
            const sl::DialogLine& l = conversation(2, 0, 0).Lines[static_cast<size_t>(k)];
            out << (l.Active ? "+" : "-") + QString::fromStdString(l.Text);
        }
        return out;
    };
    const QStringList before = texts();
    prompts.taskAnswers = {100};
    in<QAction>(*textWindow, "MenuItem2")->trigger();
    ASSERT_EQ(prompts.taskTexts.size(), 1);
    EXPECT_EQ(prompts.taskTexts[0], "Resetuj|Importuj|" + slgui::msg("messagelang48") +
                                        "|100=Importuj wszystko,101=Importuj i utnij");
    EXPECT_EQ(texts(), (QStringList{"+L0", "+L3", "+L1", "+L4", "-", "+L2", "-"}));
    EXPECT_EQ(listed(), (QStringList{"L0", "L3", "L1", "L4", "L2"}));
    // Two steps since `steps`: the typing and pasting step, and the import.
    EXPECT_EQ(undo()->count(), steps + 2) << "an import is one step";
    EXPECT_EQ(window->document()->selection().conversation, 0);
    undo()->undo();
    EXPECT_EQ(texts(), before);

    prompts.taskAnswers = {101};
    in<QAction>(*textWindow, "MenuItem2")->trigger();
    EXPECT_EQ(texts(), (QStringList{"+L0", "-", "+L1", "-", "-", "+L2", "-"}));

    // Shorter: the other lines keep their texts.
    sl::writeFileAtomic(file, "S\r\n");
    prompts.taskAnswers = {100};
    in<QAction>(*textWindow, "MenuItem2")->trigger();
    EXPECT_EQ(texts(), (QStringList{"+S", "-", "+L1", "-", "-", "+L2", "-"}));

    // Cancel and a missing file change nothing.
    in<QAction>(*textWindow, "MenuItem2")->trigger();
    EXPECT_EQ(texts(), (QStringList{"+S", "-", "+L1", "-", "-", "+L2", "-"}));
    fs::remove(file);
    const int tasks = prompts.taskTexts.size();
    // A missing file gives a message with the native path, and no question is asked, since the
    // task count stays the same.
    in<QAction>(*textWindow, "MenuItem2")->trigger();
    EXPECT_EQ(prompts.messages.last(),
              "Brak pliku: " + QDir::toNativeSeparators(QString::fromStdString(file.string())));
    EXPECT_EQ(prompts.taskTexts.size(), tasks);

    // An unreadable file: a message naming it, nothing changed.
    fs::create_directory(file);
    prompts.taskAnswers = {100};
    in<QAction>(*textWindow, "MenuItem2")->trigger();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("dialog_text.txt")) << prompts.errors[0].toStdString();
    EXPECT_EQ(texts(), (QStringList{"+S", "-", "+L1", "-", "-", "+L2", "-"}));

    // Closing shows the conversation's lines on the tab.
    in<QPushButton>(*textWindow, "BitBtn1")->click();
    EXPECT_FALSE(textWindow->isVisible());
    EXPECT_EQ(items("ComboBox1"),
              (QStringList{QString::fromUtf8("TEXT 0 \u2013 S"), QString::fromUtf8("TEXT 1 \u2013 L1"),
                           QString::fromUtf8("TEXT 2 \u2013 L2")}));
}

TEST_F(BriefingText, ExportMenuAndMissionFile) {
    lines({{0, "Hello"}, {3, "Bye"}});
    // A system name with a slash and dots: the mission file below is named
    // "2_Gate_.._Far_mission_1.txt", with the system's index in front, each slash replaced by "_",
    // and mission index 0 written as 1.
    project().module->Systems[2].Header.Name = "Gate/../Far";
    window->findChild<QAction*>("MenuItem179")->trigger();
    const fs::path text = dir / "Export/Text";
    // Said once the files are written, with the full folder and how many.
    EXPECT_EQ(prompts.messages.value(0),
              "Sprawź katalog: " + QDir::toNativeSeparators(QString::fromStdString(text.string())) +
                  "\nZapisano 63 pliki tekstowe dialogów.")
        << prompts.messages.value(0).toStdString();
    // 63 files are written. The files checked hold exactly what blockTextFile gives for block 0
    // and missionTextFile gives for system 2, mission 0.
    EXPECT_EQ(std::distance(fs::directory_iterator(text), fs::directory_iterator()), 63);
    EXPECT_EQ(sl::readFile(text / "Funeral Conversation.txt"),
              sl::blockTextFile(*project().briefing, project().limits(), 0));
    EXPECT_EQ(sl::readFile(text / "2_Gate_.._Far_mission_1.txt"),
              sl::missionTextFile(*project().briefing, project().limits(), 2, 0));

    // The tab's button writes the top bar's mission.
    find<QPushButton>("BitBtn7")->click();
    EXPECT_EQ(prompts.messages.value(1), QString::fromStdString((dir / "mission_dialog_text.txt").string()));
    EXPECT_EQ(sl::readFile(dir / "mission_dialog_text.txt"),
              "\r\nMISSION BRIEFING\r\nHello\r\nBye\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

    // A directory that cannot be written: a message, nothing changed.
    fs::remove_all(text);
    sl::writeFileAtomic(text, "not a directory");
    window->findChild<QAction*>("MenuItem179")->trigger();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("Text")) << prompts.errors[0].toStdString();
    EXPECT_EQ(sl::readFile(text), "not a directory");
}

TEST_F(BriefingText, SecondFamilyExportsNoTexts) {
    // newProject(3) makes a project of the second family. The export gives only a message and
    // creates no Export/Text folder.
    newProject(3);
    window->findChild<QAction*>("MenuItem179")->trigger();
    EXPECT_EQ(prompts.messages, QStringList{"Tylko Starlance 1!"});
    EXPECT_FALSE(fs::exists(dir / "Export/Text"));
}

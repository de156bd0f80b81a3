/*
 * Tests the briefing tab: listing and editing conversations and lines, adding them, scene presets
 * from menus, the scene preview, where undo returns the selection, system 0's scene menus, the
 * read-only commands box, line entries and the text colour menu. SetUp makes a new project,
 * requires its briefing to be loaded and shows page 2 of PageControl2. The tests rewrite
 * conversations directly in the model and then choose a system in ComboBox16 so the tab reads them
 * anew. Helpers reach a model conversation, leave only chosen conversations active, find menu
 * entries by text, return the selected line and write one-colour pictures under the image
 * directory.
 */
#include "GuiFixture.h"

#include "core/util/Paths.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/ScenePreview.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

namespace fs = std::filesystem;

class BriefingTab : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a project
        // without a briefing.
        ASSERT_TRUE(project().briefingLoaded);
        find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    }
    sl::ConversionBlock& conversation(int s, int m, int c) {
        return project().briefing->conversation(s, m, c);
    }
    void only(int s, int m, std::initializer_list<int> active) {
        for (int c = 0; c < sl::kConversationCapacity; ++c)
            conversation(s, m, c) = {};
        for (int c : active) {
            conversation(s, m, c).Active = true;
            conversation(s, m, c).Lines[0].Active = true;
        }
    }
    // findChildren searches recursively, so entries of submenus match too; the first action with
    // exactly this text wins. If none matches, a failure is recorded and null is returned.
    QAction* menuEntry(const char* menu, const QString& text) {
        for (QAction* a : window->findChild<QMenu*>(menu)->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }
    // The line the document's selection names, read from the model, not from the widgets.
    sl::DialogLine& current() {
        const sl::Selection& s = window->document()->selection();
        return conversation(s.system, s.mission, s.conversation).Lines[static_cast<size_t>(s.line)];
    }
    // A picture of one colour at a path of the image directory.
    void picture(const std::string& relative, QColor colour, QSize size = {320, 129}) {
        // The relative path is appended as text to the profile's ImageDir and resolved against the
        // test directory. The default 320 × 129 size matches the canvas size the preview test
        // expects for a bar scene.
        const fs::path file = sl::resolvePath(dir, project().profile.ImageDir + relative);
        fs::create_directories(file.parent_path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    }
};

TEST_F(BriefingTab, ConversationsAreListedAndEditedByWhatTheyStandFor) {
    only(2, 0, {2});
    conversation(2, 0, 3).Active = true; // line 0 inactive: not listed
    conversation(2, 0, 3).Lines[5].Active = true;
    choose("ComboBox16", 2);
    EXPECT_EQ(items("ComboBox4"), QStringList{"Talk to Tumbler"});
    EXPECT_EQ(items("ComboBox1"), QStringList{"TEXT 0"});
    find<QLineEdit>("Edit1")->clear();
    // A typed bar is dropped from the stored text, and the line's entry gains the text after an en
    // dash.
    type("Edit1", "Hi|there");
    EXPECT_EQ(conversation(2, 0, 2).Lines[0].Text, "Hithere");
    EXPECT_EQ(items("ComboBox1"), QStringList{QString::fromUtf8("TEXT 0 \u2013 Hithere")})
        << "the entry follows what is typed";
    QApplication::clipboard()->setText("x\"y");
    // MenuItem154 pastes the clipboard into Edit1. A quote is stored as pasted, but a paste
    // holding a bar is refused whole. The refusal shows in the edit's tool tip, and
    // editingFinished puts the stored text back into the edit.
    window->findChild<QAction*>("MenuItem154")->trigger();
    EXPECT_EQ(conversation(2, 0, 2).Lines[0].Text, "Hitherex\"y") << "pasted quotes stay";
    // A pasted bar would read back as "&#124;": the text is not stored.
    QApplication::clipboard()->setText("|");
    window->findChild<QAction*>("MenuItem154")->trigger();
    EXPECT_EQ(conversation(2, 0, 2).Lines[0].Text, "Hitherex\"y");
    EXPECT_TRUE(find<QLineEdit>("Edit1")->toolTip().contains("|"));
    emit find<QLineEdit>("Edit1")->editingFinished();
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), QString("Hitherex\"y"));

    // Lip-sync text drops blanks and commas ("ab c,d" becomes "abcd"); facial expressions drop
    // only blanks ("1, 2" becomes "1,2"). Pasting "x y!z" through MenuItem163 adds only "xyz" to
    // the lip-sync text.
    type("LabeledEdit5", "ab c,d");
    EXPECT_EQ(conversation(2, 0, 2).Lines[0].LipSyncText, "abcd");
    type("LabeledEdit4", "1, 2");
    EXPECT_EQ(conversation(2, 0, 2).Lines[0].FacialExpressions, "1,2");
    QApplication::clipboard()->setText("x y!z");
    window->findChild<QAction*>("MenuItem163")->trigger();
    EXPECT_EQ(conversation(2, 0, 2).Lines[0].LipSyncText, "abcdxyz");
}

TEST_F(BriefingTab, AddingConversationsAndLines) {
    only(3, 1, {0});
    choose("ComboBox16", 3);
    choose("ComboBox17", 1);
    find<QToolButton>("SpeedButton9")->click();
    EXPECT_EQ(items("ComboBox4"),
              (QStringList{"Mission briefing", "Mission debriefing", "Talk to Tumbler",
                           "Talk to character 1 (right seat)", "Talk to character 2 (left seat)"}));
    EXPECT_EQ(find<QComboBox>("ComboBox4")->currentText(), "Mission briefing");
    for (int c = 0; c <= 4; ++c)
        EXPECT_TRUE(conversation(3, 1, c).Lines[0].Active) << c;

    // SpeedButton2 adds one line and selects it, in the combo and in the document selection alike.
    find<QToolButton>("SpeedButton2")->click();
    EXPECT_EQ(items("ComboBox1"), (QStringList{"TEXT 0", "TEXT 1"}));
    EXPECT_EQ(find<QComboBox>("ComboBox1")->currentIndex(), 1) << "the new line is selected";
    EXPECT_EQ(window->document()->selection().line, 1);
    for (auto& line : conversation(3, 1, 0).Lines)
        line.Active = true;
    // With every line active, another press must leave the whole block equal to this copy.
    const sl::ConversionBlock full = conversation(3, 1, 0);
    find<QToolButton>("SpeedButton2")->click();
    EXPECT_EQ(conversation(3, 1, 0), full);

    // Both are undo steps.
    window->document()->undoStack()->undo();
    // The unchanged press adds no step; otherwise the second undo would stop at the line's
    // addition and conversation 1 would still be active.
    window->document()->undoStack()->undo();
    EXPECT_FALSE(conversation(3, 1, 1).Active);
}

TEST_F(BriefingTab, ScenePresetsAndTheNavigationMap) {
    only(2, 0, {0});
    choose("ComboBox16", 2);
    // With the background spin at 5, "Background (None) (-1)" still stores background -2 and
    // foreground -1. The character entry stores foreground 22 and background 0 from a spin of 5,
    // but keeps a spin of 1 as background 1. "End briefing" sets the delay to 125 and the text
    // colour to -1.
    setSpin("BriefBackground", 5);
    menuEntry("BriefingRoomMenu", "Background (None) (-1)")->trigger();
    EXPECT_EQ(current().Background, -2);
    EXPECT_EQ(current().Foreground, -1);
    setSpin("BriefBackground", 5);
    // The entry's text is the profile's character name at index 2, followed by " (22)".
    const QString character = QString::fromStdString(project().profile.lists.Character[2]) + " (22)";
    menuEntry("BriefingRoomMenu", character)->trigger();
    EXPECT_EQ(current().Background, 0);
    EXPECT_EQ(current().Foreground, 22);
    setSpin("BriefBackground", 1);
    menuEntry("BriefingRoomMenu", character)->trigger();
    EXPECT_EQ(current().Background, 1) << "a background of 1 is kept";
    menuEntry("BriefingRoomMenu", "End briefing")->trigger();
    EXPECT_EQ(current().Delay, 125);
    EXPECT_EQ(current().TextColor, -1);

    // Foreground 4 hides the background spin and shows ComboBox15 instead. Its "Preview image"
    // entry stores -1, and index 3 stores 3.
    setSpin("BriefForeground", 4);
    EXPECT_FALSE(find<QComboBox>("ComboBox15")->isHidden());
    EXPECT_TRUE(find<QSpinBox>("BriefBackground")->isHidden());
    chooseText("ComboBox15", "Preview image");
    EXPECT_EQ(current().Background, -1);
    choose("ComboBox15", 3);
    EXPECT_EQ(current().Background, 3);
}

// The preview draws the scene's pictures at their places (no golden image:
// pictures of one colour each, read back by pixel).
TEST_F(BriefingTab, ThePreviewDrawsTheScenesPictures) {
    // Four one-colour pictures: bar background 3 in red, talking foreground 25 in blue at 40 × 40,
    // and the briefing room's two parts in green (100 wide) and yellow (120 wide).
    picture("\\bar\\3.png", Qt::red);
    picture("\\talking\\25.png", Qt::blue, {40, 40});
    picture("\\briefing\\BRIEFING.VGA-Block000-Image001.png", Qt::green, {100, 129});
    picture("\\briefing\\BRIEFING.VGA-Block000-Image002.png", Qt::yellow, {120, 129});
    only(2, 0, {0, 2});
    conversation(2, 0, 2).Lines[0].Background = 3;
    conversation(2, 0, 2).Lines[0].Foreground = 25;
    conversation(2, 0, 0).Lines[0].Foreground = 2;
    choose("ComboBox16", 2);
    auto* preview = window->briefingTab()->preview();
    // Briefing, foreground 2: the room's left part at -97, its right part at 223.
    EXPECT_EQ(preview->canvas().pixelColor(1, 60), QColor(Qt::green));
    EXPECT_EQ(preview->canvas().pixelColor(310, 10), QColor(Qt::yellow));
    // The green part spans -97 to 3, so x = 1 falls in it; the yellow part spans 223 to 343, so x
    // = 310 falls in it. The width 343 is 223 plus 120.
    EXPECT_EQ(preview->canvas().width(), 343) << "grown to the right part's end";

    // The blue 40 × 40 foreground is drawn over the red 320 × 129 background at the origin, and
    // the canvas returns to 320 × 129.
    choose("ComboBox4", 1); // the bar talk
    EXPECT_EQ(preview->canvas().pixelColor(20, 20), QColor(Qt::blue));
    EXPECT_EQ(preview->canvas().pixelColor(200, 100), QColor(Qt::red));
    EXPECT_EQ(preview->canvas().size(), QSize(320, 129));
}

// "Add item" keeps the listed conversation first and shown; the added ones follow.
TEST_F(BriefingTab, AddingConversationsKeepsTheListedOneInFront) {
    // Conversation 2 holds two active lines. After the addition it must stay at index 0 with its
    // two lines listed, and the selection must stay on it.
    only(2, 1, {2});
    conversation(2, 1, 2).Lines[1].Active = true;
    choose("ComboBox16", 2);
    choose("ComboBox17", 1);
    ASSERT_EQ(items("ComboBox4"), QStringList{"Talk to Tumbler"});
    find<QToolButton>("SpeedButton9")->click();
    EXPECT_EQ(items("ComboBox4"),
              (QStringList{"Talk to Tumbler", "Mission briefing", "Mission debriefing",
                           "Talk to character 1 (right seat)", "Talk to character 2 (left seat)"}));
    EXPECT_EQ(find<QComboBox>("ComboBox4")->currentIndex(), 0);
    EXPECT_EQ(items("ComboBox1"), (QStringList{"TEXT 0", "TEXT 1"}));
    EXPECT_EQ(window->document()->selection().conversation, 2);
}

// Undo and redo show the conversation and line they change.
TEST_F(BriefingTab, UndoShowsTheConversationAndLineItChanged) {
    only(2, 0, {0, 2});
    for (int k = 1; k <= 2; ++k)
        conversation(2, 0, 2).Lines[static_cast<size_t>(k)].Active = true;
    choose("ComboBox16", 2);
    chooseText("ComboBox4", "Talk to Tumbler");
    choose("ComboBox1", 1);
    type("Edit1", "Tumbler says");
    const std::string typed = conversation(2, 0, 2).Lines[1].Text;
    chooseText("ComboBox4", "Mission briefing");
    ASSERT_EQ(find<QComboBox>("ComboBox1")->currentIndex(), 0);

    QUndoStack* undo = window->document()->undoStack();
    // Undo switches both combos back to the Tumbler talk and TEXT 1 and reloads the edit with the
    // restored text. Redo does the same from the briefing, now showing the typed text.
    undo->undo();
    EXPECT_NE(conversation(2, 0, 2).Lines[1].Text, typed);
    EXPECT_EQ(find<QComboBox>("ComboBox4")->currentText(), "Talk to Tumbler");
    EXPECT_EQ(find<QComboBox>("ComboBox1")->currentText(), "TEXT 1");
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), QString::fromStdString(conversation(2, 0, 2).Lines[1].Text));
    chooseText("ComboBox4", "Mission briefing");
    undo->redo();
    EXPECT_EQ(find<QComboBox>("ComboBox1")->currentText(), QString::fromUtf8("TEXT 1 \u2013 Tumbler says"));
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), QString::fromStdString(typed));

    // A bulk step of the mission (adding a line) comes back to its conversation and line too.
    chooseText("ComboBox4", "Talk to Tumbler");
    choose("ComboBox1", 2);
    find<QToolButton>("SpeedButton2")->click();
    chooseText("ComboBox4", "Mission briefing");
    undo->undo();
    EXPECT_EQ(find<QComboBox>("ComboBox4")->currentText(), "Talk to Tumbler");
    EXPECT_EQ(find<QComboBox>("ComboBox1")->currentText(), "TEXT 2");
    const sl::Selection& sel = window->document()->selection();
    EXPECT_EQ(sel.conversation, 2);
    EXPECT_EQ(sel.line, 2);
}

// System 0's scene menu goes by the block the top bar shows, not the conversation.
TEST_F(BriefingTab, SystemZeroScenesFollowTheBlock) {
    // For system 0, the block chosen in ComboBox17 decides the scene menu: 0 funeral, 1 office, 2
    // ceremony. Conversation 3 is the one active conversation in each case.
    struct Case {
        int block;
        const char* menu;
    } cases[] = {
        {0, "FuneralConversationMenu"}, {1, "OfficeConversationMenu"}, {2, "CeremonyConversationMenu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        only(0, c.block, {3});
        // Passing through system 1 makes choosing system 0 a change, so the tab reads the block
        // only() just rewrote.
        choose("ComboBox16", 1);
        choose("ComboBox16", 0);
        choose("ComboBox17", c.block);
        ASSERT_EQ(window->document()->selection().conversation, 3);
        // SpeedButton26 pops up PopupMenu1, where only the block's menu may be visible. The popup
        // is hidden again before the next case.
        find<QToolButton>("SpeedButton26")->click();
        for (const char* menu : {"FuneralConversationMenu", "OfficeConversationMenu",
                                 "CeremonyConversationMenu", "BriefingRoomMenu", "TalktoTumblerMenu"})
            EXPECT_EQ(window->findChild<QMenu*>(menu)->menuAction()->isVisible(), std::string(menu) == c.menu)
                << menu;
        window->findChild<QMenu*>("PopupMenu1")->hide();
    }
}

// The commands box is read-only: its menu copies, and pastes or cuts nothing.
TEST_F(BriefingTab, TheCommandsBoxRefusesPasteAndCut) {
    only(2, 0, {0});
    conversation(2, 0, 0).Lines[0].Commands = "[1]:0;";
    choose("ComboBox16", 2);
    auto* box = find<QLineEdit>("Edit2");
    ASSERT_EQ(box->text(), "[1]:0;");
    QApplication::clipboard()->setText("[7]:0;");
    box->selectAll();
    window->findChild<QAction*>("MenuItem157")->trigger();
    window->findChild<QAction*>("MenuItem158")->trigger();
    EXPECT_EQ(box->text(), "[1]:0;");
    EXPECT_EQ(conversation(2, 0, 0).Lines[0].Commands, "[1]:0;");
    window->findChild<QAction*>("MenuItem156")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "[1]:0;");
}

// An empty text gives the bare entry, and $NEW_LINE shows as a blank. The long sentence keeps its
// first 40 characters, ending at "at", followed by an ellipsis. A single long word has no blank to
// cut at, so it is cut mid-word.
TEST_F(BriefingTab, LineEntriesShowTheFirstWordsOfTheirText) {
    struct Case {
        const char* text;
        const char* entry;
    } const cases[] = {
        {"", "TEXT 0"},
        {"Short one", "TEXT 0 \u2013 Short one"},
        {"Fly$NEW_LINEhome", "TEXT 0 \u2013 Fly home"},
        {"Pilots, the convoy leaves the station at dawn tomorrow", // cut at a word
         "TEXT 0 \u2013 Pilots, the convoy leaves the station at\u2026"},
        {"Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", // no word to cut at
         "TEXT 0 \u2013 Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\u2026"},
    };
    for (const Case& c : cases) {
        only(2, 0, {2});
        conversation(2, 0, 2).Lines[0].Text = c.text;
        conversation(2, 0, 2).Lines[1].Active = true;
        conversation(2, 0, 2).Lines[1].Text = "Second";
        // Passing through system 3 makes choosing system 2 a change, so the tab reads the
        // rewritten lines each round.
        choose("ComboBox16", 3);
        choose("ComboBox16", 2);
        EXPECT_EQ(items("ComboBox1"),
                  (QStringList{QString::fromUtf8(c.entry), QString::fromUtf8("TEXT 1 \u2013 Second")}))
            << c.text;
    }
}

// $NEW_LINE becomes a real line break in the preview's label. For each colour entry, the centre
// pixel of its 16 × 16 icon must equal the label's text colour once the entry is triggered; the
// entry at index 9 of the list stores TextColor 9.
TEST_F(BriefingTab, PreviewShowsTheLineTextInItsColourAndTheMenuShowsSwatches) {
    only(2, 0, {2});
    choose("ComboBox16", 2);
    find<QLineEdit>("Edit1")->clear();
    type("Edit1", "Go$NEW_LINEnow");
    QLabel* text = window->briefingTab()->preview()->textLabel();
    EXPECT_EQ(text->text(), "Go\nnow");

    QMenu* colours = window->findChild<QMenu*>("TextColorMenu");
    for (QAction* a : colours->actions()) {
        if (a->isSeparator())
            continue;
        const QColor swatch = a->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
        a->trigger();
        EXPECT_EQ(text->palette().color(QPalette::WindowText), swatch) << a->text().toStdString();
    }
    colours->actions().at(9)->trigger();
    EXPECT_EQ(current().TextColor, 9);
}

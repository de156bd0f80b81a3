/*
 * The Find dock, Replace and the compare-with-saved window are exercised on a bundled module
 * project. Their results appear in QTreeWidgets where groups hold result rows, and firstLeaf picks
 * the first row. The tests activate rows through itemActivated and then read the document's
 * selection. Undo on the document's stack is checked against project text taken before the edit.
 */
#include "GuiFixture.h"

#include "core/project/ProjectLoader.h"
#include "gui/check/CompareWindow.h"
#include "gui/check/FindPanel.h"
#include "gui/check/ResultTree.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

void settle() {
    // A second pass delivers events posted by handlers that ran during the first.
    QApplication::processEvents();
    QApplication::processEvents();
}

// The first result row under the groups.
QTreeWidgetItem* firstLeaf(QTreeWidget* tree) {
    QTreeWidgetItem* item = tree->topLevelItem(0);
    // It follows first children down to a row with none. It gives null for an empty tree, and a
    // childless top-level item is itself the leaf.
    while (item && item->childCount() > 0)
        item = item->child(0);
    return item;
}

} // namespace

// Ctrl+F opens the dock; the matches come grouped under system and mission,
// the match marked in its text, and a double-click goes to the field.
TEST_F(GuiTest, FindListsMatchesByPlaceAndJumpsToTheField) {
    window->show();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    window->SetInterfaceLanguage("en");
    find<QAction>("ActionFind")->trigger();
    settle();
    EXPECT_TRUE(find<QDockWidget>("FindDock")->isVisible());
    EXPECT_FALSE(find<QPushButton>("ReplaceAllButton")->isVisible());
    slgui::FindPanel* panel = window->findPanel();
    find<QLineEdit>("FindText")->setText(QStringLiteral("Nav 2"));
    find<QCheckBox>("FindMatchCase")->setChecked(true); // searches at once
    ASSERT_FALSE(panel->matches().empty());
    QTreeWidget* list = find<QTreeWidget>("FindResults");
    QTreeWidgetItem* system = list->topLevelItem(0);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->text(0), "Cessaly");
    ASSERT_GT(system->childCount(), 0);
    EXPECT_EQ(system->child(0)->text(0), "Mission 1");
    QTreeWidgetItem* leaf = firstLeaf(list);
    ASSERT_NE(leaf, nullptr);
    const sl::TextMatch first = panel->matches()[0];
    EXPECT_EQ(first.ref.scope, sl::Scope::NavPoint);
    // The leaf names the scope, the item number with its name, and the field; the second column
    // holds the field's text.
    EXPECT_EQ(leaf->text(0), QStringLiteral("nav point %1 (Nav 2), Nav point name").arg(first.ref.item));
    EXPECT_EQ(leaf->text(1), "Nav 2");
    // "Nav 2" is five characters matched from the start of the text, so the span is 0 and 5.
    EXPECT_EQ(leaf->data(1, slgui::kSpanBeginRole).toInt(), 0);
    EXPECT_EQ(leaf->data(1, slgui::kSpanLengthRole).toInt(), 5);

    slgui::ProjectDocument* doc = window->document();
    // Another mission is selected first, so the jump after activation can be seen in the
    // selection.
    doc->selectMission(2, 1);
    settle();
    // itemActivated is the signal a double-click raises, so the panel's handler runs as it would
    // for a user.
    emit list->itemActivated(leaf, 0);
    settle();
    const sl::Selection& sel = doc->selection();
    EXPECT_EQ(sel.system, first.ref.system);
    EXPECT_EQ(sel.mission, first.ref.mission);
    EXPECT_EQ(sel.tab, 0);
    EXPECT_EQ(sel.navPoint, first.ref.item);

    // A bad expression is a message in the panel, not a crash; a replace asks for a fix.
    find<QCheckBox>("FindRegex")->setChecked(true);
    // The unclosed parenthesis makes an invalid expression. The panel must come back with no
    // matches and a summary naming the problem.
    find<QLineEdit>("FindText")->setText(QStringLiteral("Nav ("));
    panel->refresh();
    EXPECT_TRUE(panel->matches().empty());
    EXPECT_TRUE(find<QLabel>("FindSummary")->text().contains("character"))
        << find<QLabel>("FindSummary")->text().toStdString();
}

// Replace all is one undo step; undo gives back the very bytes that were saved,
// and the results follow the edit.
TEST_F(GuiTest, ReplaceAllIsOneUndoStepBackToTheSavedBytes) {
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    slgui::ProjectDocument* doc = window->document();
    // The project text before any edit is the reference that undo must restore exactly.
    const std::string saved = sl::ProjectText(*doc->project());
    find<QAction>("ActionReplace")->trigger();
    settle();
    slgui::FindPanel* panel = window->findPanel();
    find<QLineEdit>("FindText")->setText(QStringLiteral("Nav"));
    find<QLineEdit>("ReplaceText")->setText(QStringLiteral("Point"));
    panel->refresh();
    const size_t before = panel->matches().size();
    ASSERT_GT(before, 1u);
    const int steps = doc->undoStack()->count();
    find<QPushButton>("ReplaceAllButton")->click();
    settle();
    // However many matches were replaced, the stack grows by exactly one command.
    EXPECT_EQ(doc->undoStack()->count(), steps + 1);
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(panel->matches().empty());
    EXPECT_EQ(mission(1, 0).Spheres[1].Name, "Point 1");

    doc->undoStack()->undo();
    EXPECT_EQ(sl::ProjectText(*doc->project()), saved);
    EXPECT_FALSE(doc->isModified());
    // The results are rebuilt after the panel's delay, so the test waits past it before counting
    // again.
    QTest::qWait(slgui::FindPanel::kDelayMs + 200);
    EXPECT_EQ(panel->matches().size(), before);

    // A replacement a field refuses changes nothing and names the field.
    find<QLineEdit>("ReplaceText")->setText(QStringLiteral("a|b"));
    find<QPushButton>("ReplaceAllButton")->click();
    EXPECT_EQ(doc->undoStack()->count(), steps + 1);
    ASSERT_FALSE(prompts.errors.isEmpty());
    EXPECT_TRUE(prompts.errors.last().contains("Nav point name")) << prompts.errors.last().toStdString();
    EXPECT_EQ(sl::ProjectText(*doc->project()), saved);

    // Replace: only the selected match.
    panel->list()->setCurrentItem(firstLeaf(panel->list()));
    find<QLineEdit>("ReplaceText")->setText(QStringLiteral("Point"));
    find<QPushButton>("ReplaceButton")->click();
    EXPECT_EQ(panel->matches().size(), before - 1);
}

// The changes since the last save, field by field; a double-click goes there.
TEST_F(GuiTest, CompareWithSavedFileListsTheUnsavedChanges) {
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    window->SetInterfaceLanguage("en");
    slgui::ProjectDocument* doc = window->document();
    // Slot 3 of system 2, mission 0, gets Side 1, which gives a single difference from the saved
    // file.
    ASSERT_TRUE(doc->setField({sl::Scope::ShipSlot, 2, 0, 3}, {sl::Field::Side}, 1, false));
    find<QAction>("ActionCompareSaved")->trigger();
    slgui::CompareWindow* compare = window->compareWindow();
    ASSERT_NE(compare, nullptr);
    ASSERT_EQ(compare->differences().size(), 1u);
    QTreeWidgetItem* leaf = firstLeaf(compare->list());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->text(0), "Slot 3, Side");
    // The new value column shows the list entry for 1, and the tooltip shows the raw stored
    // number.
    EXPECT_EQ(leaf->text(2), QString::fromStdString(project().profile.lists.Sides[1]))
        << "as the page shows it";
    EXPECT_EQ(leaf->toolTip(2), "Stored value: 1");
    emit compare->list()->itemActivated(leaf, 0);
    settle();
    EXPECT_EQ(doc->selection().system, 2);
    EXPECT_EQ(doc->selection().shipSlot, 3);
    // Undone, nothing differs any more.
    doc->undoStack()->undo();
    // After undo the window is refreshed by hand, and then the project equals the saved file
    // again.
    compare->refresh();
    EXPECT_TRUE(compare->differences().empty());
}

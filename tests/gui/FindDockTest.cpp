// The Find dock as a user meets it: opened with Ctrl+F beside the problems,
// told about a new or opened project at once, and searching within a budget.
#include "GuiFixture.h"

#include "gui/check/FindPanel.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

QString findText(const char* source) {
    return QCoreApplication::translate("slgui::FindPanel", source);
}

} // namespace

// After New or Open the dock says at once what it can do, without a keystroke;
// the matches of a project before do not outlive it.
TEST_F(GuiTest, FindDockFollowsNewAndOpenAtOnce) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QLabel* summary = find<QLabel>("FindSummary");
    ASSERT_TRUE(find<QDockWidget>("FindDock")->isVisible());
    EXPECT_EQ(summary->text(), findText("No project open."));

    newProject(0);
    EXPECT_EQ(summary->text(), findText("Type what to find."));

    QLineEdit* edit = find<QLineEdit>("FindText");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Nav 1"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->findPanel()->matches().empty(), 5000);
    const size_t inNew = window->findPanel()->matches().size();

    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    EXPECT_NE(summary->text(), findText("No project open."));
    EXPECT_TRUE(window->findPanel()->matches().empty()) << "the matches of the project before are gone";
    QTRY_VERIFY_WITH_TIMEOUT(!window->findPanel()->matches().empty(), 5000);
    EXPECT_NE(window->findPanel()->matches().size(), inNew) << "the opened project's matches";
}

// Beside the problems panel the search box keeps a usable size and the list
// some rows, at the smallest supported window and at a wide one.
TEST_F(GuiTest, FindDockBesideProblemsKeepsItsSearchBoxUsable) {
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 700)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (!find<QDockWidget>("ProblemsDock")->isVisible())
            find<QAction>("ActionShowProblems")->trigger();
        window->activateWindow();
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QApplication::processEvents();
        QTest::qWait(50);
        ASSERT_TRUE(find<QDockWidget>("ProblemsDock")->isVisible());
        QDockWidget* dock = find<QDockWidget>("FindDock");
        ASSERT_TRUE(dock->isVisible());
        QLineEdit* edit = find<QLineEdit>("FindText");
        const QRect inDock(edit->mapTo(dock, QPoint(0, 0)), edit->size());
        EXPECT_GE(edit->width(), 160) << "the search box, not squeezed";
        EXPECT_GE(edit->height(), edit->sizeHint().height());
        EXPECT_TRUE(dock->rect().contains(inDock)) << "the whole box is shown";
        QTreeWidget* list = find<QTreeWidget>("FindResults");
        EXPECT_GE(list->height(), list->fontMetrics().height() * 3);
        EXPECT_LE(window->width(), size.width()) << "the dock does not widen the window";
        EXPECT_LE(window->height(), size.height());
    }
}

// A search has one budget: when it runs out the dock says where it stopped,
// and Replace all then changes nothing.
TEST_F(GuiTest, FindDockStopsAtItsBudgetAndSaysSo) {
    window->show();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    window->SetInterfaceLanguage("en");
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    slgui::FindPanel* panel = window->findPanel();
    QLabel* summary = find<QLabel>("FindSummary");
    QLineEdit* edit = find<QLineEdit>("FindText");

    panel->setLimits(sl::SearchLimits{10.0, 2});
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("a"));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->matches().empty(), 5000);
    EXPECT_EQ(panel->matches().size(), 2u);
    EXPECT_EQ(summary->text(), "The search stopped after 2 matches. Make the search more specific.");

    panel->setLimits(sl::SearchLimits{1e-9, 10000});
    QTest::keyClicks(edit, QStringLiteral("n"));
    QTRY_VERIFY_WITH_TIMEOUT(summary->text().contains(" s: "), 5000);
    EXPECT_TRUE(summary->text().startsWith("The search stopped after")) << summary->text().toStdString();
    EXPECT_FALSE(panel->searching());

    const int steps = window->document()->undoStack()->count();
    QLineEdit* replace = find<QLineEdit>("ReplaceText");
    replace->setFocus();
    QTest::keyClicks(replace, QStringLiteral("x"));
    QTest::mouseClick(find<QPushButton>("ReplaceAllButton"), Qt::LeftButton);
    EXPECT_EQ(window->document()->undoStack()->count(), steps);
    ASSERT_FALSE(prompts.errors.isEmpty());
    EXPECT_TRUE(prompts.errors.last().contains("the search stopped after"))
        << prompts.errors.last().toStdString();
}

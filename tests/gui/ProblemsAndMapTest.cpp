#include "GuiFixture.h"

#include "gui/app/ExportRunner.h"
#include "gui/check/ProblemsPanel.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/NavMapView.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>

namespace fs = std::filesystem;

namespace {

void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// A press, a move and a release with the left button held, as a hand does it.
void drag(QWidget* viewport, QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF global = viewport->mapToGlobal(QPointF(from));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), global, Qt::LeftButton, Qt::LeftButton, mods);
    QApplication::sendEvent(viewport, &press);
    settle();
    for (int i = 1; i <= 4; ++i) {
        const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * (i / 4.0);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         mods);
        QApplication::sendEvent(viewport, &move);
        settle();
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), viewport->mapToGlobal(QPointF(to)),
                        Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(viewport, &release);
    settle();
}

} // namespace

// The bundled project is clean; a fault shows up after the edits settle, and a
// double-click goes to the slot's page and puts the focus on the field.
TEST_F(GuiTest, ProblemsPanelFollowsEditsAndJumpsToTheField) {
    window->show();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    slgui::ProblemsPanel* panel = window->problemsPanel();
    EXPECT_EQ(panel->list()->topLevelItemCount(), 0);

    // An edit through the document, as any window makes it: the panel waits.
    slgui::ProjectDocument* doc = window->document();
    const sl::ItemRef slot{sl::Scope::ShipSlot, 2, 0, 3};
    ASSERT_TRUE(doc->setField(slot, {sl::Field::WingLeader}, 20, false));
    EXPECT_EQ(panel->list()->topLevelItemCount(), 0) << "checked on the typing path";
    QTest::qWait(slgui::ProblemsPanel::kDelayMs + 200);
    ASSERT_EQ(panel->list()->topLevelItemCount(), 1);
    QTreeWidgetItem* item = panel->list()->topLevelItem(0);
    // Named as the windows name things; the codes stay in the tip.
    EXPECT_EQ(item->text(0), "Varnholm, Misja 1, Slot 3, Przywódca skrzydła");
    EXPECT_EQ(item->toolTip(0), "S2M0 Ship3 WingLeader");
    EXPECT_EQ(item->text(1), "wskazuje pusty slot 20");

    // Elsewhere first, then the jump.
    doc->selectMission(1, 1);
    settle();
    emit panel->list()->itemActivated(item, 0);
    settle();
    const sl::Selection& sel = doc->selection();
    EXPECT_EQ(sel.system, 2);
    EXPECT_EQ(sel.mission, 0);
    EXPECT_EQ(sel.tab, 0);
    EXPECT_EQ(sel.page, 2);
    EXPECT_EQ(sel.shipSlot, 3);
    EXPECT_EQ(find<QTabWidget>("PageControl1")->currentIndex(), 2);
    EXPECT_EQ(find<QComboBox>("ComboBox16")->currentIndex(), 2);
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), "WingLeader");

    // Undo takes the fault away again.
    doc->undoStack()->undo();
    QTest::qWait(slgui::ProblemsPanel::kDelayMs + 200);
    EXPECT_EQ(panel->list()->topLevelItemCount(), 0);
}

// "Test mission" with errors asks first; "no" starts nothing.
TEST_F(GuiTest, TestRunAsksWhenTheCheckFindsErrors) {
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    mission(1, 0).Ships[3].WingLeader = 40;
    window->document()->selectMission(1, 0);
    const auto exportBefore = fs::directory_iterator(dir / "Export") == fs::directory_iterator();
    prompts.answers = {false};
    window->exportRunner()->testMission();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains("1 błąd")) << prompts.questions[0].toStdString();
    EXPECT_TRUE(launcher.calls.isEmpty());
    EXPECT_EQ(fs::directory_iterator(dir / "Export") == fs::directory_iterator(), exportBefore)
        << "nothing exported";
}

// The map draws the used nav points; a click selects one on the nav point
// page; a drag moves it snapped to 500 as one undo step.
TEST_F(GuiTest, NavMapSelectsAndMovesNavPoints) {
    window->resize(1440, 940);
    window->show();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    slgui::ProjectDocument* doc = window->document();
    doc->selectMission(1, 0);
    settle();
    slgui::NavMapView* map = window->navMap()->view();
    EXPECT_EQ(map->drawnNavPoints(), 4);
    EXPECT_EQ(map->projection(), slgui::MapProjection::XZ);

    const sl::Vec3 before = mission(1, 0).Spheres[1].Center; // 18000, 0, 32000
    const QPoint at = map->mapFromScene(map->navPointPos(1));
    // Clicking a circle selects its nav point.
    drag(map->viewport(), at, at);
    EXPECT_EQ(doc->selection().navPoint, 1);
    EXPECT_EQ(find<QListWidget>("WeypointCombobox")->currentRow(), 1);
    EXPECT_EQ(mission(1, 0).Spheres[1].Center, before) << "a click moves nothing";

    const int depth = doc->undoStack()->count();
    // About 3000 units right and 1300 up in X–Z.
    const double pxPerUnit = map->transform().m11() / slgui::NavMapView::kScale;
    const QPoint to = at + QPoint(int(3000 * pxPerUnit), -int(1300 * pxPerUnit));
    drag(map->viewport(), at, to);
    const sl::Vec3 moved = mission(1, 0).Spheres[1].Center;
    EXPECT_EQ(moved.Y, before.Y);
    EXPECT_EQ(moved.X % 500, 0);
    EXPECT_EQ(moved.Z % 500, 0);
    EXPECT_NEAR(moved.X, before.X + 3000, 600);
    EXPECT_NEAR(moved.Z, before.Z + 1300, 600);
    EXPECT_EQ(doc->undoStack()->count(), depth + 1);
    EXPECT_EQ(find<QSpinBox>("SystemCenterX")->value(), moved.X) << "the nav point page follows";

    doc->undoStack()->undo();
    settle();
    EXPECT_EQ(mission(1, 0).Spheres[1].Center, before);
    EXPECT_EQ(map->navPointPos(1),
              QPointF(before.X / slgui::NavMapView::kScale, -before.Z / slgui::NavMapView::kScale))
        << "drawn back where it was";

    // Shift moves freely; the other projections move their own axes.
    window->navMap()->projectionBox()->setCurrentIndex(0); // X–Y
    settle();
    const QPoint xy = map->mapFromScene(map->navPointPos(1));
    const double px = map->transform().m11() / slgui::NavMapView::kScale;
    drag(map->viewport(), xy, xy + QPoint(int(777 * px), 0), Qt::ShiftModifier);
    const sl::Vec3 free = mission(1, 0).Spheres[1].Center;
    EXPECT_EQ(free.Z, before.Z);
    EXPECT_NE(free.X % 500, 0) << free.X;
}

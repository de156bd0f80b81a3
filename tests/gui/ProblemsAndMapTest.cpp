#include "GuiFixture.h"

#include "gui/app/ExportRunner.h"
#include "gui/check/ProblemsPanel.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/NavMapView.h"

#include <QApplication>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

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
    const QAbstractItemModel* rows = panel->list()->model();
    EXPECT_EQ(rows->rowCount(), 0);

    // An edit through the document, as any window makes it: the panel waits.
    slgui::ProjectDocument* doc = window->document();
    const sl::ItemRef slot{sl::Scope::ShipSlot, 2, 0, 3};
    ASSERT_TRUE(doc->setField(slot, {sl::Field::WingLeader}, 20, false));
    EXPECT_EQ(rows->rowCount(), 0) << "checked on the typing path";
    QTest::qWait(slgui::ProblemsPanel::kDelayMs + 200);
    ASSERT_EQ(rows->rowCount(), 1);
    const QModelIndex item = rows->index(0, 0);
    // Named as the windows name things; the tip adds the codes.
    EXPECT_EQ(item.data().toString(), "Varnholm, Misja 1, Slot 3, Przywódca skrzydła");
    EXPECT_EQ(item.data(Qt::ToolTipRole).toString(),
              "Varnholm, Misja 1, Slot 3, Przywódca skrzydła\nS2M0 Ship3 WingLeader");
    EXPECT_EQ(rows->index(0, 1).data().toString(), "wskazuje pusty slot 20");
    EXPECT_EQ(rows->headerData(1, Qt::Horizontal).toString(), "Problem");

    // Elsewhere first, then the jump.
    doc->selectMission(1, 1);
    settle();
    emit panel->list()->activated(item);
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
    EXPECT_EQ(rows->rowCount(), 0);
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

namespace {

// A wheel turn over the map, as the window system delivers it (positive: in).
void wheel(QWidget* viewport, QPoint at, int steps) {
    QWheelEvent e(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * steps),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &e);
    settle();
}

// The names on the map in view pixels, with their texts.
std::vector<std::pair<QString, QRectF>> labelRects(slgui::NavMapView* map) {
    std::vector<std::pair<QString, QRectF>> out;
    for (QGraphicsItem* item : map->labelItems()) {
        auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
        EXPECT_NE(text, nullptr);
        if (text)
            out.emplace_back(text->text(),
                             item->deviceTransform(map->viewportTransform()).mapRect(item->boundingRect()));
    }
    return out;
}

int overlappingLabels(slgui::NavMapView* map) {
    const auto labels = labelRects(map);
    int count = 0;
    for (size_t a = 0; a < labels.size(); ++a)
        for (size_t b = a + 1; b < labels.size(); ++b) {
            const QRectF common = labels[a].second.intersected(labels[b].second);
            count += common.width() > 0.01 && common.height() > 0.01 ? 1 : 0;
        }
    return count;
}

// The mission's nav points crowded together with one far away, so at a fit
// their names would pile up on each other.
void crowd(sl::Mission& m) {
    struct Nav {
        const char* name;
        int x, z, radius;
    };
    const Nav navs[] = {{"Alpha", 0, 0, 1000},     {"Bravo", 0, 0, 1000},
                        {"Charlie", 0, 150, 600},  {"Delta", 3000, 0, 1000},
                        {"Echo", 3000, 1500, 800}, {"Foxtrot", 1500, 800, 500},
                        {"Golf", -2000, 700, 700}, {"Far away", 60000, 40000, 2000}};
    for (int n = 0; n < 8; ++n) {
        m.Spheres[size_t(n)].Name = navs[n].name;
        m.Spheres[size_t(n)].Center = {navs[n].x, 0, navs[n].z};
        m.Spheres[size_t(n)].Radius = navs[n].radius;
    }
}

} // namespace

// Names never overlap: nav points at one spot share a label, the others sit
// beside their circles; zooming in separates what was shared.
TEST_F(GuiTest, NavMapLabelsNeverOverlap) {
    window->resize(1440, 940);
    window->show();
    window->resizeDocks({window->findChild<QDockWidget*>(QStringLiteral("NavMapDock"))}, {560},
                        Qt::Horizontal);
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    ASSERT_GE(project().limits().MaxWeypoint, 7);
    crowd(mission(1, 0));
    window->document()->selectMission(1, 0);
    settle();
    slgui::NavMapView* map = window->navMap()->view();
    ASSERT_EQ(map->drawnNavPoints(), 8);

    auto check = [&](const char* when) {
        EXPECT_EQ(overlappingLabels(map), 0) << when;
        // Every nav point named exactly once.
        QString all;
        for (const auto& [text, rect] : labelRects(map))
            all += text + QStringLiteral("\n");
        for (const char* name : {"0: Alpha", "1: Bravo", "2: Charlie", "3: Delta", "4: Echo", "5: Foxtrot",
                                 "6: Golf", "7: Far away"})
            EXPECT_EQ(all.count(QString::fromLatin1(name)), 1)
                << when << ": " << name << " in " << all.toStdString();
    };
    check("fitted");
    const auto fitted = labelRects(map);
    EXPECT_LT(fitted.size(), 8u) << "some nav points share a label";
    EXPECT_TRUE(std::any_of(fitted.begin(), fitted.end(), [](const auto& l) {
        return l.first.startsWith(QStringLiteral("0: Alpha, 1: Bravo"));
    }));

    // Closer in, around the crowd: the names come apart, except those at one spot.
    wheel(map->viewport(), map->mapFromScene(map->navPointPos(0)), 12);
    ASSERT_TRUE(map->zoomed());
    check("zoomed in");
    const auto zoomed = labelRects(map);
    EXPECT_GT(zoomed.size(), fitted.size());
    EXPECT_TRUE(std::any_of(zoomed.begin(), zoomed.end(),
                            [](const auto& l) { return l.first == QStringLiteral("3: Delta"); }));
    EXPECT_TRUE(std::any_of(zoomed.begin(), zoomed.end(), [](const auto& l) {
        return l.first.startsWith(QStringLiteral("0: Alpha, 1: Bravo"));
    })) << "the same spot stays one label";
}

// "Fit" fills the view with the mission; zooming in brings scroll bars and a
// finer grid, whose spacing the scale bar names.
TEST_F(GuiTest, NavMapFitsTheViewWithAGridAndScaleBar) {
    window->resize(1440, 940);
    window->show();
    window->resizeDocks({window->findChild<QDockWidget*>(QStringLiteral("NavMapDock"))}, {560},
                        Qt::Horizontal);
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    window->document()->selectMission(1, 0);
    settle();
    slgui::NavMapView* map = window->navMap()->view();
    QWidget* viewport = map->viewport();

    auto expectFitted = [&](const char* when) {
        EXPECT_FALSE(map->zoomed()) << when;
        EXPECT_FALSE(map->horizontalScrollBar()->isVisible()) << when;
        EXPECT_FALSE(map->verticalScrollBar()->isVisible()) << when;
        // The scene (circles and names) fills the view in one direction, with the margin.
        const QRectF shown = map->mapFromScene(map->sceneRect()).boundingRect();
        EXPECT_LE(shown.width(), viewport->width() + 1) << when;
        EXPECT_LE(shown.height(), viewport->height() + 1) << when;
        EXPECT_GE(std::max(shown.width() / viewport->width(), shown.height() / viewport->height()), 0.97)
            << when;
    };
    auto expectRoundGrid = [&](const char* when) {
        const double step = map->gridStep();
        const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
        const double lead = step / magnitude;
        EXPECT_TRUE(lead == 1 || lead == 2 || lead == 5) << when << ": " << step;
        const double pixels = step / slgui::NavMapView::kScale * map->transform().m11();
        EXPECT_GE(pixels, slgui::NavMapView::kMinGridPixels) << when;
        EXPECT_LT(pixels, slgui::NavMapView::kMinGridPixels * 2.5) << when;
        EXPECT_TRUE(map->scaleBarText().contains(QLocale().toString(qlonglong(step))))
            << when << ": " << map->scaleBarText().toStdString();
    };
    expectFitted("opened");
    expectRoundGrid("opened");
    const double fittedZoom = map->transform().m11();
    const double fittedStep = map->gridStep();

    wheel(viewport, viewport->rect().center(), 8);
    EXPECT_TRUE(map->zoomed());
    EXPECT_TRUE(map->horizontalScrollBar()->isVisible() || map->verticalScrollBar()->isVisible());
    expectRoundGrid("zoomed in");
    EXPECT_LT(map->gridStep(), fittedStep);

    QTest::mouseClick(window->navMap()->findChild<QToolButton*>(QStringLiteral("NavMapFit")), Qt::LeftButton);
    settle();
    expectFitted("Fit");
    EXPECT_NEAR(map->transform().m11(), fittedZoom, fittedZoom * 1e-9);

    // Out, below the fit: the scene is smaller than the view, nothing to scroll.
    wheel(viewport, viewport->rect().center(), -3);
    EXPECT_FALSE(map->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(map->verticalScrollBar()->isVisible());
    expectRoundGrid("zoomed out");
}

// Zoomed in, edits of the shown mission keep the zoom; an undo or redo that
// replaces the mission as a whole fits it again.
TEST_F(GuiTest, NavMapFitsAgainWhenUndoReplacesTheMission) {
    window->resize(1440, 940);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    slgui::ProjectDocument* doc = window->document();
    doc->selectMission(1, 0);
    settle();
    slgui::NavMapView* map = window->navMap()->view();
    const double fitted = map->transform().m11();

    // A bulk step: the whole mission moved far off.
    slgui::MissionContent moved = doc->captureMission(1, 0, slgui::PartModule);
    for (sl::MissionSphereItem& nav : moved.mission->Spheres)
        nav.Center.X += 400000;
    ASSERT_TRUE(doc->replaceMissionContent(1, 0, moved, QStringLiteral("Move all")));
    settle();
    EXPECT_FALSE(map->zoomed());
    const QPointF farCentre = map->mapToScene(map->viewport()->rect().center());

    // Zoomed in on nav point 1, a drag of it keeps the zoom.
    wheel(map->viewport(), map->mapFromScene(map->navPointPos(1)), 5);
    const double zoomed = map->transform().m11();
    ASSERT_GT(zoomed, fitted * 2);
    const QPoint at = map->mapFromScene(map->navPointPos(1));
    drag(map->viewport(), at, at + QPoint(40, 0), Qt::ShiftModifier);
    EXPECT_TRUE(map->zoomed());
    EXPECT_DOUBLE_EQ(map->transform().m11(), zoomed);

    // Ctrl+Z takes the drag back, still zoomed; the next one takes the move
    // of the whole mission back and fits it where it was.
    map->viewport()->setFocus();
    QTest::keyClick(map->viewport(), Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(map->zoomed());
    QTest::keyClick(map->viewport(), Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(map->zoomed());
    EXPECT_NEAR(map->transform().m11(), fitted, fitted * 1e-9);
    EXPECT_TRUE(map->sceneRect().contains(map->navPointPos(1)));

    // Redo, zoomed in: fitted around the moved mission again.
    wheel(map->viewport(), map->viewport()->rect().center(), 4);
    QTest::keyClick(map->viewport(), Qt::Key_Y, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(map->zoomed());
    EXPECT_NEAR(map->mapToScene(map->viewport()->rect().center()).x(), farCentre.x(), 1);
}

#include "GuiFixture.h"

#include "gui/document/ProjectDocument.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>

// The window as the designer has it: shown, active, and driven by key presses
// into the focused field.
class ShownWindow : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        window->resize(1024, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        choose("ComboBox16", 2);
    }
    // Focuses a box and selects its whole text with the keyboard.
    QWidget* focus(const char* name) {
        auto* w = find<QWidget>(name);
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(w->hasFocus()) << name;
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        return w;
    }
    QString shown(const char* spin) { return find<QAbstractSpinBox>(spin)->text(); }
    sl::Mission& current() { return mission(2, 0); }
    void showShipSlot(int k) {
        find<QTabWidget>("PageControl1")->setCurrentIndex(2);
        find<QListWidget>("MissionShipListBox")->setCurrentRow(k);
    }
};

// What is typed stays as typed until the edit ends; then the value is clamped
// to the box and stored (the speed box stores a tenth of what it shows).
TEST_F(ShownWindow, TypingIntoAScaledBoxIsNeverRewrittenMidEdit) {
    showShipSlot(2);
    const auto& limits = project().profile.ShipSpeedLimits;
    // A type fast enough for 255, and one slower than 900.
    int fast = -1, slow = -1;
    for (int t = 0; t < static_cast<int>(limits.size()); ++t) {
        if (fast < 0 && limits[size_t(t)] >= 260)
            fast = t;
        if (slow < 0 && limits[size_t(t)] > 0 && limits[size_t(t)] < 900)
            slow = t;
    }
    ASSERT_GE(fast, 0);
    ASSERT_GE(slow, 0);
    struct Case {
        int type;
        const char* typed;
        int stored;
    } cases[] = {{fast, "255", 25}, {slow, "900", limits[size_t(slow)] / 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        choose("ShipType", c.type);
        QWidget* box = focus("SpinEdit28");
        QString sofar;
        for (QChar ch : QString::fromLatin1(c.typed)) {
            sofar += ch;
            QTest::keyClick(box, ch.toLatin1());
            EXPECT_EQ(shown("SpinEdit28"), sofar) << "the box being typed into is never refilled";
        }
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(current().Ships[2].SpeedSize, c.stored);
        EXPECT_EQ(shown("SpinEdit28"), QString::number(c.stored * 10));
    }
}

// Ctrl+Z and Ctrl+Y act on the document's steps whatever field has the focus.
TEST_F(ShownWindow, UndoKeysActOnTheDocumentFromAFocusedField) {
    find<QListWidget>("WeypointCombobox")->setCurrentRow(1);
    const int radius = current().Spheres[1].Radius;
    QWidget* box = focus("SystemRadius");
    QTest::keyClicks(box, "9000");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(current().Spheres[1].Radius, 9000);
    EXPECT_EQ(window->findChild<QAction*>("ActionUndo")->text(), "Cofnij Promień");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(current().Spheres[1].Radius, radius);
    EXPECT_EQ(shown("SystemRadius"), QString::number(radius));
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(current().Spheres[1].Radius, 9000);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(current().Spheres[1].Radius, 9000) << "nothing left to redo";

    // A number still being typed, past the range, ends its edit first: the
    // whole typing is one step, and the undo takes it back.
    box = focus("SystemRadius");
    QTest::keyClicks(box, "99999");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(current().Spheres[1].Radius, 9000);
    EXPECT_EQ(shown("SystemRadius"), "9000");

    // The same from a text box.
    QWidget* name = focus("SystemWeypointName");
    const std::string before = current().Spheres[1].Name;
    QTest::keyClicks(name, "Gate");
    ASSERT_EQ(current().Spheres[1].Name, "Gate");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(current().Spheres[1].Name, before);
}

// Tab goes through the fields in reading order; help buttons are not in the chain.
TEST_F(ShownWindow, TabOrderFollowsTheLayoutAndSkipsHelpButtons) {
    find<QListWidget>("WeypointCombobox")->setCurrentRow(1);
    QWidget* wave = focus("SpinEdit13");
    QTest::keyClick(wave, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("SystemRadius"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("SystemCenterX"));
    for (QToolButton* b : window->findChildren<QToolButton*>())
        if (b->text() == "?") {
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
        }
}

// A window left alone does nothing: no layout cycles, whichever tab, mission
// and dock is shown.
TEST_F(ShownWindow, AnIdleWindowIsQuiet) {
    struct Counter : QObject {
        QWidget* window = nullptr;
        int events = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize ||
                e->type() == QEvent::Show || e->type() == QEvent::Hide)
                ++events;
            // A cycle never lets the wait end: hiding the window breaks it, and the count fails the test.
            if (events == 5000)
                window->hide();
            return false;
        }
    };
    auto* dock = window->findChild<QDockWidget*>("NavMapDock");
    ASSERT_TRUE(dock->isVisible());
    // The nav map at every width the dock can take: fitting the mission must
    // never change the room it fits into.
    choose("ComboBox16", 1);
    choose("ComboBox17", 1);
    for (int height = 600; height <= 1000; height += 40)
        for (int width = 200; width <= 520; width += 6) {
            Counter counter;
            counter.window = window.get();
            qApp->installEventFilter(&counter);
            window->resize(1200, height);
            window->resizeDocks({dock}, {width}, Qt::Horizontal);
            QTest::qWait(5);
            qApp->removeEventFilter(&counter);
            ASSERT_LT(counter.events, 5000) << "dock width " << width << ", window height " << height;
            if (!window->isVisible())
                window->show();
        }
    for (QSize size : {QSize(1024, 700), QSize(1600, 1000)}) {
        window->resize(size);
        for (int system : {1, 2}) {
            choose("ComboBox16", system);
            choose("ComboBox17", 1);
            for (int tab : {1, 2, 0}) {
                SCOPED_TRACE(std::to_string(size.width()) + " system " + std::to_string(system) + " tab " +
                             std::to_string(tab));
                Counter counter;
                counter.window = window.get();
                qApp->installEventFilter(&counter);
                find<QTabWidget>("PageControl2")->setCurrentIndex(tab);
                QTest::qWait(200); // settles
                const int settling = counter.events;
                QTest::qWait(500);
                qApp->removeEventFilter(&counter);
                EXPECT_LT(counter.events - settling, 20);
                EXPECT_LT(counter.events, 5000);
            }
        }
    }
}

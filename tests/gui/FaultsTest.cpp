/*
 * Each test starts from a new project and drives a widget the way a user's action reaches it: a
 * delivered wheel event, typed keys, a combo pick, a clipboard text or a toolbar action. It then
 * checks both the widget and the stored project. current() reads mission(1, 0) of that project.
 * selectNavPoint and selectSlot move the row of the list widgets that the pages follow. The
 * prompts recorder supplies the file answers and yes/no answers that save and open ask for.
 */
#include "GuiFixture.h"

#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace fs = std::filesystem;

// Faults found by using the editor as a designer would, each driven the way a
// user triggers it.
class Faults : public GuiTest {
protected:
    // Every test begins on the first offered game with entry 1 picked in ComboBox16, so the pages
    // refer to a loaded mission.
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        choose("ComboBox16", 1);
    }
    sl::Mission& current() { return mission(1, 0); }
    void selectNavPoint(int n) { find<QListWidget>("WeypointCombobox")->setCurrentRow(n); }
    void selectSlot(int k) { find<QListWidget>("MissionShipListBox")->setCurrentRow(k); }
    // A wheel turn over a widget, as the window system delivers it.
    void wheel(QWidget* w, int steps) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        // The y angle delta is -120 per step, one notch each toward the user, so steps = 3 gives
        // -360.
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // A spontaneous event goes down the same path as window-system input, so code that treats
        // synthetic and real wheel events differently sees this one as real.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(w, &e);
    }
    // Types into a spin box and ends the edit as leaving the box does.
    void typeNumber(const char* spin, const QString& digits) {
        auto* s = find<QSpinBox>(spin);
        // Focus and a full selection make the typed digits replace the old value rather than being
        // inserted into it.
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, digits);
        QTest::keyClick(s, Qt::Key_Enter);
        // The box keeps focus in the test, so the signal that leaving the box would raise is
        // emitted by hand.
        emit s->editingFinished();
    }
};

TEST_F(Faults, TheWheelScrollsThePageAndEditsNothing) {
    window->resize(1024, 700);
    window->show();
    QApplication::processEvents();
    selectNavPoint(1);
    choose("SystemShip3", 6);
    auto* box = find<QComboBox>("SystemShip3");
    QScrollArea* area = nullptr;
    for (QWidget* p = box->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea*>(p);
    ASSERT_TRUE(area);
    area->setFocus();
    // The combo box must not have focus here; the end of the test shows that a focused box does
    // take the wheel.
    ASSERT_FALSE(box->hasFocus());
    const int before = area->verticalScrollBar()->value();
    wheel(box, 3);
    // The combo box for nav point 1 stores into Spheres[1].Ships[2], so both the model and the box
    // must still hold 6.
    EXPECT_EQ(current().Spheres[1].Ships[2], 6);
    EXPECT_EQ(box->currentIndex(), 6);
    // At 1024 x 700 the page may fit without scrolling, and then there is no scroll position to
    // compare.
    if (area->verticalScrollBar()->maximum() > 0) {
        EXPECT_NE(area->verticalScrollBar()->value(), before) << "the page scrolls instead";
    }
    auto* spin = find<QSpinBox>("SystemRadius");
    const int radius = spin->value();
    wheel(spin, 2);
    EXPECT_EQ(spin->value(), radius);

    // With focus the wheel works as before.
    box->setFocus();
    wheel(box, 1);
    EXPECT_NE(box->currentIndex(), 6);
}

TEST_F(Faults, TypedNumbersPastTheRangeAreClampedNotCut) {
    selectNavPoint(2);
    struct Case {
        const char* spin;
        const char* typed;
        int shown;
    } cases[] = {
        {"SystemRadius", "40000", find<QSpinBox>("SystemRadius")->maximum()},
        {"SpinEdit13", "150", 100},
    };
    for (const Case& c : cases) {
        typeNumber(c.spin, c.typed);
        EXPECT_EQ(find<QSpinBox>(c.spin)->value(), c.shown) << c.spin;
    }
    // SpinEdit13 on nav point 2 writes Spheres[2].Wave, so the clamped 100 is also the stored
    // value.
    EXPECT_EQ(current().Spheres[2].Wave, 100);
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    typeNumber("SpinEdit2", "300");
    // Typing 300 stores 255 in Info.Carrier.
    EXPECT_EQ(current().Info.Carrier, 255);

    find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    selectSlot(2);
    choose("ShipType", 1);
    // The cap depends on the ship type chosen above. For a limit of 300, typing 420 shows 300 and
    // stores SpeedSize 30, the limit divided by 10.
    const int limit = project().profile.ShipSpeedLimits[1];
    typeNumber("SpinEdit28", QString::number(limit + 120));
    EXPECT_EQ(find<QSpinBox>("SpinEdit28")->value(), limit);
    EXPECT_EQ(current().Ships[2].SpeedSize, limit / 10);
}

TEST_F(Faults, OrdersOutsideTheTargetTableAreStored) {
    find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    selectSlot(3);
    choose("MissionType", 2); // a ship target
    choose("TargetShip", 5);
    ASSERT_EQ(current().Ships[3].Target, 5);
    const int recon = find<QComboBox>("MissionType")->findText("Recon");
    // The index must lie past 11, outside the entries that pick a target kind, for this case to be
    // tested at all.
    ASSERT_GT(recon, 11);
    choose("MissionType", recon);
    EXPECT_EQ(current().Ships[3].MissionType, recon);
    // Switching the order keeps the earlier target 5 and leaves its box shown.
    EXPECT_EQ(current().Ships[3].Target, 5) << "the target stays";
    EXPECT_FALSE(find<QWidget>("TargetShip")->isHidden());
}

TEST_F(Faults, TheWingNameDropsATypedBar) {
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* box = find<QComboBox>("ComboBox18");
    box->setFocus();
    box->lineEdit()->clear();
    QTest::keyClicks(box, "Red|Wing");
    // The bar is dropped from what was typed, both in the stored wing name and in the box's text.
    EXPECT_EQ(current().Info.WingName, "RedWing");
    EXPECT_EQ(box->currentText(), "RedWing");
}

TEST_F(Faults, PastedLineBreaksBecomeBlanks) {
    selectNavPoint(1);
    auto* edit = find<QLineEdit>("SystemRadarMapText");
    edit->setText("a");
    edit->end(false);
    // The clipboard holds both a CR LF and a bare LF. None of them may reach the nav point text
    // after the action runs.
    QApplication::clipboard()->setText("b\r\nc\nd");
    window->findChild<QAction*>("MenuItem151")->trigger();
    EXPECT_EQ(current().FlightPath[1].Text.find_first_of("\r\n"), std::string::npos)
        << current().FlightPath[1].Text;
}

TEST_F(Faults, SaveAndExportSayWhatTheyDid) {
    const fs::path file = dir / "said.ini";
    // The queued answer is taken by the save dialog prompt, so the save writes to said.ini without
    // any real dialog.
    prompts.fileAnswers << QString::fromStdString(file.string());
    window->findChild<QToolButton*>("ToolButton4")->click();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("said.ini"));
    window->findChild<QAction*>("MenuItem137")->trigger();
    // No packing tool in the bundled directory: the export says so.
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("narzędzia pakującego"))
        << window->statusBar()->currentMessage().toStdString();
    // The message text is matched exactly as the program shows it.
    window->findChild<QAction*>("MenuItem136")->trigger();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("Wyeksportowano"))
        << window->statusBar()->currentMessage().toStdString();
}

// Looking at a mission must not change what is saved: every bundled project,
// every tab and page, every mission, nav point and ship slot shown, then saved.
TEST(BundledProjects, ViewingEverythingSavesTheSameBytes) {
    // GuiTestHost stands in for the fixture because this is a plain TEST that loops over every
    // offered game itself.
    GuiTestHost host;
    for (int game : host.window().games().offeredGames()) {
        SCOPED_TRACE("game " + std::to_string(game));
        ASSERT_TRUE(host.window().NewProject(game));
        sl::Project& p = *host.window().project();
        const fs::path unseen = host.dir() / "unseen.ini", seen = host.dir() / "seen.ini";
        // The project is saved before anything is shown, which gives the bytes to compare against.
        sl::SaveProject(unseen, p);
        slgui::ProjectDocument& doc = *host.window().document();
        const sl::Limits& l = p.limits();
        const int tabs = p.family() == sl::GameFamily::Sl2 ? 1 : 3; // the second family edits missions only
        for (int tab = 0; tab < tabs; ++tab)
            for (int s = 0; s <= l.MaxSystem; ++s)
                for (int m = 0; m <= l.MaxMission; ++m) {
                    doc.selectMission(s, m);
                    // (s + m) % 3 rotates the page across missions, e.g. s = 1, m = 1 shows page
                    // 2.
                    doc.selectPage(tab, (s + m) % 3);
                    for (int n = 0; n <= l.MaxWeypoint; ++n)
                        doc.selectNavPoint(n);
                    for (int k = 0; k <= l.MaxShipSlot; ++k)
                        doc.selectShipSlot(k);
                }
        sl::SaveProject(seen, p);
        // The two files must match byte for byte, and no message may have been raised while the
        // pages were shown.
        EXPECT_EQ(*sl::readFile(seen), *sl::readFile(unseen));
        EXPECT_TRUE(host.prompts.messages.isEmpty()) << host.prompts.messages.join('\n').toStdString();
    }
}

// A project opened with the wrong game: the load error names the place, and
// the game the project's "[Config]" names is offered.
TEST_F(Faults, OpeningWithTheWrongGameOffersTheRightOne) {
    const fs::path file = dir / "sl2_project.ini";
    // The file is saved by the game at offered position 3 and then opened while the game at
    // position 0 is current.
    ASSERT_TRUE(window->NewProject(3));
    sl::SaveProject(file, project());
    ASSERT_TRUE(window->NewProject(0));
    // The first question is declined: the open fails and the project already open is kept. The
    // second is accepted and opens the file with the game it names.
    prompts.answers = {false};
    EXPECT_FALSE(window->OpenProject(0, QString::fromStdString(file.string())));
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains("Ten projekt jest dla gry Starlance 2; otworzyć go z tą grą?"))
        << prompts.questions[0].toStdString();
    EXPECT_EQ(project().profile.Game, "sl1") << "the open project stays";
    prompts.answers = {true};
    EXPECT_TRUE(window->OpenProject(0, QString::fromStdString(file.string())));
    EXPECT_EQ(project().profile.Game, "sl2");
}

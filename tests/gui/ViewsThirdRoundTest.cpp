/*
 * Checks the main window's views in the Polish interface: briefing scene menus, dialogs opened
 * from the editor, the settings language list, comparison, layout at small sizes, the problems
 * panel, the campaign map and search. Each test builds its state through the document or through
 * widgets found by object name, then checks both the shown text and the stored model, so a view
 * that shows one value and stores another fails. The fixture switches to Polish before it creates
 * a project of game 0. onlyConversation leaves a mission with a single active conversation and
 * line, so the scene menus edit a known line. The namespace helpers flush pending events, flatten
 * result trees into their leaf rows and flatten nested menus into ordered caption lists.
 */
#include "GuiFixture.h"

#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "gui/app/SettingsDialog.h"
#include "gui/authoring/TemplateCommands.h"
#include "gui/authoring/TemplateDialogs.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/CampaignMapView.h"
#include "gui/campaign_briefing/ScenePreview.h"
#include "gui/check/CompareWindow.h"
#include "gui/check/ProblemsPanel.h"
#include "gui/common/Bindings.h"
#include "gui/document/ProjectDocument.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWheelEvent>

#include <functional>

namespace fs = std::filesystem;

namespace {

// Three passes of event processing let layout and updates posted during an earlier pass run as
// well; a single pass can leave such events queued.
void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Every result row under the groups of a result tree.
QList<QTreeWidgetItem*> leaves(QTreeWidget* tree) {
    QList<QTreeWidgetItem*> out;
    // The walk is held in a std::function so the lambda can call itself; a top-level group with no
    // children is counted as a leaf itself.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (item->childCount() == 0)
            out << item;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return out;
}

// The texts of a menu's entries and of its submenus' entries, in order.
QStringList entryTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) {
        // A submenu adds its title with a trailing colon and then its own entries, so the same
        // captions under different submenus give different lists; separators are dropped.
        if (a->menu())
            out << a->menu()->title() + ":" << entryTexts(a->menu());
        else if (!a->isSeparator())
            out << a->text();
    }
    return out;
}

} // namespace

// The windows of the views in the Polish default, a project of the first game open.
class Views : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        window->SetInterfaceLanguage("pl");
        newProject(0);
    }
    sl::ConversionBlock& conversation(int s, int m, int c) {
        return project().briefing->conversation(s, m, c);
    }
    // Only conversation c of system s, mission m is active, with line 0.
    void onlyConversation(int s, int m, int c) {
        for (int k = 0; k < sl::kConversationCapacity; ++k)
            conversation(s, m, k) = {};
        conversation(s, m, c).Active = true;
        conversation(s, m, c).Lines[0].Active = true;
    }
    QAction* entry(const char* menu, const QString& text) {
        // Searches every action under the named menu, submenus included, by exact caption; if none
        // matches, it records a failure and returns null.
        for (QAction* a : window->findChild<QMenu*>(menu)->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << menu << " has no entry " << text.toStdString();
        return nullptr;
    }
    QWidget* scrollArea(const char* name) { return find<QScrollArea>(name); }
    bool scrollsSideways(const char* area) {
        // A horizontal scroll bar whose maximum is above zero means the content is wider than the
        // viewport.
        return find<QScrollArea>(area)->horizontalScrollBar()->maximum() > 0;
    }
};

// The scene menus' entries are given captions: the same in Polish and
// English, never a submenu of translated entries beside given ones, and they
// are found and chosen by those captions in the Polish default.
TEST_F(Views, SceneMenusKeepTheirGivenCaptions) {
    // Index 2 of PageControl2 is the briefing tab that owns these scene menus.
    find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    onlyConversation(2, 0, 0);
    choose("ComboBox16", 2);
    const char* menus[] = {"BriefingRoomMenu", "DebriefingMenu", "TalktoTumblerMenu",
                           "FuneralConversationMenu", "TextColorMenu"};
    QStringList polish;
    for (const char* m : menus)
        polish << entryTexts(window->findChild<QMenu*>(m));
    // Captions are read again in English and must be identical, so none of these entries goes
    // through translation.
    window->SetInterfaceLanguage("en");
    QStringList english;
    for (const char* m : menus)
        english << entryTexts(window->findChild<QMenu*>(m));
    window->SetInterfaceLanguage("pl");
    EXPECT_EQ(polish, english) << polish.join(" | ").toStdString() << "\n"
                               << english.join(" | ").toStdString();

    const sl::DialogLine& line = conversation(2, 0, 0).Lines[0];
    // An animation entry writes its number to Foreground and sets Background to -1. A background
    // entry writes its number to Background and sets Foreground to 20. The none background stores
    // -2, although its caption ends in (-1).
    entry("BriefingRoomMenu", "Animation 3 (2)")->trigger();
    EXPECT_EQ(line.Background, -1);
    EXPECT_EQ(line.Foreground, 2);
    entry("BriefingRoomMenu", "Background 2 (1)")->trigger();
    EXPECT_EQ(line.Background, 1);
    EXPECT_EQ(line.Foreground, 20);
    entry("BriefingRoomMenu", "Background (None) (-1)")->trigger();
    EXPECT_EQ(line.Background, -2);

    // The funeral menu is checked on system 0, mission 0, with its own single conversation; its
    // preview entry stores -2 in Foreground.
    onlyConversation(0, 0, 0);
    choose("ComboBox16", 0);
    choose("ComboBox17", 0);
    entry("FuneralConversationMenu", "Prewiev Foreground (-2)")->trigger();
    EXPECT_EQ(conversation(0, 0, 0).Lines[0].Foreground, -2);
}

// "Add" of the command wizard is offered once a command and a text to jump
// to are chosen; until then its tip says what is missing.
TEST_F(Views, CommandWizardAddWaitsForACommandAndAJumpTarget) {
    window->setModalRunDialog(false);
    find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    onlyConversation(2, 0, 0);
    conversation(2, 0, 0).Lines[1].Active = true;
    choose("ComboBox16", 2);
    bool ran = false;
    // The runner gets the wizard and returns its result code, so the test drives the dialog inside
    // this callback and then rejects it.
    window->briefingTab()->setDialogRunner([&](QDialog& d) {
        ran = true;
        d.show();
        auto* add = d.findChild<QToolButton*>("SpeedButton9");
        auto* commands = d.findChild<QComboBox*>("CommandsBox");
        auto* jumps = d.findChild<QComboBox*>("JumpTextBox");
        auto* list = d.findChild<QComboBox*>("ComboBox4");
        // With nothing chosen, Add is disabled and its tip names the missing jump target.
        EXPECT_FALSE(add->isEnabled());
        EXPECT_TRUE(add->toolTip().contains("Jump to text")) << add->toolTip().toStdString();
        commands->setFocus();
        // Key_Down on a focused combo picks the next entry the way a user would, and sends the
        // same signals as a real choice.
        QTest::keyClick(commands, Qt::Key_Down);
        EXPECT_GE(commands->currentIndex(), 0);
        EXPECT_FALSE(add->isEnabled()) << "a command alone names no text to jump to";
        // A click on the disabled button adds nothing, so the list of added commands stays empty.
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(list->count(), 0);
        jumps->setFocus();
        QTest::keyClick(jumps, Qt::Key_Down);
        EXPECT_TRUE(add->isEnabled());
        EXPECT_EQ(add->toolTip(), "Add") << "the given hint";
        // With a command and a jump target chosen, Add is enabled, its tip goes back to the plain
        // hint, and one click adds exactly one command to ComboBox4.
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(list->count(), 1);
        return int(QDialog::Rejected);
    });
    find<QToolButton>("SpeedButton24")->click();
    // ran proves that SpeedButton24 reached the wizard through the runner.
    EXPECT_TRUE(ran);
}

// The windows that ask for a template's name say what the box is for.
TEST_F(Views, TemplateNameWindowsLabelTheirBox) {
    // With the dialogs non-modal, both add calls return while their name dialogs are still open to
    // inspect.
    window->templateCommands()->setModal(false);
    choose("ComboBox16", 1);
    window->templateCommands()->onAddRoute();
    window->templateCommands()->onAddShipTemplate();
    for (QDialog* d : std::initializer_list<QDialog*>{window->templateCommands()->routeNameDialog(),
                                                      window->templateCommands()->shipNameDialog()}) {
        QLabel* label = nullptr;
        // The label is matched through its buddy, the Edit1 box, so a label that is not tied to
        // the box does not count.
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->buddy() == d->findChild<QLineEdit*>("Edit1"))
                label = l;
        ASSERT_NE(label, nullptr) << d->objectName().toStdString();
        EXPECT_TRUE(label->isVisibleTo(d));
        // TForm16 is the route-name dialog; the other one asks for a ship template's name.
        EXPECT_EQ(label->text(), d->objectName() == "TForm16" ? "Nazwa trasy:" : "Nazwa szablonu:");
        d->hide();
    }
}

// A standard text from "Add text" is added to the description, not put in its place.
TEST_F(Views, AddTextAddsToTheDescription) {
    // The window is shown so that focus and key presses reach the description box.
    window->show();
    choose("ComboBox16", 1);
    find<QListWidget>("WeypointCombobox")->setCurrentRow(1);
    auto* description = find<QLineEdit>("SystemRadarMapText");
    description->setFocus();
    // Ctrl+A then Delete empties the description from the keyboard, which sets up the blank case.
    QTest::keyClick(description, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(description, Qt::Key_Delete);
    // Triggers the first entry of the standard-text menu MenuItem173 and returns its caption to
    // compare against.
    auto pickFirstText = [&] {
        auto* menu = window->findChild<QMenu*>("MenuItem173");
        EXPECT_FALSE(menu->actions().isEmpty());
        menu->actions().first()->trigger();
        return menu->actions().first()->text();
    };
    const QString standard = pickFirstText();
    EXPECT_EQ(description->text(), standard) << "a blank description takes the text alone";
    // type appends at the cursor, so the description becomes the standard text followed by " and
    // back".
    type("SystemRadarMapText", " and back");
    const int steps = window->document()->undoStack()->count();
    pickFirstText();
    // The second pick appends after a space: with a standard text S, the result is "S and back S".
    // It is stored in FlightPath[1].Text of mission 1, 0 as a single undo step.
    const QString expected = standard + " and back " + standard;
    EXPECT_EQ(description->text(), expected);
    EXPECT_EQ(QString::fromStdString(mission(1, 0).FlightPath[1].Text), expected);
    EXPECT_EQ(window->document()->undoStack()->count(), steps + 1);
}

// The language list names each language in itself, whatever the interface
// speaks; the help buttons the editor added have a tip in that language.
TEST_F(Views, LanguageListAndHelpTips) {
    // Opens the settings without blocking, so the test can drive their language box.
    window->openSettings(false);
    auto* languages = window->settingsDialog()->languageBox();
    auto* wave = find<QToolButton>("SpeedButton36");
    EXPECT_EQ(wave->toolTip(), "Pomoc");
    languages->setFocus();
    QTest::keyClick(languages, Qt::Key_Down); // chooses English: the interface follows
    EXPECT_EQ(wave->toolTip(), "Help");
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Options");
    // Two rounds show that the entries keep their own names whichever language is active; Key_Up
    // goes back to the first entry.
    for (int i = 0; i < 2; ++i) {
        const QStringList shown{languages->itemText(0), languages->itemText(1)};
        EXPECT_EQ(shown, (QStringList{"Polski", "English"}));
        QTest::keyClick(languages, Qt::Key_Up); // and back to Polish
    }
    EXPECT_EQ(wave->toolTip(), "Pomoc");
    // BitBtn1 confirms the dialog, and the chosen language is then written to Data/games.ini as
    // Lang=pl.
    QTest::mouseClick(window->settingsDialog()->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    EXPECT_NE(sl::readFile(dir / "Data" / "games.ini").value().find("Lang=pl"), std::string::npos);
}

// Compare shows each value as its page does: the list's entry, the speed
// tenfold, with the stored number in the tip; fields are named in Polish.
TEST_F(Views, CompareShowsValuesAsThePagesDo) {
    window->show();
    // The sample module gives slots and flight plans with saved values to compare against.
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    slgui::ProjectDocument* doc = window->document();
    const sl::MissionShipItem slot = mission(2, 0).Ships[3];
    // Five edits, each to a value sure to differ from the saved one: SpeedSize plus 2, Side
    // flipped between 0 and 1, ShipIndex swapped between 2 and 3, a flight objective and a success
    // series.
    ASSERT_TRUE(
        doc->setField({sl::Scope::ShipSlot, 2, 0, 3}, {sl::Field::SpeedSize}, slot.SpeedSize + 2, false));
    ASSERT_TRUE(
        doc->setField({sl::Scope::ShipSlot, 2, 0, 3}, {sl::Field::Side}, slot.Side == 0 ? 1 : 0, false));
    ASSERT_TRUE(doc->setField({sl::Scope::ShipSlot, 2, 0, 3}, {sl::Field::ShipIndex},
                              slot.ShipIndex == 2 ? 3 : 2, false));
    ASSERT_TRUE(doc->setField({sl::Scope::FlightPlan, 2, 0, 1}, {sl::Field::FlightObjective}, 2, false));
    ASSERT_TRUE(doc->setField({sl::Scope::CampaignSystem, 2, 0, 0}, {sl::Field::SuccessSeries}, 3, false));
    // Compares against the saved file; each difference is one leaf row, so there must be five.
    find<QAction>("ActionCompareSaved")->trigger();
    slgui::CompareWindow* compare = window->compareWindow();
    ASSERT_NE(compare, nullptr);
    const QList<QTreeWidgetItem*> rows = leaves(compare->list());
    ASSERT_EQ(rows.size(), 5);

    // Each row's new value is what the field's control shows once the row is opened.
    struct Row {
        sl::Difference d;
        QString where, before, after, tip;
    };
    std::vector<Row> shownRows;
    // Each row is copied first: the Difference it points to through the index in UserRole, its
    // place text, its old and new texts, and the tip on the new value.
    for (QTreeWidgetItem* row : rows)
        shownRows.push_back({compare->differences()[static_cast<size_t>(row->data(0, Qt::UserRole).toInt())],
                             row->text(0), row->text(1), row->text(2), row->toolTip(2)});
    // These three fields are checked on named controls; every other field's control is found
    // through findFieldWidget from the difference's key.
    const std::map<sl::Field, const char*> controls = {{sl::Field::ShipIndex, "ShipType"},
                                                       {sl::Field::SuccessSeries, "ComboBox11"},
                                                       {sl::Field::FlightObjective, "SystemObjective1"}};
    QStringList fields;
    for (size_t i = 0; i < shownRows.size(); ++i) {
        const Row& r = shownRows[i];
        // The place text ends with the field name after its last comma; those names are gathered
        // to check the wording below.
        fields << r.where.section(", ", -1);
        QTreeWidgetItem* row = leaves(compare->list())[static_cast<int>(i)];
        // Activating the row takes the main window to that field, and settle lets the pages update
        // before the control is read.
        emit compare->list()->itemActivated(row, 0);
        settle();
        QWidget* control = controls.count(r.d.id.key.field)
                               ? window->findChild<QWidget*>(controls.at(r.d.id.key.field))
                               : slgui::findFieldWidget(window.get(), r.d.id.key);
        ASSERT_NE(control, nullptr) << r.where.toStdString();
        // A combo is compared by its current entry text and anything else by the spin box's shown
        // text, so the speed row must show the tenfold number its box shows.
        const QString shown = qobject_cast<QComboBox*>(control)
                                  ? qobject_cast<QComboBox*>(control)->currentText()
                                  : qobject_cast<QSpinBox*>(control)->text();
        EXPECT_EQ(r.after, shown) << r.where.toStdString();
        // The tip carries the stored integer of the new value, not its display form.
        EXPECT_EQ(r.tip, "Zapisana wartość: " + QString::number(std::get<int32_t>(*r.d.after)));
    }
    compare->refresh();
    EXPECT_EQ(compare->differences().size(), 5u) << "going to a field changes nothing";
    EXPECT_TRUE(fields.contains("Prędkość")) << fields.join(" / ").toStdString();
    EXPECT_TRUE(fields.contains("Typ statku")) << fields.join(" / ").toStdString();
    const Row& speed = shownRows[static_cast<size_t>(fields.indexOf("Prędkość"))];
    // For example, a slot saved with SpeedSize 25 shows 250 before the edit and 270 after the +2.
    EXPECT_EQ(speed.before, QString::number(slot.SpeedSize * 10));
    EXPECT_EQ(speed.after, QString::number((slot.SpeedSize + 2) * 10));
}

// The comparison with the saved file says so in whole Polish sentences.
TEST_F(Views, CompareWithTheSavedFileReadsRightInPolish) {
    const fs::path file = dir / "Data/Projects/sl1_module.ini";
    ASSERT_TRUE(openProject(0, file));
    const sl::GamesConfig games = sl::LoadGamesConfig(dir);
    // A load context of its own reads the same file again, which gives a second project equal to
    // the saved state.
    sl::LoadContext ctx;
    ctx.programDir = dir;
    ctx.games = &games;
    slgui::CompareWindow compare(*window->document());
    compare.compareWithSavedFile(sl::OpenProject(ctx, 0, file));
    EXPECT_EQ(compare.windowTitle(), "Porównanie z zapisanym plikiem");
    EXPECT_EQ(compare.findChild<QLabel*>("CompareSummary")->text(),
              "Otwarty projekt i zapisany plik: bez różnic.");
    // A single Status change gives exactly one difference once the window refreshes.
    ASSERT_TRUE(window->document()->setField({sl::Scope::ShipSlot, 2, 0, 3}, {sl::Field::Status}, 7, false));
    compare.refresh();
    EXPECT_TRUE(compare.findChild<QLabel*>("CompareSummary")
                    ->text()
                    .startsWith("Różnice od zapisanego pliku do otwartego projektu: 1."));
    // When the comparison is with a named file, that name goes into the title.
    compare.compare(sl::OpenProject(ctx, 0, file), "inny.ini");
    EXPECT_EQ(compare.windowTitle(), "Porównanie z: inny.ini");
}

// On a laptop screen (1024 x 700) the nav point page scrolls only downwards,
// for both game families and in both languages.
TEST_F(Views, NavPointPageFitsASmallScreenSideways) {
    window->resize(1024, 700);
    window->show();
    // Games 0 and 3 stand for the two game families, each laid out on its own nav point page.
    for (int game : {0, 3}) {
        newProject(game);
        choose("ComboBox16", 1);
        find<QTabWidget>("PageControl2")->setCurrentIndex(0);
        find<QTabWidget>("PageControl1")->setCurrentIndex(0);
        for (const char* language : {"pl", "en"}) {
            // Switching language changes label widths, so events are flushed before the scroll bar
            // is read.
            window->SetInterfaceLanguage(language);
            settle();
            EXPECT_FALSE(scrollsSideways("NavPointForm")) << game << " " << language;
        }
    }
    // Restores Polish for whatever runs after this test.
    window->SetInterfaceLanguage("pl");
}

// The problems panel's place column is dragged wider with the mouse and stays
// so; both columns give their whole text as a tip.
TEST_F(Views, ProblemsPlaceColumnWidensAndTextsHaveTips) {
    window->resize(1024, 700);
    window->show();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    // This wing leader value is expected to give the check at least one problem row to show.
    mission(1, 1).Ships[4].WingLeader = 20;
    window->problemsPanel()->refresh();
    settle();
    QTreeView* list = window->problemsPanel()->list();
    QHeaderView* header = list->header();
    ASSERT_GT(list->model()->rowCount(), 0);
    const int before = header->sectionSize(0);
    // One pixel left of column 0's right edge, halfway down the header, is the resize handle; a
    // 90-pixel drag must widen the column by at least 80.
    const int edge = header->sectionViewportPosition(0) + before - 1;
    const QPoint from(edge, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(header->viewport(), from + QPoint(90, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(90, 0));
    EXPECT_GE(header->sectionSize(0), before + 80);
    const int widened = header->sectionSize(0);
    // A new check rebuilds the rows, but the column keeps the width the user dragged it to.
    window->problemsPanel()->refresh();
    EXPECT_EQ(header->sectionSize(0), widened) << "a check keeps the width the designer set";

    const QModelIndex place = list->model()->index(0, 0), problem = list->model()->index(0, 1);
    // The place tip starts with the shown text and may add more; the problem tip equals its text.
    EXPECT_TRUE(place.data(Qt::ToolTipRole).toString().startsWith(place.data().toString()));
    EXPECT_EQ(problem.data(Qt::ToolTipRole).toString(), problem.data().toString());
}

// The campaign map zooms with Ctrl+wheel and + / -, fits the window with 0,
// names systems by the project's names in boxes wide enough for them, and a
// click on a box still selects its system at any zoom.
TEST_F(Views, CampaignMapZoomsFitsAndShowsWholeNames) {
    window->resize(1024, 700);
    window->show();
    const std::string longName = "Ostmar Reach of the Far Outer Marches";
    // System 3 gets a name far wider than a default box would hold.
    ASSERT_TRUE(
        window->document()->setField({sl::Scope::System, 3, 0, 0}, {sl::Field::SystemName}, longName, false));
    find<QTabWidget>("PageControl2")->setCurrentIndex(1);
    settle();
    auto* map = window->findChild<slgui::CampaignMapView*>("CampaignMap");
    ASSERT_NE(map, nullptr);
    QFont bold = map->font();
    bold.setBold(true);
    // The box must be wider than the bold string made of the number, two spaces and the name.
    EXPECT_GT(map->boxOf(3).width(),
              QFontMetricsF(bold).horizontalAdvance(QString::fromStdString("3  " + longName)))
        << "the project's name, whole";

    const double width = map->boxOf(3).width();
    map->setFocus();
    // A plus step, then two minus steps, must end below 90 percent of the starting width.
    QTest::keyClick(map, Qt::Key_Plus);
    EXPECT_GT(map->boxOf(3).width(), width * 1.1);
    QTest::keyClick(map, Qt::Key_Minus);
    QTest::keyClick(map, Qt::Key_Minus);
    EXPECT_LT(map->boxOf(3).width(), width * 0.9);
    const double before = map->zoom();
    const QPointF at = map->rect().center();
    // One wheel notch up (120 eighths of a degree) with Ctrl held, at the view's centre, is sent
    // straight to the map and must raise the zoom.
    QWheelEvent wheel(at, map->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &wheel);
    EXPECT_GT(map->zoom(), before);

    // The 0 key fits the map: every system's box, from 1 to MaxSystem, must lie inside the
    // parent's rectangle.
    QTest::keyClick(map, Qt::Key_0);
    settle();
    const QRect room = map->parentWidget()->rect();
    for (int s = 1; s <= project().limits().MaxSystem; ++s)
        EXPECT_TRUE(QRectF(room).contains(map->boxOf(s))) << "system " << s << " after fitting";
    // A click at the box's centre after fitting must still select system 3.
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, map->boxOf(3).center().toPoint());
    EXPECT_EQ(window->document()->selection().system, 3);
}

// The briefing preview needs no sideways scroll bar on a large screen or on
// a laptop's; where there is room it shows the scene twice its size.
TEST_F(Views, BriefingPreviewFitsItsSide) {
    window->show();
    find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    onlyConversation(2, 0, 0);
    choose("ComboBox16", 2);
    slgui::ScenePreview* preview = window->briefingTab()->preview();
    // Checked at a large size and at a laptop size; at 1600 wide, the scene must be at least the
    // canvas's own width.
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 700)}) {
        window->resize(size);
        settle();
        EXPECT_FALSE(scrollsSideways("BriefingPreviewArea")) << size.width();
        // deviceIndependentSize measures the pixmap in layout units, so a high-DPI scale does not
        // inflate it.
        const QSize shown = preview->sceneLabel()->pixmap().deviceIndependentSize().toSize();
        EXPECT_LE(shown.width(), preview->width()) << size.width();
        if (size.width() == 1600) {
            EXPECT_GE(shown.width(), preview->canvas().width()) << "the game's own size at least";
        }
    }
}

// The Find dock names the fields in Polish, as the problems panel does.
TEST_F(Views, FindNamesFieldsInPolish) {
    window->show();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    // Opens the Find dock; the search is case-sensitive.
    find<QAction>("ActionFind")->trigger();
    find<QLineEdit>("FindText")->setText(QStringLiteral("Nav 2"));
    find<QCheckBox>("FindMatchCase")->setChecked(true);
    QTreeWidget* results = find<QTreeWidget>("FindResults");
    // Results come in later; the wait lasts up to 5000 ms until a leaf row exists whose place text
    // holds a comma, meaning the full place is shown.
    QTRY_VERIFY_WITH_TIMEOUT(!leaves(results).isEmpty() && leaves(results).first()->text(0).contains(","),
                             5000);
    EXPECT_TRUE(leaves(results).first()->text(0).endsWith("Nazwa punktu"))
        << leaves(results).first()->text(0).toStdString();
}

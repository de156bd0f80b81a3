/*
 * Drives the route and ship template commands, the mission generator window and the add-nav-point
 * tool through the popup menu and its dialogs. Each test then checks the mission data, the undo
 * stack index, the template files on disk and the recorded prompts. The fixture starts a new
 * game-0 project, makes the command dialogs non-modal, seeds the commands' random source, and
 * selects system 2, mission 1. Answers to questions are queued in prompts.answers before the click
 * that asks. The asked questions, messages and errors are recorded in order and compared
 * afterwards.
 */
#include "GuiFixture.h"

#include "core/authoring/EditorPresets.h"
#include "core/authoring/MissionGenerator.h"
#include "core/authoring/ShipTemplates.h"
#include "core/authoring/TemplateFiles.h"
#include "core/ini/IniDocument.h"
#include "core/util/FileIO.h"
#include "core/util/Random.h"
#include "gui/authoring/TemplateCommands.h"
#include "gui/authoring/TemplateDialogs.h"
#include "gui/document/ProjectDocument.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUndoStack>

namespace fs = std::filesystem;

class TemplatesGui : public GuiTest {
protected:
    // The base SetUp must run first because it creates the window. Non-modal dialogs return
    // control to the test once shown, and the fixed seed makes random choices repeat from run to
    // run. The system is chosen before the mission because the mission list belongs to the chosen
    // system.
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        commands()->setModal(false);
        commands()->random().seed(12345);
        choose("ComboBox16", 2);
        choose("ComboBox17", 1);
    }
    slgui::TemplateCommands* commands() const { return window->templateCommands(); }
    slgui::RouteTemplatesDialog* routeTemplates() const { return commands()->routeTemplatesDialog(); }
    // Searches every descendant of the popup menu, so actions inside submenus are found too.
    QAction* action(const char* name) const {
        auto* a = commands()->popupMenu()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // These are the sl1 template libraries in the test's data directory. Tests read them and
    // append to them directly.
    fs::path routes() const { return dir / "Data" / "Templates" / "Route_sl1.ini"; }
    fs::path ships() const { return dir / "Data" / "Templates" / "Ships_sl1.ini"; }
    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // A command that makes one undo step raises this index by one, and an undo lowers it again.
    // The tests therefore compare it with a saved value.
    int undoIndex() const { return window->document()->undoStack()->index(); }
    // Exactly one list item must match the name exactly. Making it current is what drives the
    // radio buttons and the Load button.
    void pickTemplate(const QString& name) {
        const auto found = routeTemplates()->templateList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        routeTemplates()->templateList()->setCurrentItem(found.front());
    }
    // Checked and enabled, in the order of the load modes 3, 1, 2, 0.
    QString radios() const {
        QString s;
        for (QRadioButton* r :
             {routeTemplates()->routeShipsAndInfoRadio(), routeTemplates()->routeAndShipsRadio(),
              routeTemplates()->clearShipsRadio(), routeTemplates()->routeOnlyRadio()})
            s += QString(r->isChecked() ? "x" : "-") + (r->isEnabled() ? "e " : "d ");
        return s.trimmed();
    }
};

// A user's double click on the entry with the given text.
static void doubleClick(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QPoint at = list->visualItemRect(found[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

TEST_F(TemplatesGui, EachSpeedButtonShowsItsOwnEntriesAtOnce) {
    auto* menu = commands()->popupMenu();
    auto* tools = menu->findChild<QMenu*>(QStringLiteral("MenuItem5"));
    auto* templates = menu->findChild<QMenu*>(QStringLiteral("MenuItem7"));
    ASSERT_TRUE(tools && templates);
    // SpeedButton29 opens the tools menu itself and SpeedButton30 the templates menu. Each menu is
    // hidden afterwards so the next check starts with none shown.
    find<QToolButton>("SpeedButton29")->click();
    // The tools themselves, not a menu holding one "Tools" submenu.
    EXPECT_TRUE(tools->isVisible());
    EXPECT_FALSE(templates->isVisible());
    EXPECT_TRUE(tools->actions().contains(action("MenuItem168")));
    tools->hide();
    find<QToolButton>("SpeedButton30")->click();
    EXPECT_TRUE(templates->isVisible());
    EXPECT_FALSE(tools->isVisible());
    templates->hide();
}

TEST_F(TemplatesGui, RouteSavedAndLoadedAsOneUndoStep) {
    // Marks mission 2,1 with recognisable values so they can be found again after the route is
    // loaded into mission 2,3.
    mission(2, 1).Spheres[0].Name = "Gate";
    mission(2, 1).Spheres[2].Ships[0] = 3;
    mission(2, 1).Info.YourShip = 3;
    auto* routeName = commands()->routeNameDialog();
    action("MenuItem168")->trigger();
    ASSERT_TRUE(routeName->isVisible());
    EXPECT_EQ(routeName->nameEdit()->text(), QString());
    EXPECT_FALSE(routeName->missionInfoCheck()->isChecked());
    // With an empty name, the routes file must still equal the shipped one in SLMED_DATA_DIR,
    // which shows that nothing was written.
    routeName->okButton()->click(); // no name
    EXPECT_EQ(prompts.messages.value(0), QStringLiteral("Brak nazwy."));
    EXPECT_EQ(sl::readFile(routes()),
              sl::readFile(fs::path(SLMED_DATA_DIR) / "Data" / "Templates" / "Route_sl1.ini"));

    action("MenuItem168")->trigger();
    // The typed name has spaces around it, but the library must hold "My route".
    QTest::keyClicks(routeName->nameEdit(), QStringLiteral("  My route "));
    routeName->missionInfoCheck()->setChecked(true);
    routeName->okButton()->click();
    EXPECT_FALSE(routeName->isVisible());
    EXPECT_TRUE(sl::hasTemplate(routes(), "My route"));
    EXPECT_TRUE(prompts.questions.isEmpty());

    choose("ComboBox17", 3);
    // A full copy of the target mission, compared again after the undo below.
    const sl::Mission before = mission(2, 3);
    action("MenuItem169")->trigger();
    ASSERT_TRUE(routeTemplates()->isVisible());
    EXPECT_EQ(texts(routeTemplates()->templateList()), (QStringList{"Convoy escort", "My route", "Patrol"}));
    // With nothing selected, every radio button is unchecked and disabled, and Load is off.
    EXPECT_EQ(radios(), QStringLiteral("-d -d -d -d"));
    EXPECT_FALSE(routeTemplates()->loadButton()->isEnabled());
    pickTemplate(QStringLiteral("My route"));
    // "My route" was saved with the mission info, so mode 3 is checked and every mode is enabled.
    EXPECT_EQ(radios(), QStringLiteral("xe -e -e -e"));
    const int steps = undoIndex();
    routeTemplates()->loadButton()->click();
    EXPECT_FALSE(routeTemplates()->isVisible());
    // Load closes the window and copies the nav point name, the ships and the player's ship as one
    // undo step.
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 3).Spheres[0].Name, "Gate");
    EXPECT_EQ(mission(2, 3).Spheres[2].Ships[0], 3);
    EXPECT_EQ(mission(2, 3).Info.YourShip, 3);
    // The top bar still shows the mission the route went into.
    EXPECT_EQ(window->document()->selection().system, 2);
    EXPECT_EQ(window->document()->selection().mission, 3);
    window->document()->undoStack()->undo();
    EXPECT_EQ(mission(2, 3), before);

    // A double click on a template loads it as the button does.
    action("MenuItem169")->trigger();
    // The undo above brought the index back to steps, so steps + 1 here means the double click
    // made exactly one step.
    doubleClick(routeTemplates()->templateList(), QStringLiteral("My route"));
    EXPECT_FALSE(routeTemplates()->isVisible());
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 3).Spheres[0].Name, "Gate");
}

TEST_F(TemplatesGui, RadioButtonsFollowTheTemplateAndDeleteAsks) {
    // Adds a library entry holding only a ShipInfo line, so that a template giving mode 1 exists.
    sl::appendFile(routes(), "\r\n[Ships only]\r\nShipInfo=1\r\n");
    action("MenuItem169")->trigger();
    struct Case {
        const char* name;
        const char* radios;
        int mode;
    } cases[] = {
        {"Patrol", "-d -d xe -e", 2}, {"Ships only", "-d xe -e -e", 1}, {"Convoy escort", "xe -e -e -e", 3}};
    for (const Case& c : cases) {
        pickTemplate(QString::fromLatin1(c.name));
        EXPECT_EQ(radios(), QString::fromLatin1(c.radios)) << c.name;
        EXPECT_EQ(routeTemplates()->loadMode(), c.mode) << c.name;
    }
    // Choosing a button by hand overrides the mode the template set.
    routeTemplates()->routeOnlyRadio()->click();
    EXPECT_EQ(routeTemplates()->loadMode(), 0);

    // Delete asks first; Cancel keeps the file.
    const auto file = sl::readFile(routes());
    // false answers the next question with Cancel.
    prompts.answers = {false};
    routeTemplates()->deleteButton()->click();
    EXPECT_EQ(prompts.questions.value(0), QStringLiteral("Czy skasować wybrane element?"));
    EXPECT_EQ(sl::readFile(routes()), file);
    // No answer is queued now, so the question is confirmed, as the deletion checked below shows.
    routeTemplates()->deleteButton()->click();
    EXPECT_FALSE(sl::hasTemplate(routes(), "Convoy escort"));
    EXPECT_EQ(texts(routeTemplates()->templateList()), (QStringList{"Patrol", "Ships only"}));
    // After the deletion nothing is selected, so every radio button and Load are off again.
    EXPECT_EQ(radios(), QStringLiteral("-d -d -d -d"));
    EXPECT_FALSE(routeTemplates()->loadButton()->isEnabled());
    // Nothing selected: Delete does nothing.
    routeTemplates()->deleteButton()->click();
    // Still the two questions from the two clicks above: with nothing selected, Delete asks
    // nothing.
    EXPECT_EQ(prompts.questions.size(), 2);

    // "Nadpisz": the name dialog opens with the selected name and saving asks to overwrite.
    pickTemplate(QStringLiteral("Patrol"));
    // The templates window closes and the name dialog opens with the selected template's name
    // filled in.
    routeTemplates()->saveOverButton()->click();
    EXPECT_FALSE(routeTemplates()->isVisible());
    auto* routeName = commands()->routeNameDialog();
    ASSERT_TRUE(routeName->isVisible());
    EXPECT_EQ(routeName->nameEdit()->text(), QStringLiteral("Patrol"));
    prompts.answers = {false};
    const auto kept = sl::readFile(routes());
    routeName->missionInfoCheck()->setChecked(true);
    routeName->okButton()->click();
    // The third question, after the two from Delete. Refusing it leaves the file unchanged.
    EXPECT_EQ(prompts.questions.value(2), QStringLiteral("Taka nazwa już istnieje. Czy nadpisać?"));
    EXPECT_EQ(sl::readFile(routes()), kept);
    // The remembered name is read once.
    action("MenuItem168")->trigger();
    EXPECT_EQ(routeName->nameEdit()->text(), QString());
    routeName->reject();
}

TEST_F(TemplatesGui, ShipTemplateSavedAndApplied) {
    // Slot 4 is selected and given type 7 and a position, so the saved template carries them.
    find<QListWidget>("MissionShipListBox")->setCurrentRow(4);
    mission(2, 1).Ships[4].ShipIndex = 7;
    mission(2, 1).Ships[4].Position = {1, 2, 3};
    auto* shipName = commands()->shipNameDialog();
    action("MenuItem8")->trigger();
    ASSERT_TRUE(shipName->isVisible());
    shipName->okButton()->click();
    EXPECT_EQ(prompts.messages.value(0), QStringLiteral("Brak nazwy"));
    // With no name the dialog stays open for the user to type one.
    EXPECT_TRUE(shipName->isVisible()); // stays open for a name
    QTest::keyClicks(shipName->nameEdit(), QStringLiteral("Tanker"));
    shipName->okButton()->click();
    EXPECT_FALSE(shipName->isVisible());
    EXPECT_TRUE(prompts.questions.isEmpty()) << "a new name asks nothing";
    const auto names = sl::listTemplates(ships());
    // A new template is added at the end of the library.
    ASSERT_EQ(names.back(), "Tanker");

    find<QListWidget>("MissionShipListBox")->setCurrentRow(9);
    const sl::MissionShipItem before = mission(2, 1).Ships[9];
    auto* shipTemplates = commands()->shipTemplatesDialog();
    action("MenuItem9")->trigger();
    ASSERT_TRUE(shipTemplates->isVisible());
    EXPECT_EQ(texts(shipTemplates->templateList()).size(), static_cast<qsizetype>(names.size()));
    EXPECT_EQ(texts(shipTemplates->templateList()).back(), QStringLiteral("Tanker"));
    // The last row is the "Tanker" template just saved.
    shipTemplates->templateList()->setCurrentRow(shipTemplates->templateList()->count() - 1);
    const int steps = undoIndex();
    shipTemplates->applyButton()->click();
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 1).Ships[9].ShipIndex, 7);
    EXPECT_EQ(mission(2, 1).Ships[9].Position, (sl::Vec3{1, 2, 3}));
    // The type and position come from the template, but the slot keeps its own id.
    EXPECT_EQ(mission(2, 1).Ships[9].SlotId, 9);
    // Every slot list shows the new type at once.
    const QStringList labels = items("MissionShipListBox");
    // section(' ', 2) keeps the text from the third space-separated field onward; slot 9's text
    // must now match slot 4's, which shows the list was rebuilt.
    EXPECT_EQ(labels.value(9).section(' ', 2), labels.value(4).section(' ', 2))
        << labels.value(9).toStdString();
    window->document()->undoStack()->undo();
    EXPECT_EQ(mission(2, 1).Ships[9], before);
    // A double click applies as the button does.
    action("MenuItem9")->trigger();
    doubleClick(shipTemplates->templateList(), QStringLiteral("Tanker"));
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 1).Ships[9].ShipIndex, 7);
    window->document()->undoStack()->undo();

    // A template that does not read changes nothing and says why.
    sl::appendFile(ships(), "\r\n[Broken]\r\nShip=1|2\r\n");
    action("MenuItem9")->trigger();
    shipTemplates->templateList()->setCurrentRow(shipTemplates->templateList()->count() - 1);
    shipTemplates->applyButton()->click();
    // Nothing changes and no undo step is made. The only error names the section and the key that
    // failed.
    EXPECT_EQ(undoIndex(), steps);
    EXPECT_EQ(mission(2, 1).Ships[9], before);
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("[Broken] Ship")));
}

// A taken name asks, as a route's does: No keeps the window and the file, Yes
// rewrites that template's line in place. Delete asks first and rewrites the
// library as the route window's does; neither is an undo step.
TEST_F(TemplatesGui, ShipTemplateNameTakenAsksAndDeleteRemoves) {
    find<QListWidget>("MissionShipListBox")->setCurrentRow(4);
    mission(2, 1).Ships[4].ShipIndex = 7;
    const std::string original = sl::readFile(ships()).value();
    const int steps = undoIndex();
    auto* shipName = commands()->shipNameDialog();
    action("MenuItem8")->trigger();
    // The typed name has a leading space and lower case, yet it is taken as the existing
    // "Freighter", as the question shows.
    QTest::keyClicks(shipName->nameEdit(), QStringLiteral(" freighter"));
    prompts.answers = {false};
    QTest::mouseClick(shipName->okButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("Taka nazwa już istnieje. Czy nadpisać?")});
    EXPECT_TRUE(shipName->isVisible());
    EXPECT_EQ(shipName->nameEdit()->text(), QStringLiteral(" freighter"));
    EXPECT_EQ(sl::readFile(ships()), original);
    // No answer is queued, so this click asks again and is answered Yes.
    QTest::mouseClick(shipName->okButton(), Qt::LeftButton); // Yes
    EXPECT_FALSE(shipName->isVisible());
    std::string replaced = original;
    // This is the Ship line of the existing entry. Only it is replaced, by the line built from
    // slot 4, and the rest of the file must stay byte for byte the same.
    const std::string oldLine = "Ship=12|1|-1|0|6|1|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0";
    ASSERT_NE(replaced.find(oldLine), std::string::npos);
    replaced.replace(replaced.find(oldLine), oldLine.size(),
                     "Ship=" + sl::shipTemplateLine(mission(2, 1).Ships[4], sl::GameFamily::Sl1));
    EXPECT_EQ(sl::readFile(ships()), replaced);

    auto* dialog = commands()->shipTemplatesDialog();
    action("MenuItem9")->trigger();
    ASSERT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    // Two questions were asked by the two OK clicks above; Delete with no selection adds none.
    EXPECT_EQ(prompts.questions.size(), 2) << "nothing selected: nothing asked";
    auto* list = dialog->templateList();
    // Selects row 1 with a real mouse click at the centre of its rectangle.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("Escort wingman"));
    prompts.answers = {false};
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.questions.value(2), QStringLiteral("Czy skasować wybrane element?"));
    EXPECT_EQ(sl::readFile(ships()), replaced);
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    std::string deleted = replaced;
    // The block is the section header, its Ship line and the blank line after them. Deleting
    // removes exactly that text.
    const std::string block =
        "[Escort wingman]\r\nShip=3|1|-1|0|4|1|1600,-500,0|0,0,0|1|0|0|1|0|0|0|-1|1|0\r\n\r\n";
    ASSERT_NE(deleted.find(block), std::string::npos);
    deleted.erase(deleted.find(block), block.size());
    EXPECT_EQ(sl::readFile(ships()), deleted);
    EXPECT_EQ(texts(list), (QStringList{"Escort leader", "Freighter", "Raider ace"}));
    EXPECT_EQ(list->currentItem(), nullptr);
    // Neither the overwrite nor the delete made an undo step.
    EXPECT_EQ(undoIndex(), steps);
    dialog->reject();
}

// The generator's lists show names, not the file's entries; the enemy lists are
// labelled by wave; choosing a mission type never changes the window's width.
TEST_F(TemplatesGui, GeneratorListsShowNamesAndKeepTheirWidth) {
    action("MenuItem146")->trigger();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("TForm15"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    // Waits until the window is shown, so that its size and the popups below are real.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto list = [dialog](const char* name) {
        return dialog->findChild<QComboBox*>(QString::fromLatin1(name));
    };
    auto label = [dialog](const char* name) {
        return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // Each row's text is translated, while its tooltip keeps the file's entry unchanged in both
    // languages.
    struct Case {
        const char* list;
        int row;
        const char* pl;
        const char* en;
        const char* entry;
    } cases[] = {{"ComboBoxStatekGracza", 0, "Quill", "Quill", "(0)|Quill"},
                 {"ComboBoxShipRandom1", 0, "(losowy)", "(random)", "(-1)|Random"},
                 {"ComboBoxShipRandom3", 2, "Oszar fighter", "Oszar fighter", "(31)|Oszar fighter"},
                 {"ComboBoxShipEnemy", 3, "Ubrek destroyer", "Ubrek destroyer", "(17)|Ubrek destroyer"},
                 {"ComboBoxTypMisji", 1, "Escort", "Escort", "Escort"}};
    for (const char* language : {"pl", "en"}) {
        window->SetInterfaceLanguage(QString::fromLatin1(language));
        // language is a const char*, so it is compared through std::string rather than by pointer.
        const bool pl = language == std::string("pl");
        for (const Case& c : cases) {
            QComboBox* box = list(c.list);
            ASSERT_TRUE(box) << c.list;
            EXPECT_EQ(box->itemText(c.row), QString::fromUtf8(pl ? c.pl : c.en)) << c.list << " " << language;
            EXPECT_EQ(box->itemData(c.row, Qt::ToolTipRole).toString(), QString::fromLatin1(c.entry))
                << c.list;
        }
        EXPECT_EQ(label("Label9"),
                  pl ? QStringLiteral("Wrogie statki, fala 1") : QStringLiteral("Enemy ships, wave 1"));
        EXPECT_EQ(label("Label11"),
                  pl ? QStringLiteral("Wrogie statki, fala 3") : QStringLiteral("Enemy ships, wave 3"));
    }

    // Every mission type by keyboard, down and up again, then by the mouse.
    QComboBox* type = list("ComboBoxTypMisji");
    QApplication::processEvents();
    // The size is read after processEvents, so layout still pending from the language switches is
    // already done.
    const QSize size = dialog->size();
    type->setFocus();
    // Four steps down and four up return to row 0; the window's size must stay the same after each
    // step.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up,
                              Qt::Key_Up, Qt::Key_Up}) {
        QTest::keyClick(type, key);
        QApplication::processEvents();
        EXPECT_EQ(dialog->width(), size.width()) << "type " << type->currentIndex();
        EXPECT_EQ(dialog->height(), size.height()) << "type " << type->currentIndex();
    }
    EXPECT_EQ(type->currentIndex(), 0);
    for (int t : {2, 4, 3, 1}) {
        QTest::mouseClick(type, Qt::LeftButton);
        QAbstractItemView* popup = type->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
        // The list takes no release that comes as quick as a double click's.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                          popup->visualRect(popup->model()->index(t, 0)).center());
        QApplication::processEvents();
        EXPECT_EQ(type->currentIndex(), t);
        EXPECT_EQ(dialog->size(), size) << "type " << t;
    }
    // The last type chosen by mouse is 1, which shows the friendly ship list, as in the next
    // test's table.
    EXPECT_FALSE(list("ComboBoxShipFriendly")->isHidden());
    dialog->close();
}

TEST_F(TemplatesGui, GeneratorWindowFollowsTheMissionTypeAndGeneratesOneStep) {
    // A fixed seed lets the core reproduce the same mission below with sl::Random(4242).
    commands()->setSeedSource([] { return 4242u; });
    action("MenuItem146")->trigger();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("TForm15"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto child = [dialog](const char* name) {
        auto* w = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    };
    auto* type = static_cast<QComboBox*>(child("ComboBoxTypMisji"));
    auto* navPoints = static_cast<QSpinBox*>(child("SpinEdit1"));
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(navPoints->value(), 1);
    EXPECT_EQ(navPoints->maximum(), 5);
    EXPECT_EQ(static_cast<QComboBox*>(child("ComboBoxShipRandom2"))->currentText(),
              QStringLiteral("(losowy)"));
    // Gives, for each type, the nav point minimum, whether waves can be set, and whether the
    // friendly and enemy lists show. Type 0 comes last, so the window ends on its first type.
    struct Case {
        int type;
        int minimum;
        bool waves, friendly, enemy;
    } cases[] = {{1, 1, false, true, false},
                 {2, 1, true, false, true},
                 {3, 0, true, false, false},
                 {4, 1, true, true, false},
                 {0, 1, false, false, false}};
    for (const Case& c : cases) {
        type->setCurrentIndex(c.type);
        // In Qt, setCurrentIndex does not emit activated, so the signal is emitted here to run the
        // window's handler for the new type.
        emit type->activated(c.type);
        EXPECT_EQ(navPoints->minimum(), c.minimum) << c.type;
        EXPECT_EQ(child("SpinEditWaves")->isEnabled(), c.waves) << c.type;
        EXPECT_EQ(!child("ComboBoxShipFriendly")->isHidden(), c.friendly) << c.type;
        EXPECT_EQ(!child("Label6")->isHidden(), c.friendly) << c.type;
        EXPECT_EQ(!child("ComboBoxShipEnemy")->isHidden(), c.enemy) << c.type;
        if (c.type == 3) {
            // Defending: 0 is the carrier; more nav points bring the ship to defend.
            EXPECT_EQ(navPoints->value(), 0);
            navPoints->setValue(2);
            EXPECT_FALSE(child("ComboBoxShipFriendly")->isHidden());
        }
    }
    EXPECT_TRUE(child("GroupBox1")->isHidden());
    static_cast<QToolButton*>(child("SpeedButton23"))->click();
    EXPECT_TRUE(prompts.messages.value(0).startsWith(QStringLiteral("Pozycja 0 w misji typu obrona")));

    // The choices are type 2, three nav points, one wave and wingman row 2; the same values are
    // given to the core below.
    type->setCurrentIndex(2);
    emit type->activated(2);
    navPoints->setValue(3);
    static_cast<QSpinBox*>(child("SpinEditWaves"))->setValue(1);
    static_cast<QComboBox*>(child("ComboBoxSkrzydlowy"))->setCurrentIndex(2);

    // What the core makes of the same choices and seed.
    const sl::EditorPresets presets =
        sl::loadEditorPresets(sl::editorPresetsFile(dir), project().profile.Game);
    sl::GeneratorChoices c;
    c.missionType = 2;
    c.playerShip = presets.playerShips[0];
    c.wingman = 2;
    c.navPoints = 3;
    c.waves = 1;
    // Index 0 in each preset list is the row these lists start on in the window.
    for (auto& l : c.enemyFighters)
        l = {presets.enemyFighters, 0};
    c.friendlyShip = {presets.friendlyShips, 0};
    c.enemyShip = {presets.enemyShips, 0};
    sl::Random random(4242);
    const sl::Mission before = mission(2, 1);
    const int32_t wingmanBefore = project().campaign->system(2).Branch.Wingman;
    // The wingman must differ beforehand, so the check after generating shows that the generator
    // set it.
    ASSERT_NE(wingmanBefore, 2);
    const sl::GeneratedMission want =
        sl::GenerateMission(before, project().campaign->mission(2, 1), project().profile, c, presets.names,
                            sl::IniDocument::load(sl::randomShipTemplateFile(dir)),
                            sl::randomShipTemplateFile(dir).string(), random);

    const int steps = undoIndex();
    static_cast<QPushButton*>(child("BitBtn1"))->click();
    // One undo step covers both the mission and the system's wingman, since the undo below
    // restores both.
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 1), want.mission);
    EXPECT_EQ(project().campaign->system(2).Branch.Wingman, 2);
    EXPECT_EQ(window->document()->selection().mission, 1);
    EXPECT_EQ(window->document()->selection().navPoint, 0);
    EXPECT_EQ(texts(find<QListWidget>("WeypointCombobox")).value(1), QStringLiteral("Nav 1"));
    window->document()->undoStack()->undo();
    EXPECT_EQ(mission(2, 1), before);
    EXPECT_EQ(project().campaign->system(2).Branch.Wingman, wingmanBefore);
}

// A refused route name keeps the window open with what was typed.
TEST_F(TemplatesGui, TheRouteNameDialogKeepsARefusedName) {
    auto* routeName = commands()->routeNameDialog();
    action("MenuItem168")->trigger();
    QTest::keyClicks(routeName->nameEdit(), QStringLiteral("Bad[name"));
    // The name is refused with one message, and the text stays so the user can edit it.
    routeName->okButton()->click();
    EXPECT_TRUE(routeName->isVisible());
    EXPECT_EQ(routeName->nameEdit()->text(), QStringLiteral("Bad[name"));
    EXPECT_EQ(prompts.messages.size(), 1);
    routeName->nameEdit()->setText(QStringLiteral("Good name"));
    routeName->okButton()->click();
    EXPECT_FALSE(routeName->isVisible());
    EXPECT_TRUE(sl::hasTemplate(routes(), "Good name"));
}

// The generator makes first-family missions: for the second family its
// command is off, and says why.
TEST_F(TemplatesGui, TheGeneratorIsOffForTheSecondFamily) {
    EXPECT_TRUE(action("MenuItem146")->isEnabled());
    newProject(3);
    choose("ComboBox16", 1);
    QAction* generator = action("MenuItem146");
    // For the second family the command is disabled, and its tooltip, also used as the status tip,
    // is not empty.
    EXPECT_FALSE(generator->isEnabled());
    EXPECT_FALSE(generator->toolTip().isEmpty());
    EXPECT_EQ(generator->statusTip(), generator->toolTip());
    // Calling the command directly also opens no generator and reports no error.
    commands()->onNewSimpleMission();
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_EQ(window->findChildren<QDialog*>(QStringLiteral("TForm15")).size(), 0);
}

// A bulk step shows the mission it changed, in the top bar and on the pages.
TEST_F(TemplatesGui, LoadingARouteShowsTheMissionItWentInto) {
    choose("ComboBox17", 2);
    action("MenuItem169")->trigger();
    doubleClick(routeTemplates()->templateList(), QStringLiteral("Patrol"));
    EXPECT_EQ(window->document()->selection().system, 2);
    EXPECT_EQ(window->document()->selection().mission, 2);
    // After a double click on "Patrol", the top bar, the mission list and the nav list all show
    // mission 2,2.
    EXPECT_EQ(find<QComboBox>("ComboBox17")->currentIndex(), 2);
    auto* navList = find<QListWidget>("WeypointCombobox");
    ASSERT_GT(navList->count(), 0);
    EXPECT_TRUE(navList->item(0)->text().contains(QString::fromStdString(mission(2, 2).Spheres[0].Name)))
        << navList->item(0)->text().toStdString();
}

// Tools > Add nav point: the first free position gets a nav point, selected, as one undo step.
TEST_F(TemplatesGui, AddNavPointFillsTheFirstFreePositionAndSelectsIt) {
    // m refers into the project, so what the command changes shows here directly.
    sl::Mission& m = mission(2, 1);
    int free = -1;
    // Positions run from 0 to MaxWeypoint inclusive; the first one not in use is the expected
    // target.
    for (int n = 0; n <= project().limits().MaxWeypoint && free < 0; ++n)
        if (!m.Spheres[static_cast<size_t>(n)].inUse())
            free = n;
    ASSERT_GE(free, 0);
    const sl::Mission before = m;
    const int steps = undoIndex();
    // Opens the tools menu first, as a user would, before triggering the action.
    find<QToolButton>("SpeedButton29")->click();
    action("MenuItem6")->trigger();
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_TRUE(m.Spheres[static_cast<size_t>(free)].inUse());
    // The new nav point is named after its position; for example, position 3 is named "Nav 3".
    EXPECT_EQ(m.Spheres[static_cast<size_t>(free)].Name, "Nav " + std::to_string(free));
    EXPECT_EQ(window->document()->selection().navPoint, free);
    EXPECT_EQ(find<QListWidget>("WeypointCombobox")->currentRow(), free);
    window->document()->undoStack()->undo();
    EXPECT_EQ(m, before);

    // Every position in use: it says so and changes nothing.
    for (int n = 0; n <= project().limits().MaxWeypoint; ++n)
        m.Spheres[static_cast<size_t>(n)].Radius = 100;
    const sl::Mission full = m;
    action("MenuItem6")->trigger();
    EXPECT_EQ(m, full);
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(undoIndex(), steps);
}

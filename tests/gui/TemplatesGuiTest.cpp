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
    QAction* action(const char* name) const {
        auto* a = commands()->popupMenu()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    fs::path routes() const { return dir / "Data" / "Templates" / "Route_sl1.ini"; }
    fs::path ships() const { return dir / "Data" / "Templates" / "Ships_sl1.ini"; }
    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    int undoIndex() const { return window->document()->undoStack()->index(); }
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

TEST_F(TemplatesGui, EachSpeedButtonShowsOnlyItsSubmenu) {
    auto* menu = commands()->popupMenu();
    auto* tools = menu->findChild<QMenu*>(QStringLiteral("MenuItem5"));
    auto* templates = menu->findChild<QMenu*>(QStringLiteral("MenuItem7"));
    ASSERT_TRUE(tools && templates);
    find<QToolButton>("SpeedButton29")->click();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(tools->menuAction()->isVisible());
    EXPECT_FALSE(templates->menuAction()->isVisible());
    menu->hide();
    find<QToolButton>("SpeedButton30")->click();
    EXPECT_FALSE(tools->menuAction()->isVisible());
    EXPECT_TRUE(templates->menuAction()->isVisible());
    menu->hide();
}

TEST_F(TemplatesGui, RouteSavedAndLoadedAsOneUndoStep) {
    mission(2, 1).Spheres[0].Name = "Gate";
    mission(2, 1).Spheres[2].Ships[0] = 3;
    mission(2, 1).Info.YourShip = 3;
    auto* routeName = commands()->routeNameDialog();
    action("MenuItem168")->trigger();
    ASSERT_TRUE(routeName->isVisible());
    EXPECT_EQ(routeName->nameEdit()->text(), QString());
    EXPECT_FALSE(routeName->missionInfoCheck()->isChecked());
    routeName->okButton()->click(); // no name
    EXPECT_EQ(prompts.messages.value(0), QStringLiteral("Brak nazwy."));
    EXPECT_EQ(sl::readFile(routes()),
              sl::readFile(fs::path(SLMED_DATA_DIR) / "Data" / "Templates" / "Route_sl1.ini"));

    action("MenuItem168")->trigger();
    QTest::keyClicks(routeName->nameEdit(), QStringLiteral("  My route "));
    routeName->missionInfoCheck()->setChecked(true);
    routeName->okButton()->click();
    EXPECT_FALSE(routeName->isVisible());
    EXPECT_TRUE(sl::hasTemplate(routes(), "My route"));
    EXPECT_TRUE(prompts.questions.isEmpty());

    choose("ComboBox17", 3);
    const sl::Mission before = mission(2, 3);
    action("MenuItem169")->trigger();
    ASSERT_TRUE(routeTemplates()->isVisible());
    EXPECT_EQ(texts(routeTemplates()->templateList()), (QStringList{"Convoy escort", "My route", "Patrol"}));
    EXPECT_EQ(radios(), QStringLiteral("-d -d -d -d"));
    EXPECT_FALSE(routeTemplates()->loadButton()->isEnabled());
    pickTemplate(QStringLiteral("My route"));
    EXPECT_EQ(radios(), QStringLiteral("xe -e -e -e"));
    const int steps = undoIndex();
    routeTemplates()->loadButton()->click();
    EXPECT_FALSE(routeTemplates()->isVisible());
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 3).Spheres[0].Name, "Gate");
    EXPECT_EQ(mission(2, 3).Spheres[2].Ships[0], 3);
    EXPECT_EQ(mission(2, 3).Info.YourShip, 3);
    // The top bar shows the system anew, at its first mission.
    EXPECT_EQ(window->document()->selection().system, 2);
    EXPECT_EQ(window->document()->selection().mission, 0);
    window->document()->undoStack()->undo();
    EXPECT_EQ(mission(2, 3), before);

    // A double click on a template loads it as the button does.
    action("MenuItem169")->trigger();
    doubleClick(routeTemplates()->templateList(), QStringLiteral("My route"));
    EXPECT_FALSE(routeTemplates()->isVisible());
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 3).Spheres[0].Name, "Gate");
}

TEST_F(TemplatesGui, RadioButtonsFollowTheTemplateAndDeleteAsks) {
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
    routeTemplates()->routeOnlyRadio()->click();
    EXPECT_EQ(routeTemplates()->loadMode(), 0);

    // Delete asks first; Cancel keeps the file.
    const auto file = sl::readFile(routes());
    prompts.answers = {false};
    routeTemplates()->deleteButton()->click();
    EXPECT_EQ(prompts.questions.value(0), QStringLiteral("Czy skasować wybrane element?"));
    EXPECT_EQ(sl::readFile(routes()), file);
    routeTemplates()->deleteButton()->click();
    EXPECT_FALSE(sl::hasTemplate(routes(), "Convoy escort"));
    EXPECT_EQ(texts(routeTemplates()->templateList()), (QStringList{"Patrol", "Ships only"}));
    EXPECT_EQ(radios(), QStringLiteral("-d -d -d -d"));
    EXPECT_FALSE(routeTemplates()->loadButton()->isEnabled());
    // Nothing selected: Delete does nothing.
    routeTemplates()->deleteButton()->click();
    EXPECT_EQ(prompts.questions.size(), 2);

    // "Nadpisz": the name dialog opens with the selected name and saving asks to overwrite.
    pickTemplate(QStringLiteral("Patrol"));
    routeTemplates()->saveOverButton()->click();
    EXPECT_FALSE(routeTemplates()->isVisible());
    auto* routeName = commands()->routeNameDialog();
    ASSERT_TRUE(routeName->isVisible());
    EXPECT_EQ(routeName->nameEdit()->text(), QStringLiteral("Patrol"));
    prompts.answers = {false};
    const auto kept = sl::readFile(routes());
    routeName->missionInfoCheck()->setChecked(true);
    routeName->okButton()->click();
    EXPECT_EQ(prompts.questions.value(2), QStringLiteral("Taka nazwa już istnieje. Czy nadpisać?"));
    EXPECT_EQ(sl::readFile(routes()), kept);
    // The remembered name is read once.
    action("MenuItem168")->trigger();
    EXPECT_EQ(routeName->nameEdit()->text(), QString());
    routeName->reject();
}

TEST_F(TemplatesGui, ShipTemplateSavedAndApplied) {
    find<QListWidget>("MissionShipListBox")->setCurrentRow(4);
    mission(2, 1).Ships[4].ShipIndex = 7;
    mission(2, 1).Ships[4].Position = {1, 2, 3};
    auto* shipName = commands()->shipNameDialog();
    action("MenuItem8")->trigger();
    ASSERT_TRUE(shipName->isVisible());
    shipName->okButton()->click();
    EXPECT_EQ(prompts.messages.value(0), QStringLiteral("Brak nazwy"));
    EXPECT_TRUE(shipName->isVisible()); // stays open for a name
    QTest::keyClicks(shipName->nameEdit(), QStringLiteral("Freighter"));
    shipName->okButton()->click();
    EXPECT_FALSE(shipName->isVisible());
    // The bundled library has a Freighter already: the new one gets a suffix.
    const auto names = sl::listTemplates(ships());
    ASSERT_EQ(names.back(), "Freighter_Ieg Oseqnmo");

    find<QListWidget>("MissionShipListBox")->setCurrentRow(9);
    const sl::MissionShipItem before = mission(2, 1).Ships[9];
    auto* shipTemplates = commands()->shipTemplatesDialog();
    action("MenuItem9")->trigger();
    ASSERT_TRUE(shipTemplates->isVisible());
    EXPECT_EQ(texts(shipTemplates->templateList()).size(), static_cast<qsizetype>(names.size()));
    EXPECT_EQ(texts(shipTemplates->templateList()).back(), QStringLiteral("Freighter_Ieg Oseqnmo"));
    shipTemplates->templateList()->setCurrentRow(shipTemplates->templateList()->count() - 1);
    const int steps = undoIndex();
    shipTemplates->applyButton()->click();
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 1).Ships[9].ShipIndex, 7);
    EXPECT_EQ(mission(2, 1).Ships[9].Position, (sl::Vec3{1, 2, 3}));
    EXPECT_EQ(mission(2, 1).Ships[9].SlotId, 9);
    // Every slot list shows the new type at once.
    const QStringList labels = items("MissionShipListBox");
    EXPECT_EQ(labels.value(9).section(' ', 2), labels.value(4).section(' ', 2))
        << labels.value(9).toStdString();
    window->document()->undoStack()->undo();
    EXPECT_EQ(mission(2, 1).Ships[9], before);
    // A double click applies as the button does.
    action("MenuItem9")->trigger();
    doubleClick(shipTemplates->templateList(), QStringLiteral("Freighter_Ieg Oseqnmo"));
    EXPECT_EQ(undoIndex(), steps + 1);
    EXPECT_EQ(mission(2, 1).Ships[9].ShipIndex, 7);
    window->document()->undoStack()->undo();

    // A template that does not read changes nothing and says why.
    sl::appendFile(ships(), "\r\n[Broken]\r\nShip=1|2\r\n");
    action("MenuItem9")->trigger();
    shipTemplates->templateList()->setCurrentRow(shipTemplates->templateList()->count() - 1);
    shipTemplates->applyButton()->click();
    EXPECT_EQ(undoIndex(), steps);
    EXPECT_EQ(mission(2, 1).Ships[9], before);
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("[Broken] Ship")));
}

TEST_F(TemplatesGui, GeneratorWindowFollowsTheMissionTypeAndGeneratesOneStep) {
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
              QStringLiteral("(-1)|Random"));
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
    for (auto& l : c.enemyFighters)
        l = {presets.enemyFighters, 0};
    c.friendlyShip = {presets.friendlyShips, 0};
    c.enemyShip = {presets.enemyShips, 0};
    sl::Random random(4242);
    const sl::Mission before = mission(2, 1);
    const int32_t wingmanBefore = project().campaign->system(2).Branch.Wingman;
    ASSERT_NE(wingmanBefore, 2);
    const sl::GeneratedMission want =
        sl::GenerateMission(before, project().campaign->mission(2, 1), project().profile, c, presets.names,
                            sl::IniDocument::load(sl::randomShipTemplateFile(dir)),
                            sl::randomShipTemplateFile(dir).string(), random);

    const int steps = undoIndex();
    static_cast<QPushButton*>(child("BitBtn1"))->click();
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
    EXPECT_FALSE(generator->isEnabled());
    EXPECT_FALSE(generator->toolTip().isEmpty());
    EXPECT_EQ(generator->statusTip(), generator->toolTip());
    commands()->onNewSimpleMission();
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_EQ(window->findChildren<QDialog*>(QStringLiteral("TForm15")).size(), 0);
}

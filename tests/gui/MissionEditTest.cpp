/*
 * Drives the mission editor through its widgets and checks what each edit writes into the mission
 * model. It covers name and text boxes that filter bars and double quotes, nav point renames
 * spreading to the lists that show them, trigger, objective and target lists with and without a
 * "None" entry, clamped spin values, help buttons and a save-and-reopen round trip. Every
 * MissionEdit test starts from a new project with the same two list choices, so current() is
 * always mission(2, 1). Tests pick a nav point row or a ship slot row before editing, because the
 * edit widgets act on whichever row is selected.
 */
#include "GuiFixture.h"

#include "core/ini/IniEditor.h"
#include "core/project/ProjectLoader.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace fs = std::filesystem;

namespace {

// Looks an action up by object name anywhere under the window, so a test can fire paste or cut
// without opening a menu; Qt's findChild gives nullptr when no child has that name.
QAction* menuItem(QWidget* window, const char* name) {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

class MissionEdit : public GuiTest {
protected:
    // The two choices come after newProject so they select inside the fresh project, and current()
    // depends on exactly these indices.
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        choose("ComboBox16", 2);
        choose("ComboBox17", 1);
    }
    // Returns a reference into the live project, so each read sees the model as it is right after
    // the preceding widget action.
    sl::Mission& current() { return mission(2, 1); }
    // Changing the row is what points the nav point edit boxes at Spheres[n] and FlightPath[n];
    // the tests always select before they type.
    void selectNavPoint(int n) { find<QListWidget>("WeypointCombobox")->setCurrentRow(n); }
    void selectSlot(int k) { find<QListWidget>("MissionShipListBox")->setCurrentRow(k); }
};

TEST_F(MissionEdit, NameBoxesDropTypedBarsAndRefusePastedOnes) {
    selectNavPoint(3);
    find<QLineEdit>("SystemWeypointName")->clear();
    // Typed "A|B" is stored as "AB": the bar keystroke is dropped and the rest goes through.
    type("SystemWeypointName", "A|B");
    EXPECT_EQ(current().Spheres[3].Name, "AB");

    // A pasted bar would read back as "&#124;": not stored, and the box says why.
    QApplication::clipboard()->setText("|C");
    menuItem(window.get(), "MenuItem148")->trigger();
    EXPECT_EQ(current().Spheres[3].Name, "AB");
    EXPECT_TRUE(find<QLineEdit>("SystemWeypointName")->toolTip().contains("|"));

    // A double quote becomes an apostrophe, typed or pasted, so the project opens again.
    find<QLineEdit>("SystemRadarMapText")->clear();
    // The typed text "Go \"now\"" becomes "Go 'now'" in FlightPath[3].Text.
    type("SystemRadarMapText", "Go \"now\"");
    EXPECT_EQ(current().FlightPath[3].Text, "Go 'now'");
    find<QLineEdit>("SystemRadarMapText")->clear();
    QApplication::clipboard()->setText("x\"y");
    // Paste into the radar map text follows the same rule as typing: "x\"y" is stored as "x'y".
    menuItem(window.get(), "MenuItem151")->trigger();
    EXPECT_EQ(current().FlightPath[3].Text, "x'y");

    // Cut renames as well; copy does not change the model.
    auto* edit = find<QLineEdit>("SystemWeypointName");
    edit->setText("Relay Nine");
    // Selects five characters from index 5, which is " Nine", so the cut leaves "Relay" both in
    // the box and in Spheres[3].Name.
    edit->setSelection(5, 5);
    menuItem(window.get(), "MenuItem149")->trigger();
    EXPECT_EQ(current().Spheres[3].Name, "Relay");

    // Ship slot names follow the same bar rule: "Ka|te" is stored as "Kate" in Ships[4].
    selectSlot(4);
    find<QLineEdit>("Edit3")->clear();
    type("Edit3", "Ka|te");
    EXPECT_EQ(current().Ships[4].Name, "Kate");
}

TEST_F(MissionEdit, RenamingANavPointUpdatesAllTenListsKeepingSelections) {
    // The selections made here, target nav point 2 and trigger list B1 at 0, must survive the
    // rebuild that the rename below causes.
    selectNavPoint(1);
    choose("TargetNavPoint", 2);
    choose("SystemTriggersComboB1", 0);
    selectNavPoint(3);
    auto* edit = find<QLineEdit>("SystemWeypointName");
    edit->clear();
    type("SystemWeypointName", "Ember");
    // Entry 3 of each list that names nav points has to follow the rename, and each list is named
    // in the failure output.
    for (const char* list : {"WeypointCombobox", "TargetObjectivosSphere", "TargetNavPoint",
                             "SystemTriggersComboB1", "SystemTriggersComboB2", "SystemTriggersComboB3",
                             "SystemTriggersComboB4", "ComboBox15", "InitialSphere"})
        EXPECT_EQ(items(list)[3], "Ember") << list;
    EXPECT_EQ(find<QListWidget>("WeypointCombobox")->currentRow(), 3);
    // ComboBox15 had no selection before the rename, and rebuilding its items must leave it at -1
    // rather than selecting the first entry.
    EXPECT_EQ(find<QComboBox>("ComboBox15")->currentIndex(), -1);
}

TEST_F(MissionEdit, TriggersNoneAndDelete) {
    selectNavPoint(2);
    // The second trigger row (A2 and B2) writes into Triggers[1]; choosing index 1 and then nav
    // point 3 gives the pair {1, 3}.
    choose("ComboboxSystemTriggersA2", 1);
    choose("SystemTriggersComboB2", 3);
    EXPECT_EQ(current().Spheres[2].Triggers[1], (sl::TriggerPair{1, 3}));
    EXPECT_FALSE(find<QWidget>("SystemTriggersComboB2")->isHidden());
    EXPECT_FALSE(find<QWidget>("SpeedButton33")->isHidden());

    // Choosing "None" sets only the first half to -1 and keeps the nav point 3, while the row's
    // nav point list and SpeedButton33 are hidden.
    chooseText("ComboboxSystemTriggersA2", "None");
    EXPECT_EQ(current().Spheres[2].Triggers[1], (sl::TriggerPair{-1, 3})) << "the nav point stays";
    EXPECT_TRUE(find<QWidget>("SystemTriggersComboB2")->isHidden());
    EXPECT_TRUE(find<QWidget>("SpeedButton33")->isHidden());

    choose("ComboboxSystemTriggersA4", 2);
    choose("SystemTriggersComboB4", 1);
    // SpeedButton35 deletes the fourth row: unlike "None", it also resets the nav point, so the
    // pair becomes {-1, 0} and the A4 list shows "None".
    find<QToolButton>("SpeedButton35")->click();
    EXPECT_EQ(current().Spheres[2].Triggers[3], (sl::TriggerPair{-1, 0}));
    EXPECT_TRUE(find<QWidget>("SystemTriggersComboB4")->isHidden());
    EXPECT_EQ(find<QComboBox>("ComboboxSystemTriggersA4")->currentText(), "None");
}

TEST_F(MissionEdit, ListsWithAndWithoutTheNoneRule) {
    selectNavPoint(1);
    // SystemShip5 writes Ships[4] of the selected sphere; "None" stores -1 and a real choice
    // stores its index.
    chooseText("SystemShip5", "None");
    EXPECT_EQ(current().Spheres[1].Ships[4], -1);
    choose("SystemShip5", 2);
    EXPECT_EQ(current().Spheres[1].Ships[4], 2);
    chooseText("SystemShipType2", "None");
    EXPECT_EQ(current().Spheres[1].ShipIndexes[1], -1);

    selectSlot(3);
    // Each case names a list, whether to pick its "None" entry or an index, and a pointer to the
    // MissionShipItem member that should receive the value.
    struct Case {
        const char* list;
        bool pickNone;
        int index;
        int sl::MissionShipItem::*field;
        int expected;
    } cases[] = {
        {"ShipFormation", true, 0, &sl::MissionShipItem::Formation, -1},
        {"WingLeader", true, 0, &sl::MissionShipItem::WingLeader, -1},
        {"FlightLeader", false, 4, &sl::MissionShipItem::FlightLeader, 4},
        {"SetCharacter", false, 2, &sl::MissionShipItem::Character, 2},
        {"ComboBox26", false, 1, &sl::MissionShipItem::PilotLevel, 1},
        {"ComboBox27", false, 2, &sl::MissionShipItem::Side, 2},
        {"ShipFormationSlot", false, 3, &sl::MissionShipItem::FormationSlot, 3},
    };
    for (const Case& c : cases) {
        if (c.pickNone)
            chooseText(c.list, "None");
        else
            choose(c.list, c.index);
        // The member pointer selects which field of Ships[3] is compared.
        EXPECT_EQ(current().Ships[3].*c.field, c.expected) << c.list;
    }

    // Mission info lists.
    chooseText("YourShip", "None");
    EXPECT_EQ(current().Info.YourShip, -1);
    choose("ConvoyShip3", 5);
    EXPECT_EQ(current().Info.Convoy[2], 5);
    choose("InitialSphere", 2);
    EXPECT_EQ(current().Info.InitialSphere, 2);
}

TEST_F(MissionEdit, ShipTypeSpeedAndMissionType) {
    selectSlot(2);
    // The speed limit of ship type 1 comes from the profile; it must be at least 250 so that the
    // 250 and 255 steps below test rounding, not clamping.
    const int limit = project().profile.ShipSpeedLimits[1];
    ASSERT_GE(limit, 250);
    choose("ShipType", 1);
    EXPECT_EQ(current().Ships[2].ShipIndex, 1);
    // A slot is labelled "Slot N (type name)", and the same label has to appear in every list that
    // names slots.
    const QString label = "Slot 2 (" + QString::fromStdString(project().profile.ShipTypeNames[1]) + ")";
    EXPECT_EQ(items("MissionShipListBox")[2], label);
    EXPECT_EQ(items("TakeoffShipCombo")[2], label);
    EXPECT_EQ(items("SystemShip7")[2], label);
    EXPECT_FALSE(find<QLabel>("Image1")->pixmap().isNull());
    setSpin("SpinEdit28", 250);
    // Speed is stored divided by ten: 250 gives 25, and 255 also gives 25 because the remainder is
    // dropped.
    EXPECT_EQ(current().Ships[2].SpeedSize, 25);
    setSpin("SpinEdit28", 255);
    EXPECT_EQ(current().Ships[2].SpeedSize, 25);
    setSpin("SpinEdit28", limit + 500);
    // A value 500 past the limit is clamped to the type's limit first and then divided, giving
    // limit / 10.
    EXPECT_EQ(current().Ships[2].SpeedSize, limit / 10) << "the type's limit holds";

    // With no ship type the slot's label reads "(None)" and the ship picture is cleared.
    chooseText("ShipType", "None");
    EXPECT_EQ(current().Ships[2].ShipIndex, -1);
    EXPECT_EQ(items("YourShip")[2], "Slot 2 (None)");
    EXPECT_TRUE(find<QLabel>("Image1")->pixmap().isNull());

    // Maps a mission type to the single target widget that should be visible for it.
    struct Case {
        int type;
        const char* shown;
    } cases[] = {
        {0, "SpinEdit35"}, {11, "SpinEdit35"}, {2, "TargetShip"}, {10, "TargetShip"}, {6, "TargetNavPoint"}};
    for (const Case& c : cases) {
        // Types at or past count() - 1 are skipped, so only entries before the list's last one are
        // tried; a shorter list just runs fewer cases.
        if (c.type >= find<QComboBox>("MissionType")->count() - 1)
            continue;
        choose("MissionType", c.type);
        EXPECT_EQ(current().Ships[2].MissionType, c.type);
        // Each mission type change resets Target to 0.
        EXPECT_EQ(current().Ships[2].Target, 0) << c.type;
        // Exactly one of the three target widgets is visible: the one named in the case.
        for (const char* w : {"SpinEdit35", "TargetShip", "TargetNavPoint"})
            EXPECT_EQ(!find<QWidget>(w)->isHidden(), std::string(w) == c.shown) << c.type << " " << w;
    }
    // "None" stores -1, keeps Target at 0 and leaves SpinEdit35 as the visible target widget.
    chooseText("MissionType", "None");
    EXPECT_EQ(current().Ships[2].MissionType, -1);
    EXPECT_EQ(current().Ships[2].Target, 0);
    EXPECT_FALSE(find<QWidget>("SpinEdit35")->isHidden());
}

TEST_F(MissionEdit, FlightPlanObjectivesAndAddText) {
    selectNavPoint(2);
    // Objective 5 takes a nav point target, so the sphere list shows and the ship list hides;
    // objective 4 below shows the ship list instead.
    choose("SystemObjective1", 5);
    EXPECT_EQ(current().FlightPath[2].Objective, 5);
    EXPECT_EQ(current().FlightPath[2].Target, 0);
    EXPECT_FALSE(find<QWidget>("TargetObjectivosSphere")->isHidden());
    EXPECT_TRUE(find<QWidget>("TargetObjectivosShip")->isHidden());
    choose("TargetObjectivosSphere", 3);
    EXPECT_EQ(current().FlightPath[2].Target, 3);
    choose("SystemObjective1", 4);
    EXPECT_FALSE(find<QWidget>("TargetObjectivosShip")->isHidden());

    find<QLineEdit>("SystemRadarMapText")->setText("kept on screen");
    // Choosing "None" resets the objective to -1, the target to 0 and the stored text to a single
    // space, and it hides both target lists and Label61.
    chooseText("SystemObjective1", "None");
    EXPECT_EQ(current().FlightPath[2].Objective, -1);
    EXPECT_EQ(current().FlightPath[2].Text, " ");
    EXPECT_EQ(current().FlightPath[2].Target, 0);
    EXPECT_TRUE(find<QWidget>("TargetObjectivosShip")->isHidden());
    EXPECT_TRUE(find<QWidget>("TargetObjectivosSphere")->isHidden());
    EXPECT_TRUE(find<QWidget>("Label61")->isHidden());
    // The box shows what is stored, not what was typed before.
    EXPECT_EQ(find<QLineEdit>("SystemRadarMapText")->text(), " ");

    // MenuItem173 is a submenu of preset texts; none may hold a double quote, since such a quote
    // would be stored as-is.
    auto* addText = window->findChild<QMenu*>("MenuItem173");
    ASSERT_FALSE(addText->actions().isEmpty());
    for (QAction* a : addText->actions())
        EXPECT_FALSE(a->text().contains('"')) << a->text().toStdString();
    QAction* item = addText->actions().last();
    // Triggering the last preset stores its text and shows it in the box.
    item->trigger();
    EXPECT_EQ(QString::fromStdString(current().FlightPath[2].Text), item->text());
    EXPECT_EQ(find<QLineEdit>("SystemRadarMapText")->text(), item->text());
}

TEST_F(MissionEdit, SpinRangesAndWingName) {
    setSpin("SpinEdit2", 400);
    // Carrier is clamped to the range -1 to 255: 400 is stored as 255 and -9 as -1.
    EXPECT_EQ(current().Info.Carrier, 255);
    setSpin("SpinEdit2", -9);
    EXPECT_EQ(current().Info.Carrier, -1);
    setSpin("SpinEdit4", 12);
    EXPECT_EQ(current().Info.Unknown, 12);
    selectNavPoint(1);
    setSpin("SystemRadius", 40000);
    // The radius is clamped to the profile's RadiusSphere.
    EXPECT_EQ(current().Spheres[1].Radius, project().profile.RadiusSphere);
    setSpin("SpinEdit13", 3);
    setSpin("SystemCenterZ", -1234567);
    EXPECT_EQ(current().Spheres[1].Wave, 3);
    // Large negative centre coordinates such as -1234567 are stored unchanged.
    EXPECT_EQ(current().Spheres[1].Center.Z, -1234567);

    auto* wing = find<QComboBox>("ComboBox18");
    wing->lineEdit()->clear();
    // The wing name box is editable, and typing into its line edit filters bars the same way as
    // the other name boxes.
    QTest::keyClicks(wing->lineEdit(), "Red|Fox");
    EXPECT_EQ(current().Info.WingName, "RedFox");
    choose("ComboBox18", 1);
    // Picking a list entry stores that entry's text as the wing name.
    EXPECT_EQ(QString::fromStdString(current().Info.WingName), wing->itemText(1));
}

TEST_F(MissionEdit, HelpButtonsShowTheirTexts) {
    struct Case {
        const char* button;
        const char* start;
    } cases[] = {{"SpeedButton42", "Ustaw prędkość. "},
                 {"SpeedButton20", "W którym punkcie nawigacyjnym"},
                 {"SpeedButton45", "Ustawa z przodu nazwy kropkę"},
                 {"SpeedButton44", "Ustawa z przodu nazwy znak zapytania"}};
    for (const Case& c : cases) {
        // The messages are cleared before each button, so the size check counts only that button's
        // message.
        prompts.messages.clear();
        find<QToolButton>(c.button)->click();
        ASSERT_EQ(prompts.messages.size(), 1) << c.button;
        EXPECT_TRUE(prompts.messages[0].startsWith(QString::fromUtf8(c.start))) << c.button;
    }
}

TEST_F(MissionEdit, EditsSurviveSaveAndReopen) {
    selectNavPoint(4);
    find<QLineEdit>("SystemWeypointName")->clear();
    type("SystemWeypointName", "Far Point");
    setSpin("SystemCenterX", 1500);
    choose("ComboboxSystemTriggersA1", 2);
    choose("SystemTriggersComboB1", 1);
    choose("SystemObjective1", 0);
    choose("TargetObjectivosSphere", 4);
    find<QLineEdit>("SystemRadarMapText")->clear();
    type("SystemRadarMapText", "Hold at Far Point");
    selectSlot(6);
    choose("ShipType", 3);
    choose("MissionType", 2);
    choose("TargetShip", 1);
    setSpin("SpinEdit8", -2500);
    setSpin("SpinEdit28", 200);
    setSpin("SpinEdit32", 7);
    setSpin("SpinEdit2", 3);
    choose("ConvoyShip8", 6);

    // A full copy is taken before saving so that the reopened mission can be compared field by
    // field with operator==.
    const sl::Mission edited = current();
    const fs::path file = dir / "edited.ini";
    // Queues the answer for the save file dialog that ToolButton4 opens.
    prompts.fileAnswers << QString::fromStdString(file.string());
    find<QToolButton>("ToolButton4")->click();
    ASSERT_TRUE(fs::exists(file)) << prompts.errors.join('\n').toStdString();

    // Reopening into slot 0 reads the file back; errors from the save or the load are printed on
    // failure.
    ASSERT_TRUE(openProject(0, file)) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(mission(2, 1), edited);
    EXPECT_EQ(mission(2, 1).Spheres[4].Name, "Far Point");
    EXPECT_EQ(mission(2, 1).Ships[6].Target, 1);
}

// Pilot, side and formation slot have no "None" rule: a profile entry that
// happens to read "None" stores its position like any other.
TEST_F(MissionEdit, ListsWithoutTheNoneRuleStoreTheEntryReadingNone) {
    {
        sl::IniEditor profile(dir / "Data" / "Profiles" / "sl1.ini");
        // Entry "2" of each of the three sections is renamed to "None".
        for (const char* section : {"Pilot", "Sides", "FormationSlot"})
            profile.setValue(section, "2", "None");
        profile.save();
    }
    restart();
    newProject(0);
    choose("ComboBox16", 2);
    choose("ComboBox17", 1);
    find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    selectSlot(3);
    struct Case {
        const char* list;
        int sl::MissionShipItem::*field;
    } cases[] = {{"ComboBox26", &sl::MissionShipItem::PilotLevel},
                 {"ComboBox27", &sl::MissionShipItem::Side},
                 {"ShipFormationSlot", &sl::MissionShipItem::FormationSlot}};
    for (const Case& c : cases) {
        // Confirms that the entry really reads "None", so the check below proves its position is
        // stored regardless of its name.
        ASSERT_EQ(find<QComboBox>(c.list)->itemText(2), "None") << c.list;
        choose(c.list, 2);
        EXPECT_EQ(current().Ships[3].*c.field, 2) << c.list;
    }
}

// The take-off, landing and objective lists select entry 0 for a stored value
// past their end without a message; the lists that report still do.
TEST_F(MissionEdit, OnlyTheReportingListsReportValuesPastTheirEnd) {
    newProject(3); // the second family shows the take-off and landing lists
    sl::Mission& m = mission(1, 0);
    // Values past the end of their lists are written straight into the model before the mission is
    // selected.
    m.Info.TakeoffShip = 43;
    m.Info.LandingShip = 44;
    m.FlightPath[0].Objective = 99;
    m.Ships[0].PilotLevel = 77;
    prompts.messages.clear();
    choose("ComboBox16", 1);
    // Making each page current shows every list, so each stored value is matched against its list.
    for (int page = 0; page < 3; ++page)
        find<QTabWidget>("PageControl1")->setCurrentIndex(page);
    EXPECT_EQ(find<QComboBox>("TakeoffShipCombo")->currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>("LandingShipCombo")->currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>("SystemObjective1")->currentIndex(), 0);
    // Only the pilot level list reports, with exactly this one message; the take-off, landing and
    // objective lists fall back to entry 0 without a message.
    EXPECT_EQ(prompts.messages, QStringList{"Nieznana wartość w Pilot : 77. Ustawiono wartość na 0."});
    // Showing entry 0 does not write back: the stored values stay as they were.
    EXPECT_EQ(m.Info.TakeoffShip, 43) << "the stored values stay";
    EXPECT_EQ(m.FlightPath[0].Objective, 99);
}

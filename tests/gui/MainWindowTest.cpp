/*
 * Drives the main window through the GuiTest fixture and checks what it shows and stores: the
 * start state, the settings written to Data/games.ini, new projects of the first and second game
 * family, opening project files, values clamped when a mission is shown, and the editor settings
 * read at start. Each test acts through fixture helpers (newProject, openProject, choose, items,
 * find, restart) and checks widgets, the project model, and the texts recorded by prompts in place
 * of real message boxes. All tests share the fixture directory dir, which holds games.ini. Tests
 * that edit that file call restart() before checking the window again.
 */
#include "GuiFixture.h"

#include "core/ini/IniEditor.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "gui/app/SettingsDialog.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/CampaignTab.h"
#include "gui/common/Widgets.h"
#include "gui/mission/MissionInfoPage.h"
#include "gui/mission/ShipPage.h"

#include <QTimer>

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace fs = std::filesystem;

// With no project open, only toolbar buttons whose action is visible and whose button is enabled
// count. QStringList equality is order-sensitive, so the captions must appear in toolbar order.
TEST_F(GuiTest, StartStateOffersOnlyNewOpenOptionsAndInfo) {
    EXPECT_EQ(window->windowTitle(), "Starlance 1 Mission Editor v1.2");
    auto* toolbar = find<QToolBar>("ToolBar1");
    QStringList usableButtons;
    for (QAction* a : toolbar->actions())
        if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(a));
            b && a->isVisible() && b->isEnabled())
            usableButtons << b->text();
    EXPECT_EQ(usableButtons, (QStringList{"New", "Open ini module", "Opcje", "Info"}));
    EXPECT_FALSE(find<QWidget>("PageControl2")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Panel4")->isEnabled());
    EXPECT_FALSE(find<QWidget>("PageControl1")->isEnabled());

    // The button's message goes to prompts, so exactly one recorded text is expected and no dialog
    // blocks the test.
    find<QToolButton>("ToolButton13")->click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("SL Mission Editor"));
    // The tabs that cannot show before a project is open are made with the first
    // one, and making them leaves the window's minimum size as it was.
    EXPECT_FALSE(window->findChild<slgui::CampaignTab*>());
    EXPECT_FALSE(window->findChild<slgui::BriefingTab*>());
    EXPECT_FALSE(window->findChild<slgui::ShipPage*>());
    EXPECT_FALSE(window->findChild<slgui::MissionInfoPage*>());
    // Three tabs before any lazily made page exists; the pages checked above are absent at this
    // point.
    EXPECT_EQ(find<QTabWidget>("PageControl1")->count(), 3);
    // Taken before the lazy windows are made, so the last check can show that making them left the
    // minimum size unchanged.
    const QSize minimum = window->minimumSizeHint();
    // The windows behind menus and buttons are made when first needed, all of them on request.
    for (const char* form : {"TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm8", "TForm9", "TForm10",
                             "TForm11", "TForm13", "TForm14", "TForm16", "TForm17", "TForm18"})
        EXPECT_FALSE(window->findChild<QDialog*>(form)) << form;
    // TForm12 is missing from the list checked before this call, so only its presence afterwards
    // is tested.
    window->createAllWindows();
    for (const char* form : {"TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm8", "TForm9", "TForm10",
                             "TForm11", "TForm12", "TForm13", "TForm14", "TForm16", "TForm17", "TForm18"})
        EXPECT_TRUE(window->findChild<QDialog*>(form)) << form;
    EXPECT_TRUE(window->findChild<slgui::CampaignTab*>());
    EXPECT_TRUE(window->findChild<slgui::BriefingTab*>());
    EXPECT_TRUE(window->findChild<slgui::ShipPage*>());
    EXPECT_TRUE(window->findChild<slgui::MissionInfoPage*>());
    EXPECT_EQ(window->minimumSizeHint(), minimum);
}

// languageBox index 1 carries the data "en". onOkClicked writes games.ini, and LoadGamesConfig
// reads it back from dir to prove the values reached the file.
TEST_F(GuiTest, SettingsWindowStoresLanguageAndEncoding) {
    window->openSettings(false);
    auto* dialog = window->settingsDialog();
    EXPECT_EQ(dialog->languageBox()->currentData().toString(), "pl");
    dialog->languageBox()->setCurrentIndex(1);
    dialog->encodingBox()->setText("cp1250");
    dialog->onOkClicked();
    const auto games = sl::LoadGamesConfig(dir);
    EXPECT_EQ(games.settings.Lang, "en");
    EXPECT_EQ(games.settings.Encoding, "cp1250");
    EXPECT_EQ(games.SlTypes[0].Game, "Starlance 1") << "other keys are kept";
    EXPECT_EQ(window->windowTitle(), "Starlance 1 Mission Editor v1.2");
}

// Game 0 is a first-family game: tabs 1 and 2 are shown and the second family's controls stay
// hidden.
TEST_F(GuiTest, NewFirstGameFillsTheWindow) {
    newProject(0);
    EXPECT_TRUE(find<QWidget>("PageControl2")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("ToolButton4")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("ToolButton2")->isEnabled());
    auto* tabs = find<QTabWidget>("PageControl2");
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabSheet6");
    EXPECT_TRUE(find<QWidget>("TakeoffShipCombo")->isHidden());
    EXPECT_TRUE(find<QWidget>("GroupBox7")->isHidden());
    EXPECT_TRUE(find<QWidget>("SystemShipType3")->isHidden());

    const QStringList systems = items("SystemComboBox");
    EXPECT_EQ(systems.first(), "Symulator");
    // 16 entries are the front entry (system 0) plus systems 1 to 15.
    EXPECT_EQ(systems.size(), 16); // the front entry (system 0), then systems 1 to 15
    EXPECT_EQ(items("ComboBox16").first(),
              "System or Symulator\\Campagin : Not used\\Briefing : Other dialog");
    // Every system list names, at the position that selects system P, system P.
    for (const char* list : {"ComboBox16", "SystemComboBox", "ComboBox3"}) {
        // Index s selects system s, so index 0 is skipped as the front entry. For example, index 2
        // must carry the name of module system 2.
        const QStringList names = items(list);
        ASSERT_EQ(names.size(), project().limits().MaxSystem + 1) << list;
        for (int s = 1; s < names.size(); ++s)
            EXPECT_EQ(names[s], QString::fromStdString(project().module->Systems[size_t(s)].Header.Name))
                << list;
    }
    // These lists take their names from the profile's system list, not from the module's system
    // headers.
    for (const char* list : {"ComboBox5", "ComboBox10", "ComboBox11"}) {
        const QStringList names = items(list);
        ASSERT_EQ(names.size(), project().limits().MaxSystem + 1) << list;
        for (int s = 1; s < names.size(); ++s)
            EXPECT_EQ(names[s], QString::fromStdString(project().profile.lists.System[size_t(s)])) << list;
    }
    EXPECT_EQ(items("MissionComboBox"), (QStringList{"Mission 1", "Mission 2", "Mission 3", "Mission 4"}));
    EXPECT_EQ(items("WeypointCombobox").size(), 16);
    EXPECT_EQ(items("MissionShipListBox").size(), 32);
    EXPECT_EQ(items("SystemShip1").size(), 33);
    EXPECT_EQ(items("SystemShip1").last(), "None");
    EXPECT_EQ(items("SystemTriggersComboB1").last(), "None");
    EXPECT_EQ(items("ComboBox15").last(), "Preview image");
    EXPECT_EQ(items("MissionType").last(), "None");
    EXPECT_EQ(items("ShipType").last(), "None");
    EXPECT_EQ(items("ComboBox5").first(), "Not used!");
    EXPECT_EQ(items("ComboBox3").first(), "Other dialog");

    // The top bar starts at the front entry: system 0 and its conversation blocks.
    EXPECT_EQ(find<QComboBox>("ComboBox16")->currentIndex(), 0);
    EXPECT_EQ(items("ComboBox17"), (QStringList{"Funeral Conversation", "Office Conversation",
                                                "Ceremony Conversation", "Unused Conversation"}));
    EXPECT_FALSE(find<QPushButton>("BitBtn5")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("BitBtn6")->isEnabled());

    // Choosing system 2 turns the second list into mission names, enables both buttons, and moves
    // the other system selectors to index 2.
    choose("ComboBox16", 2);
    EXPECT_EQ(items("ComboBox17"), (QStringList{"Misja 1", "Misja 2", "Misja 3", "Misja 4"}));
    EXPECT_TRUE(find<QPushButton>("BitBtn5")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("BitBtn6")->isEnabled());
    EXPECT_EQ(find<QComboBox>("SystemComboBox")->currentIndex(), 2);
    EXPECT_EQ(find<QComboBox>("ComboBox5")->currentIndex(), 2);
    EXPECT_EQ(find<QComboBox>("ComboBox3")->currentIndex(), 2);
    EXPECT_EQ(find<QListWidget>("WeypointCombobox")->currentRow(), 0);
    EXPECT_EQ(find<QListWidget>("MissionShipListBox")->currentRow(), 0);

    // Names of the nav points and slot labels of system 1, mission 1.
    choose("ComboBox16", 1);
    // mission(1, 0) is system 1's first mission, shown after choosing index 1 above.
    const sl::Mission& m = mission(1, 0);
    EXPECT_EQ(items("WeypointCombobox")[1], QString::fromStdString(m.Spheres[1].Name));
    EXPECT_EQ(items("TargetNavPoint")[1], QString::fromStdString(m.Spheres[1].Name));
    // A slot label is "Slot N (type name)", with the type name looked up in the profile by the
    // ship's ShipIndex.
    const QString label =
        QString("Slot 0 (%1)")
            .arg(QString::fromStdString(
                project().profile.ShipTypeNames[static_cast<size_t>(m.Ships[0].ShipIndex)]));
    EXPECT_EQ(items("MissionShipListBox")[0], label);
    EXPECT_EQ(items("LandingShipCombo")[0], label);
    EXPECT_EQ(find<QTabWidget>("PageControl1")->tabText(2), "Misja 1 Statki");
}

// Game 3 belongs to the second family: tabs 1 and 2 are hidden, the takeoff and third-type
// controls are shown, and nav points and ship slots shrink to 10 and 16.
TEST_F(GuiTest, NewSecondGameUsesItsLayout) {
    newProject(3);
    EXPECT_EQ(project().family(), sl::GameFamily::Sl2);
    auto* tabs = find<QTabWidget>("PageControl2");
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_FALSE(find<QWidget>("TakeoffShipCombo")->isHidden());
    EXPECT_FALSE(find<QWidget>("Label107")->isHidden());
    EXPECT_FALSE(find<QWidget>("GroupBox7")->isHidden());
    EXPECT_FALSE(find<QWidget>("SystemShipType3")->isHidden());
    EXPECT_EQ(items("SystemComboBox").first(), "Not used!");
    EXPECT_EQ(items("WeypointCombobox").size(), 10);
    EXPECT_EQ(items("MissionShipListBox").size(), 16);
    auto* exportMenu = find<QMenu>("PopupMenu7");
    for (QAction* a : exportMenu->actions()) {
        // Only these two export entries are expected to be disabled for the second family.
        if (a->objectName() == "MenuItem138" || a->objectName() == "MenuItem139") {
            EXPECT_FALSE(a->isEnabled());
        }
    }
}

// The file is written by SaveProject from a NewProject result, so module, briefing and campaign
// all come from one file.
TEST_F(GuiTest, OpenLoadsModuleBriefingAndCampaignFromOneFile) {
    // A first-family project file written by the editor itself.
    const sl::GamesConfig games = sl::LoadGamesConfig(dir);
    sl::LoadContext ctx{dir, &games, {}, false};
    auto made = sl::NewProject(ctx, 0);
    made->module->mission(2, 1).Spheres[3].Name = "Kestrel Gate";
    made->campaign->Systems[2].Branch.SuccessSeries = 5;
    const fs::path file = dir / "mine.ini";
    sl::SaveProject(file, *made);

    ASSERT_TRUE(openProject(0, file)) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(mission(2, 1).Spheres[3].Name, "Kestrel Gate");
    EXPECT_EQ(project().campaign->Systems[2].Branch.SuccessSeries, 5);
    EXPECT_TRUE(project().briefingLoaded);
    EXPECT_EQ(*project().briefing, *made->briefing);
    EXPECT_TRUE(find<QWidget>("Button2")->isEnabled());
    EXPECT_TRUE(find<QWidget>("BitBtn3")->isEnabled());
    // A successful open closes the open dialog.
    EXPECT_FALSE(window->openDialog()->isVisible());

    // Opening the same file again gives the same state.
    const sl::Module before = *project().module;
    ASSERT_TRUE(openProject(0, file));
    EXPECT_EQ(*project().module, before);
}

// The third field of the Ship3 line is not a number, so loading fails after the open project
// already holds an unsaved edit.
TEST_F(GuiTest, FailedOpenKeepsTheOpenProject) {
    newProject(0);
    sl::Project* before = window->project();
    mission(1, 0).Spheres[2].Name = "Unsaved edit";
    const fs::path bad = dir / "bad.ini";
    sl::writeFileAtomic(bad, "[Config]\r\nGame = sl1\r\n[S1M0]\r\nShip3=1|2|x\r\n");

    EXPECT_FALSE(openProject(0, bad));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("bad.ini")) << prompts.errors[0].toStdString();
    EXPECT_TRUE(prompts.errors[0].contains("[S1M0] Ship3")) << prompts.errors[0].toStdString();
    // The project pointer is unchanged, so the failed load replaced nothing.
    EXPECT_EQ(window->project(), before);
    EXPECT_EQ(mission(1, 0).Spheres[2].Name, "Unsaved edit");
    EXPECT_TRUE(window->openDialog()->isVisible()) << "the window stays open";

    // A missing file is told, too.
    EXPECT_FALSE(openProject(0, dir / "nowhere.ini"));
    EXPECT_EQ(window->project(), before);
}

// Each field is set outside its range before the mission is shown, so showing it must clamp or
// report.
TEST_F(GuiTest, ShowingAMissionClampsAndReports) {
    newProject(0);
    sl::Mission& m = mission(1, 1);
    m.Info.InitialSphere = -1;
    m.Info.Carrier = 300;
    m.Info.YourShip = -1;
    m.Info.Convoy[0] = -5;
    m.Ships[0].ShipIndex = 57;
    m.Ships[0].SpeedSize = 100000;
    m.Ships[0].MissionType = 2;
    const int speedLimit = project().profile.ShipSpeedLimits[0];
    ASSERT_GT(speedLimit, 0);
    choose("ComboBox16", 1);
    // ComboBox17 index 1 is "Misja 2", which is mission(1, 1) edited above.
    choose("ComboBox17", 1);

    // -1 is clamped to 0 and 300 to 255 in the model itself, and the spin box shows the clamped
    // value.
    EXPECT_EQ(m.Info.InitialSphere, 0);
    EXPECT_EQ(m.Info.Carrier, 255);
    EXPECT_EQ(find<QSpinBox>("SpinEdit2")->value(), 255);
    EXPECT_EQ(find<QComboBox>("YourShip")->currentText(), "None");
    // An unknown ship type is reported in Polish, the default language, and the list falls back to
    // entry 0.
    EXPECT_TRUE(prompts.messages.contains("Nieznana wartość w Ship type : 57. Ustawiono wartość na 0."))
        << prompts.messages.join('\n').toStdString();
    EXPECT_EQ(find<QComboBox>("ShipType")->currentIndex(), 0);
    EXPECT_EQ(m.Ships[0].ShipIndex, 57) << "the stored value stays";
    // The speed follows the type shown (entry 0) and is stored as limit / 10.
    EXPECT_EQ(m.Ships[0].SpeedSize, speedLimit / 10);
    EXPECT_FALSE(find<QWidget>("TargetShip")->isHidden());

    // An order outside the table shows this slot's own target in the number
    // box, not the previous slot's controls.
    m.Ships[1].MissionType = 11;
    m.Ships[1].Target = 7;
    auto* ships = find<QListWidget>("MissionShipListBox");
    ships->setCurrentRow(1);
    EXPECT_TRUE(find<QWidget>("TargetShip")->isHidden());
    EXPECT_FALSE(find<QWidget>("SpinEdit35")->isHidden());
    EXPECT_EQ(find<QSpinBox>("SpinEdit35")->value(), 7);
}

// Slot 2 gets 99 for both character and pilot level, which is out of range for both lists.
TEST_F(GuiTest, ListsReportOutOfRangeValuesOnlyWhereTheyReport) {
    newProject(0);
    sl::Mission& m = mission(1, 0);
    m.Ships[2].Character = 99;
    m.Ships[2].PilotLevel = 99;
    choose("ComboBox16", 1);
    find<QListWidget>("MissionShipListBox")->setCurrentRow(2);
    // The pilot list reports, the character list stays silent; both show entry 0.
    EXPECT_EQ(prompts.messages.filter("Pilot").size(), 1) << prompts.messages.join('\n').toStdString();
    EXPECT_TRUE(prompts.messages.filter("Character").isEmpty());
    EXPECT_EQ(find<QComboBox>("SetCharacter")->currentIndex(), 0);
    // Selecting a value below -1 keeps the selection.
    auto* pilot = find<QComboBox>("ComboBox26");
    // selectEntry with -3 leaves index 2 selected instead of clearing or moving it.
    slgui::selectEntry(pilot, 2);
    slgui::selectEntry(pilot, -3);
    EXPECT_EQ(pilot->currentIndex(), 2);
}

TEST_F(GuiTest, EditorSettingsDriveTheFacesAndSaveLang) {
    // Returns the visibility of the toolbar action that holds ToolButton5, and false when no
    // action holds it.
    auto saveLangVisible = [this] {
        auto* toolbar = find<QToolBar>("ToolBar1");
        for (QAction* a : toolbar->actions())
            if (toolbar->widgetForAction(a) == find<QToolButton>("ToolButton5"))
                return a->isVisible();
        return false;
    };
    // The bundled settings: faces animated, no "Save Lang".
    EXPECT_TRUE(find<QTimer>("Timer1")->isActive());
    // The bundled games.ini animates the faces with a 600 ms timer.
    EXPECT_EQ(find<QTimer>("Timer1")->interval(), 600);
    EXPECT_FALSE(saveLangVisible());
    newProject(0);
    choose("ComboBox16", 1);
    auto* face = find<QLabel>("Image3");
    // No face is drawn until animateFace runs for the selected system.
    EXPECT_TRUE(face->pixmap().isNull());
    window->campaignTab()->animateFace();
    EXPECT_FALSE(face->pixmap().isNull()) << "a face of the selected wingman";

    // AnimFaces=0 stops the face timer and hides the face, and ConvertLang=1 shows the Save Lang
    // button once restart() reads the file.
    sl::IniEditor ini(dir / "Data" / "games.ini");
    ini.setValue("Configure", "AnimFaces", "0");
    ini.setValue("Configure", "ConvertLang", "1");
    ini.save();
    restart();
    EXPECT_FALSE(find<QTimer>("Timer1")->isActive());
    EXPECT_TRUE(find<QWidget>("Image3")->isHidden());
    EXPECT_TRUE(find<QWidget>("Label104")->isHidden());
    EXPECT_TRUE(saveLangVisible());

    // Without Data/games.ini nothing is offered and nothing breaks.
    fs::remove(dir / "Data" / "games.ini");
    restart();
    window->newProject(false);
    EXPECT_EQ(window->newDialog()->list()->count(), 0);
}

/*
 * Drives the campaign tab of the main window through its named widgets and checks the campaign
 * model behind them. Each test starts from a new project with the campaign loaded, page 1 of
 * PageControl2 in front and system 2 chosen in ComboBox16. Edits made through the widgets land in
 * SeriesBranch or mission fields, and the document's undo stack must take them back. Showing a
 * system may clamp stored values, but that must not count as an edit. Camp and briefing files go
 * through the fixture's scripted prompts, which answer file dialogs and record messages, questions
 * and errors.
 */
#include "GuiFixture.h"

#include "core/projectfiles/BriefingFile.h"
#include "core/projectfiles/CampFile.h"
#include "core/util/FileIO.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/CampaignMapView.h"
#include "gui/campaign_briefing/CampaignTab.h"
#include "gui/document/ProjectDocument.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

namespace fs = std::filesystem;

class CampaignTab : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        // Every branch() call below reads the loaded campaign, so the test stops here if
        // newProject(0) did not load one.
        ASSERT_TRUE(project().campaignLoaded);
        find<QTabWidget>("PageControl2")->setCurrentIndex(1);
        // System 2 keeps the edits away from system 0, which the tab shows read-only, and the
        // tests then read branch(2).
        choose("ComboBox16", 2);
    }
    // Returns a reference into the live campaign. Reads after an edit see the stored value, and
    // writes made before a choose() are what the tab meets when it next shows that system.
    sl::SeriesBranch& branch(int s) { return project().campaign->system(s).Branch; }
    // Types the way a user does: select all, type, then both editingFinished and Enter, so the
    // value is committed whichever of the two the tab reacts to.
    void typeNumber(const char* spin, const QString& digits) {
        auto* s = find<QSpinBox>(spin);
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, digits);
        emit s->editingFinished();
        QTest::keyClick(s, Qt::Key_Enter);
    }
};

TEST_F(CampaignTab, ControlsWriteTheirFieldsByTheirRules) {
    EXPECT_TRUE(find<QGroupBox>("GroupBox4")->isEnabled());
    // Choosing None stores -1, and choosing index 1 stores series 1.
    chooseText("ComboBox11", "None");
    EXPECT_EQ(branch(2).SuccessSeries, -1);
    choose("ComboBox11", 1);
    EXPECT_EQ(branch(2).SuccessSeries, 1);
    chooseText("ComboBox12", "None");
    EXPECT_EQ(branch(2).FailureShip, -1);
    // 300 is typed but 255 is stored, so a number above the limit is cut down rather than refused.
    typeNumber("SpinEdit5", "300");
    EXPECT_EQ(branch(2).Cutscene, 255);
    // Mission 1 is chosen first, so the score boxes below write into mission(2, 1).
    choose("ComboBox17", 1);
    setSpin("SuccessScore12", 77); // nav 10
    EXPECT_EQ(project().campaign->mission(2, 1).FlightPathScoring[10], 77);
    setSpin("SuccessScore16", 66); // nav 14
    EXPECT_EQ(project().campaign->mission(2, 1).FlightPathScoring[14], 66);
    chooseText("ComboBox7", "None");
    EXPECT_EQ(project().campaign->mission(2, 1).LeftSeat, -1);

    // Undo takes the last edit back and shows it.
    window->document()->undoStack()->undo();
    // Only LeftSeat, the last edit, must revert, and the combo must reload from the model.
    EXPECT_NE(project().campaign->mission(2, 1).LeftSeat, -1);
    EXPECT_NE(find<QComboBox>("ComboBox7")->currentText(), "None");
}

TEST_F(CampaignTab, ShowingClampsReportsAndSystemZeroIsReadOnly) {
    // Values are planted in the model outside the undo stack, so the tab meets out-of-range data
    // as if it had been read from a file.
    branch(3).MissionsActive = 7;
    branch(3).Wingman = 99;
    choose("ComboBox16", 3);
    EXPECT_EQ(branch(3).MissionsActive, project().limits().MaxMission + 1);
    EXPECT_EQ(find<QSpinBox>("SpinEdit14")->maximum(), project().limits().MaxMission + 1);
    // An unknown Wingman value is reported exactly once. The model keeps 99, and the combo falls
    // back to index 0.
    EXPECT_EQ(prompts.messages.filter("Nieznana wartość w Wingman : 99").size(), 1)
        << prompts.messages.join('\n').toStdString();
    EXPECT_EQ(branch(3).Wingman, 99) << "the stored value stays";
    EXPECT_EQ(find<QComboBox>("ComboBox9")->currentIndex(), 0);

    // A copy of the whole campaign proves that showing system 0 writes nothing.
    const sl::Campaign before = *project().campaign;
    choose("ComboBox16", 0);
    EXPECT_FALSE(find<QGroupBox>("GroupBox4")->isEnabled());
    EXPECT_EQ(*project().campaign, before);
}

TEST_F(CampaignTab, CampFilesLoadAndSaveAndTheMapFollows) {
    // 4321 marks the saved state. It is overwritten with 1 and must return when the file is loaded
    // back.
    setSpin("SuccessScore", 4321);
    const fs::path file = dir / "camp_out.ini";
    prompts.fileAnswers << QString::fromStdString(file.string());
    find<QPushButton>("BitBtn3")->click();
    ASSERT_TRUE(fs::exists(file));

    setSpin("SuccessScore", 1);
    // The edit leaves the campaign modified, so the load asks once, and Discard lets it go on.
    prompts.saveAnswers = {slgui::Prompts::SaveChoice::Discard};
    prompts.fileAnswers << QString::fromStdString(file.string());
    find<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(prompts.saveQuestions.size(), 1) << "an edited campaign is guarded";
    EXPECT_EQ(branch(2).SuccessScore, 4321);
    EXPECT_EQ(window->document()->selection().system, 1);

    // A malformed camp file keeps the campaign.
    sl::writeFileAtomic(dir / "bad_camp.ini", "[S1]\r\nSetting = x|y\r\n");
    const sl::Campaign before = *project().campaign;
    prompts.fileAnswers << QString::fromStdString((dir / "bad_camp.ini").string());
    find<QPushButton>("BitBtn2")->click();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("bad_camp.ini"));
    EXPECT_EQ(*project().campaign, before);

    // Clicking a box of the map selects its system.
    auto* map = window->findChild<slgui::CampaignMapView*>("CampaignMap");
    // The click lands at the centre of system 3's box, which must be non-empty for the click to
    // mean anything.
    const QRectF box = map->boxOf(3);
    ASSERT_FALSE(box.isEmpty());
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, box.center().toPoint());
    EXPECT_EQ(window->document()->selection().system, 3);
    EXPECT_EQ(find<QComboBox>("ComboBox16")->currentIndex(), 3);
}

// The tab's own lists choose what it shows and edits, and the whole window follows.
TEST_F(CampaignTab, ItsListsChooseTheSystemAndMissionForTheWholeWindow) {
    // These values show only if ComboBox5 switches the whole window, not just this tab, to system
    // 3.
    branch(3).SuccessScore = 333;
    project().campaign->mission(3, 2).MedalScore = 32;
    choose("ComboBox5", 3);
    EXPECT_EQ(find<QSpinBox>("SuccessScore")->value(), 333);
    EXPECT_EQ(find<QComboBox>("ComboBox16")->currentIndex(), 3);
    EXPECT_EQ(window->document()->selection().system, 3);
    choose("ComboBox6", 2);
    EXPECT_EQ(find<QComboBox>("ComboBox17")->currentIndex(), 2);
    EXPECT_EQ(find<QSpinBox>("Score")->value(), 32);
    setSpin("SuccessScore", 334);
    setSpin("Score", 31);
    EXPECT_EQ(branch(3).SuccessScore, 334);
    EXPECT_EQ(project().campaign->mission(3, 2).MedalScore, 31);
    EXPECT_NE(branch(2).SuccessScore, 334) << "the system shown before is left alone";
}

// A rule that changes the model applies whichever tab is in front.
TEST_F(CampaignTab, ASystemChosenFromAnotherTabIsClampedToo) {
    // Page 0 puts another tab in front; choosing system 4 must still clamp its value.
    branch(4).MissionsActive = 7;
    find<QTabWidget>("PageControl2")->setCurrentIndex(0);
    choose("ComboBox16", 4);
    EXPECT_EQ(branch(4).MissionsActive, project().limits().MaxMission + 1);
    EXPECT_FALSE(window->document()->isModified()) << "a shown value is no edit";
}

// Loading a camp or briefing file marks it loaded inside the undo step: its
// undo takes the mark back with the content.
TEST_F(CampaignTab, UndoingALoadedFileTakesBackItsLoadedMark) {
    const fs::path camp = dir / "camp.ini", briefing = dir / "briefing.ini";
    sl::SaveCampaignFile(camp, *project().campaign, project().limits(), false);
    sl::SaveBriefingFile(briefing, *project().briefing, project().limits());
    // The loaded flags are cleared in both the project and the tabs, so the save buttons start
    // disabled and each load has a mark to set.
    project().campaignLoaded = project().briefingLoaded = false;
    window->campaignTab()->setCampaignLoaded(false);
    window->briefingTab()->setBriefingLoaded(false);
    // Each case pairs a file with its load and save buttons and a pointer to the Project flag it
    // sets, so one loop checks both tabs.
    struct Case {
        const fs::path& file;
        const char* load;
        const char* save;
        bool sl::Project::*loaded;
    } cases[] = {{camp, "BitBtn2", "BitBtn3", &sl::Project::campaignLoaded},
                 {briefing, "Button1", "Button2", &sl::Project::briefingLoaded}};
    QUndoStack* undo = window->document()->undoStack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        ASSERT_FALSE(find<QPushButton>(c.save)->isEnabled());
        prompts.fileAnswers << QString::fromStdString(c.file.string());
        find<QPushButton>(c.load)->click();
        EXPECT_TRUE(project().*c.loaded);
        EXPECT_TRUE(find<QPushButton>(c.save)->isEnabled());
        // Undo must clear the flag and disable saving again, and redo must restore both.
        undo->undo();
        EXPECT_FALSE(project().*c.loaded);
        EXPECT_FALSE(find<QPushButton>(c.save)->isEnabled());
        undo->redo();
        EXPECT_TRUE(project().*c.loaded);
        EXPECT_TRUE(find<QPushButton>(c.save)->isEnabled());
    }
}

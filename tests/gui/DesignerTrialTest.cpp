// A designer's trial of the editor, each fault driven the way a user meets it:
// menus, keys and the real windows.
#include "GuiFixture.h"

#include "core/util/FileIO.h"
#include "core/util/FileIdentity.h"
#include "gui/app/Autosave.h"
#include "gui/campaign_briefing/BriefingImportDialogs.h"
#include "gui/campaign_briefing/CampaignMapView.h"
#include "gui/campaign_briefing/CampaignTab.h"
#include "gui/check/CompareWindow.h"
#include "gui/document/ProjectDocument.h"
#include "gui/document/ProjectFileGuard.h"
#include "gui/mission/MissionImportDialog.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

namespace fs = std::filesystem;

class DesignerTrial : public GuiTest {
protected:
    QAction* action(const char* name) const {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    fs::path saveAs(const char* name) {
        const fs::path file = dir / name;
        prompts.fileAnswers << QString::fromStdString(file.string());
        window->saveProject();
        return file;
    }
    void showWindow() {
        window->resize(1024, 700);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    slgui::ProjectDocument& doc() const { return *window->document(); }
};

// Exporting reads the project: nothing to compare, no modified mark, no undo step.
TEST_F(DesignerTrial, ExportingEverythingLeavesTheProjectAsSaved) {
    newProject(0);
    // A dialog item with an empty text, which the packing tool gets as one blank.
    sl::DialogLine& line = project().briefing->conversation(1, 0, 0).Lines[0];
    line.Active = true;
    line.Text.clear();
    project().briefing->conversation(1, 0, 0).Lines[1].Active = true;
    project().briefing->conversation(1, 0, 0).Active = true;
    saveAs("exported.ini");
    const int steps = doc().undoStack()->index();
    action("MenuItem136")->trigger();
    EXPECT_EQ(line.Text, "");
    EXPECT_FALSE(doc().isModified());
    EXPECT_EQ(doc().undoStack()->index(), steps);
    window->compareWithSavedFile();
    EXPECT_TRUE(window->compareWindow()->differences().empty());
}

// A recovered project meets a file changed since: Ctrl+S asks before overwriting,
// and the recovery copy never shows among the recent projects.
TEST_F(DesignerTrial, ARecoveredProjectAsksBeforeOverwritingAnOutsideChange) {
    newProject(0);
    const fs::path file = saveAs("proj.ini");
    doc().setField({sl::Scope::System, 1, 0, 0}, {sl::Field::SystemName}, std::string("Edited"), false);
    const std::string outside = *sl::readFile(file) + "; changed by another program\r\n";
    sl::writeFileAtomic(file, outside);
    window->fileGuard()->check();
    ASSERT_TRUE(window->autosave()->writeNow());
    restart(); // as if the editor had been killed

    prompts.recoveryAnswers = {{0, {}}};
    window->offerRecovery();
    ASSERT_TRUE(window->project());
    EXPECT_EQ(doc().fileName(), QString::fromStdString(file.string()));
    EXPECT_EQ(project().module->Systems[1].Header.Name, "Edited");
    for (const auto& recent : window->recentProjects())
        EXPECT_FALSE(recent.file.contains("Recovery")) << recent.file.toStdString();

    showWindow();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts.taskTexts.size(), 1) << "the save went through unasked";
    EXPECT_TRUE(prompts.taskTexts[0].contains("proj.ini"));
    EXPECT_EQ(*sl::readFile(file), outside) << "Cancel overwrote the file";
    prompts.taskAnswers = {1};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(*sl::readFile(file), outside);
    EXPECT_FALSE(doc().isModified());
}

// F2 renames the top bar's system in one step; every system list follows, and undo too.
TEST_F(DesignerTrial, RenamingASystemReachesEveryList) {
    newProject(0);
    showWindow();
    choose("ComboBox16", 2);
    find<QComboBox>("ComboBox16")->setFocus();
    prompts.textAnswers << QStringLiteral("  Vantor Reach ");
    const int steps = doc().undoStack()->index();
    QTest::keyClick(window.get(), Qt::Key_F2);
    ASSERT_EQ(prompts.textPrompts.size(), 1);
    EXPECT_EQ(project().module->Systems[2].Header.Name, "Vantor Reach");
    EXPECT_EQ(doc().undoStack()->index(), steps + 1);
    window->missionImportDialog()->prepare(slgui::MissionImportDialog::Mode::Mission);
    window->briefingImportDialog()->prepare();
    const auto shown = [&] {
        QStringList out;
        for (const char* list : {"ComboBox16", "ComboBox5", "ComboBox10", "ComboBox11"})
            out << find<QComboBox>(list)->itemText(2);
        out << window->missionImportDialog()->findChild<QComboBox*>("ComboBox1")->itemText(2);
        out << window->briefingImportDialog()->findChild<QComboBox*>("ComboBox1")->itemText(2);
        return out;
    };
    EXPECT_EQ(shown(), QStringList(6, "Vantor Reach"));

    doc().undoStack()->undo();
    const QString original = QString::fromStdString(project().module->Systems[2].Header.Name);
    EXPECT_NE(original, "Vantor Reach");
    window->missionImportDialog()->prepare(slgui::MissionImportDialog::Mode::Mission);
    window->briefingImportDialog()->prepare();
    EXPECT_EQ(shown(), QStringList(6, original));

    // From the campaign tab's list; a name the file cannot carry is refused.
    prompts.textAnswers << QStringLiteral("Bad|Name");
    auto* fromCampaign = window->campaignTab()->findChild<QAction*>("CampaignRenameSystem");
    ASSERT_TRUE(fromCampaign);
    fromCampaign->trigger();
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(QString::fromStdString(project().module->Systems[2].Header.Name), original);
}

// "Not used!" (system 0) is no part of the campaign: nothing of it can be typed into.
TEST_F(DesignerTrial, SystemZeroOfTheCampaignTabIsNotEditable) {
    newProject(0);
    showWindow();
    window->findChild<QTabWidget*>("PageControl2")->setCurrentIndex(1);
    choose("ComboBox5", 0);
    QWidget* tab = window->campaignTab();
    auto* score = tab->findChild<QSpinBox*>("Score");
    ASSERT_TRUE(score);
    EXPECT_FALSE(score->isEnabled());
    EXPECT_FALSE(tab->findChild<QGroupBox*>("GroupBox1")->isEnabled());
    EXPECT_FALSE(tab->findChild<QGroupBox*>("GroupBox4")->isEnabled());
    const int steps = doc().undoStack()->index();
    score->setFocus();
    QTest::keyClicks(score, "55");
    QTest::keyClick(score, Qt::Key_Enter);
    EXPECT_EQ(doc().undoStack()->index(), steps);
    EXPECT_FALSE(doc().isModified());
    // System 1 edits as before.
    choose("ComboBox5", 1);
    EXPECT_TRUE(score->isEnabled());
    EXPECT_TRUE(tab->findChild<QGroupBox*>("GroupBox1")->isEnabled());
}

// Open reads the file's own game first: a second-family project opens as one, unasked.
TEST_F(DesignerTrial, OpenPreselectsTheGameTheFileNames) {
    const fs::path file = dir / "Data" / "Projects" / "sl2_module.ini";
    window->openProject(false);
    auto* dialog = window->openDialog();
    dialog->gameList()->setCurrentIndex(0);
    prompts.fileAnswers << QString::fromStdString(file.string());
    dialog->findChild<QToolButton*>("FileNameEdit1Button")->click();
    EXPECT_EQ(dialog->gameList()->currentText(), QStringLiteral("Starlance 2"));
    dialog->findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
    EXPECT_TRUE(prompts.questions.isEmpty()) << prompts.questions.join('\n').toStdString();
    ASSERT_TRUE(window->project());
    EXPECT_EQ(project().family(), sl::GameFamily::Sl2);
}

// The title names what is open: no first-game caption over a second-family
// project, and a read-only project says so.
TEST_F(DesignerTrial, TheTitleNamesTheFamilyAndTheReadOnlyState) {
    ASSERT_TRUE(window->NewProject(3));
    EXPECT_FALSE(window->windowTitle().contains("Starlance 1 Mission Editor"))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().contains("SL Mission Editor")) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith("(sl2)")) << window->windowTitle().toStdString();

    newProject(0);
    const fs::path file = saveAs("held.ini");
    GuiTestHost second;
    second.prompts.taskAnswers = {1}; // open read-only
    ASSERT_TRUE(second.window().OpenProject(0, QString::fromStdString(file.string())));
    EXPECT_TRUE(second.window().document()->isReadOnly());
    EXPECT_TRUE(second.window().windowTitle().startsWith("held.ini (tylko do odczytu)[*]"))
        << second.window().windowTitle().toStdString();
}

// At 1024×700 the camp file buttons show whole, without scrolling the page sideways.
TEST_F(DesignerTrial, TheCampFileButtonsFitALaptopScreen) {
    newProject(0);
    showWindow();
    window->findChild<QTabWidget*>("PageControl2")->setCurrentIndex(1);
    QApplication::processEvents();
    for (const char* name : {"BitBtn2", "BitBtn3"}) {
        auto* button = window->campaignTab()->findChild<QPushButton*>(name);
        ASSERT_TRUE(button) << name;
        QWidget* viewport = button->parentWidget();
        while (viewport && viewport->objectName() != "qt_scrollarea_viewport")
            viewport = viewport->parentWidget();
        ASSERT_TRUE(viewport) << name;
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << name;
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
}

// The lock is the real file's: a link to a held project is held too, and a lock
// whose owner cannot be read still holds the file and says so.
TEST_F(DesignerTrial, ALinkOrAnUnreadableLockCannotBypassTheProjectLock) {
    newProject(0);
    const fs::path file = saveAs("held.ini");
    const fs::path link = dir / "link.ini";
    fs::create_symlink(file, link);
    GuiTestHost second;
    second.prompts.taskAnswers = {1};
    ASSERT_TRUE(second.window().OpenProject(0, QString::fromStdString(link.string())));
    ASSERT_EQ(second.prompts.taskTexts.size(), 1) << "a second editor edits the same file";
    EXPECT_TRUE(second.window().document()->isReadOnly());
    EXPECT_FALSE(fs::exists(dir / "link.ini.lock"));

    // A lock nobody can read (here a folder in its place).
    const fs::path other = dir / "other.ini";
    fs::copy_file(file, other);
    fs::create_directory(sl::projectLockPath(other));
    GuiTestHost third;
    third.prompts.taskAnswers = {1};
    ASSERT_TRUE(third.window().OpenProject(0, QString::fromStdString(other.string())));
    ASSERT_EQ(third.prompts.taskTexts.size(), 1);
    EXPECT_TRUE(third.prompts.taskTexts[0].contains("nie można odczytać"))
        << third.prompts.taskTexts[0].toStdString();
    EXPECT_FALSE(third.prompts.taskTexts[0].contains("procesu 0"))
        << third.prompts.taskTexts[0].toStdString();
    EXPECT_TRUE(third.window().document()->isReadOnly());
}

// Typing takes only text that reads back as typed: a nav point name holding the
// placeholder word is not stored, the box says why, and leaving it shows what is stored.
TEST_F(DesignerTrial, TypedTextsThatWouldReopenDifferentAreNotStored) {
    newProject(0);
    showWindow();
    choose("ComboBox16", 1);
    auto* name = find<QLineEdit>("SystemWeypointName");
    ASSERT_TRUE(name);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Gate");
    const std::string stored =
        mission(1, 0).Spheres[static_cast<size_t>(window->document()->selection().navPoint)].Name;
    EXPECT_EQ(stored, "Gate");
    QTest::keyClicks(name, " empty");
    const auto& nav = mission(1, 0).Spheres[static_cast<size_t>(window->document()->selection().navPoint)];
    EXPECT_EQ(nav.Name, "Gate empt") << "the last text that reads back is kept";
    EXPECT_FALSE(name->toolTip().isEmpty());
    EXPECT_TRUE(name->toolTip().contains("empty")) << name->toolTip().toStdString();
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(name->text(), QString("Gate empt"));
    EXPECT_TRUE(name->toolTip().isEmpty() || !name->toolTip().contains("empty"));
}

// The editor's own sentences read right in Polish: the comparison with the saved
// file from its menu, the question about a new project and the save dialog's title.
TEST_F(DesignerTrial, SentencesAboutTheSavedFileAndTheNewProjectReadRight) {
    newProject(0);
    doc().setField({sl::Scope::System, 1, 0, 0}, {sl::Field::SystemName}, std::string("Edited"), false);
    prompts.saveAnswers = {slgui::Prompts::SaveChoice::Cancel};
    window->newProject(false);
    ASSERT_EQ(prompts.saveQuestions.size(), 1);
    EXPECT_EQ(prompts.saveQuestions[0], QString("Zapisać zmiany w nowym projekcie?"));

    saveAs("compared.ini");
    ASSERT_GE(prompts.fileDialogs.size(), 1);
    EXPECT_EQ(prompts.fileDialogs[0], QString("Zapisz projekt"));
    window->compareWithSavedFile();
    EXPECT_EQ(window->compareWindow()->windowTitle(), QString("Porównanie z zapisanym plikiem"));
}

// At 1024×700 the campaign form needs no sideways scrolling.
TEST_F(DesignerTrial, TheCampaignFormFitsALaptopScreenSideways) {
    newProject(0);
    showWindow();
    window->findChild<QTabWidget*>("PageControl2")->setCurrentIndex(1);
    choose("ComboBox5", 1);
    QApplication::processEvents();
    auto* form = window->campaignTab()->findChild<QWidget*>("GroupBox4");
    ASSERT_TRUE(form);
    QScrollArea* area = nullptr;
    for (QWidget* p = form->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea*>(p);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
        << "form " << area->widget()->minimumSizeHint().width() << " px in " << area->viewport()->width();
}

// At 1024×700, with the docks the window shows, the nav point and ship pages
// need no sideways scrolling, also after the window was larger.
TEST_F(DesignerTrial, TheMissionPagesFitALaptopScreenSideways) {
    window->resize(1600, 1000);
    window->show();
    newProject(0);
    QApplication::processEvents();
    showWindow();
    choose("ComboBox16", 1);
    for (const auto& [page, inside] : {std::pair{0, "SystemWeypointName"}, std::pair{2, "GroupBox10"}}) {
        find<QTabWidget>("PageControl1")->setCurrentIndex(page);
        QApplication::processEvents();
        QScrollArea* area = nullptr;
        for (QWidget* p = find<QWidget>(inside); p && !area; p = p->parentWidget())
            area = qobject_cast<QScrollArea*>(p);
        ASSERT_TRUE(area) << page;
        std::string widest; // which group asks for the width, when it does not fit
        for (QObject* o : area->widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && w->minimumSizeHint().width() > area->viewport()->width())
                widest += " " + w->objectName().toStdString();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
            << "page " << page << ": form " << area->widget()->minimumSizeHint().width() << " px in "
            << area->viewport()->width() << ";" << widest;
    }
}

// The campaign map marks what the route analysis finds, by a sign and a tip, and
// the routes panel lists every route; choosing one draws it on the map.
TEST_F(DesignerTrial, TheCampaignMapMarksRoutesAndTheRoutesPanelDrawsOne) {
    newProject(0);
    showWindow();
    window->findChild<QTabWidget*>("PageControl2")->setCurrentIndex(1);
    sl::Campaign campaign = *project().campaign;
    for (int s = 1; s <= project().limits().MaxSystem; ++s) {
        sl::SeriesBranch& b = campaign.system(s).Branch;
        b.SuccessSeries = b.FailureSeries = -1;
        b.SuccessShip = b.FailureShip = -1;
        b.Cutscene = -1;
    }
    auto branch = [&](int s) -> sl::SeriesBranch& { return campaign.system(s).Branch; };
    branch(1).SuccessSeries = 2; // won at 2
    branch(1).FailureSeries = 5; // into a loop that never ends
    branch(2).Cutscene = 64;
    branch(2).SuccessScore = 999999;
    branch(5).SuccessSeries = 6;
    branch(5).FailureSeries = 6;
    branch(6).SuccessSeries = 5;
    branch(6).FailureSeries = 5;
    ASSERT_TRUE(doc().replaceCampaign(campaign, "routes"));
    QApplication::processEvents();

    auto* map = window->campaignTab()->findChild<slgui::CampaignMapView*>("CampaignMap");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->marksOf(5).contains(QString::fromUtf8("nigdy się nie kończy: 5 → 6 → 5")))
        << map->marksOf(5).toStdString();
    EXPECT_TRUE(map->marksOf(2).contains("999999")) << map->marksOf(2).toStdString();
    EXPECT_TRUE(map->marksOf(1).isEmpty()) << map->marksOf(1).toStdString();

    auto* list = window->campaignTab()->findChild<QListWidget*>("RoutesList");
    auto* summary = window->campaignTab()->findChild<QLabel*>("RoutesSummary");
    ASSERT_TRUE(list && summary);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().section("   ", 0, 0),
              QString::fromUtf8("1 \u2714\u2192 2 \u2192 wygrana"));
    EXPECT_TRUE(summary->text().startsWith("1 trasa z systemu 1")) << summary->text().toStdString();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(list->height(), 40);

    // Chosen with the mouse: the map draws it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(map->highlightedRoute().steps.size(), 2u);
    EXPECT_EQ(map->highlightedRoute(), map->routes().routes[0]);

    // The same in English.
    window->SetInterfaceLanguage("en");
    EXPECT_TRUE(map->marksOf(5).contains("never ends: 5 → 6 → 5")) << map->marksOf(5).toStdString();
    EXPECT_TRUE(summary->text().startsWith("1 route from system 1")) << summary->text().toStdString();
    EXPECT_EQ(list->item(0)->text().section("   ", 0, 0), QString::fromUtf8("1 \u2714\u2192 2 \u2192 won"));
    window->SetInterfaceLanguage("pl");
}

// A lock that cannot be made is told in the status bar once the project is open.
// (A name one lock suffix short of the file system's limit: no lock file fits.)
TEST_F(DesignerTrial, ALockThatCannotBeMadeIsToldInTheStatusBar) {
    newProject(0);
    const std::string name = std::string(250, 'p') + ".ini";
    const fs::path file = dir / name;
    fs::copy_file(dir / "Data" / "Projects" / "sl1_module.ini", file);
    GuiTestHost other;
    ASSERT_TRUE(other.window().OpenProject(0, QString::fromStdString(file.string())));
    EXPECT_TRUE(other.window().statusBar()->currentMessage().startsWith("Nie udało się zablokować"))
        << other.window().statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(other.window().document()->isReadOnly());
}

/*
 * Saves PNG pictures of the main window, its dialogs and the generator window into the directory
 * named by SLMED_SCREENSHOTS, and skips itself when that variable is empty. It walks a new game-0
 * and a new game-3 project through their pages and tabs, writes one briefing line for each scene
 * kind, then opens the sample project with two mission fields changed so the problems panel has
 * entries. It repeats the views in English, in both languages for the dialogs, and at two window
 * sizes. Each grab is preceded by processEvents so that pending layout and painting land in the
 * picture.
 */
#include "GuiFixture.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>

#include "gui/authoring/TemplateCommands.h"
#include "gui/check/ProblemsPanel.h"
#include "gui/document/ProjectDocument.h"

// Not a check: with SLMED_SCREENSHOTS=DIR it saves pictures of the pages of a
// sample project, for looking at the window without a display.
TEST_F(GuiTest, Screenshots) {
    // An unset or empty variable makes the test a skip, so ordinary runs write no files.
    const QString out = qEnvironmentVariable("SLMED_SCREENSHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "set SLMED_SCREENSHOTS=DIR to save pictures";
    // A fixed size keeps pictures from different runs the same size.
    window->resize(1366, 820);
    window->show();
    QApplication::processEvents();
    window->grab().save(out + "/0-start.png");
    // Game 0 gets the prefix "sl1-" and game 3 gets "sl2-", so the two projects' pictures do not
    // overwrite each other.
    for (int game : {0, 3}) {
        newProject(game);
        choose("ComboBox16", 1);
        auto* pages = find<QTabWidget>("PageControl1");
        const QString prefix = out + QString("/%1-").arg(game == 0 ? "sl1" : "sl2");
        // PageControl1 has three pages; each is made current and grabbed in turn.
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            window->grab().save(prefix + QString("page%1.png").arg(page));
        }
        auto* tabs = find<QTabWidget>("PageControl2");
        if (game == 0) {
            tabs->setCurrentIndex(1);
            window->grab().save(prefix + "campaign.png");
            // One line of each scene kind on the briefing tab.
            tabs->setCurrentIndex(2);
            // The system, mission and conversation fields pick the conversation block; background
            // and foreground are written into its first line as they stand.
            struct Scene {
                const char* name;
                int system, mission, conversation, background, foreground;
            } scenes[] = {{"briefing-room", 2, 0, 0, 0, 0}, {"briefing-face", 2, 0, 0, 1, 24},
                          {"briefing-map", 2, 0, 0, 0, 4},  {"debriefing", 2, 0, 1, 10, 10},
                          {"bar", 2, 0, 2, 3, 27},          {"funeral", 0, 0, 0, 5, 17},
                          {"office", 0, 1, 1, 8, 13},       {"ceremony", 0, 2, 2, 0, 7}};
            for (const Scene& sc : scenes) {
                // conversation() hands back a reference, so these assignments change the block
                // held by the open project directly.
                sl::ConversionBlock& c =
                    project().briefing->conversation(sc.system, sc.mission, sc.conversation);
                c.Active = true;
                c.Lines[0].Active = true;
                c.Lines[0].Background = sc.background;
                c.Lines[0].Foreground = sc.foreground;
                c.Lines[0].Text = "A line of the scene";
                // Picking a different system first makes the next choice a real change of system;
                // a scene in system 0 goes through 1, and any other system goes through 0.
                choose("ComboBox16", sc.system == 0 ? 1 : 0); // the lists are rebuilt on the way back
                choose("ComboBox16", sc.system);
                choose("ComboBox17", sc.mission);
                auto* conversations = find<QComboBox>("ComboBox4");
                // The rows of ComboBox4 carry a conversation number in their item data, so the row
                // is found by that number rather than taken as the conversation index.
                for (int i = 0; i < conversations->count(); ++i)
                    if (conversations->itemData(i).toInt() == sc.conversation)
                        choose("ComboBox4", i);
                QApplication::processEvents();
                window->grab().save(prefix + "scene-" + sc.name + ".png");
            }
            // Returns to the first tab so that the next game's pages are grabbed from there.
            tabs->setCurrentIndex(0);
        }
    }
    // The sample project with two faults: the problems panel and the map.
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    // Both mission fields are written directly. selectMission and refresh then make the panel and
    // map show the result.
    mission(1, 1).Ships[4].WingLeader = 20;
    mission(1, 1).Spheres[2].Triggers[1] = {2, 9};
    window->document()->selectMission(1, 1);
    window->problemsPanel()->refresh();
    QApplication::processEvents();
    window->grab().save(out + "/sl1-problems-map.png");

    // The same windows in English.
    window->SetInterfaceLanguage("en");
    auto* tabs = find<QTabWidget>("PageControl2");
    auto* pages = find<QTabWidget>("PageControl1");
    // The three pages belong to the first tab of PageControl2, so that tab is made current before
    // each page.
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(0);
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        window->grab().save(out + QString("/en-page%1.png").arg(page));
    }
    for (int tab = 1; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        window->grab().save(out + QString("/en-tab%1.png").arg(tab));
    }
    // The windows in both languages, the generator's too.
    window->templateCommands()->setModal(false);
    window->document()->selectMission(1, 0);
    // Creates the dialogs so that findChild can reach them by object name; any form still not
    // found is skipped.
    window->createAllWindows();
    for (const char* language : {"en", "pl"}) {
        window->SetInterfaceLanguage(QString::fromLatin1(language));
        const QString prefix = out + "/" + language + "-";
        for (const char* form :
             {"TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm8", "TForm9", "TForm10", "TForm12",
              "TForm13", "TForm14", "TForm16", "TForm17", "TForm18"}) {
            auto* dialog = window->findChild<QWidget*>(form);
            if (!dialog)
                continue;
            dialog->show();
            QApplication::processEvents();
            dialog->grab().save(prefix + form + ".png");
            dialog->hide();
        }
        // Opens the generator, whose object name is TForm15. It is grabbed and closed once for
        // each language.
        window->templateCommands()->onNewSimpleMission();
        QApplication::processEvents();
        if (auto* generator = window->findChild<QDialog*>("TForm15")) {
            generator->grab().save(prefix + "TForm15.png");
            generator->close();
        }
    }
    // Every tab and page on a laptop screen and on a large one, in both languages.
    for (const QSize size : {QSize(1024, 700), QSize(1600, 1000)})
        for (const char* language : {"pl", "en"}) {
            window->SetInterfaceLanguage(QString::fromLatin1(language));
            window->resize(size);
            for (int tab = 0; tab < 3; ++tab)
                for (int page = 0; page < (tab == 0 ? 3 : 1); ++page) {
                    tabs->setCurrentIndex(tab);
                    pages->setCurrentIndex(page);
                    QApplication::processEvents();
                    window->grab().save(out + QString("/%1x%2-%3-tab%4-page%5.png")
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(language)
                                                  .arg(tab)
                                                  .arg(page));
                }
        }
    // Sets the interface back to Polish once all pictures are taken.
    window->SetInterfaceLanguage("pl");
}

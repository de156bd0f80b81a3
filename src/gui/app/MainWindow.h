#pragma once

#include "core/check/Check.h"
#include "core/profile/GamesConfig.h"
#include "core/project/Project.h"
#include "core/project/ProjectLoader.h"

#include "gui/common/Retranslator.h"

#include <QMainWindow>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QComboBox;
class QDialog;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTranslator;

namespace slgui {

class Autosave;
class NavMapPanel;
class ProblemsPanel;
class BriefingImportDialog;
class ConversationImportDialog;
class DialogTextWindow;
class ExeSettingsViewer;
class PaintView;
class MissionImportDialog;
class BriefingTab;
class ProjectDocument;
class ProjectFileGuard;
class CampaignTab;
class ExportRunner;
class RunGameDialog;
class Launcher;
class MissionTab;
class NewProjectDialog;
class OpenProjectDialog;
class Prompts;
class SettingsDialog;
class TemplateCommands;

inline const char* kMainCaption = "Starlance 1 Mission Editor v1.2";

// TForm1: the toolbar, the top bar, the three tabs and the project they edit.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(std::filesystem::path programDir, Prompts& prompts, Launcher& launcher,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const std::filesystem::path& programDir() const { return programDir_; }
    const sl::GamesConfig& games() const { return games_; }
    sl::Project* project() const;
    ProjectDocument* document() const { return doc_; }
    Autosave* autosave() const { return autosave_; }
    MissionTab* missionTab() const { return missionTab_; }
    CampaignTab* campaignTab() const { return campaignTab_; }
    BriefingTab* briefingTab() const { return briefingTab_; }
    NewProjectDialog* newDialog() const { return form2_; }
    OpenProjectDialog* openDialog() const { return form3_; }
    SettingsDialog* settingsDialog() const { return form18_; }
    RunGameDialog* runDialog() const { return form12_; }
    DialogTextWindow* textDialog() const { return form4_; }
    ExportRunner* exportRunner() const { return exportRunner_; }
    ProblemsPanel* problemsPanel() const { return problems_; }
    NavMapPanel* navMap() const { return navMap_; }

    // Selects what a problem is about (system, mission, tab, page, item) and
    // puts the focus on its field.
    void goToProblem(const sl::Problem& problem);
    TemplateCommands* templateCommands() const { return templates_; }

    // Shows the run dialog (modal unless tests ask otherwise).
    void showRunDialog();
    void setModalRunDialog(bool modal) { modalRunDialog_ = modal; }

    // Toolbar actions; the dialogs are shown modally unless told otherwise.
    void ToolButton1Click(bool modal = true);
    void ToolButton3Click(bool modal = true);
    void ToolButton4Click();
    void ToolButton7Click(bool modal = true);
    void ToolButton13Click();
    void ToolButton5Click();
    // The executable-settings viewer and the paint view.
    void ToolButton8Click();
    void SpeedButton46Click();

    // The load chains behind the dialogs' OK; true when a project was loaded.
    bool NewProject(int tableIndex);
    bool OpenProject(int tableIndex, const QString& file);
    // Opens a project named on the command line: with the given game, or the
    // game its "[Config]" names.
    bool openFromCommandLine(const QString& file, int tableIndex = -1);
    // Offers the recovery copies a killed editor left behind.
    void offerRecovery();
    // The project file as another program left it, read again as one undo step.
    bool reloadFromDisk();
    ProjectFileGuard* fileGuard() const { return fileGuard_; }

    // Save to the file the project came from (asks for a name when it has none).
    bool save();
    // Before something replaces or closes the project: true when it may go on
    // (saved, discarded or nothing to lose).
    bool maybeSave();

    // The top bar.
    void ComboBox16Change();
    void SpeedButton43Click();
    void ComboBox17Change();
    void ApplyGameLayout();
    void SetInterfaceLanguage(const QString& code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void showDialog(QDialog* dialog);
    void followSelection();
    void updateStatus();
    bool saveTo(const QString& file);
    // The project file on disk (MainWindowFiles.cpp): the lock, the watch, the
    // bar above the tabs and the questions before a save.
    void setUpFileGuard();
    bool claimFile(const QString& file);
    void fileAdopted(const QString& file);
    bool prepareSave(const QString& file);
    void fileWritten(const QString& file);
    void fileChangedOnDisk();
    bool loadGuarded(const std::function<bool()>& load);
    void buildToolBar();
    void buildDocks();
    // Every window's texts in the installed language.
    void retranslate();
    QWidget* buildTopBar();
    void readSettings();
    void adoptProject(std::unique_ptr<sl::Project> project, const QString& file);
    sl::LoadContext loadContext() const;

    std::filesystem::path programDir_;
    Prompts& prompts_;
    Launcher& launcher_;
    sl::GamesConfig games_;
    ProjectDocument* doc_ = nullptr;
    Autosave* autosave_ = nullptr;
    QLabel* statusFile_ = nullptr;
    QString language_;
    QTranslator* translator_ = nullptr;
    QStringList reportedCatalogues_; // damaged catalogues already reported
    ProjectFileGuard* fileGuard_ = nullptr;
    QWidget* diskBar_ = nullptr;
    bool openReadOnly_ = false; // the project being opened is held by another editor
    Retranslator retranslator_;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton5 = nullptr;
    QToolButton* ToolButton6 = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton13 = nullptr;
    QMenu* PopupMenu7 = nullptr;
    QAction* MenuItem136 = nullptr;
    QAction* MenuItem137 = nullptr;
    QAction* MenuItem138 = nullptr;
    QAction* MenuItem139 = nullptr;
    QAction* MenuItem141 = nullptr;
    QAction* MenuItem142 = nullptr;
    QAction* MenuItem143 = nullptr;
    QAction* MenuItem179 = nullptr;

    QWidget* Panel4 = nullptr;
    QComboBox* ComboBox16 = nullptr;
    QComboBox* ComboBox17 = nullptr;
    QToolButton* SpeedButton43 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet7 = nullptr;
    MissionTab* missionTab_ = nullptr;
    CampaignTab* campaignTab_ = nullptr;
    BriefingTab* briefingTab_ = nullptr;

    NewProjectDialog* form2_ = nullptr;
    OpenProjectDialog* form3_ = nullptr;
    SettingsDialog* form18_ = nullptr;
    RunGameDialog* form12_ = nullptr;
    DialogTextWindow* form4_ = nullptr;
    MissionImportDialog* form5_ = nullptr;
    ConversationImportDialog* form6_ = nullptr;
    BriefingImportDialog* form10_ = nullptr;
    ExeSettingsViewer* form13_ = nullptr;
    PaintView* form14_ = nullptr;
    ExportRunner* exportRunner_ = nullptr;
    ProblemsPanel* problems_ = nullptr;
    NavMapPanel* navMap_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    TemplateCommands* templates_ = nullptr;
    bool modalRunDialog_ = true;
};

} // namespace slgui

#pragma once

#include "core/check/Check.h"
#include "core/profile/GamesConfig.h"
#include "core/project/Project.h"
#include "core/project/ProjectLoader.h"

#include "gui/common/Captions.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QDragEnterEvent;
class QDropEvent;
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
class CompareWindow;
class FindPanel;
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
    // Made with the first project or when first asked for (buildProjectTabs).
    CampaignTab* campaignTab();
    BriefingTab* briefingTab();
    // The windows are made when first asked for (MainWindowDialogs.cpp), so
    // that the start builds only what the first paint shows.
    NewProjectDialog* newDialog();
    OpenProjectDialog* openDialog();
    SettingsDialog* settingsDialog();
    RunGameDialog* runDialog() const { return runDialog_; }
    DialogTextWindow* textDialog();
    MissionImportDialog* missionImportDialog();
    ConversationImportDialog* conversationImportDialog();
    BriefingImportDialog* briefingImportDialog();
    ExeSettingsViewer* exeSettingsViewer();
    PaintView* paintView();
    // Makes every window not made yet: for the caption dump and whoever walks them all.
    void createAllWindows();
    ExportRunner* exportRunner() const { return exportRunner_; }
    ProblemsPanel* problemsPanel() const { return problems_; }
    NavMapPanel* navMap() const { return navMap_; }
    FindPanel* findPanel() const { return find_; }
    CompareWindow* compareWindow() const { return compare_; }

    // Selects what a problem is about (system, mission, tab, page, item) and
    // puts the focus on its field.
    void goToProblem(const sl::Problem& problem);
    TemplateCommands* templateCommands() const { return templates_; }
    // Find (replace: with the replace row) in the find dock (MainWindowSearch.cpp).
    void startFind(bool replace);
    // The open project against its file on disk, or against another project.
    void compareWithSavedFile();
    void compareWithFile();

    // Shows the run dialog (modal unless tests ask otherwise).
    void showRunDialog();
    void setModalRunDialog(bool modal) { modalRunDialog_ = modal; }

    // Toolbar actions; the dialogs are shown modally unless told otherwise.
    void newProject(bool modal = true);
    void openProject(bool modal = true);
    void saveProject();
    void openSettings(bool modal = true);
    void showAbout();
    void saveLanguageDump();
    // The executable-settings viewer and the paint view.
    void showExeSettings();
    void showPaintView();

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

    // File > Open Recent: the last projects opened or saved, newest first.
    struct RecentProject {
        int game = 0; // position in the game table
        QString file;
    };
    QList<RecentProject> recentProjects() const;
    // Opens a recent project (guarded like Open); one whose file is gone is
    // taken off the list with a message.
    bool openRecent(const RecentProject& recent);
    // A project file dropped on the window, opened with the game its "[Config]" names.
    bool openDropped(const QString& file);
    // Help menu.
    void showShortcuts(bool modal = true);
    void openReadme();
    // Project file, modified state and game in the title bar.
    void updateTitle();

    // Save to the file the project came from (asks for a name when it has none).
    bool save();
    // Before something replaces or closes the project: true when it may go on
    // (saved, discarded or nothing to lose).
    bool maybeSave();

    // The top bar.
    void onSystemChosen();
    void deleteMission();
    // Asks for a new name of system 1..MaxSystem and sets it as one undo step.
    void renameSystem(int system);
    void onMissionChosen();
    void ApplyGameLayout();
    void SetInterfaceLanguage(const QString& code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    // Runs the dialog modally, or shows it beside the window and returns.
    void showDialog(QDialog* dialog, bool modal);
    void followSelection();
    void updateStatus();
    // "Undo <step>" and "Redo <step>" in the interface language.
    void updateUndoTexts();
    bool saveTo(const QString& file);
    // The project file on disk (MainWindowFiles.cpp): the lock, the watch, the
    // bar above the tabs and the questions before a save.
    void setUpFileGuard();
    bool claimFile(const QString& file);
    void fileAdopted(const QString& file);
    bool prepareSave(const QString& file);
    void fileWritten(const QString& file);
    void fileChangedOnDisk();
    // Runs a load; a failure is reported (by `failed` when given) and changes nothing.
    bool loadGuarded(const std::function<bool()>& load,
                     const std::function<void(const std::exception&)>& failed = {});
    void buildToolBar();
    void buildDocks();
    // Title, recent projects, drops, Help, and the window state kept between starts (MainWindowDesktop.cpp).
    void buildDesktop();
    QString desktopSettingsFile() const;
    void restoreDesktop();
    // The splitters under root as the designer left them.
    void restoreSplitters(QWidget* root);
    void buildProjectTabs();
    // The editor's settings that the campaign tab follows, once it is made.
    void applyTabSettings();
    void saveDesktop();
    void rememberRecent(int game, const QString& file);
    void storeRecentProjects(const QList<RecentProject>& list);
    void fillRecentMenu();
    void buildFindDock();
    void showComparison(const QString& file, const QString& name);
    void goToField(const sl::ItemRef& ref, sl::FieldKey key);
    // Every window's texts in the installed language.
    void retranslate();
    void removeCatalogues();
    // Sends LanguageChange to every window.
    void announceLanguageChange();
    void writeLanguageDump(const std::filesystem::path& file);
    QWidget* buildTopBar();
    void readSettings();
    // The settings window shows the table's encoding, file and the language in use.
    void applySettings(SettingsDialog& dialog);
    void adoptProject(std::unique_ptr<sl::Project> project, const QString& file);
    // Opens `file`; with `asItself` false it is opened as an untitled project
    // (a recovery copy, which is neither locked nor listed as recent).
    bool openProjectFile(int tableIndex, const QString& file, bool asItself);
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
    QTranslator* qtTranslator_ = nullptr; // Qt's own texts: buttons, file dialogs, edit menus
    QStringList reportedCatalogues_;      // damaged catalogues already reported
    ProjectFileGuard* fileGuard_ = nullptr;
    QWidget* diskBar_ = nullptr;
    bool openReadOnly_ = false; // the project being opened is held by another editor
    // Why the file just claimed is not locked, told after the project opens.
    QString lockWarning_;
    Captions captions_; // the texts retranslate() sets again

    QToolBar* ToolBar1 = nullptr;
    QToolButton* newButton_ = nullptr;
    QToolButton* exportButton_ = nullptr;
    QToolButton* openButton_ = nullptr;
    QToolButton* saveButton_ = nullptr;
    QToolButton* saveLanguageButton_ = nullptr;
    QToolButton* importButton_ = nullptr;
    QToolButton* settingsButton_ = nullptr;
    QToolButton* exeSettingsButton_ = nullptr;
    QToolButton* aboutButton_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    QAction* exportAllAction_ = nullptr;
    QAction* exportModuleAction_ = nullptr;
    QAction* exportBriefingAction_ = nullptr;
    QAction* exportCampaignAction_ = nullptr;
    QAction* exportModuleAndTestAction_ = nullptr;
    QAction* exportAllAndTestAction_ = nullptr;
    QAction* testMissionAction_ = nullptr;
    QAction* exportTextsAction_ = nullptr;

    QWidget* topBar_ = nullptr;
    QComboBox* systemList_ = nullptr;
    QComboBox* missionList_ = nullptr;
    QToolButton* deleteMissionButton_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* missionSheet_ = nullptr;
    QWidget* campaignSheet_ = nullptr;
    QWidget* briefingSheet_ = nullptr;
    MissionTab* missionTab_ = nullptr;
    CampaignTab* campaignTab_ = nullptr;
    BriefingTab* briefingTab_ = nullptr;

    NewProjectDialog* newDialog_ = nullptr;
    OpenProjectDialog* openDialog_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    RunGameDialog* runDialog_ = nullptr;
    DialogTextWindow* textDialog_ = nullptr;
    MissionImportDialog* missionImportDialog_ = nullptr;
    ConversationImportDialog* conversationImportDialog_ = nullptr;
    BriefingImportDialog* briefingImportDialog_ = nullptr;
    ExeSettingsViewer* exeSettingsViewer_ = nullptr;
    PaintView* paintView_ = nullptr;
    ExportRunner* exportRunner_ = nullptr;
    ProblemsPanel* problems_ = nullptr;
    NavMapPanel* navMap_ = nullptr;
    FindPanel* find_ = nullptr;
    CompareWindow* compare_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    TemplateCommands* templates_ = nullptr;
    bool modalRunDialog_ = true;
};

} // namespace slgui

#pragma once

#include "core/editing/BriefingRules.h"
#include "core/editing/Fields.h"

#include "gui/common/Captions.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace sl {
struct GamesConfig;
struct Project;
} // namespace sl

namespace slgui {

class BindingTable;
class ProjectDocument;
class Prompts;
class ScenePreview;

// The "Briefing" page: the conversations and dialog lines of the selected
// mission, the line's scene numbers and texts, the scene and text colour
// menus, the scene preview, and the briefing file commands. The top bar drives
// the hidden system and mission lists.
class BriefingTab : public QWidget {
    Q_OBJECT
public:
    BriefingTab(ProjectDocument& doc, Prompts& prompts, QWidget* parent = nullptr);

    void setProject(sl::Project* project, const std::filesystem::path& programDir, bool missionConvert);
    void setBriefingLoaded(bool loaded);
    // Asked before a briefing file replaces an edited briefing: may it go on?
    void setLoadGuard(std::function<bool()> guard) { loadGuard_ = std::move(guard); }
    // The game table: the command editor reads the catalogue of its entry 0.
    void setGames(const sl::GamesConfig* games) { games_ = games; }
    // Runs a modal window and returns its result (tests drive it instead).
    void setDialogRunner(std::function<int(QDialog&)> run) { runDialog_ = std::move(run); }

    QComboBox* systemList() const { return systemList_; }
    QComboBox* missionList() const { return missionList_; }
    QComboBox* conversationList() const { return conversationList_; }
    QComboBox* lineList() const { return lineList_; }
    QPushButton* testButton() const { return testButton_; }
    QMenu* testMenu() const { return testMenu_; }
    // The nav points that stand in for the background box on the navigation map scene.
    QComboBox* previewList() const { return previewList_; }
    ScenePreview* preview() const { return preview_; }

    // List handlers.
    void onSystemChosen();
    void onMissionChosen();
    void onConversationChosen();
    void onLineChosen();
    void onPreviewEntryChosen();
    // Button actions.
    void addConversations();
    void addLine();
    void openBriefingFile();
    void saveBriefingFile();
    void drawPreview();
    // The command editor for the selected line.
    void runCommandWizard();
    // "mission_dialog_text.txt" for the top bar's mission.
    void exportMissionDialogText();

signals:
    void editTextRequested();
    void sceneTestRequested(const QString& itemName);
    void conversationImportRequested();
    void briefingImportRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    void followSelection();
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key);
    const sl::DialogLine& currentLine() const;
    void selectionFromLists();
    void renamePreviewEntries();
    void fillConversations(const std::vector<sl::ListedConversation>& listed);
    // Lists the selected conversation's lines and shows wantedLine when it is
    // listed, else the first.
    void showConversation(int wantedLine);
    void setEditing(bool conversations, bool lines);
    QGroupBox* buildEditGroup();
    void buildSceneMenus();
    void applyScene(const sl::SceneValues& values);
    void setTextColor(int value);
    int conversation() const;
    int line() const;

    ProjectDocument& doc_;
    Prompts& prompts_;
    BindingTable* table_ = nullptr;
    sl::Project* project_ = nullptr;
    std::filesystem::path programDir_;
    bool missionConvert_ = false;
    std::function<bool()> loadGuard_;
    const sl::GamesConfig* games_ = nullptr;
    std::function<int(QDialog&)> runDialog_;

    QComboBox* systemList_ = nullptr;
    QComboBox* missionList_ = nullptr;
    QComboBox* conversationList_ = nullptr;
    QComboBox* lineList_ = nullptr;
    QToolButton* addConversationsButton_ = nullptr;
    QToolButton* editTextButton_ = nullptr;
    QToolButton* commandWizardButton_ = nullptr;
    QPushButton* exportDialogTextButton_ = nullptr;
    QToolButton* addLineButton_ = nullptr;
    QToolButton* importConversationButton_ = nullptr;
    QToolButton* importBriefingButton_ = nullptr;
    QGroupBox* editGroup_ = nullptr;
    QLabel* backgroundLabel_ = nullptr;
    QSpinBox* backgroundSpin_ = nullptr;
    QSpinBox* foregroundSpin_ = nullptr;
    QSpinBox* textColorSpin_ = nullptr;
    QSpinBox* delaySpin_ = nullptr;
    QComboBox* previewList_ = nullptr;
    QToolButton* sceneButton_ = nullptr;
    QToolButton* textColorButton_ = nullptr;
    QToolButton* dialogHelpButton_ = nullptr;
    QLineEdit* textEdit_ = nullptr;
    QLineEdit* commandsEdit_ = nullptr;
    QLineEdit* facialEdit_ = nullptr;
    QLineEdit* lipSyncEdit_ = nullptr;
    QMenu* sceneMenu_ = nullptr;
    QMenu* briefingRoomMenu_ = nullptr;
    QMenu* debriefingMenu_ = nullptr;
    QMenu* talkMenu_ = nullptr;
    QMenu* funeralMenu_ = nullptr;
    QMenu* officeMenu_ = nullptr;
    QMenu* ceremonyMenu_ = nullptr;
    QMenu* textColorMenu_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exportXmlButton_ = nullptr;
    QPushButton* testButton_ = nullptr;
    QMenu* testMenu_ = nullptr;
    ScenePreview* preview_ = nullptr;
    // The preview waits while the tab is not shown.
    bool previewStale_ = false;
    // The system and mission the lists were last built for.
    int shownSystem_ = -1, shownMission_ = -1;
};

} // namespace slgui

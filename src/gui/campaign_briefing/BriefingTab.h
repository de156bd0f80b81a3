#pragma once

#include "core/editing/BriefingRules.h"
#include "core/editing/Fields.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QComboBox;
class QDialog;
class QGroupBox;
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

    QComboBox* systemList() const { return ComboBox3; }
    QComboBox* missionList() const { return ComboBox2; }
    QComboBox* conversationList() const { return ComboBox4; }
    QComboBox* lineList() const { return ComboBox1; }
    QPushButton* testButton() const { return BitBtn6; }
    QMenu* testMenu() const { return PopupMenu11; }
    QComboBox* previewList() const { return ComboBox15; }
    ScenePreview* preview() const { return preview_; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void SpeedButton9Click();
    void SpeedButton2Click();
    void ComboBox15Change();
    void Button1Click();
    void Button2Click();
    void DrawBriefingPreview();
    // The command editor for the selected line.
    void SpeedButton24Click();
    // "mission_dialog_text.txt" for the top bar's mission.
    void BitBtn7Click();

signals:
    void editTextRequested();
    void sceneTestRequested(const QString& itemName);
    void conversationImportRequested();
    void briefingImportRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followSelection();
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key);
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

    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton24 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButton31 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSpinBox* BriefBackground = nullptr;
    QSpinBox* BriefForeground = nullptr;
    QSpinBox* BriefTextColor = nullptr;
    QSpinBox* BriefDelay = nullptr;
    QComboBox* ComboBox15 = nullptr;
    QToolButton* SpeedButton26 = nullptr;
    QToolButton* SpeedButton27 = nullptr;
    QToolButton* SpeedButton52 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* LabeledEdit4 = nullptr;
    QLineEdit* LabeledEdit5 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* BriefingRoomMenu = nullptr;
    QMenu* DebriefingMenu = nullptr;
    QMenu* TalktoTumblerMenu = nullptr;
    QMenu* FuneralConversationMenu = nullptr;
    QMenu* OfficeConversationMenu = nullptr;
    QMenu* CeremonyConversationMenu = nullptr;
    QMenu* TextColorMenu = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QMenu* PopupMenu11 = nullptr;
    ScenePreview* preview_ = nullptr;
    // The preview waits while the tab is not shown.
    bool previewStale_ = false;
    // The system and mission the lists were last built for.
    int shownSystem_ = -1, shownMission_ = -1;
};

} // namespace slgui

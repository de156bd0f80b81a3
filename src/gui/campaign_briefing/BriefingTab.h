#pragma once

#include <QWidget>

class QComboBox;
class QMenu;
class QPushButton;
class QToolButton;

namespace sl {
struct Project;
}

namespace slgui {

class ProjectDocument;

// The "Briefing" page: its selectors (system, mission, conversation, line),
// the commands enabled by a loaded briefing and the scene test button.
class BriefingTab : public QWidget {
    Q_OBJECT
public:
    explicit BriefingTab(ProjectDocument& doc, QWidget* parent = nullptr);

    void setProject(sl::Project* project);
    void setBriefingLoaded(bool loaded);

    QComboBox* systemList() const { return ComboBox3; }
    QComboBox* missionList() const { return ComboBox2; }
    QComboBox* conversationList() const { return ComboBox4; }
    QComboBox* lineList() const { return ComboBox1; }
    QPushButton* testButton() const { return BitBtn6; }
    QMenu* testMenu() const { return PopupMenu11; }
    QComboBox* previewList() const { return ComboBox15; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();

signals:
    void sceneTestRequested(const QString& itemName);
    void conversationImportRequested();
    void briefingImportRequested();

private:
    // The top bar's system and mission, through the document.
    void followSelection();
    // The conversation and line shown, for the document's selection.
    void selectionFromLists();
    void renamePreviewEntries();

    ProjectDocument& doc_;
    sl::Project* project_ = nullptr;
    // The navigation-map list: the mission's nav points, then "Preview image".
    QComboBox* ComboBox15 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button2 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButton31 = nullptr;
    QMenu* PopupMenu11 = nullptr;
};

} // namespace slgui

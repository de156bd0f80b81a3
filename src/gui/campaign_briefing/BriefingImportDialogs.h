#pragma once

#include "gui/common/Captions.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace slgui {

class ProjectDocument;

// TForm6: copies one conversation's lines from another mission into the
// conversation selected on the briefing tab.
class ConversationImportDialog : public QDialog {
    Q_OBJECT
public:
    ConversationImportDialog(ProjectDocument& doc, QWidget* parent = nullptr);
    void projectLoaded();
    void prepare();
    void onSystemChosen();
    void onMissionChosen();
    void importChosen();

protected:
    void changeEvent(QEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    ProjectDocument& doc_;
    QComboBox* systemList_ = nullptr;
    QComboBox* missionList_ = nullptr;
    QListWidget* conversationList_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// TForm10: copies a whole mission briefing into the selected mission.
class BriefingImportDialog : public QDialog {
    Q_OBJECT
public:
    BriefingImportDialog(ProjectDocument& doc, QWidget* parent = nullptr);
    void projectLoaded();
    void prepare();
    void onSystemChosen();
    void importChosen();

protected:
    void changeEvent(QEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    ProjectDocument& doc_;
    QComboBox* systemList_ = nullptr;
    QListWidget* missionList_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// The source missions of a system: "Mission n", or for system 0 its four
// conversation blocks.
QStringList sourceMissionNames(int system, int maxMission);

} // namespace slgui

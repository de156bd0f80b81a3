#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QGroupBox;

namespace sl {
struct Project;
}

namespace slgui {

class ProjectDocument;

// The "Campagins" page: its system and mission selectors, the wingman and
// the wingman's face. The top bar drives the selectors.
class CampaignTab : public QWidget {
    Q_OBJECT
public:
    explicit CampaignTab(ProjectDocument& doc, QWidget* parent = nullptr);

    void setProject(sl::Project* project, const QString& programDir);
    void setCampaignLoaded(bool loaded);

    QComboBox* systemList() const { return ComboBox5; }
    QComboBox* missionList() const { return ComboBox6; }
    QComboBox* wingmanList() const { return ComboBox9; }
    QLabel* face() const { return Image3; }
    void setFacesVisible(bool visible);

    void ComboBox5Change();
    void ComboBox6Change();
    void ComboBox9Change();

private:
    // The top bar's system and mission, through the document.
    void followSelection();

    ProjectDocument& doc_;
    sl::Project* project_ = nullptr;
    QString programDir_;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label104 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
};

} // namespace slgui

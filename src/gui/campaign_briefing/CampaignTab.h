#pragma once

#include "core/editing/Fields.h"
#include "core/util/FileIO.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace sl {
struct Project;
}

namespace slgui {

class BindingTable;
class CampaignMapView;
class ProjectDocument;
class Prompts;

// The "Campagins" page: per system the series branch, per mission the bar
// seating, background and scoring, the camp file commands, the wingman's face
// and a map of the campaign's branches. The top bar drives its selectors.
class CampaignTab : public QWidget {
    Q_OBJECT
public:
    CampaignTab(ProjectDocument& doc, Prompts& prompts, QWidget* parent = nullptr);

    void setProject(sl::Project* project, const QString& programDir, bool missionConvert);
    // Asked before a camp file replaces an edited campaign: may it go on?
    void setLoadGuard(std::function<bool()> guard) { loadGuard_ = std::move(guard); }
    void setCampaignLoaded(bool loaded);
    // A camp file above this size is refused (MaxFileSizeMB).
    void setMaxFileBytes(std::uint64_t maxBytes) { maxBytes_ = maxBytes; }

    QComboBox* systemList() const { return ComboBox5; }
    QComboBox* missionList() const { return ComboBox6; }
    // The wingman's face changes every 600 ms while animated; off, the faces are hidden.
    void setFacesAnimated(bool animated);
    // One step of the face animation (the timer's tick).
    void animateFace();

    void ComboBox5Change();
    void ComboBox6Change();
    void ComboBox9Change();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followSelection();
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key);
    QGroupBox* buildMissionGroup();
    void help(QToolButton* button, const char* message);

    ProjectDocument& doc_;
    Prompts& prompts_;
    BindingTable* systemTable_ = nullptr;
    BindingTable* missionTable_ = nullptr;
    sl::Project* project_ = nullptr;
    QString programDir_;
    bool missionConvert_ = false;
    std::uint64_t maxBytes_ = sl::kDefaultMaxFileBytes;
    std::function<bool()> loadGuard_;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QComboBox* ComboBox12 = nullptr;
    QComboBox* ComboBox13 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QComboBox* ComboBox14 = nullptr;
    QSpinBox* SpinEdit14 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label104 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    CampaignMapView* map_ = nullptr;
    // A page behind another shows its system when it comes to the front.
    bool stale_ = false;
    int shownSystem_ = -1, shownMission_ = -1;
    QString face_;
    QTimer* faceTimer_ = nullptr;
    // The wingman pictures as drawn, by file: a tick shows one without reading it again.
    QHash<QString, QPixmap> faces_;
};

} // namespace slgui

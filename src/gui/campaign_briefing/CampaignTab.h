#pragma once

#include "core/editing/Fields.h"
#include "core/util/FileIO.h"

#include "gui/common/Captions.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace sl {
struct Project;
struct Route;
} // namespace sl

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

    QComboBox* systemList() const { return systemList_; }
    QComboBox* missionList() const { return missionList_; }
    // The wingman's face changes every 600 ms while animated; off, the faces are hidden.
    void setFacesAnimated(bool animated);
    // One step of the face animation (the timer's tick).
    void animateFace();

    // Shows the selected system and mission.
    void showSelection();
    void onMissionChosen();
    // Characters/0.png, drawn again when the wingman changes.
    void showStillFace();
    void loadCampFile();
    void saveCampFile();

signals:
    // The system list's menu asks for a new name: the window renames the system.
    void renameSystemRequested(int system);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    void followSelection();
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key);
    QGroupBox* buildMissionGroup();
    QWidget* buildRoutesPanel();
    void refreshMap();
    // The routes panel after the map's analysis changed.
    void showRoutes();
    static QString routeText(const sl::Route& route);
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
    QComboBox* systemList_ = nullptr;
    QComboBox* missionList_ = nullptr;
    QComboBox* wingmanList_ = nullptr;
    QComboBox* failureSeriesList_ = nullptr;
    QComboBox* successSeriesList_ = nullptr;
    QComboBox* failureShipList_ = nullptr;
    QComboBox* successShipList_ = nullptr;
    QComboBox* leftSeatList_ = nullptr;
    QComboBox* rightSeatList_ = nullptr;
    QComboBox* medalList_ = nullptr;
    QSpinBox* missionsActiveSpin_ = nullptr;
    QLabel* stillFace_ = nullptr;
    // The selected wingman's face, changed by the timer.
    QLabel* animatedFace_ = nullptr;
    QLabel* faceLabel_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exportXmlButton_ = nullptr;
    QGroupBox* systemGroup_ = nullptr;
    QGroupBox* missionGroup_ = nullptr;
    CampaignMapView* map_ = nullptr;
    QLabel* routesSummary_ = nullptr;
    QListWidget* routesList_ = nullptr;
    // A page behind another shows its system when it comes to the front.
    bool stale_ = false;
    bool mapStale_ = false;
    int shownSystem_ = -1, shownMission_ = -1;
    QString face_;
    QTimer* faceTimer_ = nullptr;
    // The wingman pictures as drawn, by file: a tick shows one without reading it again.
    QHash<QString, QPixmap> faces_;
};

} // namespace slgui

#pragma once

#include "core/model/Module.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QGroupBox;
class QWidget;

namespace sl {
struct Project;
}

namespace slgui {

class Prompts;

// The "Mission" page of the main window: the hidden selectors, the nav point,
// mission info and ship pages, the view refresh and every editing handler.
// It keeps no copy of the data: each handler reads the selection from the
// selectors and writes into the project's module.
class MissionTab : public QWidget {
    Q_OBJECT
public:
    MissionTab(Prompts& prompts, QWidget* parent = nullptr);

    // Called after a project was loaded: fills every list from the profile and
    // the limits and applies the family's layout. Selections are left to the caller.
    void setProject(sl::Project* project, const QString& programDir);
    sl::Project* project() const { return project_; }

    // View refresh.
    void ShowMission(int system, int mission);
    void ShowNavPoint(int system, int mission, int navPoint);
    void ShowShipSlot(int slot, int system, int mission);
    void RelabelShipSlots(int system, int mission);
    void SelectMission();
    void ReloadMission();
    int ResolveListIndex(int value, QComboBox* list, QLabel* label);

    // Selector handlers.
    void SystemComboBoxChange();
    void MissionComboBoxChange();
    void WeypointComboboxClick();
    void MissionShipListBoxClick();

    int currentSystem() const;
    int currentMission() const;
    int currentNavPoint() const;
    int currentShipSlot() const;

    QComboBox* systemSelector() const { return SystemComboBox; }
    QComboBox* missionSelector() const { return MissionComboBox; }
    QPushButton* testMissionButton() const { return BitBtn5; }
    QComboBox* previewList() const { return ComboBox15; }

    // The page control of the three pages.
    QTabWidget* pages() const { return PageControl1; }

signals:
    void testMissionRequested();

private:
    // Nav point page handlers.
    void SystemWeypointNameRename();
    void SpinEdit13Change(int value);
    void SystemCenterChange(int axis, int value);
    void SystemRadiusChange(int value);
    void SystemShipTypeChange(int index);
    void SystemShipChange(int index);
    void ComboboxSystemTriggersAChange(int trigger);
    void SystemTriggersComboBChange(int trigger);
    void TriggerDeleteClick(int trigger);
    void updateTriggerVisibility(int trigger);
    // Flight plan handlers.
    void SystemRadarMapTextChange();
    void SystemObjective1Change();
    void TargetObjectivosShipChange();
    void TargetObjectivosSphereChange();
    void AddTextClick(const QString& text);
    // Mission info handlers.
    void InitialSphereChange();
    void SpinEdit2Change(int value);
    void SpinEdit4Change(int value);
    void YourShipChange();
    void ConvoyShipChange(int index);
    void TakeoffShipComboChange();
    void LandingShipComboChange();
    void ComboBox18Change();
    // Ship page handlers.
    void ShipTypeChange();
    void MissionTypeChange();
    void TargetShipChange();
    void TargetNavPointChange();
    void ShipSpinChange(QSpinBox* spin, int value);
    void Edit3Change();

    QWidget* buildNavPointPage();
    QWidget* buildMissionInfoPage();
    QWidget* buildShipPage();
    QWidget* buildSelectorPanel();
    void fillLists();
    void applyLayout();
    void showShipPicture(int shipIndex);
    void setSpeedMaximum();
    void renameNavPoint(int navPoint, const QString& name);
    void installEditMenu(QLineEdit* edit, const char* menuName, const std::array<const char*, 3>& itemNames,
                         std::function<void()> afterChange);
    void help(QToolButton* button, const char* message);

    sl::MissionSphereItem* navPoint();
    sl::MissionShipItem* shipSlot();
    sl::MissionInfoItem* missionInfo();
    sl::MissionFlightPathItem* flightPlanEntry();

    Prompts& prompts_;
    sl::Project* project_ = nullptr;
    QString programDir_;

    // Selectors (hidden panel) and the page control.
    QWidget* Panel3 = nullptr;
    QComboBox* SystemComboBox = nullptr;
    QComboBox* MissionComboBox = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet2 = nullptr;

    // Nav point page.
    QListWidget* WeypointCombobox = nullptr;
    QLineEdit* SystemWeypointName = nullptr;
    QSpinBox* SpinEdit13 = nullptr;
    std::array<QSpinBox*, 3> SystemCenter{};
    QSpinBox* SystemRadius = nullptr;
    std::array<QComboBox*, 3> SystemShipType{};
    std::array<QLabel*, 3> SystemShipTypeLabel{};
    std::array<QComboBox*, 10> SystemShip{};
    std::array<QLabel*, 10> SystemShipLabel{};
    std::array<QComboBox*, 4> TriggersA{};
    std::array<QComboBox*, 4> TriggersB{};
    std::array<QLabel*, 4> TriggerLabel{};
    std::array<QToolButton*, 4> TriggerDelete{};
    // Flight plan group.
    QGroupBox* GroupBox9 = nullptr;
    QLineEdit* SystemRadarMapText = nullptr;
    QComboBox* SystemObjective1 = nullptr;
    QLabel* Label60 = nullptr;
    QLabel* Label61 = nullptr;
    QComboBox* TargetObjectivosShip = nullptr;
    QComboBox* TargetObjectivosSphere = nullptr;
    QToolButton* SpeedButton50 = nullptr;
    QMenu* PopupMenu10 = nullptr;
    QMenu* MenuItem173 = nullptr;

    // Mission info page.
    QComboBox* InitialSphere = nullptr;
    QLabel* Label4 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QComboBox* YourShip = nullptr;
    QLabel* Label5 = nullptr;
    QSpinBox* SpinEdit4 = nullptr;
    QComboBox* ComboBox18 = nullptr;
    std::array<QComboBox*, 8> ConvoyShip{};
    std::array<QLabel*, 8> ConvoyLabel{};
    QComboBox* TakeoffShipCombo = nullptr;
    QComboBox* LandingShipCombo = nullptr;
    QLabel* Label106 = nullptr;
    QLabel* Label107 = nullptr;

    // Ship page.
    QListWidget* MissionShipListBox = nullptr;
    QComboBox* ShipType = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Image1 = nullptr;
    QComboBox* ComboBox26 = nullptr; // pilot
    QLabel* Label39 = nullptr;
    QComboBox* ComboBox27 = nullptr; // side
    QLabel* Label40 = nullptr;
    QSpinBox* SpinEdit28 = nullptr; // speed x10
    QSpinBox* SpinEdit32 = nullptr; // status
    QComboBox* WingLeader = nullptr;
    QLabel* Label57 = nullptr;
    QComboBox* FlightLeader = nullptr;
    QLabel* Label41 = nullptr;
    QSpinBox* SpinEdit8 = nullptr;
    QSpinBox* SpinEdit9 = nullptr;
    QSpinBox* SpinEdit10 = nullptr;
    QSpinBox* SpinEdit26 = nullptr;
    QSpinBox* SpinEdit12 = nullptr;
    QSpinBox* SpinEdit11 = nullptr;
    QSpinBox* SpinEdit6 = nullptr;
    QComboBox* ShipFormation = nullptr;
    QLabel* Label58 = nullptr;
    QSpinBox* SpinEdit34 = nullptr;
    QComboBox* ShipFormationSlot = nullptr;
    QLabel* Label51 = nullptr;
    QSpinBox* SpinEdit27 = nullptr;
    QSpinBox* SpinEdit7 = nullptr;
    QSpinBox* SpinEdit29 = nullptr;
    QSpinBox* SpinEdit30 = nullptr;
    QSpinBox* SpinEdit31 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QComboBox* MissionType = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label59 = nullptr;
    QSpinBox* SpinEdit35 = nullptr;
    QComboBox* TargetShip = nullptr;
    QComboBox* TargetNavPoint = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QSpinBox* SpinEdit19 = nullptr;
    QSpinBox* SpinEdit20 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox* SetCharacter = nullptr;
    QLabel* Label109 = nullptr;

    // The shared lists: entry i stands for nav point i or ship slot i.
    std::vector<QComboBox*> navPointLists_;  // 9 combo boxes (the list box is apart)
    std::vector<QComboBox*> shipSlotLists_;  // 25
    QComboBox* ComboBox15 = nullptr;         // the briefing tab's preview list, fed from here
    // Lists that report an out-of-range stored value.
    std::vector<QComboBox*> reporting_;
};

} // namespace slgui

#pragma once

#include "gui/mission/MissionPageBase.h"

#include <array>

class QGroupBox;
class QLabel;
class QMenu;
class QSpinBox;

namespace slgui {

// TabSheet1: the nav points of the mission, their ships and triggers, and the
// flight plan entry of the selected nav point.
class NavPointPage : public MissionPageBase {
    Q_OBJECT
public:
    NavPointPage(ProjectDocument& doc, Prompts& prompts, QWidget* parent = nullptr);

    void fillLists() override;
    void showSelected() override;
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) override;

    QListWidget* navPointList() const { return WeypointCombobox; }
    void WeypointComboboxClick();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton48Click() { moveNavPoint(true); }
    void SpeedButton49Click() { moveNavPoint(false); }

signals:
    void importRequested();
    // The hidden paint view button.
    void paintViewRequested();
    // The route tools menu, to be shown at the button.
    void toolsMenuRequested(QWidget* button);

private:
    void moveNavPoint(bool up);
    // The selected nav point of the current mission; -1 when none is.
    int selectedNavPoint() const;
    void TriggerDeleteClick(int trigger);
    void updateTriggerVisibility(int trigger);
    void SystemObjective1Change();
    void AddTextClick(const QString& text);
    void showObjective();
    QGroupBox* buildFlightPlan();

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
};

} // namespace slgui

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

    QListWidget* navPointList() const { return navPointList_; }
    void onNavPointClicked();
    void copyNavPoint();
    void pasteNavPoint();
    void deleteNavPoint();
    void moveNavPointUp() { moveNavPoint(true); }
    void moveNavPointDown() { moveNavPoint(false); }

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
    void deleteTrigger(int trigger);
    void updateTriggerVisibility(int trigger);
    void onObjectiveChosen();
    void addMapText(const QString& text);
    void showObjective();
    QGroupBox* buildFlightPlan();

    QListWidget* navPointList_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QSpinBox* waveSpin_ = nullptr;
    std::array<QSpinBox*, 3> centerSpins_{};
    QSpinBox* radiusSpin_ = nullptr;
    std::array<QComboBox*, 3> shipTypeLists_{};
    std::array<QLabel*, 3> shipTypeLabels_{};
    std::array<QComboBox*, 10> shipLists_{};
    std::array<QLabel*, 10> shipLabels_{};
    std::array<QComboBox*, 4> triggerActionLists_{};
    std::array<QComboBox*, 4> triggerNavPointLists_{};
    std::array<QLabel*, 4> triggerLabels_{};
    std::array<QToolButton*, 4> triggerDeleteButtons_{};
    QGroupBox* flightPlanBox_ = nullptr;
    QLineEdit* mapTextEdit_ = nullptr;
    QComboBox* objectiveList_ = nullptr;
    QLabel* objectiveLabel_ = nullptr;
    QLabel* targetLabel_ = nullptr;
    QComboBox* targetShipList_ = nullptr;
    QComboBox* targetNavPointList_ = nullptr;
    QToolButton* addTextButton_ = nullptr;
    QMenu* addTextPopup_ = nullptr;
    QMenu* addTextMenu_ = nullptr;
};

} // namespace slgui

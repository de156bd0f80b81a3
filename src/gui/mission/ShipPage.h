#pragma once

#include "gui/mission/MissionPageBase.h"

class QGroupBox;
class QLabel;
class QSpinBox;

namespace slgui {

// TabSheet2: the ship slots of the mission and every field of the selected slot.
class ShipPage : public MissionPageBase {
    Q_OBJECT
public:
    ShipPage(ProjectDocument& doc, Prompts& prompts, const QString& programDir, QWidget* parent = nullptr);

    void fillLists() override;
    void showSelected() override;
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) override;

    QListWidget* slotList() const { return MissionShipListBox; }
    void MissionShipListBoxClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();

signals:
    void importRequested();
    // The ship templates menu, to be shown at the button.
    void templatesMenuRequested(QWidget* button);

private:
    int selectedSlot() const;
    void ShipTypeChange();
    void MissionTypeChange();
    void showTarget(bool whenShown, bool writeBack = false);
    void showShipPicture(int shipIndex);
    void setSpeedMaximum();
    QWidget* buildOrders();
    QWidget* buildSecondFamily();

    QString programDir_;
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
    QComboBox* ShipFormation = nullptr;
    QLabel* Label58 = nullptr;
    QComboBox* ShipFormationSlot = nullptr;
    QLabel* Label51 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QComboBox* MissionType = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label59 = nullptr;
    QSpinBox* SpinEdit35 = nullptr;
    QComboBox* TargetShip = nullptr;
    QComboBox* TargetNavPoint = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox* SetCharacter = nullptr;
    QLabel* Label109 = nullptr;
};

} // namespace slgui

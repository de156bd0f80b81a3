/*
 * Declares the ship slot page. Its owner drives it through the MissionPageBase overrides
 * fillLists, showSelected and fieldChanged, and it asks the owner for importing and for the
 * templates menu through its two signals. The page's slot buttons call the public slot actions,
 * and the same actions are public for outside callers. The private handlers turn choices of type,
 * order and target into document changes.
 */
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

    QListWidget* slotList() const { return slotList_; }
    void onSlotClicked();
    void copySlot();
    void pasteSlot();
    void deleteSlot();

signals:
    void importRequested();
    // The ship templates menu, to be shown at the button.
    void templatesMenuRequested(QWidget* button);

private:
    // The selected slot when a mission is open and the slot is within the limits, or -1 otherwise.
    int selectedSlot() const;
    void onShipTypeChosen();
    void onOrderChosen();
    // whenShown picks the order's "when shown" rule over the "when chosen" one. writeBack stores a
    // target the number box had to change.
    void showTarget(bool whenShown, bool writeBack = false);
    void showShipPicture(int shipIndex);
    void setSpeedMaximum();
    QWidget* buildOrders();
    QWidget* buildSecondFamily();

    // Base directory against which the profile's image directory is resolved for ship pictures.
    QString programDir_;
    QListWidget* slotList_ = nullptr;
    QComboBox* shipTypeList_ = nullptr;
    QLabel* shipTypeLabel_ = nullptr;
    // Shows "<ship index>.png" for the slot's type, or stays empty when there is no such picture.
    QLabel* shipPicture_ = nullptr;
    QComboBox* pilotList_ = nullptr;
    QLabel* pilotLabel_ = nullptr;
    QComboBox* sideList_ = nullptr;
    QLabel* sideLabel_ = nullptr;
    QSpinBox* speedSpin_ = nullptr; // shows tenfold the stored speed
    QSpinBox* statusSpin_ = nullptr;
    QComboBox* wingLeaderList_ = nullptr;
    QLabel* wingLeaderLabel_ = nullptr;
    QComboBox* flightLeaderList_ = nullptr;
    QLabel* flightLeaderLabel_ = nullptr;
    QComboBox* formationList_ = nullptr;
    QLabel* formationLabel_ = nullptr;
    QComboBox* formationSlotList_ = nullptr;
    QLabel* formationSlotLabel_ = nullptr;
    // The Mission group. Its target cell holds the three target controls, and only one of them is
    // visible at a time.
    QGroupBox* ordersBox_ = nullptr;
    QComboBox* orderList_ = nullptr;
    QLabel* orderLabel_ = nullptr;
    QLabel* targetSlotLabel_ = nullptr;
    // Used for orders whose target is a plain number, and for orders outside the table.
    QSpinBox* targetSpin_ = nullptr;
    QComboBox* targetSlotList_ = nullptr;
    QComboBox* targetNavPointList_ = nullptr;
    // Visible only for projects of the Sl2 family.
    QGroupBox* secondFamilyBox_ = nullptr;
    QSpinBox* alternateShipSpin_ = nullptr;
    QSpinBox* typeNumberSpin_ = nullptr;
    QLineEdit* shipNameEdit_ = nullptr;
    QComboBox* characterList_ = nullptr;
    QLabel* characterLabel_ = nullptr;
};

} // namespace slgui

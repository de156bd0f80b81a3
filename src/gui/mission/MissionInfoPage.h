/*
 * Declares the mission info tab: MissionPageBase supplies the document, binding table and shared
 * list updates, and this page adds its own widgets and fills, shows and follows them.
 */
#pragma once

#include "gui/mission/MissionPageBase.h"

#include <array>

class QLabel;
class QSpinBox;

namespace slgui {

// TabSheet3: the mission's start, player ship, wing name, convoy, take-off
// and landing ships.
class MissionInfoPage : public MissionPageBase {
    Q_OBJECT
public:
    MissionInfoPage(ProjectDocument& doc, Prompts& prompts, QWidget* parent = nullptr);

    void fillLists() override;
    void showSelected() override;
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) override;

private:
    // The wing name is kept outside the binding table and shown through this.
    void showWingName();

    QComboBox* startNavPointList_ = nullptr;
    QLabel* startNavPointLabel_ = nullptr;
    QSpinBox* carrierSpin_ = nullptr;
    QComboBox* playerSlotList_ = nullptr;
    QLabel* playerSlotLabel_ = nullptr;
    QSpinBox* unknownSpin_ = nullptr;
    QComboBox* wingNameCombo_ = nullptr;
    // Indexed 0 to 7, matching the Convoy field's index.
    std::array<QComboBox*, 8> convoyLists_{};
    std::array<QLabel*, 8> convoyLabels_{};
    QComboBox* takeoffSlotList_ = nullptr;
    QComboBox* landingSlotList_ = nullptr;
    QLabel* takeoffLabel_ = nullptr;
    QLabel* landingLabel_ = nullptr;
};

} // namespace slgui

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
    void showWingName();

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
};

} // namespace slgui

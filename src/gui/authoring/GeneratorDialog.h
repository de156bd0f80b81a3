#pragma once

#include "core/authoring/EditorPresets.h"
#include "core/util/FileIO.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace sl {
class Random;
}

namespace slgui {

class ProjectDocument;
class Prompts;

// TForm15 "Generator": the choices of a simple mission. OK generates it over
// the selected mission as one undo step; Cancel changes nothing.
class GeneratorDialog : public QDialog {
    Q_OBJECT
public:
    GeneratorDialog(ProjectDocument& doc, Prompts& prompts, std::filesystem::path programDir,
                    sl::Random& random, std::function<uint32_t()> seed, QWidget* parent = nullptr);
    void retranslate();
    // The random ships' library above this size is refused (MaxFileSizeMB).
    void setMaxFileBytes(std::uint64_t maxBytes) { maxBytes_ = maxBytes; }

    // Fills the lists from the presets and selects the start entries.
    void fill(const sl::EditorPresets& presets);

    void onMissionTypeChanged();
    // The nav points' ship lists in use and, when defending, the ship to defend.
    void updateShipLists();
    void onOkClicked();

signals:
    // A mission was generated: the mission tab shows it anew.
    void generated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void generate();

    ProjectDocument& doc_;
    Prompts& prompts_;
    std::filesystem::path programDir_;
    sl::Random& random_;
    std::function<uint32_t()> seed_;
    sl::EditorPresets presets_;
    std::uint64_t maxBytes_ = sl::kDefaultMaxFileBytes;

    QComboBox* missionTypeCombo_ = nullptr;
    QComboBox* playerShipCombo_ = nullptr;
    QComboBox* wingmanCombo_ = nullptr;
    QSpinBox* navPointsSpin_ = nullptr;
    QToolButton* navPointsHelpButton_ = nullptr;
    QSpinBox* wavesSpin_ = nullptr;
    QToolButton* wavesHelpButton_ = nullptr;
    QCheckBox* asteroidsCheck_ = nullptr;
    QCheckBox* minesCheck_ = nullptr;
    QSpinBox* extraWingmenSpin_ = nullptr;
    std::array<QComboBox*, 3> enemyFighterCombos_{};
    QComboBox* friendlyShipCombo_ = nullptr;
    QLabel* friendlyShipLabel_ = nullptr;
    QComboBox* enemyShipCombo_ = nullptr;
    QLabel* enemyShipLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    // Kept for the layout the designer knows; they play no part in a generation.
    QGroupBox* navShipsGroup_ = nullptr;
    std::array<QComboBox*, 16> navShipCombos_{};
    QCheckBox* unlabelledCheck_ = nullptr;
    QCheckBox* luaScriptCheck_ = nullptr;
    QComboBox* gameTypeCombo_ = nullptr;
    std::array<QLabel*, 10> labels_{};
};

} // namespace slgui

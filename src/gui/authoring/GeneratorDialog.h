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

    void ComboBoxTypMisjiChange();
    void SpinEdit1Change();
    void BitBtn1Click();

signals:
    // A mission was generated: the mission tab shows it anew.
    void generated();

private:
    void generate();

    ProjectDocument& doc_;
    Prompts& prompts_;
    std::filesystem::path programDir_;
    sl::Random& random_;
    std::function<uint32_t()> seed_;
    sl::EditorPresets presets_;
    std::uint64_t maxBytes_ = sl::kDefaultMaxFileBytes;

    QComboBox* ComboBoxTypMisji = nullptr;
    QComboBox* ComboBoxStatekGracza = nullptr;
    QComboBox* ComboBoxSkrzydlowy = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QToolButton* SpeedButton23 = nullptr;
    QSpinBox* SpinEditWaves = nullptr;
    QToolButton* SpeedButton24 = nullptr;
    QCheckBox* CheckBoxAsteroids = nullptr;
    QCheckBox* CheckBoxMines = nullptr;
    QSpinBox* SpinEditNewWingman = nullptr;
    std::array<QComboBox*, 3> ComboBoxShipRandom{};
    QComboBox* ComboBoxShipFriendly = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBoxShipEnemy = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // Kept for the layout the designer knows; they play no part in a generation.
    QGroupBox* GroupBox1 = nullptr;
    std::array<QComboBox*, 16> ComboBoxShipNav{};
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    std::array<QLabel*, 10> labels_{};
};

} // namespace slgui

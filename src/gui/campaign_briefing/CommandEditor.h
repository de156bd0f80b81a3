#pragma once

#include "core/editing/CommandStrings.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace slgui {

class Prompts;

// TForm7, "Editor": a line's command string as a list of entries built from
// the profile's command catalogue. Made for one edit and thrown away; the
// string exists only in the list until OK hands it back.
class CommandEditor : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        std::string commands; // the briefing tab's "Commands" box
        sl::CommandCatalogue catalogue;
        std::vector<std::string> jumps;
        int textPosition = 0; // the tab's selected text entry, for "$TEXT"
        QString textCaption;  // its caption, for Label4
        bool lineSelected = false;
        std::string lineText;
    };

    CommandEditor(Prompts& prompts, const Setup& setup, QWidget* parent = nullptr);

    // The entries of the list, each followed by ";".
    std::string commandString() const;

    void CommandsBoxChange();
    void ComboBox4Change();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton1Click();

private:
    void retranslate();
    // The entry the boxes describe; empty when a command or a jump target is missing.
    QString builtEntry() const;
    // Entry `index` of the list read, or nullopt after the error was shown.
    std::optional<sl::ParsedEntry> readEntry(int index);

    Prompts& prompts_;
    QString textCaption_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* CommandsBox = nullptr;
    QComboBox* JumpTextBox = nullptr;
    QComboBox* WingManBox = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

} // namespace slgui

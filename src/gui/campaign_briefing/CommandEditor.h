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
        QString textCaption;  // its caption, the line text's label
        bool lineSelected = false;
        std::string lineText;
    };

    CommandEditor(Prompts& prompts, const Setup& setup, QWidget* parent = nullptr);

    // The entries of the list, each followed by ";".
    std::string commandString() const;

    // List handlers.
    void onCommandChosen();
    void onEntryChosen();
    // Button actions.
    void addEntry();
    void updateEntry();
    void deleteEntry();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Add is offered once a command and a text to jump to are chosen; its
    // tip says what is missing until then.
    void updateAddButton();
    // The entry the boxes describe; empty when a command or a jump target is missing.
    QString builtEntry() const;
    // Entry `index` of the list read, or nullopt after the error was shown.
    std::optional<sl::ParsedEntry> readEntry(int index);

    Prompts& prompts_;
    QString textCaption_;

    QLabel* entriesLabel_ = nullptr;
    QLabel* commandLabel_ = nullptr;
    QLabel* jumpLabel_ = nullptr;
    QLabel* lineTextLabel_ = nullptr;
    QLabel* wingmanLabel_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    QComboBox* entryList_ = nullptr;
    QToolButton* updateButton_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QToolButton* deleteButton_ = nullptr;
    QLineEdit* lineTextEdit_ = nullptr;
    QComboBox* commandList_ = nullptr;
    QComboBox* jumpList_ = nullptr;
    QComboBox* wingmanList_ = nullptr;
    QSpinBox* valueSpin_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace slgui

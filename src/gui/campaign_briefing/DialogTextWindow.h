#pragma once

#include "core/util/FileIO.h"

#include <QDialog>

#include <filesystem>

class QListWidget;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QToolButton;

namespace slgui {

class ProjectDocument;
class Prompts;

// TForm4, "Edit text": the texts of the conversation selected on the
// briefing tab, one entry per active line, editable one by one, written to and
// read back from "dialog_text.txt" in the program directory.
class DialogTextWindow : public QDialog {
    Q_OBJECT
public:
    DialogTextWindow(ProjectDocument& doc, Prompts& prompts, std::filesystem::path programDir,
                     QWidget* parent = nullptr);

    // Fills the list with the conversation the briefing tab has selected.
    void prepare();
    // A text file above this size is refused (MaxFileSizeMB).
    void setMaxFileBytes(std::uint64_t maxBytes) { maxBytes_ = maxBytes; }

    QListWidget* list() const { return textList_; }
    std::filesystem::path textFile() const;

    void onTextChosen();
    void onTextEdited();
    // The list menu: all texts of the conversation to "dialog_text.txt", and back.
    void exportTexts();
    void importTexts();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fill();
    // The briefing tab has a system, mission, conversation and line.
    bool lineSelected() const;

    ProjectDocument& doc_;
    Prompts& prompts_;
    std::filesystem::path programDir_;
    std::uint64_t maxBytes_ = sl::kDefaultMaxFileBytes;
    int system_ = -1, mission_ = -1, conversation_ = -1;

    QListWidget* textList_ = nullptr;
    QLineEdit* textEdit_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QMenu* listMenu_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* importAction_ = nullptr;
};

} // namespace slgui

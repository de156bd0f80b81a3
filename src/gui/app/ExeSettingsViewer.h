#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace slgui {

class ProjectDocument;

// TForm13: the text tables and position tables a first-game project carries,
// read-only, one table at a time.
class ExeSettingsViewer : public QDialog {
    Q_OBJECT
public:
    explicit ExeSettingsViewer(ProjectDocument& doc, QWidget* parent = nullptr);

    // Before showing: the first position table, then the first text table.
    void prepare();
    // Fills the table lists from the open project (also on every project replaced).
    void projectLoaded();

    void onTextTableChosen();
    void onPositionTableChosen();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();

    ProjectDocument& doc_;

    QTabWidget* pages_ = nullptr;
    QWidget* textPage_ = nullptr;
    QWidget* positionPage_ = nullptr;
    QComboBox* textTableCombo_ = nullptr;
    QListWidget* textLineList_ = nullptr;
    QComboBox* positionTableCombo_ = nullptr;
    // A position's coordinates, beside the table list; nothing fills them.
    QSpinBox* xSpin_ = nullptr;
    QSpinBox* ySpin_ = nullptr;
    QSpinBox* zSpin_ = nullptr;
    QListWidget* positionLineList_ = nullptr;
};

} // namespace slgui

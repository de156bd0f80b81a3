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

    void ComboBox1Change();
    void ComboBox2Change();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    // The table names of the loaded profile; the lists keep what they show.
    void projectLoaded();

    ProjectDocument& doc_;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QSpinBox* SpinEdit12 = nullptr;
    QSpinBox* SpinEdit13 = nullptr;
    QSpinBox* SpinEdit14 = nullptr;
    QListWidget* ListBox2 = nullptr;
};

} // namespace slgui

#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace slgui {

// TForm12 "Run game": the proposed game command line, editable, and "Run",
// which may be pressed again once the packing tool has finished.
class RunGameDialog : public QDialog {
    Q_OBJECT
public:
    explicit RunGameDialog(QWidget* parent = nullptr);

    QLineEdit* parameter() const { return Edit1; }
    QPushButton* runButton() const { return BitBtn1; }

signals:
    void runRequested(const QString& commandLine);

private:
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace slgui

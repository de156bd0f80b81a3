#pragma once

#include "gui/common/Captions.h"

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

    QLineEdit* parameter() const { return parameterEdit_; }
    QPushButton* runButton() const { return runButton_; }

signals:
    void runRequested(const QString& commandLine);

protected:
    void changeEvent(QEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    QLineEdit* parameterEdit_ = nullptr;
    QPushButton* runButton_ = nullptr;
};

} // namespace slgui

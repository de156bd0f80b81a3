/*
 * A small dialog with an editable parameter line and a Run button. Each press of Run emits
 * runRequested with the line's current text; the dialog itself starts nothing, and it may be
 * pressed again. The captions are registered with captions_ and set again on a language change.
 */
#include "gui/app/RunGameDialog.h"

#include "gui/common/Widgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

RunGameDialog::RunGameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm12"));
    captions_.add([this] { setWindowTitle(tr("Run game")); });
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(captions_.text(this, makeLabel("Label1", QString()), QT_TR_NOOP("Parametr")));
    parameterEdit_ = named(new QLineEdit, "Edit1");
    row->addWidget(parameterEdit_, 1);
    v->addLayout(row);
    runButton_ = captions_.text(this, named(new QPushButton, "BitBtn1"), QT_TR_NOOP("Run"));
    runButton_->setDefault(true);
    v->addWidget(runButton_, 0, Qt::AlignRight);
    // The text is read at the moment of the press, so edits made between presses are included.
    connect(runButton_, &QPushButton::clicked, this, [this] { emit runRequested(parameterEdit_->text()); });
    resize(460, 100);
}

void RunGameDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        captions_.apply();
    }
}

} // namespace slgui

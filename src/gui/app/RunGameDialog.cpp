#include "gui/app/RunGameDialog.h"

#include "gui/common/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

RunGameDialog::RunGameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(tr("Run game"));
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(makeLabel("Label1", tr("Parametr")));
    parameterEdit_ = named(new QLineEdit, "Edit1");
    row->addWidget(parameterEdit_, 1);
    v->addLayout(row);
    runButton_ = named(new QPushButton(tr("Run")), "BitBtn1");
    runButton_->setDefault(true);
    v->addWidget(runButton_, 0, Qt::AlignRight);
    connect(runButton_, &QPushButton::clicked, this, [this] { emit runRequested(parameterEdit_->text()); });
    resize(460, 100);
}

} // namespace slgui

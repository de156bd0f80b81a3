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
    Edit1 = named(new QLineEdit, "Edit1");
    row->addWidget(Edit1, 1);
    v->addLayout(row);
    BitBtn1 = named(new QPushButton(tr("Run")), "BitBtn1");
    BitBtn1->setDefault(true);
    v->addWidget(BitBtn1, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { emit runRequested(Edit1->text()); });
    resize(460, 100);
}

} // namespace slgui

#include "gui/authoring/TemplateDialogs.h"

#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace slgui {

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// OK (default) and cancel or close, as BitBtn1 and BitBtn2.
QDialogButtonBox* buttonRow(QDialog* dialog, QPushButton*& ok, QPushButton*& other,
                            QDialogButtonBox::StandardButton second) {
    auto* buttons = new QDialogButtonBox;
    ok = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    other = named(buttons->addButton(second), "BitBtn2");
    ok->setDefault(true);
    QObject::connect(other, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

void fixSize(QDialog* dialog) {
    dialog->adjustSize();
    dialog->setFixedSize(dialog->sizeHint());
}

} // namespace

RouteNameDialog::RouteNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm16"));
    setWindowFlags(kFixedDialog);
    auto* v = new QVBoxLayout(this);
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setMinimumWidth(280);
    guardTextEdit(Edit1);
    CheckBox1 = named(new QCheckBox, "CheckBox1");
    v->addWidget(Edit1);
    v->addWidget(CheckBox1);
    v->addWidget(buttonRow(this, BitBtn1, BitBtn2, QDialogButtonBox::Cancel));
    retranslate();
    fixSize(this);
}

void RouteNameDialog::retranslate() {
    setWindowTitle(tr("Name Weypoint Trase"));
    CheckBox1->setText(tr("Save mission ship info and mission info"));
    BitBtn1->setText(tr("&OK"));
    BitBtn2->setText(tr("Anuluj"));
}

RouteTemplatesDialog::RouteTemplatesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm17"));
    auto* v = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    SpeedButton8 = named(new QToolButton, "SpeedButton8");
    SpeedButton1 = named(new QToolButton, "SpeedButton1");
    SpeedButton45 = named(new QToolButton, "SpeedButton45");
    SpeedButton8->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton45->setEnabled(false); // no action of its own
    for (QToolButton* b : {SpeedButton8, SpeedButton1, SpeedButton45}) {
        b->setAutoRaise(true);
        tools->addWidget(b);
    }
    tools->addStretch(1);
    v->addLayout(tools);
    ListBox1 = named(new QListWidget, "ListBox1");
    ListBox1->setMinimumSize(320, 200);
    v->addWidget(ListBox1, 1);
    RadioButton4 = named(new QRadioButton, "RadioButton4");
    RadioButton1 = named(new QRadioButton, "RadioButton1");
    RadioButton2 = named(new QRadioButton, "RadioButton2");
    RadioButton3 = named(new QRadioButton, "RadioButton3");
    for (QRadioButton* r : {RadioButton4, RadioButton1, RadioButton2, RadioButton3})
        v->addWidget(r);
    v->addWidget(buttonRow(this, BitBtn1, BitBtn2, QDialogButtonBox::Close));
    retranslate();
    resetChoices();
}

void RouteTemplatesDialog::retranslate() {
    setWindowTitle(tr("Route Templates"));
    RadioButton4->setText(tr("Load route, mission ship info and mission info"));
    RadioButton1->setText(tr("Load route and mission ship info"));
    RadioButton2->setText(tr("Clear mission ship info and load only route"));
    RadioButton3->setText(tr("Load only the route and keep the old mission info and mission ships info."));
    BitBtn1->setText(tr("&Zastąp"));
    BitBtn2->setText(tr("Zamknij"));
    SpeedButton8->setToolTip(tr("Delete"));
    SpeedButton1->setToolTip(tr("Nadpisz"));
}

void RouteTemplatesDialog::check(QRadioButton* button) {
    for (QRadioButton* r : {RadioButton4, RadioButton1, RadioButton2, RadioButton3}) {
        // Unchecking them all needs the group's exclusivity off for a moment.
        r->setAutoExclusive(false);
        r->setChecked(r == button);
        r->setAutoExclusive(true);
    }
}

void RouteTemplatesDialog::resetChoices() {
    check(nullptr);
    for (QRadioButton* r : {RadioButton4, RadioButton1, RadioButton2, RadioButton3})
        r->setEnabled(false);
    BitBtn1->setEnabled(false);
}

void RouteTemplatesDialog::offerChoices(bool shipInfo, bool missionInfo) {
    BitBtn1->setEnabled(true);
    if (shipInfo && missionInfo) {
        check(RadioButton4);
        for (QRadioButton* r : {RadioButton4, RadioButton1, RadioButton2, RadioButton3})
            r->setEnabled(true);
    } else if (shipInfo) {
        check(RadioButton1);
        RadioButton4->setEnabled(false);
        for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
            r->setEnabled(true);
    } else {
        check(RadioButton2);
        RadioButton4->setEnabled(false);
        RadioButton1->setEnabled(false);
        RadioButton2->setEnabled(true);
        RadioButton3->setEnabled(true);
    }
}

int RouteTemplatesDialog::loadMode() const {
    if (RadioButton1->isChecked())
        return 1;
    if (RadioButton2->isChecked())
        return 2;
    if (RadioButton3->isChecked())
        return 0;
    if (RadioButton4->isChecked())
        return 3;
    return 2;
}

ShipNameDialog::ShipNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm9"));
    setWindowFlags(kFixedDialog);
    auto* v = new QVBoxLayout(this);
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setMinimumWidth(280);
    guardTextEdit(Edit1);
    v->addWidget(Edit1);
    auto* buttons = new QDialogButtonBox;
    BitBtn1 = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    BitBtn2 = named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn2");
    BitBtn1->setDefault(true);
    // OK closes only when the template was written.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    v->addWidget(buttons);
    retranslate();
    fixSize(this);
}

void ShipNameDialog::retranslate() {
    setWindowTitle(tr("Name ship template"));
    BitBtn1->setText(tr("&OK"));
    BitBtn2->setText(tr("Anuluj"));
}

ShipTemplatesDialog::ShipTemplatesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm8"));
    setWindowFlags(kFixedDialog);
    auto* v = new QVBoxLayout(this);
    ListBox1 = named(new QListWidget, "ListBox1");
    ListBox1->setMinimumSize(300, 220);
    v->addWidget(ListBox1, 1);
    v->addWidget(buttonRow(this, BitBtn1, BitBtn2, QDialogButtonBox::Close));
    retranslate();
    fixSize(this);
}

void ShipTemplatesDialog::retranslate() {
    setWindowTitle(tr("Templates ships"));
    BitBtn1->setText(tr("&Zastąp"));
    BitBtn2->setText(tr("Zamknij"));
}

} // namespace slgui

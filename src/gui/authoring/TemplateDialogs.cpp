/*
 * Builds the four template windows that TemplateCommands drives: two name windows that collect a
 * name for saving a route or ship template, and two library windows that list a file's template
 * names. None of them reads a file or touches the document. Their OK, load, apply, delete and
 * save-over buttons only emit signals, and the caller closes the window with accept or reject once
 * its work has succeeded. The lists keep each name's exact bytes beside its shown text. In the
 * route library, the load choices stay disabled until offerChoices is called for a chosen
 * template, and loadMode turns the checked choice into a number for the caller.
 */
#include "gui/authoring/TemplateDialogs.h"

#include "gui/common/Icons.h"
#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace slgui {

namespace {

// Flags for the fixed-size windows: a dialog with a system menu and a close button. The route
// library does not use them.
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// OK (default) and cancel or close.
QDialogButtonBox* buttonRow(QDialog* dialog, QPushButton*& ok, QPushButton*& other,
                            QDialogButtonBox::StandardButton second) {
    // Only the second button closes the window by itself; the caller connects OK to its own
    // signal, so OK never accepts on its own.
    auto* buttons = new QDialogButtonBox;
    ok = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    other = named(buttons->addButton(second), "BitBtn2");
    ok->setDefault(true);
    QObject::connect(other, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

// Template names are section names as the file holds them, bytes included;
// the list shows them and keeps the bytes.
void addNames(QListWidget* list, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(qs(name), list);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
}

// Gives nullopt when no row is current, for example right after the list is filled, because
// filling sets the current row to -1.
std::optional<std::string> selectedName(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    if (!item)
        return std::nullopt;
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

// A tool button as the route window's: an icon that shows its frame under the mouse.
QToolButton* toolButton(const char* name, Icon which) {
    auto* b = named(new QToolButton, name);
    b->setIcon(icon(which));
    b->setAutoRaise(true);
    return b;
}

// The size is fixed to the layout's hint at the time of the call, so it reflects the texts set
// just before by retranslate.
void fixSize(QDialog* dialog) {
    dialog->adjustSize();
    dialog->setFixedSize(dialog->sizeHint());
}

} // namespace

RouteNameDialog::RouteNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm16"));
    setWindowFlags(kFixedDialog);
    auto* v = new QVBoxLayout(this);
    nameEdit_ = named(new QLineEdit, "Edit1");
    nameEdit_->setMinimumWidth(280);
    guardTextEdit(nameEdit_);
    missionInfoCheck_ = named(new QCheckBox, "CheckBox1");
    // The box says what it names.
    nameLabel_ = makeLabel("RouteNameLabel", QString());
    nameLabel_->setBuddy(nameEdit_);
    v->addWidget(nameLabel_);
    v->addWidget(nameEdit_);
    v->addWidget(missionInfoCheck_);
    // Cancel rejects directly; OK emits saveRequested instead of accepting, so the window stays
    // open until the caller accepts.
    v->addWidget(buttonRow(this, okButton_, cancelButton_, QDialogButtonBox::Cancel));
    connect(okButton_, &QPushButton::clicked, this, &RouteNameDialog::saveRequested);
    retranslate();
    // Called after retranslate so the fixed size fits the label and check box texts.
    fixSize(this);
}

void RouteNameDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RouteNameDialog::retranslate() {
    setWindowTitle(tr("Name Weypoint Trase"));
    nameLabel_->setText(tr("Route name:"));
    missionInfoCheck_->setText(tr("Save mission ship info and mission info"));
    okButton_->setText(tr("&OK"));
    cancelButton_->setText(tr("Anuluj"));
}

void RouteNameDialog::prepare(const QString& name) {
    // The box is filled with the given name, which is empty unless save-over supplied one.
    nameEdit_->setText(name);
    // Each opening starts with mission info left out, whatever was chosen the last time.
    missionInfoCheck_->setChecked(false);
}

QString RouteNameDialog::routeName() const {
    return nameEdit_->text();
}

bool RouteNameDialog::includesMissionInfo() const {
    return missionInfoCheck_->isChecked();
}

RouteTemplatesDialog::RouteTemplatesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm17"));
    // This window keeps the default flags and is not fixed in size; the list's stretch factor of 1
    // takes any extra height.
    auto* v = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    deleteButton_ = toolButton("SpeedButton8", Icon::Delete);
    saveOverButton_ = toolButton("SpeedButton1", Icon::Save);
    inactiveButton_ = named(new QToolButton, "SpeedButton45");
    inactiveButton_->setAutoRaise(true);
    inactiveButton_->setEnabled(false); // no action of its own
    for (QToolButton* b : {deleteButton_, saveOverButton_, inactiveButton_})
        tools->addWidget(b);
    tools->addStretch(1);
    v->addLayout(tools);
    templateList_ = named(new QListWidget, "ListBox1");
    templateList_->setMinimumSize(320, 200);
    v->addWidget(templateList_, 1);
    routeShipsAndInfoRadio_ = named(new QRadioButton, "RadioButton4");
    routeAndShipsRadio_ = named(new QRadioButton, "RadioButton1");
    clearShipsRadio_ = named(new QRadioButton, "RadioButton2");
    routeOnlyRadio_ = named(new QRadioButton, "RadioButton3");
    for (QRadioButton* r : radios())
        v->addWidget(r);
    v->addWidget(buttonRow(this, loadButton_, closeButton_, QDialogButtonBox::Close));
    // templateChosen is meant only for choices the designer makes; every programmatic change to
    // the list runs under a QSignalBlocker.
    connect(templateList_, &QListWidget::currentRowChanged, this, [this] {
        if (!templateList_->signalsBlocked())
            emit templateChosen();
    });
    connect(loadButton_, &QPushButton::clicked, this, &RouteTemplatesDialog::loadRequested);
    // A double click on a template loads it, as OK does.
    connect(templateList_, &QListWidget::itemDoubleClicked, loadButton_, &QPushButton::click);
    connect(deleteButton_, &QToolButton::clicked, this, &RouteTemplatesDialog::deleteRequested);
    connect(saveOverButton_, &QToolButton::clicked, this, &RouteTemplatesDialog::saveOverRequested);
    retranslate();
    // The window starts with every load choice and the load button disabled, until a template is
    // chosen.
    resetChoices();
}

void RouteTemplatesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RouteTemplatesDialog::retranslate() {
    setWindowTitle(tr("Route Templates"));
    routeShipsAndInfoRadio_->setText(tr("Load route, mission ship info and mission info"));
    routeAndShipsRadio_->setText(tr("Load route and mission ship info"));
    clearShipsRadio_->setText(tr("Clear mission ship info and load only route"));
    routeOnlyRadio_->setText(tr("Load only the route and keep the old mission info and mission ships info."));
    loadButton_->setText(tr("&Zastąp"));
    closeButton_->setText(tr("Zamknij"));
    deleteButton_->setToolTip(tr("Delete"));
    saveOverButton_->setToolTip(tr("Nadpisz"));
}

void RouteTemplatesDialog::clearTemplates() {
    {
        // Clearing and resetting the row would otherwise emit currentRowChanged and ask for a
        // template's flags.
        const QSignalBlocker block(templateList_);
        templateList_->clear();
        templateList_->setCurrentRow(-1);
    }
    resetChoices();
    // The save-over button is made visible on every refill.
    saveOverButton_->setVisible(true);
}

void RouteTemplatesDialog::addTemplates(const std::vector<std::string>& names) {
    // Filling the list is silent, and no row is left current, so no template counts as chosen
    // until the designer picks one.
    const QSignalBlocker block(templateList_);
    addNames(templateList_, names);
    templateList_->setCurrentRow(-1);
}

std::optional<std::string> RouteTemplatesDialog::selectedTemplate() const {
    return selectedName(templateList_);
}

void RouteTemplatesDialog::removeSelectedTemplate() {
    {
        const QSignalBlocker block(templateList_);
        // takeItem removes the entry from the list and hands it back, so it is deleted here. With
        // no current row it gives null, and the delete does nothing.
        delete templateList_->takeItem(templateList_->currentRow());
        templateList_->setCurrentRow(-1);
    }
    // No template is selected after a removal, so the choices fall back to disabled.
    resetChoices();
}

std::array<QRadioButton*, 4> RouteTemplatesDialog::radios() const {
    return {routeShipsAndInfoRadio_, routeAndShipsRadio_, clearShipsRadio_, routeOnlyRadio_};
}

void RouteTemplatesDialog::check(QRadioButton* button) {
    for (QRadioButton* r : radios()) {
        // Unchecking them all needs the group's exclusivity off for a moment.
        r->setAutoExclusive(false);
        // Passing nullptr unchecks all four buttons, which the exclusive group would not allow
        // otherwise.
        r->setChecked(r == button);
        r->setAutoExclusive(true);
    }
}

void RouteTemplatesDialog::resetChoices() {
    // None of the four is checked, none is enabled, and load is disabled: the state before any
    // template is chosen.
    check(nullptr);
    for (QRadioButton* r : radios())
        r->setEnabled(false);
    loadButton_->setEnabled(false);
}

void RouteTemplatesDialog::offerChoices(bool shipInfo, bool missionInfo) {
    // Load is enabled only once a template's flags are known.
    loadButton_->setEnabled(true);
    // Each choice that needs data the template lacks is disabled. With both flags, all four are
    // enabled and the first is checked; with ship info only, the first is disabled and the second
    // checked; with neither, only the last two are enabled and the third is checked.
    if (shipInfo && missionInfo) {
        check(routeShipsAndInfoRadio_);
        for (QRadioButton* r : radios())
            r->setEnabled(true);
    } else if (shipInfo) {
        check(routeAndShipsRadio_);
        routeShipsAndInfoRadio_->setEnabled(false);
        for (QRadioButton* r : {routeAndShipsRadio_, clearShipsRadio_, routeOnlyRadio_})
            r->setEnabled(true);
    } else {
        check(clearShipsRadio_);
        routeShipsAndInfoRadio_->setEnabled(false);
        routeAndShipsRadio_->setEnabled(false);
        clearShipsRadio_->setEnabled(true);
        routeOnlyRadio_->setEnabled(true);
    }
}

// Maps the checked choice to the number the caller casts to a load mode: route and ships give 1,
// clear ships gives 2, route only gives 0, and route, ships and info give 3.
int RouteTemplatesDialog::loadMode() const {
    if (routeAndShipsRadio_->isChecked())
        return 1;
    if (clearShipsRadio_->isChecked())
        return 2;
    if (routeOnlyRadio_->isChecked())
        return 0;
    if (routeShipsAndInfoRadio_->isChecked())
        return 3;
    // With nothing checked, which resetChoices leaves, the result is 2, the clear-ships mode.
    return 2;
}

ShipNameDialog::ShipNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm9"));
    setWindowFlags(kFixedDialog);
    auto* v = new QVBoxLayout(this);
    nameEdit_ = named(new QLineEdit, "Edit1");
    nameEdit_->setMinimumWidth(280);
    guardTextEdit(nameEdit_);
    nameLabel_ = makeLabel("TemplateNameLabel", QString());
    nameLabel_->setBuddy(nameEdit_);
    v->addWidget(nameLabel_);
    v->addWidget(nameEdit_);
    // The button row is built here as buttonRow builds it, with Cancel as the second button.
    auto* buttons = new QDialogButtonBox;
    okButton_ = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    cancelButton_ = named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn2");
    okButton_->setDefault(true);
    // OK closes only when the template was written.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // OK emits saveRequested; the caller accepts only after the template is written.
    connect(okButton_, &QPushButton::clicked, this, &ShipNameDialog::saveRequested);
    v->addWidget(buttons);
    retranslate();
    // Fixed after retranslate, like the route name window.
    fixSize(this);
}

void ShipNameDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ShipNameDialog::retranslate() {
    setWindowTitle(tr("Name ship template"));
    nameLabel_->setText(tr("Template name:"));
    okButton_->setText(tr("&OK"));
    cancelButton_->setText(tr("Anuluj"));
}

void ShipNameDialog::clearName() {
    nameEdit_->clear();
}

QString ShipNameDialog::templateName() const {
    return nameEdit_->text();
}

ShipTemplatesDialog::ShipTemplatesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm8"));
    setWindowFlags(kFixedDialog);
    auto* v = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    deleteButton_ = toolButton("DeleteTemplateButton", Icon::Delete);
    tools->addWidget(deleteButton_);
    tools->addStretch(1);
    v->addLayout(tools);
    templateList_ = named(new QListWidget, "ListBox1");
    templateList_->setMinimumSize(300, 220);
    v->addWidget(templateList_, 1);
    v->addWidget(buttonRow(this, applyButton_, closeButton_, QDialogButtonBox::Close));
    connect(applyButton_, &QPushButton::clicked, this, &ShipTemplatesDialog::applyRequested);
    connect(templateList_, &QListWidget::itemDoubleClicked, applyButton_, &QPushButton::click);
    connect(deleteButton_, &QToolButton::clicked, this, &ShipTemplatesDialog::deleteRequested);
    retranslate();
    fixSize(this);
}

void ShipTemplatesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ShipTemplatesDialog::retranslate() {
    setWindowTitle(tr("Templates ships"));
    applyButton_->setText(tr("&Zastąp"));
    closeButton_->setText(tr("Zamknij"));
    deleteButton_->setToolTip(tr("Delete"));
}

void ShipTemplatesDialog::clearTemplates() {
    // Without a signal blocker, since this list emits no signal on a change of row.
    templateList_->clear();
}

void ShipTemplatesDialog::addTemplates(const std::vector<std::string>& names) {
    addNames(templateList_, names);
    // No row is current after filling, so apply finds no template until one is picked.
    templateList_->setCurrentRow(-1);
}

std::optional<std::string> ShipTemplatesDialog::selectedTemplate() const {
    return selectedName(templateList_);
}

void ShipTemplatesDialog::removeSelectedTemplate() {
    // With no current row, takeItem gives null and nothing is removed; the current row is then
    // reset to -1.
    delete templateList_->takeItem(templateList_->currentRow());
    templateList_->setCurrentRow(-1);
}

} // namespace slgui

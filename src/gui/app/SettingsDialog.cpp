/*
 * Edits two settings, interface language and encoding, and writes both to the ini file given by
 * setGamesIni when OK is pressed. Picking a language calls the language handler at once, before
 * OK, so the interface can switch right away; nothing here undoes that call on Cancel. Callers set
 * the ini path, encoding and language before showing the dialog.
 */
#include "gui/app/SettingsDialog.h"

#include "core/ini/IniEditor.h"
#include "core/util/LoadError.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

SettingsDialog::SettingsDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("TForm18"));
    captions_.add([this] { setWindowTitle(tr("Ustawienia")); });
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    languageCombo_ = makeList("LanguageBox");
    // Each language by its own name, the same whatever the interface speaks,
    // so a designer finds theirs in a language they cannot read.
    languageCombo_->addItem(QStringLiteral("Polski"), QStringLiteral("pl"));
    languageCombo_->addItem(QStringLiteral("English"), QStringLiteral("en"));
    // No entry is selected at first. OK refuses until one is selected, either by selectLanguage or
    // by the user.
    languageCombo_->setCurrentIndex(-1);
    encodingEdit_ = named(new QLineEdit, "CodingTextBox");
    form->addRow(captions_.text(this, makeLabel("Label1", QString()), QT_TR_NOOP("Język")), languageCombo_);
    form->addRow(captions_.text(this, makeLabel("Label2", QString()), QT_TR_NOOP("Kodowanie znaków")),
                 encodingEdit_);
    v->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    okButton_ = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    cancelButton_ = named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn2");
    okButton_->setDefault(true);
    v->addWidget(buttons);
    // The size is fixed: the layout's own hint, widened to at least 320 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
    // activated is emitted only for a choice made by the user, not for index changes made in code.
    connect(languageCombo_, &QComboBox::activated, this, &SettingsDialog::onLanguageChosen);
    connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::onOkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        captions_.apply();
    }
}

void SettingsDialog::setEncoding(const QString& encoding) {
    encodingEdit_->setText(encoding);
}

void SettingsDialog::selectLanguage(const QString& code) {
    for (int i = 0; i < languageCombo_->count(); ++i)
        if (languageCombo_->itemData(i).toString() == code.toLower()) {
            selectEntry(languageCombo_, i);
            return;
        }
}

void SettingsDialog::onLanguageChosen() {
    if (languageCombo_->currentIndex() >= 0 && onLanguage_)
        onLanguage_(languageCombo_->currentData().toString());
}

// Both keys are written in one save. A SaveError shows its text and leaves the dialog open; other
// exceptions are not caught here.
void SettingsDialog::onOkClicked() {
    if (languageCombo_->currentIndex() < 0) {
        prompts_.error(tr("Wybierz język."));
        return;
    }
    try {
        sl::IniEditor ini(gamesIni_.toStdString());
        ini.setValue("Language", "Lang", ss(languageCombo_->currentData().toString()));
        ini.setValue("SLxToolsCmd", "Encoding", ss(encodingEdit_->text()));
        ini.save();
    } catch (const sl::SaveError& e) {
        prompts_.error(errorText(e));
        return;
    }
    accept();
}

} // namespace slgui

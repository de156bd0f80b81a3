#include "gui/app/SettingsDialog.h"

#include "core/ini/IniEditor.h"
#include "core/util/LoadError.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

SettingsDialog::SettingsDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(tr("Ustawienia"));
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    LanguageBox = makeList("LanguageBox");
    LanguageBox->addItems({QStringLiteral("pl"), QStringLiteral("en")});
    LanguageBox->setCurrentIndex(-1);
    CodingTextBox = named(new QLineEdit, "CodingTextBox");
    form->addRow(makeLabel("Label1", tr("Język")), LanguageBox);
    form->addRow(makeLabel("Label2", tr("Kodowanie znaków")), CodingTextBox);
    v->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    BitBtn1 = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    BitBtn2 = named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn2");
    BitBtn1->setDefault(true);
    v->addWidget(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
    connect(LanguageBox, &QComboBox::activated, this, &SettingsDialog::LanguageBoxChange);
    connect(BitBtn1, &QPushButton::clicked, this, &SettingsDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::setEncoding(const QString& encoding) {
    CodingTextBox->setText(encoding);
}

void SettingsDialog::selectLanguage(const QString& code) {
    for (int i = 0; i < LanguageBox->count(); ++i)
        if (LanguageBox->itemText(i).toLower() == code.toLower()) {
            selectEntry(LanguageBox, i);
            return;
        }
}

void SettingsDialog::LanguageBoxChange() {
    if (LanguageBox->currentIndex() >= 0 && onLanguage_)
        onLanguage_(LanguageBox->currentText());
}

void SettingsDialog::BitBtn1Click() {
    if (LanguageBox->currentIndex() < 0) {
        prompts_.error(tr("Wybierz język."));
        return;
    }
    try {
        sl::IniEditor ini(gamesIni_.toStdString());
        ini.setValue("Language", "Lang", ss(LanguageBox->currentText()));
        ini.setValue("SLxToolsCmd", "Encoding", ss(CodingTextBox->text()));
        ini.save();
    } catch (const sl::SaveError& e) {
        prompts_.error(errorText(e));
        return;
    }
    accept();
}

} // namespace slgui

#pragma once

#include "gui/common/Captions.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace slgui {

class Prompts;

// TForm18 "Ustawienia": interface language and the packing tool's encoding,
// stored in Data/games.ini.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(Prompts& prompts, QWidget* parent = nullptr);

    void setGamesIni(const QString& path) { gamesIni_ = path; }
    void setEncoding(const QString& encoding);
    // Selects the first entry equal to the code (case ignored); leaves the
    // selection alone when there is none.
    void selectLanguage(const QString& code);
    void setLanguageHandler(std::function<void(const QString&)> handler) { onLanguage_ = std::move(handler); }

    QComboBox* languageBox() const { return languageCombo_; }
    QLineEdit* encodingBox() const { return encodingEdit_; }
    void onOkClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    void onLanguageChosen();

    Prompts& prompts_;
    QString gamesIni_;
    QComboBox* languageCombo_ = nullptr;
    QLineEdit* encodingEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::function<void(const QString&)> onLanguage_;
};

} // namespace slgui

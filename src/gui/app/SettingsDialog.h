#pragma once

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

    QComboBox* languageBox() const { return LanguageBox; }
    QLineEdit* encodingBox() const { return CodingTextBox; }
    void BitBtn1Click();

private:
    void LanguageBoxChange();

    Prompts& prompts_;
    QString gamesIni_;
    QComboBox* LanguageBox = nullptr;
    QLineEdit* CodingTextBox = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    std::function<void(const QString&)> onLanguage_;
};

} // namespace slgui

#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace slgui {

class Prompts;

// TForm2: the game list of New. OK hands the chosen table entry to the
// loader, which returns true when the project was loaded; on failure the
// window stays open.
class NewProjectDialog : public QDialog {
    Q_OBJECT
public:
    using Loader = std::function<bool(int tableIndex)>;
    explicit NewProjectDialog(QWidget* parent = nullptr);

    void setGames(const QStringList& names, const std::vector<int>& tableIndexes);
    void setLoader(Loader loader) { loader_ = std::move(loader); }
    QListWidget* list() const { return gameList_; }
    void onOkClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QListWidget* gameList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::vector<int> indexes_;
    Loader loader_;
};

// TForm3: Open project with the game type and the project file.
class OpenProjectDialog : public QDialog {
    Q_OBJECT
public:
    using Loader = std::function<bool(int tableIndex, const QString& file)>;
    OpenProjectDialog(Prompts& prompts, QWidget* parent = nullptr);
    ~OpenProjectDialog() override;

    void setGames(const QStringList& names, const std::vector<int>& tableIndexes);
    void setLoader(Loader loader) { loader_ = std::move(loader); }
    // Tells the game table entry a project file names in its "[Config]", if any.
    void setGameDetector(std::function<std::optional<int>(const QString&)> detector) {
        detector_ = std::move(detector);
    }
    void setInitialDir(const QString& dir) { initialDir_ = dir; }
    QComboBox* gameList() const { return gameCombo_; }
    QLineEdit* fileEdit() const { return fileEdit_; }
    void onOkClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Selects the game the file names, once per file: a game chosen afterwards stays.
    void preselectGameOf(const QString& file);

    Prompts& prompts_;
    std::function<std::optional<int>(const QString&)> detector_;
    QString detectedFor_;
    QLabel* gameTypeLabel_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QComboBox* gameCombo_ = nullptr;
    QLineEdit* fileEdit_ = nullptr;
    QToolButton* browse_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* encodingLabel_ = nullptr;
    QLineEdit* encodingEdit_ = nullptr;
    std::vector<int> indexes_;
    QString initialDir_;
    Loader loader_;
};

// A window of a later feature: it exists with its caption, a source text of
// the context "slgui::PlainWindow".
class PlainWindow : public QDialog {
public:
    PlainWindow(const char* name, const char* caption, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    const char* caption_;
};

} // namespace slgui

/*
 * Builds the New and Open project dialogs and a window that carries only a caption. Each game
 * dialog shows game names next to a parallel vector of game table indexes, so the chosen row maps
 * to a table entry. OK hands that entry to a loader callback set by the owner, and the dialog
 * accepts only when the loader returns true, so a failed load leaves it open. The Open dialog also
 * asks a detector callback which game a typed or browsed file names, and preselects that game once
 * per file. Captions are set in retranslate, which runs again on every LanguageChange event.
 */
#include "gui/app/GameDialogs.h"

#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace slgui {

namespace {

// Cancel rejects at once, but OK is only handed back to the caller, because accepting depends on
// the loader's result. OK is the default button, so Enter triggers it.
void okCancel(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox;
    ok = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    cancel = named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn2");
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace

NewProjectDialog::NewProjectDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm2"));
    auto* v = new QVBoxLayout(this);
    gameList_ = named(new QListWidget, "ListBox1");
    v->addWidget(gameList_);
    okCancel(this, okButton_, cancelButton_, v);
    connect(okButton_, &QPushButton::clicked, this, &NewProjectDialog::onOkClicked);
    // A double-click takes the same path as OK, so double-clicking a row loads that game.
    connect(gameList_, &QListWidget::itemDoubleClicked, this, &NewProjectDialog::onOkClicked);
    resize(360, 260);
    retranslate();
}

void NewProjectDialog::retranslate() {
    setWindowTitle(tr("Gra"));
}

void NewProjectDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// names and tableIndexes run in parallel: row r stands for table entry tableIndexes[r]. For
// example, names {A, B} with indexes {0, 3} hand 3 to the loader when B is chosen.
void NewProjectDialog::setGames(const QStringList& names, const std::vector<int>& tableIndexes) {
    gameList_->clear();
    gameList_->addItems(names);
    indexes_ = tableIndexes;
}

void NewProjectDialog::onOkClicked() {
    const int row = gameList_->currentRow();
    // With no current row (-1), a row past the index vector or no loader set, OK does nothing and
    // the window stays open.
    if (row < 0 || row >= static_cast<int>(indexes_.size()) || !loader_)
        return;
    if (loader_(indexes_[static_cast<size_t>(row)]))
        accept();
}

OpenProjectDialog::OpenProjectDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("TForm3"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    gameTypeLabel_ = makeLabel("Label1", QString());
    gameCombo_ = makeList("ComboBox1");
    grid->addWidget(gameTypeLabel_, 0, 0);
    grid->addWidget(gameCombo_, 0, 1);
    fileEdit_ = named(new QLineEdit, "FileNameEdit1");
    browse_ = named(new QToolButton, "FileNameEdit1Button");
    browse_->setText(QStringLiteral("…"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit_, 1);
    fileRow->addWidget(browse_);
    fileLabel_ = makeLabel("Label3", QString());
    grid->addWidget(fileLabel_, 1, 0);
    grid->addLayout(fileRow, 1, 1);
    encodingLabel_ = makeLabel("Label2", QString());
    encodingEdit_ = named(new QLineEdit, "CodingTextBox");
    // The encoding label and edit are made but never shown.
    encodingLabel_->hide();
    encodingEdit_->hide();
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);
    v->addStretch(1);
    okCancel(this, okButton_, cancelButton_, v);
    connect(okButton_, &QPushButton::clicked, this, &OpenProjectDialog::onOkClicked);
    // A typed file name, once typed: its game is preselected (and can still be changed).
    connect(fileEdit_, &QLineEdit::editingFinished, this,
            [this] { preselectGameOf(fileEdit_->text().trimmed()); });
    connect(browse_, &QToolButton::clicked, this, [this] {
        // An empty field starts the file dialog in the initial folder; otherwise it starts in the
        // folder of the typed file.
        const QString start = fileEdit_->text().isEmpty() ? initialDir_ : QFileInfo(fileEdit_->text()).path();
        const QString file = prompts_.openFileName(FileKind::Project, tr("Open ini module"), start,
                                                   QStringLiteral("*.ini (*.ini)"));
        // A cancelled file dialog returns an empty name, which leaves the field and the game
        // choice as they were.
        if (!file.isEmpty()) {
            fileEdit_->setText(file);
            preselectGameOf(file);
        }
    });
    resize(520, 150);
    retranslate();
}

// The encoding controls are kept out of the window (hidden and unowned, so the
// caption dump does not list them): they go with it.
OpenProjectDialog::~OpenProjectDialog() {
    delete encodingLabel_;
    delete encodingEdit_;
}

void OpenProjectDialog::retranslate() {
    setWindowTitle(tr("Gra"));
    gameTypeLabel_->setText(tr("Typ gry"));
    fileEdit_->setPlaceholderText(tr("Project file (*.ini)"));
    fileLabel_->setText(tr("Plik"));
    encodingLabel_->setText(tr("Kodowanie znaków"));
}

void OpenProjectDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void OpenProjectDialog::setGames(const QStringList& names, const std::vector<int>& tableIndexes) {
    gameCombo_->clear();
    gameCombo_->addItems(names);
    indexes_ = tableIndexes;
    // The first game is selected so that OK has a valid row before any detection.
    if (gameCombo_->count())
        gameCombo_->setCurrentIndex(0);
}

void OpenProjectDialog::preselectGameOf(const QString& file) {
    // editingFinished fires again with the same text, for example on focus loss, and the detector
    // must not then override a game the user picked in between.
    if (file == detectedFor_ || !detector_)
        return;
    detectedFor_ = file;
    const std::optional<int> named = detector_(file);
    if (!named)
        return;
    // The detector answers with a table index, and the combo row is that index's position in
    // indexes_. A game that is not offered leaves the selection unchanged.
    const auto at = std::find(indexes_.begin(), indexes_.end(), *named);
    if (at != indexes_.end())
        gameCombo_->setCurrentIndex(static_cast<int>(at - indexes_.begin()));
}

void OpenProjectDialog::onOkClicked() {
    const int row = gameCombo_->currentIndex();
    if (row < 0 || row >= static_cast<int>(indexes_.size()) || !loader_)
        return;
    // The file text is trimmed but not checked here; an empty name still goes to the loader, which
    // decides.
    if (loader_(indexes_[static_cast<size_t>(row)], fileEdit_->text().trimmed()))
        accept();
}

// Only the pointer is kept, so the caller's caption text must outlive the window; it is translated
// again on each LanguageChange.
PlainWindow::PlainWindow(const char* name, const char* caption, QWidget* parent)
    : QDialog(parent), caption_(caption) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QCoreApplication::translate("slgui::PlainWindow", caption_));
}

void PlainWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(QCoreApplication::translate("slgui::PlainWindow", caption_));
}

} // namespace slgui

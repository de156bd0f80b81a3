#include "gui/app/GameDialogs.h"

#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace slgui {

namespace {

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
    setWindowTitle(tr("Gra"));
    auto* v = new QVBoxLayout(this);
    gameList_ = named(new QListWidget, "ListBox1");
    v->addWidget(gameList_);
    okCancel(this, okButton_, cancelButton_, v);
    connect(okButton_, &QPushButton::clicked, this, &NewProjectDialog::onOkClicked);
    connect(gameList_, &QListWidget::itemDoubleClicked, this, &NewProjectDialog::onOkClicked);
    resize(360, 260);
}

void NewProjectDialog::setGames(const QStringList& names, const std::vector<int>& tableIndexes) {
    gameList_->clear();
    gameList_->addItems(names);
    indexes_ = tableIndexes;
}

void NewProjectDialog::onOkClicked() {
    const int row = gameList_->currentRow();
    if (row < 0 || row >= static_cast<int>(indexes_.size()) || !loader_)
        return;
    if (loader_(indexes_[static_cast<size_t>(row)]))
        accept();
}

OpenProjectDialog::OpenProjectDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(tr("Gra"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    gameTypeLabel_ = makeLabel("Label1", tr("Typ gry"));
    gameCombo_ = makeList("ComboBox1");
    grid->addWidget(gameTypeLabel_, 0, 0);
    grid->addWidget(gameCombo_, 0, 1);
    fileEdit_ = named(new QLineEdit, "FileNameEdit1");
    fileEdit_->setPlaceholderText(tr("Project file (*.ini)"));
    browse_ = named(new QToolButton, "FileNameEdit1Button");
    browse_->setText(QStringLiteral("…"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit_, 1);
    fileRow->addWidget(browse_);
    grid->addWidget(makeLabel("Label3", tr("Plik")), 1, 0);
    grid->addLayout(fileRow, 1, 1);
    encodingLabel_ = makeLabel("Label2", tr("Kodowanie znaków"));
    encodingEdit_ = named(new QLineEdit, "CodingTextBox");
    encodingLabel_->hide();
    encodingEdit_->hide();
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);
    v->addStretch(1);
    okCancel(this, okButton_, cancelButton_, v);
    connect(okButton_, &QPushButton::clicked, this, &OpenProjectDialog::onOkClicked);
    connect(browse_, &QToolButton::clicked, this, [this] {
        const QString start = fileEdit_->text().isEmpty() ? initialDir_ : QFileInfo(fileEdit_->text()).path();
        const QString file =
            prompts_.openFileName(tr("Open ini module"), start, QStringLiteral("*.ini (*.ini)"));
        if (!file.isEmpty())
            fileEdit_->setText(file);
    });
    resize(520, 150);
}

void OpenProjectDialog::setGames(const QStringList& names, const std::vector<int>& tableIndexes) {
    gameCombo_->clear();
    gameCombo_->addItems(names);
    indexes_ = tableIndexes;
    if (gameCombo_->count())
        gameCombo_->setCurrentIndex(0);
}

void OpenProjectDialog::onOkClicked() {
    const int row = gameCombo_->currentIndex();
    if (row < 0 || row >= static_cast<int>(indexes_.size()) || !loader_)
        return;
    if (loader_(indexes_[static_cast<size_t>(row)], fileEdit_->text().trimmed()))
        accept();
}

PlainWindow::PlainWindow(const char* name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

} // namespace slgui

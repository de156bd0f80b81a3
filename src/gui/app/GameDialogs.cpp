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
    ListBox1 = named(new QListWidget, "ListBox1");
    v->addWidget(ListBox1);
    okCancel(this, BitBtn1, BitBtn2, v);
    connect(BitBtn1, &QPushButton::clicked, this, &NewProjectDialog::BitBtn1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &NewProjectDialog::BitBtn1Click);
    resize(360, 260);
}

void NewProjectDialog::setGames(const QStringList& names, const std::vector<int>& tableIndexes) {
    ListBox1->clear();
    ListBox1->addItems(names);
    indexes_ = tableIndexes;
}

void NewProjectDialog::BitBtn1Click() {
    const int row = ListBox1->currentRow();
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
    Label1 = makeLabel("Label1", tr("Typ gry"));
    ComboBox1 = makeList("ComboBox1");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    FileNameEdit1 = named(new QLineEdit, "FileNameEdit1");
    FileNameEdit1->setPlaceholderText(tr("Project file (*.ini)"));
    browse_ = named(new QToolButton, "FileNameEdit1Button");
    browse_->setText(QStringLiteral("…"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(FileNameEdit1, 1);
    fileRow->addWidget(browse_);
    grid->addWidget(makeLabel("Label3", tr("Plik")), 1, 0);
    grid->addLayout(fileRow, 1, 1);
    Label2 = makeLabel("Label2", tr("Kodowanie znaków"));
    CodingTextBox = named(new QLineEdit, "CodingTextBox");
    Label2->hide();
    CodingTextBox->hide();
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);
    v->addStretch(1);
    okCancel(this, BitBtn1, BitBtn2, v);
    connect(BitBtn1, &QPushButton::clicked, this, &OpenProjectDialog::BitBtn1Click);
    connect(browse_, &QToolButton::clicked, this, [this] {
        const QString start =
            FileNameEdit1->text().isEmpty() ? initialDir_ : QFileInfo(FileNameEdit1->text()).path();
        const QString file =
            prompts_.openFileName(tr("Open ini module"), start, QStringLiteral("*.ini (*.ini)"));
        if (!file.isEmpty())
            FileNameEdit1->setText(file);
    });
    resize(520, 150);
}

void OpenProjectDialog::setGames(const QStringList& names, const std::vector<int>& tableIndexes) {
    ComboBox1->clear();
    ComboBox1->addItems(names);
    indexes_ = tableIndexes;
    if (ComboBox1->count())
        ComboBox1->setCurrentIndex(0);
}

void OpenProjectDialog::BitBtn1Click() {
    const int row = ComboBox1->currentIndex();
    if (row < 0 || row >= static_cast<int>(indexes_.size()) || !loader_)
        return;
    if (loader_(indexes_[static_cast<size_t>(row)], FileNameEdit1->text().trimmed()))
        accept();
}

PlainWindow::PlainWindow(const char* name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

} // namespace slgui

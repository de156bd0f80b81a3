/*
 * Asks the user questions through modal Qt dialogs over parent_ and remembers one folder per file
 * kind in an INI file. openFileName and saveFileName wrap askOpenFileName and askSaveFileName:
 * they read the start folder, run the dialog, then store the chosen file's folder. Each
 * WidgetPrompts method returns a plain value. Cancelling gives an empty string, false, 0 or
 * Cancel.
 */
#include "gui/common/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

namespace slgui {

namespace {

// One INI key per file kind, so projects, Camp files and Briefing files each reopen in their own
// last folder.
QString folderKey(FileKind kind) {
    switch (kind) {
    case FileKind::Project:
        return QStringLiteral("Folders/Projects");
    case FileKind::Camp:
        return QStringLiteral("Folders/Camp");
    case FileKind::Briefing:
        return QStringLiteral("Folders/Briefing");
    }
    return {};
}

} // namespace

// Nothing is stored when no settings file was set or the dialog was cancelled, which shows as an
// empty file name. sync writes at once, so the folder is kept even if the program stops later.
void Prompts::rememberFolder(FileKind kind, const QString& file) {
    if (folderSettings_.isEmpty() || file.isEmpty())
        return;
    QSettings settings(folderSettings_, QSettings::IniFormat);
    settings.setValue(folderKey(kind), QFileInfo(file).absolutePath());
    settings.sync();
}

// The INI file is read fresh on every call.
QString Prompts::startFolder(FileKind kind, const QString& fallback) const {
    if (folderSettings_.isEmpty())
        return fallback;
    const QSettings settings(folderSettings_, QSettings::IniFormat);
    const QString folder = settings.value(folderKey(kind)).toString();
    // A folder that was moved or deleted since is forgotten for this dialog.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

// The caller's dir is only a fallback: a remembered folder that still exists takes its place.
QString Prompts::openFileName(FileKind kind, const QString& caption, const QString& dir,
                              const QString& filter) {
    const QString file = askOpenFileName(caption, startFolder(kind, dir), filter);
    rememberFolder(kind, file);
    return file;
}

QString Prompts::saveFileName(FileKind kind, const QString& caption, const QString& dir,
                              const QString& filter, const QString& defaultSuffix, const QString& fileName) {
    const QString folder = startFolder(kind, dir);
    // With folder "/proj" and fileName "a.sl" the dialog starts at "/proj/a.sl". An empty fileName
    // starts in the folder, and an empty folder starts at the bare name.
    const QString start = fileName.isEmpty() ? folder
                          : folder.isEmpty() ? fileName
                                             : QDir(folder).filePath(fileName);
    const QString file = askSaveFileName(caption, start, filter, defaultSuffix);
    rememberFolder(kind, file);
    return file;
}

void WidgetPrompts::message(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text);
}

void WidgetPrompts::error(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
}

Prompts::SaveChoice WidgetPrompts::askSave(const QString& text) {
    const auto answer = QMessageBox::question(parent_, QApplication::applicationDisplayName(), text,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    // Any answer other than Save or Discard, including closing the box, becomes Cancel.
    return answer == QMessageBox::Save      ? SaveChoice::Save
           : answer == QMessageBox::Discard ? SaveChoice::Discard
                                            : SaveChoice::Cancel;
}

int WidgetPrompts::taskDialog(const QString& caption, const QString& title, const QString& text,
                              const QList<TaskButton>& buttons) {
    // A Cancel button is always present. The caller's buttons are added with the accept role, and
    // the first of them becomes the default.
    QMessageBox box(QMessageBox::Information, caption, title, QMessageBox::Cancel, parent_);
    box.setInformativeText(text);
    QList<QPair<QAbstractButton*, int>> made;
    for (const TaskButton& b : buttons) {
        QPushButton* button = box.addButton(b.caption, QMessageBox::AcceptRole);
        made.append({button, b.result});
        if (made.size() == 1)
            box.setDefaultButton(button);
    }
    box.exec();
    // Maps the clicked button back to its result. Cancel and closing the box fall through to 0,
    // which cannot be told apart from a button whose result is 0.
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button)
            return result;
    return 0;
}

Prompts::RecoveryChoice WidgetPrompts::chooseRecovery(const QString& text, const QStringList& rows) {
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("RecoveryDialog"));
    dialog.setWindowTitle(QApplication::applicationDisplayName());
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(text);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* inner = new QWidget;
    auto* grid = new QGridLayout(inner);
    // Captured by reference in the button lambdas. It outlives them because they can only run
    // while exec is running.
    RecoveryChoice choice;
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new QLabel(rows[i]);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* open = new QPushButton(QCoreApplication::translate("slgui::Prompts", "Open"));
        auto* discard = new QPushButton(QCoreApplication::translate("slgui::Prompts", "Discard"));
        open->setObjectName(QStringLiteral("RecoveryOpen%1").arg(i));
        discard->setObjectName(QStringLiteral("RecoveryDiscard%1").arg(i));
        // The buttons first: a long path never pushes them out of sight.
        label->setToolTip(rows[i]);
        grid->addWidget(open, i, 0);
        grid->addWidget(discard, i, 1);
        grid->addWidget(label, i, 2);
        // Open ends the dialog at once. Rows discarded earlier stay listed in choice.discard.
        QObject::connect(open, &QPushButton::clicked, &dialog, [&dialog, &choice, i] {
            choice.open = i;
            dialog.accept();
        });
        // Discard leaves the dialog open and disables the whole row, including its Open button, so
        // a row can be discarded only once.
        QObject::connect(discard, &QPushButton::clicked, &dialog, [&choice, i, label, open, discard] {
            choice.discard << i;
            for (QWidget* w : std::initializer_list<QWidget*>{label, open, discard})
                w->setEnabled(false);
        });
    }
    grid->setColumnStretch(2, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Close or Escape rejects the dialog. choice then holds only the discards, with open as
    // RecoveryChoice initialises it.
    dialog.exec();
    return choice;
}

bool WidgetPrompts::question(const QString& text) {
    return QMessageBox::question(parent_, QApplication::applicationDisplayName(), text) == QMessageBox::Yes;
}

// `text` is both the initial value and the output. On cancel it is left untouched and false is
// returned.
bool WidgetPrompts::askText(const QString& title, const QString& label, QString& text) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, title, label, QLineEdit::Normal, text, &ok);
    if (ok)
        text = answer;
    return ok;
}

QString WidgetPrompts::askOpenFileName(const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, caption, dir, filter);
}

QString WidgetPrompts::askSaveFileName(const QString& caption, const QString& dir, const QString& filter,
                                       const QString& defaultSuffix) {
    // A QFileDialog object is used instead of the static helper so that a default suffix can be
    // set: typing "mission" with suffix "sl" gives "mission.sl".
    QFileDialog dialog(parent_, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // Cancelling or selecting nothing returns an empty string, which rememberFolder then ignores.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace slgui

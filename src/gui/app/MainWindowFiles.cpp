// The main window and the project's file on disk: one editor per project (a
// lock beside it), changes made by other programs (a watch, a bar above the
// tabs, a reload that is one undo step) and never a silent overwrite.
#include "gui/app/MainWindow.h"

#include "core/project/ProjectLoader.h"
#include "core/util/FileIdentity.h"
#include "gui/app/Autosave.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Prompts.h"
#include "gui/document/ProjectDocument.h"
#include "gui/document/ProjectFileGuard.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace slgui {

void MainWindow::setUpFileGuard() {
    fileGuard_ = new ProjectFileGuard(this);
    fileGuard_->setMaxBytes(games_.settings.MaxFileBytes);
    connect(fileGuard_, &ProjectFileGuard::changed, this, &MainWindow::fileChangedOnDisk);
    autosave_->setBaseSource([this] { return fileGuard_->known(); });

    diskBar_ = new QWidget;
    diskBar_->setObjectName(QStringLiteral("DiskChangedBar"));
    auto* h = new QHBoxLayout(diskBar_);
    h->setContentsMargins(6, 2, 6, 2);
    auto* text = new QLabel;
    text->setObjectName(QStringLiteral("DiskChangedText"));
    text->setWordWrap(true);
    auto* reload = new QPushButton;
    captions_.add([this, text, reload] {
        text->setText(tr("The project file was changed by another program. Your unsaved edits are kept; "
                         "saving will ask before it overwrites the file."));
        reload->setText(tr("Reload from disk"));
    });
    reload->setObjectName(QStringLiteral("DiskChangedReload"));
    h->addWidget(text, 1);
    h->addWidget(reload);
    // A palette, not a style sheet: a style sheet made at start loads every
    // image format plugin before the first paint.
    QPalette pale = diskBar_->palette();
    pale.setColor(QPalette::Window, QColor(0xff, 0xf3, 0xc4));
    diskBar_->setPalette(pale);
    diskBar_->setAutoFillBackground(true);
    diskBar_->hide();
    connect(reload, &QPushButton::clicked, this, [this] { reloadFromDisk(); });
    if (auto* box = qobject_cast<QBoxLayout*>(centralWidget()->layout()))
        box->insertWidget(box->indexOf(tabs_), diskBar_);

    connect(doc_, &ProjectDocument::editRefused, this, [this] {
        statusBar()->showMessage(tr("Read-only: another editor has %1 open. Nothing was changed; "
                                    "Save as keeps your work in another file.")
                                     .arg(QFileInfo(doc_->fileName()).fileName()),
                                 8000);
    });
}

// The lock of a project about to be opened. Held by another editor: says who,
// and offers to open it read-only. False when the user cancels.
bool MainWindow::claimFile(const QString& file) {
    openReadOnly_ = false;
    if (file.isEmpty())
        return true;
    ProjectFileGuard::Holder holder;
    switch (fileGuard_->lock(file, holder)) {
    case ProjectFileGuard::LockResult::Locked:
        return true;
    case ProjectFileGuard::LockResult::Failed:
        // A folder where no lock can be made (read-only media): open as before,
        // and let go of the lock of the project this one replaces.
        fileGuard_->unlock();
        // Told once the project is open (openProjectFile), so "Opened" does not hide it.
        lockWarning_ = tr("%1 could not be locked against a second editor.").arg(file);
        return true;
    case ProjectFileGuard::LockResult::HeldElsewhere:
        break;
    }
    const QString who =
        holder.readable
            ? tr("%1 is held by the editor of process %2 on %3.")
                  .arg(file)
                  .arg(holder.pid)
                  .arg(holder.host.isEmpty() ? tr("an unknown host") : holder.host)
            : tr("%1 is held by another editor: its lock %2 cannot be read, so its owner cannot be told.")
                  .arg(file, QString::fromStdString(sl::projectLockPath(file.toStdString()).string()));
    const int choice = prompts_.taskDialog(
        tr("Project in use"), tr("%1 is open in another editor").arg(QFileInfo(file).fileName()),
        who + QLatin1Char(' ') + tr("Open it read-only (no edits, no saves; Save as works), or cancel."),
        {{1, tr("Open read-only")}});
    if (choice != 1)
        return false;
    openReadOnly_ = true;
    fileGuard_->unlock();
    return true;
}

// A project was put in place (opened, new, recovered) from this file.
void MainWindow::fileAdopted(const QString& file) {
    if (file.isEmpty()) {
        fileGuard_->unlock();
        fileGuard_->forget();
    } else {
        fileGuard_->remember(file);
        rememberRecent(project()->ProjectGameIndex, file);
    }
    doc_->setReadOnly(openReadOnly_);
    openReadOnly_ = false;
    diskBar_->hide();
    updateStatus();
    updateTitle();
}

// Before a save over `file`: refuses a read-only project's own file and a file
// another editor holds, and asks before overwriting a file that changed since
// it was read or saved.
bool MainWindow::prepareSave(const QString& file) {
    const bool sameFile = !doc_->fileName().isEmpty() && QFileInfo(file) == QFileInfo(doc_->fileName());
    if (sameFile && doc_->isReadOnly()) {
        statusBar()->showMessage(tr("Not saved: another editor has %1 open. Use Save as to keep your work in "
                                    "another file.")
                                     .arg(QFileInfo(file).fileName()),
                                 8000);
        return false;
    }
    if (!sameFile) {
        // The lock moves to the new file once it is written.
        if (const auto holder = sl::projectLockHolder(file.toStdString())) {
            prompts_.error(
                holder->readable
                    ? tr("%1 is open in another editor (process %2 on %3); it was not overwritten.")
                          .arg(file)
                          .arg(holder->pid)
                          .arg(QString::fromStdString(holder->host))
                    : tr("%1 is held by another editor whose lock cannot be read; it was not overwritten.")
                          .arg(file));
            return false;
        }
        return true;
    }
    if (!fileGuard_->changedOnDisk())
        return true;
    const int choice = prompts_.taskDialog(
        tr("File changed"), tr("%1 was changed by another program").arg(QFileInfo(file).fileName()),
        tr("%1 changed on disk since it was opened or saved here. Overwrite it with this editor's project, "
           "save this project under another name, or cancel.")
            .arg(file),
        {{1, tr("Overwrite")}, {2, tr("Save as...")}});
    if (choice == 2)
        saveProject();
    return choice == 1;
}

void MainWindow::fileWritten(const QString& file) {
    ProjectFileGuard::Holder holder;
    fileGuard_->lock(file, holder);
    doc_->setReadOnly(false);
    fileGuard_->remember(file);
    diskBar_->hide();
    rememberRecent(project()->ProjectGameIndex, file);
    updateTitle();
}

void MainWindow::fileChangedOnDisk() {
    if (!project() || fileGuard_->file().isEmpty())
        return;
    if (!doc_->isModified() &&
        prompts_.question(tr("%1 was changed by another program. Load it again? (Undo brings back what the "
                             "editor shows now.)")
                              .arg(fileGuard_->file()))) {
        reloadFromDisk();
        return;
    }
    diskBar_->show();
}

bool MainWindow::reloadFromDisk() {
    if (!project() || fileGuard_->file().isEmpty())
        return false;
    const QString file = fileGuard_->file();
    std::unique_ptr<sl::Project> loaded;
    try {
        loaded = sl::OpenProject(loadContext(), project()->ProjectGameIndex, file.toStdString());
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
        return false;
    }
    doc_->reloadContent(std::move(loaded), tr("Reload from disk"));
    doc_->markSaved(PartAll);
    fileGuard_->remember(file);
    diskBar_->hide();
    statusBar()->showMessage(tr("Reloaded %1").arg(file), 8000);
    return true;
}

} // namespace slgui

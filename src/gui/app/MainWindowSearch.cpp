// The main window's find dock and comparison window: Edit → Find, Replace;
// File → Compare with saved file, Compare with….
#include "gui/app/MainWindow.h"

#include "core/project/ProjectLoader.h"
#include "gui/check/CompareWindow.h"
#include "gui/check/FindPanel.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Prompts.h"
#include "gui/document/ProjectDocument.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace slgui {

// Builds the find panel in a hidden bottom dock, then adds Find and Replace to the Edit menu and
// the two Compare entries to the File menu. Menus are looked up by object name, so a menu not
// found at this point gets no entries.
void MainWindow::buildFindDock() {
    find_ = new FindPanel(*doc_, prompts_);
    auto* dock = new QDockWidget(this);
    // The title is registered with captions_ rather than set once, so it is set again whenever the
    // captions are reapplied.
    captions_.add([this, dock] { dock->setWindowTitle(tr("Find")); });
    dock->setObjectName(QStringLiteral("FindDock"));
    dock->setWidget(find_);
    // Beside the problems, not tabbed with them: tabbing raises the docks,
    // which reorders the window's children.
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    // Activating a found field goes through goToField, which reuses the problem navigation.
    connect(find_, &FindPanel::fieldActivated, this, &MainWindow::goToField);

    // Makes one action. The caption is kept as an untranslated literal and passed through tr each
    // time the captions are applied. The action is inserted before `before`, or appended to the
    // menu when `before` is null.
    auto add = [this](QMenu* menu, QAction* before, const char* name, const char* caption, QKeySequence key,
                      auto slot) {
        auto* a = new QAction(this);
        captions_.add([this, a, caption] { a->setText(tr(caption)); });
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        menu->insertAction(before, a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    if (auto* edit = menuBar()->findChild<QMenu*>(QStringLiteral("EditMenu"))) {
        edit->addSeparator();
        add(edit, nullptr, "ActionFind", QT_TR_NOOP("Find..."), QKeySequence(Qt::CTRL | Qt::Key_F),
            [this] { startFind(false); });
        add(edit, nullptr, "ActionReplace", QT_TR_NOOP("Replace..."), QKeySequence(Qt::CTRL | Qt::Key_H),
            [this] { startFind(true); });
    }
    if (auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"))) {
        // Before the separator that precedes Quit.
        QAction* quit = findChild<QAction*>(QStringLiteral("ActionQuit"));
        const QList<QAction*> all = file->actions();
        const qsizetype q = all.indexOf(quit);
        // Example: if File holds Open, Save, a separator and Quit, q is 3 and the new actions go
        // before the separator at index 2. When Quit is first, they go before Quit. When Quit is
        // not found, q is -1, before is null and the actions are appended.
        QAction* before = q > 0 ? all[q - 1] : quit;
        QAction* saved = add(file, before, "ActionCompareSaved", QT_TR_NOOP("Compare with saved file"),
                             QKeySequence(), [this] { compareWithSavedFile(); });
        QAction* other = add(file, before, "ActionCompareWith", QT_TR_NOOP("Compare with..."), QKeySequence(),
                             [this] { compareWithFile(); });
        // Sets the two compare entries apart from the entries above them.
        file->insertSeparator(saved);
        // Both entries stay disabled until the document first reports a replaced project; nothing
        // here disables them again.
        for (QAction* a : {saved, other}) {
            a->setEnabled(false);
            connect(doc_, &ProjectDocument::projectReplaced, a, [a] { a->setEnabled(true); });
        }
    }
}

void MainWindow::startFind(bool replace) {
    if (auto* dock = findChild<QDockWidget*>(QStringLiteral("FindDock"))) {
        dock->show();
        dock->raise();
    }
    find_->start(replace);
}

// A Problem with only ref and key filled in is enough for goToProblem to reach the field.
void MainWindow::goToField(const sl::ItemRef& ref, sl::FieldKey key) {
    sl::Problem at;
    at.ref = ref;
    at.key = key;
    goToProblem(at);
}

void MainWindow::compareWithSavedFile() {
    if (!project())
        return;
    // An unsaved project has no file on disk to compare with, so a message is shown instead.
    if (doc_->fileName().isEmpty()) {
        prompts_.message(tr("The project has not been saved to a file yet."));
        return;
    }
    // The empty name tells showComparison that this is the project's own saved file.
    showComparison(doc_->fileName(), QString());
}

void MainWindow::compareWithFile() {
    if (!project())
        return;
    const QString dir = doc_->fileName().isEmpty() ? QString() : QFileInfo(doc_->fileName()).absolutePath();
    const QString file =
        prompts_.openFileName(FileKind::Project, tr("Compare with"), dir, tr("Projects (*.ini)"));
    // A cancelled dialog gives an empty name and nothing happens. A chosen file always has a
    // non-empty name, so the named comparison is used.
    if (!file.isEmpty())
        showComparison(file, QFileInfo(file).fileName());
}

// The other file is read with the open project's game, as a reload would. An
// empty name: the project's own saved file, which the window names in whole sentences.
void MainWindow::showComparison(const QString& file, const QString& name) {
    std::unique_ptr<sl::Project> other;
    try {
        other = sl::OpenProject(loadContext(), project()->ProjectGameIndex, file.toStdString());
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
        return;
    }
    // The window is created on first use and kept; later comparisons reuse it and its connection.
    if (!compare_) {
        compare_ = new CompareWindow(*doc_, this);
        connect(compare_, &CompareWindow::fieldActivated, this, &MainWindow::goToField);
    }
    if (name.isEmpty())
        compare_->compareWithSavedFile(std::move(other));
    else
        compare_->compare(std::move(other), name);
    // Raising brings a window that is already open back in front.
    compare_->show();
    compare_->raise();
}

} // namespace slgui

// What the main window does as a desktop application: its title, the recent
// projects, dropped project files, the Help menu, and the window's size, docks
// and splitters kept from one start to the next.
#include "gui/app/MainWindow.h"

#include "core/profile/GamesConfig.h"
#include "core/project/Project.h"
#include "core/util/Paths.h"
#include "gui/common/Launcher.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace slgui {

namespace {

// Cap on the recent list: rememberRecent trims to this many after prepending, so with 10 entries
// already stored the oldest one is dropped.
constexpr int kRecentCount = 10;

// Returns an empty string for an index outside 0..kGameTableSize-1. Callers treat that as "no game
// name" and show the family or the raw index instead.
QString gameName(const sl::GamesConfig& games, int tableIndex) {
    if (tableIndex < 0 || tableIndex >= sl::kGameTableSize)
        return {};
    return qs(games.SlTypes[static_cast<size_t>(tableIndex)].Game);
}

// The one project file among the dropped URLs, or nothing.
QString droppedProject(const QMimeData* data) {
    // Only a drag carrying exactly one URL counts. Two files, or none, give an empty string, and
    // dragEnterEvent then refuses the whole drag.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    // A URL that is not a local file gives an empty result, because there would be no path to
    // open.
    if (!url.isLocalFile())
        return {};
    const QString file = url.toLocalFile();
    // The extension test ignores case, so "MISSION.INI" is accepted; any other extension gives an
    // empty string.
    return file.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) ? file : QString();
}

} // namespace

QString MainWindow::desktopSettingsFile() const {
    // Every reader and writer below (recent list, geometry, splitters, prompt folders) opens this
    // one INI path anew on each call, so nothing is cached between calls.
    return QString::fromStdString(sl::resolvePath(programDir_, "Data/slmed-desktop.ini").string());
}

void MainWindow::buildDesktop() {
    // Without this the window never receives dragEnterEvent or dropEvent.
    setAcceptDrops(true);
    // The file dialogs keep their folders beside the window's state.
    prompts_.setFolderSettings(desktopSettingsFile());

    recentMenu_ = new QMenu(this);
    recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
    QAction* recentAction = recentMenu_->menuAction();
    recentAction->setObjectName(QStringLiteral("ActionOpenRecent"));
    // Expects a menu named FileMenu to exist already, so buildDesktop has to run after buildMenus.
    QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"));
    QAction* after = file->findChild<QAction*>(QStringLiteral("ActionOpen"));
    const QList<QAction*> actions = file->actions();
    // indexOf gives -1 when no ActionOpen is found.
    const qsizetype at = actions.indexOf(after);
    // The submenu is placed right after Open by inserting it before the action that follows Open.
    // When Open is missing or last, nullptr appends it at the end of File.
    file->insertMenu(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, recentMenu_);
    // The list's fixed entries are made again in the new language.
    captions_.add([this] {
        recentMenu_->setTitle(tr("Open &Recent"));
        fillRecentMenu();
    });

    // The Help titles start empty; the caption callback below fills them, so they follow a
    // language switch like the other captions.
    QMenu* help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction* keys = help->addAction(QString());
    keys->setObjectName(QStringLiteral("ActionShortcuts"));
    // HelpContents is the platform's standard help key, F1 on most desktops.
    keys->setShortcut(QKeySequence::HelpContents);
    connect(keys, &QAction::triggered, this, [this] { showShortcuts(); });
    QAction* readme = help->addAction(QString());
    readme->setObjectName(QStringLiteral("ActionReadme"));
    connect(readme, &QAction::triggered, this, &MainWindow::openReadme);
    help->addSeparator();
    QAction* about = help->addAction(QString());
    captions_.add([this, help, keys, readme, about] {
        help->setTitle(tr("&Help"));
        keys->setText(tr("Keyboard shortcuts"));
        readme->setText(tr("Read me"));
        about->setText(tr("About"));
    });
    about->setObjectName(QStringLiteral("ActionAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);

    // modifiedChanged toggles the "[*]" marker; projectReplaced changes the file name and game
    // shown in the title.
    connect(doc_, &ProjectDocument::modifiedChanged, this, &MainWindow::updateTitle);
    connect(doc_, &ProjectDocument::projectReplaced, this, &MainWindow::updateTitle);
    // Runs before updateTitle so that the saved size and place are applied as the window is set
    // up.
    restoreDesktop();
    updateTitle();
}

// "sl1_project.ini[*] – Starlance 1 Mission Editor v1.2 – Game (sl1)"; the
// caption alone while no project is open.
void MainWindow::updateTitle() {
    const QString caption = QString::fromLatin1(kMainCaption);
    const sl::Project* p = project();
    // The file path is cleared when no project is open, so no earlier path stays attached to the
    // window.
    setWindowFilePath(p ? doc_->fileName() : QString());
    if (!p) {
        setWindowTitle(caption);
        setWindowModified(false);
        return;
    }
    // For example, "C:/Games/sl1_project.ini" shows as "sl1_project.ini", and a read-only project
    // appends " (read-only)".
    QString name = doc_->fileName().isEmpty() ? tr("Untitled") : QFileInfo(doc_->fileName()).fileName();
    if (doc_->isReadOnly())
        name += QLatin1Char(' ') + tr("(read-only)");
    const bool sl2 = p->family() == sl::GameFamily::Sl2;
    const QString family = sl2 ? QStringLiteral("sl2") : QStringLiteral("sl1");
    const QString game = gameName(games_, p->ProjectGameIndex);
    // The window's caption names the first game; a second-family project gets the editor's own name.
    const QString editor = sl2 ? QStringLiteral("SL Mission Editor v1.2") : caption;
    // "[*]" is Qt's placeholder that setWindowModified shows as an asterisk or hides. A game index
    // with no name leaves just "sl1" or "sl2" in the last part.
    setWindowTitle(
        QStringLiteral("%1[*] \u2013 %2 \u2013 %3")
            .arg(name, editor, game.isEmpty() ? family : QStringLiteral("%1 (%2)").arg(game, family)));
    setWindowModified(doc_->isModified());
}

// The recent projects, newest first, each "game index|file".
QList<MainWindow::RecentProject> MainWindow::recentProjects() const {
    // Read fresh on every call, so whatever storeRecentProjects just wrote is seen at once.
    QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    QList<RecentProject> out;
    for (const QString& entry : settings.value(QStringLiteral("Recent/Projects")).toStringList()) {
        // Entries are split at the first bar, so a path containing '|' keeps it.
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        bool ok = false;
        const int game = entry.left(bar).toInt(&ok);
        // bar > 0 rejects entries with no bar (index -1) or an empty game part. For example,
        // "3|C:/a.ini" gives game 3, while "x|a.ini", or an index outside the game table, is
        // dropped silently.
        if (bar > 0 && ok && game >= 0 && game < sl::kGameTableSize)
            out.push_back({game, entry.mid(bar + 1)});
    }
    return out;
}

void MainWindow::storeRecentProjects(const QList<RecentProject>& list) {
    QStringList entries;
    for (const RecentProject& r : list)
        entries << QStringLiteral("%1|%2").arg(r.game).arg(r.file);
    QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Recent/Projects"), entries);
    // Flushes to disk before fillRecentMenu reads the file again through a new QSettings.
    settings.sync();
    fillRecentMenu();
}

void MainWindow::rememberRecent(int game, const QString& file) {
    if (file.isEmpty())
        return;
    // However it was opened or saved, the project's folder is where the
    // next project dialog starts.
    prompts_.rememberFolder(FileKind::Project, file);
    // Paths are stored absolute and duplicates are compared that way, so "a.ini" and "./a.ini" end
    // up as one entry, moved to the top.
    const QString path = QFileInfo(file).absoluteFilePath();
    QList<RecentProject> list = recentProjects();
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [&](const RecentProject& r) { return QFileInfo(r.file).absoluteFilePath() == path; }),
        list.end());
    list.prepend({game, path});
    // Leaves at most kRecentCount entries; the oldest fall off the end.
    while (list.size() > kRecentCount)
        list.removeLast();
    storeRecentProjects(list);
}

void MainWindow::fillRecentMenu() {
    // Does nothing until buildDesktop has made the menu.
    if (!recentMenu_)
        return;
    recentMenu_->clear();
    const QList<RecentProject> list = recentProjects();
    int n = 0;
    for (const RecentProject& r : list) {
        ++n;
        const QString game = gameName(games_, r.game);
        // The mnemonic is n % 10, so entries 1..9 get keys 1..9 and the tenth gets 0. Without a
        // game name the raw index is shown, e.g. "&2 x.ini – 4".
        QAction* a = recentMenu_->addAction(
            QStringLiteral("&%1 %2 \u2013 %3")
                .arg(n % 10)
                .arg(QFileInfo(r.file).fileName(), game.isEmpty() ? QString::number(r.game) : game));
        a->setObjectName(QStringLiteral("ActionRecent%1").arg(n));
        a->setToolTip(QDir::toNativeSeparators(r.file));
        a->setStatusTip(QDir::toNativeSeparators(r.file));
        // r is captured by value, so the action keeps its entry after the local list is gone.
        connect(a, &QAction::triggered, this, [this, r] { openRecent(r); });
    }
    // An empty list shows a disabled "(none)" entry instead of the clear action.
    if (list.isEmpty()) {
        QAction* none = recentMenu_->addAction(tr("(none)"));
        none->setEnabled(false);
    } else {
        recentMenu_->addSeparator();
        QAction* clear = recentMenu_->addAction(tr("Clear the list"));
        clear->setObjectName(QStringLiteral("ActionClearRecent"));
        // Stores an empty list, which also refills the menu through storeRecentProjects.
        connect(clear, &QAction::triggered, this, [this] { storeRecentProjects({}); });
    }
}

bool MainWindow::openRecent(const RecentProject& recent) {
    // A missing file is taken off by its exact stored path, the list is saved and the error
    // reported. Nothing is opened and maybeSave is not asked, since the current project stays.
    if (!QFileInfo::exists(recent.file)) {
        QList<RecentProject> list = recentProjects();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const RecentProject& r) { return r.file == recent.file; }),
                   list.end());
        storeRecentProjects(list);
        prompts_.error(tr("%1 is no longer there; it was taken off the recent projects.")
                           .arg(QDir::toNativeSeparators(recent.file)));
        return false;
    }
    // The load is tried only once the current project may be replaced (saved, discarded or
    // unchanged).
    if (!maybeSave())
        return false;
    return OpenProject(recent.game, recent.file);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only a single local .ini is accepted; any other drag stays unaccepted, so it cannot be
    // dropped.
    if (!droppedProject(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = droppedProject(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened after the drop has finished, so the source is not kept waiting
    // behind a question.
    QMetaObject::invokeMethod(
        this, [this, file] { openDropped(file); }, Qt::QueuedConnection);
}

bool MainWindow::openDropped(const QString& file) {
    if (!maybeSave())
        return false;
    // Called with the default tableIndex -1, openFromCommandLine takes the game from the file's
    // "[Config]".
    return openFromCommandLine(file);
}

void MainWindow::showShortcuts(bool modal) {
    // The dialog is built once and found again by object name on later calls; only its title,
    // headers and rows are refreshed.
    auto* dialog = findChild<QDialog*>(QStringLiteral("ShortcutsDialog"));
    if (!dialog) {
        dialog = new QDialog(this);
        dialog->setObjectName(QStringLiteral("ShortcutsDialog"));
        auto* v = new QVBoxLayout(dialog);
        auto* table = new QTableWidget(dialog);
        table->setObjectName(QStringLiteral("ShortcutsTable"));
        table->setColumnCount(2);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->addWidget(table);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        v->addWidget(buttons);
    }
    // Every action of the menus with a key, in menu order; filled anew so a
    // language switch shows through.
    dialog->setWindowTitle(tr("Keyboard shortcuts"));
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("ShortcutsTable"));
    table->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
    table->setRowCount(0);
    // Recurses into submenus, Open Recent included. Actions without keys, separators among them,
    // are skipped.
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                walk(a->menu());
                continue;
            }
            if (a->shortcuts().isEmpty())
                continue;
            QStringList keys;
            for (const QKeySequence& k : a->shortcuts())
                keys << k.toString(QKeySequence::NativeText);
            const int row = table->rowCount();
            table->insertRow(row);
            // Undo and redo carry the step they would take; the table names the command.
            const QString name = a == undoAction_   ? tr("Undo")
                                 : a == redoAction_ ? tr("Redo")
                                                    : a->text().remove(QLatin1Char('&'));
            table->setItem(row, 0, new QTableWidgetItem(name));
            table->setItem(row, 1, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
        }
    };
    // Walks the menu bar left to right, so rows follow the order of the menus.
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            walk(a->menu());
    table->resizeColumnsToContents();
    // Tall enough for every row, within the screen.
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    // The width adds the frame on both sides plus 24 pixels. The line below keeps it at least 360
    // and at most 40 less than the screen width.
    const int width = table->horizontalHeader()->length() + 2 * table->frameWidth() + 24;
    // Without a screen, the limits come from a 1024x700 rectangle.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 700);
    // Example: on a 1920x1040 area, a 300-pixel-wide table is raised to 360, and any height up to
    // 940 is kept.
    table->setMinimumSize(std::min(std::max(width, 360), screen.width() - 40),
                          std::min(height, screen.height() - 100));
    dialog->adjustSize();
    // Clamped again after adjustSize, because the buttons and margins can push the dialog past the
    // screen.
    dialog->resize(std::min(dialog->width(), screen.width()), std::min(dialog->height(), screen.height()));
    showDialog(dialog, modal);
}

void MainWindow::openReadme() {
    // The program directory's copy (a build lays one out), else the installed
    // one: found from the executable first, so a moved or repackaged tree finds its own.
    const QStringList candidates = {
        QString::fromStdString(sl::resolvePath(programDir_, "README.md").string()),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QStringLiteral(SLMED_README_FROM_BIN)),
        QStringLiteral(SLMED_README_INSTALLED)};
    // The first non-empty candidate that exists wins, in the order listed.
    for (const QString& file : candidates)
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            // If the file exists but no program opens it, that error is reported and the later
            // candidates are not tried.
            if (!launcher_.openDocument(file))
                prompts_.error(tr("No program to show %1 was found.").arg(QDir::toNativeSeparators(file)));
            return;
        }
    // Reached only when none of the candidates exists.
    prompts_.error(tr("The README is not installed with this copy of the editor."));
}

// Size and place, docks and splitters as the designer left them; a first
// start fits the window to the screen it opens on.
void MainWindow::restoreDesktop() {
    QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    // restoreGeometry returns false for an empty or unreadable value, as on a first start, and
    // that selects the fitting below.
    const bool restored = restoreGeometry(settings.value(QStringLiteral("Window/Geometry")).toByteArray());
    // restoreState places only docks and toolbars that already exist and carry object names, so
    // the docks have to be built before this runs.
    restoreState(settings.value(QStringLiteral("Window/State")).toByteArray());
    // Splitters created after this call are not touched by it.
    restoreSplitters(this);
    if (restored)
        return;
    QSize size(1440, 940);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // Example: a 1920x1040 area bounds to 1728x936, giving 1440x936; a 1280x720 area gives
        // 1152x648.
        size = size.boundedTo(QSize(room.width() * 9 / 10, room.height() * 9 / 10));
        resize(size);
        // Centres the window by moving its local centre onto the centre of the available area.
        move(room.center() - rect().center());
    } else {
        resize(size);
    }
    // The map takes a quarter of the width, leaving the forms the rest.
    if (auto* map = findChild<QDockWidget*>(QStringLiteral("NavMapDock")))
        resizeDocks({map}, {size.width() / 4}, Qt::Horizontal);
}

void MainWindow::restoreSplitters(QWidget* root) {
    const QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    // Unnamed splitters are skipped because the name forms the key "Splitters/<name>"; two
    // splitters with the same name would share one entry.
    for (QSplitter* s : root->findChildren<QSplitter*>())
        if (!s->objectName().isEmpty())
            s->restoreState(settings.value(QStringLiteral("Splitters/") + s->objectName()).toByteArray());
}

void MainWindow::saveDesktop() {
    QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    // These keys must match restoreDesktop's exactly, or the saved state is not found on the next
    // start.
    settings.setValue(QStringLiteral("Window/Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("Window/State"), saveState());
    for (QSplitter* s : findChildren<QSplitter*>())
        if (!s->objectName().isEmpty())
            settings.setValue(QStringLiteral("Splitters/") + s->objectName(), s->saveState());
    // Writes now rather than only when the QSettings object goes out of scope.
    settings.sync();
}

} // namespace slgui

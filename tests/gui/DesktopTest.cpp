#include "GuiFixture.h"

#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr QSize kLaptop(1024, 700);

// The widgets whose smallest size is wider or taller than the screen allows,
// deepest first, to say what holds the window open.
QString oversized(QWidget* root) {
    QStringList out;
    auto* main = static_cast<QMainWindow*>(root);
    for (QWidget* w :
         std::initializer_list<QWidget*>{main->centralWidget(), main->menuBar(), main->statusBar()})
        out << QStringLiteral("%1 needs %2x%3")
                   .arg(QString::fromLatin1(w->metaObject()->className()))
                   .arg(w->minimumSizeHint().width())
                   .arg(w->minimumSizeHint().height());
    for (QDockWidget* d : root->findChildren<QDockWidget*>())
        out << QStringLiteral("%1 needs %2x%3")
                   .arg(d->objectName())
                   .arg(d->minimumSizeHint().width())
                   .arg(d->minimumSizeHint().height());
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QSize need = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (need.width() > kLaptop.width() - 40 || need.height() > kLaptop.height() - 120)
            out << QStringLiteral("%1 (%2) %3x%4")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                       .arg(need.width())
                       .arg(need.height());
    }
    return out.join(QStringLiteral("\n"));
}

class DesktopFit : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        window->resize(kLaptop);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void expectFits(const QString& where) {
        QApplication::processEvents();
        const QSize hint = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_LE(hint.width(), kLaptop.width()) << where.toStdString() << "\n"
                                                 << oversized(window.get()).toStdString();
        EXPECT_LE(hint.height(), kLaptop.height()) << where.toStdString() << "\n"
                                                   << oversized(window.get()).toStdString();
    }
};

// Every visible widget of the window that does not scroll lies inside it.
QStringList outside(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        bool scrolls = false;
        for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
            scrolls = scrolls || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
        if (scrolls)
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            out << QStringLiteral("%1 (%2) at %3,%4 %5x%6")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
    }
    return out;
}

} // namespace

// Both games and both languages: every tab and page, every dock, and every
// window the menus open leave the main window within a laptop screen.
TEST_F(DesktopFit, EveryTabPageDockAndDialogFitsALaptopScreen) {
    for (const char* language : {"pl", "en"}) {
        window->SetInterfaceLanguage(QString::fromLatin1(language));
        for (QDockWidget* dock : window->findChildren<QDockWidget*>())
            dock->show();
        for (int game : window->games().offeredGames()) {
            ASSERT_TRUE(window->NewProject(game));
            slgui::ProjectDocument& doc = *window->document();
            doc.selectMission(2, 0);
            const int tabs = project().family() == sl::GameFamily::Sl2 ? 1 : 3;
            for (int tab = 0; tab < tabs; ++tab)
                for (int page = 0; page < (tab == 0 ? 3 : 1); ++page) {
                    doc.selectPage(tab, page);
                    const QString where = QStringLiteral("%1, game %2, tab %3, page %4")
                                              .arg(language)
                                              .arg(game)
                                              .arg(tab)
                                              .arg(page);
                    expectFits(where);
                    window->resize(kLaptop);
                    QApplication::processEvents();
                    const QStringList out = outside(window.get());
                    EXPECT_TRUE(out.isEmpty()) << where.toStdString() << "\n" << out.join("\n").toStdString();
                }
            // The windows of the menus and buttons, each shown and closed again.
            window->setModalRunDialog(false);
            window->openSettings(false);
            window->showExeSettings();
            window->showPaintView();
            window->showShortcuts(false);
            window->createAllWindows();
            for (QDialog* dialog : window->findChildren<QDialog*>()) {
                dialog->show();
                QApplication::processEvents();
                const QSize need = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
                EXPECT_LE(need.width(), kLaptop.width()) << dialog->objectName().toStdString();
                EXPECT_LE(need.height(), kLaptop.height()) << dialog->objectName().toStdString();
                dialog->hide();
            }
            expectFits(QStringLiteral("%1, game %2, after the dialogs").arg(language).arg(game));
        }
    }
}

// The title names the project file, its modified state and the game; the
// caption alone while nothing is open.
TEST_F(GuiTest, TheTitleNamesTheProjectAndItsState) {
    window->SetInterfaceLanguage("en");
    EXPECT_EQ(window->windowTitle(), "Starlance 1 Mission Editor v1.2");
    newProject(0);
    const QString game = QString::fromStdString(window->games().SlTypes[0].Game);
    EXPECT_TRUE(
        window->windowTitle().startsWith("Untitled[*] \u2013 Starlance 1 Mission Editor v1.2 \u2013 "))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith("(sl1)"));
    EXPECT_TRUE(window->windowTitle().contains(game));
    EXPECT_FALSE(window->isWindowModified());
    const fs::path file = dir / "titled.ini";
    window->document()->markAllModified();
    EXPECT_TRUE(window->isWindowModified());
    prompts.fileAnswers << QString::fromStdString(file.string());
    window->saveProject();
    EXPECT_TRUE(window->windowTitle().startsWith("titled.ini[*]")) << window->windowTitle().toStdString();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowFilePath(), QString::fromStdString(file.string()));
}

// File > Open Recent: newest first, at most ten, each with its game; a file
// that is gone is taken off with a message and the open project stays.
TEST_F(GuiTest, RecentProjectsOpenAndForgetVanishedFiles) {
    newProject(0);
    std::vector<fs::path> files;
    for (int i = 0; i < 12; ++i) {
        files.push_back(dir / ("recent" + std::to_string(i) + ".ini"));
        prompts.fileAnswers << QString::fromStdString(files.back().string());
        window->saveProject();
    }
    auto list = window->recentProjects();
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.front().file, QString::fromStdString(files[11].string()));
    EXPECT_EQ(list.back().file, QString::fromStdString(files[2].string()));
    auto* menu = window->findChild<QMenu*>("RecentMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().front()->text().contains("recent11.ini"));

    // Open the oldest: it comes to the front.
    ASSERT_TRUE(window->openRecent(list.back()));
    EXPECT_EQ(window->document()->fileName(), QString::fromStdString(files[2].string()));
    EXPECT_EQ(window->recentProjects().front().file, QString::fromStdString(files[2].string()));

    // A vanished one: a message, off the list, the project still open.
    fs::remove(files[5]);
    const auto recent = window->recentProjects();
    const auto vanished = *std::find_if(recent.begin(), recent.end(), [&](const auto& r) {
        return r.file == QString::fromStdString(files[5].string());
    });
    prompts.errors.clear();
    EXPECT_FALSE(window->openRecent(vanished));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.front().contains("recent5.ini"));
    EXPECT_EQ(window->recentProjects().size(), 9);
    EXPECT_EQ(window->document()->fileName(), QString::fromStdString(files[2].string()));

    // The list outlives the window.
    restart();
    EXPECT_EQ(window->recentProjects().size(), 9);
}

// A project file dropped on the window opens with the game its "[Config]"
// names; anything else is not taken.
TEST_F(GuiTest, ADroppedProjectOpens) {
    const fs::path file = dir / "dropped.ini";
    newProject(0);
    prompts.fileAnswers << QString::fromStdString(file.string());
    window->saveProject();
    restart();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QApplication::processEvents();
    ASSERT_NE(window->project(), nullptr);
    EXPECT_EQ(window->document()->fileName(), QString::fromStdString(file.string()));

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir / "notes.txt").string()))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// Size, docks and splitters come back at the next start; a splitter of a tab
// not made in a session (no project was opened) keeps what was stored before.
TEST_F(GuiTest, TheWindowComesBackAsItWasLeft) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(1111, 777);
    auto* map = window->findChild<QDockWidget*>("NavMapDock");
    ASSERT_NE(map, nullptr);
    map->hide();
    newProject(0);
    auto* split = window->findChild<QSplitter*>("BriefingSplitter");
    ASSERT_NE(split, nullptr);
    split->setSizes({300, 500});
    const QList<int> sizes = split->sizes();
    window->close();
    restart();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->size(), QSize(1111, 777));
    EXPECT_FALSE(window->findChild<QDockWidget*>("NavMapDock")->isVisible());
    EXPECT_EQ(window->findChild<QSplitter*>("BriefingSplitter"), nullptr);
    window->close();
    restart();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    newProject(0);
    ASSERT_NE(window->findChild<QSplitter*>("BriefingSplitter"), nullptr);
    EXPECT_EQ(window->findChild<QSplitter*>("BriefingSplitter")->sizes(), sizes);
}

// Help: the shortcuts listed from the menus, the README shown by the desktop.
TEST_F(GuiTest, HelpListsTheShortcutsAndOpensTheReadme) {
    window->SetInterfaceLanguage("en");
    newProject(0);
    // A step to undo and one to redo: their live names must not become rows of the table.
    window->document()->setField({sl::Scope::System, 1, 0, 0}, {sl::Field::SystemName}, std::string("A"),
                                 false);
    window->document()->setField({sl::Scope::System, 1, 0, 0}, {sl::Field::SystemName}, std::string("B"),
                                 false);
    window->document()->undoStack()->undo();
    window->showShortcuts(false);
    auto* table = window->findChild<QTableWidget*>("ShortcutsTable");
    ASSERT_NE(table, nullptr);
    QStringList commands;
    for (int r = 0; r < table->rowCount(); ++r)
        commands << table->item(r, 0)->text() + " = " + table->item(r, 1)->text();
    const std::string all = commands.join(" | ").toStdString();
    for (const char* row :
         {"Test mission = F9", "Save as... = Ctrl+Shift+S", "Undo = Ctrl+Z", "Redo = Ctrl+Y, Ctrl+Shift+Z"})
        EXPECT_TRUE(commands.contains(row)) << row << " in " << all;
    // Every row shows without scrolling.
    QApplication::processEvents();
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << all;

    // The program directory's copy, never a path of the machine that built the editor.
    window->openReadme();
    EXPECT_TRUE(launcher.documents.isEmpty()) << launcher.documents.join(' ').toStdString();
    ASSERT_EQ(prompts.errors.size(), 1);
    fs::copy_file(fs::path(SLMED_SOURCE_DIR) / "README.md", dir / "README.md");
    window->openReadme();
    ASSERT_EQ(launcher.documents.size(), 1);
    EXPECT_EQ(launcher.documents.front(), QString::fromStdString((dir / "README.md").string()));
}

// The editor's lists size themselves as Qt sizes a list under
// AdjustToMinimumContentsLengthWithIcon, but the start builds none of their
// popups: a list's popup is made when it is first opened.
TEST_F(GuiTest, ListsKeepTheirSizeAndMakeTheirPopupsWhenOpened) {
    struct Case {
        int length;
        bool icon, editable;
        QStringList items;
    };
    QPixmap square(16, 16);
    square.fill(Qt::red);
    for (const Case& c :
         {Case{12, false, false, {}}, Case{12, false, false, {"Gale medium fighter, long name"}},
          Case{18, true, false, {"A"}}, Case{40, false, true, {"SHOW 1"}}, Case{0, false, false, {"x"}}}) {
        QComboBox qt;
        qt.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        std::unique_ptr<QComboBox> ours(slgui::makeList("ListUnderTest"));
        for (QComboBox* box : {&qt, ours.get()}) {
            box->setMinimumContentsLength(c.length);
            box->setEditable(c.editable);
            for (const QString& item : c.items)
                c.icon ? box->addItem(QIcon(square), item) : box->addItem(item);
        }
        EXPECT_EQ(ours->sizeHint(), qt.sizeHint()) << c.length;
        EXPECT_EQ(ours->minimumSizeHint(), qt.minimumSizeHint()) << c.length;
    }

    window->show();
    ASSERT_TRUE(openProject(0, dir / "Data/Projects/sl1_module.ini"));
    QApplication::processEvents();
    auto popups = [](QObject* root) {
        int n = 0;
        for (QObject* o : root->findChildren<QObject*>())
            n += qstrcmp(o->metaObject()->className(), "QComboBoxPrivateContainer") == 0;
        return n;
    };
    // Lists whose entries need a view of their own (icons drawn by a delegate) make it at once.
    const qsizetype lists = window->findChildren<QComboBox*>().size();
    EXPECT_LT(popups(window.get()) * 4, lists) << popups(window.get()) << " of " << lists;
    auto* systems = find<QComboBox>("ComboBox16");
    EXPECT_EQ(popups(systems), 0);
    systems->showPopup();
    EXPECT_EQ(popups(systems), 1);
    systems->hidePopup();
}

/*
 * Sets up and tears down the GUI test windows over a scratch copy of the bundled program
 * directory, and provides user-like helpers. SetUp makes the directory and builds the window;
 * TearDown destroys the window before deleting the directory. choose, newProject and openProject
 * work the widgets the way a user does and fail the test through gtest assertions.
 */
#include "GuiFixture.h"

#include <QAbstractItemView>
#include <QPushButton>

#include <cstdlib>

namespace fs = std::filesystem;

fs::path scratchProgramDir() {
    // A fresh directory of its own, so parallel runs and other checkouts never share one.
    std::string pattern = (fs::temp_directory_path() / "slmed_gui_XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern then holds the new directory's path. A
    // failure throws.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    fs::copy(SLMED_DATA_DIR, pattern, fs::copy_options::recursive);
    return pattern;
}

// dir_ is declared before window_, so the directory exists before the window is built over it.
GuiTestHost::GuiTestHost() : dir_(scratchProgramDir()) {
    window_ = std::make_unique<slgui::MainWindow>(dir_, prompts, launcher);
}

GuiTestHost::~GuiTestHost() {
    // The window is destroyed before its files are removed.
    window_.reset();
    fs::remove_all(dir_);
}

void GuiTest::SetUp() {
    dir = scratchProgramDir();
    restart();
}

void GuiTest::TearDown() {
    window.reset();
    fs::remove_all(dir);
}

void GuiTest::restart() {
    // The old window is destroyed first so two windows never share the directory.
    window.reset();
    window = std::make_unique<slgui::MainWindow>(dir, prompts, launcher);
}

void GuiTest::choose(const char* list, int index) {
    auto* box = find<QComboBox>(list);
    ASSERT_TRUE(box);
    ASSERT_LT(index, box->count()) << list;
    box->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, so the handler tied to a user's pick is run
    // by emitting it.
    emit box->activated(index);
}

void GuiTest::chooseText(const char* list, const QString& text) {
    auto* box = find<QComboBox>(list);
    ASSERT_TRUE(box);
    // findText matches exactly and case-sensitively, and returns -1 when the text is absent.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << list << " has no " << text.toStdString();
    choose(list, index);
}

void GuiTest::setSpin(const char* spin, int value) {
    auto* s = find<QSpinBox>(spin);
    ASSERT_TRUE(s);
    s->setValue(value);
}

void GuiTest::type(const char* edit, const QString& keys) {
    auto* e = find<QLineEdit>(edit);
    ASSERT_TRUE(e);
    QTest::keyClicks(e, keys);
}

QStringList GuiTest::items(const char* list) const {
    QStringList out;
    // A combo box of that name is tried first, then a list widget; if neither exists the test
    // fails and the list is empty.
    if (auto* box = window->findChild<QComboBox*>(QString::fromLatin1(list))) {
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
    } else if (auto* lw = window->findChild<QListWidget*>(QString::fromLatin1(list))) {
        for (int i = 0; i < lw->count(); ++i)
            out << lw->item(i)->text();
    } else {
        ADD_FAILURE() << "no list " << list;
    }
    return out;
}

void GuiTest::newProject(int offeredPosition) {
    window->newProject(false);
    auto* list = window->newDialog()->list();
    list->setCurrentRow(offeredPosition);
    window->newDialog()->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    // The recorded errors are printed when no project was made.
    ASSERT_TRUE(window->project()) << prompts.errors.join('\n').toStdString();
}

bool GuiTest::openProject(int offeredPosition, const fs::path& file) {
    window->openProject(false);
    auto* dialog = window->openDialog();
    dialog->gameList()->setCurrentIndex(offeredPosition);
    dialog->fileEdit()->setText(QString::fromStdString(file.string()));
    const int errorsBefore = prompts.errors.size();
    dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    // Success means the open recorded no new error.
    return prompts.errors.size() == errorsBefore;
}

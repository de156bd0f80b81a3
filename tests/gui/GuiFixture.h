#pragma once

#include "gui/app/GameDialogs.h"
#include "gui/app/MainWindow.h"
#include "gui/common/Launcher.h"
#include "gui/common/Prompts.h"
#include "gui/mission/MissionTab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// A scratch copy of the bundled program directory in a directory of its own.
std::filesystem::path scratchProgramDir();

// A window over a scratch program directory, for tests that need no fixture class.
class GuiTestHost {
public:
    GuiTestHost();
    ~GuiTestHost();
    slgui::MainWindow& window() { return *window_; }
    const std::filesystem::path& dir() const { return dir_; }
    slgui::RecordingPrompts prompts;
    slgui::RecordingLauncher launcher;

private:
    std::filesystem::path dir_;
    std::unique_ptr<slgui::MainWindow> window_;
};

// A main window over a scratch copy of the bundled program directory, with
// recorded prompts and launches.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rebuilds the window after the program directory was changed.
    void restart();

    template <typename T = QWidget> T* find(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w) { // the campaign and briefing tabs are made with the first project, or on request
            window->campaignTab();
            w = window->findChild<T*>(QString::fromLatin1(name));
        }
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Picks an entry as a user would: selects it and runs the change handler.
    void choose(const char* list, int index);
    void chooseText(const char* list, const QString& text);
    void setSpin(const char* spin, int value);
    void type(const char* edit, const QString& keys);
    QStringList items(const char* list) const;

    // New through the dialog, choosing the offered game at that position.
    void newProject(int offeredPosition);
    // Open through the dialog.
    bool openProject(int offeredPosition, const std::filesystem::path& file);

    sl::Project& project() const { return *window->project(); }
    sl::Mission& mission(int s, int m) const { return project().module->mission(s, m); }

    std::filesystem::path dir;
    slgui::RecordingPrompts prompts;
    slgui::RecordingLauncher launcher;
    std::unique_ptr<slgui::MainWindow> window;
};

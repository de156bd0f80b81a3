// The cost of the window's refresh: switching missions on the top bar with
// 62 ship slots, and the rename refresh of one keystroke.
#ifdef SLMED_HAVE_GUI
#include "BenchFiles.h"

#include "core/editing/BriefingPreview.h"
#include "core/ini/IniEditor.h"
#include "gui/app/MainWindow.h"
#include "gui/campaign_briefing/ScenePreview.h"
#include "gui/common/Launcher.h"
#include "gui/common/Prompts.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/NavMapView.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// One main window over a private copy of the data directory, built once and shared by every GUI
// benchmark.
struct GuiBench {
    GuiBench() {
        // Uses the offscreen platform unless one is already set, so the benchmarks run without a
        // display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, because QApplication keeps references to argc and argv, which must outlive it.
        static int argc = 1;
        static char name[] = "slmed_bench";
        static char* argv[] = {name, nullptr};
        // If an application already exists it is reused and app stays empty.
        if (!QApplication::instance())
            app = std::make_unique<QApplication>(argc, argv);
        dir = bench::scratchDir() / "gui";
        // Cleared and copied anew on each run, so edits from an earlier run do not carry over.
        fs::remove_all(dir);
        fs::copy(SLMED_DATA_DIR, dir, fs::copy_options::recursive);
        // Raises the sl1 profile to 62 ship slots (0..61) and 12 missions (0..11) before the
        // window opens its project.
        sl::IniEditor profile(dir / "Data" / "Profiles" / "sl1.ini");
        profile.setValue("Configure", "MaxShipSlot", "61");
        profile.setValue("Configure", "MaxMission", "11");
        profile.save();
        window = std::make_unique<slgui::MainWindow>(dir, prompts, launcher);
        window->NewProject(0);
    }
    void choose(const char* name, int index) {
        auto* box = window->findChild<QComboBox*>(name);
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only on user choice; emitting it
        // by hand runs the handlers a click would.
        emit box->activated(index);
    }
    std::unique_ptr<QApplication> app;
    fs::path dir;
    slgui::RecordingPrompts prompts;
    slgui::RecordingLauncher launcher;
    std::unique_ptr<slgui::MainWindow> window;
};

// Never destroyed: the window and the application must not outlive main's
// return into static destruction, where Qt's own globals are already gone.
GuiBench& gui() {
    static GuiBench* instance = new GuiBench;
    return *instance;
}

void BM_SwitchMission(benchmark::State& state) {
    GuiBench& g = gui();
    // Selects system 1 first; the mission index then cycles through 0..11, matching MaxMission=11.
    g.choose("ComboBox16", 1);
    int m = 0;
    for (auto _ : state) {
        g.choose("ComboBox17", m);
        m = (m + 1) % 12;
    }
}
BENCHMARK(BM_SwitchMission)->Unit(benchmark::kMicrosecond);

void BM_SwitchSystem(benchmark::State& state) {
    GuiBench& g = gui();
    int s = 1;
    for (auto _ : state) {
        g.choose("ComboBox16", s);
        // Cycles through 1..15 and never reaches 0: s = 15 gives 15 % 15 + 1 = 1.
        s = s % 15 + 1;
    }
}
BENCHMARK(BM_SwitchSystem)->Unit(benchmark::kMicrosecond);

void BM_RenameKeystroke(benchmark::State& state) {
    GuiBench& g = gui();
    g.choose("ComboBox16", 1);
    // Row 3 is selected before editing, so the keystrokes rename that entry.
    g.window->findChild<QListWidget*>("WeypointCombobox")->setCurrentRow(3);
    auto* edit = g.window->findChild<QLineEdit*>("SystemWeypointName");
    edit->setText("Relay");
    // Moves the cursor to the end without selecting, so typed keys append.
    edit->end(false);
    bool add = true;
    // Alternating X and Backspace keeps the text between "Relay" and "RelayX", so each iteration
    // does the same work.
    for (auto _ : state) {
        if (add)
            QTest::keyClick(edit, Qt::Key_X);
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
        add = !add;
    }
}
BENCHMARK(BM_RenameKeystroke)->Unit(benchmark::kMicrosecond);

// The busiest scene of the preview (a briefing with foreground 0: the room,
// screens, seats and pilots) against one frame of 16 ms.
void BM_PreviewBusiestScene(benchmark::State& state) {
    GuiBench& g = gui();
    slgui::ScenePreview preview;
    // The scene is built once, so only the drawing is timed.
    const sl::PreviewScene scene =
        sl::briefingPreview(g.window->project()->profile.ImageDir, 1, 0, 0, 0, 0, 0);
    for (auto _ : state)
        preview.draw(g.dir, scene);
    state.counters["pictures"] = double(scene.pictures.size());
}
BENCHMARK(BM_PreviewBusiestScene)->Unit(benchmark::kMillisecond);

// Showing one line of a briefing whose every conversation and line is in use.
void BM_ShowBriefingLine(benchmark::State& state) {
    GuiBench& g = gui();
    sl::Project& p = *g.window->project();
    // Fills every conversation of system 1, mission 0 directly in the model, with 200-character
    // lines.
    for (int c = 0; c < sl::kConversationCapacity; ++c) {
        sl::ConversionBlock& block = p.briefing->conversation(1, 0, c);
        block.Active = true;
        for (sl::DialogLine& line : block.Lines) {
            line.Active = true;
            line.Text = std::string(200, 'x');
        }
    }
    // Two choices, so that system 1 is selected again after the model edits above.
    g.choose("ComboBox16", 2);
    g.choose("ComboBox16", 1);
    auto* lines = g.window->findChild<QComboBox*>("ComboBox1");
    int k = 0;
    for (auto _ : state) {
        // k starts at 1 and wraps at lines->count(), which is read again on every iteration.
        k = (k + 1) % lines->count();
        g.choose("ComboBox1", k);
    }
}
BENCHMARK(BM_ShowBriefingLine)->Unit(benchmark::kMicrosecond);

// The nav map of a mission with every nav point, ship list, trigger and flight
// plan entry in use, drawn anew and painted, against one frame of 16.7 ms
// ("frame_share" is the part of a frame one redraw takes).
void BM_NavMapRedraw(benchmark::State& state) {
    GuiBench& g = gui();
    sl::Project& p = *g.window->project();
    sl::Mission& mi = p.module->mission(1, 0);
    const int lastNav = p.limits().MaxWeypoint;
    // Nav points are spread on a grid four wide: n = 5 lands at {-10000, 2500, -15000}.
    for (int n = 0; n <= lastNav; ++n) {
        sl::MissionSphereItem& nav = mi.Spheres[static_cast<size_t>(n)];
        nav.Name = "Nav point " + std::to_string(n);
        nav.Center = {(n % 4) * 20000 - 30000, n * 500, (n / 4) * 25000 - 40000};
        nav.Radius = 6000 + n * 300;
        for (int t = 0; t < 4; ++t)
            nav.Triggers[static_cast<size_t>(t)] = {t, (n + t + 1) % (lastNav + 1)};
        for (int i = 0; i < 10; ++i)
            nav.Ships[static_cast<size_t>(i)] = (n * 4 + i) % (p.limits().MaxShipSlot + 1);
        mi.FlightPath[static_cast<size_t>(n)] = {"Proceed", 0, (n + 1) % (lastNav + 1)};
    }
    for (int k = 0; k <= p.limits().MaxShipSlot; ++k) {
        mi.Ships[static_cast<size_t>(k)].ShipIndex = k % 40;
        mi.Ships[static_cast<size_t>(k)].Sphere = k % (lastNav + 1);
    }
    // The window is shown at a fixed size and events are processed, so the viewport has its real
    // size before the frame image is made from it.
    g.window->resize(1440, 940);
    g.window->show();
    g.window->document()->selectMission(1, 0);
    QApplication::processEvents();
    slgui::NavMapView* view = g.window->navMap()->view();
    QImage frame(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // The clock spans the whole loop, so the frame share includes the loop's own overhead.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        view->rebuild();
        QPainter painter(&frame);
        view->render(&painter);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["navpoints"] = double(view->drawnNavPoints());
    // Seconds per iteration divided by 1/60 s: 4 ms per redraw gives a share of 0.24.
    state.counters["frame_share"] = seconds / double(state.iterations()) / (1.0 / 60.0);
}
BENCHMARK(BM_NavMapRedraw)->Unit(benchmark::kMillisecond);

} // namespace
#endif

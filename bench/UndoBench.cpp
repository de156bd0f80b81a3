// The undo stack's cost: undoing and redoing one keystroke and one
// mission-wide step, side by side with making the edit, and the memory of a
// long history of separate edits.
#ifdef SLMED_HAVE_GUI
#include "BenchFiles.h"

#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "gui/document/ProjectDocument.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

struct UndoBench {
    UndoBench() {
        static int argc = 1;
        static char name[] = "slmed_bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = new QCoreApplication(argc, argv);
        games = sl::LoadGamesConfig(SLMED_DATA_DIR);
        sl::LoadContext ctx;
        ctx.programDir = SLMED_DATA_DIR;
        ctx.games = &games;
        doc.replaceProject(sl::NewProject(ctx, 0), QString());
        doc.selectMission(1, 0);
    }
    QCoreApplication* app = nullptr;
    sl::GamesConfig games;
    slgui::ProjectDocument doc;
};

UndoBench& undoBench() {
    static UndoBench* instance = new UndoBench;
    return *instance;
}

const sl::ItemRef kName{sl::Scope::NavPoint, 1, 0, 2};

// One keystroke: the name grows by a letter, merged into the step before.
void BM_KeystrokeEdit(benchmark::State& state) {
    UndoBench& b = undoBench();
    b.doc.undoStack()->clear();
    std::string text = "Relay";
    for (auto _ : state) {
        text += text.size() < 40 ? 'x' : '\0';
        if (text.back() == '\0')
            text = "Relay";
        b.doc.setField(kName, {sl::Field::NavName}, text, true);
    }
}
BENCHMARK(BM_KeystrokeEdit)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeUndoRedo(benchmark::State& state) {
    UndoBench& b = undoBench();
    b.doc.undoStack()->clear();
    const std::string name = b.doc.project()->module->mission(1, 0).Spheres[2].Name;
    b.doc.setField(kName, {sl::Field::NavName}, name + "x", true);
    if (b.doc.undoStack()->count() != 1)
        state.SkipWithError("no step to undo");
    for (auto _ : state) {
        b.doc.undoStack()->undo();
        b.doc.undoStack()->redo();
    }
}
BENCHMARK(BM_KeystrokeUndoRedo)->Unit(benchmark::kMicrosecond);

// A whole mission replaced in one step (reset, import, generation).
void BM_MissionStepEdit(benchmark::State& state) {
    UndoBench& b = undoBench();
    b.doc.undoStack()->clear();
    sl::Mission a = b.doc.project()->module->mission(1, 0), c = a;
    c.Ships[0].Status = a.Ships[0].Status + 1;
    bool flip = false;
    for (auto _ : state) {
        b.doc.replaceMission(1, 0, flip ? a : c, "Mission reset");
        flip = !flip;
    }
    b.doc.undoStack()->clear();
}
BENCHMARK(BM_MissionStepEdit)->Unit(benchmark::kMicrosecond);

void BM_MissionStepUndoRedo(benchmark::State& state) {
    UndoBench& b = undoBench();
    b.doc.undoStack()->clear();
    sl::Mission c = b.doc.project()->module->mission(1, 0);
    c.Ships[0].Status += 1;
    if (!b.doc.replaceMission(1, 0, c, "Mission reset"))
        state.SkipWithError("no step to undo");
    for (auto _ : state) {
        b.doc.undoStack()->undo();
        b.doc.undoStack()->redo();
    }
    b.doc.undoStack()->clear();
}
BENCHMARK(BM_MissionStepUndoRedo)->Unit(benchmark::kMicrosecond);

// Bytes the heap has handed out and not taken back.
size_t heapInUse() {
    return mallinfo2().uordblks;
}

// 10,000 separate edits (none merge): the history's memory.
void BM_HistoryOf10000Edits(benchmark::State& state) {
    UndoBench& b = undoBench();
    for (auto _ : state) {
        b.doc.undoStack()->clear();
        const size_t before = heapInUse();
        for (int i = 0; i < 10000; ++i)
            b.doc.setField({sl::Scope::ShipSlot, 1, 0, i % 30}, {sl::Field::Status}, i, false);
        state.counters["history_MB"] = double(heapInUse() - before) / (1024.0 * 1024.0);
    }
    b.doc.undoStack()->clear();
}
BENCHMARK(BM_HistoryOf10000Edits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
#endif

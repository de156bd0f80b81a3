#pragma once

#include "core/export/TestRun.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sl {

// The export-and-test commands of the export menu.
enum class TestRunKind {
    ModuleAndTest, // export and pack the module only, then the run dialog
    AllAndTest,    // export and pack everything, then the run dialog
    Mission,       // as AllAndTest, with the selected mission's command line
};

enum class TestRunStep { ExportCampaign, ExportBriefing, ExportModule, ShowRunDialog };

// The steps in order. A failed module export stops before the run dialog.
std::vector<TestRunStep> testRunSteps(TestRunKind kind, bool campaignExport, bool briefingExport);

// The first expansion's mission test needs the default test executable.
bool missionTestRefused(TestRunKind kind, const GameProfile& profile);

// The command line the run dialog starts with.
std::string testRunParameter(TestRunKind kind, const GameProfile& profile, int system, int mission);

// Before a test run copies the packed files into the game: the first of the
// packing tool, the packed files and the game's data folder that is missing.
// A run without them would start the game with stale data.
std::optional<std::filesystem::path> missingForTestRun(const std::filesystem::path& packingTool,
                                                       const std::vector<CopyPlan>& plan);
// The same before anything is exported: the packing tool and the game's data
// folder (the packed files only exist once the tool has run).
std::optional<std::filesystem::path> missingBeforeTestRun(const std::filesystem::path& packingTool,
                                                          const std::vector<CopyPlan>& plan);

} // namespace sl

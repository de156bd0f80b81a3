/*
 * Plans the export-and-test commands: the ordered steps, whether a mission test is refused, the
 * run dialog's starting command line, and which required path is missing. The missing-path checks
 * return the first absent path in a fixed order, packing tool first, so the caller can name one
 * path.
 */
#include "core/editing/TestRunSteps.h"

#include "core/profile/GameProfile.h"
#include "core/util/FileIO.h"
#include "core/util/Paths.h"

namespace sl {

// Campaign and briefing exports are added only for AllAndTest and Mission, and only when switched
// on. For example, AllAndTest with both on gives four steps, while ModuleAndTest always gives two.
std::vector<TestRunStep> testRunSteps(TestRunKind kind, bool campaignExport, bool briefingExport) {
    std::vector<TestRunStep> steps;
    if (kind != TestRunKind::ModuleAndTest) {
        if (campaignExport)
            steps.push_back(TestRunStep::ExportCampaign);
        if (briefingExport)
            steps.push_back(TestRunStep::ExportBriefing);
    }
    steps.push_back(TestRunStep::ExportModule);
    steps.push_back(TestRunStep::ShowRunDialog);
    return steps;
}

bool missionTestRefused(TestRunKind kind, const GameProfile& profile) {
    // Refused only for a Mission test of the two listed games when DefaultSl1Test is false.
    return kind == TestRunKind::Mission && (profile.Game == "sl1vr1" || profile.Game == "sl1vr") &&
           !profile.DefaultSl1Test;
}

std::string testRunParameter(TestRunKind kind, const GameProfile& profile, int system, int mission) {
    // Other kinds start with the profile's default executable.
    return kind == TestRunKind::Mission ? missionTestCommand(profile, system, mission) : profile.DefaultSlExe;
}

namespace {

// Each destination folder is resolved by name under its parent. On failure the folder is returned
// as written in the plan, not as resolved.
std::optional<std::filesystem::path> missingGameFolder(const std::vector<CopyPlan>& plan) {
    for (const CopyPlan& c : plan) {
        std::error_code ec;
        const std::filesystem::path dir =
            resolvePath(c.to.parent_path().parent_path(), c.to.parent_path().filename().string());
        // An error from is_directory counts as missing.
        if (!std::filesystem::is_directory(dir, ec))
            return c.to.parent_path();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> missingBeforeTestRun(const std::filesystem::path& packingTool,
                                                          const std::vector<CopyPlan>& plan) {
    if (!isRegularFile(packingTool))
        return packingTool;
    return missingGameFolder(plan);
}

std::optional<std::filesystem::path> missingForTestRun(const std::filesystem::path& packingTool,
                                                       const std::vector<CopyPlan>& plan) {
    if (!isRegularFile(packingTool))
        return packingTool;
    // Packed files are checked in plan order, before any game folder.
    for (const CopyPlan& c : plan)
        if (!isRegularFile(c.from))
            return c.from;
    return missingGameFolder(plan);
}

} // namespace sl

#include "core/check/Check.h"
#include "core/export/CampaignBriefingXml.h"
#include "core/export/ModuleXml.h"
#include "core/ini/IniDocument.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Small limits keep each run short; the value lists name the executable-settings
// tables the bundled projects hold, so those are read too.
sl::IniDocument profile(const char* gameType) {
    return sl::IniDocument::parse(std::string("[Configure]\nGameType=") + gameType +
                                  "\nMaxSystem=2\nMaxMission=1\nMaxShipSlot=3\nMaxFlightPlan=2\n"
                                  "MaxBriefing=2\nMaxBriefingConversation=4\n"
                                  "[Text]\n0=RankNames\n1=CallSigns\n[Formation]\n0=Line abreast\n1=Vic\n");
}

sl::GamesConfig games(bool missionConvert) {
    sl::GamesConfig g;
    g.SlTypes[0].Game = "First";
    g.SlTypes[1].Game = "Second";
    g.settings.MissionConvert = missionConvert;
    return g;
}

} // namespace

// The whole path of Open and "export all": the first byte picks the family
// (bit 0) and the labelled-form switch (bit 1), the rest is the project file.
// A project that opens is exported to memory as all three documents and checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    static const sl::IniDocument profiles[2] = {profile("sl1"), profile("sl2")};
    static const sl::GamesConfig configs[2] = {games(false), games(true)};
    const sl::GamesConfig& config = configs[(selector >> 1) & 1];
    sl::LoadContext ctx;
    ctx.programDir = "/nonexistent";
    ctx.games = &config;
    const int game = selector & 1;

    const sl::IniDocument doc =
        sl::IniDocument::parse(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    // A project is tens of megabytes: one for the whole run, put back into its
    // reset state so that every input gives the same result.
    static const auto project = std::make_unique<sl::Project>();
    static const sl::Limits limits = sl::LoadGameProfile(profiles[0], "/nonexistent", "sl1").limits;
    sl::ResetBriefingData(*project->briefing);
    sl::ResetCampaignData(*project->campaign, limits);
    for (auto& table : project->exe->TextTables)
        table = {};
    project->exe->PositionTables = {};
    try {
        sl::ReadProjectDocument(ctx, game, doc, "fuzz.ini", profiles[game], *project);
    } catch (const sl::LoadError&) {
        return 0;
    }
    const std::string module = sl::ModuleXmlText(*project, config.settings);
    const std::string campaign = sl::CampaignXmlText(*project, config.settings);
    const std::string briefing = sl::BriefingXmlText(*project, config.settings);
    if (module.empty() || campaign.empty() || briefing.empty())
        std::abort();
    // The problems check reads every reference of what opened, whatever it holds.
    for (const sl::Problem& p : sl::CheckProject(*project, project->profile))
        if (p.message.empty() || sl::problemPlace(p).empty())
            std::abort();
    return 0;
}

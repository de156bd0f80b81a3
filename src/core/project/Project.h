#pragma once

#include "core/model/Briefing.h"
#include "core/model/Campaign.h"
#include "core/model/ExecutableSettings.h"
#include "core/model/Module.h"
#include "core/profile/GameProfile.h"

#include <memory>

namespace sl {

// One open project: the profile it was loaded with (family, game, limits,
// value lists) and the module, campaign, briefing and executable settings.
struct Project {
    GameProfile profile;
    std::unique_ptr<Module> module = makeModule();
    std::unique_ptr<Campaign> campaign = makeCampaign();
    std::unique_ptr<Briefing> briefing = makeBriefing();
    std::unique_ptr<ExecutableSettings> exe = std::make_unique<ExecutableSettings>();
    // The game table entry the project was opened with.
    int ProjectGameIndex = 0;
    // Whether a briefing or campaign was loaded (they enable their commands).
    bool briefingLoaded = false;
    bool campaignLoaded = false;

    const Limits& limits() const { return profile.limits; }
    GameFamily family() const { return profile.family(); }
};

} // namespace sl

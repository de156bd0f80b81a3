#pragma once

#include "core/model/Briefing.h"
#include "core/model/Campaign.h"
#include "core/model/Limits.h"
#include "core/model/Module.h"

namespace bench {

// Every index the model can hold.
sl::Limits capacityLimits();

// Fill what the limits put in use with values of realistic width: every nav
// point (second-game fields too), slot, flight plan and map entry, every
// campaign system and mission, every conversation line.
void fillModule(sl::Module& module, const sl::Limits& limits);
void fillCampaign(sl::Campaign& campaign, const sl::Limits& limits);
void fillBriefing(sl::Briefing& briefing, const sl::Limits& limits);

} // namespace bench

#pragma once

#include "core/model/Limits.h"

namespace sl {

// Where the designer is: the system and mission of the top bar, the nav point
// and ship slot of the mission pages, the conversation and line of the
// briefing, and which tab and mission page is in front. -1 means nothing chosen.
// A system or mission may lie outside the limits (the top bar's last entry):
// every show, store and operation checks the range first.
struct Selection {
    int system = -1;
    int mission = -1;
    int navPoint = -1;
    int shipSlot = -1;
    int conversation = -1;
    int line = -1;
    int tab = 0;
    int page = 0;
    bool operator==(const Selection&) const = default;

    bool hasMission(const Limits& l) const {
        return system >= 0 && mission >= 0 && system <= l.MaxSystem && mission <= l.MaxMission;
    }
};

} // namespace sl

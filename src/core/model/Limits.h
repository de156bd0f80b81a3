/*
 * Holds the highest used index of each model part, with first-family defaults; forFamily lowers
 * the waypoint, ship slot and flight plan limits for the second family.
 */
#pragma once

#include "core/model/GameFamily.h"

namespace sl {

// Every limit is an inclusive highest index.
struct Limits {
    int MaxSystem = 15;
    int MaxMission = 3;
    int MaxWeypoint = 15;
    int MaxShipSlot = 31;
    int MaxFlightPlan = 15;
    int MaxBriefing = 6;
    int MaxBriefingConversation = 100;

    static Limits forFamily(GameFamily family) {
        Limits l;
        if (family == GameFamily::Sl2) {
            l.MaxWeypoint = 9;
            l.MaxShipSlot = 15;
            l.MaxFlightPlan = 9;
        }
        return l;
    }
};

} // namespace sl

/*
 * Builds the benchmark fixtures: capacityLimits sets each limit to the last index its model array
 * can hold, and the three fill functions walk every index from 0 up to those limits, writing
 * values derived from the loop indices into a module, a campaign and a briefing. Callers take
 * capacityLimits first and pass the same Limits to each fill, because every loop runs to its limit
 * inclusive and indexes the model with it. The values change with the index, so numbers and
 * strings written out later take several widths instead of one repeated constant.
 */
#include "BenchData.h"

#include <string>

namespace bench {

sl::Limits capacityLimits() {
    // Limits hold last indices, not counts, hence each capacity minus one; the fill loops run from
    // 0 to these values inclusive.
    sl::Limits l;
    l.MaxSystem = sl::kSystemCapacity - 1;
    l.MaxMission = sl::kMissionCapacity - 1;
    l.MaxWeypoint = sl::kNavPointCapacity - 1;
    l.MaxShipSlot = sl::kShipSlotCapacity - 1;
    l.MaxFlightPlan = sl::kFlightPlanCapacity - 1;
    l.MaxBriefing = sl::kConversationCapacity - 1;
    l.MaxBriefingConversation = sl::kDialogLineCapacity - 1;
    return l;
}

void fillModule(sl::Module& module, const sl::Limits& l) {
    // System 0 is filled here, whereas fillCampaign starts at system 1.
    for (int s = 0; s <= l.MaxSystem; ++s) {
        module.Systems[size_t(s)].Header.Name = "System " + std::to_string(s);
        for (int m = 0; m <= l.MaxMission; ++m) {
            sl::Mission& mi = module.mission(s, m);
            // m % 4 cycles through 0..3: mission 6 gets sphere 2.
            mi.Info.InitialSphere = m % 4;
            mi.Info.YourShip = 0;
            mi.Info.Convoy = {1, 2, 3, -1, -1, -1, -1, -1};
            mi.Info.WingName = "Wing " + std::to_string(m);
            for (int n = 0; n <= l.MaxWeypoint; ++n) {
                sl::MissionSphereItem& nav = mi.Spheres[size_t(n)];
                // Every fifth nav point (n = 0, 5, 10, ...) is named "empty" instead of "Nav n",
                // since n % 5 is then 0.
                nav.Name = n % 5 ? "Nav " + std::to_string(n) : "empty";
                nav.Wave = n % 3;
                // Coordinates step with n and cross zero: n = 0 gives {-16000, 0, 32000}, and n =
                // 20 gives {9000, -800, -10000}.
                nav.Center = {n * 1250 - 16000, -n * 40, 32000 - n * 2100};
                nav.Radius = 4000 + n * 10;
                nav.Triggers[0] = {n % 8, (n + 1) % 16};
                nav.ShipIndexes = {n % 40, -1, 3};
                nav.Ships = {n, n + 1, n + 2, -1, -1, -1, -1, -1, -1, -1};
                nav.Unknowns = {101, 99, 111, 103, 110, 105, 122, 101};
                nav.ShipClasses = {28532, 8306, 31092};
                nav.ShipTypes = {25968, 19968, 25957};
            }
            for (int k = 0; k <= l.MaxShipSlot; ++k) {
                sl::MissionShipItem& ship = mi.Ships[size_t(k)];
                ship.ShipIndex = k % 56;
                ship.Side = k % 3;
                // Each slot points to the slot before it; slot 0 has none before it and gets -1.
                ship.FlightLeader = k > 0 ? k - 1 : -1;
                ship.MissionType = k % 12;
                ship.Sphere = k % 16;
                ship.Position = {k * 300 - 9000, k * 20, -k * 250};
                // (k * 45) % 360 cycles through eight headings: k = 9 gives 45 again.
                ship.Orientation = {0, (k * 45) % 360, 180};
                ship.SpeedSize = 250 + k;
                ship.PilotLevel = k % 4;
                // Slots 0 and 1 get -1, and every later slot gets 1.
                ship.WingLeader = k > 1 ? 1 : -1;
                ship.Formation = k % 9;
                // (k + 5) % 62 stays within 0..61: k = 60 gives 3.
                ship.Target = (k + 5) % 62;
                ship.Name = "Ship " + std::to_string(k);
            }
            for (int e = 0; e <= l.MaxFlightPlan; ++e)
                mi.FlightPath[size_t(e)] = {"Proceed to nav " + std::to_string(e) + " and clear it", e % 7,
                                            e};
            // The range-for covers the whole Map array rather than a limit, so every map entry
            // gets the same fixed value.
            for (sl::MissionMapItem& q : mi.Map)
                q = {3, {1200, -300, 4500}, {1, 2, 3}, "Label", true};
        }
    }
}

void fillCampaign(sl::Campaign& campaign, const sl::Limits& l) {
    // Starts at 1, so system 0's branch keeps whatever the campaign already holds.
    for (int s = 1; s <= l.MaxSystem; ++s) {
        campaign.system(s).Branch = {s % 5, -1, 3, 1200, s + 1, 4, s - 1, 6};
        for (int m = 0; m <= l.MaxMission; ++m) {
            sl::CampaignMission& c = campaign.mission(s, m);
            // The aggregate assignment replaces the whole record; the loop then sets every scoring
            // entry to 25 times its index, so entry 4 gets 100.
            c = {m % 7, (m + 3) % 7, m + 100, {-90, m * 10, 45}, m % 4, 300 + m, {}};
            for (size_t i = 0; i < c.FlightPathScoring.size(); ++i)
                c.FlightPathScoring[i] = int32_t(i * 25);
        }
    }
}

void fillBriefing(sl::Briefing& briefing, const sl::Limits& l) {
    // Runs over system 0 too, so the number of lines filled is
    // (MaxSystem+1)(MaxMission+1)(MaxBriefing+1)(MaxBriefingConversation+1).
    for (int s = 0; s <= l.MaxSystem; ++s)
        for (int m = 0; m <= l.MaxMission; ++m)
            for (int c = 0; c <= l.MaxBriefing; ++c) {
                sl::ConversionBlock& block = briefing.conversation(s, m, c);
                block.Active = true;
                for (int k = 0; k <= l.MaxBriefingConversation; ++k) {
                    sl::DialogLine& d = block.Lines[size_t(k)];
                    d.Active = true;
                    d.Background = k % 40;
                    // Spans -2..87: k = 0 gives -2, and k = 13 gives 91 % 90 - 2 = -1.
                    d.Foreground = (k * 7) % 90 - 2;
                    d.TextColor = k % 16;
                    d.Delay = 30 + k;
                    // Only every third line (k = 0, 3, 6, ...) carries a command, and that command
                    // names k % 9.
                    d.Commands = k % 3 ? "" : "SHOW " + std::to_string(k % 9);
                    d.Text = "Line " + std::to_string(k) + " of system " + std::to_string(s) +
                             ": stay on my wing.$NEW_LINEOver.";
                    // Lip-sync text goes on even lines only, and facial expressions on every
                    // fourth line.
                    d.LipSyncText = k % 2 ? "" : "stay on my wing";
                    d.FacialExpressions = k % 4 ? "" : "SMILE";
                }
            }
}

} // namespace bench

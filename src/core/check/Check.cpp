/*
 * Finds faults in a project and turns them into text, located report lines and JSON. Checker walks
 * every mission with content in every system within the profile's limits, checking mission info,
 * nav points, ship slots, leader chains and flight plans; for the first family it then checks
 * campaign branches, whole-campaign routes and briefing conversations. Each Problem keeps its kind
 * and arguments beside the rendered message, so problemText can rebuild it. The formatting
 * functions below only read problems and the project: problemPlace gives a short code,
 * locateProblem and problemWhere a readable place, problemsJson a machine form.
 */
#include "core/check/Check.h"

#include "core/check/Routes.h"

#include "core/editing/CommandStrings.h"
#include "core/editing/ListRules.h"
#include "core/editing/MissionRules.h"
#include "core/project/Project.h"
#include "core/util/Text.h"

#include <algorithm>
#include <cstdio>

namespace sl {

namespace {

int lastIndex(int limit, int capacity) {
    // A profile limit is an inclusive last index, clamped to the array: limit 12 with capacity 32
    // gives 12, limit 40 gives 31.
    return std::min(limit, capacity - 1);
}

std::string num(int n) {
    return std::to_string(n);
}

// A fault found by a rule; no kind means none.
struct Fault {
    // Unlike the name suggests, empty() means "no fault": it is true only for the value noFault()
    // builds.
    Fault(ProblemKind k, std::vector<std::string> a = {}) : kind(k), args(std::move(a)) {}
    ProblemKind kind;
    std::vector<std::string> args;
    bool none = false;
    bool empty() const { return none; }
};

Fault noFault() {
    // The kind is irrelevant here; only the none flag marks the value as no fault.
    Fault f(ProblemKind::Plain);
    f.none = true;
    return f;
}

// Collects the problems of one project; each rule is one member.
class Checker {
public:
    Checker(const Project& p, const GameProfile& profile)
        : p_(p), profile_(profile), l_(profile.limits), family_(profile.family()),
          sl2_(family_ == GameFamily::Sl2), lastNav_(lastIndex(l_.MaxWeypoint, kNavPointCapacity)),
          lastSlot_(lastIndex(l_.MaxShipSlot, kShipSlotCapacity)),
          lastPlan_(lastIndex(l_.MaxFlightPlan, kFlightPlanCapacity)),
          lastSystem_(lastIndex(l_.MaxSystem, kSystemCapacity)),
          lastMission_(lastIndex(l_.MaxMission, kMissionCapacity)) {}

    std::vector<Problem> run() {
        // Missions without used nav points or slots are skipped entirely, so their stray
        // references are never reported.
        for (int s = 0; s <= lastSystem_; ++s)
            for (int m = 0; m <= lastMission_; ++m)
                if (missionHasContent(p_.module->mission(s, m), l_, family_))
                    checkMission(s, m);
        // Campaign and briefing checks run only for the first family.
        if (!sl2_) {
            checkCampaign();
            checkBriefing();
        }
        // Moves the collected list out; CheckProject builds a new Checker for every call.
        return std::move(out_);
    }

private:
    void add(Severity severity, Scope scope, int s, int m, int item, Field field, int sub, Fault fault) {
        // Aggregate members are initialised in order, so problemText reads fault.args before they
        // are moved into the Problem.
        out_.push_back({severity, ItemRef{scope, s, m, item}, FieldKey{field, sub},
                        problemText(fault.kind, fault.args), fault.kind, std::move(fault.args)});
    }
    void add(Severity severity, Scope scope, int s, int m, int item, Field field, int sub,
             const std::string& message) {
        // A free-text problem is stored as kind Plain with the text as its only argument, which
        // problemText returns unchanged.
        add(severity, scope, s, m, item, field, sub, Fault{ProblemKind::Plain, {message}});
    }

    // -------- module --------

    // What is wrong with a reference to a slot, or empty when it is fine.
    Fault slotFault(const Mission& mi, int slot, bool noneAllowed) const {
        // -1 means no ship; whether that is acceptable depends on the field.
        if (slot == -1)
            return noneAllowed ? noFault() : Fault(ProblemKind::NoShipChosen);
        // Bounded by the profile's last slot, not the array capacity, so a slot the array holds
        // but the game does not use is still past the last.
        if (slot < 0 || slot > lastSlot_)
            return {ProblemKind::SlotPastLast, {num(slot)}};
        if (!slotUsed(mi, slot, family_))
            return {ProblemKind::SlotEmpty, {num(slot)}};
        return noFault();
    }

    // No -1 exemption: a nav reference of -1 reports NavPastLast with "-1".
    Fault navFault(const Mission& mi, int nav) const {
        if (nav < 0 || nav > lastNav_)
            return {ProblemKind::NavPastLast, {num(nav)}};
        if (!navPointUsed(mi, nav))
            return {ProblemKind::NavUnused, {num(nav)}};
        return noFault();
    }

    void checkMission(int s, int m) {
        const Mission& mi = p_.module->mission(s, m);
        checkInfo(s, m, mi);
        for (int n = 0; n <= lastNav_; ++n)
            checkNavPoint(s, m, mi, n);
        for (int k = 0; k <= lastSlot_; ++k)
            if (slotUsed(mi, k, family_))
                checkShip(s, m, mi, k);
        // Wing and flight leader chains are checked separately, each over all slots.
        checkLeaderLoops(s, m, mi, Field::WingLeader);
        checkLeaderLoops(s, m, mi, Field::FlightLeader);
        for (int e = 0; e <= lastPlan_; ++e)
            checkFlightPlan(s, m, mi, e);
    }

    void checkInfo(int s, int m, const Mission& mi) {
        const MissionInfoItem& info = mi.Info;
        // Errors unless a caller passes another severity; a no-fault value adds nothing.
        auto report = [&](Field f, int sub, const Fault& fault, Severity sev = Severity::Error) {
            if (!fault.empty())
                add(sev, Scope::MissionInfo, s, m, 0, f, sub, fault);
        };
        report(Field::InitialSphere, 0, navFault(mi, info.InitialSphere));
        // A missing player ship is only a warning; a chosen one must point at a used slot.
        if (info.YourShip == -1)
            report(Field::YourShip, 0, {ProblemKind::NoPlayerShip}, Severity::Warning);
        else
            report(Field::YourShip, 0, slotFault(mi, info.YourShip, false));
        // Each of the eight convoy entries may be -1.
        for (int i = 0; i < 8; ++i)
            report(Field::Convoy, i, slotFault(mi, info.Convoy[static_cast<size_t>(i)], true));
        if (sl2_) {
            // Takeoff and landing ships exist only in the second family, and both may be none.
            report(Field::TakeoffShip, 0, slotFault(mi, info.TakeoffShip, true));
            report(Field::LandingShip, 0, slotFault(mi, info.LandingShip, true));
        }
    }

    int playerSide(const Mission& mi) const {
        const int k = mi.Info.YourShip;
        // An out-of-range player ship counts as side 0, so sides are still compared.
        return k >= 0 && k <= lastSlot_ ? mi.Ships[static_cast<size_t>(k)].Side : 0;
    }

    bool slotHasType(const Mission& mi, int slot, int shipType) const {
        // Checks range and use before reading the slot, so a bad slot number never indexes the
        // array.
        return slot >= 0 && slot <= lastSlot_ && slotUsed(mi, slot, family_) &&
               mi.Ships[static_cast<size_t>(slot)].ShipIndex == shipType;
    }

    bool listedAt(const Mission& mi, int nav, int shipType) const {
        for (int slot : mi.Spheres[static_cast<size_t>(nav)].Ships)
            if (slotHasType(mi, slot, shipType))
                return true;
        return false;
    }

    bool fliesWithPlayer(const Mission& mi, int shipType) const {
        if (slotHasType(mi, mi.Info.YourShip, shipType))
            return true;
        for (int slot : mi.Info.Convoy)
            if (slotHasType(mi, slot, shipType))
                return true;
        return false;
    }

    void checkNavPoint(int s, int m, const Mission& mi, int n) {
        if (!navPointUsed(mi, n))
            return;
        const MissionSphereItem& nav = mi.Spheres[static_cast<size_t>(n)];
        // Set when any valid listed ship's side differs from the player ship's.
        bool otherSide = false;
        for (int i = 0; i < 10; ++i) {
            const int slot = nav.Ships[static_cast<size_t>(i)];
            if (slot == -1)
                continue;
            // An invalid entry is reported and left out of the side test.
            Fault fault = slotFault(mi, slot, true);
            if (!fault.empty()) {
                add(Severity::Error, Scope::NavPoint, s, m, n, Field::NavShip, i, fault);
                continue;
            }
            const MissionShipItem& ship = mi.Ships[static_cast<size_t>(slot)];
            otherSide = otherSide || ship.Side != playerSide(mi);
        }
        // A wave of 0 matters only when ships of another side are listed; a nav point with only
        // the player's side listed gets no warning.
        if (nav.Wave == 0 && otherSide)
            add(Severity::Warning, Scope::NavPoint, s, m, n, Field::NavWave, 0, {ProblemKind::WaveZero});

        // The type boxes list the types of the ships listed here; the types of
        // the ships flying with the player (convoy, escorted or met ships) may
        // stand at any nav point, and an escorted ship's type stays listed at
        // the nav points after the one it starts at.
        const int typeBoxes = sl2_ ? 3 : 2;
        // The second family has three type boxes, the first two.
        for (int i = 0; i < typeBoxes; ++i) {
            const int type = nav.ShipIndexes[static_cast<size_t>(i)];
            if (type == -1)
                continue;
            if (type < 0 || type >= kShipTypeCount) {
                add(Severity::Error, Scope::NavPoint, s, m, n, Field::NavShipType, i,
                    {ProblemKind::NoSuchShipType, {num(type)}});
                continue;
            }
            bool held = fliesWithPlayer(mi, type);
            // Searches nav points 0 through n, this one included. Example: type 5 boxed at nav 3
            // and a type-5 ship listed only at nav 1 counts as held; listed only at nav 4 it
            // warns.
            for (int earlier = 0; earlier <= n && !held; ++earlier)
                held = listedAt(mi, earlier, type);
            if (!held)
                add(Severity::Warning, Scope::NavPoint, s, m, n, Field::NavShipType, i,
                    {ProblemKind::ShipTypeNotListed, {num(type), shipTypeLabel(profile_, type)}});
        }

        for (int t = 0; t < 4; ++t) {
            const TriggerPair& trig = nav.Triggers[static_cast<size_t>(t)];
            if (trig.Action == -1)
                continue;
            // -1 means no trigger; any other value must index the profile's trigger list.
            if (trig.Action < -1 || trig.Action >= static_cast<int>(profile_.lists.Triggers.size())) {
                add(Severity::Error, Scope::NavPoint, s, m, n, Field::TriggerAction, t,
                    {ProblemKind::TriggerNotInList, {num(trig.Action)}});
                continue;
            }
            // The trigger's sphere must be a used nav point; -1 is not allowed here.
            Fault fault = navFault(mi, trig.Sphere);
            if (!fault.empty())
                add(Severity::Error, Scope::NavPoint, s, m, n, Field::TriggerSphere, t, fault);
        }
    }

    void checkShip(int s, int m, const Mission& mi, int k) {
        const MissionShipItem& ship = mi.Ships[static_cast<size_t>(k)];
        // No negative check is needed: slotUsed already rejects a negative ShipIndex.
        if (ship.ShipIndex >= kShipTypeCount)
            add(Severity::Error, Scope::ShipSlot, s, m, k, Field::ShipIndex, 0,
                {ProblemKind::NoSuchShipType, {num(ship.ShipIndex)}});
        Fault fault = navFault(mi, ship.Sphere);
        if (!fault.empty())
            add(Severity::Error, Scope::ShipSlot, s, m, k, Field::Sphere, 0, fault);
        // Either leader may be -1.
        for (Field f : {Field::WingLeader, Field::FlightLeader}) {
            const int leader = f == Field::WingLeader ? ship.WingLeader : ship.FlightLeader;
            fault = slotFault(mi, leader, true);
            if (!fault.empty())
                add(Severity::Error, Scope::ShipSlot, s, m, k, f, 0, fault);
        }
        // The target is checked only against the list its mission type shows; other controls leave
        // any value unchecked.
        switch (targetControlWhenShown(ship.MissionType)) {
        case TargetControl::ShipList:
            fault = slotFault(mi, ship.Target, true);
            break;
        case TargetControl::NavPointList:
            fault = navFault(mi, ship.Target);
            break;
        default:
            fault = noFault();
        }
        if (!fault.empty())
            add(Severity::Error, Scope::ShipSlot, s, m, k, Field::Target, 0, fault);
    }

    int leaderOf(const Mission& mi, int k, Field f) const {
        const MissionShipItem& ship = mi.Ships[static_cast<size_t>(k)];
        return f == Field::WingLeader ? ship.WingLeader : ship.FlightLeader;
    }

    // A chain of leaders that comes back to where it started: reported once,
    // at its lowest slot. A ship that leads itself is only a warning.
    void checkLeaderLoops(int s, int m, const Mission& mi, Field f) {
        const bool wing = f == Field::WingLeader;
        for (int k = 0; k <= lastSlot_; ++k) {
            if (!slotUsed(mi, k, family_))
                continue;
            const int first = leaderOf(mi, k, f);
            if (first == k) {
                add(Severity::Warning, Scope::ShipSlot, s, m, k, f, 0,
                    {wing ? ProblemKind::OwnWingLeader : ProblemKind::OwnFlightLeader});
                continue;
            }
            std::string path = std::to_string(k);
            int at = first;
            bool loops = false, lowest = true;
            // The walk stops at a leaderless, out-of-range, unused or self-leading slot. A loop
            // back to k takes at most lastSlot_ + 1 hops, and the step cap also ends a walk that
            // enters a loop not containing k: 7 > 3 > 5 > 3 ... never reaches 7 and is not
            // reported at 7.
            for (int step = 0; step <= lastSlot_ + 1; ++step) {
                if (at < 0 || at > lastSlot_ || !slotUsed(mi, at, family_) || leaderOf(mi, at, f) == at)
                    break;
                path += " > " + std::to_string(at);
                // A lower slot on the loop means the loop is reported from that slot instead.
                if (at < k)
                    lowest = false;
                if (at == k) {
                    loops = true;
                    break;
                }
                at = leaderOf(mi, at, f);
            }
            // For 3 > 5 > 3 the walk from 3 reports "3 > 5 > 3"; the walk from 5 meets 3 and stays
            // silent.
            if (loops && lowest)
                add(Severity::Error, Scope::ShipSlot, s, m, k, f, 0,
                    {wing ? ProblemKind::WingLeaderLoop : ProblemKind::FlightLeaderLoop, {path}});
        }
    }

    void checkFlightPlan(int s, int m, const Mission& mi, int e) {
        const MissionFlightPathItem& fp = mi.FlightPath[static_cast<size_t>(e)];
        // -1 marks an unused flight plan entry.
        if (fp.Objective == -1)
            return;
        const auto& objectives = profile_.lists.Objective;
        if (fp.Objective < -1 || fp.Objective >= static_cast<int>(objectives.size())) {
            add(Severity::Error, Scope::FlightPlan, s, m, e, Field::FlightObjective, 0,
                {ProblemKind::ObjectiveNotInList, {num(fp.Objective)}});
            return;
        }
        Fault fault = noFault();
        // Which list the target is read against depends on the objective and on whether its list
        // text reads as none; a ship target here must not be -1.
        switch (objectiveTarget(fp.Objective, readsNone(objectives[static_cast<size_t>(fp.Objective)]))) {
        case ObjectiveTarget::NavPointList:
            fault = navFault(mi, fp.Target);
            break;
        case ObjectiveTarget::ShipList:
            fault = slotFault(mi, fp.Target, false);
            break;
        case ObjectiveTarget::Hidden:
            break;
        }
        if (!fault.empty())
            add(Severity::Error, Scope::FlightPlan, s, m, e, Field::FlightTarget, 0, fault);
    }

    // -------- campaign --------

    bool systemHasContent(int s) const {
        for (int m = 0; m <= lastMission_; ++m)
            if (missionHasContent(p_.module->mission(s, m), l_, family_))
                return true;
        return false;
    }

    void checkBranch(int s, Field f, int target) {
        // -1 means no branch.
        if (target == -1)
            return;
        // System 0 is never played, so branching there is an error even when it has missions.
        if (target == 0)
            add(Severity::Error, Scope::CampaignSystem, s, 0, 0, f, 0, {ProblemKind::BranchToSystem0});
        else if (target < -1 || target > lastSystem_)
            add(Severity::Error, Scope::CampaignSystem, s, 0, 0, f, 0,
                {ProblemKind::BranchPastLast, {num(target), num(lastSystem_)}});
        else if (!systemHasContent(target))
            add(Severity::Warning, Scope::CampaignSystem, s, 0, 0, f, 0,
                {ProblemKind::BranchToEmpty, {num(target)}});
    }

    void checkCampaign() {
        // Systems start at 1: system 0 holds no campaign branch to check.
        for (int s = 1; s <= lastSystem_; ++s) {
            const SeriesBranch& b = p_.campaign->system(s).Branch;
            checkBranch(s, Field::SuccessSeries, b.SuccessSeries);
            checkBranch(s, Field::FailureSeries, b.FailureSeries);
            int withContent = 0;
            for (int m = 0; m <= lastMission_; ++m)
                withContent += missionHasContent(p_.module->mission(s, m), l_, family_) ? 1 : 0;
            // Warns only when some mission has content: MissionsActive 4 with 2 missions with
            // content reads "4 missions active but only 2 have content".
            if (withContent > 0 && b.MissionsActive > withContent)
                add(Severity::Warning, Scope::CampaignSystem, s, 0, 0, Field::MissionsActive, 0,
                    {ProblemKind::TooManyActive, {num(b.MissionsActive), num(withContent)}});
        }
        checkRoutes();
    }

    // The shape of the whole campaign, once there is one: a project where no
    // system has missions, or no branch leads anywhere and no cutscene ends
    // the game, is a set of missions whose campaign is not made yet; every
    // system but the first would read as unreachable.
    void checkRoutes() {
        bool anyContent = false, started = false;
        for (int s = 1; s <= lastSystem_; ++s) {
            const SeriesBranch& b = p_.campaign->system(s).Branch;
            anyContent = anyContent || systemHasContent(s);
            // The campaign counts as started once any branch is set or any system has cutscene 64
            // or 65.
            started = started || b.SuccessSeries != -1 || b.FailureSeries != -1 || b.Cutscene == 64 ||
                      b.Cutscene == 65;
        }
        if (!anyContent || !started)
            return;
        const RouteAnalysis r = analyzeRoutes(p_, 0, 0);
        auto system = [&](Severity sev, int s, Field f, Fault fault) {
            add(sev, Scope::CampaignSystem, s, 0, 0, f, 0, std::move(fault));
        };
        for (const UnreachableSystem& u : r.unreachable) {
            std::string from;
            // Joins the systems that branch here, e.g. "2, 5"; an empty list gives the shorter
            // message.
            for (int s : u.ledFrom)
                from += (from.empty() ? "" : ", ") + num(s);
            system(Severity::Warning, u.system, Field::Count, {ProblemKind::RouteUnreachable, {from}});
        }
        for (const NeverEndingSet& set : r.neverEnding)
            system(Severity::Error, set.systems.front(), Field::SuccessSeries,
                   {ProblemKind::RouteNeverEnds, {cycleText(set.cycle)}});
        // A project with no cutscene 64 gets a warning at system 1; one whose win exists but
        // cannot be reached is an error at the first system holding it.
        if (!r.hasWinningCutscene)
            system(Severity::Warning, 1, Field::Cutscene, {ProblemKind::RouteNoWinningCutscene});
        else if (!r.winReachable)
            system(Severity::Error, r.firstWinningSystem, Field::Cutscene, {ProblemKind::RouteNoWin});
        for (const UnwinnableSystem& u : r.unwinnable)
            system(Severity::Warning, u.system, Field::SuccessScore,
                   {ProblemKind::ScoreOutOfReach, {std::to_string(u.successScore), std::to_string(u.most)}});
        for (const MedalOutOfReach& m : r.medalOutOfReach)
            add(Severity::Warning, Scope::CampaignMission, m.system, m.mission, 0, Field::MedalScore, 0,
                {ProblemKind::MedalOutOfReach, {std::to_string(m.medalScore), std::to_string(m.most)}});
        for (const BranchShipUnused& b : r.branchShips)
            system(Severity::Warning, b.system, b.success ? Field::SuccessShip : Field::FailureShip,
                   {ProblemKind::ShipNeverGiven, {num(b.ship)}});
    }

    // -------- briefing --------

    // Every entry's jump is a position in the list of the conversation's active lines.
    void checkCommands(int s, int m, int c, int k, const ConversionBlock& conv, int activeLines) {
        // Dialog problems pack conversation and line into one item number, c * kDialogLineCapacity
        // + k; problemPlace and locateProblem unpack it.
        const int ref = c * kDialogLineCapacity + k;
        for (const std::string& entry : splitCommandString(conv.Lines[static_cast<size_t>(k)].Commands)) {
            std::string bad;
            const std::optional<ParsedEntry> parsed = tryParseCommandEntry(entry, &bad);
            if (!parsed) {
                add(Severity::Error, Scope::DialogLine, s, m, ref, Field::LineCommands, 0,
                    {ProblemKind::CommandUnreadable, {entry, bad}});
                continue;
            }
            const std::optional<EntryView> view = viewOfEntry(*parsed);
            // Jumps count active lines only: with 3 active lines, jump 3 is past the end.
            if (view && view->jump >= activeLines)
                add(Severity::Error, Scope::DialogLine, s, m, ref, Field::LineCommands, 0,
                    {ProblemKind::CommandJumpPast, {entry, num(view->jump), num(activeLines)}});
        }
    }

    void checkBriefing() {
        const int lastConv = lastIndex(l_.MaxBriefing, kConversationCapacity);
        const int lastLine = lastIndex(l_.MaxBriefingConversation, kDialogLineCapacity);
        for (int s = 0; s <= lastSystem_; ++s)
            for (int m = 0; m <= lastMission_; ++m)
                for (int c = 0; c <= lastConv; ++c) {
                    const ConversionBlock& conv = p_.briefing->conversation(s, m, c);
                    if (!conv.Active)
                        continue;
                    if (!conv.Lines[0].Active)
                        add(Severity::Warning, Scope::DialogLine, s, m, c * kDialogLineCapacity,
                            Field::LineText, 0, {ProblemKind::LineZeroInactive});
                    int activeLines = 0;
                    // Counted over the whole conversation first, since every line's jumps are
                    // judged against the same total.
                    for (int k = 0; k <= lastLine; ++k)
                        activeLines += conv.Lines[static_cast<size_t>(k)].Active ? 1 : 0;
                    for (int k = 0; k <= lastLine; ++k) {
                        const DialogLine& line = conv.Lines[static_cast<size_t>(k)];
                        if (!line.Active)
                            continue;
                        checkCommands(s, m, c, k, conv, activeLines);
                        // The navigation map scene of a mission briefing shows one nav point.
                        if (s > 0 && c == 0 && line.Foreground == 4 && line.Background != -1) {
                            const int ref = c * kDialogLineCapacity + k;
                            const Mission& mi = p_.module->mission(s, m);
                            if (line.Background < -1 || line.Background > lastNav_)
                                add(Severity::Error, Scope::DialogLine, s, m, ref, Field::LineBackground, 0,
                                    {ProblemKind::MapNavPastLast, {num(line.Background), num(lastNav_)}});
                            else if (!navPointUsed(mi, line.Background))
                                add(Severity::Warning, Scope::DialogLine, s, m, ref, Field::LineBackground, 0,
                                    {ProblemKind::MapNavUnused, {num(line.Background)}});
                        }
                    }
                }
    }

    // All held by reference: the project and profile must outlive the Checker.
    const Project& p_;
    const GameProfile& profile_;
    const Limits& l_;
    const GameFamily family_;
    const bool sl2_;
    const int lastNav_, lastSlot_, lastPlan_, lastSystem_, lastMission_;
    std::vector<Problem> out_;
};

const char* kindName(Scope scope) {
    switch (scope) {
    case Scope::NavPoint:
        return "navpoint";
    case Scope::FlightPlan:
        return "flightplan";
    case Scope::MissionInfo:
        return "mission";
    case Scope::ShipSlot:
        return "ship";
    case Scope::System:
        return "system";
    case Scope::CampaignSystem:
        return "campaign";
    case Scope::CampaignMission:
        return "campaignmission";
    case Scope::DialogLine:
        return "line";
    case Scope::MapEntry:
        return "map";
    }
    // Reached only for a value outside the listed scopes; the JSON kind is then empty.
    return "";
}

} // namespace

std::string problemText(ProblemKind kind, const std::vector<std::string>& args) {
    // A missing argument reads as an empty string rather than failing.
    auto a = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
    switch (kind) {
    case ProblemKind::Plain:
        return a(0);
    case ProblemKind::NoShipChosen:
        return "no ship chosen";
    case ProblemKind::SlotPastLast:
        return "points past the last slot (" + a(0) + ")";
    case ProblemKind::SlotEmpty:
        return "points at empty slot " + a(0);
    case ProblemKind::NavPastLast:
        return "points past the last nav point (" + a(0) + ")";
    case ProblemKind::NavUnused:
        return "points at unused nav point " + a(0);
    case ProblemKind::NoPlayerShip:
        return "no player ship chosen";
    case ProblemKind::WaveZero:
        return "ships of another side are listed but Wave is 0: they will not appear";
    case ProblemKind::NoSuchShipType:
        return "ship type " + a(0) + " does not exist";
    case ProblemKind::ShipTypeNotListed:
        return "ship type " + a(0) + " (" + a(1) + ") is listed but no ship listed here has it";
    case ProblemKind::TriggerNotInList:
        return "trigger action " + a(0) + " is not in the profile's list";
    case ProblemKind::OwnWingLeader:
        return "is its own wing leader";
    case ProblemKind::OwnFlightLeader:
        return "is its own flight leader";
    case ProblemKind::WingLeaderLoop:
        return "wing leaders go round in a loop: " + a(0);
    case ProblemKind::FlightLeaderLoop:
        return "flight leaders go round in a loop: " + a(0);
    case ProblemKind::ObjectiveNotInList:
        return "objective " + a(0) + " is not in the profile's list";
    case ProblemKind::BranchToSystem0:
        return "branches to system 0, which is not played";
    case ProblemKind::BranchPastLast:
        return "branches to system " + a(0) + ", past the last system (" + a(1) + ")";
    case ProblemKind::BranchToEmpty:
        return "branches to system " + a(0) + ", which has no missions";
    case ProblemKind::TooManyActive:
        // Singular verb when exactly one mission has content.
        return a(0) + " missions active but only " + a(1) + (a(1) == "1" ? " has" : " have") + " content";
    case ProblemKind::CommandUnreadable:
        return "command \"" + a(0) + "\" does not read: \"" + a(1) + "\" is an invalid integer";
    case ProblemKind::CommandJumpPast:
        return "command \"" + a(0) + "\" jumps to text " + a(1) + ", past the " + a(2) + " active lines";
    case ProblemKind::LineZeroInactive:
        return "the conversation is active but its line 0 is not";
    case ProblemKind::MapNavPastLast:
        return "the navigation map shows nav point " + a(0) + ", past the last one (" + a(1) + ")";
    case ProblemKind::MapNavUnused:
        return "the navigation map shows unused nav point " + a(0);
    case ProblemKind::RouteUnreachable:
        return a(0).empty() ? "no route from system 1 reaches this system"
                            : "no route from system 1 reaches this system; it is branched to from " + a(0);
    case ProblemKind::RouteNeverEnds:
        return "a route that enters " + a(0) + " never ends: no ending and no branch to -1 can be reached";
    case ProblemKind::RouteNoWin:
        return "no route from system 1 reaches a winning ending (cutscene 64)";
    case ProblemKind::RouteNoWinningCutscene:
        return "no system has the winning cutscene 64: no route ends in a win";
    case ProblemKind::ScoreOutOfReach:
        return "success score " + a(0) + " is more than the active missions can award (" + a(1) +
               "): the system can never be won";
    case ProblemKind::MedalOutOfReach:
        return "medal score " + a(0) + " is more than the mission can award (" + a(1) + ")";
    case ProblemKind::ShipNeverGiven:
        return "ship " + a(0) + " is never given: the branch ends the game";
    }
    // Reached only for a kind outside the switch; the first argument is the text.
    return a(0);
}

bool navPointUsed(const Mission& mission, int navPoint) {
    // Bounded by array capacity, not the profile's limit; callers that need the limit check it
    // themselves.
    if (navPoint < 0 || navPoint >= kNavPointCapacity)
        return false;
    return mission.Spheres[static_cast<size_t>(navPoint)].inUse();
}

bool slotUsed(const Mission& mission, int slot, GameFamily family) {
    if (slot < 0 || slot >= kShipSlotCapacity)
        return false;
    const MissionShipItem& k = mission.Ships[static_cast<size_t>(slot)];
    // A negative ship index always marks an unused slot.
    if (k.ShipIndex < 0)
        return false;
    // In the second family a slot that still holds every default (ship index 0, ship type 0,
    // mission type -1, speed size 0, origin position, blank name) is unused too.
    return family != GameFamily::Sl2 ||
           !(k.ShipIndex == 0 && k.ShipType == 0 && k.MissionType == -1 && k.SpeedSize == 0 &&
             k.Position == Vec3{} && trimView(k.Name).empty());
}

bool missionHasContent(const Mission& mission, const Limits& limits, GameFamily family) {
    // Content means any used nav point or slot within the profile's limits; the info, flight plans
    // and briefing do not count.
    for (int n = 0; n <= lastIndex(limits.MaxWeypoint, kNavPointCapacity); ++n)
        if (navPointUsed(mission, n))
            return true;
    for (int k = 0; k <= lastIndex(limits.MaxShipSlot, kShipSlotCapacity); ++k)
        if (slotUsed(mission, k, family))
            return true;
    return false;
}

std::vector<Problem> CheckProject(const Project& project, const GameProfile& profile) {
    return Checker(project, profile).run();
}

std::string problemPlace(const Problem& p) {
    const ItemRef& r = p.ref;
    // Builds a short code such as "S2M3 Ship4" followed by the field code; campaign and system
    // scopes leave out the mission.
    std::string place = "S" + std::to_string(r.system);
    if (r.scope != Scope::CampaignSystem && r.scope != Scope::System)
        place += "M" + std::to_string(r.mission);
    switch (r.scope) {
    case Scope::NavPoint:
        place += " Sphere" + std::to_string(r.item);
        break;
    case Scope::ShipSlot:
        place += " Ship" + std::to_string(r.item);
        break;
    case Scope::FlightPlan:
        place += " FlightPlan" + std::to_string(r.item);
        break;
    case Scope::MapEntry:
        place += " Map" + std::to_string(r.item);
        break;
    case Scope::DialogLine:
        // Undoes the c * kDialogLineCapacity + k packing used by the briefing checks.
        place += " Conversation" + std::to_string(r.item / kDialogLineCapacity) + " Line" +
                 std::to_string(r.item % kDialogLineCapacity);
        break;
    default:
        break;
    }
    const std::string field = fieldCode(p.key);
    if (!field.empty())
        place += ' ' + field;
    return place;
}

std::string problemLine(const Problem& p) {
    return problemPlace(p) + ": " + (p.severity == Severity::Warning ? "warning: " : "") + p.message;
}

ProblemLocation locateProblem(const Problem& p, const Project& project) {
    const ItemRef& r = p.ref;
    ProblemLocation where;
    where.system = r.system;
    // An out-of-range system leaves the name empty, so problemWhere falls back to its number.
    if (r.system >= 0 && r.system < kSystemCapacity)
        where.systemName = project.module->Systems[static_cast<size_t>(r.system)].Header.Name;
    if (r.scope != Scope::System && r.scope != Scope::CampaignSystem)
        where.mission = r.mission;
    where.field = fieldName(p.key);
    const bool inMission =
        r.system >= 0 && r.system < kSystemCapacity && r.mission >= 0 && r.mission < kMissionCapacity;
    switch (r.scope) {
    case Scope::NavPoint:
        where.item = ProblemLocation::Item::NavPoint;
        where.number = r.item;
        // Names are looked up only when every index is in range; otherwise the location has the
        // number alone.
        if (inMission && r.item >= 0 && r.item < kNavPointCapacity)
            where.itemName =
                trim(project.module->mission(r.system, r.mission).Spheres[static_cast<size_t>(r.item)].Name);
        break;
    case Scope::FlightPlan:
        where.item = ProblemLocation::Item::FlightPlan;
        where.number = r.item;
        break;
    case Scope::MapEntry:
        where.item = ProblemLocation::Item::MapEntry;
        where.number = r.item;
        break;
    case Scope::ShipSlot:
        where.item = ProblemLocation::Item::Slot;
        where.number = r.item;
        break;
    case Scope::DialogLine: {
        where.item = ProblemLocation::Item::Line;
        // Undoes the c * kDialogLineCapacity + k packing used by the briefing checks.
        const int c = r.item / kDialogLineCapacity, line = r.item % kDialogLineCapacity;
        where.conversation = conversationLabel(r.system, c);
        // "TEXT n" counts the active lines before this one, as the line list does.
        where.number = line;
        if (inMission && c < kConversationCapacity) {
            const ConversionBlock& block = project.briefing->conversation(r.system, r.mission, c);
            int position = 0;
            for (int k = 0; k < line; ++k)
                position += block.Lines[static_cast<size_t>(k)].Active ? 1 : 0;
            where.number = position;
        }
        break;
    }
    default:
        break;
    }
    return where;
}

std::string problemWhere(const Problem& p, const Project& project) {
    static const char* blocks[] = {"Funeral conversation", "Office conversation", "Ceremony conversation",
                                   "Unused conversation"};
    const ProblemLocation w = locateProblem(p, project);
    // Uses the system's name when it has one, else "system n".
    std::string out = w.systemName.empty() ? "system " + std::to_string(w.system) : w.systemName;
    if (w.mission >= 0)
        out += w.system == 0 && w.mission < 4 ? std::string(", ") + blocks[w.mission]
                                              : ", mission " + std::to_string(w.mission + 1);
    switch (w.item) {
    case ProblemLocation::Item::NavPoint:
        out += ", nav point " + std::to_string(w.number);
        if (!w.itemName.empty())
            out += " (" + w.itemName + ")";
        break;
    case ProblemLocation::Item::FlightPlan:
        out += ", flight plan " + std::to_string(w.number);
        break;
    case ProblemLocation::Item::MapEntry:
        out += ", map entry " + std::to_string(w.number);
        break;
    case ProblemLocation::Item::Slot:
        out += ", slot " + std::to_string(w.number);
        break;
    case ProblemLocation::Item::Line:
        out += ", " + w.conversation + ", " + lineLabel(w.number);
        break;
    case ProblemLocation::Item::None:
        break;
    }
    if (!w.field.empty())
        out += ", " + w.field;
    return out;
}

std::string problemReport(const Problem& p, const Project& project) {
    return problemWhere(p, project) + ": " + (p.severity == Severity::Warning ? "warning: " : "") + p.message;
}

std::string problemsJson(const std::vector<Problem>& problems, const Project* project) {
    std::string out = "[";
    for (size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        // Each object starts on its own line, with commas only between them.
        out += i ? ",\n " : "\n ";
        out += "{\"severity\": ";
        appendJsonString(out, p.severity == Severity::Error ? "error" : "warning");
        out += ", \"system\": " + std::to_string(p.ref.system);
        out += ", \"mission\": " + std::to_string(p.ref.mission);
        out += ", \"kind\": ";
        appendJsonString(out, kindName(p.ref.scope));
        // Dialog problems split the packed item into a conversation and a line index; other scopes
        // give the item as index.
        if (p.ref.scope == Scope::DialogLine) {
            out += ", \"conversation\": " + std::to_string(p.ref.item / kDialogLineCapacity);
            out += ", \"index\": " + std::to_string(p.ref.item % kDialogLineCapacity);
        } else {
            out += ", \"index\": " + std::to_string(p.ref.item);
        }
        out += ", \"field\": ";
        appendJsonString(out, fieldCodeName(p.key.field));
        out += ", \"sub\": " + std::to_string(p.key.sub);
        out += ", \"place\": ";
        appendJsonString(out, problemPlace(p));
        // The readable location is added only when a project is given, since it needs project
        // names.
        if (project) {
            out += ", \"where\": ";
            appendJsonString(out, problemWhere(p, *project));
        }
        out += ", \"message\": ";
        appendJsonString(out, p.message);
        out += "}";
    }
    // An empty list prints "[]" on one line.
    out += problems.empty() ? "]\n" : "\n]\n";
    return out;
}

int errorCount(const std::vector<Problem>& problems) {
    // Warnings are not counted.
    return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                          [](const Problem& p) { return p.severity == Severity::Error; }));
}

} // namespace sl

/*
 * Analyzes a campaign as a graph: systems 1 to the last are linked by their success and failure
 * branches, and a route ends at a won or lost cutscene or at a branch of -1. RouteAnalyzer::run
 * fills one RouteAnalysis in a fixed order: systems in use, systems reached from system 1, systems
 * that can still end, score checks, never-ending cycles, then a bounded depth-first count of
 * routes. Each step reads the marks set by the steps before it. Projects of the Sl2 family get an
 * empty analysis with `applies` false. The free functions at the end turn a result into text and
 * JSON.
 */
#include "core/check/Routes.h"

#include "core/check/Check.h"
#include "core/project/Project.h"
#include "core/util/Text.h"

#include <algorithm>
#include <limits>

namespace sl {

namespace {

// Cutscene values that end the campaign after their system, whatever its branch fields say;
// endsByCutscene checks both.
constexpr int kWonCutscene = 64;
constexpr int kLostCutscene = 65;
// Where an outcome leads: a system, the end of the game, or nowhere (a broken branch).
constexpr int kEnd = -1;
// Both are negative, so a positive result from next() is always a system in 1..lastSystem_; the
// callers keep only systems by testing t > 0.
constexpr int kNowhere = -2;

// The run steps share one RouteAnalysis: markCanEnd reads inUse and reached, findNeverEnding reads
// reached and canEnd, countRoutes reads canEnd, so their order in run() matters.
class RouteAnalyzer {
public:
    // The last indices are clamped to the array capacities, so idx() stays inside the
    // kSystemCapacity arrays even when the limits allow more.
    explicit RouteAnalyzer(const Project& p)
        : p_(p), l_(p.limits()), family_(p.family()),
          lastSystem_(std::min(l_.MaxSystem, kSystemCapacity - 1)),
          lastMission_(std::min(l_.MaxMission, kMissionCapacity - 1)),
          lastNav_(std::min(l_.MaxWeypoint, kNavPointCapacity - 1)) {}

    // `bound` caps how many routes are counted and `keep` how many are stored; when no system past
    // 0 exists, nothing is analyzed.
    RouteAnalysis run(size_t bound, size_t keep) {
        RouteAnalysis r;
        if (family_ == GameFamily::Sl2 || lastSystem_ < 1)
            return r;
        r.applies = true;
        markInUse(r);
        markReached(r);
        markCanEnd(r);
        // Score and ship checks run only for systems in use.
        for (int s = 1; s <= lastSystem_; ++s)
            if (r.inUse[idx(s)])
                checkSystem(r, s);
        findNeverEnding(r);
        // firstWinningSystem is the lowest-numbered system with the won cutscene; the win is
        // reachable if any such system is reached, in use or not.
        for (int s = 1; s <= lastSystem_; ++s) {
            if (cutscene(s) != kWonCutscene)
                continue;
            if (!r.hasWinningCutscene)
                r.firstWinningSystem = s;
            r.hasWinningCutscene = true;
            r.winReachable = r.winReachable || r.reached[idx(s)];
        }
        countRoutes(r, bound, keep);
        return r;
    }

private:
    static size_t idx(int s) { return static_cast<size_t>(s); }
    const SeriesBranch& branch(int s) const { return p_.campaign->system(s).Branch; }
    int cutscene(int s) const { return branch(s).Cutscene; }
    bool endsByCutscene(int s) const { return cutscene(s) == kWonCutscene || cutscene(s) == kLostCutscene; }

    // Where system s goes after success (0) or failure (1).
    int next(int s, int outcome) const {
        if (endsByCutscene(s))
            return kEnd;
        const int t = outcome == 0 ? branch(s).SuccessSeries : branch(s).FailureSeries;
        if (t == -1)
            return kEnd;
        return t >= 1 && t <= lastSystem_ ? t : kNowhere;
    }

    EndingKind endingOf(int s) const {
        return cutscene(s) == kWonCutscene    ? EndingKind::Won
               : cutscene(s) == kLostCutscene ? EndingKind::Lost
                                              : EndingKind::End;
    }

    // A negative MissionsActive counts as no missions, and a count past the last mission is cut,
    // so loops over active missions stay in range.
    int activeMissions(int s) const { return std::clamp(branch(s).MissionsActive, 0, lastMission_ + 1); }

    // All mission slots are looked at, not only the active ones.
    bool hasContent(int s) const {
        for (int m = 0; m <= lastMission_; ++m)
            if (missionHasContent(p_.module->mission(s, m), l_, family_))
                return true;
        return false;
    }

    // The most a mission can award: its positive scores of the nav points it has.
    int64_t missionMost(int s, int m) const {
        const Mission& mi = p_.module->mission(s, m);
        const CampaignMission& cm = p_.campaign->mission(s, m);
        int64_t most = 0;
        for (int k = 0; k <= std::min(lastNav_, kFlightPathScores - 1); ++k)
            if (navPointUsed(mi, k))
                most += std::max<int64_t>(0, cm.FlightPathScoring[idx(k)]);
        return most;
    }

    // In use: system 1, every system with content, and everything their branches lead to, even
    // systems with no content.
    void markInUse(RouteAnalysis& r) const {
        std::vector<int> todo;
        for (int s = 1; s <= lastSystem_; ++s)
            if (s == 1 || hasContent(s)) {
                r.inUse[idx(s)] = true;
                todo.push_back(s);
            }
        follow(r.inUse, todo);
    }

    // Reached counts only what system 1's branches lead to.
    void markReached(RouteAnalysis& r) const {
        r.reached[1] = true;
        std::vector<int> todo{1};
        follow(r.reached, todo);
    }

    // Marks everything the branches lead to from the systems in `todo`.
    void follow(std::array<bool, kSystemCapacity>& mark, std::vector<int>& todo) const {
        while (!todo.empty()) {
            const int s = todo.back();
            todo.pop_back();
            for (int o = 0; o < 2; ++o) {
                const int t = next(s, o);
                if (t > 0 && !mark[idx(t)]) {
                    mark[idx(t)] = true;
                    todo.push_back(t);
                }
            }
        }
    }

    // Builds reverse edges among in-use systems, seeds with systems that have an ending outcome,
    // then spreads backward: a system can end if some branch leads to one that can. A kNowhere
    // branch never counts as an end.
    void markCanEnd(RouteAnalysis& r) const {
        std::array<std::vector<int>, kSystemCapacity> into;
        std::vector<int> todo;
        for (int s = 1; s <= lastSystem_; ++s) {
            if (!r.inUse[idx(s)])
                continue;
            for (int o = 0; o < 2; ++o) {
                const int t = next(s, o);
                if (t > 0)
                    into[idx(t)].push_back(s);
            }
            // One ending entry per system, in system order, even when both outcomes end there.
            if (next(s, 0) == kEnd || next(s, 1) == kEnd) {
                r.canEnd[idx(s)] = true;
                todo.push_back(s);
                r.endings.push_back({s, endingOf(s)});
            }
        }
        while (!todo.empty()) {
            const int t = todo.back();
            todo.pop_back();
            for (int s : into[idx(t)])
                if (!r.canEnd[idx(s)]) {
                    r.canEnd[idx(s)] = true;
                    todo.push_back(s);
                }
        }
        // Unreachable means in use but not reached from system 1. ledFrom comes from the reverse
        // edges, which hold a predecessor twice when both its outcomes lead here; example: into[7]
        // = {4, 4} becomes {4}.
        for (int s = 1; s <= lastSystem_; ++s) {
            if (!r.inUse[idx(s)] || r.reached[idx(s)])
                continue;
            UnreachableSystem u{s, into[idx(s)]};
            std::sort(u.ledFrom.begin(), u.ledFrom.end());
            u.ledFrom.erase(std::unique(u.ledFrom.begin(), u.ledFrom.end()), u.ledFrom.end());
            r.unreachable.push_back(std::move(u));
        }
    }

    // Sums the best award of each active mission. Example: active missions worth 100 and 50 with
    // SuccessScore 200 give unwinnable {s, 200, 150}; a mission with MedalScore 120 and best 100
    // gives a medal entry.
    void checkSystem(RouteAnalysis& r, int s) const {
        const SeriesBranch& b = branch(s);
        int64_t most = 0;
        for (int m = 0; m < activeMissions(s); ++m) {
            const int64_t missionBest = missionMost(s, m);
            most += missionBest;
            const int medal = p_.campaign->mission(s, m).MedalScore;
            if (medal > missionBest)
                r.medalOutOfReach.push_back({s, m, medal, missionBest});
        }
        if (b.SuccessScore > most)
            r.unwinnable.push_back({s, b.SuccessScore, most});
        // A ship is recorded for an outcome only when that outcome's series is -1 and its ship
        // field is not -1.
        if (b.SuccessSeries == -1 && b.SuccessShip != -1)
            r.branchShips.push_back({s, true, b.SuccessShip});
        if (b.FailureSeries == -1 && b.FailureShip != -1)
            r.branchShips.push_back({s, false, b.FailureShip});
    }

    // The strongly connected sets of the reached systems that cannot end
    // (Kosaraju, iteratively); each with a cycle is a set a route never leaves.
    void findNeverEnding(RouteAnalysis& r) const {
        auto trapped = [&](int s) { return s > 0 && r.reached[idx(s)] && !r.canEnd[idx(s)]; };
        std::array<std::vector<int>, kSystemCapacity> out, in;
        for (int s = 1; s <= lastSystem_; ++s) {
            if (!trapped(s))
                continue;
            for (int o = 0; o < 2; ++o) {
                const int t = next(s, o);
                if (trapped(t)) {
                    out[idx(s)].push_back(t);
                    in[idx(t)].push_back(s);
                }
            }
        }
        // First pass: an iterative depth-first search whose stack keeps each system with the index
        // of its next edge, collecting systems in finishing order.
        std::vector<int> order;
        std::array<bool, kSystemCapacity> seen{};
        for (int s = 1; s <= lastSystem_; ++s) {
            if (!trapped(s) || seen[idx(s)])
                continue;
            std::vector<std::pair<int, size_t>> stack{{s, 0}};
            seen[idx(s)] = true;
            while (!stack.empty()) {
                // v and i refer into the stack; i is advanced before push_back, which may
                // reallocate, and the references are not used after it.
                auto& [v, i] = stack.back();
                if (i < out[idx(v)].size()) {
                    const int t = out[idx(v)][i++];
                    if (!seen[idx(t)]) {
                        seen[idx(t)] = true;
                        stack.push_back({t, 0});
                    }
                } else {
                    order.push_back(v);
                    stack.pop_back();
                }
            }
        }
        std::array<int, kSystemCapacity> component;
        component.fill(-1);
        int components = 0;
        // Second pass: in reverse finishing order, a flood fill over the reversed edges collects
        // exactly one strongly connected set per start.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (component[idx(*it)] >= 0)
                continue;
            std::vector<int> members, todo{*it};
            component[idx(*it)] = components;
            while (!todo.empty()) {
                const int v = todo.back();
                todo.pop_back();
                members.push_back(v);
                for (int u : in[idx(v)])
                    if (component[idx(u)] < 0) {
                        component[idx(u)] = components;
                        todo.push_back(u);
                    }
            }
            std::sort(members.begin(), members.end());
            const int low = members.front();
            const auto& lowOut = out[idx(low)];
            // A single system counts only with a branch to itself, as when system 3's success
            // leads to 3.
            const bool cyclic =
                members.size() > 1 || std::find(lowOut.begin(), lowOut.end(), low) != lowOut.end();
            if (cyclic)
                r.neverEnding.push_back({members, cycleThrough(low, component, out)});
            ++components;
        }
        // Sorted by their member lists, so the order of the result does not depend on the search
        // order.
        std::sort(r.neverEnding.begin(), r.neverEnding.end(),
                  [](const NeverEndingSet& a, const NeverEndingSet& b) { return a.systems < b.systems; });
    }

    // A shortest way from `low` back to itself inside its component.
    static std::vector<int> cycleThrough(int low, const std::array<int, kSystemCapacity>& component,
                                         const std::array<std::vector<int>, kSystemCapacity>& out) {
        std::array<int, kSystemCapacity> from;
        from.fill(0);
        std::vector<int> queue{low};
        for (size_t head = 0; head < queue.size(); ++head) {
            const int v = queue[head];
            for (int t : out[idx(v)]) {
                if (component[idx(t)] != component[idx(low)])
                    continue;
                if (t == low) {
                    std::vector<int> cycle{low};
                    for (int at = v; at != low; at = from[idx(at)])
                        cycle.push_back(at);
                    cycle.push_back(low);
                    std::reverse(cycle.begin() + 1, cycle.end() - 1);
                    return cycle;
                }
                if (from[idx(t)] == 0) {
                    from[idx(t)] = v;
                    queue.push_back(t);
                }
            }
        }
        return {low, low};
    }

    // Every route from system 1 to an ending, depth first, success before
    // failure; only systems that can still end are entered.
    void countRoutes(RouteAnalysis& r, size_t bound, size_t keep) const {
        if (!r.canEnd[1] || bound == 0)
            return;
        struct Kept {
            size_t seq;
            Route route;
        };
        // Orders by length, then by discovery. A new route is always later than any kept one, so
        // it replaces the top only when strictly shorter: the heap keeps the `keep` shortest
        // routes, earlier ones winning ties.
        auto later = [](const Kept& a, const Kept& b) {
            return a.route.steps.size() != b.route.steps.size() ? a.route.steps.size() < b.route.steps.size()
                                                                : a.seq < b.seq;
        };
        std::vector<Kept> kept; // a heap: the longest, latest kept route on top
        const size_t budget =
            bound > std::numeric_limits<size_t>::max() / 64 ? std::numeric_limits<size_t>::max() : bound * 64;
        size_t steps = 0;
        std::vector<RouteStep> path;
        std::array<bool, kSystemCapacity> onPath{};
        int missions = 0;
        // 0 means try success next, 1 failure, 2 both done and the system is left.
        std::vector<int> outcome; // per path entry: the next outcome to try

        // Shortest, longest and the count cover every route found, not only those kept; a route's
        // length is its number of systems.
        auto record = [&](RouteVia exit, EndingKind ending) {
            const int length = static_cast<int>(path.size());
            r.shortest = r.routeCount == 0 ? length : std::min(r.shortest, length);
            r.longest = std::max(r.longest, length);
            Kept k{r.routeCount, Route{path, exit, ending, missions}};
            ++r.routeCount;
            if (keep == 0)
                return;
            if (kept.size() < keep) {
                kept.push_back(std::move(k));
                std::push_heap(kept.begin(), kept.end(), later);
            } else if (later(k, kept.front())) {
                std::pop_heap(kept.begin(), kept.end(), later);
                kept.back() = std::move(k);
                std::push_heap(kept.begin(), kept.end(), later);
            }
        };
        // A system whose two outcomes both end gives one route with exit None and is marked done
        // at once, not two routes.
        auto enter = [&](int s, RouteVia via) {
            path.push_back({s, via});
            onPath[idx(s)] = true;
            missions += activeMissions(s);
            outcome.push_back(0);
            // Both outcomes end the game here: one route, whatever happens.
            if (next(s, 0) == kEnd && next(s, 1) == kEnd) {
                record(RouteVia::None, endingOf(s));
                outcome.back() = 2;
            }
        };
        enter(1, RouteVia::None);
        while (!path.empty()) {
            // When the bound or the step budget is hit, routeCountAtLeast says the count is only a
            // lower bound.
            if (r.routeCount >= bound || steps >= budget) {
                r.routeCountAtLeast = true;
                break;
            }
            const int s = path.back().system;
            int& o = outcome.back();
            // Leaving a system undoes its onPath mark and its active missions.
            if (o >= 2) {
                onPath[idx(s)] = false;
                missions -= activeMissions(s);
                path.pop_back();
                outcome.pop_back();
                continue;
            }
            const int tried = o++;
            const RouteVia via = tried == 0 ? RouteVia::Success : RouteVia::Failure;
            const int t = next(s, tried);
            ++steps;
            // Branches to kNowhere, to a system already on the path (a loop) or to a system that
            // cannot end are dropped without a route.
            if (t == kEnd)
                record(via, endingOf(s));
            else if (t > 0 && !onPath[idx(t)] && r.canEnd[idx(t)])
                enter(t, via);
        }
        // Stored routes go shortest first, equal lengths in the order found.
        std::sort(kept.begin(), kept.end(), later);
        r.routes.reserve(kept.size());
        for (Kept& k : kept)
            r.routes.push_back(std::move(k.route));
    }

    const Project& p_;
    const Limits& l_;
    const GameFamily family_;
    const int lastSystem_, lastMission_, lastNav_;
};

// Numbers with the separator between them, nothing before the first; an empty list gives an empty
// string.
std::string joinNumbers(const std::vector<int>& list, const char* separator) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? separator : "") + std::to_string(list[i]);
    return out;
}

} // namespace

RouteAnalysis analyzeRoutes(const Project& project, size_t routeBound, size_t keep) {
    return RouteAnalyzer(project).run(routeBound, keep);
}

const char* endingName(EndingKind kind) {
    switch (kind) {
    case EndingKind::Won:
        return "won";
    case EndingKind::Lost:
        return "lost";
    case EndingKind::End:
        break;
    }
    return "end";
}

// None has no name and gives an empty string.
const char* viaName(RouteVia via) {
    switch (via) {
    case RouteVia::Success:
        return "success";
    case RouteVia::Failure:
        return "failure";
    case RouteVia::None:
        break;
    }
    return "";
}

namespace {

// An arrow marked with the outcome taken: "s" for success, "f" for failure, none for None.
const char* arrow(RouteVia via) {
    switch (via) {
    case RouteVia::Success:
        return " \u2192s ";
    case RouteVia::Failure:
        return " \u2192f ";
    case RouteVia::None:
        break;
    }
    return " \u2192 ";
}

} // namespace

// Example: steps {1, None}, {3, Success}, exit Failure, ending Won give "1 →s 3 →f end(won)"; the
// first step, with via None, gets no arrow.
std::string routeText(const Route& route) {
    std::string out;
    for (const RouteStep& step : route.steps)
        out += (step.via == RouteVia::None ? "" : arrow(step.via)) + std::to_string(step.system);
    out += arrow(route.exit);
    out += route.ending == EndingKind::End ? std::string("end")
                                           : std::string("end(") + endingName(route.ending) + ")";
    return out;
}

std::string cycleText(const std::vector<int>& cycle) {
    return joinNumbers(cycle, " \u2192 ");
}

// `limit` caps how many stored routes are written; shortest and longest are null when no route was
// found, and a step with via None writes null.
std::string routesJson(const RouteAnalysis& r, size_t limit) {
    std::string out = "{\n";
    out += "  \"unreachable\": [";
    for (size_t i = 0; i < r.unreachable.size(); ++i)
        out += (i ? ", " : "") + std::to_string(r.unreachable[i].system);
    out += "],\n  \"neverEnding\": [";
    for (size_t i = 0; i < r.neverEnding.size(); ++i)
        out += (i ? ", [" : "[") + joinNumbers(r.neverEnding[i].systems, ", ") + "]";
    out += "],\n  \"unwinnable\": [";
    for (size_t i = 0; i < r.unwinnable.size(); ++i)
        out += (i ? ", " : "") + std::to_string(r.unwinnable[i].system);
    out += "],\n  \"endings\": [";
    for (size_t i = 0; i < r.endings.size(); ++i) {
        out += i ? ", " : "";
        out += "{\"system\": " + std::to_string(r.endings[i].system) + ", \"kind\": ";
        appendJsonString(out, endingName(r.endings[i].kind));
        out += "}";
    }
    out += "],\n  \"routeCount\": " + std::to_string(r.routeCount);
    out += ",\n  \"routeCountAtLeast\": ";
    out += r.routeCountAtLeast ? "true" : "false";
    const bool none = r.routeCount == 0;
    out += ",\n  \"shortest\": " + (none ? std::string("null") : std::to_string(r.shortest));
    out += ",\n  \"longest\": " + (none ? std::string("null") : std::to_string(r.longest));
    out += ",\n  \"routes\": [";
    const size_t shown = std::min(limit, r.routes.size());
    for (size_t i = 0; i < shown; ++i) {
        out += i ? ",\n    [" : "\n    [";
        const Route& route = r.routes[i];
        for (size_t k = 0; k < route.steps.size(); ++k) {
            out += k ? ", " : "";
            out += "{\"system\": " + std::to_string(route.steps[k].system) + ", \"via\": ";
            if (route.steps[k].via == RouteVia::None)
                out += "null";
            else
                appendJsonString(out, viaName(route.steps[k].via));
            out += "}";
        }
        out += "]";
    }
    // The closing layout depends on whether any route was written, so an empty list prints as
    // "[]".
    out += shown ? "\n  ]\n}\n" : "]\n}\n";
    return out;
}

} // namespace sl

#pragma once

#include "core/model/Capacity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sl {

struct Project;

// The campaign as a graph: each system goes on after success to its
// SuccessSeries and after failure to its FailureSeries; -1 ends the game. A
// campaign starts at system 1.
//
// Systems in use: system 1, every system with content (a mission with a nav
// point or a ship), and every system a branch of a system in use leads to.
// Storage no branch names and no mission fills is not part of the campaign
// and is never reported.
//
// Endings: a system whose cutscene is 64 ends the game won, 65 lost, after it
// is played, whatever its branches say; otherwise a branch of -1 ends it. A
// branch to system 0 or past the last system leads nowhere (the branch check
// reports it); it is neither an ending nor a way on.

// How a route enters a system, or leaves the last one for its ending.
enum class RouteVia {
    None,    // the first system; for an exit: both outcomes end the game there
    Success, // after the previous system was won
    Failure  // after the previous system was lost
};

enum class EndingKind {
    Won,  // cutscene 64
    Lost, // cutscene 65
    End   // a branch of -1 without either cutscene
};

struct RouteStep {
    int system = 0;
    RouteVia via = RouteVia::None;
    bool operator==(const RouteStep&) const = default;
};

// One way through the campaign from system 1 to an ending, no system twice.
struct Route {
    std::vector<RouteStep> steps;   // steps[0] is system 1, via None
    RouteVia exit = RouteVia::None; // the outcome of the last system that ends the game
    EndingKind ending = EndingKind::End;
    int missions = 0; // missions the player plays: the active missions of every system on it
    bool operator==(const Route&) const = default;
};

// A system where the game can end, and how.
struct RouteEnding {
    int system = 0;
    EndingKind kind = EndingKind::End;
    bool operator==(const RouteEnding&) const = default;
};

// A system in use that no route from system 1 reaches.
struct UnreachableSystem {
    int system = 0;
    std::vector<int> ledFrom; // systems in use whose branch names it, ascending; may be empty
};

// Systems a route can enter but never leave for an ending: one strongly
// connected set with a cycle, from which no ending is reachable.
struct NeverEndingSet {
    std::vector<int> systems; // ascending
    std::vector<int> cycle;   // a shortest cycle through the lowest system: {3, 5, 3}
};

// A system whose SuccessScore is more than its active missions can award.
struct UnwinnableSystem {
    int system = 0;
    int64_t successScore = 0;
    int64_t most = 0; // the sum of the positive flight path scores of existing nav points
};

// A mission whose MedalScore is more than it can award.
struct MedalOutOfReach {
    int system = 0;
    int mission = 0;
    int64_t medalScore = 0;
    int64_t most = 0;
};

// A SuccessShip or FailureShip given where that branch ends the game.
struct BranchShipUnused {
    int system = 0;
    bool success = true; // SuccessShip; false: FailureShip
    int ship = 0;
};

inline constexpr size_t kRouteBound = 100000;

struct RouteAnalysis {
    // False for a second-family project (no campaign): everything else is empty.
    bool applies = false;
    std::array<bool, kSystemCapacity> inUse{};   // index: system
    std::array<bool, kSystemCapacity> reached{}; // reached from system 1
    std::array<bool, kSystemCapacity> canEnd{};  // an ending is reachable from it

    std::vector<UnreachableSystem> unreachable;   // ascending by system
    std::vector<NeverEndingSet> neverEnding;      // ascending by lowest system
    std::vector<UnwinnableSystem> unwinnable;     // ascending by system
    std::vector<MedalOutOfReach> medalOutOfReach; // by system, then mission
    std::vector<RouteEnding> endings;             // every system in use that can end the game
    std::vector<BranchShipUnused> branchShips;    // by system, success first

    // Whether any system 1..MaxSystem has cutscene 64; when one has, whether a
    // route reaches one of them.
    bool hasWinningCutscene = false;
    bool winReachable = false;
    int firstWinningSystem = -1; // the lowest system with cutscene 64, or -1

    // Routes from system 1 to an ending, no system repeated. Counting stops
    // at the bound (or when the search has walked bound * 64 steps):
    // routeCountAtLeast then says there are at least routeCount.
    size_t routeCount = 0;
    bool routeCountAtLeast = false;
    int shortest = 0; // systems on the shortest counted route; 0 when there is none
    int longest = 0;  // systems on the longest counted route
    // The kept routes, shortest first (ties in the order found: success before
    // failure), at most `keep` of them.
    std::vector<Route> routes;

    // An error the route analysis finds: a never-ending set, or a winning
    // cutscene no route reaches.
    bool hasError() const { return !neverEnding.empty() || (hasWinningCutscene && !winReachable); }
};

// Linear in systems and branches, except the route enumeration, which stops
// at `routeBound` routes. `keep` limits the routes held in `routes`.
RouteAnalysis analyzeRoutes(const Project& project, size_t routeBound = kRouteBound,
                            size_t keep = kRouteBound);

// "1 →s 2 →f 4 →s end(won)"; an exit both outcomes take reads "4 → end(won)".
std::string routeText(const Route& route);
const char* endingName(EndingKind kind); // "won", "lost", "end"
const char* viaName(RouteVia via);       // "success", "failure", "" for None
// "3 → 5 → 3"
std::string cycleText(const std::vector<int>& cycle);

// The analysis as one JSON object with unreachable, neverEnding, unwinnable,
// endings, routeCount, routeCountAtLeast, shortest, longest and routes (at
// most `limit` of them).
std::string routesJson(const RouteAnalysis& analysis, size_t limit);

} // namespace sl

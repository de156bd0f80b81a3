// routes: every way through the campaign, and where it cannot end or be won.
#include "cli/Cli.h"

#include "core/check/Routes.h"

#include <climits>
#include <cstdio>

namespace slcli {

namespace {

// Joins the numbers with ", " and no separator before the first: {3, 7} gives "3, 7", and an empty
// list gives "".
std::string systemList(const std::vector<int>& systems) {
    std::string out;
    for (int s : systems)
        out += (out.empty() ? "" : ", ") + std::to_string(s);
    return out;
}

// With no route at all the shortest and longest lengths mean nothing, so "none" is printed
// whatever value they hold; otherwise 1 gives "1 system" and 4 gives "4 systems".
std::string lengthText(const sl::RouteAnalysis& r, int systems) {
    if (r.routeCount == 0)
        return "none";
    return std::to_string(systems) + (systems == 1 ? " system" : " systems");
}

void printSummary(const sl::RouteAnalysis& r) {
    int inUse = 0, reached = 0;
    // Index 0 is skipped, so both counts cover systems from 1 upward; reached is read with the
    // indexes of inUse and must be at least as long.
    for (size_t s = 1; s < r.inUse.size(); ++s) {
        inUse += r.inUse[s] ? 1 : 0;
        reached += r.reached[s] ? 1 : 0;
    }
    std::printf("Systems reached: %d of %d in use\n", reached, inUse);
    std::string endings;
    for (const sl::RouteEnding& e : r.endings)
        endings += (endings.empty() ? "" : ", ") + std::to_string(e.system) + " " + sl::endingName(e.kind);
    std::printf("Endings: %s\n", endings.empty() ? "none" : endings.c_str());
    // When counting stopped at its bound, the count is only a lower limit and is printed as "at
    // least N".
    std::printf("Routes: %s%zu\n", r.routeCountAtLeast ? "at least " : "", r.routeCount);
    std::printf("Shortest: %s\n", lengthText(r, r.shortest).c_str());
    std::printf("Longest: %s\n", lengthText(r, r.longest).c_str());
    for (const sl::UnreachableSystem& u : r.unreachable)
        std::printf("Unreachable: %d%s\n", u.system,
                    u.ledFrom.empty() ? "" : (" (branched to from " + systemList(u.ledFrom) + ")").c_str());
    for (const sl::NeverEndingSet& set : r.neverEnding)
        std::printf("Never ends: %s\n", sl::cycleText(set.cycle).c_str());
    for (const sl::UnwinnableSystem& u : r.unwinnable)
        std::printf("Unwinnable: %d (success score %lld, at most %lld)\n", u.system,
                    static_cast<long long>(u.successScore), static_cast<long long>(u.most));
    // At most one of the two win messages appears; without any winning cutscene, the message about
    // an unreachable win would add nothing.
    if (!r.hasWinningCutscene)
        std::printf("No system has the winning cutscene 64\n");
    else if (!r.winReachable)
        std::printf("No route reaches a winning ending\n");
}

int runRoutes(const Args& a) {
    allowOnly(a, {"limit"}, {"json"});
    // --limit may be 0. Without it, as many routes are kept as the count bound allows; the count
    // itself is always bounded by kRouteBound, and only the listed routes follow --limit.
    const std::optional<int> limit = optionalIntOption(a, "limit", 0, INT_MAX);
    Session s;
    auto project = loadProject(a, 1, "routes needs PROJECT", Start::Open, s);
    const size_t shown = limit ? static_cast<size_t>(*limit) : sl::kRouteBound;
    const sl::RouteAnalysis r = sl::analyzeRoutes(*project, sl::kRouteBound, shown);
    // JSON is written even when the analysis does not apply; only the text form says so in words.
    if (a.flag("json")) {
        std::fputs(sl::routesJson(r, shown).c_str(), stdout);
    } else if (!r.applies) {
        std::printf("The second family has no campaign.\n");
    } else {
        printSummary(r);
        for (const sl::Route& route : r.routes)
            std::printf("%s (%d %s)\n", sl::routeText(route).c_str(), route.missions,
                        route.missions == 1 ? "mission" : "missions");
    }
    // The exit status depends on the analysis alone, so --json and text output give the same
    // status.
    return r.hasError() ? 1 : 0;
}

} // namespace

void addRouteCommands(Registry& r) {
    r.push_back({"routes",
                 "  routes --game G PROJECT [--json] [--limit N]\n"
                 "                                every route through the campaign from system 1:\n"
                 "                                systems reached, endings, the count (at most 100000),\n"
                 "                                the shortest and longest, then one line per route,\n"
                 "                                shortest first, at most N; exit 1 when a route never\n"
                 "                                ends or no route reaches a winning cutscene\n",
                 {"json"},
                 runRoutes});
}

} // namespace slcli

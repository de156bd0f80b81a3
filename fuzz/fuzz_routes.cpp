#include "core/check/Check.h"
#include "core/check/Routes.h"
#include "core/project/Project.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// The bytes build a campaign: the first picks the family, the last system and
// the route bound; then per system a content byte, the two branches (−2 to
// the capacity, so broken ones too), the cutscene and scores. The analysis and
// the check must finish, the count stay within its bound, and every route
// kept must start at system 1, visit no system twice and follow the branches.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    size_t at = 0;
    auto next = [&]() -> int { return at < size ? data[at++] : 0; };
    const int head = next();
    static auto project = std::make_unique<sl::Project>();
    sl::Project& p = *project;
    p.profile.GameType = (head & 1) ? "sl2" : "sl1";
    p.profile.limits = sl::Limits::forFamily(p.profile.family());
    p.profile.limits.MaxSystem = (head >> 1) % sl::kSystemCapacity;
    const size_t bound = static_cast<size_t>(1 + (head >> 6) * 200);
    *p.module = sl::Module{};
    *p.campaign = sl::Campaign{};
    for (int s = 0; s < sl::kSystemCapacity; ++s) {
        const int content = next();
        sl::Mission& mi = p.module->mission(s, 0);
        mi.Spheres[0].Radius = content & 1;
        mi.Spheres[1].Radius = (content >> 1) & 1;
        sl::SeriesBranch& b = p.campaign->system(s).Branch;
        b.SuccessSeries = next() % (sl::kSystemCapacity + 3) - 2;
        b.FailureSeries = next() % (sl::kSystemCapacity + 3) - 2;
        const int cut = next();
        b.Cutscene = cut < 16 ? 64 : cut < 24 ? 65 : -1;
        b.MissionsActive = (content >> 2) % 5 - 1;
        b.SuccessScore = (next() - 64) * 10;
        b.SuccessShip = (content >> 5) - 1;
        p.campaign->mission(s, 0).FlightPathScoring[1] = (content >> 4) * 50;
        p.campaign->mission(s, 0).MedalScore = next() - 32;
    }

    const sl::RouteAnalysis r = sl::analyzeRoutes(p, bound, 50);
    if (r.routeCount > bound || (r.routeCountAtLeast && r.routeCount == 0) || r.routes.size() > 50)
        std::abort();
    for (const sl::Route& route : r.routes) {
        if (route.steps.empty() || route.steps[0].system != 1 ||
            static_cast<int>(route.steps.size()) < r.shortest ||
            static_cast<int>(route.steps.size()) > r.longest)
            std::abort();
        bool seen[sl::kSystemCapacity] = {};
        for (size_t i = 0; i < route.steps.size(); ++i) {
            const int s = route.steps[i].system;
            if (s < 1 || s > p.profile.limits.MaxSystem || seen[s])
                std::abort();
            seen[s] = true;
            if (i > 0) {
                const sl::SeriesBranch& from = p.campaign->system(route.steps[i - 1].system).Branch;
                const int want =
                    route.steps[i].via == sl::RouteVia::Success ? from.SuccessSeries : from.FailureSeries;
                if (want != s)
                    std::abort();
            }
        }
    }
    for (const sl::NeverEndingSet& set : r.neverEnding)
        if (set.cycle.size() < 2 || set.cycle.front() != set.cycle.back())
            std::abort();
    (void)sl::routesJson(r, 50);
    (void)sl::CheckProject(p, p.profile);
    return 0;
}

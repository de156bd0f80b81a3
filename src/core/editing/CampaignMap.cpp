/*
 * Lays out the campaign map. Every branch of systems 1 to the last usable one becomes an edge. A
 * breadth-first walk over the edges that reach usable systems gives each system its column, and
 * rows count up within a column in system order.
 */
#include "core/editing/CampaignMap.h"

#include "core/model/Campaign.h"
#include "core/model/Limits.h"

#include <algorithm>
#include <deque>

namespace sl {

CampaignMapLayout layoutCampaignMap(const Campaign& campaign, const Limits& limits) {
    CampaignMapLayout out;
    // The last system is capped by storage as well as by MaxSystem; below 1, the layout stays
    // empty.
    const int last = std::min(limits.MaxSystem, kSystemCapacity - 1);
    if (last < 1)
        return out;
    auto usable = [&](int s) { return s >= 1 && s <= last; };

    for (int s = 1; s <= last; ++s) {
        const SeriesBranch& b = campaign.system(s).Branch;
        for (bool success : {true, false}) {
            const int to = success ? b.SuccessSeries : b.FailureSeries;
            // A branch of -1 gets no edge; any other value does, marked broken when it is 0 or
            // past the last system.
            if (to == -1)
                continue;
            out.edges.push_back({s, to, success, success ? b.SuccessShip : b.FailureShip, !usable(to)});
        }
    }

    // Breadth first from system 1: the column is the number of branches taken.
    std::vector<int> depth(static_cast<size_t>(last + 1), -1);
    std::deque<int> queue{1};
    depth[1] = 0;
    while (!queue.empty()) {
        const int s = queue.front();
        queue.pop_front();
        // Skipping broken edges also keeps e.to a valid depth index. Each dequeued system scans
        // every edge.
        for (const CampaignMapEdge& e : out.edges)
            if (e.from == s && !e.broken && depth[static_cast<size_t>(e.to)] < 0) {
                depth[static_cast<size_t>(e.to)] = depth[static_cast<size_t>(s)] + 1;
                queue.push_back(e.to);
            }
    }
    int deepest = 0;
    for (int s = 1; s <= last; ++s)
        deepest = std::max(deepest, depth[static_cast<size_t>(s)]);
    bool anyUnreached = false;
    // One row counter per column, plus the extra column deepest + 1 for unreached systems.
    std::vector<int> rows(static_cast<size_t>(deepest + 2), 0);
    for (int s = 1; s <= last; ++s) {
        const int d = depth[static_cast<size_t>(s)];
        const int column = d >= 0 ? d : deepest + 1;
        anyUnreached = anyUnreached || d < 0;
        out.nodes.push_back({s, column, rows[static_cast<size_t>(column)]++, d >= 0});
    }
    // Depths 0, 1 and 2 with one unreached system give 4 columns.
    out.columns = deepest + 1 + (anyUnreached ? 1 : 0);
    return out;
}

} // namespace sl

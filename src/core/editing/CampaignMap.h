#pragma once

#include <vector>

namespace sl {

struct Campaign;
struct Limits;

// Where the boxes and arrows of the campaign map go: systems laid out left to
// right by how many branches it takes to reach them from system 1; systems no
// branch reaches stand in a last column of their own.
struct CampaignMapNode {
    int system = 0;
    int column = 0;
    int row = 0;
    bool reachable = false;
};
struct CampaignMapEdge {
    int from = 0;
    int to = 0; // a system, or the stored value when it points nowhere usable
    bool success = true;
    int ship = -1;       // the ship granted, -1 for none
    bool broken = false; // past MaxSystem or back to system 0
};
struct CampaignMapLayout {
    std::vector<CampaignMapNode> nodes; // systems 1..MaxSystem
    std::vector<CampaignMapEdge> edges;
    int columns = 0;
};

CampaignMapLayout layoutCampaignMap(const Campaign& campaign, const Limits& limits);

} // namespace sl

/*
 * Tests layoutMapLabels and roundGridStep by laying out labels for map points with fixed text
 * sizes and checking the result. The cases cover grouping of close points, placement beside each
 * circle, no overlap on random crowded maps, distance rules on zoomed-out rows, and grid step
 * rounding. The helpers in the anonymous namespace are shared by every test: measure gives the
 * text sizes, overlaps counts intersecting label pairs, and expectEachNamedOnce checks the point
 * indexes the labels carry.
 */
#include "core/editing/MapLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace sl;

namespace {

// 7 px a character, 14 px a line.
std::pair<double, double> measure(const std::string& text) {
    // widest keeps the longest line seen so far and current counts characters in the line being
    // read; a text without a break is one line. Example: "E, F, G,\nH" has an 8-character first
    // line, so it is 56 px wide, and 2 lines make it 28 px high.
    double widest = 0, lines = 1, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            // The pre-increment counts the character just read, so the third character of a line
            // gives a width of 21.
            widest = std::max(widest, ++current * 7);
        }
    }
    return {widest, lines * 14};
}

// Counts unordered pairs once each, since b starts after a: three labels that all overlap give 3.
int overlaps(const std::vector<MapLabel>& labels) {
    int count = 0;
    for (size_t a = 0; a < labels.size(); ++a)
        for (size_t b = a + 1; b < labels.size(); ++b)
            count += labels[a].rect.intersects(labels[b].rect) ? 1 : 0;
    return count;
}

// Every point is named by exactly one label.
void expectEachNamedOnce(const std::vector<MapLabel>& labels, size_t points) {
    // One counter per point index. A point no label names stays at 0 and one named by two labels
    // reaches 2, and both fail.
    std::vector<int> named(points, 0);
    for (const MapLabel& l : labels)
        for (int p : l.points)
            ++named[static_cast<size_t>(p)];
    for (size_t i = 0; i < points; ++i)
        EXPECT_EQ(named[i], 1) << "point " << i;
}

} // namespace

// Points at one spot (or nearer than a line) share a label; the others get
// their own, and no two labels overlap.
TEST(MapLabels, PointsAtOneSpotShareALabel) {
    // C is 5 px right of and 4 px below A and B, nearer than one 14 px line, so it joins them; D
    // is 60 px away and gets its own label.
    const std::vector<MapLabelPoint> points = {
        {100, 100, 6, "A"}, {100, 100, 6, "B"}, {105, 104, 6, "C"}, // one spot
        {160, 100, 6, "D"},                                         // apart
        {300, 300, 6, "E"}, {300, 300, 6, "F"}, {300, 300, 6, "G"}, {300, 300, 6, "H"},
    };
    const std::vector<MapLabel> labels = layoutMapLabels(points, measure);
    // The expected groups come in the order of each group's first point: A's group, then D, then
    // E's group.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "A, B, C");
    EXPECT_EQ(labels[0].points, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(labels[1].text, "D");
    // Four names at three to a line make two lines, so the rect is 2 × 14 = 28 px high.
    EXPECT_EQ(labels[2].text, "E, F, G,\nH") << "three names to a line";
    EXPECT_EQ(labels[2].rect.h, 28);
    EXPECT_EQ(overlaps(labels), 0);
}

// A label goes beside its circle where it widens the map least (right
// first), further out when every near place is taken; obstacles are avoided
// while there is room.
TEST(MapLabels, PlacesBesideTheCircle) {
    // expectLast is compared with the last label, the one for the last point listed.
    struct Case {
        const char* what;
        std::vector<MapLabelPoint> points;
        std::vector<MapRect> obstacles;
        MapRect expectLast;
    };
    // The expected rects sit 3 px past the circle's edge and are centred on the point's height.
    // "Nav" is 21 × 14, so alone it goes to x 100 + 10 + 3 = 113 and y 100 − 7 = 93. Pushed left
    // by the badge it goes to 100 − 10 − 3 − 21 = 66. X, with radius 2, lands at 120 + 2 + 3 =
    // 125.
    const std::vector<Case> cases = {
        {"alone: right", {{100, 100, 10, "Nav"}}, {}, {113, 93, 21, 14}},
        {"a point on the right: left, the point's own label right of it",
         {{100, 100, 10, "Nav"}, {120, 100, 2, "X"}},
         {},
         {125, 93, 7, 14}},
        {"badge on the right: left", {{100, 100, 10, "Nav"}}, {{112, 90, 18, 18}}, {66, 93, 21, 14}},
        {"huge circle: outside it", {{100, 100, 5000, "Nav"}}, {}, {5103, 93, 21, 14}},
    };
    // Only the last label's position is compared; its size follows from measure.
    for (const Case& c : cases) {
        const std::vector<MapLabel> labels = layoutMapLabels(c.points, measure, c.obstacles);
        const MapRect r = labels.back().rect;
        EXPECT_DOUBLE_EQ(r.x, c.expectLast.x) << c.what;
        EXPECT_DOUBLE_EQ(r.y, c.expectLast.y) << c.what;
        EXPECT_EQ(overlaps(labels), 0) << c.what;
    }
}

// Crowded maps of every density: never an overlap, every point named once.
TEST(MapLabels, CrowdedMapsNeverOverlap) {
    // A fixed seed, so every run draws the same maps.
    uint32_t state = 12345;
    auto next = [&state](int k) {
        // Unsigned 32-bit arithmetic wraps, which keeps state in range. (state × k) >> 32 then
        // maps it into [0, k).
        state = state * 134775813u + 1u;
        return static_cast<int>((static_cast<uint64_t>(state) * static_cast<uint64_t>(k)) >> 32);
    };
    // With spread 0, next(1) is always 0, so all 26 points sit on one spot; larger spreads thin
    // the map out.
    for (int spread : {0, 20, 60, 200, 600})
        for (int round = 0; round < 20; ++round) {
            std::vector<MapLabelPoint> points;
            for (int i = 0; i < 26; ++i)
                points.push_back({static_cast<double>(next(spread + 1)),
                                  static_cast<double>(next(spread + 1)), static_cast<double>(4 + next(60)),
                                  std::to_string(i) + ": Nav " + std::to_string(i)});
            // A 6 × 6 obstacle centred on every point, so no label may cover any point's marker.
            std::vector<MapRect> obstacles;
            for (const MapLabelPoint& p : points)
                obstacles.push_back({p.x - 3, p.y - 3, 6, 6});
            const std::vector<MapLabel> labels = layoutMapLabels(points, measure, obstacles);
            EXPECT_EQ(overlaps(labels), 0) << "spread " << spread << " round " << round;
            expectEachNamedOnce(labels, points.size());
        }
}

// A zoomed-out map: circles a few pixels apart, names longer than the gaps.
// Every label stays outside the circles it names and nearer to its own point
// than to any other, so none reads as the name of its neighbour.
TEST(MapLabels, NeverInsideItsCircleNorBesideAnother) {
    // Puts count points on one horizontal line, gap px apart, each with a long name so that the
    // labels are wider than the gaps.
    auto row = [](int count, double gap, double radius) {
        std::vector<MapLabelPoint> points;
        for (int i = 0; i < count; ++i)
            points.push_back(
                {100 + i * gap, 100, radius, std::to_string(i) + ": Navigation " + std::to_string(i)});
        return points;
    };
    struct Case {
        const char* what;
        std::vector<MapLabelPoint> points;
    };
    const std::vector<Case> cases = {
        {"two side by side", row(2, 40, 6)},
        {"a row of five", row(5, 30, 4)},
        {"a row of circles nearly touching", row(4, 50, 22)},
        {"a close pair shares a label outside both circles", {{100, 100, 10, "A"}, {110, 100, 10, "B"}}},
        {"a pair and a neighbour", {{100, 100, 8, "Alpha"}, {108, 104, 8, "Beta"}, {140, 100, 8, "Gamma"}}},
        {"a cross",
         {{100, 100, 5, "Centre"},
          {100, 60, 5, "North"},
          {100, 140, 5, "South"},
          {60, 100, 5, "West"},
          {140, 100, 5, "East"}}},
        {"a large circle among small ones",
         {{100, 100, 60, "Base"}, {175, 100, 4, "Outpost"}, {100, 175, 4, "Relay"}}},
    };
    // Distance from a point to the nearest part of the rect, 0 when the point is inside or on it.
    // On each axis it takes the gap beyond whichever side the point lies past.
    auto distance = [](const MapRect& r, const MapLabelPoint& p) {
        const double dx = std::max({r.x - p.x, 0.0, p.x - (r.x + r.w)});
        const double dy = std::max({r.y - p.y, 0.0, p.y - (r.y + r.h)});
        return std::hypot(dx, dy);
    };
    for (const Case& c : cases) {
        const std::vector<MapLabel> labels = layoutMapLabels(c.points, measure);
        EXPECT_EQ(overlaps(labels), 0) << c.what;
        expectEachNamedOnce(labels, c.points.size());
        for (const MapLabel& l : labels) {
            // The label's end nearest its own point.
            const MapLabelPoint* own = nullptr;
            // Each named point must be at least its radius from the label, so the label stays
            // outside the circle. own becomes the named point nearest to the rect.
            for (int i : l.points) {
                const MapLabelPoint& p = c.points[static_cast<size_t>(i)];
                EXPECT_GE(distance(l.rect, p), p.radius) << c.what << ": " << l.text << " inside its circle";
                if (!own || distance(l.rect, p) < distance(l.rect, *own))
                    own = &p;
            }
            // Clamping own's centre into the rect gives the rect's point nearest to it. Every
            // other distance is measured from this anchor.
            const MapLabelPoint anchor{std::clamp(own->x, l.rect.x, l.rect.x + l.rect.w),
                                       std::clamp(own->y, l.rect.y, l.rect.y + l.rect.h), 0, ""};
            const double mine = std::hypot(own->x - anchor.x, own->y - anchor.y);
            // Each point the label does not name must be strictly farther from the anchor than
            // own, and must not lie inside or on the rect.
            for (size_t q = 0; q < c.points.size(); ++q) {
                if (std::find(l.points.begin(), l.points.end(), static_cast<int>(q)) != l.points.end())
                    continue;
                const MapLabelPoint& other = c.points[q];
                EXPECT_GT(std::hypot(other.x - anchor.x, other.y - anchor.y), mine)
                    << c.what << ": " << l.text << " nearer to " << other.text;
                EXPECT_GT(distance(l.rect, other), 0) << c.what << ": " << l.text << " over " << other.text;
            }
        }
    }
}

// Each expected step is the smallest of 1, 2 or 5 times a power of ten that is at least the
// minimum; anything up to 1, including 0 and negatives, gives 1. Example: 1001 is past 1000, so it
// gives 2000; 71000 is past 50000, so it gives 100000.
TEST(MapLabels, RoundGridSteps) {
    const std::vector<std::pair<double, double>> cases = {
        {0, 1},   {-5, 1},   {0.3, 1},    {1, 1},       {1.2, 2},     {2, 2},       {2.01, 5},
        {4.9, 5}, {5.1, 10}, {999, 1000}, {1000, 1000}, {1001, 2000}, {3456, 5000}, {71000, 100000},
    };
    for (const auto& [minimum, step] : cases)
        EXPECT_DOUBLE_EQ(roundGridStep(minimum), step) << minimum;
}

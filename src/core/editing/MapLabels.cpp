#include "core/editing/MapLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace sl {

namespace {

constexpr double kGap = 3; // between a circle and its label
constexpr int kNamesPerLine = 3;
constexpr int kRings = 10;

int findRoot(std::vector<int>& parent, int i) {
    while (parent[static_cast<size_t>(i)] != i) {
        parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        i = parent[static_cast<size_t>(i)];
    }
    return i;
}

std::string stackedText(const std::vector<MapLabelPoint>& points, const std::vector<int>& group) {
    std::string text;
    for (size_t i = 0; i < group.size(); ++i) {
        if (i > 0)
            text += i % kNamesPerLine == 0 ? ",\n" : ", ";
        text += points[static_cast<size_t>(group[i])].text;
    }
    return text;
}

constexpr size_t kPlaces = 8; // around a circle at one distance

MapRect united(const MapRect& a, const MapRect& b) {
    const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// How far a point is from a rectangle (0 inside it).
double distance(const MapRect& r, double px, double py) {
    const double dx = std::max({r.x - px, 0.0, px - (r.x + r.w)});
    const double dy = std::max({r.y - py, 0.0, py - (r.y + r.h)});
    return std::hypot(dx, dy);
}

// Whether a label's anchor (its point nearest the group's nearest point) is
// nearer to the group than to any other point, and covers no other point.
bool ownsAnchor(const MapRect& t, const std::vector<MapLabelPoint>& points, const std::vector<int>& group,
                const std::vector<bool>& inGroup) {
    const MapLabelPoint* own = nullptr;
    for (int i : group) {
        const MapLabelPoint& p = points[static_cast<size_t>(i)];
        if (!own || distance(t, p.x, p.y) < distance(t, own->x, own->y))
            own = &p;
    }
    const double ax = std::clamp(own->x, t.x, t.x + t.w), ay = std::clamp(own->y, t.y, t.y + t.h);
    const double mine = std::hypot(own->x - ax, own->y - ay);
    for (size_t q = 0; q < points.size(); ++q) {
        if (inGroup[q])
            continue;
        const MapLabelPoint& p = points[q];
        if (std::hypot(p.x - ax, p.y - ay) <= mine || distance(t, p.x, p.y) == 0)
            return false;
    }
    return true;
}

// How much area a label adds to what the map covers.
double growth(const MapRect& extent, const MapRect& label) {
    const MapRect u = united(extent, label);
    return u.w * u.h - extent.w * extent.h;
}

// The places tried for a label of w x h beside a circle, nearest first.
std::vector<MapRect> candidates(double cx, double cy, double r, double w, double h) {
    std::vector<MapRect> out;
    const double d = std::cos(std::numbers::pi / 4);
    for (int ring = 0; ring < kRings; ++ring) {
        const double o = r + kGap + ring * (h + kGap);
        out.push_back({cx + o, cy - h / 2, w, h});             // right
        out.push_back({cx - o - w, cy - h / 2, w, h});         // left
        out.push_back({cx - w / 2, cy - o - h, w, h});         // above
        out.push_back({cx - w / 2, cy + o, w, h});             // below
        out.push_back({cx + o * d, cy - o * d - h, w, h});     // above right
        out.push_back({cx + o * d, cy + o * d, w, h});         // below right
        out.push_back({cx - o * d - w, cy - o * d - h, w, h}); // above left
        out.push_back({cx - o * d - w, cy + o * d, w, h});     // below left
    }
    return out;
}

} // namespace

std::vector<MapLabel> layoutMapLabels(const std::vector<MapLabelPoint>& points, const MeasureText& measure,
                                      const std::vector<MapRect>& obstacles) {
    std::vector<MapLabel> labels;
    if (points.empty())
        return labels;
    const double line = std::max(1.0, measure("Ag").second);
    const int n = static_cast<int>(points.size());
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const MapLabelPoint &p = points[static_cast<size_t>(a)], &q = points[static_cast<size_t>(b)];
            if (std::hypot(p.x - q.x, p.y - q.y) < line)
                parent[static_cast<size_t>(findRoot(parent, b))] = findRoot(parent, a);
        }
    std::vector<std::vector<int>> groups;
    std::vector<int> groupOf(static_cast<size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const int root = findRoot(parent, i);
        if (groupOf[static_cast<size_t>(root)] < 0) {
            groupOf[static_cast<size_t>(root)] = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[static_cast<size_t>(groupOf[static_cast<size_t>(root)])].push_back(i);
    }

    // What the map covers so far: every point and the names placed.
    MapRect extent{points[0].x, points[0].y, 0, 0};
    for (const MapLabelPoint& p : points)
        extent = united(extent, {p.x, p.y, 0, 0});
    auto hitsLabel = [&](const MapRect& r) {
        return std::any_of(labels.begin(), labels.end(),
                           [&](const MapLabel& l) { return l.rect.intersects(r); });
    };
    auto hitsObstacle = [&](const MapRect& r) {
        return std::any_of(obstacles.begin(), obstacles.end(),
                           [&](const MapRect& o) { return o.intersects(r); });
    };
    for (const std::vector<int>& group : groups) {
        MapLabel label;
        label.points = group;
        label.text =
            group.size() == 1 ? points[static_cast<size_t>(group[0])].text : stackedText(points, group);
        const auto [w, h] = measure(label.text);
        // The group's middle and the circle round it that holds all of its circles.
        double cx = 0, cy = 0, r = 0;
        for (int i : group) {
            cx += points[static_cast<size_t>(i)].x;
            cy += points[static_cast<size_t>(i)].y;
        }
        cx /= static_cast<double>(group.size());
        cy /= static_cast<double>(group.size());
        for (int i : group) {
            const MapLabelPoint& p = points[static_cast<size_t>(i)];
            r = std::max(r, std::hypot(p.x - cx, p.y - cy) + p.radius);
        }
        // Outside its own circle, however large: a name inside a circle reads
        // as the name of the circle.
        const std::vector<MapRect> tries = candidates(cx, cy, r, w, h);
        std::vector<bool> inGroup(points.size(), false);
        for (int i : group)
            inGroup[static_cast<size_t>(i)] = true;
        // Read as the name of its own point: the label's end nearest that
        // point is nearer to it than to any other, and no other point lies
        // under the label.
        auto nearestOwn = [&](const MapRect& t) { return ownsAnchor(t, points, group, inGroup); };
        auto clearOfCircles = [&](const MapRect& t) {
            for (size_t q = 0; q < points.size(); ++q)
                if (!inGroup[q] && distance(t, points[q].x, points[q].y) < points[q].radius)
                    return false;
            return true;
        };
        // Of the free places at the nearest distance, the one that widens the
        // map least (a name at the edge goes inwards); right, left, above,
        // below, then the corners when several do equally.
        auto pick = [&](auto&& free) {
            for (size_t ring = 0; ring < tries.size(); ring += kPlaces) {
                auto best = tries.end();
                double bestGrowth = 0;
                for (auto t = tries.begin() + static_cast<std::ptrdiff_t>(ring);
                     t != tries.begin() + static_cast<std::ptrdiff_t>(ring + kPlaces); ++t)
                    if (free(*t)) {
                        const double g = growth(extent, *t);
                        if (best == tries.end() || g < bestGrowth - 1e-9) {
                            best = t;
                            bestGrowth = g;
                        }
                    }
                if (best != tries.end())
                    return best;
            }
            return tries.end();
        };
        // Each pass gives up one wish, the label's own place last.
        auto clear = pick([&](const MapRect& t) {
            return !hitsLabel(t) && !hitsObstacle(t) && clearOfCircles(t) && nearestOwn(t);
        });
        if (clear == tries.end())
            clear =
                pick([&](const MapRect& t) { return !hitsLabel(t) && clearOfCircles(t) && nearestOwn(t); });
        if (clear == tries.end())
            clear = pick([&](const MapRect& t) { return !hitsLabel(t) && nearestOwn(t); });
        if (clear == tries.end())
            clear = pick([&](const MapRect& t) { return !hitsLabel(t); });
        if (clear != tries.end()) {
            label.rect = *clear;
        } else {
            // Under its circle and everything placed so far: always free.
            double bottom = cy + r;
            for (const MapLabel& l : labels)
                bottom = std::max(bottom, l.rect.y + l.rect.h);
            label.rect = {cx - w / 2, bottom + kGap, w, h};
        }
        extent = united(extent, label.rect);
        labels.push_back(std::move(label));
    }
    return labels;
}

double roundGridStep(double minimum) {
    if (!(minimum > 1))
        return 1;
    if (!std::isfinite(minimum))
        return 1e12;
    double power = std::pow(10.0, std::floor(std::log10(minimum)));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * power >= minimum * (1 - 1e-12))
                return m * power;
        power *= 10;
    }
}

} // namespace sl

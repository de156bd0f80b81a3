#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sl {

// A rectangle in screen pixels, y growing downwards.
struct MapRect {
    double x = 0, y = 0, w = 0, h = 0;
    // Touching edges do not count: labels may sit side by side.
    bool intersects(const MapRect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// A point of the map to name: its centre and circle radius in pixels at the
// current zoom, and its own label text.
struct MapLabelPoint {
    double x = 0, y = 0, radius = 0;
    std::string text;
};

// One label drawn: the points it names (in the order given) and where it goes.
struct MapLabel {
    std::vector<int> points;
    std::string text;
    MapRect rect;
};

// Width and height in pixels of a text, which may hold line breaks.
using MeasureText = std::function<std::pair<double, double>(const std::string&)>;

// Names every point once without two labels overlapping. Points closer than
// a text line's height share one label ("A, B, C", three to a line); every
// other label goes outside its circle (right, left, above, below, then the
// corners, then further out), nearer to its own point than to any other,
// avoiding other circles and the obstacles (markers, badges) where it can. A
// label that finds no room near its point goes under its circle and all others.
std::vector<MapLabel> layoutMapLabels(const std::vector<MapLabelPoint>& points, const MeasureText& measure,
                                      const std::vector<MapRect>& obstacles = {});

// The grid spacing in map units: the smallest 1, 2 or 5 times a power of ten
// that is at least `minimum` units (at least 1).
double roundGridStep(double minimum);

} // namespace sl

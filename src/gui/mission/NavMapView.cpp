/*
 * Draws the selected mission as a 2D projection of its nav points, with a badge counting listed
 * ships, solid flight-plan arrows and dashed trigger arrows; a drag on a circle moves a nav point
 * and the wheel zooms. Document notices never redraw directly: scheduleRebuild merges them into
 * one queued rebuild and holds it back while a circle is grabbed, because rebuild clears the scene
 * and would delete the item under the mouse. rebuild records each circle as a Spot; layoutLabels
 * places names for a given zoom, and placeLabels creates them and sets the scene rect. Until the
 * user zooms, rebuilds and resizes refit through fitAll. NavMapPanel adds a projection chooser, a
 * fit button and a hint around the view.
 */
#include "gui/mission/NavMapView.h"

#include "core/check/Check.h"
#include "core/editing/ListRules.h"
#include "core/editing/MissionRules.h"
#include "core/project/Project.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace slgui {

namespace {

// The fill is mostly transparent (alpha 40), so overlapping circles and the grid stay visible
// through it.
const QColor kNavFill(70, 130, 200, 40);
const QColor kNavPen(40, 90, 160);
const QColor kSelectedPen(220, 120, 0);
const QColor kPlanPen(30, 120, 60);
const QColor kTriggerPen(170, 60, 150);
const QColor kBadgeFill(200, 50, 50);
const QColor kGridPen(222, 226, 234);
const QColor kAxisPen(190, 196, 210);
// The badge radius is in pixels, because the badge ignores transformations; layoutLabels uses the
// same radius for the badge's obstacle box.
constexpr double kBadgeRadius = 9;
// Circles up to this size in pixels are kept clear of other names.
constexpr double kSmallCircle = 24;

// A nav point's circle; a drag moves it and a press selects it.
class NavPointItem : public QGraphicsEllipseItem {
public:
    NavPointItem(NavMapView& view, int index, double radius) : view_(view), index_(index) {
        // The rectangle is centred on the item's origin, so setPos places the circle's centre.
        setRect(-radius, -radius, 2 * radius, 2 * radius);
        setFlags(ItemIsMovable | ItemIsSelectable);
        setCursor(Qt::OpenHandCursor);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    int index() const { return index_; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        // start_ tells a drag from a plain click on release. Grabbing is set before
        // navPointPressed, whose selection change schedules a rebuild, so that the rebuild waits
        // until the button is released.
        start_ = pos();
        view_.setGrabbing(true);
        QGraphicsEllipseItem::mousePressEvent(event);
        view_.navPointPressed(index_);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
        QGraphicsEllipseItem::mouseReleaseEvent(event);
        // The map is drawn anew once the edit lands, never from inside this handler.
        if (pos() != start_)
            view_.moveNavPoint(index_, pos(), event->modifiers() & Qt::ShiftModifier);
        // Cleared last: any rebuild still waiting is queued again through scheduleRebuild and runs
        // after this handler returns.
        view_.setGrabbing(false);
    }

private:
    NavMapView& view_;
    int index_;
    QPointF start_;
};

// A line with a head at its end, shortened so it meets the circles' edges.
QGraphicsPathItem* arrow(QPointF from, QPointF to, double fromRadius, double toRadius, const QPen& pen) {
    const QLineF full(from, to);
    const double len = full.length();
    QPainterPath path;
    // When the circles touch or overlap, a plain centre-to-centre line without a head is drawn.
    // Otherwise the line is trimmed by both radii: from (0,0) to (100,0) with radii 10 and 20, it
    // runs from (10,0) to (80,0).
    if (len <= fromRadius + toRadius + 1e-6) {
        path.moveTo(from);
        path.lineTo(to);
    } else {
        const QPointF a = full.pointAt(fromRadius / len), b = full.pointAt(1.0 - toRadius / len);
        path.moveTo(a);
        path.lineTo(b);
        const double head = 12.0;
        // The angle points from the tip back toward the start, and the two 12-unit strokes leave
        // it at ±0.45 radians to form the head.
        const double angle = std::atan2(a.y() - b.y(), a.x() - b.x());
        path.moveTo(b);
        path.lineTo(b + QPointF(std::cos(angle + 0.45) * head, std::sin(angle + 0.45) * head));
        path.moveTo(b);
        path.lineTo(b + QPointF(std::cos(angle - 0.45) * head, std::sin(angle - 0.45) * head));
    }
    auto* item = new QGraphicsPathItem(path);
    item->setPen(pen);
    // A z value of -1 keeps arrows behind the circles, so presses land on the circles.
    item->setZValue(-1);
    return item;
}

} // namespace

NavMapView::NavMapView(ProjectDocument& doc, QWidget* parent) : QGraphicsView(parent), doc_(doc) {
    setObjectName(QStringLiteral("NavMap"));
    scene_ = new QGraphicsScene(this);
    setScene(scene_);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // The wheel keeps the point under the pointer in place itself (see wheelEvent).
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setBackgroundBrush(QColor(250, 250, 252));
    setMinimumSize(200, 160);
    setZoomed(false);
    // A refit marks the next rebuild to fit the zoom anew instead of keeping the user's zoom.
    auto refit = [this] {
        fitPending_ = true;
        scheduleRebuild();
    };
    connect(&doc_, &ProjectDocument::projectReplaced, this, refit);
    connect(&doc_, &ProjectDocument::contentReplaced, this, refit);
    connect(&doc_, &ProjectDocument::selectionChanged, this, &NavMapView::scheduleRebuild);
    connect(&doc_, &ProjectDocument::changed, this, &NavMapView::fieldChanged);
    // A mission replaced as a whole may lie anywhere: the zoom of the old one means nothing.
    connect(&doc_, &ProjectDocument::missionReplaced, this, [this, refit](int system, int mission) {
        if (system == shownSystem_ && mission == shownMission_)
            refit();
        else
            scheduleRebuild();
    });
}

void NavMapView::setProjection(MapProjection projection) {
    // The same projection is ignored. A new one changes every position, so the map is refitted and
    // rebuilt at once rather than queued.
    if (projection == projection_)
        return;
    projection_ = projection;
    fitPending_ = true;
    rebuild();
}

// Divides world coordinates by kScale into scene units and negates the second axis, because scene
// y grows downward. For example, in XZ a centre with x 500 and z 200 lands at (500/kScale,
// -200/kScale).
QPointF NavMapView::project(int x, int y, int z) const {
    // Up on the screen is the positive second axis.
    switch (projection_) {
    case MapProjection::XY:
        return {x / kScale, -y / kScale};
    case MapProjection::XZ:
        return {x / kScale, -z / kScale};
    case MapProjection::YZ:
        return {y / kScale, -z / kScale};
    }
    return {};
}

void NavMapView::fieldChanged(const sl::ItemRef& ref, sl::FieldKey) {
    // Only changes to nav points, flight plans and ship slots of the mission on screen alter the
    // map.
    if (ref.system != shownSystem_ || ref.mission != shownMission_)
        return;
    if (ref.scope == sl::Scope::NavPoint || ref.scope == sl::Scope::FlightPlan ||
        ref.scope == sl::Scope::ShipSlot)
        scheduleRebuild();
}

void NavMapView::scheduleRebuild() {
    // rebuildPending_ stays true until rebuild runs, so many notices in one pass queue a single
    // call. If the timer fires during a drag, the flag stays set, and setGrabbing(false) queues it
    // again.
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Not under a circle being dragged: it would be deleted in the middle of it.
        if (rebuildPending_ && !grabbing_)
            rebuild();
    });
}

void NavMapView::setGrabbing(bool grabbing) {
    grabbing_ = grabbing;
    if (!grabbing && rebuildPending_) {
        // The flag is cleared first; otherwise scheduleRebuild would return early and the rebuild
        // would be lost.
        rebuildPending_ = false;
        scheduleRebuild();
    }
}

void NavMapView::rebuild() {
    rebuildPending_ = false;
    // clear deletes every item, including the labels, which are children of circles; labels_
    // therefore only drops its pointers here and is not deleted.
    scene_->clear();
    labels_.clear();
    spots_.clear();
    drawn_ = 0;
    content_ = QRectF();
    const sl::Project* p = doc_.project();
    const sl::Selection& sel = doc_.selection();
    // With nothing to show, the shown ids become -1, which no notice matches.
    if (!p || !sel.hasMission(p->limits())) {
        shownSystem_ = shownMission_ = -1;
        scene_->setSceneRect(QRectF());
        return;
    }
    // Switching to another mission forces a fit, since the old zoom belongs to the old mission.
    if (sel.system != shownSystem_ || sel.mission != shownMission_)
        fitPending_ = true;
    shownSystem_ = sel.system;
    shownMission_ = sel.mission;
    const sl::Mission& mi = p->module->mission(sel.system, sel.mission);
    const sl::GameFamily family = p->family();
    // Each last index is the lower of the project's limit and the fixed capacity, so the loops
    // below stay inside both.
    const int lastNav = std::min(p->limits().MaxWeypoint, sl::kNavPointCapacity - 1);
    const int lastPlan = std::min(p->limits().MaxFlightPlan, sl::kFlightPlanCapacity - 1);
    const int lastSlot = std::min(p->limits().MaxShipSlot, sl::kShipSlotCapacity - 1);
    // used also rejects negative and too-large numbers, so it can check targets read from the
    // mission data.
    auto used = [&](int n) { return n >= 0 && n <= lastNav && sl::navPointUsed(mi, n); };
    auto centre = [&](int n) {
        const sl::Vec3& c = mi.Spheres[static_cast<size_t>(n)].Center;
        return project(c.X, c.Y, c.Z);
    };
    // A circle small enough to see even at radius 0.
    auto radius = [&](int n) { return std::max(4.0, mi.Spheres[static_cast<size_t>(n)].Radius / kScale); };

    const QFont labelFont = font();
    for (int n = 0; n <= lastNav; ++n) {
        if (!used(n))
            continue;
        const sl::MissionSphereItem& nav = mi.Spheres[static_cast<size_t>(n)];
        auto* circle = new NavPointItem(*this, n, radius(n));
        const bool selected = n == sel.navPoint;
        QPen outline(selected ? kSelectedPen : kNavPen, selected ? 3 : 1.5);
        outline.setCosmetic(true); // as thin zoomed in as out
        circle->setPen(outline);
        circle->setBrush(kNavFill);
        circle->setPos(centre(n));
        // content_ covers the circles only; fitAll and placeLabels size the view from it plus the
        // labels.
        content_ |= circle->sceneBoundingRect();
        circle->setToolTip(tr("%1 (nav point %2)\nCentre %3, %4, %5 · radius %6 · wave %7")
                               .arg(QString::fromStdString(nav.Name))
                               .arg(n)
                               .arg(nav.Center.X)
                               .arg(nav.Center.Y)
                               .arg(nav.Center.Z)
                               .arg(nav.Radius)
                               .arg(nav.Wave));
        scene_->addItem(circle);
        // The names are placed once the zoom is known.
        const QString name = QString::fromStdString(nav.Name).trimmed();
        // The index of a spot is its position in spots_; the labels from layoutLabels refer to
        // spots by these indexes. The text is "3: Alpha" for nav point 3 named Alpha, and just "3"
        // when the name is blank.
        spots_.push_back(
            {circle, circle->pos(), radius(n),
             name.isEmpty() ? QString::number(n) : QString::number(n) + QStringLiteral(": ") + name, false});
        int ships = 0;
        // Only entries that are in range and point at used slots count: with Ships {2, -1, 7} and
        // lastSlot 5, only slot 2 can count.
        for (int slot : nav.Ships)
            ships += slot >= 0 && slot <= lastSlot && sl::slotUsed(mi, slot, family) ? 1 : 0;
        if (ships > 0) {
            spots_.back().badge = true;
            // The badge keeps its size whatever the zoom.
            auto* badge = new QGraphicsEllipseItem(-kBadgeRadius, -kBadgeRadius, 2 * kBadgeRadius,
                                                   2 * kBadgeRadius, circle);
            badge->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            badge->setBrush(kBadgeFill);
            badge->setPen(Qt::NoPen);
            // The badge sits at 0.7 of the radius right of and above the centre, in scene units,
            // while its own size stays in pixels; layoutLabels reserves the same spot.
            badge->setPos(radius(n) * 0.7, -radius(n) * 0.7);
            badge->setToolTip(tr("%n ship(s) listed", nullptr, ships));
            auto* count = new QGraphicsSimpleTextItem(QString::number(ships), badge);
            QFont small = labelFont;
            small.setBold(true);
            small.setPointSizeF(std::max(6.0, labelFont.pointSizeF() * 0.85));
            count->setFont(small);
            count->setBrush(Qt::white);
            const QRectF r = count->boundingRect();
            count->setPos(-r.width() / 2, -r.height() / 2);
        }
        ++drawn_;
    }

    // The flight plan: from each entry's nav point to the nav point its objective
    // leads to (a ship's objective leads to where the ship is).
    QPen planPen(kPlanPen, 2);
    planPen.setCosmetic(true);
    // Flight plan entry e belongs to nav point e, so the loop stops at the lower of the two last
    // indexes. A negative objective means the entry is empty.
    for (int e = 0; e <= lastPlan && e <= lastNav; ++e) {
        const sl::MissionFlightPathItem& fp = mi.FlightPath[static_cast<size_t>(e)];
        if (fp.Objective < 0 || !used(e))
            continue;
        const auto& objectives = p->profile.lists.Objective;
        // An objective number beyond the profile's list is treated as not reading "none".
        const bool none = fp.Objective < static_cast<int>(objectives.size()) &&
                          sl::readsNone(objectives[static_cast<size_t>(fp.Objective)]);
        int to = -1;
        switch (sl::objectiveTarget(fp.Objective, none)) {
        case sl::ObjectiveTarget::NavPointList:
            to = fp.Target;
            break;
        case sl::ObjectiveTarget::ShipList:
            if (fp.Target >= 0 && fp.Target <= lastSlot && sl::slotUsed(mi, fp.Target, family))
                to = mi.Ships[static_cast<size_t>(fp.Target)].Sphere;
            break;
        case sl::ObjectiveTarget::Hidden:
            break;
        }
        // to stays -1 for hidden or unused targets, and used(-1) is false; arrows from a nav point
        // to itself are skipped.
        if (used(to) && to != e) {
            auto* a = arrow(centre(e), centre(to), radius(e), radius(to), planPen);
            a->setToolTip(QString::fromStdString(fp.Text));
            scene_->addItem(a);
        }
    }
    QPen triggerPen(kTriggerPen, 1.5, Qt::DashLine);
    triggerPen.setCosmetic(true);
    for (int n = 0; n <= lastNav; ++n) {
        if (!used(n))
            continue;
        for (const sl::TriggerPair& t : mi.Spheres[static_cast<size_t>(n)].Triggers)
            if (t.Action >= 0 && used(t.Sphere) && t.Sphere != n) {
                auto* a = arrow(centre(n), centre(t.Sphere), radius(n), radius(t.Sphere), triggerPen);
                const auto& actions = p->profile.lists.Triggers;
                if (t.Action < static_cast<int>(actions.size()))
                    a->setToolTip(QString::fromStdString(actions[static_cast<size_t>(t.Action)]));
                scene_->addItem(a);
            }
    }
    // The user's zoom is kept only once they have zoomed and no fit is pending; then only the
    // names are laid out again.
    if (fitPending_ || !zoomed_)
        fitAll();
    else
        placeLabels(layoutLabels(zoom()), zoom());
}

// Works in pixels: scene positions and radii are multiplied by the zoom, so that font-sized names
// can be compared with them. A small circle blocks names over its whole square, while a large one
// blocks only a 6-pixel square at its centre. For example, r = 10 gives a 20 by 20 box, and r =
// 100 gives 6 by 6.
std::vector<sl::MapLabel> NavMapView::layoutLabels(double zoom) const {
    std::vector<sl::MapLabelPoint> points;
    std::vector<sl::MapRect> obstacles;
    for (const Spot& spot : spots_) {
        const double x = spot.centre.x() * zoom, y = spot.centre.y() * zoom, r = spot.radius * zoom;
        points.push_back({x, y, r, spot.text.toStdString()});
        // Small circles stay visible; of a large one only its middle matters.
        const double keep = r <= kSmallCircle ? r : 3;
        obstacles.push_back({x - keep, y - keep, 2 * keep, 2 * keep});
        if (spot.badge)
            obstacles.push_back(
                {x + 0.7 * r - kBadgeRadius, y - 0.7 * r - kBadgeRadius, 2 * kBadgeRadius, 2 * kBadgeRadius});
    }
    const QFont labelFont = font();
    auto measure = [&labelFont](const std::string& text) {
        // Measured as the item that draws it measures itself.
        QGraphicsSimpleTextItem probe(QString::fromStdString(text));
        probe.setFont(labelFont);
        const QRectF r = probe.boundingRect();
        return std::pair<double, double>(r.width(), r.height());
    };
    return sl::layoutMapLabels(points, measure, obstacles);
}

QRectF NavMapView::labelledBounds(const std::vector<sl::MapLabel>& labels, double zoom) const {
    // The pixel rectangles of the labels are divided by the zoom back into scene units and joined
    // with the circles' bounds.
    QRectF bounds = content_;
    for (const sl::MapLabel& l : labels)
        bounds |= QRectF(l.rect.x / zoom, l.rect.y / zoom, l.rect.w / zoom, l.rect.h / zoom);
    return bounds;
}

void NavMapView::placeLabels(const std::vector<sl::MapLabel>& labels, double zoom) {
    // Old labels are deleted explicitly because their parent circles survive here, unlike in
    // rebuild.
    qDeleteAll(labels_);
    labels_.clear();
    for (const sl::MapLabel& l : labels) {
        if (l.points.empty())
            continue;
        // Carried by the first circle it names, so it follows a drag; its
        // size stays in pixels whatever the zoom.
        const Spot& owner = spots_[static_cast<size_t>(l.points.front())];
        auto* label = new QGraphicsSimpleTextItem(QString::fromStdString(l.text), owner.circle);
        label->setFont(font());
        label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        label->setAcceptedMouseButtons(Qt::NoButton);
        // The offset is the label's pixel position minus the owner's centre in pixels. Because the
        // label ignores transformations, it is applied in pixels from the circle. For example, a
        // centre at (10,5) at zoom 2 is (20,10) px, and a label at (30,4) gets the offset (10,-6).
        label->setTransform(QTransform::fromTranslate(l.rect.x - owner.centre.x() * zoom,
                                                      l.rect.y - owner.centre.y() * zoom));
        labels_.push_back(label);
    }
    if (spots_.empty()) {
        scene_->setSceneRect(QRectF());
        return;
    }
    // Exactly what is drawn and a small margin: scroll bars show only when that
    // is larger than the view.
    const double margin = kFitMargin / zoom;
    scene_->setSceneRect(labelledBounds(labels, zoom).adjusted(-margin, -margin, margin, margin));
}

double NavMapView::gridStep() const {
    const double z = zoom();
    // The step is the world distance that covers kMinGridPixels on screen: pixels are divided by
    // the zoom into scene units and multiplied by kScale into world units, then rounded by
    // roundGridStep. Without a positive zoom, 1 is used instead.
    return sl::roundGridStep(z > 0 ? kMinGridPixels * kScale / z : 1);
}

QString NavMapView::scaleBarText() const {
    // Rounded to whole units and written with the locale's digit grouping (%L1).
    return tr("%L1 units").arg(static_cast<qlonglong>(std::llround(gridStep())));
}

void NavMapView::drawBackground(QPainter* painter, const QRectF& rect) {
    painter->fillRect(rect, backgroundBrush());
    const double step = gridStep() / kScale;
    // The !(step > 0) test also catches NaN. The grid is skipped when more than 4000 lines would
    // be drawn across or down.
    if (!(step > 0) || rect.width() / step > 4000 || rect.height() / step > 4000)
        return;
    QPen grid(kGridPen, 0);
    QPen axis(kAxisPen, 0);
    // Starts at the multiple of the step at or before the left edge; the line within half a step
    // of 0 is drawn as the axis. A pen width of 0 gives one-pixel lines at any zoom.
    for (double x = std::floor(rect.left() / step) * step; x <= rect.right(); x += step) {
        painter->setPen(std::abs(x) < step / 2 ? axis : grid);
        painter->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    }
    for (double y = std::floor(rect.top() / step) * step; y <= rect.bottom(); y += step) {
        painter->setPen(std::abs(y) < step / 2 ? axis : grid);
        painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
}

// The scale bar, in the corner of the view: one grid spacing long, in pixels
// that do not change with the zoom.
void NavMapView::drawForeground(QPainter* painter, const QRectF&) {
    if (spots_.empty())
        return;
    // One grid step in scene units times the zoom gives its length in pixels. resetTransform makes
    // the painter draw in viewport pixels, in the bottom-left corner, with a box wide enough for
    // the bar or the text, whichever is longer.
    const double length = gridStep() / kScale * zoom();
    const QString text = scaleBarText();
    painter->save();
    painter->resetTransform();
    painter->setFont(font());
    const QFontMetricsF fm(font());
    const QPointF start(12, viewport()->height() - 10);
    const QRectF box(start.x() - 5, start.y() - fm.height() - 10,
                     std::max(length, fm.horizontalAdvance(text)) + 10, fm.height() + 16);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 210));
    painter->drawRoundedRect(box, 3, 3);
    painter->setPen(QPen(QColor(40, 40, 50), 2, Qt::SolidLine, Qt::FlatCap));
    const QPointF end = start + QPointF(length, 0);
    painter->drawLine(start, end);
    painter->drawLine(start, start - QPointF(0, 5));
    painter->drawLine(end, end - QPointF(0, 5));
    painter->drawText(QPointF(start.x(), start.y() - 8), text);
    painter->restore();
}

void NavMapView::scrollContentsBy(int dx, int dy) {
    QGraphicsView::scrollContentsBy(dx, dy);
    // The scale bar stays where it is while the map moves under it.
    viewport()->update();
}

void NavMapView::setZoomed(bool zoomed) {
    zoomed_ = zoomed;
}

void NavMapView::fitAll() {
    fitPending_ = false;
    // Fitting clears zoomed_, so resizes and rebuilds keep refitting until the user zooms again.
    setZoomed(false);
    if (spots_.empty()) {
        placeLabels({}, 1);
        return;
    }
    // The names keep their size in pixels: the largest zoom at which circles
    // and names fit together is searched for, between the zoom that fits the
    // circles alone and half of it. Names too wide for a narrow view then
    // stick out, and the scroll bars reach them.
    const double roomW = std::max(1.0, viewport()->width() - 2 * kFitMargin);
    const double roomH = std::max(1.0, viewport()->height() - 2 * kFitMargin);
    std::vector<sl::MapLabel> labels;
    // fits writes labels as a side effect, so after any call labels belongs to the zoom last
    // tried.
    auto fits = [&](double z) {
        labels = layoutLabels(z);
        const QRectF b = labelledBounds(labels, z);
        return b.width() * z <= roomW && b.height() * z <= roomH;
    };
    // high is the zoom at which the circles alone fill the room, clamped to the zoom limits; the
    // 1e-3 floor avoids dividing by zero. For example, content of 1000 by 500 in a room of 800 by
    // 600 gives high = min(0.8, 1.2) = 0.8 and low = 0.4.
    double high = std::clamp(
        std::min(roomW / std::max(content_.width(), 1e-3), roomH / std::max(content_.height(), 1e-3)),
        kMinZoom, kMaxZoom);
    double low = std::max(kMinZoom, high / 2);
    double z = high;
    if (!fits(high)) {
        // A geometric bisection of at most 40 rounds, which stops when high and low are within
        // 0.1% of each other. low always holds the fitting side, except at the start, where it is
        // only assumed.
        for (int round = 0; round < 40 && high / low > 1.001; ++round) {
            const double middle = std::sqrt(low * high);
            (fits(middle) ? low : high) = middle;
        }
        z = low;
        // Called again so that labels matches z, since the last middle tried may have been another
        // zoom.
        fits(z);
    }
    setTransform(QTransform::fromScale(z, z));
    placeLabels(labels, z);
    // placeLabels has just set the scene rect, so the view centres on the new bounds.
    centerOn(scene_->sceneRect().center());
}

QPointF NavMapView::navPointPos(int navPoint) const {
    // A linear search over the scene's items. A nav point that is not drawn gives the origin.
    for (QGraphicsItem* item : scene_->items())
        if (auto* nav = dynamic_cast<NavPointItem*>(item); nav && nav->index() == navPoint)
            return nav->pos();
    return {};
}

void NavMapView::navPointPressed(int navPoint) {
    sl::Selection s = doc_.selection();
    s.navPoint = navPoint;
    // A press also switches the selection to tab 0, page 0, which is where MissionTab puts the nav
    // point page.
    s.tab = 0;
    s.page = 0;
    doc_.setSelection(s);
}

void NavMapView::moveNavPoint(int navPoint, QPointF scenePos, bool free) {
    const sl::Project* p = doc_.project();
    const sl::Selection& sel = doc_.selection();
    // When no valid target is left, a rebuild puts the dragged circle back where the data says.
    if (!p || !sel.hasMission(p->limits()) || navPoint < 0 || navPoint > p->limits().MaxWeypoint) {
        scheduleRebuild();
        return;
    }
    auto snap = [free](double world) {
        // Scene units are multiplied by kScale to get world units. Without Shift the value is
        // rounded to a multiple of kSnap, with Shift to a whole unit, and it is clamped so the
        // int32_t cast cannot overflow.
        const double v = free ? std::round(world) : std::round(world / kSnap) * kSnap;
        return static_cast<int32_t>(std::clamp(v, -999999999.0, 999999999.0));
    };
    // The screen's up is negated back, undoing project().
    const int32_t across = snap(scenePos.x() * kScale), up = snap(-scenePos.y() * kScale);
    // The axes follow project(): across is X except in YZ (Y), and up is Z except in XY (Y).
    int acrossAxis = 0, upAxis = 2;
    if (projection_ == MapProjection::XY)
        upAxis = 1;
    else if (projection_ == MapProjection::YZ)
        acrossAxis = 1;
    const sl::ItemRef ref{sl::Scope::NavPoint, sel.system, sel.mission, navPoint};
    std::vector<sl::FieldChange> changes;
    changes.push_back(sl::changeTo(*p, ref, {sl::Field::NavCenter, acrossAxis}, across));
    changes.push_back(sl::changeTo(*p, ref, {sl::Field::NavCenter, upAxis}, up));
    // Both axes go in one applyChanges call, so the move is a single undo step.
    if (!doc_.applyChanges(std::move(changes), tr("Move nav point")))
        scheduleRebuild(); // nothing changed: put the circle back
}

void NavMapView::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120 units. A delta without a vertical part goes to the base class for
    // scrolling.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Each notch multiplies the zoom by 1.2: two notches give 1.44, and one notch back gives
    // 1/1.2.
    const double factor = std::pow(1.2, steps);
    const double current = zoom();
    // Keep the zoom between a whole sector and a single ship's neighbourhood.
    if ((factor > 1 && current > kMaxZoom) || (factor < 1 && current < kMinZoom))
        return;
    const QPoint at = event->position().toPoint();
    // The scene point under the pointer before scaling; after scaling the view centre is shifted
    // by how far that point moved, since the anchor is off.
    const QPointF under = mapToScene(at);
    scale(factor, factor);
    // From now on rebuilds and resizes keep this zoom instead of refitting.
    setZoomed(true);
    // Closer in, names that shared a spot come apart, and the other way round.
    placeLabels(layoutLabels(zoom()), zoom());
    // What was under the pointer stays there.
    centerOn(mapToScene(viewport()->rect().center()) + (under - mapToScene(at)));
    event->accept();
}

// Until the designer zooms, the whole mission stays in view.
void NavMapView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (!zoomed_)
        fitAll();
}

NavMapPanel::NavMapPanel(ProjectDocument& doc, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NavMapPanel"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 4);
    auto* bar = new QHBoxLayout;
    auto* label = new QLabel;
    projection_ = new QComboBox;
    projection_->setObjectName(QStringLiteral("NavMapProjection"));
    // The three entries follow the order of MapProjection, as the cast below assumes. The start
    // index is set before the connection, so it does not reach the view.
    projection_->addItems({QString(), QString(), QString()});
    projection_->setCurrentIndex(1);
    label->setBuddy(projection_);
    fit_ = new QToolButton;
    fit_->setObjectName(QStringLiteral("NavMapFit"));
    auto* hint = new QLabel;
    // The texts are set in this function, and captions_.apply runs it again on each language
    // change.
    captions_.add([this, label, hint] {
        label->setText(tr("View:"));
        projection_->setItemText(0, tr("X–Y (front)"));
        projection_->setItemText(1, tr("X–Z (top)"));
        projection_->setItemText(2, tr("Y–Z (side)"));
        fit_->setText(tr("Fit"));
        fit_->setToolTip(tr("Show the whole mission"));
        hint->setText(tr("Drag to move (Shift: no snap), wheel to zoom"));
    });
    hint->setEnabled(false);
    hint->setWordWrap(true);
    bar->addWidget(label);
    bar->addWidget(projection_);
    bar->addWidget(fit_);
    bar->addStretch();
    v->addLayout(bar);
    view_ = new NavMapView(doc, this);
    v->addWidget(view_, 1);
    v->addWidget(hint);
    connect(projection_, &QComboBox::currentIndexChanged, this,
            [this](int i) { view_->setProjection(static_cast<MapProjection>(std::clamp(i, 0, 2))); });
    // fitAll also clears the zoomed state, so the map follows resizes again.
    connect(fit_, &QToolButton::clicked, view_, &NavMapView::fitAll);
}

void NavMapPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        captions_.apply();
}

void NavMapView::changeEvent(QEvent* event) {
    QGraphicsView::changeEvent(event);
    // The tips of the circles and badges.
    if (event->type() == QEvent::LanguageChange)
        scheduleRebuild();
}

} // namespace slgui

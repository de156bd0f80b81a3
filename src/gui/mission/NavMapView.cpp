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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace slgui {

namespace {

const QColor kNavFill(70, 130, 200, 40);
const QColor kNavPen(40, 90, 160);
const QColor kSelectedPen(220, 120, 0);
const QColor kPlanPen(30, 120, 60);
const QColor kTriggerPen(170, 60, 150);
const QColor kBadgeFill(200, 50, 50);

// A nav point's circle; a drag moves it and a press selects it.
class NavPointItem : public QGraphicsEllipseItem {
public:
    NavPointItem(NavMapView& view, int index, double radius) : view_(view), index_(index) {
        setRect(-radius, -radius, 2 * radius, 2 * radius);
        setFlags(ItemIsMovable | ItemIsSelectable);
        setCursor(Qt::OpenHandCursor);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    int index() const { return index_; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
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
    if (len <= fromRadius + toRadius + 1e-6) {
        path.moveTo(from);
        path.lineTo(to);
    } else {
        const QPointF a = full.pointAt(fromRadius / len), b = full.pointAt(1.0 - toRadius / len);
        path.moveTo(a);
        path.lineTo(b);
        const double head = 12.0;
        const double angle = std::atan2(a.y() - b.y(), a.x() - b.x());
        path.moveTo(b);
        path.lineTo(b + QPointF(std::cos(angle + 0.45) * head, std::sin(angle + 0.45) * head));
        path.moveTo(b);
        path.lineTo(b + QPointF(std::cos(angle - 0.45) * head, std::sin(angle - 0.45) * head));
    }
    auto* item = new QGraphicsPathItem(path);
    item->setPen(pen);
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
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setBackgroundBrush(QColor(250, 250, 252));
    setMinimumSize(200, 160);
    setZoomed(false);
    connect(&doc_, &ProjectDocument::projectReplaced, this, [this] {
        fitPending_ = true;
        scheduleRebuild();
    });
    connect(&doc_, &ProjectDocument::selectionChanged, this, &NavMapView::scheduleRebuild);
    connect(&doc_, &ProjectDocument::changed, this, &NavMapView::fieldChanged);
    connect(&doc_, &ProjectDocument::missionReplaced, this, &NavMapView::scheduleRebuild);
}

void NavMapView::setProjection(MapProjection projection) {
    if (projection == projection_)
        return;
    projection_ = projection;
    fitPending_ = true;
    rebuild();
}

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
    if (ref.system != shownSystem_ || ref.mission != shownMission_)
        return;
    if (ref.scope == sl::Scope::NavPoint || ref.scope == sl::Scope::FlightPlan ||
        ref.scope == sl::Scope::ShipSlot)
        scheduleRebuild();
}

void NavMapView::scheduleRebuild() {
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
        rebuildPending_ = false;
        scheduleRebuild();
    }
}

void NavMapView::rebuild() {
    rebuildPending_ = false;
    scene_->clear();
    drawn_ = 0;
    content_ = QRectF();
    const sl::Project* p = doc_.project();
    const sl::Selection& sel = doc_.selection();
    if (!p || !sel.hasMission(p->limits())) {
        shownSystem_ = shownMission_ = -1;
        return;
    }
    if (sel.system != shownSystem_ || sel.mission != shownMission_)
        fitPending_ = true;
    shownSystem_ = sel.system;
    shownMission_ = sel.mission;
    const sl::Mission& mi = p->module->mission(sel.system, sel.mission);
    const sl::GameFamily family = p->family();
    const int lastNav = std::min(p->limits().MaxWeypoint, sl::kNavPointCapacity - 1);
    const int lastPlan = std::min(p->limits().MaxFlightPlan, sl::kFlightPlanCapacity - 1);
    const int lastSlot = std::min(p->limits().MaxShipSlot, sl::kShipSlotCapacity - 1);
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
        circle->setPen(QPen(selected ? kSelectedPen : kNavPen, selected ? 3 : 1.5));
        circle->setBrush(kNavFill);
        circle->setPos(centre(n));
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
        // The name and badge keep their size whatever the zoom.
        auto* label = new QGraphicsSimpleTextItem(
            QString::number(n) + QStringLiteral(": ") + QString::fromStdString(nav.Name), circle);
        label->setFont(labelFont);
        label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        const QRectF textRect = label->boundingRect();
        label->setTransform(QTransform::fromTranslate(-textRect.width() / 2, -textRect.height() / 2));
        int ships = 0;
        for (int slot : nav.Ships)
            ships += slot >= 0 && slot <= lastSlot && sl::slotUsed(mi, slot, family) ? 1 : 0;
        if (ships > 0) {
            auto* badge = new QGraphicsEllipseItem(-9, -9, 18, 18, circle);
            badge->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            badge->setBrush(kBadgeFill);
            badge->setPen(Qt::NoPen);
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
    for (int e = 0; e <= lastPlan && e <= lastNav; ++e) {
        const sl::MissionFlightPathItem& fp = mi.FlightPath[static_cast<size_t>(e)];
        if (fp.Objective < 0 || !used(e))
            continue;
        const auto& objectives = p->profile.lists.Objective;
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
    const QRectF bounds = content_;
    scene_->setSceneRect(bounds.adjusted(-bounds.width() - 200, -bounds.height() - 200, bounds.width() + 200,
                                         bounds.height() + 200));
    if (fitPending_)
        fitAll();
}

void NavMapView::setZoomed(bool zoomed) {
    zoomed_ = zoomed;
    // Fitted, the whole mission is in view and there is nothing to scroll to.
    // The scroll bars stay away then: a fit that made them appear would narrow
    // the view, which fits again, which takes them away, without end.
    const Qt::ScrollBarPolicy policy = zoomed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void NavMapView::fitAll() {
    fitPending_ = false;
    setZoomed(false);
    // The circles only: names and badges keep their size in pixels.
    const QRectF bounds = content_;
    if (bounds.isEmpty())
        return;
    fitInView(bounds.adjusted(-40, -40, 40, 40), Qt::KeepAspectRatio);
    // Room for the names, which keep their size in pixels.
    scale(0.85, 0.85);
}

QPointF NavMapView::navPointPos(int navPoint) const {
    for (QGraphicsItem* item : scene_->items())
        if (auto* nav = dynamic_cast<NavPointItem*>(item); nav && nav->index() == navPoint)
            return nav->pos();
    return {};
}

void NavMapView::navPointPressed(int navPoint) {
    sl::Selection s = doc_.selection();
    s.navPoint = navPoint;
    s.tab = 0;
    s.page = 0;
    doc_.setSelection(s);
}

void NavMapView::moveNavPoint(int navPoint, QPointF scenePos, bool free) {
    const sl::Project* p = doc_.project();
    const sl::Selection& sel = doc_.selection();
    if (!p || !sel.hasMission(p->limits()) || navPoint < 0 || navPoint > p->limits().MaxWeypoint) {
        scheduleRebuild();
        return;
    }
    auto snap = [free](double world) {
        const double v = free ? std::round(world) : std::round(world / kSnap) * kSnap;
        return static_cast<int32_t>(std::clamp(v, -999999999.0, 999999999.0));
    };
    const int32_t across = snap(scenePos.x() * kScale), up = snap(-scenePos.y() * kScale);
    int acrossAxis = 0, upAxis = 2;
    if (projection_ == MapProjection::XY)
        upAxis = 1;
    else if (projection_ == MapProjection::YZ)
        acrossAxis = 1;
    const sl::ItemRef ref{sl::Scope::NavPoint, sel.system, sel.mission, navPoint};
    std::vector<sl::FieldChange> changes;
    changes.push_back(sl::changeTo(*p, ref, {sl::Field::NavCenter, acrossAxis}, across));
    changes.push_back(sl::changeTo(*p, ref, {sl::Field::NavCenter, upAxis}, up));
    if (!doc_.applyChanges(std::move(changes), tr("Move nav point")))
        scheduleRebuild(); // nothing changed: put the circle back
}

void NavMapView::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double factor = std::pow(1.2, steps);
    const double current = transform().m11();
    // Keep the zoom between a whole sector and a single ship's neighbourhood.
    if ((factor > 1 && current > 50) || (factor < 1 && current < 0.001))
        return;
    scale(factor, factor);
    setZoomed(true);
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
    projection_->addItems({QString(), QString(), QString()});
    projection_->setCurrentIndex(1);
    label->setBuddy(projection_);
    fit_ = new QToolButton;
    fit_->setObjectName(QStringLiteral("NavMapFit"));
    auto* hint = new QLabel;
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

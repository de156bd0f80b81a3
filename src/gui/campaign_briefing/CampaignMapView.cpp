/*
 * Draws the campaign's systems as boxes and its branches as arrows, builds both from the document
 * in refresh() and hit-tests clicks and tooltips against the same boxes. refresh() runs on a
 * system-name change, on content replacement and on a language change; projectReplaced() also
 * resets the zoom to 1 first. Every shape is laid out at zoom 1 by naturalBox(). paintEvent()
 * scales the painter by zoom_, while boxOf() scales the rectangle itself, so drawing and
 * hit-testing agree. setZoom() clamps the zoom and sets the minimum size, which is what lets a
 * surrounding scroll area scroll the map. A click asks the document to select mission 0 of the
 * system under the cursor.
 */
#include "gui/campaign_briefing/CampaignMapView.h"

#include "core/project/Project.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace slgui {

namespace {

// Sizes at zoom 1. kBoxW is only the narrowest box, since refresh() widens boxes to fit their
// texts.
constexpr double kBoxW = 150, kBoxH = 54, kGapX = 70, kGapY = 26, kMargin = 16;
// Zoom stays in [0.2, 3] and each step multiplies or divides by 1.25. For example, zooming in from
// 1 gives 1.25 and then 1.5625, and zooming in from 2.56 would give 3.2, which is clamped to 3.
constexpr double kMinZoom = 0.2, kMaxZoom = 3, kZoomStep = 1.25;
// The routes the map keeps for the routes panel; the count goes on to the bound.
constexpr size_t kKeptRoutes = 500;

// A negative or too-large index gives an empty string, which the painter takes as "no label".
QString listEntry(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? qs(list[static_cast<size_t>(index)])
                                                                  : QString();
}

// The two barbs lie 9 px back from the tip, each 0.45 rad off the direction from `from` to the
// tip.
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    const QPointF a = tip - QPointF(std::cos(angle - 0.45) * 9, std::sin(angle - 0.45) * 9);
    const QPointF b = tip - QPointF(std::cos(angle + 0.45) * 9, std::sin(angle + 0.45) * 9);
    p.drawPolygon(QPolygonF{tip, a, b});
}

} // namespace

CampaignMapView::CampaignMapView(ProjectDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setObjectName(QStringLiteral("CampaignMap"));
    setMinimumSize(240, 200);
    setFocusPolicy(Qt::StrongFocus);
    // WidgetShortcut makes the keys act only while the map has focus, which StrongFocus lets it
    // take by click or tab.
    auto action = [this](const char* name, QList<QKeySequence> keys, void (CampaignMapView::*slot)()) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    zoomInAction_ =
        action("CampaignMapZoomIn",
               {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence(QKeySequence::ZoomIn)},
               &CampaignMapView::zoomIn);
    zoomOutAction_ =
        action("CampaignMapZoomOut", {QKeySequence(Qt::Key_Minus), QKeySequence(QKeySequence::ZoomOut)},
               &CampaignMapView::zoomOut);
    fitAction_ = action("CampaignMapFit", {QKeySequence(Qt::Key_0)}, &CampaignMapView::fitToWindow);
    // The boxes carry the project's names of the systems.
    connect(&doc_, &ProjectDocument::changed, this, [this](const sl::ItemRef&, sl::FieldKey key) {
        // Other field changes do not trigger a relayout from here.
        if (key.field == sl::Field::SystemName)
            refresh();
    });
    connect(&doc_, &ProjectDocument::contentReplaced, this, &CampaignMapView::refresh);
    retranslate();
}

void CampaignMapView::retranslate() {
    setToolTip(tr("Campaign map: click a system to select it. Ctrl+wheel, + and - zoom; 0 fits the map to "
                  "the window."));
    zoomInAction_->setText(tr("Zoom in"));
    zoomOutAction_->setText(tr("Zoom out"));
    fitAction_->setText(tr("Fit to window"));
}

void CampaignMapView::projectReplaced() {
    zoom_ = 1;
    refresh();
}

// The number is always shown. The name stays empty without a project or for a system outside
// kSystemCapacity, so system 3 gives "3  " followed by its name.
QString CampaignMapView::title(int system) const {
    const sl::Project* p = doc_.project();
    const QString name = p && system >= 0 && system < sl::kSystemCapacity
                             ? qs(p->module->Systems[static_cast<size_t>(system)].Header.Name)
                             : QString();
    return QStringLiteral("%1  %2").arg(system).arg(name);
}

void CampaignMapView::refresh() {
    const sl::Project* p = doc_.project();
    // Without a project both the layout and the analysis are empty, and paintEvent() then draws
    // only the background.
    layout_ = p ? sl::layoutCampaignMap(*p->campaign, p->limits()) : sl::CampaignMapLayout{};
    routes_ = p ? sl::analyzeRoutes(*p, sl::kRouteBound, kKeptRoutes) : sl::RouteAnalysis{};
    // A highlighted route that is no longer one of the campaign's is let go.
    if (std::find(routes_.routes.begin(), routes_.routes.end(), highlighted_) == routes_.routes.end())
        highlighted_ = {};
    // Emitted on every refresh, even when the analysis comes out the same.
    emit routesChanged();
    // Every box as wide as the longest name and line it shows, so no name is cut.
    boxWidth_ = kBoxW;
    if (p) {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetricsF titleMetrics(bold), lineMetrics(font());
        const sl::ValueLists& lists = p->profile.lists;
        for (const sl::CampaignMapNode& n : layout_.nodes) {
            const sl::SeriesBranch& b = p->campaign->system(n.system).Branch;
            // The title gets 14 px of padding plus 22 px for the corner badge, which is 16 px wide
            // and drawn 20 px in from the right edge. The second line gets only the padding.
            boxWidth_ = std::max(
                {boxWidth_, titleMetrics.horizontalAdvance(title(n.system)) + 14 + 22, // room for a mark
                 lineMetrics.horizontalAdvance(
                     tr("%1 missions, %2").arg(b.MissionsActive).arg(listEntry(lists.Wingman, b.Wingman))) +
                     14});
        }
    }
    // The natural size depends on boxWidth_, so the current zoom is applied again to update the
    // minimum size.
    setZoom(zoom_);
    update();
}

// Each column and row counts one trailing gap. For example, 3 columns of 150 px boxes and 4 rows
// give 32 + 3·220 = 692 by 32 + 4·80 = 352.
QSizeF CampaignMapView::naturalSize() const {
    int rows = 0;
    for (const sl::CampaignMapNode& n : layout_.nodes)
        rows = std::max(rows, n.row + 1);
    return {kMargin * 2 + layout_.columns * (boxWidth_ + kGapX), kMargin * 2 + rows * (kBoxH + kGapY)};
}

QRectF CampaignMapView::naturalBox(const sl::CampaignMapNode& n) const {
    return {kMargin + n.column * (boxWidth_ + kGapX), kMargin + n.row * (kBoxH + kGapY), boxWidth_, kBoxH};
}

void CampaignMapView::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    const QSizeF size = naturalSize() * zoom_;
    // The minimum size never drops below 120 by 100, even for an empty map or a small zoom.
    setMinimumSize(std::max(120, int(std::ceil(size.width()))), std::max(100, int(std::ceil(size.height()))));
    update();
}

void CampaignMapView::zoomIn() {
    setZoom(zoom_ * kZoomStep);
}

void CampaignMapView::zoomOut() {
    setZoom(zoom_ / kZoomStep);
}

void CampaignMapView::fitToWindow() {
    // The room of the scroll area's viewport the map sits in, else its own.
    const QWidget* room = parentWidget() ? parentWidget() : this;
    const QSizeF natural = naturalSize();
    if (natural.width() <= 0 || natural.height() <= 0)
        return;
    // The smaller ratio lets the whole map fit. A room of 400 by 300 and a natural size of 692 by
    // 352 give min(0.578, 0.852) = 0.578, and setZoom() still clamps the result.
    setZoom(std::min(room->width() / natural.width(), room->height() / natural.height()));
}

// The marks come in a fixed order, joined by newlines: unreachable, then each never-ending set the
// system is in, then unwinnable, then each unused branch ship.
QString CampaignMapView::marksOf(int system) const {
    QStringList marks;
    const auto has = [system](const auto& list) {
        return std::find_if(list.begin(), list.end(), [system](const auto& e) { return e.system == system; });
    };
    if (const auto u = has(routes_.unreachable); u != routes_.unreachable.end()) {
        QStringList from;
        for (int s : u->ledFrom)
            from << QString::number(s);
        marks << (from.isEmpty() ? tr("No route from system 1 reaches it.")
                                 : tr("No route from system 1 reaches it (led to from %1).")
                                       .arg(from.join(QStringLiteral(", "))));
    }
    for (const sl::NeverEndingSet& set : routes_.neverEnding)
        if (std::find(set.systems.begin(), set.systems.end(), system) != set.systems.end())
            marks << tr("⟳ A route that comes here never ends: %1.").arg(qs(sl::cycleText(set.cycle)));
    if (const auto w = has(routes_.unwinnable); w != routes_.unwinnable.end())
        marks << tr("! Its success score %1 is above the %2 its missions can award: it is never won.")
                     .arg(w->successScore)
                     .arg(w->most);
    for (const sl::BranchShipUnused& b : routes_.branchShips)
        if (b.system == system)
            marks << (b.success ? tr("Its success ship is never given: that branch ends the game.")
                                : tr("Its failure ship is never given: that branch ends the game."));
    return marks.join(QLatin1Char('\n'));
}

void CampaignMapView::highlightRoute(const sl::Route& route) {
    // Routes are compared with ==, so repainting happens only when the route really changes.
    if (!(highlighted_ == route)) {
        highlighted_ = route;
        update();
    }
}

bool CampaignMapView::event(QEvent* event) {
    // Tooltips are chosen by hit-testing the scaled boxes. Outside every box the event falls
    // through, and the widget's own general tip from retranslate() shows instead.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (const sl::CampaignMapNode& n : layout_.nodes)
            if (boxOf(n.system).contains(help->pos())) {
                const QString marks = marksOf(n.system);
                QToolTip::showText(
                    help->globalPos(),
                    marks.isEmpty() ? title(n.system) : title(n.system) + QLatin1Char('\n') + marks, this);
                return true;
            }
    }
    return QWidget::event(event);
}

void CampaignMapView::setCurrentSystem(int system) {
    if (current_ != system) {
        current_ = system;
        update();
    }
}

// This is a linear search over the nodes. The zoom-1 rectangle is scaled here to match what the
// scaled painter puts on screen.
QRectF CampaignMapView::boxOf(int system) const {
    for (const sl::CampaignMapNode& n : layout_.nodes)
        if (n.system == system) {
            const QRectF b = naturalBox(n);
            return {b.x() * zoom_, b.y() * zoom_, b.width() * zoom_, b.height() * zoom_};
        }
    return {};
}

void CampaignMapView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Refresh follows retranslate() because box widths are measured from translated texts.
        refresh();
    }
}

void CampaignMapView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Without Ctrl the event goes back to the parent, which scrolls.
        event->ignore(); // the scroll area scrolls
        return;
    }
    // Only the sign of the vertical delta counts, so each event zooms by at most one step, however
    // large the delta.
    const int steps = event->angleDelta().y();
    if (steps > 0)
        zoomIn();
    else if (steps < 0)
        zoomOut();
    event->accept();
}

void CampaignMapView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addActions({zoomInAction_, zoomOutAction_, fitAction_});
    menu.exec(event->globalPos());
}

void CampaignMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const sl::Project* project = doc_.project();
    if (!project || layout_.nodes.empty())
        return;
    // Drawn at zoom 1; the painter scales boxes, arrows and texts alike.
    p.scale(zoom_, zoom_);
    // Works in zoom-1 coordinates, because the painter is already scaled. A system missing from
    // the layout gives an empty rectangle.
    auto drawnBox = [this](int system) {
        for (const sl::CampaignMapNode& n : layout_.nodes)
            if (n.system == system)
                return naturalBox(n);
        return QRectF();
    };
    const sl::ValueLists& lists = project->profile.lists;

    // The chosen route: its systems and the branches it takes.
    const auto onRoute = [this](const sl::CampaignMapEdge& e) {
        const auto& steps = highlighted_.steps;
        for (size_t i = 1; i < steps.size(); ++i)
            if (steps[i - 1].system == e.from && steps[i].system == e.to &&
                (steps[i].via == sl::RouteVia::Success) == e.success)
                return true;
        return false;
    };
    const auto systemOnRoute = [this](int system) {
        return std::any_of(highlighted_.steps.begin(), highlighted_.steps.end(),
                           [system](const sl::RouteStep& s) { return s.system == system; });
    };
    const QColor routeColour = palette().highlight().color();

    // Arrows first, so the boxes sit on top of them.
    for (const sl::CampaignMapEdge& e : layout_.edges) {
        // Broken edges are never highlighted, even when a route passes them.
        const bool highlighted = !e.broken && onRoute(e);
        const QColor colour = highlighted ? routeColour
                              : e.success ? QColor(40, 140, 60)
                                          : QColor(190, 50, 50);
        p.setPen(QPen(colour, highlighted ? 3.5 : 1.6, e.broken ? Qt::DashLine : Qt::SolidLine));
        p.setBrush(colour);
        const QRectF from = drawnBox(e.from);
        // Success leaves 8 px above the box's centre and failure 8 px below, so the two arrows out
        // of one box do not overlap.
        QPointF start(from.right(), from.center().y() + (e.success ? -8 : 8));
        QPointF end;
        // A broken edge is a short stub labelled with its target, "system 0!" for 0 and "N?"
        // otherwise, because it has no box to reach.
        if (e.broken) {
            end = start + QPointF(kGapX * 0.6, e.success ? -14 : 14);
            p.drawLine(start, end);
            p.drawText(end + QPointF(3, 4), e.to == 0 ? tr("system 0!") : tr("%1?").arg(e.to));
            continue;
        }
        const QRectF to = drawnBox(e.to);
        QPainterPath path(start);
        // Three cases: a later column gets an S-curve, the same column gets a loop out to the
        // right, and an earlier column gets an arc above or below the boxes.
        if (to.left() > from.right()) {
            end = QPointF(to.left(), to.center().y() + (e.success ? -8 : 8));
            const double mid = (start.x() + end.x()) / 2;
            path.cubicTo(QPointF(mid, start.y()), QPointF(mid, end.y()), end);
        } else if (to.left() == from.left()) {
            // Within a column: a loop out to the right.
            end = QPointF(to.right(), to.center().y() + (e.success ? -8 : 8));
            const double out = kGapX * 0.55;
            path.cubicTo(start + QPointF(out, 0), end + QPointF(out, 0), end);
        } else {
            // Back to an earlier column: over the boxes for success, under them for failure.
            start =
                QPointF(from.center().x() + (e.success ? -12 : 12), e.success ? from.top() : from.bottom());
            end = QPointF(to.center().x() + (e.success ? 12 : -12), e.success ? to.top() : to.bottom());
            const double lift = e.success ? std::min(start.y(), end.y()) - kGapY * 0.9
                                          : std::max(start.y(), end.y()) + kGapY * 0.9;
            path.moveTo(start);
            path.cubicTo(QPointF(start.x(), lift), QPointF(end.x(), lift), end);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        // The head points along the path's last stretch, from 93% of its length to its end.
        arrowHead(p, end, path.pointAtPercent(0.93));
        const QString ship = listEntry(lists.ShipAlliance, e.ship);
        if (!ship.isEmpty()) {
            p.setPen(colour.darker(130));
            p.drawText(path.pointAtPercent(0.5) + QPointF(-20, e.success ? -4 : 12), ship);
        }
    }

    QFont bold = font();
    bold.setBold(true);
    const auto endingOf = [this](int system) -> const sl::RouteEnding* {
        for (const sl::RouteEnding& e : routes_.endings)
            if (e.system == system)
                return &e;
        return nullptr;
    };
    for (const sl::CampaignMapNode& n : layout_.nodes) {
        const QRectF box = drawnBox(n.system);
        const sl::SeriesBranch& b = project->campaign->system(n.system).Branch;
        // When the analysis applies, its reached flags, indexed by system number, decide;
        // otherwise the layout's own reachable flag does.
        const bool reached = routes_.applies ? routes_.reached[static_cast<size_t>(n.system)] : n.reachable;
        // What no route reaches is faded; its dashed border and text say so too.
        p.setOpacity(reached ? 1.0 : 0.55);
        // The current system's fill wins over the reached and unreached fills.
        const QColor fill = n.system == current_ ? palette().highlight().color().lighter(170)
                            : reached            ? palette().window().color()
                                                 : QColor(250, 235, 200);
        p.setPen(QPen(systemOnRoute(n.system) ? routeColour
                      : reached               ? palette().text().color()
                                              : QColor(180, 120, 20),
                      n.system == current_ || systemOnRoute(n.system) ? 2.5 : 1,
                      reached ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(fill);
        p.drawRoundedRect(box, 6, 6);
        // The game's ending after this system, as a small terminal box under its corner.
        if (const sl::RouteEnding* ending = endingOf(n.system)) {
            const QString text = ending->kind == sl::EndingKind::Won    ? tr("won")
                                 : ending->kind == sl::EndingKind::Lost ? tr("lost")
                                                                        : tr("end");
            const QFontMetricsF metrics(font());
            // The pill is sized to its text plus 12 px, sits 3 px under the box and ends 4 px
            // inside its right edge.
            const QRectF pill(box.right() - metrics.horizontalAdvance(text) - 16, box.bottom() + 3,
                              metrics.horizontalAdvance(text) + 12, 16);
            p.setPen(QPen(palette().text().color(), 1));
            p.setBrush(ending->kind == sl::EndingKind::Won    ? QColor(215, 240, 215)
                       : ending->kind == sl::EndingKind::Lost ? QColor(245, 215, 215)
                                                              : palette().window().color());
            p.drawRoundedRect(pill, 8, 8);
            p.drawText(pill, Qt::AlignCenter, text);
        }
        // A mark in the corner for what the analysis finds; the tip says what it is.
        const bool neverEnds = std::any_of(
            routes_.neverEnding.begin(), routes_.neverEnding.end(), [&n](const sl::NeverEndingSet& set) {
                return std::find(set.systems.begin(), set.systems.end(), n.system) != set.systems.end();
            });
        const bool unwinnable =
            std::any_of(routes_.unwinnable.begin(), routes_.unwinnable.end(),
                        [&n](const sl::UnwinnableSystem& w) { return w.system == n.system; });
        // When both apply, never-ending wins the badge's colour and sign; the tooltip still lists
        // both.
        if (neverEnds || unwinnable) {
            const QRectF badge(box.right() - 20, box.top() + 3, 16, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(neverEnds ? QColor(200, 40, 40) : QColor(220, 130, 0));
            p.drawEllipse(badge);
            p.setPen(Qt::white);
            p.setFont(bold);
            p.drawText(badge, Qt::AlignCenter, neverEnds ? QStringLiteral("\u27F3") : QStringLiteral("!"));
        }
        p.setPen(palette().text().color());
        p.setFont(bold);
        p.drawText(box.adjusted(6, 3, -6, 0), Qt::AlignLeft | Qt::AlignTop, title(n.system));
        p.setFont(font());
        p.drawText(box.adjusted(6, 20, -6, 0), Qt::AlignLeft | Qt::AlignTop,
                   tr("%1 missions, %2").arg(b.MissionsActive).arg(listEntry(lists.Wingman, b.Wingman)));
        if (!reached)
            p.drawText(box.adjusted(6, 36, -6, 0), Qt::AlignLeft | Qt::AlignTop, tr("not reached"));
        // Opacity is reset so the next box starts opaque.
        p.setOpacity(1.0);
    }
}

void CampaignMapView::mousePressEvent(QMouseEvent* event) {
    for (const sl::CampaignMapNode& n : layout_.nodes)
        if (boxOf(n.system).contains(event->position())) {
            doc_.selectMission(n.system, 0);
            return;
        }
    QWidget::mousePressEvent(event);
}

} // namespace slgui

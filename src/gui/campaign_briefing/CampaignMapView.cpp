#include "gui/campaign_briefing/CampaignMapView.h"

#include "core/project/Project.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace slgui {

namespace {

constexpr double kBoxW = 150, kBoxH = 54, kGapX = 70, kGapY = 26, kMargin = 16;

QString listEntry(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? qs(list[static_cast<size_t>(index)])
                                                                  : QString();
}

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
    setToolTip(tr("Campaign map: click a system to select it"));
}

void CampaignMapView::refresh() {
    const sl::Project* p = doc_.project();
    layout_ = p ? sl::layoutCampaignMap(*p->campaign, p->limits()) : sl::CampaignMapLayout{};
    int rows = 0;
    for (const sl::CampaignMapNode& n : layout_.nodes)
        rows = std::max(rows, n.row + 1);
    setMinimumSize(int(kMargin * 2 + layout_.columns * (kBoxW + kGapX)),
                   int(kMargin * 2 + rows * (kBoxH + kGapY)));
    update();
}

void CampaignMapView::setCurrentSystem(int system) {
    if (current_ != system) {
        current_ = system;
        update();
    }
}

QRectF CampaignMapView::boxOf(int system) const {
    for (const sl::CampaignMapNode& n : layout_.nodes)
        if (n.system == system)
            return {kMargin + n.column * (kBoxW + kGapX), kMargin + n.row * (kBoxH + kGapY), kBoxW, kBoxH};
    return {};
}

void CampaignMapView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(tr("Campaign map: click a system to select it"));
        update();
    }
}

void CampaignMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const sl::Project* project = doc_.project();
    if (!project || layout_.nodes.empty())
        return;
    const sl::ValueLists& lists = project->profile.lists;

    // Arrows first, so the boxes sit on top of them.
    for (const sl::CampaignMapEdge& e : layout_.edges) {
        const QColor colour = e.success ? QColor(40, 140, 60) : QColor(190, 50, 50);
        p.setPen(QPen(colour, 1.6, e.broken ? Qt::DashLine : Qt::SolidLine));
        p.setBrush(colour);
        const QRectF from = boxOf(e.from);
        QPointF start(from.right(), from.center().y() + (e.success ? -8 : 8));
        QPointF end;
        if (e.broken) {
            end = start + QPointF(kGapX * 0.6, e.success ? -14 : 14);
            p.drawLine(start, end);
            p.drawText(end + QPointF(3, 4), e.to == 0 ? tr("system 0!") : tr("%1?").arg(e.to));
            continue;
        }
        const QRectF to = boxOf(e.to);
        QPainterPath path(start);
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
        arrowHead(p, end, path.pointAtPercent(0.93));
        const QString ship = listEntry(lists.ShipAlliance, e.ship);
        if (!ship.isEmpty()) {
            p.setPen(colour.darker(130));
            p.drawText(path.pointAtPercent(0.5) + QPointF(-20, e.success ? -4 : 12), ship);
        }
    }

    QFont bold = font();
    bold.setBold(true);
    for (const sl::CampaignMapNode& n : layout_.nodes) {
        const QRectF box = boxOf(n.system);
        const sl::SeriesBranch& b = project->campaign->system(n.system).Branch;
        const QColor fill = n.system == current_ ? palette().highlight().color().lighter(170)
                            : n.reachable        ? palette().window().color()
                                                 : QColor(250, 235, 200);
        p.setPen(QPen(n.reachable ? palette().text().color() : QColor(180, 120, 20),
                      n.system == current_ ? 2 : 1, n.reachable ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(fill);
        p.drawRoundedRect(box, 6, 6);
        p.setPen(palette().text().color());
        p.setFont(bold);
        const QString name = listEntry(lists.System, n.system);
        p.drawText(box.adjusted(6, 3, -6, 0), Qt::AlignLeft | Qt::AlignTop,
                   p.fontMetrics().elidedText(QStringLiteral("%1  %2").arg(n.system).arg(name),
                                              Qt::ElideRight, int(box.width() - 12)));
        p.setFont(font());
        p.drawText(box.adjusted(6, 20, -6, 0), Qt::AlignLeft | Qt::AlignTop,
                   tr("%1 missions, %2").arg(b.MissionsActive).arg(listEntry(lists.Wingman, b.Wingman)));
        if (!n.reachable)
            p.drawText(box.adjusted(6, 36, -6, 0), Qt::AlignLeft | Qt::AlignTop, tr("not reached"));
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

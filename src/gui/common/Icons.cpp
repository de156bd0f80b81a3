/*
 * Draws the editor's icons in code. Each Icon value maps to a routine that paints on a 16 by 16
 * grid. DrawnIconEngine scales that grid into whatever square a view asks for and fades it for the
 * disabled mode. EditorStyle replaces two of the base style's standard icons with drawn ones. icon
 * wraps a new engine in a QIcon, and editorStyle returns a new proxy style over the named base
 * style.
 */
#include "gui/common/Icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>

#include <cmath>
#include <numbers>

namespace slgui {

namespace {

// Drawn on a 16 by 16 grid scaled to the rectangle asked for.
const QColor kInk(0x3a, 0x3f, 0x46);
const QColor kPaper(0xfb, 0xfb, 0xf8);
const QColor kFolder(0xe6, 0xb4, 0x4c);
const QColor kFolderEdge(0x9a, 0x6b, 0x16);
const QColor kBlue(0x2f, 0x6d, 0xb5);
const QColor kGreen(0x2e, 0x8b, 0x57);
const QColor kRed(0xc8, 0x32, 0x2f);
const QColor kAmber(0xe8, 0xa3, 0x17);

// Every outline uses round joins and caps. Widths are in grid units, so they scale with the icon.
QPen ink(const QColor& colour, qreal width = 1.0) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A page with a folded corner.
void drawPage(QPainter& p) {
    QPainterPath page;
    // Half-unit coordinates put one-unit lines on pixel centres when the icon is drawn at 16
    // pixels.
    page.moveTo(3.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(ink(kInk));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.setBrush(Qt::NoBrush);
    // The fold is drawn with the brush cleared so it is only a line.
    p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
}

void drawFolder(QPainter& p) {
    p.setPen(ink(kFolderEdge));
    // The back panel is a darker shade; the front panel drawn next covers its lower part.
    p.setBrush(kFolder.darker(115));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(kFolder);
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}}));
}

void drawDisk(QPainter& p) {
    p.setPen(ink(kBlue.darker(140)));
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 2, 7, 4.5));
    p.setBrush(kBlue.darker(160));
    p.drawRect(QRectF(8.5, 2.8, 1.5, 2.9));
    p.setBrush(kPaper.darker(110));
    p.drawRect(QRectF(3.5, 9, 9, 5));
}

// A shaft with a head, from `from` to `to`.
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    // The shaft stops 1.5 units short of the tip, so its round cap, which reaches 1.1 units past
    // the end at width 2.2, stays under the head. The head runs from 0.5 past the tip to 4.5 units
    // back and 4 units to each side.
    p.setPen(ink(colour, 2.2));
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    // from and to must differ, since a zero length would divide by zero here.
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    p.drawLine(from, to - unit * 1.5);
    p.setPen(ink(colour, 1.0));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({to + unit * 0.5, to - unit * 4.5 + normal * 4, to - unit * 4.5 - normal * 4}));
}

// A tray the import arrow drops into, or the box the export arrow leaves.
void drawTray(QPainter& p) {
    p.setPen(ink(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{1.5, 10}, {1.5, 14.5}, {14.5, 14.5}, {14.5, 10}}));
}

void drawBox(QPainter& p) {
    p.setPen(ink(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{6, 1.5}, {1.5, 1.5}, {1.5, 14.5}, {6, 14.5}}));
}

// A speech bubble with lines of text.
void drawCaptions(QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 1.5, 13, 9.5), 2, 2);
    bubble.moveTo(4, 11);
    bubble.lineTo(3.5, 14.5);
    bubble.lineTo(7.5, 11);
    p.setPen(ink(kInk));
    p.setBrush(kPaper);
    p.drawPath(bubble.simplified());
    p.setPen(ink(kBlue, 1.3));
    p.drawLine(QPointF(4, 4.5), QPointF(12, 4.5));
    p.drawLine(QPointF(4, 7.5), QPointF(9.5, 7.5));
}

void drawGear(QPainter& p) {
    QPainterPath gear;
    constexpr int kTeeth = 8;
    // Sixteen steps alternate radius 7.2 and 5.2. Each step adds corners at 0.2 and 0.8 of its
    // pi/8 slice, so every tooth top and gap bottom spans 0.6 of a slice, with slanted flanks
    // between them.
    for (int i = 0; i < kTeeth * 2; ++i) {
        // Alternating outer and inner corners, two per tooth and gap.
        for (int half = 0; half < 2; ++half) {
            const qreal angle = (i + half * 0.6 + 0.2) * std::numbers::pi / kTeeth;
            const qreal r = (i % 2 == 0) ? 7.2 : 5.2;
            const QPointF pt(8 + r * std::cos(angle), 8 + r * std::sin(angle));
            if (i == 0 && half == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(8, 8), 2.2, 2.2);
    // Odd-even filling makes the centre circle a hole through the gear.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(ink(kInk.darker(130), 0.8));
    p.setBrush(QColor(0x86, 0x8e, 0x98));
    p.drawPath(gear);
}

void drawMonitor(QPainter& p) {
    p.setPen(ink(kInk));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 9), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4b, 0x8b, 0xd6));
    p.drawRect(QRectF(3, 4, 10, 6));
    p.setPen(ink(kInk, 1.4));
    p.drawLine(QPointF(8, 12), QPointF(8, 14));
    p.drawLine(QPointF(4.5, 14.5), QPointF(11.5, 14.5));
}

// A round badge with a bar and a dot, as on "i" and "!" signs: dot on top for "i".
void drawBadge(QPainter& p, const QColor& colour, bool dotOnTop, bool cross) {
    p.setPen(ink(colour.darker(130)));
    p.setBrush(colour);
    p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
    p.setPen(ink(Qt::white, 2.0));
    // The cross variant returns early, with no bar or dot.
    if (cross) {
        p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
        p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
        return;
    }
    // dotOnTop moves the bar down and the dot up: the "i" has its bar from 7.3 to 11.7 and its dot
    // at 4.6; the "!" has its bar from 4.3 to 8.7 and its dot at 11.4.
    p.drawLine(QPointF(8, dotOnTop ? 7.3 : 4.3), QPointF(8, dotOnTop ? 11.7 : 8.7));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, dotOnTop ? 4.6 : 11.4), 1.2, 1.2);
}

void drawWarning(QPainter& p) {
    p.setPen(ink(kAmber.darker(150)));
    p.setBrush(kAmber);
    p.drawPolygon(QPolygonF({{8, 1.2}, {15.2, 14.5}, {0.8, 14.5}}));
    p.setPen(ink(kInk, 1.8));
    p.drawLine(QPointF(8, 5.8), QPointF(8, 9.8));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 12.3), 1.05, 1.05);
}

void drawBin(QPainter& p) {
    p.setPen(ink(kInk, 1.2));
    p.setBrush(QColor(0xd9, 0xdc, 0xe0));
    p.drawPolygon(QPolygonF({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}}));
    p.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{6, 3.5}, {6.5, 1.5}, {9.5, 1.5}, {10, 3.5}}));
    p.setPen(ink(kInk, 1.0));
    for (qreal x : {6.3, 8.0, 9.7})
        p.drawLine(QPointF(x, 6.5), QPointF(x, 12.5));
}

void drawReload(QPainter& p) {
    p.setPen(ink(kGreen, 2.0));
    p.setBrush(Qt::NoBrush);
    const QRectF circle(2.5, 2.5, 11, 11);
    // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc
    // starts at 60 degrees and runs 270, leaving a 90-degree gap.
    p.drawArc(circle, 60 * 16, 270 * 16);
    // The head at the arc's open end, pointing along it.
    const qreal angle = 60 * std::numbers::pi / 180;
    // y is subtracted because screen y grows downward while arc angles turn counter-clockwise.
    const QPointF end(8 + 5.5 * std::cos(angle), 8 - 5.5 * std::sin(angle));
    p.setPen(ink(kGreen, 1.0));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({end + QPointF(3.2, 0.9), end + QPointF(-1.4, -3.1), end + QPointF(-0.9, 2.9)}));
}

void drawPlus(QPainter& p) {
    p.setPen(ink(kGreen, 3.0));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
    p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
}

// A grey disc with a cross, as clear buttons are.
void drawClear(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x90, 0x98));
    p.drawEllipse(QPointF(8, 8), 6, 6);
    p.setPen(ink(Qt::white, 1.6));
    p.drawLine(QPointF(5.6, 5.6), QPointF(10.4, 10.4));
    p.drawLine(QPointF(10.4, 5.6), QPointF(5.6, 10.4));
}

void drawChevrons(QPainter& p) {
    p.setPen(ink(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {4.0, 8.5})
        p.drawPolyline(QPolygonF({{x, 4.5}, {x + 3.5, 8}, {x, 11.5}}));
}

void draw(QPainter& p, Icon which) {
    // New is the page with a green plus over it. Export and Import each pair an outline with an
    // arrow, and About and Error share the badge shape.
    switch (which) {
    case Icon::New:
        drawPage(p);
        p.setPen(ink(kGreen, 1.8));
        p.drawLine(QPointF(8, 7.5), QPointF(8, 12.5));
        p.drawLine(QPointF(5.5, 10), QPointF(10.5, 10));
        break;
    case Icon::Open:
        drawFolder(p);
        break;
    case Icon::Save:
        drawDisk(p);
        break;
    case Icon::Export:
        drawBox(p);
        drawArrow(p, {5, 8}, {15, 8}, kGreen);
        break;
    case Icon::Captions:
        drawCaptions(p);
        break;
    case Icon::Import:
        drawTray(p);
        drawArrow(p, {8, 1}, {8, 12}, kBlue);
        break;
    case Icon::Settings:
        drawGear(p);
        break;
    case Icon::Executable:
        drawMonitor(p);
        break;
    case Icon::About:
        drawBadge(p, kBlue, true, false);
        break;
    case Icon::Delete:
        drawBin(p);
        break;
    case Icon::Reload:
        drawReload(p);
        break;
    case Icon::Add:
        drawPlus(p);
        break;
    case Icon::Error:
        drawBadge(p, kRed, false, true);
        break;
    case Icon::Warning:
        drawWarning(p);
        break;
    case Icon::ClearText:
        drawClear(p);
        break;
    case Icon::MoreTools:
        drawChevrons(p);
        break;
    }
}

class DrawnIconEngine final : public QIconEngine {
public:
    explicit DrawnIconEngine(Icon which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The disabled mode goes through pixmap, which draws the normal image at reduced opacity.
        if (mode == QIcon::Disabled) {
            // Faded as a whole, so that overlapping shapes do not show through each other.
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            QPixmap faded = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, QIcon::Off);
            faded.setDevicePixelRatio(ratio);
            painter->drawPixmap(rect.topLeft(), faded);
            return;
        }
        // Square and centred, whatever the rectangle's shape.
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The offset centres the square: a 24 by 16 rectangle gets side 16 and an x shift of 4.
        // Scaling by side/16 then maps the grid onto it.
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 16.0, side / 16.0);
        draw(*painter, which_);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        // Only the disabled mode differs: it draws the Normal pixmap, made by a recursive call, at
        // 35% opacity onto a transparent one, so overlapping shapes fade together.
        if (mode != QIcon::Disabled) {
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
            return pm;
        }
        p.setOpacity(0.35);
        p.drawPixmap(0, 0, pixmap(size, QIcon::Normal, state));
        return pm;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(which_); }
    QString key() const override { return QStringLiteral("slmed-drawn"); }

private:
    Icon which_;
};

class EditorStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Only the line edit's clear button and the toolbar's overflow button are replaced; every
    // other standard icon comes from the base style.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (which) {
        case SP_LineEditClearButton:
            return icon(Icon::ClearText);
        case SP_ToolBarHorizontalExtensionButton:
            return icon(Icon::MoreTools);
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

} // namespace

QIcon icon(Icon which) {
    // Each call makes a new engine, which the QIcon takes ownership of.
    return QIcon(new DrawnIconEngine(which));
}

QStyle* editorStyle(const QString& baseStyle) {
    return new EditorStyle(baseStyle);
}

} // namespace slgui

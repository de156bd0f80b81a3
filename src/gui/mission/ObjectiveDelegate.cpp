/*
 * Draws the objective icons and an item delegate that paints each objective entry with its icon in
 * front of the text. Icons are drawn with QPainter through drawnIcon: the shape and colour come
 * from the index modulo six, and from index 6 upward a small number is drawn over the shape. The
 * delegate lets the style paint the row background with text and icon removed, then paints its own
 * icon and text on top.
 */
#include "gui/mission/ObjectiveDelegate.h"

#include "gui/common/Pictures.h"
#include "gui/common/Widgets.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace slgui {

namespace {

// Shape and colour repeat every six entries, so index 7 gets the same green carrier deck as index
// 1 and differs from it only by the number drawn later. All coordinates are laid out for a 20 by
// 20 area.
void drawObjectiveIcon(QPixmap& pm, int index) {
    static const QColor colours[] = {QColor(60, 140, 230), QColor(40, 170, 90), QColor(230, 170, 40),
                                     QColor(150, 90, 210), QColor(220, 70, 60), QColor(40, 180, 190)};
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = colours[index % 6];
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    switch (index % 6) {
    case 0: { // nav point: a diamond
        QPolygonF d({{10, 2}, {18, 10}, {10, 18}, {2, 10}});
        p.drawPolygon(d);
        break;
    }
    case 1: // carrier: a long deck
        p.drawRoundedRect(QRectF(2, 7, 16, 6), 2, 2);
        p.drawRect(QRectF(11, 4, 4, 3));
        break;
    case 2: { // defend: a shield
        QPainterPath path;
        path.moveTo(10, 2);
        path.lineTo(17, 5);
        path.quadTo(17, 14, 10, 18);
        path.quadTo(3, 14, 3, 5);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case 3: // rendezvous: two circles meeting
        p.drawEllipse(QRectF(2, 6, 9, 9));
        p.drawEllipse(QRectF(9, 6, 9, 9));
        break;
    case 4: // destroy: a crosshair
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 14, 14));
        p.drawLine(QPointF(10, 1), QPointF(10, 19));
        p.drawLine(QPointF(1, 10), QPointF(19, 10));
        break;
    default: { // a pennant
        p.drawLine(QPointF(5, 2), QPointF(5, 18));
        QPolygonF flag({{5, 3}, {17, 7}, {5, 11}});
        p.drawPolygon(flag);
        break;
    }
    }
    // The first six entries are told apart by shape alone and carry no number. From 6 up, the
    // index is drawn in white 8-pixel bold type in the lower right of the icon.
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    if (index >= 6)
        p.drawText(QRectF(0, 10, 20, 10), Qt::AlignRight | Qt::AlignBottom, QString::number(index));
}

} // namespace

QIcon objectiveIcon(int index) {
    return drawnIcon(QSize(20, 20), [index](QPixmap& pm) { drawObjectiveIcon(pm, index); });
}

void ObjectiveDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The style draws background, selection and focus with the text and icon cleared, so they
    // don't show twice under the icon and text painted after it.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    opt.icon = QIcon();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // The row is inset 3 pixels on each side and the icon is centred vertically. In a 25-pixel row
    // its top is top + (25 - 20) / 2 = top + 2.
    QRect r = option.rect.adjusted(3, 0, -3, 0);
    if (!readsNone(text)) {
        // At the painter's pixel density, not a 20x20 picture stretched.
        objectiveIcon(index.row()).paint(painter, QRect(r.left(), r.top() + (r.height() - 20) / 2, 20, 20));
    }
    // The text moves 26 pixels right (20 for the icon, 6 as a gap) even on the "None" entry, so
    // every entry's text starts in the same column.
    r.setLeft(r.left() + 26);
    painter->save();
    painter->setPen(opt.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                            : QPalette::Text));
    painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
}

// The extra 26 pixels of width match the text offset in paint. The height is always 25, whatever
// the font.
QSize ObjectiveDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    return {s.width() + 26, 25};
}

} // namespace slgui

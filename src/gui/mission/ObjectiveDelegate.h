#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace slgui {

// The 20x20 icon of objective entry n (the window's icon strip), drawn for
// every screen density.
QIcon objectiveIcon(int index);

// Draws each objective entry 25 pixels high with its icon before the text;
// the "None" entry has no icon.
class ObjectiveDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace slgui

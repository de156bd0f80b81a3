#pragma once

#include "core/check/Check.h"

#include <QStyledItemDelegate>

class QTreeWidget;
class QTreeWidgetItem;

namespace slgui {

// Item data of the find and compare lists.
inline constexpr int kMatchRole = Qt::UserRole;         // column 0: the result's position
inline constexpr int kSpanBeginRole = Qt::UserRole + 1; // column 1: the match in the text
inline constexpr int kSpanLengthRole = Qt::UserRole + 2;

// The place of a field, the field named in the interface's language.
sl::ProblemLocation locate(const sl::Project& project, const sl::ItemRef& ref, sl::FieldKey key);

// The item part of a place as the lists name it ("nav point 3 (Alpha)",
// "Slot 5", "Mission briefing, TEXT 2"); empty for a mission's or system's own field.
QString itemPart(const sl::ProblemLocation& where);

// Results under their system and mission, named as the windows name them;
// the results come in the project's order, so a group is only ever appended to.
class ResultGroups {
public:
    explicit ResultGroups(QTreeWidget* tree) : tree_(tree) {}
    void add(const sl::Project& project, const sl::ItemRef& ref, QTreeWidgetItem* item);

private:
    QTreeWidget* tree_;
    QTreeWidgetItem* system_ = nullptr;
    QTreeWidgetItem* mission_ = nullptr;
    int systemIndex_ = -1;
    int missionIndex_ = -1;
};

// Draws a text with the span of kSpanBeginRole/kSpanLengthRole highlighted.
class MatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace slgui

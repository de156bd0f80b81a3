#pragma once

#include <QStyledItemDelegate>

namespace slgui {

// Entries whose text is empty (unnamed nav points) are drawn as a grey
// "(n)" so they can still be told apart and picked; the text stays empty.
class PlaceholderDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace slgui

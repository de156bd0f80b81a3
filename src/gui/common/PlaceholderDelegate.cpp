/*
 * After Qt's normal style setup, an item whose text is blank or only whitespace is shown as its
 * row number in parentheses, grey and italic. The model's data is never written.
 */
#include "gui/common/PlaceholderDelegate.h"

#include <QPalette>

namespace slgui {

void PlaceholderDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->text.trimmed().isEmpty())
        return;
    option->text = QStringLiteral("(%1)").arg(index.row());
    option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Disabled, QPalette::Text));
    option->font.setItalic(true);
}

} // namespace slgui

/*
 * Helpers for the find and compare lists. locate reuses the core's problem locator for any field
 * and gives the field its interface title. itemPart words the item part of a place. ResultGroups
 * nests rows under system and mission headers as they arrive. MatchDelegate paints a row's text
 * with a matched span marked. ResultGroups remembers only the last system and mission header it
 * made, so results must arrive grouped by system and then by mission; a change in either index
 * starts a new header. Headers store -1 under kMatchRole, where result rows store their position.
 */
#include "gui/check/ResultTree.h"

#include "core/project/Project.h"
#include "gui/common/Messages.h"
#include "gui/common/Widgets.h"
#include "gui/document/FieldNames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QTreeWidget>

namespace slgui {

// Wraps the reference and key in an otherwise empty problem, so the core's problem locator can
// place any field, not only one that failed a check.
sl::ProblemLocation locate(const sl::Project& project, const sl::ItemRef& ref, sl::FieldKey key) {
    sl::Problem at;
    at.ref = ref;
    at.key = key;
    // Only a place that names a field gets the translated title; an empty field stays empty.
    sl::ProblemLocation where = sl::locateProblem(at, project);
    // The lists name the field in the interface's language, as the problems panel does.
    if (!where.field.empty())
        where.field = fieldTitle(key).toStdString();
    return where;
}

// A nav point with an empty name drops the bracket: number 3 named Alpha gives "nav point 3
// (Alpha)", unnamed gives "nav point 3". Line puts the conversation first and adds an untranslated
// ", TEXT n".
QString itemPart(const sl::ProblemLocation& w) {
    switch (w.item) {
    case sl::ProblemLocation::Item::NavPoint:
        return w.itemName.empty() ? QCoreApplication::translate("ResultGroups", "nav point %1").arg(w.number)
                                  : QCoreApplication::translate("ResultGroups", "nav point %1 (%2)")
                                        .arg(w.number)
                                        .arg(qs(w.itemName));
    case sl::ProblemLocation::Item::FlightPlan:
        return QCoreApplication::translate("ResultGroups", "flight plan %1").arg(w.number);
    case sl::ProblemLocation::Item::Slot:
        return QCoreApplication::translate("ResultGroups", "Slot %1").arg(w.number);
    case sl::ProblemLocation::Item::MapEntry:
        return QCoreApplication::translate("ResultGroups", "map entry %1").arg(w.number);
    case sl::ProblemLocation::Item::Line:
        return qs(w.conversation) + QStringLiteral(", TEXT %1").arg(w.number);
    // A mission's or system's own field has no item part, so it falls through to an empty string.
    case sl::ProblemLocation::Item::None:
        break;
    }
    return {};
}

void ResultGroups::add(const sl::Project& project, const sl::ItemRef& ref, QTreeWidgetItem* item) {
    // A header is made on the first result and whenever the system index differs from the previous
    // result's; the same system seen again after another one gets a second header.
    if (!system_ || ref.system != systemIndex_) {
        // The index is clamped into the system array so any ref reads some name, while the
        // fallback title shows the unclamped number.
        const std::string& name =
            project.module->Systems[static_cast<size_t>(std::clamp(ref.system, 0, sl::kSystemCapacity - 1))]
                .Header.Name;
        system_ = new QTreeWidgetItem(
            {name.empty() ? QCoreApplication::translate("ResultGroups", "System %1").arg(ref.system)
                          : qs(name)});
        system_->setData(0, kMatchRole, -1);
        tree_->addTopLevelItem(system_);
        systemIndex_ = ref.system;
        // Resetting the mission header makes the first mission result under a new system start its
        // own header, even when its mission index equals the previous system's.
        mission_ = nullptr;
        missionIndex_ = -1;
    }
    // System-scope and campaign-system fields hang directly under the system header, with no
    // mission level.
    if (ref.scope == sl::Scope::System || ref.scope == sl::Scope::CampaignSystem) {
        system_->addChild(item);
        return;
    }
    if (!mission_ || ref.mission != missionIndex_) {
        // Only system 0's missions 0 to 3 take their titles from these four catalogue entries;
        // every other mission is titled by a one-based number, so mission index 5 shows 6.
        static const char* blocks[] = {"messagelang34", "messagelang35", "messagelang36", "messagelang37"};
        const int m = ref.mission;
        mission_ = new QTreeWidgetItem(
            {ref.system == 0 && m >= 0 && m < 4 ? msg(blocks[m]) : msgNumber("messagelang38", m + 1)});
        mission_->setData(0, kMatchRole, -1);
        system_->addChild(mission_);
        missionIndex_ = m;
    }
    mission_->addChild(item);
}

// Rows without a span are painted by the base delegate. Otherwise the style draws the item with
// its text removed (background, selection, icon), and the text is then drawn in three pieces:
// before, match and after, with a filled box behind the match.
void MatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const QVariant beginData = index.data(kSpanBeginRole);
    if (!beginData.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // Both roles are clamped to the text. For "Alpha" with begin 3 and length 9, begin stays 3 and
    // length becomes 2, so the match is "ha".
    const int begin = std::clamp(beginData.toInt(), 0, static_cast<int>(text.size()));
    const int length =
        std::clamp(index.data(kSpanLengthRole).toInt(), 0, static_cast<int>(text.size()) - begin);
    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
    const QFontMetrics fm(opt.font);
    const QString before = text.left(begin), match = text.mid(begin, length);
    // The match starts at the pixel width of the text before it, measured in the item's own font.
    const int x0 = area.left() + fm.horizontalAdvance(before);
    const int width = fm.horizontalAdvance(match);
    painter->save();
    // The clip keeps the box and the three text pieces inside the narrowed text rectangle.
    painter->setClipRect(area);
    const bool selected = opt.state & QStyle::State_Selected;
    // On a selected row the box takes the highlighted-text colour and the match is written in the
    // highlight colour, so the match reads inverted against the selection; unselected rows get a
    // yellow box.
    painter->fillRect(QRect(x0, area.top() + 1, width, area.height() - 2),
                      selected ? opt.palette.highlightedText().color() : QColor(255, 220, 90));
    painter->setPen(selected ? opt.palette.highlightedText().color() : opt.palette.text().color());
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, before);
    painter->setPen(selected ? opt.palette.highlight().color() : opt.palette.text().color());
    painter->drawText(QRect(x0, area.top(), area.right() - x0, area.height()),
                      Qt::AlignVCenter | Qt::AlignLeft, match);
    painter->setPen(selected ? opt.palette.highlightedText().color() : opt.palette.text().color());
    // The width is floored at 0 for when the match already reaches the right edge.
    painter->drawText(QRect(x0 + width, area.top(), std::max(0, area.right() - x0 - width), area.height()),
                      Qt::AlignVCenter | Qt::AlignLeft, text.mid(begin + length));
    painter->restore();
}

} // namespace slgui

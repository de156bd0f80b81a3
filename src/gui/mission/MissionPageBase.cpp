/*
 * Shared ground for the mission tab's pages, plus free helpers they use. Each page gets the
 * document, prompts and a binding table whose references are taken from the document's selection
 * each time they are needed, and caption helpers that register a setter so changeEvent can set
 * every text again on a language change. editMission turns a change of the selected mission into
 * one undo step, and the rename and relabel methods rewrite the entries of the lists a page put in
 * navPointLists_, slotLists_ and the two list boxes.
 */
#include "gui/mission/MissionPageBase.h"

#include "core/editing/ListRules.h"
#include "core/project/Project.h"
#include "gui/common/Bindings.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace slgui {

MissionPageBase::MissionPageBase(ProjectDocument& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), doc_(doc), prompts_(prompts) {
    table_ = new BindingTable(
        doc_, prompts_, [this](sl::Scope scope) { return ref(scope); }, this);
}

void MissionPageBase::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        captions_.apply();
}

QString MissionPageBase::translated(const char* source) const {
    // The page's own class is the context of its sources.
    return Captions::inContext(this, source);
}

// The source pointer is kept in the setter, not copied, so it must live as long as the page, as
// QT_TR_NOOP string literals do.
QLabel* MissionPageBase::label(const char* name, const char* source) {
    QLabel* l = makeLabel(name, QString());
    captions_.add([this, l, source] { l->setText(translated(source)); });
    return l;
}

QGroupBox* MissionPageBase::group(const char* name, const char* source) {
    auto* g = named(new QGroupBox, name);
    captions_.add([this, g, source] { g->setTitle(translated(source)); });
    return g;
}

// A null text leaves the button's text alone and sets only its tooltip.
QToolButton* MissionPageBase::itemButton(const char* name, const char* text, const char* hint) {
    QToolButton* b = makeItemButton(name, QString(), QString());
    captions_.add([this, b, text, hint] {
        if (text)
            b->setText(translated(text));
        b->setToolTip(translated(hint));
    });
    return b;
}

sl::Project* MissionPageBase::project() const {
    return doc_.project();
}

bool MissionPageBase::hasMission() const {
    return project() && doc_.selection().hasMission(project()->limits());
}

sl::ItemRef MissionPageBase::ref(sl::Scope scope) const {
    return doc_.currentRef(scope);
}

void MissionPageBase::help(QToolButton* button, const char* message) {
    connect(button, &QToolButton::clicked, this, [this, message] { prompts_.message(msg(message)); });
}

// Works on a copy of the selected mission's module part: an edit returning false abandons it with
// no step, and replaceMissionContent refuses when nothing changed.
bool MissionPageBase::editMission(const QString& text, const std::function<bool(sl::Mission&)>& edit) {
    if (!hasMission())
        return false;
    const sl::Selection s = doc_.selection();
    MissionContent content = doc_.captureMission(s.system, s.mission, PartModule);
    if (!edit(*content.mission))
        return false;
    return doc_.replaceMissionContent(s.system, s.mission, content, text);
}

void MissionPageBase::renameNavPoint(int index) {
    if (!hasMission())
        return;
    const sl::Selection& s = doc_.selection();
    const sl::Project& p = *project();
    // A negative index or one past MaxWeypoint is ignored; a list with fewer rows than the index
    // is skipped.
    if (index < 0 || index > p.limits().MaxWeypoint)
        return;
    const QString name = qs(p.module->mission(s.system, s.mission).Spheres[static_cast<size_t>(index)].Name);
    if (navPointListBox_ && index < navPointListBox_->count())
        navPointListBox_->item(index)->setText(name);
    for (QComboBox* box : navPointLists_)
        if (index < box->count())
            box->setItemText(index, name);
}

void MissionPageBase::renameNavPoints() {
    if (!hasMission())
        return;
    for (int n = 0; n <= project()->limits().MaxWeypoint; ++n)
        renameNavPoint(n);
}

// One label per slot 0 to MaxShipSlot, built from the slot number and the type label of the ship
// in that slot.
QStringList slotLabels(const sl::Project& p, const sl::Mission& mission) {
    QStringList labels;
    for (int k = 0; k <= p.limits().MaxShipSlot; ++k)
        labels << qs(
            sl::slotLabel(k, sl::shipTypeLabel(p.profile, mission.Ships[static_cast<size_t>(k)].ShipIndex)));
    return labels;
}

QStringList navPointNames(const sl::Project& p, const sl::Mission& mission) {
    QStringList names;
    for (int n = 0; n <= p.limits().MaxWeypoint; ++n)
        names << qs(mission.Spheres[static_cast<size_t>(n)].Name);
    return names;
}

void MissionPageBase::relabelSlots() {
    if (!hasMission())
        return;
    const sl::Selection& s = doc_.selection();
    showSlotLabels(slotLabels(*project(), project()->module->mission(s.system, s.mission)));
}

// Only entries whose text differs are rewritten; labels cover slots 0 to MaxShipSlot, so a
// trailing None row, row 32 when MaxShipSlot is 31, is never touched.
void MissionPageBase::showSlotLabels(const QStringList& labels) {
    for (int k = 0; k < labels.size(); ++k) {
        const QString& label = labels[k];
        if (slotListBox_ && k < slotListBox_->count() && slotListBox_->item(k)->text() != label)
            slotListBox_->item(k)->setText(label);
        for (QComboBox* box : slotLists_)
            if (k < box->count() && box->itemText(k) != label)
                box->setItemText(k, label);
    }
}

void MissionPageBase::showNavPointNames(const QStringList& names) {
    for (int n = 0; n < names.size(); ++n) {
        if (navPointListBox_ && n < navPointListBox_->count() &&
            navPointListBox_->item(n)->text() != names[n])
            navPointListBox_->item(n)->setText(names[n]);
        for (QComboBox* box : navPointLists_)
            if (n < box->count() && box->itemText(n) != names[n])
                box->setItemText(n, names[n]);
    }
}

// None goes after the items, so each item's row equals its value; nothing is selected until a
// value is shown.
void fillValueList(QComboBox* box, const std::vector<std::string>& items, bool withNone) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()) + 1);
    for (const std::string& s : items)
        list << qs(s);
    if (withNone)
        list << QStringLiteral("None");
    refillList(box, list);
    selectEntry(box, -1);
}

// The last number is included: prefix "Slot id: " and last 2 give three entries, numbered 0 to 2.
std::vector<std::string> numberedEntries(const char* prefix, int last) {
    std::vector<std::string> out;
    for (int i = 0; i <= last; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// The field takes the spare width, the help button only its own.
QWidget* withHelp(QWidget* field, QToolButton* help) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(field, 1);
    h->addWidget(help);
    return w;
}

QWidget* withButtons(QWidget* list, const std::vector<QToolButton*>& buttons) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    // More than four buttons split into two rows, the first three then the rest: five give 3 and
    // 2, while four stay in one row.
    constexpr size_t kFirstRow = 3;
    const bool twoRows = buttons.size() > kFirstRow + 1;
    QHBoxLayout* row = nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!row || (twoRows && i == kFirstRow)) {
            // Each finished row gets a stretch so its buttons pack to the left.
            if (row)
                row->addStretch(1);
            row = new QHBoxLayout;
            row->setSpacing(1);
            v->addLayout(row);
        }
        row->addWidget(buttons[i]);
    }
    if (row)
        row->addStretch(1);
    // The list sits below the buttons and takes all spare height.
    v->addWidget(list, 1);
    return w;
}

QToolButton* makeItemButton(const char* name, const QString& text, const QString& hint) {
    auto* b = named(new QToolButton, name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

} // namespace slgui

/*
 * Builds the mission info tab and keeps it in step with the document. Most controls are registered
 * with the base's binding table, which writes their edits and shows their values; the wing name
 * combo is wired by hand because it is both editable and a list. fillLists rebuilds the lists from
 * the game profile, showSelected shows the selected mission, and fieldChanged routes each
 * announced change to the update it needs.
 */
#include "gui/mission/MissionInfoPage.h"

#include "core/project/Project.h"
#include "core/util/Text.h"
#include "gui/common/Bindings.h"
#include "gui/common/PlaceholderDelegate.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace slgui {

MissionInfoPage::MissionInfoPage(ProjectDocument& doc, Prompts& prompts, QWidget* parent)
    : MissionPageBase(doc, prompts, parent) {
    setObjectName(QStringLiteral("TabSheet3"));
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);

    startNavPointList_ = makeList("InitialSphere");
    startNavPointLabel_ = label("Label4", QT_TR_NOOP("InitialSphere"));
    auto* initialHelp = makeHelpButton("SpeedButton20");
    grid->addWidget(startNavPointLabel_, 0, 0);
    grid->addWidget(withHelp(startNavPointList_, initialHelp), 0, 1);
    carrierSpin_ = makeSpin("SpinEdit2", -1, 255);
    grid->addWidget(label("Label6", QT_TR_NOOP("Carrier")), 1, 0);
    grid->addWidget(carrierSpin_, 1, 1);
    playerSlotList_ = makeList("YourShip");
    playerSlotLabel_ = label("Label5", QT_TR_NOOP("YourShip"));
    auto* yourHelp = makeHelpButton("SpeedButton21");
    grid->addWidget(playerSlotLabel_, 2, 0);
    grid->addWidget(withHelp(playerSlotList_, yourHelp), 2, 1);
    unknownSpin_ = makeSpin("SpinEdit4", -1, 255);
    grid->addWidget(label("Label3", QT_TR_NOOP("Unknown")), 3, 0);
    grid->addWidget(unknownSpin_, 3, 1);
    wingNameCombo_ = makeList("ComboBox18");
    // Editable so any name can be typed; NoInsert keeps typed names out of the profile's entries.
    wingNameCombo_->setEditable(true);
    wingNameCombo_->setInsertPolicy(QComboBox::NoInsert);
    guardComboEdit(wingNameCombo_);
    grid->addWidget(label("Label2", QT_TR_NOOP("Wing Name")), 4, 0);
    grid->addWidget(wingNameCombo_, 4, 1);
    takeoffSlotList_ = makeList("TakeoffShipCombo");
    landingSlotList_ = makeList("LandingShipCombo");
    takeoffLabel_ = label("Label106", QT_TR_NOOP("TakeoffShip"));
    landingLabel_ = label("Label107", QT_TR_NOOP("LandingShip"));
    grid->addWidget(takeoffLabel_, 5, 0);
    grid->addWidget(takeoffSlotList_, 5, 1);
    grid->addWidget(landingLabel_, 6, 0);
    grid->addWidget(landingSlotList_, 6, 1);

    auto* convoyBox = group("GroupBox2", QT_TR_NOOP("Convoy"));
    auto* cg = new QGridLayout(convoyBox);
    // Convoy entries fill two columns of four: entry i goes to row i % 4 and column pair (i / 4) *
    // 2, so entry 5 sits in row 1, its label in column 2 and its list in column 3.
    for (int i = 0; i < 8; ++i) {
        const std::string name = "ConvoyShip" + std::to_string(i + 1);
        const std::string label = "Label" + std::to_string(7 + i);
        convoyLists_[i] = makeList(name.c_str());
        convoyLabels_[i] = makeLabel(label.c_str(), QString());
        // The caption counts from 1 while the field index i counts from 0.
        captions_.add([this, i] { convoyLabels_[i]->setText(tr("Convoy ship %1").arg(i + 1)); });
        cg->addWidget(convoyLabels_[i], i % 4, (i / 4) * 2);
        cg->addWidget(convoyLists_[i], i % 4, (i / 4) * 2 + 1);
    }
    cg->setColumnStretch(1, 1);
    cg->setColumnStretch(3, 1);
    grid->addWidget(convoyBox, 7, 0, 1, 3);
    // Fields keep a reading width; the room to the right stays empty.
    grid->setColumnMinimumWidth(1, 360);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(8, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(scrolled(content));

    // The base rewrites these lists on renames: one nav point list, and eleven slot lists (eight
    // convoy, player, take-off, landing).
    navPointLists_ = {startNavPointList_};
    startNavPointList_->setItemDelegate(new PlaceholderDelegate(startNavPointList_));
    slotLists_.assign(convoyLists_.begin(), convoyLists_.end());
    slotLists_.insert(slotLists_.end(), {playerSlotList_, takeoffSlotList_, landingSlotList_});

    using sl::Field;
    table_->addList(startNavPointList_, startNavPointLabel_, {Field::InitialSphere});
    table_->addSpin(carrierSpin_, {Field::Carrier});
    table_->addList(playerSlotList_, playerSlotLabel_, {Field::YourShip});
    for (int i = 0; i < 8; ++i)
        table_->addList(convoyLists_[i], convoyLabels_[i], {Field::Convoy, i});
    table_->addSpin(unknownSpin_, {Field::InfoUnknown});
    // The take-off and landing lists select entry 0 for a value past their end, silently.
    table_->addList(takeoffSlotList_, takeoffLabel_, {Field::TakeoffShip}, -1, false);
    table_->addList(landingSlotList_, landingLabel_, {Field::LandingShip}, -1, false);

    // Typing, pasting and picking from the list all end up in the wing name.
    connect(wingNameCombo_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Changes made by fillLists and showWingName run under a QSignalBlocker and never write
        // back; the designer's text has its line breaks turned into blanks and goes in as a
        // mergeable edit, so a run of keystrokes is one undo step.
        if (!wingNameCombo_->signalsBlocked())
            doc_.setField(ref(sl::Scope::MissionInfo), {sl::Field::WingName},
                          sl::lineBreaksToBlanks(ss(text)), true);
    });
    help(initialHelp, "messagelang8");
    help(yourHelp, "messagelang14");
}

// The combo is refilled with signals blocked, so neither the clear nor the empty edit text is
// taken as a new wing name; the real name comes from showWingName.
void MissionInfoPage::fillLists() {
    const sl::GameProfile& p = project()->profile;
    const sl::Limits& l = p.limits;
    {
        const QSignalBlocker block(wingNameCombo_);
        wingNameCombo_->clear();
        for (const std::string& s : p.lists.WingName)
            wingNameCombo_->addItem(qs(s));
        wingNameCombo_->setEditText(QString());
    }
    // The start list numbers 0 to MaxWeypoint with no None entry; slot lists get 0 to MaxShipSlot
    // plus None at the end, so MaxShipSlot 31 gives 32 numbered rows and None at row 32.
    fillValueList(startNavPointList_, numberedEntries("Slot id: ", l.MaxWeypoint), false);
    const std::vector<std::string> slotNames = numberedEntries("Slot id: ", l.MaxShipSlot);
    for (QComboBox* box : slotLists_)
        fillValueList(box, slotNames, true);
    // Take-off and landing ships belong to the Sl2 family only; elsewhere their rows are hidden.
    const bool sl2 = project()->family() == sl::GameFamily::Sl2;
    for (QWidget* w :
         std::initializer_list<QWidget*>{takeoffSlotList_, landingSlotList_, takeoffLabel_, landingLabel_})
        w->setVisible(sl2);
}

void MissionInfoPage::showSelected() {
    if (!hasMission())
        return;
    const sl::ItemRef r = ref(sl::Scope::MissionInfo);
    const sl::MissionInfoItem& info = project()->module->mission(r.system, r.mission).Info;
    // A start before the first nav point is shown and kept as the first.
    if (info.InitialSphere < 0)
        doc_.normalize(r, {sl::Field::InitialSphere}, 0);
    table_->showAll();
    showWingName();
}

void MissionInfoPage::showWingName() {
    const sl::ItemRef r = ref(sl::Scope::MissionInfo);
    const QString name = qs(project()->module->mission(r.system, r.mission).Info.WingName);
    // Rewriting only when the texts differ leaves the edit text, and its cursor, alone on the echo
    // of the designer's own keystroke.
    if (wingNameCombo_->currentText() != name) {
        const QSignalBlocker block(wingNameCombo_);
        wingNameCombo_->setEditText(name);
    }
}

void MissionInfoPage::fieldChanged(const sl::ItemRef& r, sl::FieldKey key) {
    // Nav point names and ship types are announced from other scopes but label this page's lists,
    // so they are tested before the scope; a type change in any slot relabels every slot list
    // entry.
    if (key.field == sl::Field::NavName)
        renameNavPoint(r.item);
    else if (key.field == sl::Field::ShipIndex)
        relabelSlots();
    else if (key.field == sl::Field::WingName)
        showWingName();
    else if (r.scope == sl::Scope::MissionInfo)
        table_->show(key);
}

} // namespace slgui

/*
 * Builds the ship slot page: a list of slots with copy, paste, delete, import and templates
 * buttons, beside a scrolled form of the selected slot's fields. Most controls go into the binding
 * table (table_), which shows and writes their fields. Ship type, order and target have handlers
 * of their own, because choosing them changes other fields or changes which control is visible.
 * fillLists fills the combo boxes and the slot list from the project profile, and must run before
 * showSelected shows a slot. fieldChanged refreshes only what a document change touched. Edits go
 * to doc_ (setField, applyChanges, editMission) and come back through fieldChanged.
 */
#include "gui/mission/ShipPage.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionOps.h"
#include "core/editing/MissionRules.h"
#include "core/project/Project.h"
#include "core/util/Paths.h"
#include "gui/common/Bindings.h"
#include "gui/common/Pictures.h"
#include "gui/common/PlaceholderDelegate.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace slgui {

namespace {

// Range bound of the position and orientation spins. spinGroup also widens every spin whose
// maximum reaches it.
constexpr int kCoordinate = 999999999;
// Range bound of most other number fields, such as status, sphere, formation and target.
constexpr int kPlain = 99999999;
// Range bound of the two number spins in the SL2 group.
constexpr int kWide = 900000000;

// A row of the spin boxes of a slot: name, label, caption, field and range.
struct SpinRow {
    const char* name;
    const char* label;
    const char* caption;
    sl::FieldKey key;
    int minimum, maximum;
};

// Lays the rows out over `columns` pairs of grid columns, a label and then its spin. With two
// columns, row index 3 lands in grid row 1, grid columns 2 and 3. Each spin is appended to out
// with its field key, so the caller can bind them once every control exists. The title given here
// is empty for both callers.
QWidget* spinGroup(const char* name, const QString& title, const std::vector<SpinRow>& rows, int columns,
                   std::vector<std::pair<QSpinBox*, sl::FieldKey>>& out) {
    auto* box = named(new QGroupBox(title), name);
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const SpinRow& r : rows) {
        QSpinBox* spin = makeSpin(r.name, r.minimum, r.maximum);
        // Only spins whose range reaches kCoordinate (the placement ones) get a 90-pixel minimum
        // width, so their large values stay readable.
        if (r.maximum >= kCoordinate)
            spin->setMinimumWidth(90);
        grid->addWidget(makeLabel(r.label, QString::fromLatin1(r.caption)), i / columns, (i % columns) * 2);
        grid->addWidget(spin, i / columns, (i % columns) * 2 + 1);
        // Only the spin columns stretch, so the labels keep their natural width.
        grid->setColumnStretch((i % columns) * 2 + 1, 1);
        out.emplace_back(spin, r.key);
        ++i;
    }
    return box;
}

} // namespace

// Order matters in the constructor. buildOrders connects shipTypeList_, so it must run after that
// list is made. The binding table and slotLists_ use controls from buildOrders and
// buildSecondFamily, so they are set up only after both have run.
ShipPage::ShipPage(ProjectDocument& doc, Prompts& prompts, const QString& programDir, QWidget* parent)
    : MissionPageBase(doc, prompts, parent), programDir_(programDir) {
    setObjectName(QStringLiteral("TabSheet2"));
    auto* split = new QSplitter(Qt::Horizontal);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(split);

    slotList_ = named(new QListWidget, "MissionShipListBox");
    slotList_->setMinimumWidth(170);
    // Each button gets an object name and two captions. The templates button only emits a signal
    // with itself as the position, and the import button passes its click on as importRequested.
    auto* copyButton = itemButton("SpeedButton3", QT_TR_NOOP("Copy"), QT_TR_NOOP("Copy"));
    auto* pasteButton = itemButton("SpeedButton4", QT_TR_NOOP("Paste"), QT_TR_NOOP("Paste"));
    auto* deleteButton = itemButton("SpeedButton5", QT_TR_NOOP("Delete"), QT_TR_NOOP("Delete"));
    auto* importButton = itemButton("SpeedButton11", QT_TR_NOOP("Import"), QT_TR_NOOP("Import"));
    // The templates menu is the main window's: the page asks for it at the button.
    auto* templatesButton = itemButton("SpeedButton30", QT_TR_NOOP("Szablony"), QT_TR_NOOP("Szablony"));
    split->addWidget(
        withButtons(slotList_, {copyButton, pasteButton, deleteButton, importButton, templatesButton}));
    connect(copyButton, &QToolButton::clicked, this, &ShipPage::copySlot);
    connect(pasteButton, &QToolButton::clicked, this, &ShipPage::pasteSlot);
    connect(deleteButton, &QToolButton::clicked, this, &ShipPage::deleteSlot);
    connect(templatesButton, &QToolButton::clicked, this,
            [this, templatesButton] { emit templatesMenuRequested(templatesButton); });
    connect(importButton, &QToolButton::clicked, this, &ShipPage::importRequested);

    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    // Each call places a label and its field in the next grid row.
    auto addRow = [&](QLabel* label, QWidget* field) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    shipTypeList_ = makeList("ShipType");
    shipTypeLabel_ = label("Label32", QT_TR_NOOP("Ship type"));
    addRow(shipTypeLabel_, shipTypeList_);
    pilotList_ = makeList("ComboBox26");
    pilotLabel_ = label("Label39", QT_TR_NOOP("Pilot"));
    addRow(pilotLabel_, pilotList_);
    sideList_ = makeList("ComboBox27");
    sideLabel_ = label("Label40", QT_TR_NOOP("Side"));
    addRow(sideLabel_, sideList_);
    // The speed spin starts with the largest int as its maximum. The real limit comes from the
    // ship type in setSpeedMaximum. Steps of 10 match the tenfold scale the table uses for this
    // field.
    speedSpin_ = makeSpin("SpinEdit28", 0, std::numeric_limits<int>::max(), 10);
    auto* speedHelp = makeHelpButton("SpeedButton42");
    addRow(label("Label44", QT_TR_NOOP("Speed")), withHelp(speedSpin_, speedHelp));
    statusSpin_ = makeSpin("SpinEdit32", -kPlain, kPlain);
    addRow(label("Label52", QT_TR_NOOP("Status")), statusSpin_);
    wingLeaderList_ = makeList("WingLeader");
    wingLeaderLabel_ = label("Label57", QT_TR_NOOP("WingLeader"));
    auto* wingHelp = makeHelpButton("SpeedButton40");
    addRow(wingLeaderLabel_, withHelp(wingLeaderList_, wingHelp));
    flightLeaderList_ = makeList("FlightLeader");
    flightLeaderLabel_ = label("Label41", QT_TR_NOOP("FlightLeader"));
    auto* flightHelp = makeHelpButton("SpeedButton41");
    addRow(flightLeaderLabel_, withHelp(flightLeaderList_, flightHelp));
    grid->setColumnStretch(1, 1);
    top->addLayout(grid, 1);

    shipPicture_ = named(new QLabel, "Image1");
    shipPicture_->setAlignment(Qt::AlignCenter);
    shipPicture_->setMinimumSize(200, 150);
    shipPicture_->setFrameShape(QFrame::StyledPanel);
    v->addLayout(top);
    // Below the fields rather than beside them: the form stays narrow.
    v->addWidget(shipPicture_, 0, Qt::AlignLeft);

    // The plain number fields of a slot, as tables.
    using sl::Field;
    // Collects the spins of both spin groups (placement and other values) so they can all be bound
    // in one loop further down.
    std::vector<std::pair<QSpinBox*, sl::FieldKey>> spins;
    QWidget* placement = spinGroup(
        "GroupBox10", QString(),
        {{"SpinEdit8", "Label45", "PositionX", {Field::Position, 0}, -kCoordinate, kCoordinate},
         {"SpinEdit9", "Label46", "PositionY", {Field::Position, 1}, -kCoordinate, kCoordinate},
         {"SpinEdit10", "Label47", "PositionZ", {Field::Position, 2}, -kCoordinate, kCoordinate},
         {"SpinEdit26", "Label48", "OrientationX", {Field::Orientation, 0}, -kCoordinate, kCoordinate},
         {"SpinEdit12", "Label49", "OrientationY", {Field::Orientation, 1}, -kCoordinate, kCoordinate},
         {"SpinEdit11", "Label50", "OrientationZ", {Field::Orientation, 2}, -kCoordinate, kCoordinate},
         {"SpinEdit6", "Label43", "Sphere", {Field::Sphere}, 0, kPlain}},
        1, spins);
    // The group is built with an empty title. Its caption is set through captions_ with tr(), as
    // the Formation and Mission groups get theirs through group().
    captions_.add([this, placement] { static_cast<QGroupBox*>(placement)->setTitle(tr("Placement")); });
    v->addWidget(placement);

    auto* flying = group("GroupBox11", QT_TR_NOOP("Formation"));
    auto* fgl = new QGridLayout(flying);
    formationList_ = makeList("ShipFormation");
    formationLabel_ = label("Label58", QT_TR_NOOP("Formation"));
    // This hidden spin and the one below sit in column 2. The table binds them to the same fields
    // as the formation and formation slot lists.
    QSpinBox* formationSpin = makeSpin("SpinEdit34", -1, kPlain);
    formationSpin->hide();
    formationSlotList_ = makeList("ShipFormationSlot");
    formationSlotLabel_ = label("Label51", QT_TR_NOOP("FormationSlot"));
    QSpinBox* formationSlotSpin = makeSpin("SpinEdit27", 0, kPlain);
    formationSlotSpin->hide();
    // One field a row: the page stays narrow enough for a laptop screen.
    fgl->addWidget(formationLabel_, 0, 0);
    fgl->addWidget(formationList_, 0, 1);
    fgl->addWidget(formationSpin, 0, 2);
    fgl->addWidget(formationSlotLabel_, 1, 0);
    fgl->addWidget(formationSlotList_, 1, 1);
    fgl->addWidget(formationSlotSpin, 1, 2);
    fgl->setColumnStretch(1, 1);
    v->addWidget(flying);
    v->addWidget(buildOrders());
    QWidget* others = spinGroup("GroupBox12", QString(),
                                {{"SpinEdit7", "Label53", "Unkn1", {Field::ShipUnknown1}, 0, kPlain},
                                 {"SpinEdit29", "Label54", "Unkn3", {Field::ShipUnknown3}, 0, kPlain},
                                 {"SpinEdit30", "Label55", "Unkn4", {Field::ShipUnknown4}, 0, kPlain},
                                 {"SpinEdit31", "Label56", "Unkn5", {Field::ShipUnknown5}, 0, kPlain}},
                                2, spins);
    captions_.add([this, others] { static_cast<QGroupBox*>(others)->setTitle(tr("Other values")); });
    v->addWidget(others);
    v->addWidget(buildSecondFamily());
    v->addStretch(1);

    split->addWidget(scrolled(content));
    split->setStretchFactor(1, 1);

    // Base class members. fillLists fills every box in slotLists_ with the same numbered slot
    // names. The target lists only exist after buildOrders, so this must come after it.
    slotListBox_ = slotList_;
    slotLists_ = {targetSlotList_, wingLeaderList_, flightLeaderList_};
    navPointLists_ = {targetNavPointList_};
    targetNavPointList_->setItemDelegate(new PlaceholderDelegate(targetNavPointList_));

    // The binding table. The type and the order have handlers of their own,
    // and the speed box takes the maximum of the type shown before it.
    // Side, pilot and formation slot have no "None" rule: every entry stores its position.
    table_->addList(sideList_, sideLabel_, {Field::Side}, BindingTable::kPosition);
    table_->addList(pilotList_, pilotLabel_, {Field::PilotLevel}, BindingTable::kPosition);
    table_->addList(formationList_, formationLabel_, {Field::Formation});
    table_->addList(formationSlotList_, formationSlotLabel_, {Field::FormationSlot}, BindingTable::kPosition);
    // The factor 10 makes the spin show ten times the stored speed: a stored 5 shows as 50.
    table_->addSpin(speedSpin_, {Field::SpeedSize}, 10);
    table_->addSpin(statusSpin_, {Field::Status});
    // Formation slot and formation are each bound twice, once to their list and once to the hidden
    // spin.
    table_->addSpin(formationSlotSpin, {Field::FormationSlot});
    table_->addSpin(formationSpin, {Field::Formation});
    for (const auto& [spin, key] : spins)
        table_->addSpin(spin, key);
    table_->addSpin(alternateShipSpin_, {Field::AlternateShip});
    table_->addSpin(typeNumberSpin_, {Field::ShipTypeNumber});
    table_->addText(shipNameEdit_, {Field::ShipName});
    table_->addList(characterList_, characterLabel_, {Field::Character}, 0, false);
    table_->addList(flightLeaderList_, flightLeaderLabel_, {Field::FlightLeader});
    table_->addList(wingLeaderList_, wingLeaderLabel_, {Field::WingLeader});

    // Clicks and row changes both select a slot. Row changes made while slotList_ is blocked (in
    // fillLists and showSelected) don't reach selectShipSlot, so showing a selection doesn't
    // select again.
    connect(slotList_, &QListWidget::itemClicked, this, &ShipPage::onSlotClicked);
    connect(slotList_, &QListWidget::currentRowChanged, this, [this] {
        if (!slotList_->signalsBlocked())
            onSlotClicked();
    });
    help(speedHelp, "messagelang25");
    help(wingHelp, "messagelang23");
    help(flightHelp, "messagelang24");
}

// Builds the Mission group: the order list and one cell holding three target controls. Only one of
// them is visible at a time, chosen by showTarget from the slot's order. The two lists start
// hidden, so a fresh page shows the number box.
QWidget* ShipPage::buildOrders() {
    ordersBox_ = group("GroupBox3", QT_TR_NOOP("Mission"));
    auto* mg = new QGridLayout(ordersBox_);
    orderList_ = makeList("MissionType");
    orderLabel_ = label("Label42", QT_TR_NOOP("MissionType"));
    auto* ordersHelp = makeHelpButton("SpeedButton28");
    targetSlotLabel_ = label("Label59", QT_TR_NOOP("Target"));
    targetSpin_ = makeSpin("SpinEdit35", 0, kPlain);
    targetSlotList_ = makeList("TargetShip");
    targetNavPointList_ = makeList("TargetNavPoint");
    auto* targets = new QWidget;
    auto* th = new QHBoxLayout(targets);
    th->setContentsMargins(0, 0, 0, 0);
    th->addWidget(targetSpin_);
    th->addWidget(targetSlotList_);
    th->addWidget(targetNavPointList_);
    targetSlotList_->hide();
    targetNavPointList_->hide();
    mg->addWidget(orderLabel_, 0, 0);
    mg->addWidget(withHelp(orderList_, ordersHelp), 0, 1);
    mg->addWidget(targetSlotLabel_, 1, 0);
    mg->addWidget(targets, 1, 1);
    mg->setColumnStretch(1, 1);

    // Combo boxes react to activated, which fires only on a user's choice. Setting an index from
    // code in showSelected therefore writes nothing back.
    connect(shipTypeList_, &QComboBox::activated, this, &ShipPage::onShipTypeChosen);
    connect(orderList_, &QComboBox::activated, this, &ShipPage::onOrderChosen);
    // Three controls edit the target; the order decides which one shows.
    connect(targetSlotList_, &QComboBox::activated, this, [this](int entry) {
        // The ship list and the nav point list convert the entry with different third arguments to
        // storedValue (-1 and 0). Each also checks whether its own selected entry reads "None".
        doc_.setField(ref(sl::Scope::ShipSlot), {sl::Field::Target},
                      sl::storedValue(entry, selectedReadsNone(targetSlotList_), -1), false);
    });
    connect(targetNavPointList_, &QComboBox::activated, this, [this](int entry) {
        doc_.setField(ref(sl::Scope::ShipSlot), {sl::Field::Target},
                      sl::storedValue(entry, selectedReadsNone(targetNavPointList_), 0), false);
    });
    // Unlike the lists, the spin writes the target on every value change, not only on user
    // activation.
    connect(targetSpin_, &QSpinBox::valueChanged, this,
            [this](int value) { doc_.setField(ref(sl::Scope::ShipSlot), {sl::Field::Target}, value, true); });
    help(ordersHelp, "messagelang17");
    return ordersBox_;
}

// Builds the SL2 group of extra slot fields. fillLists shows the group only when the project's
// family is Sl2, and the table binds its controls in the constructor.
QWidget* ShipPage::buildSecondFamily() {
    secondFamilyBox_ = named(new QGroupBox(QStringLiteral("SL2")), "GroupBox7");
    auto* g7 = new QGridLayout(secondFamilyBox_);
    alternateShipSpin_ = makeSpin("SpinEdit19", -kWide, kWide);
    typeNumberSpin_ = makeSpin("SpinEdit20", -kWide, kWide);
    shipNameEdit_ = named(new QLineEdit, "Edit3");
    guardTextEdit(shipNameEdit_);
    characterList_ = makeList("SetCharacter");
    characterLabel_ = label("Label109", QT_TR_NOOP("Character"));
    g7->addWidget(label("Label110", QT_TR_NOOP("AltShip")), 0, 0);
    g7->addWidget(alternateShipSpin_, 0, 1);
    g7->addWidget(label("Label111", QT_TR_NOOP("Type")), 1, 0);
    g7->addWidget(typeNumberSpin_, 1, 1);
    g7->addWidget(label("Label112", QT_TR_NOOP("Name")), 2, 0);
    g7->addWidget(shipNameEdit_, 2, 1);
    g7->addWidget(characterLabel_, 3, 0);
    g7->addWidget(characterList_, 3, 1);
    g7->setColumnStretch(1, 1);
    return secondFamilyBox_;
}

// Every list is rebuilt from the project's profile: value lists, ship type entries, and numbered
// entries bounded by MaxWeypoint and MaxShipSlot. The boolean passed to fillValueList differs from
// list to list.
void ShipPage::fillLists() {
    const sl::GameProfile& p = project()->profile;
    const sl::Limits& l = p.limits;
    const sl::ValueLists& v = p.lists;
    fillValueList(formationList_, v.Formation, true);
    fillValueList(formationSlotList_, v.FormationSlot, false);
    fillValueList(pilotList_, v.Pilot, false);
    fillValueList(characterList_, v.Character, false);
    fillValueList(sideList_, v.Sides, false);
    fillValueList(orderList_, v.Orders, true);
    fillValueList(shipTypeList_, sl::shipTypeEntries(p), true);
    fillValueList(targetNavPointList_, numberedEntries("Slot id: ", l.MaxWeypoint), false);
    const std::vector<std::string> slotNames = numberedEntries("Slot id: ", l.MaxShipSlot);
    for (QComboBox* box : slotLists_)
        fillValueList(box, slotNames, true);
    {
        // Without the blocker, clearing moves the current row to -1 and the row-change handler
        // would select slot -1. The list gets MaxShipSlot + 1 rows: with a maximum of 3, "Slot 0"
        // to "Slot 3".
        const QSignalBlocker block(slotList_);
        slotList_->clear();
        for (int k = 0; k <= l.MaxShipSlot; ++k)
            slotList_->addItem(tr("Slot %1").arg(k));
    }
    // The SL2 group is shown only for projects of that family.
    secondFamilyBox_->setVisible(project()->family() == sl::GameFamily::Sl2);
}

void ShipPage::onSlotClicked() {
    doc_.selectShipSlot(slotList_->currentRow());
}

// Returns the selected slot only when a mission is open and the slot lies in 0..MaxShipSlot, and
// -1 otherwise. Copy, paste and delete do nothing on -1.
int ShipPage::selectedSlot() const {
    const int k = doc_.selection().shipSlot;
    return hasMission() && k >= 0 && k <= project()->limits().MaxShipSlot ? k : -1;
}

// Copying doesn't change the mission, so it reads the mission directly into the document's ship
// clipboard instead of going through editMission.
void ShipPage::copySlot() {
    const int k = selectedSlot();
    if (k < 0)
        return;
    const sl::Selection& s = doc_.selection();
    sl::copyShipSlot(project()->module->mission(s.system, s.mission), k, doc_.shipClipboard());
}

void ShipPage::pasteSlot() {
    const int k = selectedSlot();
    if (k < 0)
        return;
    // The paste goes through editMission with a translated title, as does the delete below.
    editMission(tr("Paste ship slot"), [&](sl::Mission& mission) {
        sl::pasteShipSlot(mission, k, doc_.shipClipboard());
        return true;
    });
}

void ShipPage::deleteSlot() {
    const int k = selectedSlot();
    if (k < 0)
        return;
    editMission(tr("Delete ship slot"), [&](sl::Mission& mission) {
        sl::deleteShipSlot(mission, k);
        return true;
    });
}

// Narrowing the maximum can clamp the spin's value. The blocker keeps that clamp from emitting
// valueChanged. Stored speeds above a new type's limit are clamped in onShipTypeChosen instead.
void ShipPage::setSpeedMaximum() {
    const QSignalBlocker block(speedSpin_);
    speedSpin_->setMaximum(sl::speedMaximumForTypeEntry(project()->profile, shipTypeList_->currentIndex()));
}

// Looks for "<shipIndex>.png" in the profile's ImageDir, resolved against the program directory:
// ship index 12 gives 12.png. The label is cleared first, so a missing or unreadable file leaves
// it empty rather than showing the previous ship. The image is fitted into the label's size less 8
// pixels, at the screen's pixel ratio.
void ShipPage::showShipPicture(int shipIndex) {
    shipPicture_->clear();
    const std::filesystem::path dir = sl::resolvePath(programDir_.toStdString(), project()->profile.ImageDir);
    const std::filesystem::path file = sl::resolvePath(dir, std::to_string(shipIndex) + ".png");
    const QString path = QString::fromStdString(file.string());
    if (!QFileInfo::exists(path))
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    const QSize room = shipPicture_->size() - QSize(8, 8);
    shipPicture_->setPixmap(pictureAt(picture, shownSize(picture.size(), room), screenRatio(shipPicture_)));
}

// Returns with no open mission or a slot outside 0..MaxShipSlot. The slot row is synced under a
// blocker. Order and type are shown by hand before table_->showAll. The speed maximum is set
// before showAll, so the speed is shown within the current type's limit. Only this call of
// showTarget writes back a target the number box had to change.
void ShipPage::showSelected() {
    if (!hasMission())
        return;
    const int k = doc_.selection().shipSlot;
    if (k < 0 || k > project()->limits().MaxShipSlot)
        return;
    if (slotList_->currentRow() != k) {
        const QSignalBlocker block(slotList_);
        slotList_->setCurrentRow(k);
    }
    const sl::ItemRef r = ref(sl::Scope::ShipSlot);
    const sl::MissionShipItem& slot =
        project()->module->mission(r.system, r.mission).Ships[static_cast<size_t>(k)];
    showListValue(orderList_, slot.MissionType, orderLabel_, &prompts_);
    showListValue(shipTypeList_, slot.ShipIndex, shipTypeLabel_, &prompts_);
    setSpeedMaximum();
    table_->showAll();
    showTarget(true, true);
    showShipPicture(slot.ShipIndex);
}

// The target control of the slot's order, showing this slot's target.
void ShipPage::showTarget(bool whenShown, bool writeBack) {
    // Returns when the slot reference isn't valid for the target field. The order's table is asked
    // for the control to show, or the control to use after a choice, depending on whenShown. An
    // order of -1 always gets the number box.
    const sl::ItemRef r = ref(sl::Scope::ShipSlot);
    const sl::Project& p = *project();
    if (!sl::isValid(p.limits(), r, {sl::Field::Target}))
        return;
    const sl::MissionShipItem& k = p.module->mission(r.system, r.mission).Ships[static_cast<size_t>(r.item)];
    sl::TargetControl control =
        whenShown ? sl::targetControlWhenShown(k.MissionType) : sl::targetControlWhenChosen(k.MissionType);
    if (k.MissionType == -1)
        control = sl::TargetControl::Number;
    // An order outside the table shows the number box with this slot's target
    // rather than whatever the previous slot left in the controls.
    if (control == sl::TargetControl::Unchanged) {
        // After a new choice, an order outside the table leaves the target controls as they are.
        if (!whenShown)
            return;
        control = sl::TargetControl::Number;
    }
    targetSpin_->setVisible(control == sl::TargetControl::Number);
    targetSlotList_->setVisible(control == sl::TargetControl::ShipList);
    targetNavPointList_->setVisible(control == sl::TargetControl::NavPointList);
    switch (control) {
    case sl::TargetControl::Number: {
        // When the spin already shows the stored target, it is left alone. Otherwise showSpin
        // reports the value it shows (the spin's range is 0 to kPlain). If that differs from the
        // stored target and writeBack is set, the document is normalized to the shown value.
        const int shown = targetSpin_->value() == k.Target ? k.Target : showSpin(targetSpin_, k.Target);
        if (shown != k.Target && writeBack)
            doc_.normalize(r, {sl::Field::Target}, shown);
        break;
    }
    case sl::TargetControl::ShipList:
        showListValue(targetSlotList_, k.Target, targetSlotLabel_, &prompts_);
        break;
    case sl::TargetControl::NavPointList:
        selectEntry(targetNavPointList_, k.Target);
        break;
    default:
        break;
    }
}

// A nav point rename only renames that nav point in the lists. A ship type change in any slot
// relabels the slots. Beyond that, only changes to the selected slot touch the controls.
void ShipPage::fieldChanged(const sl::ItemRef& r, sl::FieldKey key) {
    if (key.field == sl::Field::NavName) {
        renameNavPoint(r.item);
        return;
    }
    if (key.field == sl::Field::ShipIndex)
        relabelSlots();
    if (r.scope != sl::Scope::ShipSlot || r.item != doc_.selection().shipSlot)
        return;
    switch (key.field) {
    // A new type also changes the speed limit and the picture. The speed spin is shown again after
    // its maximum is set.
    case sl::Field::ShipIndex: {
        const int type =
            project()->module->mission(r.system, r.mission).Ships[static_cast<size_t>(r.item)].ShipIndex;
        showListValue(shipTypeList_, type, shipTypeLabel_, &prompts_);
        setSpeedMaximum();
        table_->show({sl::Field::SpeedSize});
        showShipPicture(type);
        break;
    }
    case sl::Field::MissionType:
        showListValue(
            orderList_,
            project()->module->mission(r.system, r.mission).Ships[static_cast<size_t>(r.item)].MissionType,
            orderLabel_, &prompts_);
        // After a new order, the control follows the order's "when chosen" rule and nothing is
        // written back.
        showTarget(false);
        break;
    case sl::Field::Target:
        showTarget(true);
        break;
    default:
        table_->show(key);
        break;
    }
}

// Builds the type change and any speed clamp, then applies them as one step titled "Ship type".
// For example, if the new type's limit is 40 and the stored speed shows as 60, the speed is stored
// as speedStored(40) in the same step.
void ShipPage::onShipTypeChosen() {
    const sl::Project* p = project();
    const sl::ItemRef r = ref(sl::Scope::ShipSlot);
    if (!p || !sl::isValid(p->limits(), r, {sl::Field::ShipIndex}))
        return;
    const int entry = shipTypeList_->currentIndex();
    const int type = sl::storedValue(entry, selectedReadsNone(shipTypeList_), -1);
    std::vector<sl::FieldChange> changes{
        sl::changeTo(*p->module, p->limits(), r, {sl::Field::ShipIndex}, type)};
    // The new type's limit clamps the speed, within the same step.
    const int maximum = sl::speedMaximumForTypeEntry(p->profile, entry);
    const int32_t speed =
        p->module->mission(r.system, r.mission).Ships[static_cast<size_t>(r.item)].SpeedSize;
    if (sl::speedShown(speed) > maximum)
        changes.push_back(
            sl::changeTo(*p->module, p->limits(), r, {sl::Field::SpeedSize}, sl::speedStored(maximum)));
    doc_.applyChanges(std::move(changes), tr("Ship type"));
}

// orderChosen builds the field changes for the chosen entry, and they are applied as one step
// titled "Order". The slot reference is taken again after the changes, and the target control is
// updated only when it is valid for the order field.
void ShipPage::onOrderChosen() {
    const sl::Project* p = project();
    if (!p)
        return;
    doc_.applyChanges(sl::orderChosen(*p->module, p->limits(), ref(sl::Scope::ShipSlot),
                                      orderList_->currentIndex(), selectedReadsNone(orderList_)),
                      tr("Order"));
    const sl::ItemRef r = ref(sl::Scope::ShipSlot);
    if (sl::isValid(p->limits(), r, {sl::Field::MissionType}))
        showTarget(false);
}

} // namespace slgui

#include "gui/mission/ShipPage.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionOps.h"
#include "core/editing/MissionRules.h"
#include "core/project/Project.h"
#include "core/util/Paths.h"
#include "gui/common/Bindings.h"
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

constexpr int kCoordinate = 999999999;
constexpr int kPlain = 99999999;
constexpr int kWide = 900000000;

// A row of the spin boxes of a slot: name, label, caption, field and range.
struct SpinRow {
    const char* name;
    const char* label;
    const char* caption;
    sl::FieldKey key;
    int minimum, maximum;
};

QWidget* spinGroup(const char* name, const QString& title, const std::vector<SpinRow>& rows, int columns,
                   std::vector<std::pair<QSpinBox*, sl::FieldKey>>& out) {
    auto* box = named(new QGroupBox(title), name);
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const SpinRow& r : rows) {
        QSpinBox* spin = makeSpin(r.name, r.minimum, r.maximum);
        if (r.maximum >= kCoordinate)
            spin->setMinimumWidth(90);
        grid->addWidget(makeLabel(r.label, QString::fromLatin1(r.caption)), i / columns, (i % columns) * 2);
        grid->addWidget(spin, i / columns, (i % columns) * 2 + 1);
        grid->setColumnStretch((i % columns) * 2 + 1, 1);
        out.emplace_back(spin, r.key);
        ++i;
    }
    return box;
}

} // namespace

ShipPage::ShipPage(ProjectDocument& doc, Prompts& prompts, const QString& programDir, QWidget* parent)
    : MissionPageBase(doc, prompts, parent), programDir_(programDir) {
    setObjectName(QStringLiteral("TabSheet2"));
    auto* split = new QSplitter(Qt::Horizontal);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(split);

    MissionShipListBox = named(new QListWidget, "MissionShipListBox");
    MissionShipListBox->setMinimumWidth(170);
    auto* copyButton = makeItemButton("SpeedButton3", tr("Copy"), tr("Copy"));
    auto* pasteButton = makeItemButton("SpeedButton4", tr("Paste"), tr("Paste"));
    auto* deleteButton = makeItemButton("SpeedButton5", tr("Delete"), tr("Delete"));
    auto* importButton = makeItemButton("SpeedButton11", tr("Import"), tr("Import"));
    // The templates menu is the main window's: the page asks for it at the button.
    auto* templatesButton = makeItemButton("SpeedButton30", tr("Szablony"), tr("Szablony"));
    split->addWidget(withButtons(MissionShipListBox,
                                 {copyButton, pasteButton, deleteButton, importButton, templatesButton}));
    connect(copyButton, &QToolButton::clicked, this, &ShipPage::SpeedButton3Click);
    connect(pasteButton, &QToolButton::clicked, this, &ShipPage::SpeedButton4Click);
    connect(deleteButton, &QToolButton::clicked, this, &ShipPage::SpeedButton5Click);
    connect(templatesButton, &QToolButton::clicked, this,
            [this, templatesButton] { emit templatesMenuRequested(templatesButton); });
    connect(importButton, &QToolButton::clicked, this, &ShipPage::importRequested);

    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* field) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    ShipType = makeList("ShipType");
    Label32 = makeLabel("Label32", tr("Ship type"));
    addRow(Label32, ShipType);
    ComboBox26 = makeList("ComboBox26");
    Label39 = makeLabel("Label39", tr("Pilot"));
    addRow(Label39, ComboBox26);
    ComboBox27 = makeList("ComboBox27");
    Label40 = makeLabel("Label40", tr("Side"));
    addRow(Label40, ComboBox27);
    SpinEdit28 = makeSpin("SpinEdit28", 0, std::numeric_limits<int>::max(), 10);
    auto* speedHelp = makeHelpButton("SpeedButton42");
    addRow(makeLabel("Label44", tr("Speed")), withHelp(SpinEdit28, speedHelp));
    SpinEdit32 = makeSpin("SpinEdit32", -kPlain, kPlain);
    addRow(makeLabel("Label52", tr("Status")), SpinEdit32);
    WingLeader = makeList("WingLeader");
    Label57 = makeLabel("Label57", tr("WingLeader"));
    auto* wingHelp = makeHelpButton("SpeedButton40");
    addRow(Label57, withHelp(WingLeader, wingHelp));
    FlightLeader = makeList("FlightLeader");
    Label41 = makeLabel("Label41", tr("FlightLeader"));
    auto* flightHelp = makeHelpButton("SpeedButton41");
    addRow(Label41, withHelp(FlightLeader, flightHelp));
    grid->setColumnStretch(1, 1);
    top->addLayout(grid, 1);

    Image1 = named(new QLabel, "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(200, 150);
    Image1->setFrameShape(QFrame::StyledPanel);
    top->addWidget(Image1);
    v->addLayout(top);

    // The plain number fields of a slot, as tables.
    using sl::Field;
    std::vector<std::pair<QSpinBox*, sl::FieldKey>> spins;
    v->addWidget(spinGroup(
        "GroupBox10", tr("Placement"),
        {{"SpinEdit8", "Label45", "PositionX", {Field::Position, 0}, -kCoordinate, kCoordinate},
         {"SpinEdit9", "Label46", "PositionY", {Field::Position, 1}, -kCoordinate, kCoordinate},
         {"SpinEdit10", "Label47", "PositionZ", {Field::Position, 2}, -kCoordinate, kCoordinate},
         {"SpinEdit26", "Label48", "OrientationX", {Field::Orientation, 0}, -kCoordinate, kCoordinate},
         {"SpinEdit12", "Label49", "OrientationY", {Field::Orientation, 1}, -kCoordinate, kCoordinate},
         {"SpinEdit11", "Label50", "OrientationZ", {Field::Orientation, 2}, -kCoordinate, kCoordinate},
         {"SpinEdit6", "Label43", "Sphere", {Field::Sphere}, 0, kPlain}},
        3, spins));

    auto* flying = named(new QGroupBox(tr("Formation")), "GroupBox11");
    auto* fgl = new QGridLayout(flying);
    ShipFormation = makeList("ShipFormation");
    Label58 = makeLabel("Label58", tr("Formation"));
    QSpinBox* SpinEdit34 = makeSpin("SpinEdit34", -1, kPlain);
    SpinEdit34->hide();
    ShipFormationSlot = makeList("ShipFormationSlot");
    Label51 = makeLabel("Label51", tr("FormationSlot"));
    QSpinBox* SpinEdit27 = makeSpin("SpinEdit27", 0, kPlain);
    SpinEdit27->hide();
    fgl->addWidget(Label58, 0, 0);
    fgl->addWidget(ShipFormation, 0, 1);
    fgl->addWidget(SpinEdit34, 0, 2);
    fgl->addWidget(Label51, 0, 3);
    fgl->addWidget(ShipFormationSlot, 0, 4);
    fgl->addWidget(SpinEdit27, 0, 5);
    fgl->setColumnStretch(1, 1);
    fgl->setColumnStretch(4, 1);
    v->addWidget(flying);
    v->addWidget(buildOrders());
    v->addWidget(spinGroup("GroupBox12", tr("Other values"),
                           {{"SpinEdit7", "Label53", "Unkn1", {Field::ShipUnknown1}, 0, kPlain},
                            {"SpinEdit29", "Label54", "Unkn3", {Field::ShipUnknown3}, 0, kPlain},
                            {"SpinEdit30", "Label55", "Unkn4", {Field::ShipUnknown4}, 0, kPlain},
                            {"SpinEdit31", "Label56", "Unkn5", {Field::ShipUnknown5}, 0, kPlain}},
                           4, spins));
    v->addWidget(buildSecondFamily());
    v->addStretch(1);

    split->addWidget(scrolled(content));
    split->setStretchFactor(1, 1);

    slotListBox_ = MissionShipListBox;
    slotLists_ = {TargetShip, WingLeader, FlightLeader};
    navPointLists_ = {TargetNavPoint};
    TargetNavPoint->setItemDelegate(new PlaceholderDelegate(TargetNavPoint));

    // The binding table. The type and the order have handlers of their own,
    // and the speed box takes the maximum of the type shown before it.
    // Side, pilot and formation slot have no "None" rule: every entry stores its position.
    table_->addList(ComboBox27, Label40, {Field::Side}, BindingTable::kPosition);
    table_->addList(ComboBox26, Label39, {Field::PilotLevel}, BindingTable::kPosition);
    table_->addList(ShipFormation, Label58, {Field::Formation});
    table_->addList(ShipFormationSlot, Label51, {Field::FormationSlot}, BindingTable::kPosition);
    table_->addSpin(SpinEdit28, {Field::SpeedSize}, 10);
    table_->addSpin(SpinEdit32, {Field::Status});
    table_->addSpin(SpinEdit27, {Field::FormationSlot});
    table_->addSpin(SpinEdit34, {Field::Formation});
    for (const auto& [spin, key] : spins)
        table_->addSpin(spin, key);
    table_->addSpin(findChild<QSpinBox*>(QStringLiteral("SpinEdit19")), {Field::AlternateShip});
    table_->addSpin(findChild<QSpinBox*>(QStringLiteral("SpinEdit20")), {Field::ShipTypeNumber});
    table_->addText(Edit3, {Field::ShipName});
    table_->addList(SetCharacter, Label109, {Field::Character}, 0, false);
    table_->addList(FlightLeader, Label41, {Field::FlightLeader});
    table_->addList(WingLeader, Label57, {Field::WingLeader});

    connect(MissionShipListBox, &QListWidget::itemClicked, this, &ShipPage::MissionShipListBoxClick);
    connect(MissionShipListBox, &QListWidget::currentRowChanged, this, [this] {
        if (!MissionShipListBox->signalsBlocked())
            MissionShipListBoxClick();
    });
    help(speedHelp, "messagelang25");
    help(wingHelp, "messagelang23");
    help(flightHelp, "messagelang24");
}

QWidget* ShipPage::buildOrders() {
    GroupBox3 = named(new QGroupBox(tr("Mission")), "GroupBox3");
    auto* mg = new QGridLayout(GroupBox3);
    MissionType = makeList("MissionType");
    Label42 = makeLabel("Label42", tr("MissionType"));
    auto* ordersHelp = makeHelpButton("SpeedButton28");
    Label59 = makeLabel("Label59", tr("Target"));
    SpinEdit35 = makeSpin("SpinEdit35", 0, kPlain);
    TargetShip = makeList("TargetShip");
    TargetNavPoint = makeList("TargetNavPoint");
    auto* targets = new QWidget;
    auto* th = new QHBoxLayout(targets);
    th->setContentsMargins(0, 0, 0, 0);
    th->addWidget(SpinEdit35);
    th->addWidget(TargetShip);
    th->addWidget(TargetNavPoint);
    TargetShip->hide();
    TargetNavPoint->hide();
    mg->addWidget(Label42, 0, 0);
    mg->addWidget(withHelp(MissionType, ordersHelp), 0, 1);
    mg->addWidget(Label59, 0, 2);
    mg->addWidget(targets, 0, 3);
    mg->setColumnStretch(1, 1);
    mg->setColumnStretch(3, 1);

    connect(ShipType, &QComboBox::activated, this, &ShipPage::ShipTypeChange);
    connect(MissionType, &QComboBox::activated, this, &ShipPage::MissionTypeChange);
    // Three controls edit the target; the order decides which one shows.
    connect(TargetShip, &QComboBox::activated, this, [this](int entry) {
        doc_.setField(ref(sl::Scope::ShipSlot), {sl::Field::Target},
                      sl::storedValue(entry, selectedReadsNone(TargetShip), -1), false);
    });
    connect(TargetNavPoint, &QComboBox::activated, this, [this](int entry) {
        doc_.setField(ref(sl::Scope::ShipSlot), {sl::Field::Target},
                      sl::storedValue(entry, selectedReadsNone(TargetNavPoint), 0), false);
    });
    connect(SpinEdit35, &QSpinBox::valueChanged, this,
            [this](int value) { doc_.setField(ref(sl::Scope::ShipSlot), {sl::Field::Target}, value, true); });
    help(ordersHelp, "messagelang17");
    return GroupBox3;
}

QWidget* ShipPage::buildSecondFamily() {
    GroupBox7 = named(new QGroupBox(QStringLiteral("SL2")), "GroupBox7");
    auto* g7 = new QGridLayout(GroupBox7);
    QSpinBox* SpinEdit19 = makeSpin("SpinEdit19", -kWide, kWide);
    QSpinBox* SpinEdit20 = makeSpin("SpinEdit20", -kWide, kWide);
    Edit3 = named(new QLineEdit, "Edit3");
    guardTextEdit(Edit3);
    SetCharacter = makeList("SetCharacter");
    Label109 = makeLabel("Label109", tr("Character"));
    g7->addWidget(makeLabel("Label110", tr("AltShip")), 0, 0);
    g7->addWidget(SpinEdit19, 0, 1);
    g7->addWidget(makeLabel("Label111", tr("Type")), 0, 2);
    g7->addWidget(SpinEdit20, 0, 3);
    g7->addWidget(makeLabel("Label112", tr("Name")), 1, 0);
    g7->addWidget(Edit3, 1, 1);
    g7->addWidget(Label109, 1, 2);
    g7->addWidget(SetCharacter, 1, 3);
    g7->setColumnStretch(1, 1);
    g7->setColumnStretch(3, 1);
    return GroupBox7;
}

void ShipPage::fillLists() {
    const sl::GameProfile& p = project()->profile;
    const sl::Limits& l = p.limits;
    const sl::ValueLists& v = p.lists;
    fillValueList(ShipFormation, v.Formation, true);
    fillValueList(ShipFormationSlot, v.FormationSlot, false);
    fillValueList(ComboBox26, v.Pilot, false);
    fillValueList(SetCharacter, v.Character, false);
    fillValueList(ComboBox27, v.Sides, false);
    fillValueList(MissionType, v.Orders, true);
    std::vector<std::string> types;
    for (const std::string& name : p.ShipTypeNames)
        if (name != "None")
            types.push_back(name);
    fillValueList(ShipType, types, true);
    fillValueList(TargetNavPoint, numberedEntries("Slot id: ", l.MaxWeypoint), false);
    const std::vector<std::string> slotNames = numberedEntries("Slot id: ", l.MaxShipSlot);
    for (QComboBox* box : slotLists_)
        fillValueList(box, slotNames, true);
    {
        const QSignalBlocker block(MissionShipListBox);
        MissionShipListBox->clear();
        for (int k = 0; k <= l.MaxShipSlot; ++k)
            MissionShipListBox->addItem(QStringLiteral("Slot %1").arg(k));
    }
    GroupBox7->setVisible(project()->family() == sl::GameFamily::Sl2);
}

void ShipPage::MissionShipListBoxClick() {
    doc_.selectShipSlot(MissionShipListBox->currentRow());
}

int ShipPage::selectedSlot() const {
    const int k = doc_.selection().shipSlot;
    return hasMission() && k >= 0 && k <= project()->limits().MaxShipSlot ? k : -1;
}

void ShipPage::SpeedButton3Click() {
    const int k = selectedSlot();
    if (k < 0)
        return;
    const sl::Selection& s = doc_.selection();
    sl::copyShipSlot(project()->module->mission(s.system, s.mission), k, doc_.shipClipboard());
}

void ShipPage::SpeedButton4Click() {
    const int k = selectedSlot();
    if (k < 0)
        return;
    const sl::Selection s = doc_.selection();
    MissionContent content = doc_.captureMission(s.system, s.mission, PartModule);
    sl::pasteShipSlot(*content.mission, k, doc_.shipClipboard());
    doc_.replaceMissionContent(s.system, s.mission, content, tr("Paste ship slot"));
}

void ShipPage::SpeedButton5Click() {
    const int k = selectedSlot();
    if (k < 0)
        return;
    const sl::Selection s = doc_.selection();
    MissionContent content = doc_.captureMission(s.system, s.mission, PartModule);
    sl::deleteShipSlot(*content.mission, k);
    doc_.replaceMissionContent(s.system, s.mission, content, tr("Delete ship slot"));
}

void ShipPage::setSpeedMaximum() {
    const int index = ShipType->currentIndex();
    int limit = 0;
    if (index >= 0 && index < sl::kSpeedLimitCount)
        limit = project()->profile.ShipSpeedLimits[static_cast<size_t>(index)];
    const QSignalBlocker block(SpinEdit28);
    SpinEdit28->setMaximum(sl::speedMaximum(limit));
}

void ShipPage::showShipPicture(int shipIndex) {
    Image1->clear();
    const std::filesystem::path dir = sl::resolvePath(programDir_.toStdString(), project()->profile.ImageDir);
    const std::filesystem::path file = sl::resolvePath(dir, std::to_string(shipIndex) + ".png");
    const QString path = QString::fromStdString(file.string());
    if (!QFileInfo::exists(path))
        return;
    QPixmap picture(path);
    if (picture.isNull())
        return;
    const QSize room = Image1->size() - QSize(8, 8);
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(picture);
}

void ShipPage::showSelected() {
    if (!hasMission())
        return;
    const int k = doc_.selection().shipSlot;
    if (k < 0 || k > project()->limits().MaxShipSlot)
        return;
    if (MissionShipListBox->currentRow() != k) {
        const QSignalBlocker block(MissionShipListBox);
        MissionShipListBox->setCurrentRow(k);
    }
    const sl::ItemRef r = ref(sl::Scope::ShipSlot);
    const sl::MissionShipItem& slot =
        project()->module->mission(r.system, r.mission).Ships[static_cast<size_t>(k)];
    showListValue(MissionType, slot.MissionType, Label42, &prompts_);
    showListValue(ShipType, slot.ShipIndex, Label32, &prompts_);
    setSpeedMaximum();
    table_->showAll();
    showTarget(true, true);
    showShipPicture(slot.ShipIndex);
}

// The target control of the slot's order, showing this slot's target.
void ShipPage::showTarget(bool whenShown, bool writeBack) {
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
        if (!whenShown)
            return;
        control = sl::TargetControl::Number;
    }
    SpinEdit35->setVisible(control == sl::TargetControl::Number);
    TargetShip->setVisible(control == sl::TargetControl::ShipList);
    TargetNavPoint->setVisible(control == sl::TargetControl::NavPointList);
    switch (control) {
    case sl::TargetControl::Number: {
        const int shown = SpinEdit35->value() == k.Target ? k.Target : showSpin(SpinEdit35, k.Target);
        if (shown != k.Target && writeBack)
            doc_.normalize(r, {sl::Field::Target}, shown);
        break;
    }
    case sl::TargetControl::ShipList:
        showListValue(TargetShip, k.Target, Label59, &prompts_);
        break;
    case sl::TargetControl::NavPointList:
        selectEntry(TargetNavPoint, k.Target);
        break;
    default:
        break;
    }
}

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
    case sl::Field::ShipIndex: {
        const int type =
            project()->module->mission(r.system, r.mission).Ships[static_cast<size_t>(r.item)].ShipIndex;
        showListValue(ShipType, type, Label32, &prompts_);
        setSpeedMaximum();
        table_->show({sl::Field::SpeedSize});
        showShipPicture(type);
        break;
    }
    case sl::Field::MissionType:
        showListValue(
            MissionType,
            project()->module->mission(r.system, r.mission).Ships[static_cast<size_t>(r.item)].MissionType,
            Label42, &prompts_);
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

void ShipPage::ShipTypeChange() {
    const sl::Project* p = project();
    const sl::ItemRef r = ref(sl::Scope::ShipSlot);
    if (!p || !sl::isValid(p->limits(), r, {sl::Field::ShipIndex}))
        return;
    const int entry = ShipType->currentIndex();
    const int type = sl::storedValue(entry, selectedReadsNone(ShipType), -1);
    std::vector<sl::FieldChange> changes{
        sl::changeTo(*p->module, p->limits(), r, {sl::Field::ShipIndex}, type)};
    // The new type's limit clamps the speed, within the same step.
    int limit = 0;
    if (entry >= 0 && entry < sl::kSpeedLimitCount)
        limit = p->profile.ShipSpeedLimits[static_cast<size_t>(entry)];
    const int32_t speed =
        p->module->mission(r.system, r.mission).Ships[static_cast<size_t>(r.item)].SpeedSize;
    if (sl::speedShown(speed) > sl::speedMaximum(limit))
        changes.push_back(sl::changeTo(*p->module, p->limits(), r, {sl::Field::SpeedSize},
                                       sl::speedStored(sl::speedMaximum(limit))));
    doc_.applyChanges(std::move(changes), tr("Ship type"));
}

void ShipPage::MissionTypeChange() {
    const sl::Project* p = project();
    if (!p)
        return;
    doc_.applyChanges(sl::orderChosen(*p->module, p->limits(), ref(sl::Scope::ShipSlot),
                                      MissionType->currentIndex(), selectedReadsNone(MissionType)),
                      tr("Order"));
    const sl::ItemRef r = ref(sl::Scope::ShipSlot);
    if (sl::isValid(p->limits(), r, {sl::Field::MissionType}))
        showTarget(false);
}

} // namespace slgui

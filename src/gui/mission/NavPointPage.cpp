#include "gui/mission/NavPointPage.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionOps.h"
#include "core/editing/MissionRules.h"
#include "core/project/Project.h"
#include "core/util/Text.h"
#include "gui/common/Bindings.h"
#include "gui/common/PlaceholderDelegate.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/ObjectiveDelegate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace slgui {

namespace {
constexpr int kCoordinate = 999999999;
} // namespace

NavPointPage::NavPointPage(ProjectDocument& doc, Prompts& prompts, QWidget* parent)
    : MissionPageBase(doc, prompts, parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    auto* split = new QSplitter(Qt::Horizontal);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(split);

    WeypointCombobox = named(new QListWidget, "WeypointCombobox");
    WeypointCombobox->setMinimumWidth(150);
    // Unnamed nav points stay recognisable.
    WeypointCombobox->setItemDelegate(new PlaceholderDelegate(WeypointCombobox));
    auto* importButton = makeItemButton("SpeedButton12", tr("Import"), tr("Import"));
    auto* copyButton = makeItemButton("SpeedButton6", tr("Copy"), tr("Copy"));
    auto* pasteButton = makeItemButton("SpeedButton7", tr("Paste"), tr("Paste"));
    auto* deleteButton = makeItemButton("SpeedButton8", tr("Delete"), tr("Delete"));
    auto* upButton = makeItemButton("SpeedButton48", QStringLiteral("▲"), tr("Przesuń do góry"));
    auto* downButton = makeItemButton("SpeedButton49", QStringLiteral("▼"), tr("Przesuń na dół"));
    auto* paintButton = makeItemButton("SpeedButton46", tr("Paint"), tr("Paint"));
    paintButton->hide();
    // The tools menu (route templates) is the main window's: the page asks for it at the button.
    auto* toolsButton = makeItemButton("SpeedButton29", tr("Narzędzia"), tr("Narzędzia"));
    split->addWidget(withButtons(WeypointCombobox, {copyButton, pasteButton, deleteButton, upButton,
                                                    downButton, importButton, toolsButton, paintButton}));
    connect(copyButton, &QToolButton::clicked, this, &NavPointPage::SpeedButton6Click);
    connect(pasteButton, &QToolButton::clicked, this, &NavPointPage::SpeedButton7Click);
    connect(deleteButton, &QToolButton::clicked, this, &NavPointPage::SpeedButton8Click);
    connect(upButton, &QToolButton::clicked, this, &NavPointPage::SpeedButton48Click);
    connect(downButton, &QToolButton::clicked, this, &NavPointPage::SpeedButton49Click);
    connect(importButton, &QToolButton::clicked, this, &NavPointPage::importRequested);
    connect(paintButton, &QToolButton::clicked, this, &NavPointPage::paintViewRequested);
    connect(toolsButton, &QToolButton::clicked, this,
            [this, toolsButton] { emit toolsMenuRequested(toolsButton); });

    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);

    // Name, wave, position and radius.
    auto* basics = new QGridLayout;
    SystemWeypointName = named(new QLineEdit, "SystemWeypointName");
    guardTextEdit(SystemWeypointName);
    auto* nameHelp = makeHelpButton("SpeedButton45");
    basics->addWidget(makeLabel("Label15", tr("Weypoint name")), 0, 0);
    basics->addWidget(withHelp(SystemWeypointName, nameHelp), 0, 1, 1, 5);
    SpinEdit13 = makeSpin("SpinEdit13", 0, 100);
    auto* waveHelp = makeHelpButton("SpeedButton36");
    basics->addWidget(makeLabel("Label16", tr("Wave")), 1, 0);
    basics->addWidget(withHelp(SpinEdit13, waveHelp), 1, 1);
    // Added in reading order, which is the tab order: Wave, Radius, then X, Y, Z.
    SystemRadius = makeSpin("SystemRadius", 0, 32767);
    auto* radiusHelp = makeHelpButton("SpeedButton37");
    basics->addWidget(makeLabel("Label20", tr("Radius")), 1, 2);
    basics->addWidget(withHelp(SystemRadius, radiusHelp), 1, 3);
    static const char* centerNames[3] = {"SystemCenterX", "SystemCenterY", "SystemCenterZ"};
    static const char* centerLabels[3] = {"Label17", "Label18", "Label19"};
    static const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        SystemCenter[i] = makeSpin(centerNames[i], -kCoordinate, kCoordinate);
        SystemCenter[i]->setMinimumWidth(90);
        basics->addWidget(makeLabel(centerLabels[i], QString::fromLatin1(axes[i])), 2, i * 2);
        basics->addWidget(SystemCenter[i], 2, i * 2 + 1);
    }
    for (int c : {1, 3, 5})
        basics->setColumnStretch(c, 1);
    v->addLayout(basics);

    // Ship types and ships present.
    auto* typesBox = named(new QGroupBox(tr("Ships type avaible in nav point")), "GroupBox5");
    auto* tg = new QGridLayout(typesBox);
    static const char* typeNames[3] = {"SystemShipType1", "SystemShipType2", "SystemShipType3"};
    static const char* typeLabels[3] = {"Label37", "Label38", "Label108"};
    for (int i = 0; i < 3; ++i) {
        SystemShipType[i] = makeList(typeNames[i]);
        SystemShipTypeLabel[i] = makeLabel(typeLabels[i], tr("Ship type %1").arg(i + 1));
        tg->addWidget(SystemShipTypeLabel[i], 0, i * 2);
        tg->addWidget(SystemShipType[i], 0, i * 2 + 1);
        tg->setColumnStretch(i * 2 + 1, 1);
    }
    auto* typesHelp = makeHelpButton("SpeedButton22");
    tg->addWidget(typesHelp, 0, 6);
    v->addWidget(typesBox);

    auto* shipsBox = named(new QGroupBox(tr("Ships avaible in nav point")), "GroupBox6");
    auto* sg = new QGridLayout(shipsBox);
    for (int i = 0; i < 10; ++i) {
        const std::string name = "SystemShip" + std::to_string(i + 1);
        const std::string label = "Label" + std::to_string(21 + i);
        SystemShip[i] = makeList(name.c_str());
        SystemShipLabel[i] = makeLabel(label.c_str(), tr("Ship %1").arg(i + 1));
        const int row = i % 5, col = (i / 5) * 2;
        sg->addWidget(SystemShipLabel[i], row, col);
        sg->addWidget(SystemShip[i], row, col + 1);
    }
    sg->setColumnStretch(1, 1);
    sg->setColumnStretch(3, 1);
    auto* shipsHelp = makeHelpButton("SpeedButton23");
    sg->addWidget(shipsHelp, 0, 4);
    v->addWidget(shipsBox);

    // Triggers.
    auto* triggersBox = named(new QGroupBox(tr("Triggers available at the navigation point")), "GroupBox8");
    auto* trg = new QGridLayout(triggersBox);
    for (int i = 0; i < 4; ++i) {
        const std::string a = "ComboboxSystemTriggersA" + std::to_string(i + 1);
        const std::string b = "SystemTriggersComboB" + std::to_string(i + 1);
        const std::string l = "Label" + std::to_string(33 + i);
        const std::string d = "SpeedButton" + std::to_string(32 + i);
        TriggersA[i] = makeList(a.c_str());
        TriggersB[i] = makeList(b.c_str());
        TriggerLabel[i] = makeLabel(l.c_str(), tr("Trigger %1").arg(i + 1));
        TriggerDelete[i] = named(new QToolButton, d.c_str());
        TriggerDelete[i]->setText(QStringLiteral("✕"));
        TriggerDelete[i]->setToolTip(tr("Delete"));
        TriggerDelete[i]->setAutoRaise(true);
        trg->addWidget(TriggerLabel[i], i, 0);
        trg->addWidget(TriggersA[i], i, 1);
        trg->addWidget(TriggersB[i], i, 2);
        trg->addWidget(TriggerDelete[i], i, 3);
        connect(TriggerDelete[i], &QToolButton::clicked, this, [this, i] { TriggerDeleteClick(i); });
    }
    trg->setColumnStretch(1, 1);
    trg->setColumnStretch(2, 1);
    v->addWidget(triggersBox);
    v->addWidget(buildFlightPlan());
    v->addStretch(1);

    split->addWidget(scrolled(content));
    split->setStretchFactor(1, 1);

    navPointListBox_ = WeypointCombobox;
    navPointLists_ = {TargetObjectivosSphere, TriggersB[0], TriggersB[1], TriggersB[2], TriggersB[3]};
    for (QComboBox* box : navPointLists_)
        box->setItemDelegate(new PlaceholderDelegate(box));
    slotLists_.assign(SystemShip.begin(), SystemShip.end());
    slotLists_.push_back(TargetObjectivosShip);

    // The binding table: one row per control.
    using sl::Field;
    table_->addText(SystemWeypointName, {Field::NavName});
    table_->addSpin(SpinEdit13, {Field::NavWave});
    for (int i = 0; i < 3; ++i)
        table_->addSpin(SystemCenter[i], {Field::NavCenter, i});
    table_->addSpin(SystemRadius, {Field::NavRadius});
    for (int i = 0; i < 3; ++i)
        table_->addList(SystemShipType[i], SystemShipTypeLabel[i], {Field::NavShipType, i});
    for (int i = 0; i < 10; ++i)
        table_->addList(SystemShip[i], SystemShipLabel[i], {Field::NavShip, i});
    for (int i = 0; i < 4; ++i) {
        table_->addList(TriggersA[i], TriggerLabel[i], {Field::TriggerAction, i}, -1, true,
                        [this, i] { updateTriggerVisibility(i); });
        table_->addList(TriggersB[i], TriggerLabel[i], {Field::TriggerSphere, i});
    }
    table_->addText(SystemRadarMapText, {Field::FlightText});

    connect(WeypointCombobox, &QListWidget::itemClicked, this, &NavPointPage::WeypointComboboxClick);
    connect(WeypointCombobox, &QListWidget::currentRowChanged, this, [this] {
        if (!WeypointCombobox->signalsBlocked())
            WeypointComboboxClick();
    });
    installEditMenu(SystemWeypointName, "PopupMenu8", {"MenuItem147", "MenuItem148", "MenuItem149"}, true);
    installEditMenu(SystemRadarMapText, "PopupMenu9", {"MenuItem150", "MenuItem151", "MenuItem152"}, true);
    help(nameHelp, "messagelang26");
    help(waveHelp, "messagelang19");
    help(radiusHelp, "messagelang20");
    help(typesHelp, "messagelang15");
    help(shipsHelp, "messagelang16");
}

QGroupBox* NavPointPage::buildFlightPlan() {
    GroupBox9 = named(new QGroupBox(tr("Flight plan")), "GroupBox9");
    auto* fg = new QGridLayout(GroupBox9);
    SystemRadarMapText = named(new QLineEdit, "SystemRadarMapText");
    guardTextEdit(SystemRadarMapText);
    auto* textHelp = makeHelpButton("SpeedButton44");
    SpeedButton50 = named(new QToolButton, "SpeedButton50");
    SpeedButton50->setText(tr("Add text"));
    SpeedButton50->setToolTip(tr("Insert a standard map description"));
    PopupMenu10 = named(new QMenu(this), "PopupMenu10");
    MenuItem173 = PopupMenu10->addMenu(tr("Add text"));
    MenuItem173->setObjectName(QStringLiteral("MenuItem173"));
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(SystemRadarMapText, 1);
    textRow->addWidget(SpeedButton50);
    textRow->addWidget(textHelp);
    fg->addWidget(makeLabel("Label62", tr("Description")), 0, 0);
    fg->addLayout(textRow, 0, 1, 1, 3);
    SystemObjective1 = makeList("SystemObjective1");
    SystemObjective1->setItemDelegate(new ObjectiveDelegate(SystemObjective1));
    SystemObjective1->setIconSize(QSize(20, 20));
    Label60 = makeLabel("Label60", tr("Objective"));
    auto* objectiveHelp = makeHelpButton("SpeedButton38");
    fg->addWidget(Label60, 1, 0);
    fg->addWidget(withHelp(SystemObjective1, objectiveHelp), 1, 1);
    Label61 = makeLabel("Label61", tr("Target"));
    TargetObjectivosShip = makeList("TargetObjectivosShip");
    TargetObjectivosSphere = makeList("TargetObjectivosSphere");
    auto* targets = new QWidget;
    auto* stack = new QHBoxLayout(targets);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(TargetObjectivosShip);
    stack->addWidget(TargetObjectivosSphere);
    fg->addWidget(Label61, 1, 2);
    fg->addWidget(targets, 1, 3);
    fg->setColumnStretch(1, 1);
    fg->setColumnStretch(3, 1);

    connect(SpeedButton50, &QToolButton::clicked, this,
            [this] { PopupMenu10->popup(SpeedButton50->mapToGlobal(QPoint(0, SpeedButton50->height()))); });
    connect(SystemObjective1, &QComboBox::activated, this, &NavPointPage::SystemObjective1Change);
    // Both target lists store the entry index as it is.
    for (QComboBox* box : {TargetObjectivosShip, TargetObjectivosSphere})
        connect(box, &QComboBox::activated, this, [this](int entry) {
            doc_.setField(ref(sl::Scope::FlightPlan), {sl::Field::FlightTarget}, entry, false);
        });
    help(textHelp, "messagelang27");
    help(objectiveHelp, "messagelang21");
    return GroupBox9;
}

void NavPointPage::fillLists() {
    const sl::GameProfile& p = project()->profile;
    const sl::Limits& l = p.limits;
    const sl::ValueLists& v = p.lists;
    for (QComboBox* a : TriggersA)
        fillValueList(a, v.Triggers, true);
    fillValueList(SystemObjective1, v.Objective, true);
    for (int i = 0; i + 1 < SystemObjective1->count(); ++i)
        SystemObjective1->setItemIcon(i, objectiveIcon(i));
    MenuItem173->clear();
    for (const std::string& text : v.DescriptionNav) {
        QAction* item = MenuItem173->addAction(qs(text));
        connect(item, &QAction::triggered, this, [this, item] { AddTextClick(item->text()); });
    }
    std::vector<std::string> types;
    for (const std::string& name : p.ShipTypeNames)
        if (name != "None")
            types.push_back(name);
    for (QComboBox* box : SystemShipType)
        fillValueList(box, types, true);
    {
        const QSignalBlocker block(WeypointCombobox);
        WeypointCombobox->clear();
        for (int n = 0; n <= l.MaxWeypoint; ++n)
            WeypointCombobox->addItem(QStringLiteral("Weypoint %1").arg(n));
    }
    const std::vector<std::string> navs = numberedEntries("Slot id: ", l.MaxWeypoint);
    fillValueList(TargetObjectivosSphere, navs, false);
    for (QComboBox* box : TriggersB)
        fillValueList(box, navs, true);
    const std::vector<std::string> slotNames = numberedEntries("Slot id: ", l.MaxShipSlot);
    for (QComboBox* box : slotLists_)
        fillValueList(box, slotNames, true);
    SystemRadius->setMaximum(std::max(0, p.RadiusSphere));
    const bool sl2 = project()->family() == sl::GameFamily::Sl2;
    SystemShipType[2]->setVisible(sl2);
    SystemShipTypeLabel[2]->setVisible(sl2);
}

void NavPointPage::WeypointComboboxClick() {
    doc_.selectNavPoint(WeypointCombobox->currentRow());
}

int NavPointPage::selectedNavPoint() const {
    const int n = doc_.selection().navPoint;
    return hasMission() && n >= 0 && n <= project()->limits().MaxWeypoint ? n : -1;
}

void NavPointPage::SpeedButton6Click() {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    const sl::Selection& s = doc_.selection();
    doc_.navPointClipboard().entries[0] =
        sl::takeNavPoint(project()->module->mission(s.system, s.mission), n);
}

void NavPointPage::SpeedButton7Click() {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    const sl::Selection s = doc_.selection();
    MissionContent content = doc_.captureMission(s.system, s.mission, PartModule);
    sl::putNavPoint(*content.mission, n, doc_.navPointClipboard().entries[0]);
    doc_.replaceMissionContent(s.system, s.mission, content, tr("Paste nav point"));
    // The view starts again at the first nav point.
    doc_.selectNavPoint(0);
}

void NavPointPage::SpeedButton8Click() {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    const sl::Selection s = doc_.selection();
    MissionContent content = doc_.captureMission(s.system, s.mission, PartModule);
    sl::deleteNavPoint(*content.mission, n);
    doc_.replaceMissionContent(s.system, s.mission, content, tr("Delete nav point"));
    doc_.selectNavPoint(0);
}

void NavPointPage::moveNavPoint(bool up) {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    const sl::Selection s = doc_.selection();
    MissionContent content = doc_.captureMission(s.system, s.mission, PartModule);
    const auto moved =
        sl::moveNavPoint(*content.mission, project()->limits(), n, up, doc_.navPointClipboard());
    if (!moved)
        return;
    doc_.replaceMissionContent(s.system, s.mission, content,
                               up ? tr("Move nav point up") : tr("Move nav point down"));
    doc_.selectNavPoint(*moved);
}

// Shows the selected nav point and its flight plan entry.
void NavPointPage::showSelected() {
    if (!hasMission())
        return;
    const int n = doc_.selection().navPoint;
    if (n < 0 || n > project()->limits().MaxWeypoint)
        return;
    if (WeypointCombobox->currentRow() != n) {
        const QSignalBlocker block(WeypointCombobox);
        WeypointCombobox->setCurrentRow(n);
    }
    for (QComboBox* b : TriggersB)
        b->show();
    table_->showAll();
    for (int t = 0; t < 4; ++t) {
        TriggersB[t]->setVisible(!selectedReadsNone(TriggersA[t]));
        TriggerDelete[t]->setVisible(TriggersB[t]->isVisibleTo(TriggersB[t]->parentWidget()));
    }
    showObjective();
}

void NavPointPage::showObjective() {
    const sl::ItemRef r = ref(sl::Scope::FlightPlan);
    const sl::Project& p = *project();
    if (!sl::isValid(p.limits(), r, {sl::Field::FlightObjective}))
        return;
    const sl::MissionFlightPathItem& e =
        p.module->mission(r.system, r.mission).FlightPath[static_cast<size_t>(r.item)];
    // The objective list selects entry 0 for a value past its end, silently.
    showListValue(SystemObjective1, e.Objective, nullptr, &prompts_);
    const sl::ObjectiveTarget target =
        sl::objectiveTarget(SystemObjective1->currentIndex(), selectedReadsNone(SystemObjective1));
    TargetObjectivosShip->setVisible(target == sl::ObjectiveTarget::ShipList);
    TargetObjectivosSphere->setVisible(target == sl::ObjectiveTarget::NavPointList);
    Label61->setVisible(target != sl::ObjectiveTarget::Hidden);
    showListValue(target == sl::ObjectiveTarget::NavPointList ? TargetObjectivosSphere : TargetObjectivosShip,
                  e.Target, Label61, &prompts_);
}

void NavPointPage::fieldChanged(const sl::ItemRef& r, sl::FieldKey key) {
    if (key.field == sl::Field::NavName) {
        renameNavPoint(r.item);
    } else if (key.field == sl::Field::ShipIndex) {
        relabelSlots();
        return;
    }
    if (r.item != doc_.selection().navPoint ||
        (r.scope != sl::Scope::NavPoint && r.scope != sl::Scope::FlightPlan))
        return;
    if (key.field == sl::Field::FlightObjective || key.field == sl::Field::FlightTarget) {
        showObjective();
        return;
    }
    table_->show(key);
    if (key.field == sl::Field::TriggerAction)
        updateTriggerVisibility(key.sub);
}

void NavPointPage::updateTriggerVisibility(int t) {
    const sl::ItemRef r = ref(sl::Scope::NavPoint);
    const sl::Project* p = project();
    const bool shown = p && sl::isValid(p->limits(), r, {sl::Field::TriggerAction, t}) &&
                       p->module->mission(r.system, r.mission)
                               .Spheres[static_cast<size_t>(r.item)]
                               .Triggers[static_cast<size_t>(t)]
                               .Action != -1;
    TriggersB[t]->setVisible(shown);
    TriggerDelete[t]->setVisible(shown);
}

void NavPointPage::TriggerDeleteClick(int t) {
    const sl::Project* p = project();
    if (!p)
        return;
    doc_.applyChanges(sl::triggerDeleted(*p->module, p->limits(), ref(sl::Scope::NavPoint), t),
                      tr("Delete trigger"));
    TriggersB[t]->hide();
    TriggerDelete[t]->hide();
}

void NavPointPage::AddTextClick(const QString& text) {
    doc_.setField(ref(sl::Scope::FlightPlan), {sl::Field::FlightText}, sl::lineBreaksToBlanks(ss(text)),
                  false);
}

void NavPointPage::SystemObjective1Change() {
    const sl::Project* p = project();
    if (!p)
        return;
    const int o = SystemObjective1->currentIndex();
    doc_.applyChanges(sl::objectiveChosen(*p->module, p->limits(), ref(sl::Scope::FlightPlan), o,
                                          selectedReadsNone(SystemObjective1)),
                      tr("Objective"));
    showObjective();
}

} // namespace slgui

/*
 * Builds and runs the nav point page: a list of every nav point slot beside a scrolled form for
 * the selected one (name, wave, radius, centre, ship types, ships, four triggers and its flight
 * plan entry). The selection lives in the document; list clicks hand the row to doc_, and
 * showSelected mirrors doc_'s selection back into the list and form with the list's signals
 * blocked. Most controls are rows of table_, keyed by field and sub index, and fieldChanged
 * refreshes just the changed row. Whole-nav-point operations go through editMission and the shared
 * clipboard; fillLists fills every combo's entries from the project's profile.
 */
#include "gui/mission/NavPointPage.h"

#include "core/editing/ListRules.h"
#include "core/editing/MapText.h"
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

#include <optional>

namespace slgui {

namespace {
// Bound in both directions for each centre spin; nine digits, well inside a 32-bit int.
constexpr int kCoordinate = 999999999;
} // namespace

NavPointPage::NavPointPage(ProjectDocument& doc, Prompts& prompts, QWidget* parent)
    : MissionPageBase(doc, prompts, parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    auto* split = new QSplitter(Qt::Horizontal);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(split);

    navPointList_ = named(new QListWidget, "WeypointCombobox");
    navPointList_->setMinimumWidth(150);
    // As wide as its names ask, not a fixed share of a small screen.
    navPointList_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Unnamed nav points stay recognisable.
    navPointList_->setItemDelegate(new PlaceholderDelegate(navPointList_));
    // Buttons are created in this order but placed in the order given to withButtons below, so
    // import comes after the two arrows there.
    auto* importButton = itemButton("SpeedButton12", QT_TR_NOOP("Import"), QT_TR_NOOP("Import"));
    auto* copyButton = itemButton("SpeedButton6", QT_TR_NOOP("Copy"), QT_TR_NOOP("Copy"));
    auto* pasteButton = itemButton("SpeedButton7", QT_TR_NOOP("Paste"), QT_TR_NOOP("Paste"));
    auto* deleteButton = itemButton("SpeedButton8", QT_TR_NOOP("Delete"), QT_TR_NOOP("Delete"));
    auto* upButton = itemButton("SpeedButton48", nullptr, QT_TR_NOOP("Przesuń do góry"));
    auto* downButton = itemButton("SpeedButton49", nullptr, QT_TR_NOOP("Przesuń na dół"));
    // The two moves have no caption: an arrow says which way.
    upButton->setArrowType(Qt::UpArrow);
    downButton->setArrowType(Qt::DownArrow);
    auto* paintButton = itemButton("SpeedButton46", QT_TR_NOOP("Paint"), QT_TR_NOOP("Paint"));
    paintButton->hide();
    // The tools menu (route templates) is the main window's: the page asks for it at the button.
    auto* toolsButton = itemButton("SpeedButton29", QT_TR_NOOP("Narzędzia"), QT_TR_NOOP("Narzędzia"));
    split->addWidget(withButtons(navPointList_, {copyButton, pasteButton, deleteButton, upButton, downButton,
                                                 importButton, toolsButton, paintButton}));
    connect(copyButton, &QToolButton::clicked, this, &NavPointPage::copyNavPoint);
    connect(pasteButton, &QToolButton::clicked, this, &NavPointPage::pasteNavPoint);
    connect(deleteButton, &QToolButton::clicked, this, &NavPointPage::deleteNavPoint);
    connect(upButton, &QToolButton::clicked, this, &NavPointPage::moveNavPointUp);
    connect(downButton, &QToolButton::clicked, this, &NavPointPage::moveNavPointDown);
    connect(importButton, &QToolButton::clicked, this, &NavPointPage::importRequested);
    connect(paintButton, &QToolButton::clicked, this, &NavPointPage::paintViewRequested);
    connect(toolsButton, &QToolButton::clicked, this,
            [this, toolsButton] { emit toolsMenuRequested(toolsButton); });

    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);

    // Name, wave, position and radius.
    auto* basics = new QGridLayout;
    nameEdit_ = named(new QLineEdit, "SystemWeypointName");
    guardTextEdit(nameEdit_);
    auto* nameHelp = makeHelpButton("SpeedButton45");
    // One field a row, in reading order (the tab order): name, wave, radius, X, Y, Z.
    // A narrow form fits beside the list and the docks on a laptop screen.
    basics->addWidget(label("Label15", QT_TR_NOOP("Weypoint name")), 0, 0);
    basics->addWidget(withHelp(nameEdit_, nameHelp), 0, 1);
    // The wave can be 0 to 100.
    waveSpin_ = makeSpin("SpinEdit13", 0, 100);
    auto* waveHelp = makeHelpButton("SpeedButton36");
    basics->addWidget(label("Label16", QT_TR_NOOP("Wave")), 1, 0);
    basics->addWidget(withHelp(waveSpin_, waveHelp), 1, 1);
    // 32767 is only the starting ceiling: fillLists lowers it to the profile's sphere radius.
    radiusSpin_ = makeSpin("SystemRadius", 0, 32767);
    auto* radiusHelp = makeHelpButton("SpeedButton37");
    basics->addWidget(label("Label20", QT_TR_NOOP("Radius")), 2, 0);
    basics->addWidget(withHelp(radiusSpin_, radiusHelp), 2, 1);
    // Index i is the axis and is also the sub index of the NavCenter row bound to each spin below.
    static const char* centerNames[3] = {"SystemCenterX", "SystemCenterY", "SystemCenterZ"};
    static const char* centerLabels[3] = {"Label17", "Label18", "Label19"};
    static const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        centerSpins_[i] = makeSpin(centerNames[i], -kCoordinate, kCoordinate);
        centerSpins_[i]->setMinimumWidth(90);
        // The axis letters are fixed text, handed over as they are rather than through a
        // translatable string.
        basics->addWidget(makeLabel(centerLabels[i], QString::fromLatin1(axes[i])), 3 + i, 0);
        basics->addWidget(centerSpins_[i], 3 + i, 1);
    }
    basics->setColumnStretch(1, 1);
    v->addLayout(basics);

    // Ship types and ships present.
    auto* typesBox = group("GroupBox5", QT_TR_NOOP("Ships type avaible in nav point"));
    auto* tg = new QGridLayout(typesBox);
    static const char* typeNames[3] = {"SystemShipType1", "SystemShipType2", "SystemShipType3"};
    static const char* typeLabels[3] = {"Label37", "Label38", "Label108"};
    for (int i = 0; i < 3; ++i) {
        shipTypeLists_[i] = makeList(typeNames[i]);
        shipTypeLabels_[i] = makeLabel(typeLabels[i], QString());
        // The number has to be put into the translated text again on each language change, so the
        // caption is a lambda holding i by value.
        captions_.add([this, i] { shipTypeLabels_[i]->setText(tr("Ship type %1").arg(i + 1)); });
        // One to a row, as the ships below, so the page fits a small screen.
        tg->addWidget(shipTypeLabels_[i], i, 0);
        tg->addWidget(shipTypeLists_[i], i, 1);
    }
    tg->setColumnStretch(1, 1);
    auto* typesHelp = makeHelpButton("SpeedButton22");
    // One help button serves all three rows, beside the first.
    tg->addWidget(typesHelp, 0, 2);
    v->addWidget(typesBox);

    auto* shipsBox = group("GroupBox6", QT_TR_NOOP("Ships avaible in nav point"));
    auto* sg = new QGridLayout(shipsBox);
    // Ten slots; names count from 1 and labels from 21, so i = 0 gives "SystemShip1" and
    // "Label21", i = 9 gives "SystemShip10" and "Label30".
    for (int i = 0; i < 10; ++i) {
        const std::string name = "SystemShip" + std::to_string(i + 1);
        const std::string label = "Label" + std::to_string(21 + i);
        shipLists_[i] = makeList(name.c_str());
        shipLabels_[i] = makeLabel(label.c_str(), QString());
        captions_.add([this, i] { shipLabels_[i]->setText(tr("Ship %1").arg(i + 1)); });
        sg->addWidget(shipLabels_[i], i, 0);
        sg->addWidget(shipLists_[i], i, 1);
    }
    sg->setColumnStretch(1, 1);
    auto* shipsHelp = makeHelpButton("SpeedButton23");
    sg->addWidget(shipsHelp, 0, 2);
    v->addWidget(shipsBox);

    // Triggers.
    auto* triggersBox = group("GroupBox8", QT_TR_NOOP("Triggers available at the navigation point"));
    auto* trg = new QGridLayout(triggersBox);
    // Each of the four rows is label, action list, nav point list and a delete button in columns 0
    // to 3; i = 0 gives "ComboboxSystemTriggersA1", "SystemTriggersComboB1", "Label33" and
    // "SpeedButton32".
    for (int i = 0; i < 4; ++i) {
        const std::string a = "ComboboxSystemTriggersA" + std::to_string(i + 1);
        const std::string b = "SystemTriggersComboB" + std::to_string(i + 1);
        const std::string l = "Label" + std::to_string(33 + i);
        const std::string d = "SpeedButton" + std::to_string(32 + i);
        triggerActionLists_[i] = makeList(a.c_str());
        triggerNavPointLists_[i] = makeList(b.c_str());
        triggerLabels_[i] = makeLabel(l.c_str(), QString());
        triggerDeleteButtons_[i] = named(new QToolButton, d.c_str());
        triggerDeleteButtons_[i]->setText(QStringLiteral("✕"));
        captions_.add([this, i] {
            triggerLabels_[i]->setText(tr("Trigger %1").arg(i + 1));
            triggerDeleteButtons_[i]->setToolTip(tr("Delete"));
        });
        triggerDeleteButtons_[i]->setAutoRaise(true);
        trg->addWidget(triggerLabels_[i], i, 0);
        trg->addWidget(triggerActionLists_[i], i, 1);
        trg->addWidget(triggerNavPointLists_[i], i, 2);
        trg->addWidget(triggerDeleteButtons_[i], i, 3);
        // i is copied into the lambda, so each button deletes only its own trigger.
        connect(triggerDeleteButtons_[i], &QToolButton::clicked, this, [this, i] { deleteTrigger(i); });
    }
    trg->setColumnStretch(1, 1);
    trg->setColumnStretch(2, 1);
    v->addWidget(triggersBox);
    v->addWidget(buildFlightPlan());
    v->addStretch(1);

    auto* form = scrolled(content);
    form->setObjectName(QStringLiteral("NavPointForm"));
    split->addWidget(form);
    // The list keeps its own width; the form takes what the window gains.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);

    // The five combos that list nav points (flight plan target and the four trigger spheres) are
    // gathered for the base class and get the same placeholder delegate as the list.
    navPointListBox_ = navPointList_;
    navPointLists_ = {targetNavPointList_, triggerNavPointLists_[0], triggerNavPointLists_[1],
                      triggerNavPointLists_[2], triggerNavPointLists_[3]};
    for (QComboBox* box : navPointLists_)
        box->setItemDelegate(new PlaceholderDelegate(box));
    // The ten ship lists plus the target ship list all hold ship slots; fillLists fills them with
    // the same slot names.
    slotLists_.assign(shipLists_.begin(), shipLists_.end());
    slotLists_.push_back(targetShipList_);

    // The binding table: one row per control.
    using sl::Field;
    // The same field key (field plus sub index) that binds a control here is what fieldChanged
    // later hands to table_->show.
    table_->addText(nameEdit_, {Field::NavName});
    table_->addSpin(waveSpin_, {Field::NavWave});
    for (int i = 0; i < 3; ++i)
        table_->addSpin(centerSpins_[i], {Field::NavCenter, i});
    table_->addSpin(radiusSpin_, {Field::NavRadius});
    for (int i = 0; i < 3; ++i)
        table_->addList(shipTypeLists_[i], shipTypeLabels_[i], {Field::NavShipType, i});
    for (int i = 0; i < 10; ++i)
        table_->addList(shipLists_[i], shipLabels_[i], {Field::NavShip, i});
    for (int i = 0; i < 4; ++i) {
        // Trigger action rows also take a callback that re-evaluates whether that trigger's nav
        // point list and delete button are shown.
        table_->addList(triggerActionLists_[i], triggerLabels_[i], {Field::TriggerAction, i}, -1, true,
                        [this, i] { updateTriggerVisibility(i); });
        table_->addList(triggerNavPointLists_[i], triggerLabels_[i], {Field::TriggerSphere, i});
    }
    table_->addText(mapTextEdit_, {Field::FlightText});

    // Clicking the row that is already current changes no row, so itemClicked covers that;
    // keyboard moves change the row without a click, so currentRowChanged covers those.
    connect(navPointList_, &QListWidget::itemClicked, this, &NavPointPage::onNavPointClicked);
    connect(navPointList_, &QListWidget::currentRowChanged, this, [this] {
        if (!navPointList_->signalsBlocked())
            onNavPointClicked();
    });
    installEditMenu(nameEdit_, "PopupMenu8", {"MenuItem147", "MenuItem148", "MenuItem149"}, true);
    installEditMenu(mapTextEdit_, "PopupMenu9", {"MenuItem150", "MenuItem151", "MenuItem152"}, true);
    help(nameHelp, "messagelang26");
    help(waveHelp, "messagelang19");
    help(radiusHelp, "messagelang20");
    help(typesHelp, "messagelang15");
    help(shipsHelp, "messagelang16");
}

QGroupBox* NavPointPage::buildFlightPlan() {
    flightPlanBox_ = group("GroupBox9", QT_TR_NOOP("Flight plan"));
    auto* fg = new QGridLayout(flightPlanBox_);
    mapTextEdit_ = named(new QLineEdit, "SystemRadarMapText");
    guardTextEdit(mapTextEdit_);
    auto* textHelp = makeHelpButton("SpeedButton44");
    addTextButton_ = named(new QToolButton, "SpeedButton50");
    captions_.add([this] {
        addTextButton_->setText(tr("Add text"));
        addTextButton_->setToolTip(tr("Insert a standard map description"));
    });
    addTextPopup_ = named(new QMenu(this), "PopupMenu10");
    addTextMenu_ = addTextPopup_->addMenu(QString());
    captions_.add([this] { addTextMenu_->setTitle(tr("Add text")); });
    addTextMenu_->setObjectName(QStringLiteral("MenuItem173"));
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(mapTextEdit_, 1);
    textRow->addWidget(addTextButton_);
    textRow->addWidget(textHelp);
    fg->addWidget(label("Label62", QT_TR_NOOP("Description")), 0, 0);
    fg->addLayout(textRow, 0, 1);
    objectiveList_ = makeList("SystemObjective1");
    objectiveList_->setItemDelegate(new ObjectiveDelegate(objectiveList_));
    objectiveList_->setIconSize(QSize(20, 20));
    objectiveLabel_ = label("Label60", QT_TR_NOOP("Objective"));
    auto* objectiveHelp = makeHelpButton("SpeedButton38");
    fg->addWidget(objectiveLabel_, 1, 0);
    fg->addWidget(withHelp(objectiveList_, objectiveHelp), 1, 1);
    targetLabel_ = label("Label61", QT_TR_NOOP("Target"));
    targetShipList_ = makeList("TargetObjectivosShip");
    targetNavPointList_ = makeList("TargetObjectivosSphere");
    auto* targets = new QWidget;
    auto* stack = new QHBoxLayout(targets);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(targetShipList_);
    stack->addWidget(targetNavPointList_);
    fg->addWidget(targetLabel_, 2, 0);
    fg->addWidget(targets, 2, 1);
    fg->setColumnStretch(1, 1);

    connect(addTextButton_, &QToolButton::clicked, this, [this] {
        addTextPopup_->popup(addTextButton_->mapToGlobal(QPoint(0, addTextButton_->height())));
    });
    // activated comes only from the user's choice, so showObjective putting a value in the list
    // does not write it back.
    connect(objectiveList_, &QComboBox::activated, this, &NavPointPage::onObjectiveChosen);
    // Both target lists store the entry index as it is.
    for (QComboBox* box : {targetShipList_, targetNavPointList_})
        connect(box, &QComboBox::activated, this, [this](int entry) {
            // The same Field::FlightTarget takes the entry index from whichever target list was
            // used.
            doc_.setField(ref(sl::Scope::FlightPlan), {sl::Field::FlightTarget}, entry, false);
        });
    help(textHelp, "messagelang27");
    help(objectiveHelp, "messagelang21");
    return flightPlanBox_;
}

void NavPointPage::fillLists() {
    const sl::GameProfile& p = project()->profile;
    const sl::Limits& l = p.limits;
    const sl::ValueLists& v = p.lists;
    for (QComboBox* a : triggerActionLists_)
        fillValueList(a, v.Triggers, true);
    fillValueList(objectiveList_, v.Objective, true);
    // Every entry but the last gets an icon: with 5 entries, entries 0 to 3.
    for (int i = 0; i + 1 < objectiveList_->count(); ++i)
        objectiveList_->setItemIcon(i, objectiveIcon(i));
    // Cleared first so a second fill does not double the menu; QMenu::clear deletes the actions it
    // owns, and their connections go with them.
    addTextMenu_->clear();
    for (const std::string& text : v.DescriptionNav) {
        QAction* item = addTextMenu_->addAction(qs(text));
        // The text is read from the action when it fires, so the profile entry is what is
        // inserted.
        connect(item, &QAction::triggered, this, [this, item] { addMapText(item->text()); });
    }
    const std::vector<std::string> types = sl::shipTypeEntries(p);
    for (QComboBox* box : shipTypeLists_)
        fillValueList(box, types, true);
    {
        // Blocked so clearing and refilling the list does not emit currentRowChanged and move the
        // document's selection.
        const QSignalBlocker block(navPointList_);
        navPointList_->clear();
        // Slots run from 0 to MaxWeypoint inclusive: MaxWeypoint 9 gives rows 0 to 9, ten in all,
        // the same range selectedNavPoint accepts.
        for (int n = 0; n <= l.MaxWeypoint; ++n)
            navPointList_->addItem(tr("Weypoint %1").arg(n));
    }
    const std::vector<std::string> navs = numberedEntries("Slot id: ", l.MaxWeypoint);
    fillValueList(targetNavPointList_, navs, false);
    for (QComboBox* box : triggerNavPointLists_)
        fillValueList(box, navs, true);
    const std::vector<std::string> slotNames = numberedEntries("Slot id: ", l.MaxShipSlot);
    for (QComboBox* box : slotLists_)
        fillValueList(box, slotNames, true);
    // Kept at 0 or more: a maximum below the spin's minimum of 0 would drag the minimum down with
    // it.
    radiusSpin_->setMaximum(std::max(0, p.RadiusSphere));
    // The third ship type row is shown only for the Sl2 game family.
    const bool sl2 = project()->family() == sl::GameFamily::Sl2;
    shipTypeLists_[2]->setVisible(sl2);
    shipTypeLabels_[2]->setVisible(sl2);
}

void NavPointPage::onNavPointClicked() {
    // Only the document's selection is changed here; the form is filled by showSelected, not by
    // this call.
    doc_.selectNavPoint(navPointList_->currentRow());
}

int NavPointPage::selectedNavPoint() const {
    const int n = doc_.selection().navPoint;
    // -1 when no mission is shown or the selection is outside the slots: with MaxWeypoint 9, a
    // selection of 10 gives -1, and each caller then does nothing.
    return hasMission() && n >= 0 && n <= project()->limits().MaxWeypoint ? n : -1;
}

void NavPointPage::copyNavPoint() {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    const sl::Selection& s = doc_.selection();
    // Copying writes only the document's shared clipboard, not the mission, so it makes no undo
    // step.
    doc_.navPointClipboard().entries[0] =
        sl::takeNavPoint(project()->module->mission(s.system, s.mission), n);
}

void NavPointPage::pasteNavPoint() {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    // The label is the undo text; the lambda returns true so the paste is always applied.
    editMission(tr("Paste nav point"), [&](sl::Mission& mission) {
        sl::putNavPoint(mission, n, doc_.navPointClipboard().entries[0]);
        return true;
    });
    // The view starts again at the first nav point.
    doc_.selectNavPoint(0);
}

void NavPointPage::deleteNavPoint() {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    editMission(tr("Delete nav point"), [&](sl::Mission& mission) {
        sl::deleteNavPoint(mission, n);
        return true;
    });
    // As after a paste, the selection goes back to the first nav point.
    doc_.selectNavPoint(0);
}

void NavPointPage::moveNavPoint(bool up) {
    const int n = selectedNavPoint();
    if (n < 0)
        return;
    std::optional<int> moved;
    const bool applied =
        editMission(up ? tr("Move nav point up") : tr("Move nav point down"), [&](sl::Mission& mission) {
            // moved is set inside the lambda and read after editMission returns, so this relies on
            // the lambda running within that call.
            moved = sl::moveNavPoint(mission, project()->limits(), n, up, doc_.navPointClipboard());
            // With no new index the lambda returns false, applied stays false and the selection is
            // left as it was.
            return moved.has_value();
        });
    if (applied)
        doc_.selectNavPoint(*moved);
}

// Shows the selected nav point and its flight plan entry.
void NavPointPage::showSelected() {
    if (!hasMission())
        return;
    const int n = doc_.selection().navPoint;
    // Same slot range as selectedNavPoint; an out-of-range selection leaves the form as it was.
    if (n < 0 || n > project()->limits().MaxWeypoint)
        return;
    // Set only when it differs, and blocked so the change is not reported back as a new selection.
    if (navPointList_->currentRow() != n) {
        const QSignalBlocker block(navPointList_);
        navPointList_->setCurrentRow(n);
    }
    // All four nav point lists are shown first so table_->showAll fills each; those whose action
    // reads none are hidden again just below.
    for (QComboBox* b : triggerNavPointLists_)
        b->show();
    table_->showAll();
    for (int t = 0; t < 4; ++t) {
        triggerNavPointLists_[t]->setVisible(!selectedReadsNone(triggerActionLists_[t]));
        // isVisibleTo the list's parent follows the list's own flag even while the page itself is
        // hidden, where isVisible would always say no.
        triggerDeleteButtons_[t]->setVisible(
            triggerNavPointLists_[t]->isVisibleTo(triggerNavPointLists_[t]->parentWidget()));
    }
    showObjective();
}

void NavPointPage::showObjective() {
    const sl::ItemRef r = ref(sl::Scope::FlightPlan);
    const sl::Project& p = *project();
    // Nothing is shown when the selected entry is not a valid flight plan index for the project's
    // limits.
    if (!sl::isValid(p.limits(), r, {sl::Field::FlightObjective}))
        return;
    const sl::MissionFlightPathItem& e =
        p.module->mission(r.system, r.mission).FlightPath[static_cast<size_t>(r.item)];
    // The objective list selects entry 0 for a value past its end, silently.
    showListValue(objectiveList_, e.Objective, nullptr, &prompts_);
    // The target kind depends on the objective as the list now shows it, so it is worked out only
    // after the objective is shown.
    const sl::ObjectiveTarget target =
        sl::objectiveTarget(objectiveList_->currentIndex(), selectedReadsNone(objectiveList_));
    targetShipList_->setVisible(target == sl::ObjectiveTarget::ShipList);
    targetNavPointList_->setVisible(target == sl::ObjectiveTarget::NavPointList);
    targetLabel_->setVisible(target != sl::ObjectiveTarget::Hidden);
    // When the target is Hidden the value still goes into the ship list, which is then invisible.
    showListValue(target == sl::ObjectiveTarget::NavPointList ? targetNavPointList_ : targetShipList_,
                  e.Target, targetLabel_, &prompts_);
}

void NavPointPage::fieldChanged(const sl::ItemRef& r, sl::FieldKey key) {
    // A name change renames its list row whichever nav point it is, then goes on to refresh the
    // form if that one is selected.
    if (key.field == sl::Field::NavName) {
        renameNavPoint(r.item);
    } else if (key.field == sl::Field::ShipIndex) {
        // A ship index change relabels the slot lists and needs nothing else here.
        relabelSlots();
        return;
    }
    // Changes to other nav points, or to scopes other than nav point and flight plan, leave the
    // form alone.
    if (r.item != doc_.selection().navPoint ||
        (r.scope != sl::Scope::NavPoint && r.scope != sl::Scope::FlightPlan))
        return;
    // Objective and target are redrawn together, because the objective decides which target list
    // is shown.
    if (key.field == sl::Field::FlightObjective || key.field == sl::Field::FlightTarget) {
        showObjective();
        return;
    }
    table_->show(key);
    // key.sub is the trigger's index, 0 to 3, as bound above.
    if (key.field == sl::Field::TriggerAction)
        updateTriggerVisibility(key.sub);
}

void NavPointPage::updateTriggerVisibility(int t) {
    const sl::ItemRef r = ref(sl::Scope::NavPoint);
    const sl::Project* p = project();
    // Shown only when a project is open, the reference is valid and the trigger's stored action is
    // not -1; unlike showSelected, this reads the stored value, not the list's text.
    const bool shown = p && sl::isValid(p->limits(), r, {sl::Field::TriggerAction, t}) &&
                       p->module->mission(r.system, r.mission)
                               .Spheres[static_cast<size_t>(r.item)]
                               .Triggers[static_cast<size_t>(t)]
                               .Action != -1;
    triggerNavPointLists_[t]->setVisible(shown);
    triggerDeleteButtons_[t]->setVisible(shown);
}

void NavPointPage::deleteTrigger(int t) {
    const sl::Project* p = project();
    if (!p)
        return;
    // The document applies the changes built by triggerDeleted under the undo text "Delete
    // trigger".
    doc_.applyChanges(sl::triggerDeleted(*p->module, p->limits(), ref(sl::Scope::NavPoint), t),
                      tr("Delete trigger"));
    // Hidden here straight away, without waiting for the field change to come back.
    triggerNavPointLists_[t]->hide();
    triggerDeleteButtons_[t]->hide();
}

void NavPointPage::addMapText(const QString& text) {
    const sl::ItemRef r = ref(sl::Scope::FlightPlan);
    const sl::Project* p = project();
    // Needs an open project and a valid flight plan entry, the same check showObjective makes.
    if (!p || !sl::isValid(p->limits(), r, {sl::Field::FlightText}))
        return;
    const std::string& description =
        p->module->mission(r.system, r.mission).FlightPath[static_cast<size_t>(r.item)].Text;
    // The chosen text has its line breaks made blanks and is combined with the entry's current
    // description by withAddedMapText.
    doc_.setField(r, {sl::Field::FlightText},
                  sl::withAddedMapText(description, sl::lineBreaksToBlanks(ss(text))), false);
}

void NavPointPage::onObjectiveChosen() {
    const sl::Project* p = project();
    if (!p)
        return;
    const int o = objectiveList_->currentIndex();
    // The changes come from the chosen index and whether it reads none, and are applied under the
    // undo text "Objective".
    doc_.applyChanges(sl::objectiveChosen(*p->module, p->limits(), ref(sl::Scope::FlightPlan), o,
                                          selectedReadsNone(objectiveList_)),
                      tr("Objective"));
    // Shown again at once so the target lists match the new objective.
    showObjective();
}

} // namespace slgui

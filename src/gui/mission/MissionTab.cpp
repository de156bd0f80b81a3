#include "gui/mission/MissionTab.h"

#include "gui/common/Messages.h"
#include "gui/common/PlaceholderDelegate.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/mission/ObjectiveDelegate.h"
#include "core/project/Project.h"
#include "core/util/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace slgui {

namespace {

constexpr int kCoordinate = 999999999;
constexpr int kPlain = 99999999;
constexpr int kWide = 900000000;

// A spin edit wider than the default for nine-digit coordinates.
QSpinBox* coordinateSpin(const char* name) {
    QSpinBox* s = makeSpin(name, -kCoordinate, kCoordinate);
    s->setMinimumWidth(90);
    return s;
}

QWidget* withHelp(QWidget* field, QToolButton* help) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(field, 1);
    h->addWidget(help);
    return w;
}

QWidget* scrolled(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

QString slotLabel(int index, const QString& typeName) {
    return QStringLiteral("Slot %1 (%2)").arg(index).arg(typeName);
}

} // namespace

MissionTab::MissionTab(Prompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("TabSheet6Content"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildSelectorPanel());

    PageControl1 = named(new QTabWidget, "PageControl1");
    TabSheet1 = buildNavPointPage();
    TabSheet3 = buildMissionInfoPage();
    TabSheet2 = buildShipPage();
    PageControl1->addTab(TabSheet1, msgNumber("messagelang28", 1));
    PageControl1->addTab(TabSheet3, msgNumber("messagelang29", 1));
    PageControl1->addTab(TabSheet2, msgNumber("messagelang30", 1));
    PageControl1->setEnabled(false);
    layout->addWidget(PageControl1, 1);

    ComboBox15 = makeList("ComboBox15");
    ComboBox15->setParent(this);
    ComboBox15->hide();

    navPointLists_ = {TargetObjectivosSphere, TargetNavPoint, TriggersB[0], TriggersB[1],
                      TriggersB[2],           TriggersB[3],   ComboBox15,   InitialSphere};
    shipSlotLists_.assign(SystemShip.begin(), SystemShip.end());
    shipSlotLists_.insert(shipSlotLists_.end(), ConvoyShip.begin(), ConvoyShip.end());
    shipSlotLists_.insert(shipSlotLists_.end(), {YourShip, TargetShip, TargetObjectivosShip, WingLeader, FlightLeader,
                                                 TakeoffShipCombo, LandingShipCombo});
    // Unnamed nav points stay recognisable in every nav point list.
    WeypointCombobox->setItemDelegate(new PlaceholderDelegate(WeypointCombobox));
    for (QComboBox* box : navPointLists_)
        box->setItemDelegate(new PlaceholderDelegate(box));
    reporting_ = {InitialSphere, YourShip, TargetObjectivosShip, TargetObjectivosSphere, ShipType,
                  MissionType,   ComboBox27, ComboBox26,         ShipFormation,          ShipFormationSlot,
                  FlightLeader,  WingLeader, TargetShip};
    reporting_.insert(reporting_.end(), ConvoyShip.begin(), ConvoyShip.end());
    reporting_.insert(reporting_.end(), SystemShipType.begin(), SystemShipType.end());
    reporting_.insert(reporting_.end(), SystemShip.begin(), SystemShip.end());
    reporting_.insert(reporting_.end(), TriggersA.begin(), TriggersA.end());
    reporting_.insert(reporting_.end(), TriggersB.begin(), TriggersB.end());
}

QWidget* MissionTab::buildSelectorPanel() {
    auto* bar = new QWidget;
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);

    // The selectors the handlers read; the top bar of the window drives them.
    Panel3 = named(new QWidget, "Panel3");
    auto* p = new QHBoxLayout(Panel3);
    p->setContentsMargins(0, 0, 0, 0);
    SystemComboBox = makeList("SystemComboBox");
    MissionComboBox = makeList("MissionComboBox");
    SpeedButton1 = named(new QToolButton, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("Wybierz"));
    SpeedButton1->hide();
    p->addWidget(SystemComboBox);
    p->addWidget(MissionComboBox);
    p->addWidget(SpeedButton1);
    Panel3->hide();
    Panel3->setEnabled(false);
    h->addWidget(Panel3);

    // "Test mission" stays in reach of the designer, not inside the hidden panel.
    BitBtn5 = named(new QPushButton(tr("Test mission")), "BitBtn5");
    BitBtn5->setEnabled(false);
    h->addStretch(1);
    h->addWidget(BitBtn5);

    connect(SystemComboBox, &QComboBox::activated, this, &MissionTab::SystemComboBoxChange);
    connect(MissionComboBox, &QComboBox::activated, this, &MissionTab::MissionComboBoxChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &MissionTab::ReloadMission);
    connect(BitBtn5, &QPushButton::clicked, this, &MissionTab::testMissionRequested);
    return bar;
}

QWidget* MissionTab::buildNavPointPage() {
    auto* page = named(new QWidget, "TabSheet1");
    auto* split = new QSplitter(Qt::Horizontal);
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(split);

    WeypointCombobox = named(new QListWidget, "WeypointCombobox");
    WeypointCombobox->setMinimumWidth(150);
    split->addWidget(WeypointCombobox);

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
    static const char* centerNames[3] = {"SystemCenterX", "SystemCenterY", "SystemCenterZ"};
    static const char* centerLabels[3] = {"Label17", "Label18", "Label19"};
    static const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        SystemCenter[i] = coordinateSpin(centerNames[i]);
        basics->addWidget(makeLabel(centerLabels[i], QString::fromLatin1(axes[i])), 2, i * 2);
        basics->addWidget(SystemCenter[i], 2, i * 2 + 1);
        connect(SystemCenter[i], &QSpinBox::valueChanged, this, [this, i](int value) { SystemCenterChange(i, value); });
    }
    SystemRadius = makeSpin("SystemRadius", 0, 32767);
    auto* radiusHelp = makeHelpButton("SpeedButton37");
    basics->addWidget(makeLabel("Label20", tr("Radius")), 1, 2);
    basics->addWidget(withHelp(SystemRadius, radiusHelp), 1, 3);
    basics->setColumnStretch(1, 1);
    basics->setColumnStretch(3, 1);
    basics->setColumnStretch(5, 1);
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
        connect(SystemShipType[i], &QComboBox::activated, this, [this, i] { SystemShipTypeChange(i); });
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
        connect(SystemShip[i], &QComboBox::activated, this, [this, i] { SystemShipChange(i); });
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
        connect(TriggersA[i], &QComboBox::activated, this, [this, i] { ComboboxSystemTriggersAChange(i); });
        connect(TriggersB[i], &QComboBox::activated, this, [this, i] { SystemTriggersComboBChange(i); });
        connect(TriggerDelete[i], &QToolButton::clicked, this, [this, i] { TriggerDeleteClick(i); });
    }
    trg->setColumnStretch(1, 1);
    trg->setColumnStretch(2, 1);
    v->addWidget(triggersBox);

    // The flight plan entry of this nav point.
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
    v->addWidget(GroupBox9);
    v->addStretch(1);

    split->addWidget(scrolled(content));
    split->setStretchFactor(1, 1);

    connect(WeypointCombobox, &QListWidget::itemClicked, this, &MissionTab::WeypointComboboxClick);
    connect(WeypointCombobox, &QListWidget::currentRowChanged, this, [this] {
        if (WeypointCombobox->signalsBlocked())
            return;
        WeypointComboboxClick();
    });
    connect(SystemWeypointName, &QLineEdit::textEdited, this, &MissionTab::SystemWeypointNameRename);
    installEditMenu(SystemWeypointName, "PopupMenu8", {"MenuItem147", "MenuItem148", "MenuItem149"},
                    [this] { SystemWeypointNameRename(); });
    connect(SpinEdit13, &QSpinBox::valueChanged, this, &MissionTab::SpinEdit13Change);
    connect(SystemRadius, &QSpinBox::valueChanged, this, &MissionTab::SystemRadiusChange);
    connect(SystemRadarMapText, &QLineEdit::textEdited, this, &MissionTab::SystemRadarMapTextChange);
    installEditMenu(SystemRadarMapText, "PopupMenu9", {"MenuItem150", "MenuItem151", "MenuItem152"},
                    [this] { SystemRadarMapTextChange(); });
    connect(SpeedButton50, &QToolButton::clicked, this,
            [this] { PopupMenu10->popup(SpeedButton50->mapToGlobal(QPoint(0, SpeedButton50->height()))); });
    connect(SystemObjective1, &QComboBox::activated, this, &MissionTab::SystemObjective1Change);
    connect(TargetObjectivosShip, &QComboBox::activated, this, &MissionTab::TargetObjectivosShipChange);
    connect(TargetObjectivosSphere, &QComboBox::activated, this, &MissionTab::TargetObjectivosSphereChange);
    help(nameHelp, "messagelang26");
    help(waveHelp, "messagelang19");
    help(radiusHelp, "messagelang20");
    help(typesHelp, "messagelang15");
    help(shipsHelp, "messagelang16");
    help(textHelp, "messagelang27");
    help(objectiveHelp, "messagelang21");
    return page;
}

QWidget* MissionTab::buildMissionInfoPage() {
    auto* page = named(new QWidget, "TabSheet3");
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);

    InitialSphere = makeList("InitialSphere");
    Label4 = makeLabel("Label4", tr("InitialSphere"));
    auto* initialHelp = makeHelpButton("SpeedButton20");
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(withHelp(InitialSphere, initialHelp), 0, 1);
    SpinEdit2 = makeSpin("SpinEdit2", -1, 255);
    grid->addWidget(makeLabel("Label6", tr("Carrier")), 1, 0);
    grid->addWidget(SpinEdit2, 1, 1);
    YourShip = makeList("YourShip");
    Label5 = makeLabel("Label5", tr("YourShip"));
    auto* yourHelp = makeHelpButton("SpeedButton21");
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(withHelp(YourShip, yourHelp), 2, 1);
    SpinEdit4 = makeSpin("SpinEdit4", -1, 255);
    grid->addWidget(makeLabel("Label3", tr("Unknown")), 3, 0);
    grid->addWidget(SpinEdit4, 3, 1);
    ComboBox18 = makeList("ComboBox18");
    ComboBox18->setEditable(true);
    ComboBox18->setInsertPolicy(QComboBox::NoInsert);
    guardComboEdit(ComboBox18);
    grid->addWidget(makeLabel("Label2", tr("Wing Name")), 4, 0);
    grid->addWidget(ComboBox18, 4, 1);
    TakeoffShipCombo = makeList("TakeoffShipCombo");
    LandingShipCombo = makeList("LandingShipCombo");
    Label106 = makeLabel("Label106", tr("TakeoffShip"));
    Label107 = makeLabel("Label107", tr("LandingShip"));
    grid->addWidget(Label106, 5, 0);
    grid->addWidget(TakeoffShipCombo, 5, 1);
    grid->addWidget(Label107, 6, 0);
    grid->addWidget(LandingShipCombo, 6, 1);

    auto* convoyBox = named(new QGroupBox(tr("Convoy")), "GroupBox2");
    auto* cg = new QGridLayout(convoyBox);
    for (int i = 0; i < 8; ++i) {
        const std::string name = "ConvoyShip" + std::to_string(i + 1);
        const std::string label = "Label" + std::to_string(7 + i);
        ConvoyShip[i] = makeList(name.c_str());
        ConvoyLabel[i] = makeLabel(label.c_str(), tr("Convoy ship %1").arg(i + 1));
        cg->addWidget(ConvoyLabel[i], i % 4, (i / 4) * 2);
        cg->addWidget(ConvoyShip[i], i % 4, (i / 4) * 2 + 1);
        connect(ConvoyShip[i], &QComboBox::activated, this, [this, i] { ConvoyShipChange(i); });
    }
    cg->setColumnStretch(1, 1);
    cg->setColumnStretch(3, 1);
    grid->addWidget(convoyBox, 7, 0, 1, 3);
    // Fields keep a reading width; the room to the right stays empty.
    grid->setColumnMinimumWidth(1, 360);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(8, 1);

    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(scrolled(content));

    connect(InitialSphere, &QComboBox::activated, this, &MissionTab::InitialSphereChange);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &MissionTab::SpinEdit2Change);
    connect(SpinEdit4, &QSpinBox::valueChanged, this, &MissionTab::SpinEdit4Change);
    connect(YourShip, &QComboBox::activated, this, &MissionTab::YourShipChange);
    connect(TakeoffShipCombo, &QComboBox::activated, this, &MissionTab::TakeoffShipComboChange);
    connect(LandingShipCombo, &QComboBox::activated, this, &MissionTab::LandingShipComboChange);
    // Typing, pasting and picking from the list all end up in the text.
    connect(ComboBox18, &QComboBox::currentTextChanged, this, [this] {
        if (!ComboBox18->signalsBlocked())
            ComboBox18Change();
    });
    help(initialHelp, "messagelang8");
    help(yourHelp, "messagelang14");
    return page;
}

QWidget* MissionTab::buildShipPage() {
    auto* page = named(new QWidget, "TabSheet2");
    auto* split = new QSplitter(Qt::Horizontal);
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(split);

    MissionShipListBox = named(new QListWidget, "MissionShipListBox");
    MissionShipListBox->setMinimumWidth(170);
    split->addWidget(MissionShipListBox);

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

    auto* placement = named(new QGroupBox(tr("Placement")), "GroupBox10");
    auto* pg = new QGridLayout(placement);
    SpinEdit8 = coordinateSpin("SpinEdit8");
    SpinEdit9 = coordinateSpin("SpinEdit9");
    SpinEdit10 = coordinateSpin("SpinEdit10");
    SpinEdit26 = coordinateSpin("SpinEdit26");
    SpinEdit12 = coordinateSpin("SpinEdit12");
    SpinEdit11 = coordinateSpin("SpinEdit11");
    const std::array<QSpinBox*, 6> placeSpins{SpinEdit8, SpinEdit9, SpinEdit10, SpinEdit26, SpinEdit12, SpinEdit11};
    static const char* placeCaptions[6] = {"PositionX",    "PositionY",    "PositionZ",
                                           "OrientationX", "OrientationY", "OrientationZ"};
    static const char* placeLabels[6] = {"Label45", "Label46", "Label47", "Label48", "Label49", "Label50"};
    for (int i = 0; i < 6; ++i) {
        pg->addWidget(makeLabel(placeLabels[i], QString::fromLatin1(placeCaptions[i])), i / 3, (i % 3) * 2);
        pg->addWidget(placeSpins[i], i / 3, (i % 3) * 2 + 1);
    }
    SpinEdit6 = makeSpin("SpinEdit6", 0, kPlain);
    pg->addWidget(makeLabel("Label43", tr("Sphere")), 2, 0);
    pg->addWidget(SpinEdit6, 2, 1);
    for (int c : {1, 3, 5})
        pg->setColumnStretch(c, 1);
    v->addWidget(placement);

    auto* flying = named(new QGroupBox(tr("Formation")), "GroupBox11");
    auto* fgl = new QGridLayout(flying);
    ShipFormation = makeList("ShipFormation");
    Label58 = makeLabel("Label58", tr("Formation"));
    SpinEdit34 = makeSpin("SpinEdit34", -1, kPlain);
    SpinEdit34->hide();
    ShipFormationSlot = makeList("ShipFormationSlot");
    Label51 = makeLabel("Label51", tr("FormationSlot"));
    SpinEdit27 = makeSpin("SpinEdit27", 0, kPlain);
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
    v->addWidget(GroupBox3);

    auto* unknowns = named(new QGroupBox(tr("Other values")), "GroupBox12");
    auto* ug = new QGridLayout(unknowns);
    SpinEdit7 = makeSpin("SpinEdit7", 0, kPlain);
    SpinEdit29 = makeSpin("SpinEdit29", 0, kPlain);
    SpinEdit30 = makeSpin("SpinEdit30", 0, kPlain);
    SpinEdit31 = makeSpin("SpinEdit31", 0, kPlain);
    const std::array<QSpinBox*, 4> unknownSpins{SpinEdit7, SpinEdit29, SpinEdit30, SpinEdit31};
    static const char* unknownCaptions[4] = {"Unkn1", "Unkn3", "Unkn4", "Unkn5"};
    static const char* unknownLabels[4] = {"Label53", "Label54", "Label55", "Label56"};
    for (int i = 0; i < 4; ++i) {
        ug->addWidget(makeLabel(unknownLabels[i], QString::fromLatin1(unknownCaptions[i])), 0, i * 2);
        ug->addWidget(unknownSpins[i], 0, i * 2 + 1);
        ug->setColumnStretch(i * 2 + 1, 1);
    }
    v->addWidget(unknowns);

    GroupBox7 = named(new QGroupBox(QStringLiteral("SL2")), "GroupBox7");
    auto* g7 = new QGridLayout(GroupBox7);
    SpinEdit19 = makeSpin("SpinEdit19", -kWide, kWide);
    SpinEdit20 = makeSpin("SpinEdit20", -kWide, kWide);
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
    v->addWidget(GroupBox7);
    v->addStretch(1);

    split->addWidget(scrolled(content));
    split->setStretchFactor(1, 1);

    connect(MissionShipListBox, &QListWidget::itemClicked, this, &MissionTab::MissionShipListBoxClick);
    connect(MissionShipListBox, &QListWidget::currentRowChanged, this, [this] {
        if (!MissionShipListBox->signalsBlocked())
            MissionShipListBoxClick();
    });
    connect(ShipType, &QComboBox::activated, this, &MissionTab::ShipTypeChange);
    connect(MissionType, &QComboBox::activated, this, &MissionTab::MissionTypeChange);
    connect(TargetShip, &QComboBox::activated, this, &MissionTab::TargetShipChange);
    connect(TargetNavPoint, &QComboBox::activated, this, &MissionTab::TargetNavPointChange);
    connect(Edit3, &QLineEdit::textEdited, this, &MissionTab::Edit3Change);

    // Lists storing the entry index as it is, and those with a "None" value.
    auto onList = [this](QComboBox* box, auto apply) {
        connect(box, &QComboBox::activated, this, [this, box, apply](int index) {
            if (sl::MissionShipItem* k = shipSlot())
                apply(*k, index, selectedReadsNone(box));
        });
    };
    onList(ComboBox26, [](sl::MissionShipItem& k, int i, bool) { k.PilotLevel = i; });
    onList(ComboBox27, [](sl::MissionShipItem& k, int i, bool) { k.Side = i; });
    onList(ShipFormationSlot, [](sl::MissionShipItem& k, int i, bool) { k.FormationSlot = i; });
    onList(ShipFormation, [](sl::MissionShipItem& k, int i, bool none) { k.Formation = none ? -1 : i; });
    onList(WingLeader, [](sl::MissionShipItem& k, int i, bool none) { k.WingLeader = none ? -1 : i; });
    onList(FlightLeader, [](sl::MissionShipItem& k, int i, bool none) { k.FlightLeader = none ? -1 : i; });
    onList(SetCharacter, [](sl::MissionShipItem& k, int i, bool none) { k.Character = none ? 0 : i; });

    for (QSpinBox* spin : {SpinEdit6, SpinEdit7, SpinEdit8, SpinEdit9, SpinEdit10, SpinEdit26, SpinEdit12, SpinEdit11,
                           SpinEdit27, SpinEdit28, SpinEdit29, SpinEdit30, SpinEdit31, SpinEdit32, SpinEdit34, SpinEdit35,
                           SpinEdit19, SpinEdit20})
        connect(spin, &QSpinBox::valueChanged, this, [this, spin](int value) { ShipSpinChange(spin, value); });

    help(speedHelp, "messagelang25");
    help(wingHelp, "messagelang23");
    help(flightHelp, "messagelang24");
    help(ordersHelp, "messagelang17");
    return page;
}

void MissionTab::help(QToolButton* button, const char* message) {
    connect(button, &QToolButton::clicked, this, [this, message] { prompts_.message(msg(message)); });
}

void MissionTab::installEditMenu(QLineEdit* edit, const char* menuName, const std::array<const char*, 3>& itemNames,
                                 std::function<void()> afterChange) {
    auto* menu = named(new QMenu(edit), menuName);
    QAction* copy = menu->addAction(tr("Copy"));
    QAction* paste = menu->addAction(tr("Paste"));
    QAction* cut = menu->addAction(tr("Cut"));
    copy->setObjectName(QString::fromLatin1(itemNames[0]));
    paste->setObjectName(QString::fromLatin1(itemNames[1]));
    cut->setObjectName(QString::fromLatin1(itemNames[2]));
    connect(copy, &QAction::triggered, edit, &QLineEdit::copy);
    connect(paste, &QAction::triggered, this, [edit, afterChange] {
        // A pasted "|" is kept; a double quote still becomes an apostrophe.
        QString text = QApplication::clipboard()->text();
        text.replace(QLatin1Char('"'), QLatin1Char('\''));
        edit->insert(text);
        afterChange();
    });
    connect(cut, &QAction::triggered, this, [edit, afterChange] {
        edit->cut();
        afterChange();
    });
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QLineEdit::customContextMenuRequested, menu,
            [menu, edit](const QPoint& at) { menu->popup(edit->mapToGlobal(at)); });
}

// ---------------------------------------------------------------------------
// Selection

int MissionTab::currentSystem() const { return SystemComboBox->currentIndex(); }
int MissionTab::currentMission() const { return MissionComboBox->currentIndex(); }
int MissionTab::currentNavPoint() const { return WeypointCombobox->currentRow(); }
int MissionTab::currentShipSlot() const { return MissionShipListBox->currentRow(); }

sl::MissionInfoItem* MissionTab::missionInfo() {
    if (!project_)
        return nullptr;
    const int s = currentSystem(), m = currentMission();
    const sl::Limits& l = project_->limits();
    if (s < 0 || m < 0 || s > l.MaxSystem || m > l.MaxMission)
        return nullptr;
    return &project_->module->mission(s, m).Info;
}

sl::MissionSphereItem* MissionTab::navPoint() {
    const int n = currentNavPoint();
    if (!missionInfo() || n < 0 || n > project_->limits().MaxWeypoint)
        return nullptr;
    return &project_->module->mission(currentSystem(), currentMission()).Spheres[static_cast<size_t>(n)];
}

sl::MissionFlightPathItem* MissionTab::flightPlanEntry() {
    const int n = currentNavPoint();
    if (!missionInfo() || n < 0 || n >= sl::kFlightPlanCapacity)
        return nullptr;
    return &project_->module->mission(currentSystem(), currentMission()).FlightPath[static_cast<size_t>(n)];
}

sl::MissionShipItem* MissionTab::shipSlot() {
    const int k = currentShipSlot();
    if (!missionInfo() || k < 0 || k > project_->limits().MaxShipSlot)
        return nullptr;
    return &project_->module->mission(currentSystem(), currentMission()).Ships[static_cast<size_t>(k)];
}

// ---------------------------------------------------------------------------
// Filling the lists for a loaded project

void MissionTab::setProject(sl::Project* project, const QString& programDir) {
    project_ = project;
    programDir_ = programDir;
    fillLists();
    applyLayout();
    PageControl1->setEnabled(true);
    Panel3->setEnabled(true);
}

void MissionTab::fillLists() {
    const sl::GameProfile& p = project_->profile;
    const sl::Limits& l = p.limits;
    const sl::ValueLists& v = p.lists;
    auto fill = [](QComboBox* box, const std::vector<std::string>& items, bool none) {
        QStringList list;
        list.reserve(static_cast<qsizetype>(items.size()) + 1);
        for (const std::string& s : items)
            list << qs(s);
        if (none)
            list << QStringLiteral("None");
        refillList(box, list);
        selectEntry(box, -1);
    };
    for (QComboBox* a : TriggersA)
        fill(a, v.Triggers, true);
    fill(ShipFormation, v.Formation, true);
    fill(ShipFormationSlot, v.FormationSlot, false);
    fill(ComboBox26, v.Pilot, false);
    fill(SetCharacter, v.Character, false);
    fill(ComboBox27, v.Sides, false);
    fill(MissionType, v.Orders, true);
    fill(SystemObjective1, v.Objective, true);
    for (int i = 0; i + 1 < SystemObjective1->count(); ++i)
        SystemObjective1->setItemIcon(i, objectiveIcon(i));
    {
        const QSignalBlocker block(ComboBox18);
        ComboBox18->clear();
        for (const std::string& s : v.WingName)
            ComboBox18->addItem(qs(s));
        ComboBox18->setEditText(QString());
    }
    MenuItem173->clear();
    for (const std::string& text : v.DescriptionNav) {
        QAction* item = MenuItem173->addAction(qs(text));
        connect(item, &QAction::triggered, this, [this, item] { AddTextClick(item->text()); });
    }

    // The selector and per-mission lists, which follow the limits.
    std::vector<std::string> missions;
    for (int m = 0; m <= l.MaxMission; ++m)
        missions.push_back("Mission " + std::to_string(m + 1));
    fill(MissionComboBox, missions, false);
    std::vector<std::string> types;
    for (const std::string& name : p.ShipTypeNames)
        if (name != "None")
            types.push_back(name);
    for (QComboBox* box : {ShipType, SystemShipType[0], SystemShipType[1], SystemShipType[2]})
        fill(box, types, true);

    std::vector<std::string> navs;
    for (int n = 0; n <= l.MaxWeypoint; ++n)
        navs.push_back("Slot id: " + std::to_string(n));
    {
        const QSignalBlocker block(WeypointCombobox);
        WeypointCombobox->clear();
        for (int n = 0; n <= l.MaxWeypoint; ++n)
            WeypointCombobox->addItem(QStringLiteral("Weypoint %1").arg(n));
    }
    std::vector<std::string> previews;
    for (int n = 0; n <= l.MaxWeypoint; ++n)
        previews.push_back("Weypoint " + std::to_string(n));
    previews.push_back("Preview image");
    fill(ComboBox15, previews, false);
    for (QComboBox* box : {InitialSphere, TargetNavPoint, TargetObjectivosSphere})
        fill(box, navs, false);
    for (QComboBox* box : TriggersB)
        fill(box, navs, true);

    std::vector<std::string> slotNames;
    for (int k = 0; k <= l.MaxShipSlot; ++k)
        slotNames.push_back("Slot id: " + std::to_string(k));
    for (QComboBox* box : shipSlotLists_)
        fill(box, slotNames, true);
    {
        const QSignalBlocker block(MissionShipListBox);
        MissionShipListBox->clear();
        for (int k = 0; k <= l.MaxShipSlot; ++k)
            MissionShipListBox->addItem(QStringLiteral("Slot %1").arg(k));
    }
    SystemRadius->setMaximum(std::max(0, p.RadiusSphere));
}

void MissionTab::applyLayout() {
    const bool sl2 = project_->family() == sl::GameFamily::Sl2;
    for (QWidget* w : std::initializer_list<QWidget*>{TakeoffShipCombo, LandingShipCombo, Label106, Label107, GroupBox7,
                                                      SystemShipType[2], SystemShipTypeLabel[2]})
        w->setVisible(sl2);
    PageControl1->setCurrentWidget(TabSheet1);
}

// ---------------------------------------------------------------------------
// View refresh

int MissionTab::ResolveListIndex(int value, QComboBox* list, QLabel* label) {
    if (value == -1) {
        for (int i = 0; i < list->count(); ++i) {
            const QString t = list->itemText(i);
            if (readsNone(t) || t.compare(QLatin1String("Preview image"), Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    if (value > list->count() - 1) {
        if (label && std::find(reporting_.begin(), reporting_.end(), list) != reporting_.end())
            prompts_.message(QStringLiteral("Nieznana wartość w %1 : %2. Ustawiono wartość na 0.")
                                 .arg(label->text())
                                 .arg(value));
        return 0;
    }
    return value;
}

void MissionTab::ShowMission(int system, int mission) {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    if (system > l.MaxSystem) {
        prompts_.message(msgNumber("messagelang31", system + 1));
        return;
    }
    if (mission > l.MaxMission) {
        prompts_.message(msgNumber("messagelang32", mission + 1));
        return;
    }
    if (system < 0 || mission < 0)
        return;
    PageControl1->setTabText(0, msgNumber("messagelang28", mission + 1));
    PageControl1->setTabText(1, msgNumber("messagelang29", mission + 1));
    PageControl1->setTabText(2, msgNumber("messagelang30", mission + 1));

    sl::Mission& mis = project_->module->mission(system, mission);
    sl::MissionInfoItem& info = mis.Info;
    if (info.InitialSphere < 0)
        info.InitialSphere = 0;
    selectEntry(InitialSphere, ResolveListIndex(info.InitialSphere, InitialSphere, Label4));
    info.Carrier = showSpin(SpinEdit2, info.Carrier);
    selectEntry(YourShip, ResolveListIndex(info.YourShip, YourShip, Label5));
    for (size_t i = 0; i < 8; ++i)
        selectEntry(ConvoyShip[i], ResolveListIndex(info.Convoy[i], ConvoyShip[i], ConvoyLabel[i]));
    info.Unknown = showSpin(SpinEdit4, info.Unknown);
    {
        const QSignalBlocker block(ComboBox18);
        ComboBox18->setEditText(qs(info.WingName));
    }
    selectEntry(TakeoffShipCombo, ResolveListIndex(info.TakeoffShip, TakeoffShipCombo, Label106));
    selectEntry(LandingShipCombo, ResolveListIndex(info.LandingShip, LandingShipCombo, Label107));

    for (int n = 0; n <= l.MaxWeypoint; ++n) {
        const QString name = qs(mis.Spheres[static_cast<size_t>(n)].Name);
        WeypointCombobox->item(n)->setText(name);
        for (QComboBox* box : navPointLists_)
            box->setItemText(n, name);
    }
    RelabelShipSlots(system, mission);
}

void MissionTab::RelabelShipSlots(int system, int mission) {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const sl::Mission& mis = project_->module->mission(system, mission);
    for (int k = 0; k <= l.MaxShipSlot; ++k) {
        const int type = mis.Ships[static_cast<size_t>(k)].ShipIndex;
        QString typeName;
        if (type == -1)
            typeName = QStringLiteral("None");
        else if (type >= 0 && type < sl::kShipTypeCount)
            typeName = qs(project_->profile.ShipTypeNames[static_cast<size_t>(type)]);
        const QString label = slotLabel(k, typeName);
        MissionShipListBox->item(k)->setText(label);
        for (QComboBox* box : shipSlotLists_)
            box->setItemText(k, label);
    }
}

void MissionTab::ShowNavPoint(int system, int mission, int navPoint) {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    if (navPoint > l.MaxWeypoint || navPoint < 0 || system < 0 || mission < 0 || system > l.MaxSystem ||
        mission > l.MaxMission)
        return;
    sl::Mission& mis = project_->module->mission(system, mission);
    sl::MissionSphereItem& n = mis.Spheres[static_cast<size_t>(navPoint)];
    {
        const QSignalBlocker block(SystemWeypointName);
        SystemWeypointName->setText(qs(n.Name));
    }
    n.Wave = showSpin(SpinEdit13, n.Wave);
    n.Center.X = showSpin(SystemCenter[0], n.Center.X);
    n.Center.Y = showSpin(SystemCenter[1], n.Center.Y);
    n.Center.Z = showSpin(SystemCenter[2], n.Center.Z);
    n.Radius = showSpin(SystemRadius, n.Radius);
    for (size_t i = 0; i < 3; ++i)
        selectEntry(SystemShipType[i], ResolveListIndex(n.ShipIndexes[i], SystemShipType[i], SystemShipTypeLabel[i]));
    for (size_t i = 0; i < 10; ++i)
        selectEntry(SystemShip[i], ResolveListIndex(n.Ships[i], SystemShip[i], SystemShipLabel[i]));

    sl::MissionFlightPathItem& e = mis.FlightPath[static_cast<size_t>(navPoint)];
    {
        const QSignalBlocker block(SystemRadarMapText);
        SystemRadarMapText->setText(qs(e.Text));
    }
    const int o = ResolveListIndex(e.Objective, SystemObjective1, Label60);
    if (o != 0 && o != 5 && o > 0) {
        TargetObjectivosShip->show();
        TargetObjectivosSphere->hide();
        Label61->show();
        selectEntry(SystemObjective1, o);
        selectEntry(TargetObjectivosShip, ResolveListIndex(e.Target, TargetObjectivosShip, Label61));
    } else if (o == 0 || o == 5) {
        TargetObjectivosShip->hide();
        TargetObjectivosSphere->show();
        Label61->show();
        selectEntry(SystemObjective1, o);
        selectEntry(TargetObjectivosSphere, ResolveListIndex(e.Target, TargetObjectivosSphere, Label61));
    }
    if (selectedReadsNone(SystemObjective1)) {
        TargetObjectivosShip->hide();
        TargetObjectivosSphere->hide();
        Label61->hide();
        selectEntry(TargetObjectivosShip, ResolveListIndex(e.Target, TargetObjectivosShip, Label61));
    }

    for (size_t t = 0; t < 4; ++t) {
        TriggersB[t]->show();
        selectEntry(TriggersA[t], ResolveListIndex(n.Triggers[t].Action, TriggersA[t], TriggerLabel[t]));
        selectEntry(TriggersB[t], ResolveListIndex(n.Triggers[t].Sphere, TriggersB[t], TriggerLabel[t]));
    }
    for (int t = 0; t < 4; ++t) {
        TriggersB[t]->setVisible(!selectedReadsNone(TriggersA[t]));
        TriggerDelete[t]->setVisible(TriggersB[t]->isVisibleTo(TriggersB[t]->parentWidget()));
    }
}

void MissionTab::setSpeedMaximum() {
    const int index = ShipType->currentIndex();
    int limit = 0;
    if (index >= 0 && index < sl::kSpeedLimitCount)
        limit = project_->profile.ShipSpeedLimits[static_cast<size_t>(index)];
    // A maximum not above the minimum leaves the speed unlimited.
    SpinEdit28->setMaximum(limit > 0 ? limit : std::numeric_limits<int>::max());
}

void MissionTab::showShipPicture(int shipIndex) {
    Image1->clear();
    const std::filesystem::path dir = sl::resolvePath(programDir_.toStdString(), project_->profile.ImageDir);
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

void MissionTab::ShowShipSlot(int slot, int system, int mission) {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    if (slot > l.MaxShipSlot || slot < 0 || system < 0 || mission < 0 || system > l.MaxSystem ||
        mission > l.MaxMission)
        return;
    sl::MissionShipItem& k = project_->module->mission(system, mission).Ships[static_cast<size_t>(slot)];
    selectEntry(ShipType, ResolveListIndex(k.ShipIndex, ShipType, Label32));
    selectEntry(MissionType, ResolveListIndex(k.MissionType, MissionType, Label42));
    selectEntry(ComboBox27, ResolveListIndex(k.Side, ComboBox27, Label40));
    selectEntry(ComboBox26, ResolveListIndex(k.PilotLevel, ComboBox26, Label39));
    setSpeedMaximum();
    selectEntry(ShipFormation, ResolveListIndex(k.Formation, ShipFormation, Label58));
    if (k.FormationSlot == -1) {
        const QSignalBlocker block(ShipFormationSlot);
        ShipFormationSlot->setCurrentIndex(-1);
    } else {
        selectEntry(ShipFormationSlot, ResolveListIndex(k.FormationSlot, ShipFormationSlot, Label51));
    }

    k.Unknown1 = showSpin(SpinEdit7, k.Unknown1);
    k.Sphere = showSpin(SpinEdit6, k.Sphere);
    k.Position.X = showSpin(SpinEdit8, k.Position.X);
    k.Position.Y = showSpin(SpinEdit9, k.Position.Y);
    k.Position.Z = showSpin(SpinEdit10, k.Position.Z);
    k.Orientation.X = showSpin(SpinEdit26, k.Orientation.X);
    k.Orientation.Y = showSpin(SpinEdit12, k.Orientation.Y);
    k.Orientation.Z = showSpin(SpinEdit11, k.Orientation.Z);
    k.FormationSlot = showSpin(SpinEdit27, k.FormationSlot);
    k.SpeedSize = showSpin(SpinEdit28, int64_t(k.SpeedSize) * 10) / 10;
    k.Unknown3 = showSpin(SpinEdit29, k.Unknown3);
    k.Unknown4 = showSpin(SpinEdit30, k.Unknown4);
    k.Unknown5 = showSpin(SpinEdit31, k.Unknown5);
    k.Status = showSpin(SpinEdit32, k.Status);
    k.Formation = showSpin(SpinEdit34, k.Formation);
    {
        const QSignalBlocker block(Edit3);
        Edit3->setText(qs(k.Name));
    }
    k.AlternateShip = showSpin(SpinEdit19, k.AlternateShip);
    k.ShipType = showSpin(SpinEdit20, k.ShipType);

    selectEntry(SetCharacter, ResolveListIndex(k.Character, SetCharacter, Label109));
    selectEntry(FlightLeader, ResolveListIndex(k.FlightLeader, FlightLeader, Label41));
    selectEntry(WingLeader, ResolveListIndex(k.WingLeader, WingLeader, Label57));

    switch (k.MissionType) {
    case -1: case 0: case 5: case 7: case 8:
        SpinEdit35->show();
        TargetShip->hide();
        TargetNavPoint->hide();
        k.Target = showSpin(SpinEdit35, k.Target);
        break;
    case 1: case 2: case 3: case 4: case 9: case 10:
        SpinEdit35->hide();
        TargetShip->show();
        TargetNavPoint->hide();
        selectEntry(TargetShip, ResolveListIndex(k.Target, TargetShip, Label59));
        break;
    case 6:
        SpinEdit35->hide();
        TargetShip->hide();
        TargetNavPoint->show();
        selectEntry(TargetNavPoint, k.Target);
        break;
    default:
        break; // the target controls stay as they were
    }
    showShipPicture(k.ShipIndex);
}

void MissionTab::SelectMission() {
    const int s = currentSystem(), m = currentMission();
    ShowMission(s, m);
    {
        const QSignalBlocker block(WeypointCombobox);
        WeypointCombobox->setCurrentRow(0);
    }
    ShowNavPoint(s, m, 0);
    {
        const QSignalBlocker block(MissionShipListBox);
        MissionShipListBox->setCurrentRow(0);
    }
    ShowShipSlot(0, s, m);
}

void MissionTab::ReloadMission() {
    const int s = currentSystem(), m = currentMission();
    ShowMission(s, m);
    {
        const QSignalBlocker block(WeypointCombobox);
        WeypointCombobox->setCurrentRow(0);
    }
    ShowNavPoint(s, m, 0);
}

void MissionTab::SystemComboBoxChange() {
    SelectMission();
    BitBtn5->setEnabled(currentSystem() != 0);
}

void MissionTab::MissionComboBoxChange() { SelectMission(); }

void MissionTab::WeypointComboboxClick() { ShowNavPoint(currentSystem(), currentMission(), currentNavPoint()); }

void MissionTab::MissionShipListBoxClick() { ShowShipSlot(currentShipSlot(), currentSystem(), currentMission()); }

// ---------------------------------------------------------------------------
// Nav point editing

void MissionTab::renameNavPoint(int index, const QString& name) {
    WeypointCombobox->item(index)->setText(name);
    for (QComboBox* box : navPointLists_)
        box->setItemText(index, name);
}

void MissionTab::SystemWeypointNameRename() {
    sl::MissionSphereItem* n = navPoint();
    if (!n)
        return;
    n->Name = ss(SystemWeypointName->text());
    renameNavPoint(currentNavPoint(), SystemWeypointName->text());
}

void MissionTab::SpinEdit13Change(int value) {
    if (sl::MissionSphereItem* n = navPoint())
        n->Wave = value;
}

void MissionTab::SystemCenterChange(int axis, int value) {
    sl::MissionSphereItem* n = navPoint();
    if (!n)
        return;
    (axis == 0 ? n->Center.X : axis == 1 ? n->Center.Y : n->Center.Z) = value;
}

void MissionTab::SystemRadiusChange(int value) {
    if (sl::MissionSphereItem* n = navPoint())
        n->Radius = value;
}

void MissionTab::SystemShipTypeChange(int index) {
    if (sl::MissionSphereItem* n = navPoint())
        n->ShipIndexes[static_cast<size_t>(index)] =
            selectedReadsNone(SystemShipType[index]) ? -1 : SystemShipType[index]->currentIndex();
}

void MissionTab::SystemShipChange(int index) {
    if (sl::MissionSphereItem* n = navPoint())
        n->Ships[static_cast<size_t>(index)] =
            selectedReadsNone(SystemShip[index]) ? -1 : SystemShip[index]->currentIndex();
}

void MissionTab::SystemTriggersComboBChange(int t) {
    if (sl::MissionSphereItem* n = navPoint())
        n->Triggers[static_cast<size_t>(t)].Sphere = selectedReadsNone(TriggersB[t]) ? -1 : TriggersB[t]->currentIndex();
}

void MissionTab::ComboboxSystemTriggersAChange(int t) {
    sl::MissionSphereItem* n = navPoint();
    if (!n)
        return;
    n->Triggers[static_cast<size_t>(t)].Action = selectedReadsNone(TriggersA[t]) ? -1 : TriggersA[t]->currentIndex();
    updateTriggerVisibility(t);
}

void MissionTab::updateTriggerVisibility(int t) {
    const sl::MissionSphereItem* n = navPoint();
    const bool shown = n && n->Triggers[static_cast<size_t>(t)].Action != -1;
    TriggersB[t]->setVisible(shown);
    TriggerDelete[t]->setVisible(shown);
}

void MissionTab::TriggerDeleteClick(int t) {
    sl::MissionSphereItem* n = navPoint();
    if (!n)
        return;
    n->Triggers[static_cast<size_t>(t)] = {-1, 0};
    TriggersB[t]->hide();
    selectEntry(TriggersB[t], 0);
    selectEntry(TriggersA[t], ResolveListIndex(-1, TriggersA[t], TriggerLabel[t]));
    TriggerDelete[t]->hide();
}

// ---------------------------------------------------------------------------
// Flight plan editing

void MissionTab::SystemRadarMapTextChange() {
    if (navPoint())
        if (sl::MissionFlightPathItem* e = flightPlanEntry())
            e->Text = ss(SystemRadarMapText->text());
}

void MissionTab::AddTextClick(const QString& text) {
    sl::MissionFlightPathItem* e = navPoint() ? flightPlanEntry() : nullptr;
    if (!e)
        return;
    e->Text = ss(text);
    const QSignalBlocker block(SystemRadarMapText);
    SystemRadarMapText->setText(text);
}

void MissionTab::SystemObjective1Change() {
    sl::MissionFlightPathItem* e = navPoint() ? flightPlanEntry() : nullptr;
    const int o = SystemObjective1->currentIndex();
    if (!e || o < 0)
        return;
    const bool navTarget = o == 0 || o == 5;
    TargetObjectivosShip->setVisible(!navTarget);
    TargetObjectivosSphere->setVisible(navTarget);
    selectEntry(TargetObjectivosShip, 0);
    selectEntry(TargetObjectivosSphere, 0);
    e->Objective = o;
    e->Target = 0;
    Label61->show();
    if (selectedReadsNone(SystemObjective1)) {
        TargetObjectivosShip->hide();
        TargetObjectivosSphere->hide();
        Label61->hide();
        e->Objective = -1;
        e->Text = " ";
        e->Target = 0;
    }
}

void MissionTab::TargetObjectivosShipChange() {
    if (sl::MissionFlightPathItem* e = navPoint() ? flightPlanEntry() : nullptr)
        e->Target = TargetObjectivosShip->currentIndex();
}

void MissionTab::TargetObjectivosSphereChange() {
    if (sl::MissionFlightPathItem* e = navPoint() ? flightPlanEntry() : nullptr)
        e->Target = TargetObjectivosSphere->currentIndex();
}

// ---------------------------------------------------------------------------
// Mission info editing

void MissionTab::InitialSphereChange() {
    if (sl::MissionInfoItem* i = missionInfo())
        i->InitialSphere = InitialSphere->currentIndex();
}

void MissionTab::SpinEdit2Change(int value) {
    if (sl::MissionInfoItem* i = missionInfo())
        i->Carrier = value;
}

void MissionTab::SpinEdit4Change(int value) {
    if (sl::MissionInfoItem* i = missionInfo())
        i->Unknown = value;
}

void MissionTab::YourShipChange() {
    if (sl::MissionInfoItem* i = missionInfo())
        i->YourShip = selectedReadsNone(YourShip) ? -1 : YourShip->currentIndex();
}

void MissionTab::ConvoyShipChange(int index) {
    if (sl::MissionInfoItem* i = missionInfo())
        i->Convoy[static_cast<size_t>(index)] =
            selectedReadsNone(ConvoyShip[index]) ? -1 : ConvoyShip[index]->currentIndex();
}

void MissionTab::TakeoffShipComboChange() {
    if (sl::MissionInfoItem* i = missionInfo())
        i->TakeoffShip = selectedReadsNone(TakeoffShipCombo) ? -1 : TakeoffShipCombo->currentIndex();
}

void MissionTab::LandingShipComboChange() {
    if (sl::MissionInfoItem* i = missionInfo())
        i->LandingShip = selectedReadsNone(LandingShipCombo) ? -1 : LandingShipCombo->currentIndex();
}

void MissionTab::ComboBox18Change() {
    if (sl::MissionInfoItem* i = missionInfo())
        i->WingName = ss(ComboBox18->currentText());
}

// ---------------------------------------------------------------------------
// Ship slot editing

void MissionTab::ShipSpinChange(QSpinBox* spin, int value) {
    sl::MissionShipItem* k = shipSlot();
    if (!k)
        return;
    if (spin == SpinEdit6) k->Sphere = value;
    else if (spin == SpinEdit7) k->Unknown1 = value;
    else if (spin == SpinEdit8) k->Position.X = value;
    else if (spin == SpinEdit9) k->Position.Y = value;
    else if (spin == SpinEdit10) k->Position.Z = value;
    else if (spin == SpinEdit26) k->Orientation.X = value;
    else if (spin == SpinEdit12) k->Orientation.Y = value;
    else if (spin == SpinEdit11) k->Orientation.Z = value;
    else if (spin == SpinEdit27) k->FormationSlot = value;
    else if (spin == SpinEdit28) k->SpeedSize = value / 10;
    else if (spin == SpinEdit29) k->Unknown3 = value;
    else if (spin == SpinEdit30) k->Unknown4 = value;
    else if (spin == SpinEdit31) k->Unknown5 = value;
    else if (spin == SpinEdit32) k->Status = value;
    else if (spin == SpinEdit34) k->Formation = value;
    else if (spin == SpinEdit35) k->Target = value;
    else if (spin == SpinEdit19) k->AlternateShip = value;
    else if (spin == SpinEdit20) k->ShipType = value;
}

void MissionTab::Edit3Change() {
    if (sl::MissionShipItem* k = shipSlot())
        k->Name = ss(Edit3->text());
}

void MissionTab::ShipTypeChange() {
    sl::MissionShipItem* k = shipSlot();
    if (!k)
        return;
    k->ShipIndex = selectedReadsNone(ShipType) ? -1 : ShipType->currentIndex();
    showShipPicture(k->ShipIndex);
    const int slot = currentShipSlot();
    MissionShipListBox->item(slot)->setText(slotLabel(slot, ShipType->currentText()));
    setSpeedMaximum();
    const sl::Limits& l = project_->limits();
    for (int i = 0; i <= l.MaxShipSlot; ++i) {
        const QString label = MissionShipListBox->item(i)->text();
        for (QComboBox* box : shipSlotLists_)
            box->setItemText(i, label);
    }
}

void MissionTab::MissionTypeChange() {
    sl::MissionShipItem* k = shipSlot();
    if (!k)
        return;
    const int t = MissionType->currentIndex();
    int group = -1;
    switch (t) {
    case 0: case 5: case 7: case 8: case 11: group = 0; break;
    case 1: case 2: case 3: case 4: case 9: case 10: group = 1; break;
    case 6: group = 2; break;
    default: break;
    }
    if (group >= 0) {
        SpinEdit35->setVisible(group == 0);
        TargetShip->setVisible(group == 1);
        TargetNavPoint->setVisible(group == 2);
        k->MissionType = t;
        selectEntry(TargetShip, 0);
        selectEntry(TargetNavPoint, 0);
        showSpin(SpinEdit35, -1);
        k->Target = -1;
    }
    if (selectedReadsNone(MissionType)) {
        TargetNavPoint->hide();
        selectEntry(TargetNavPoint, 0);
        SpinEdit35->show();
        TargetShip->hide();
        k->MissionType = -1;
        selectEntry(TargetShip, 0);
        showSpin(SpinEdit35, -1);
        k->Target = -1;
    }
    TargetNavPointChange();
    TargetShipChange();
}

void MissionTab::TargetShipChange() {
    if (sl::MissionShipItem* k = shipSlot())
        k->Target = selectedReadsNone(TargetShip) ? -1 : TargetShip->currentIndex();
}

void MissionTab::TargetNavPointChange() {
    if (sl::MissionShipItem* k = shipSlot())
        k->Target = selectedReadsNone(TargetNavPoint) ? 0 : TargetNavPoint->currentIndex();
}

} // namespace slgui

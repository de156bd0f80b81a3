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

    navPointLists_ = {InitialSphere};
    InitialSphere->setItemDelegate(new PlaceholderDelegate(InitialSphere));
    slotLists_.assign(ConvoyShip.begin(), ConvoyShip.end());
    slotLists_.insert(slotLists_.end(), {YourShip, TakeoffShipCombo, LandingShipCombo});

    using sl::Field;
    table_->addList(InitialSphere, Label4, {Field::InitialSphere});
    table_->addSpin(SpinEdit2, {Field::Carrier});
    table_->addList(YourShip, Label5, {Field::YourShip});
    for (int i = 0; i < 8; ++i)
        table_->addList(ConvoyShip[i], ConvoyLabel[i], {Field::Convoy, i});
    table_->addSpin(SpinEdit4, {Field::InfoUnknown});
    // The take-off and landing lists select entry 0 for a value past their end, silently.
    table_->addList(TakeoffShipCombo, Label106, {Field::TakeoffShip}, -1, false);
    table_->addList(LandingShipCombo, Label107, {Field::LandingShip}, -1, false);

    // Typing, pasting and picking from the list all end up in the wing name.
    connect(ComboBox18, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!ComboBox18->signalsBlocked())
            doc_.setField(ref(sl::Scope::MissionInfo), {sl::Field::WingName},
                          sl::lineBreaksToBlanks(ss(text)), true);
    });
    help(initialHelp, "messagelang8");
    help(yourHelp, "messagelang14");
}

void MissionInfoPage::fillLists() {
    const sl::GameProfile& p = project()->profile;
    const sl::Limits& l = p.limits;
    {
        const QSignalBlocker block(ComboBox18);
        ComboBox18->clear();
        for (const std::string& s : p.lists.WingName)
            ComboBox18->addItem(qs(s));
        ComboBox18->setEditText(QString());
    }
    fillValueList(InitialSphere, numberedEntries("Slot id: ", l.MaxWeypoint), false);
    const std::vector<std::string> slotNames = numberedEntries("Slot id: ", l.MaxShipSlot);
    for (QComboBox* box : slotLists_)
        fillValueList(box, slotNames, true);
    const bool sl2 = project()->family() == sl::GameFamily::Sl2;
    for (QWidget* w : std::initializer_list<QWidget*>{TakeoffShipCombo, LandingShipCombo, Label106, Label107})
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
    if (ComboBox18->currentText() != name) {
        const QSignalBlocker block(ComboBox18);
        ComboBox18->setEditText(name);
    }
}

void MissionInfoPage::fieldChanged(const sl::ItemRef& r, sl::FieldKey key) {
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

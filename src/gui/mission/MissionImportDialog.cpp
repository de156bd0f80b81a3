#include "gui/mission/MissionImportDialog.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionOps.h"
#include "core/project/Project.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

MissionImportDialog::MissionImportDialog(ProjectDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(tr("Import"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    ComboBox1 = makeList("ComboBox1");
    ListBox1 = named(new QListWidget, "ListBox1");
    CheckBox1 = named(new QCheckBox(tr("Import mission ship")), "CheckBox1");
    CheckBox2 = named(new QCheckBox(tr("Import brefing room")), "CheckBox2");
    v->addWidget(ComboBox1);
    v->addWidget(ListBox1);
    v->addWidget(CheckBox1);
    v->addWidget(CheckBox2);
    auto* buttons = new QDialogButtonBox;
    BitBtn1 = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    BitBtn2 = named(buttons->addButton(QDialogButtonBox::Close), "BitBtn2");
    BitBtn1->setDefault(true);
    v->addWidget(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &MissionImportDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void MissionImportDialog::projectLoaded() {
    const sl::Project& p = *doc_.project();
    QStringList systems;
    for (const std::string& s : p.profile.lists.System)
        systems << qs(s);
    refillList(ComboBox1, systems);
    ListBox1->clear();
    for (int m = 0; m <= p.limits().MaxMission; ++m)
        ListBox1->addItem(qs(sl::missionLabel(m)));
}

void MissionImportDialog::prepare(Mode mode) {
    selectEntry(ComboBox1, ComboBox1->count() ? 0 : -1);
    ListBox1->setCurrentRow(ListBox1->count() ? 0 : -1);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    CheckBox1->setVisible(mode == Mode::Mission);
    CheckBox2->setVisible(mode == Mode::Mission);
    mode_ = mode;
}

void MissionImportDialog::BitBtn1Click() {
    accept();
    const sl::Project* p = doc_.project();
    if (!p)
        return;
    const sl::Limits& l = p->limits();
    const int fromSystem = ComboBox1->currentIndex(), fromMission = ListBox1->currentRow();
    const sl::Selection& to = doc_.selection();
    if (fromSystem < 0 || fromMission < 0 || fromSystem > l.MaxSystem || fromMission > l.MaxMission ||
        !to.hasMission(l))
        return;
    const bool ships = mode_ == Mode::Ships || CheckBox1->isChecked();
    const bool briefing = mode_ == Mode::Mission && CheckBox2->isChecked();
    MissionContent content =
        doc_.captureMission(to.system, to.mission, PartModule | (briefing ? PartBriefing : 0u));
    const sl::Mission& from = p->module->mission(fromSystem, fromMission);
    if (ships)
        sl::importShips(from, *content.mission, l);
    if (briefing)
        sl::importBriefing(*p->briefing, fromSystem, fromMission, *content.briefing, l);
    if (mode_ == Mode::Mission)
        sl::importMissionBody(from, *content.mission, l);
    doc_.replaceMissionContent(to.system, to.mission, content,
                               mode_ == Mode::Ships ? tr("Import ships") : tr("Import mission"));
}

} // namespace slgui

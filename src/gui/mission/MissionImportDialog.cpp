/*
 * Copies another mission of the project into the selected one. projectLoaded fills the mission
 * list once per project, and prepare refreshes the system names and resets the choices for a mode
 * before each showing. importChosen reads the choices, captures the target's parts from the
 * document, copies into that copy and hands it back through replaceMissionContent, so the whole
 * import is one undo step.
 */
#include "gui/mission/MissionImportDialog.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionOps.h"
#include "core/project/Project.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

// Each caption goes through captions_, which changeEvent applies again on a language change; Ok
// runs importChosen and Close rejects.
MissionImportDialog::MissionImportDialog(ProjectDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("TForm5"));
    captions_.add([this] { setWindowTitle(tr("Import")); });
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    systemList_ = makeList("ComboBox1");
    missionList_ = named(new QListWidget, "ListBox1");
    withShipsCheck_ =
        captions_.text(this, named(new QCheckBox, "CheckBox1"), QT_TR_NOOP("Import mission ship"));
    withBriefingCheck_ =
        captions_.text(this, named(new QCheckBox, "CheckBox2"), QT_TR_NOOP("Import brefing room"));
    // Each list under a caption naming it (Alt+letter moves to the list).
    auto* systemLabel =
        captions_.text(this, makeLabel("ImportSystemLabel", QString()), QT_TR_NOOP("Copy from &system"));
    auto* missionLabel =
        captions_.text(this, makeLabel("ImportMissionLabel", QString()), QT_TR_NOOP("Copy from &mission"));
    systemLabel->setBuddy(systemList_);
    missionLabel->setBuddy(missionList_);
    v->addWidget(systemLabel);
    v->addWidget(systemList_);
    v->addWidget(missionLabel);
    v->addWidget(missionList_);
    v->addWidget(withShipsCheck_);
    v->addWidget(withBriefingCheck_);
    auto* buttons = new QDialogButtonBox;
    importButton_ = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    closeButton_ = named(buttons->addButton(QDialogButtonBox::Close), "BitBtn2");
    importButton_->setDefault(true);
    v->addWidget(buttons);
    connect(importButton_, &QPushButton::clicked, this, &MissionImportDialog::importChosen);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void MissionImportDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        captions_.apply();
    }
}

// Mission rows run from 0 to MaxMission inclusive, so a row number is the mission index itself:
// MaxMission 3 gives four rows, and importChosen checks the row against the same limit.
void MissionImportDialog::projectLoaded() {
    const sl::Project& p = *doc_.project();
    refillList(systemList_, systemNames(p));
    missionList_->clear();
    for (int m = 0; m <= p.limits().MaxMission; ++m)
        missionList_->addItem(qs(sl::missionLabel(m)));
}

// In Ships mode both boxes are hidden and unchecked, so only mode_ decides what importChosen
// copies.
void MissionImportDialog::prepare(Mode mode) {
    // Names as they are now: a system may have been renamed since the last time.
    if (doc_.project())
        refillList(systemList_, systemNames(*doc_.project()));
    selectEntry(systemList_, systemList_->count() ? 0 : -1);
    missionList_->setCurrentRow(missionList_->count() ? 0 : -1);
    withShipsCheck_->setChecked(false);
    withBriefingCheck_->setChecked(false);
    withShipsCheck_->setVisible(mode == Mode::Mission);
    withBriefingCheck_->setVisible(mode == Mode::Mission);
    mode_ = mode;
}

void MissionImportDialog::importChosen() {
    // accept only closes the dialog; the lists keep their current rows, which are read below.
    accept();
    const sl::Project* p = doc_.project();
    if (!p)
        return;
    const sl::Limits& l = p->limits();
    const int fromSystem = systemList_->currentIndex(), fromMission = missionList_->currentRow();
    const sl::Selection& to = doc_.selection();
    // A source or target outside the limits, or no current mission, leaves the project untouched.
    if (fromSystem < 0 || fromMission < 0 || fromSystem > l.MaxSystem || fromMission > l.MaxMission ||
        !to.hasMission(l))
        return;
    // Ships mode always copies ships; Mission mode copies them only when ticked, and the briefing
    // only when its box is ticked.
    const bool ships = mode_ == Mode::Ships || withShipsCheck_->isChecked();
    const bool briefing = mode_ == Mode::Mission && withBriefingCheck_->isChecked();
    // Only the parts the import writes are captured: Ships mode takes PartModule (1), and Mission
    // mode with the briefing ticked takes PartModule | PartBriefing (5); the campaign stays absent
    // and is left as it is.
    MissionContent content =
        doc_.captureMission(to.system, to.mission, PartModule | (briefing ? PartBriefing : 0u));
    const sl::Mission& from = p->module->mission(fromSystem, fromMission);
    if (ships)
        sl::importShips(from, *content.mission, l);
    if (briefing)
        sl::importBriefing(*p->briefing, fromSystem, fromMission, *content.briefing, l);
    if (mode_ == Mode::Mission)
        sl::importMissionBody(from, *content.mission, l);
    // The parts present in content replace the target's as one undo step named after the mode.
    doc_.replaceMissionContent(to.system, to.mission, content,
                               mode_ == Mode::Ships ? tr("Import ships") : tr("Import mission"));
}

} // namespace slgui

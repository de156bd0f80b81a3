/*
 * Two dialogs copy briefing content from another system and mission of the open project into the
 * mission the document has selected. Each fills a system combo box, then a source mission list
 * from sourceMissionNames; the conversation dialog also lists the active conversations of the
 * chosen source mission. Call prepare() before showing a dialog: the combo boxes' activated signal
 * fires only on a user's choice, so prepare() selects the first entries and runs the cascade
 * itself. An import captures the target mission's briefing part, changes that copy through an sl::
 * import function, and hands it back with replaceMissionContent as one undo step. The captions
 * registered in captions_ are set again on a language change.
 */
#include "gui/campaign_briefing/BriefingImportDialogs.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionOps.h"
#include "core/project/Project.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

namespace {

// Returns the OK button, which the caller connects to its import slot, and hands back the Close
// button through the reference. OK is the default button, so Enter imports; Close only rejects.
QPushButton* addButtons(QDialog* dialog, QVBoxLayout* v, QPushButton*& close) {
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    close = named(buttons->addButton(QDialogButtonBox::Close), "BitBtn2");
    ok->setDefault(true);
    v->addWidget(buttons);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}

// A caption above a field, naming it (Alt+letter moves to the field).
void addCaptioned(QVBoxLayout* v, QLabel* caption, QWidget* field) {
    // The buddy lets the caption's mnemonic move focus to the field below it.
    caption->setBuddy(field);
    v->addWidget(caption);
    v->addWidget(field);
}

} // namespace

// The row of an entry is the mission index the dialogs later read back. For system 0 the list
// always has four fixed entries, whatever maxMission is; for any other system it has maxMission +
// 1 labels, so maxMission 3 gives entries for missions 0 to 3.
QStringList sourceMissionNames(int system, int maxMission) {
    if (system == 0)
        return {QCoreApplication::translate("slgui::BriefingImportDialog", "Funeral Conversation "),
                QCoreApplication::translate("slgui::BriefingImportDialog", "Office Conversation"),
                QCoreApplication::translate("slgui::BriefingImportDialog", "Ceremony Conversation "),
                QCoreApplication::translate("slgui::BriefingImportDialog", "Unused Conversation")};
    QStringList names;
    for (int m = 0; m <= maxMission; ++m)
        names << qs(sl::missionLabel(m));
    return names;
}

ConversationImportDialog::ConversationImportDialog(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("TForm6"));
    captions_.add([this] { setWindowTitle(tr("Import")); });
    auto* v = new QVBoxLayout(this);
    systemList_ = makeList("ComboBox1");
    missionList_ = makeList("ComboBox2");
    conversationList_ = named(new QListWidget, "ListBox1");
    addCaptioned(
        v, captions_.text(this, makeLabel("ImportSystemLabel", QString()), QT_TR_NOOP("Copy from &system")),
        systemList_);
    addCaptioned(
        v, captions_.text(this, makeLabel("ImportMissionLabel", QString()), QT_TR_NOOP("Copy from &mission")),
        missionList_);
    addCaptioned(v,
                 captions_.text(this, makeLabel("ImportConversationLabel", QString()),
                                QT_TR_NOOP("&Conversation to copy")),
                 conversationList_);
    importButton_ = addButtons(this, v, closeButton_);
    // Only user choices reach these slots; prepare() calls onSystemChosen itself when it selects
    // entries.
    connect(systemList_, &QComboBox::activated, this, &ConversationImportDialog::onSystemChosen);
    connect(missionList_, &QComboBox::activated, this, &ConversationImportDialog::onMissionChosen);
    connect(importButton_, &QPushButton::clicked, this, &ConversationImportDialog::importChosen);
}

void ConversationImportDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        captions_.apply();
    }
}

void ConversationImportDialog::projectLoaded() {
    refillList(systemList_, systemNames(*doc_.project()));
}

void ConversationImportDialog::prepare() {
    // Names as they are now: a system may have been renamed since the last time.
    if (doc_.project())
        refillList(systemList_, systemNames(*doc_.project()));
    // An empty combo box gets -1, so the slots below see no system.
    selectEntry(systemList_, systemList_->count() ? 0 : -1);
    // Refills the mission list and, through onMissionChosen, the conversation list before the
    // first conversation is picked.
    onSystemChosen();
    conversationList_->setCurrentRow(conversationList_->count() ? 0 : -1);
}

void ConversationImportDialog::onSystemChosen() {
    const sl::Project* p = doc_.project();
    if (!p)
        return;
    // Without a chosen system the mission list is emptied, and onMissionChosen then leaves the
    // conversation list empty.
    refillList(missionList_, systemList_->currentIndex() < 0
                                 ? QStringList{}
                                 : sourceMissionNames(systemList_->currentIndex(), p->limits().MaxMission));
    selectEntry(missionList_, missionList_->count() ? 0 : -1);
    onMissionChosen();
}

void ConversationImportDialog::onMissionChosen() {
    // The list is cleared first, so every early return leaves it empty and the import finds no
    // current item.
    conversationList_->clear();
    const sl::Project* p = doc_.project();
    const int s = systemList_->currentIndex(), m = missionList_->currentIndex();
    // Both indices are checked against the project's limits before they reach
    // briefing->conversation.
    if (!p || s < 0 || m < 0 || s > p->limits().MaxSystem || m > p->limits().MaxMission)
        return;
    // Counts only conversations that pass the filter below, so for system 0 the third such block
    // is named "CONVERSATION 3" even if inactive blocks lie before it.
    int n = 1;
    for (int c = 0; c <= p->limits().MaxBriefing; ++c) {
        const sl::ConversionBlock& block = p->briefing->conversation(s, m, c);
        // A conversation whose first line is inactive counts as empty and is neither listed nor
        // numbered.
        if (!block.Active || !block.Lines[0].Active)
            continue;
        QString name;
        if (s == 0)
            name = QStringLiteral("CONVERSATION %1").arg(n);
        else if (c <= 4)
            name = qs(sl::conversationLabel(s, c));
        if (!name.isEmpty()) {
            // The entry keeps the conversation it stands for.
            auto* item = new QListWidgetItem(name, conversationList_);
            // Skipped conversations mean a row need not equal the conversation index, so the
            // import reads the index from here.
            item->setData(Qt::UserRole, c);
        }
        ++n;
    }
}

void ConversationImportDialog::importChosen() {
    // The dialog closes before any check, so a refused import also closes it without a message.
    accept();
    const sl::Project* p = doc_.project();
    const sl::Selection& to = doc_.selection();
    // The target is the document's selected conversation, which must lie within MaxBriefing, and a
    // source entry must be current.
    if (!p || !to.hasMission(p->limits()) || to.conversation < 0 ||
        to.conversation > p->limits().MaxBriefing || !conversationList_->currentItem())
        return;
    const int s = systemList_->currentIndex(), m = missionList_->currentIndex();
    // An entry exists only when its source system and mission passed the range check in
    // onMissionChosen.
    const int c = conversationList_->currentItem()->data(Qt::UserRole).toInt();
    MissionContent content = doc_.captureMission(to.system, to.mission, PartBriefing);
    // Writes the source conversation into the target slot of the captured copy, not into the
    // project directly.
    sl::importConversation(p->briefing->conversation(s, m, c),
                           (*content.briefing)[static_cast<size_t>(to.conversation)], p->limits());
    // Applies the whole captured briefing part as one undo step.
    doc_.replaceMissionContent(to.system, to.mission, content, tr("Import conversation"));
}

BriefingImportDialog::BriefingImportDialog(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("TForm10"));
    captions_.add([this] { setWindowTitle(tr("Import")); });
    auto* v = new QVBoxLayout(this);
    systemList_ = makeList("ComboBox1");
    missionList_ = named(new QListWidget, "ListBox1");
    addCaptioned(
        v, captions_.text(this, makeLabel("ImportSystemLabel", QString()), QT_TR_NOOP("Copy from &system")),
        systemList_);
    addCaptioned(v,
                 captions_.text(this, makeLabel("ImportMissionLabel", QString()),
                                QT_TR_NOOP("Copy the briefing of &mission")),
                 missionList_);
    importButton_ = addButtons(this, v, closeButton_);
    // Stays off until the user picks a system other than 0 in the combo box.
    importButton_->setEnabled(false);
    connect(systemList_, &QComboBox::activated, this, &BriefingImportDialog::onSystemChosen);
    connect(importButton_, &QPushButton::clicked, this, &BriefingImportDialog::importChosen);
}

void BriefingImportDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        captions_.apply();
    }
}

void BriefingImportDialog::projectLoaded() {
    refillList(systemList_, systemNames(*doc_.project()));
}

void BriefingImportDialog::prepare() {
    if (doc_.project())
        refillList(systemList_, systemNames(*doc_.project()));
    selectEntry(systemList_, systemList_->count() ? 0 : -1);
    onSystemChosen();
    missionList_->setCurrentRow(missionList_->count() ? 0 : -1);
    // Set again after onSystemChosen, so a freshly prepared dialog never offers an import before
    // the user's choice.
    importButton_->setEnabled(false);
}

void BriefingImportDialog::onSystemChosen() {
    missionList_->clear();
    const sl::Project* p = doc_.project();
    const int s = systemList_->currentIndex();
    if (!p || s < 0)
        return;
    // System 0 still lists its four block names, but the button stays off: only a real system's
    // mission briefing is copied whole.
    missionList_->addItems(sourceMissionNames(s, p->limits().MaxMission));
    importButton_->setEnabled(s != 0);
}

void BriefingImportDialog::importChosen() {
    accept();
    const sl::Project* p = doc_.project();
    const sl::Selection& to = doc_.selection();
    // The mission list's row is the source mission index.
    const int s = systemList_->currentIndex(), m = missionList_->currentRow();
    // Unlike the conversation import, the source indices are checked here, because the list rows
    // are not filtered.
    if (!p || !to.hasMission(p->limits()) || s < 0 || m < 0 || s > p->limits().MaxSystem ||
        m > p->limits().MaxMission)
        return;
    MissionContent content = doc_.captureMission(to.system, to.mission, PartBriefing);
    // Copies the briefing of source system s, mission m into the captured briefing of the target
    // mission.
    sl::importBriefing(*p->briefing, s, m, *content.briefing, p->limits());
    doc_.replaceMissionContent(to.system, to.mission, content, tr("Import briefing"));
}

} // namespace slgui

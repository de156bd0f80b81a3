#include "gui/campaign_briefing/BriefingImportDialogs.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionOps.h"
#include "core/project/Project.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

namespace {

QPushButton* addButtons(QDialog* dialog, QVBoxLayout* v, QPushButton*& close) {
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    close = named(buttons->addButton(QDialogButtonBox::Close), "BitBtn2");
    ok->setDefault(true);
    v->addWidget(buttons);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}

QStringList systemNames(const sl::Project& p) {
    QStringList systems;
    for (const std::string& s : p.profile.lists.System)
        systems << qs(s);
    return systems;
}

} // namespace

QStringList sourceMissionNames(int system, int maxMission) {
    if (system == 0)
        return {QStringLiteral("Funeral Conversation "), QStringLiteral("Office Conversation"),
                QStringLiteral("Ceremony Conversation "), QStringLiteral("Unused Conversation")};
    QStringList names;
    for (int m = 0; m <= maxMission; ++m)
        names << qs(sl::missionLabel(m));
    return names;
}

ConversationImportDialog::ConversationImportDialog(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(tr("Import"));
    auto* v = new QVBoxLayout(this);
    ComboBox1 = makeList("ComboBox1");
    ComboBox2 = makeList("ComboBox2");
    ListBox1 = named(new QListWidget, "ListBox1");
    v->addWidget(ComboBox1);
    v->addWidget(ComboBox2);
    v->addWidget(ListBox1);
    BitBtn1 = addButtons(this, v, BitBtn2);
    connect(ComboBox1, &QComboBox::activated, this, &ConversationImportDialog::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &ConversationImportDialog::ComboBox2Change);
    connect(BitBtn1, &QPushButton::clicked, this, &ConversationImportDialog::BitBtn1Click);
}

void ConversationImportDialog::projectLoaded() {
    refillList(ComboBox1, systemNames(*doc_.project()));
}

void ConversationImportDialog::prepare() {
    selectEntry(ComboBox1, ComboBox1->count() ? 0 : -1);
    ComboBox1Change();
    ListBox1->setCurrentRow(ListBox1->count() ? 0 : -1);
}

void ConversationImportDialog::ComboBox1Change() {
    const sl::Project* p = doc_.project();
    if (!p)
        return;
    refillList(ComboBox2, ComboBox1->currentIndex() < 0
                              ? QStringList{}
                              : sourceMissionNames(ComboBox1->currentIndex(), p->limits().MaxMission));
    selectEntry(ComboBox2, ComboBox2->count() ? 0 : -1);
    ComboBox2Change();
}

void ConversationImportDialog::ComboBox2Change() {
    ListBox1->clear();
    const sl::Project* p = doc_.project();
    const int s = ComboBox1->currentIndex(), m = ComboBox2->currentIndex();
    if (!p || s < 0 || m < 0 || s > p->limits().MaxSystem || m > p->limits().MaxMission)
        return;
    int n = 1;
    for (int c = 0; c <= p->limits().MaxBriefing; ++c) {
        const sl::ConversionBlock& block = p->briefing->conversation(s, m, c);
        if (!block.Active || !block.Lines[0].Active)
            continue;
        QString name;
        if (s == 0)
            name = QStringLiteral("CONVERSATION %1").arg(n);
        else if (c <= 4)
            name = qs(sl::conversationLabel(s, c));
        if (!name.isEmpty()) {
            // The entry keeps the conversation it stands for.
            auto* item = new QListWidgetItem(name, ListBox1);
            item->setData(Qt::UserRole, c);
        }
        ++n;
    }
}

void ConversationImportDialog::BitBtn1Click() {
    accept();
    const sl::Project* p = doc_.project();
    const sl::Selection& to = doc_.selection();
    if (!p || !to.hasMission(p->limits()) || to.conversation < 0 ||
        to.conversation > p->limits().MaxBriefing || !ListBox1->currentItem())
        return;
    const int s = ComboBox1->currentIndex(), m = ComboBox2->currentIndex();
    const int c = ListBox1->currentItem()->data(Qt::UserRole).toInt();
    MissionContent content = doc_.captureMission(to.system, to.mission, PartBriefing);
    sl::importConversation(p->briefing->conversation(s, m, c),
                           (*content.briefing)[static_cast<size_t>(to.conversation)], p->limits());
    doc_.replaceMissionContent(to.system, to.mission, content, tr("Import conversation"));
}

BriefingImportDialog::BriefingImportDialog(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(tr("Import"));
    auto* v = new QVBoxLayout(this);
    ComboBox1 = makeList("ComboBox1");
    ListBox1 = named(new QListWidget, "ListBox1");
    v->addWidget(ComboBox1);
    v->addWidget(ListBox1);
    BitBtn1 = addButtons(this, v, BitBtn2);
    BitBtn1->setEnabled(false);
    connect(ComboBox1, &QComboBox::activated, this, &BriefingImportDialog::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &BriefingImportDialog::BitBtn1Click);
}

void BriefingImportDialog::projectLoaded() {
    refillList(ComboBox1, systemNames(*doc_.project()));
}

void BriefingImportDialog::prepare() {
    selectEntry(ComboBox1, ComboBox1->count() ? 0 : -1);
    ComboBox1Change();
    ListBox1->setCurrentRow(ListBox1->count() ? 0 : -1);
    BitBtn1->setEnabled(false);
}

void BriefingImportDialog::ComboBox1Change() {
    ListBox1->clear();
    const sl::Project* p = doc_.project();
    const int s = ComboBox1->currentIndex();
    if (!p || s < 0)
        return;
    ListBox1->addItems(sourceMissionNames(s, p->limits().MaxMission));
    BitBtn1->setEnabled(s != 0);
}

void BriefingImportDialog::BitBtn1Click() {
    accept();
    const sl::Project* p = doc_.project();
    const sl::Selection& to = doc_.selection();
    const int s = ComboBox1->currentIndex(), m = ListBox1->currentRow();
    if (!p || !to.hasMission(p->limits()) || s < 0 || m < 0 || s > p->limits().MaxSystem ||
        m > p->limits().MaxMission)
        return;
    MissionContent content = doc_.captureMission(to.system, to.mission, PartBriefing);
    sl::importBriefing(*p->briefing, s, m, *content.briefing, p->limits());
    doc_.replaceMissionContent(to.system, to.mission, content, tr("Import briefing"));
}

} // namespace slgui

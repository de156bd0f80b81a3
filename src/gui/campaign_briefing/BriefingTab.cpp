#include "gui/campaign_briefing/BriefingTab.h"

#include "gui/app/ProjectDocument.h"
#include "gui/common/PlaceholderDelegate.h"
#include "gui/common/Widgets.h"
#include "core/project/Project.h"

#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace slgui {

BriefingTab::BriefingTab(ProjectDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setObjectName(QStringLiteral("TabSheet7Content"));
    auto* grid = new QGridLayout(this);
    ComboBox3 = makeList("ComboBox3");
    ComboBox2 = makeList("ComboBox2");
    ComboBox4 = makeList("ComboBox4");
    ComboBox1 = makeList("ComboBox1");
    grid->addWidget(makeLabel("Label70", tr("System")), 0, 0);
    grid->addWidget(ComboBox3, 0, 1);
    grid->addWidget(makeLabel("Label71", tr("Mission")), 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(makeLabel("Label72", tr("Conversation")), 2, 0);
    grid->addWidget(ComboBox4, 2, 1);
    grid->addWidget(makeLabel("Label73", tr("Dialog line")), 3, 0);
    grid->addWidget(ComboBox1, 3, 1);

    BitBtn6 = named(new QPushButton(tr("Testuj")), "BitBtn6");
    PopupMenu11 = named(new QMenu(this), "PopupMenu11");
    struct Item {
        const char* name;
        const char* caption;
    };
    static const Item items[] = {
        {"MenuItem170", "Testuj - Odprawa przed misją"},
        {"MenuItem174", "Testuj - Po wykonaniu zadania (Tylko źle wykonana misja)"},
        {"MenuItem171", "Testuj - Bar"},
        {"MenuItem175", "Testuj - Biuro pułkownika"},
        {"MenuItem177", "Testuj - Hangar, Odznaczenie Brązową Gwiazdą"},
        {"MenuItem172", "Testuj - Pogrzeb w przestrzeni wszystkich pilotów"},
        {"MenuItem176", "Testuj - Pogrzeb w przestrzeni gracza"},
    };
    int n = 0;
    for (const Item& item : items) {
        QAction* a = PopupMenu11->addAction(tr(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        const QString name = a->objectName();
        connect(a, &QAction::triggered, this, [this, name] { emit sceneTestRequested(name); });
        if (++n == 3)
            PopupMenu11->addSeparator();
    }
    connect(BitBtn6, &QPushButton::clicked, this,
            [this] { PopupMenu11->popup(BitBtn6->mapToGlobal(QPoint(0, BitBtn6->height()))); });

    BitBtn1 = named(new QPushButton(tr("Export to xml")), "BitBtn1");
    BitBtn1->hide();
    Button2 = named(new QPushButton(tr("Save briefing ini")), "Button2");
    grid->addWidget(BitBtn6, 4, 0);
    grid->addWidget(Button2, 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, Button2, BitBtn6, ComboBox1, ComboBox2, ComboBox3,
                                                      ComboBox4})
        w->setEnabled(false);

    connect(ComboBox3, &QComboBox::activated, this, &BriefingTab::ComboBox3Change);
    connect(ComboBox2, &QComboBox::activated, this, &BriefingTab::ComboBox2Change);
    connect(ComboBox4, &QComboBox::activated, this, &BriefingTab::ComboBox4Change);
    connect(ComboBox1, &QComboBox::activated, this, &BriefingTab::ComboBox1Change);

    ComboBox15 = makeList("ComboBox15");
    ComboBox15->setItemDelegate(new PlaceholderDelegate(ComboBox15));
    ComboBox15->hide();
    grid->addWidget(ComboBox15, 5, 1);

    SpeedButton13 = named(new QToolButton, "SpeedButton13");
    SpeedButton13->setText(tr("Import"));
    SpeedButton13->setToolTip(tr("Import"));
    SpeedButton31 = named(new QToolButton, "SpeedButton31");
    SpeedButton31->setText(tr("Import"));
    SpeedButton31->setToolTip(tr("Import"));
    grid->addWidget(SpeedButton13, 2, 2);
    grid->addWidget(SpeedButton31, 1, 2);
    connect(SpeedButton13, &QToolButton::clicked, this, &BriefingTab::conversationImportRequested);
    connect(SpeedButton31, &QToolButton::clicked, this, &BriefingTab::briefingImportRequested);

    connect(&doc_, &ProjectDocument::selectionChanged, this, &BriefingTab::followSelection);
    connect(&doc_, &ProjectDocument::missionReplaced, this, [this](int s, int m) {
        if (project_ && s == ComboBox3->currentIndex() && m == ComboBox2->currentIndex()) {
            renamePreviewEntries();
            ComboBox2Change();
        }
    });
    connect(&doc_, &ProjectDocument::changed, this, [this](const sl::ItemRef& ref, sl::FieldKey key) {
        const sl::Selection& sel = doc_.selection();
        if (key.field == sl::Field::NavName && ref.system == sel.system && ref.mission == sel.mission &&
            ref.item < ComboBox15->count())
            ComboBox15->setItemText(ref.item, qs(project_->module->mission(ref.system, ref.mission)
                                                     .Spheres[static_cast<size_t>(ref.item)]
                                                     .Name));
    });
}

void BriefingTab::followSelection() {
    if (!project_)
        return;
    const sl::Selection& sel = doc_.selection();
    const bool changedMission = ComboBox3->currentIndex() != sel.system || ComboBox2->currentIndex() != sel.mission;
    selectEntry(ComboBox3, sel.system);
    selectEntry(ComboBox2, sel.mission);
    BitBtn6->setEnabled(project_->briefingLoaded && sel.system != 0);
    if (!changedMission)
        return;
    renamePreviewEntries();
    ComboBox2Change();
}

void BriefingTab::renamePreviewEntries() {
    const sl::Selection& sel = doc_.selection();
    const sl::Limits& l = project_->limits();
    if (!sel.hasMission(l))
        return;
    for (int n = 0; n <= l.MaxWeypoint && n < ComboBox15->count(); ++n)
        ComboBox15->setItemText(
            n, qs(project_->module->mission(sel.system, sel.mission).Spheres[static_cast<size_t>(n)].Name));
}

void BriefingTab::setProject(sl::Project* project) {
    project_ = project;
    const sl::Limits& l = project->limits();
    QStringList systems{QStringLiteral("Other dialog")};
    for (int s = 0; s <= l.MaxSystem; ++s)
        systems << qs(project->module->Systems[static_cast<size_t>(s)].Header.Name);
    refillList(ComboBox3, systems);
    QStringList missions;
    for (int m = 0; m <= l.MaxMission; ++m)
        missions << QStringLiteral("Mission %1").arg(m + 1);
    refillList(ComboBox2, missions);
    refillList(ComboBox4, {});
    refillList(ComboBox1, {});
    QStringList previews;
    for (int n = 0; n <= l.MaxWeypoint; ++n)
        previews << QStringLiteral("Weypoint %1").arg(n);
    previews << QStringLiteral("Preview image");
    refillList(ComboBox15, previews);
    selectEntry(ComboBox15, -1);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, Button2, BitBtn6, ComboBox1, ComboBox2, ComboBox3,
                                                      ComboBox4})
        w->setEnabled(false);
}

void BriefingTab::setBriefingLoaded(bool loaded) {
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, Button2, BitBtn6, ComboBox1, ComboBox2, ComboBox3,
                                                      ComboBox4})
        w->setEnabled(loaded);
}

// The conversation and line lists follow the selected system and mission.
void BriefingTab::ComboBox3Change() { ComboBox2Change(); }

void BriefingTab::ComboBox2Change() {
    if (!project_)
        return;
    const QSignalBlocker block(ComboBox4);
    ComboBox4->clear();
    const int s = ComboBox3->currentIndex(), m = ComboBox2->currentIndex();
    const sl::Limits& l = project_->limits();
    if (s < 0 || m < 0 || s > l.MaxSystem || m > l.MaxMission)
        return;
    static const char* names[] = {"Mission briefing", "Mission debriefing", "Talk to Tumbler",
                                  "Talk to character 1 (right seat)", "Talk to character 2 (left seat)"};
    for (int c = 0; c <= l.MaxBriefing; ++c) {
        if (!project_->briefing->conversation(s, m, c).Active)
            continue;
        ComboBox4->addItem(s == 0 || c > 4 ? QStringLiteral("CONVERSATION %1").arg(c) : tr(names[c]), c);
    }
    ComboBox4->setCurrentIndex(ComboBox4->count() ? 0 : -1);
    ComboBox4Change();
}

void BriefingTab::ComboBox4Change() {
    if (!project_)
        return;
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    const int s = ComboBox3->currentIndex(), m = ComboBox2->currentIndex();
    if (ComboBox4->currentIndex() < 0 || s < 0 || m < 0 || s > project_->limits().MaxSystem ||
        m > project_->limits().MaxMission) {
        selectionFromLists();
        return;
    }
    const int c = ComboBox4->currentData().toInt();
    if (c < 0 || c > project_->limits().MaxBriefing)
        return;
    const sl::ConversionBlock& block4 = project_->briefing->conversation(s, m, c);
    for (int k = 0; k <= project_->limits().MaxBriefingConversation; ++k)
        if (block4.Lines[static_cast<size_t>(k)].Active)
            ComboBox1->addItem(QStringLiteral("%1").arg(k), k);
    ComboBox1->setCurrentIndex(ComboBox1->count() ? 0 : -1);
    selectionFromLists();
}

void BriefingTab::ComboBox1Change() { selectionFromLists(); }

void BriefingTab::selectionFromLists() {
    sl::Selection sel = doc_.selection();
    sel.conversation = ComboBox4->currentIndex() < 0 ? -1 : ComboBox4->currentData().toInt();
    sel.line = ComboBox1->currentIndex() < 0 ? -1 : ComboBox1->currentData().toInt();
    doc_.setSelection(sel);
}

} // namespace slgui

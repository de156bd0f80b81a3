#include "gui/campaign_briefing/BriefingTab.h"

#include "core/editing/BriefingPreview.h"
#include "core/editing/ListRules.h"
#include "core/profile/GamesConfig.h"
#include "core/project/Project.h"
#include "core/projectfiles/BriefingFile.h"
#include "core/util/Text.h"
#include "gui/campaign_briefing/BriefingImportDialogs.h"
#include "gui/campaign_briefing/ScenePreview.h"
#include "gui/common/Bindings.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Messages.h"
#include "gui/common/PlaceholderDelegate.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace slgui {

namespace {

constexpr int kWide = 999999999;

bool facialCharacter(QChar c) {
    return c == QLatin1Char(',') || (c.isLetterOrNumber() && c.unicode() < 128);
}
bool lipSyncCharacter(QChar c) {
    return c.isLetterOrNumber() && c.unicode() < 128;
}

QToolButton* smallButton(const char* name, const QString& text, const QString& hint) {
    auto* b = named(new QToolButton, name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

} // namespace

BriefingTab::BriefingTab(ProjectDocument& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), doc_(doc), prompts_(prompts) {
    setObjectName(QStringLiteral("TabSheet7Content"));
    table_ = new BindingTable(
        doc_, prompts_, [this](sl::Scope scope) { return doc_.currentRef(scope); }, this);
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 3);

    auto* lists = new QGridLayout;
    ComboBox3 = makeList("ComboBox3");
    ComboBox2 = makeList("ComboBox2");
    ComboBox3->hide();
    ComboBox2->hide();
    ComboBox4 = makeList("ComboBox4");
    ComboBox1 = makeList("ComboBox1");
    SpeedButton9 = smallButton("SpeedButton9", QStringLiteral("+"), tr("Add item"));
    SpeedButton2 = smallButton("SpeedButton2", QStringLiteral("+"), tr("Add item"));
    SpeedButton10 = smallButton("SpeedButton10", tr("Edit text"), tr("Edit text"));
    SpeedButton13 = smallButton("SpeedButton13", tr("Import"), tr("Import"));
    SpeedButton31 = smallButton("SpeedButton31", tr("Import"), tr("Import"));
    lists->addWidget(ComboBox3, 0, 1);
    lists->addWidget(ComboBox2, 0, 2);
    lists->addWidget(makeLabel("Label72", tr("Conversation")), 1, 0);
    lists->addWidget(ComboBox4, 1, 1);
    lists->addWidget(SpeedButton9, 1, 2);
    lists->addWidget(SpeedButton10, 1, 3);
    lists->addWidget(SpeedButton13, 1, 4);
    lists->addWidget(SpeedButton31, 1, 5);
    lists->addWidget(makeLabel("Label73", tr("Text")), 2, 0);
    lists->addWidget(ComboBox1, 2, 1);
    lists->addWidget(SpeedButton2, 2, 2);
    lists->setColumnStretch(1, 1);
    left->addLayout(lists);
    left->addWidget(buildEditGroup());

    auto* files = new QHBoxLayout;
    Button1 = named(new QPushButton(tr("Open briefing ini")), "Button1");
    Button2 = named(new QPushButton(tr("Save briefing ini")), "Button2");
    BitBtn1 = named(new QPushButton(tr("Export to xml")), "BitBtn1");
    BitBtn1->hide();
    BitBtn6 = named(new QPushButton(tr("Testuj")), "BitBtn6");
    BitBtn7 = named(new QPushButton(tr("Export Dialog txt")), "BitBtn7");
    files->addWidget(Button1);
    files->addWidget(Button2);
    files->addWidget(BitBtn1);
    files->addWidget(BitBtn7);
    files->addStretch(1);
    files->addWidget(BitBtn6);
    left->addLayout(files);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(makeLabel("Label90", tr("Preview")));
    preview_ = new ScenePreview;
    right->addWidget(preview_);
    right->addStretch(1);
    outer->addLayout(right, 2);

    // The scene tests.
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
    buildSceneMenus();

    for (QWidget* w : std::initializer_list<QWidget*>{
             BitBtn1, Button2, BitBtn6, BitBtn7, ComboBox1, ComboBox2, ComboBox3, ComboBox4, GroupBox1,
             SpeedButton9, SpeedButton10, SpeedButton2, SpeedButton13, SpeedButton31, Button1})
        w->setEnabled(false);

    connect(ComboBox4, &QComboBox::activated, this, &BriefingTab::ComboBox4Change);
    connect(ComboBox1, &QComboBox::activated, this, &BriefingTab::ComboBox1Change);
    connect(SpeedButton9, &QToolButton::clicked, this, &BriefingTab::SpeedButton9Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &BriefingTab::SpeedButton2Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &BriefingTab::editTextRequested);
    connect(SpeedButton24, &QToolButton::clicked, this, &BriefingTab::SpeedButton24Click);
    connect(BitBtn7, &QPushButton::clicked, this, &BriefingTab::BitBtn7Click);
    connect(SpeedButton13, &QToolButton::clicked, this, &BriefingTab::conversationImportRequested);
    connect(SpeedButton31, &QToolButton::clicked, this, &BriefingTab::briefingImportRequested);
    connect(Button1, &QPushButton::clicked, this, &BriefingTab::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &BriefingTab::Button2Click);
    connect(&doc_, &ProjectDocument::selectionChanged, this, &BriefingTab::followSelection);
    connect(&doc_, &ProjectDocument::changed, this, &BriefingTab::fieldChanged);
    connect(&doc_, &ProjectDocument::missionReplaced, this, [this](int s, int m) {
        if (project_ && s == doc_.selection().system && m == doc_.selection().mission) {
            renamePreviewEntries();
            ComboBox2Change();
        }
    });
    connect(&doc_, &ProjectDocument::briefingReplaced, this, &BriefingTab::ComboBox2Change);
    connect(&doc_, &ProjectDocument::loadedChanged, this, [this] {
        if (project_)
            setBriefingLoaded(project_->briefingLoaded);
    });
}

QGroupBox* BriefingTab::buildEditGroup() {
    GroupBox1 = named(new QGroupBox(tr("Edit")), "GroupBox1");
    auto* g = new QGridLayout(GroupBox1);
    BriefBackground = makeSpin("BriefBackground", -kWide, kWide);
    BriefForeground = makeSpin("BriefForeground", -kWide, kWide);
    BriefTextColor = makeSpin("BriefTextColor", -kWide, kWide);
    BriefDelay = makeSpin("BriefDelay", -kWide, kWide);
    ComboBox15 = makeList("ComboBox15");
    ComboBox15->setItemDelegate(new PlaceholderDelegate(ComboBox15));
    ComboBox15->hide();
    SpeedButton26 = smallButton("SpeedButton26", tr("Scene"), tr("Scene settings for this conversation"));
    SpeedButton27 = smallButton("SpeedButton27", tr("Colour"), tr("Text colour"));
    QLabel* background = makeLabel("Label85", tr("Background"));
    auto* backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(BriefBackground, 1);
    backgroundRow->addWidget(ComboBox15, 1);
    g->addWidget(background, 0, 0);
    g->addLayout(backgroundRow, 0, 1);
    g->addWidget(makeLabel("Label86", tr("Foreground")), 0, 2);
    g->addWidget(BriefForeground, 0, 3);
    g->addWidget(SpeedButton26, 0, 4);
    g->addWidget(makeLabel("Label87", tr("TextColor")), 1, 0);
    g->addWidget(BriefTextColor, 1, 1);
    g->addWidget(makeLabel("Label88", tr("Delay")), 1, 2);
    g->addWidget(BriefDelay, 1, 3);
    g->addWidget(SpeedButton27, 1, 4);
    Edit1 = named(new QLineEdit, "Edit1");
    guardBarOnly(Edit1);
    SpeedButton52 = makeHelpButton("SpeedButton52");
    g->addWidget(makeLabel("Label89", tr("Dialog")), 2, 0);
    g->addWidget(Edit1, 2, 1, 1, 3);
    g->addWidget(SpeedButton52, 2, 4);
    Edit2 = named(new QLineEdit, "Edit2");
    Edit2->setReadOnly(true);
    g->addWidget(makeLabel("Label91", tr("Commands")), 3, 0);
    g->addWidget(Edit2, 3, 1, 1, 3);
    SpeedButton24 = smallButton("SpeedButton24", tr("Wizard"), tr("Command wizard"));
    g->addWidget(SpeedButton24, 3, 4);
    LabeledEdit4 = named(new QLineEdit, "LabeledEdit4");
    filterCharacters(LabeledEdit4, facialCharacter);
    LabeledEdit5 = named(new QLineEdit, "LabeledEdit5");
    filterCharacters(LabeledEdit5, lipSyncCharacter);
    g->addWidget(makeLabel("Label92", tr("FacialExpressions")), 4, 0);
    g->addWidget(LabeledEdit4, 4, 1, 1, 3);
    g->addWidget(makeLabel("Label93", tr("LipSyncText")), 5, 0);
    g->addWidget(LabeledEdit5, 5, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    using sl::Field;
    table_->addSpin(BriefBackground, {Field::LineBackground}, 1, [this] { DrawBriefingPreview(); });
    table_->addSpin(BriefForeground, {Field::LineForeground}, 1, [this] { DrawBriefingPreview(); });
    table_->addSpin(BriefTextColor, {Field::LineTextColor});
    table_->addSpin(BriefDelay, {Field::LineDelay});
    table_->addText(Edit1, {Field::LineText});
    table_->addText(Edit2, {Field::LineCommands});
    table_->addText(LabeledEdit4, {Field::LineFacial});
    table_->addText(LabeledEdit5, {Field::LineLipSync});
    installEditMenu(Edit1, "PopupMenu3", {"MenuItem153", "MenuItem154", "MenuItem155"}, false);
    installEditMenu(Edit2, "PopupMenu4", {"MenuItem156", "MenuItem157", "MenuItem158"}, false);
    installEditMenu(LabeledEdit4, "PopupMenu5", {"MenuItem159", "MenuItem160", "MenuItem161"}, false);
    installEditMenu(LabeledEdit5, "PopupMenu6", {"MenuItem162", "MenuItem163", "MenuItem164"}, false);
    connect(ComboBox15, &QComboBox::activated, this, &BriefingTab::ComboBox15Change);
    connect(SpeedButton52, &QToolButton::clicked, this, [this] { prompts_.message(msg("messagelang51")); });
    return GroupBox1;
}

void BriefingTab::buildSceneMenus() {
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    auto submenu = [this](QMenu* parent, const char* name, const QString& title) {
        QMenu* m = parent->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    BriefingRoomMenu = submenu(PopupMenu1, "BriefingRoomMenu", tr("Briefing"));
    DebriefingMenu = submenu(PopupMenu1, "DebriefingMenu", tr("Debriefing"));
    TalktoTumblerMenu = submenu(PopupMenu1, "TalktoTumblerMenu", tr("Talk to ..."));
    FuneralConversationMenu = submenu(PopupMenu1, "FuneralConversationMenu", tr("Funeral Conversation"));
    OfficeConversationMenu = submenu(PopupMenu1, "OfficeConversationMenu", tr("Office Conversation"));
    CeremonyConversationMenu = submenu(PopupMenu1, "CeremonyConversationMenu", tr("Ceremony Conversation"));
    TextColorMenu = submenu(PopupMenu1, "TextColorMenu", tr("TextColor"));
    // The office and ceremony scenes have no presets of their own yet.
    OfficeConversationMenu->addAction(tr("(no presets)"))->setEnabled(false);
    CeremonyConversationMenu->addAction(tr("(no presets)"))->setEnabled(false);
    for (QMenu* m : {BriefingRoomMenu, DebriefingMenu, TalktoTumblerMenu, FuneralConversationMenu,
                     OfficeConversationMenu, CeremonyConversationMenu, TextColorMenu})
        m->menuAction()->setVisible(false);

    auto entry = [this](QMenu* menu, const QString& caption, std::function<sl::SceneValues()> values) {
        connect(menu->addAction(caption), &QAction::triggered, this,
                [this, values] { applyScene(values()); });
    };
    auto backgrounds = [&](QMenu* group, std::initializer_list<int> codes) {
        QMenu* m = group->addMenu(tr("Background and talking animation"));
        int i = 1;
        for (int b : codes)
            entry(m, tr("Background %1 (%2)").arg(i++).arg(b),
                  [this, b] { return sl::sceneBackground(b, BriefForeground->value()); });
        return m;
    };
    auto characters = [&](QMenu* parent, sl::SceneGroup group, bool previousFace) {
        QMenu* m = parent->addMenu(tr("Foreground (Character)"));
        for (int id = 20; id <= 32; ++id)
            entry(m, QString(),
                  [this, group, id] { return sl::sceneCharacter(group, id, BriefBackground->value()); });
        if (previousFace)
            entry(m, tr("Previous face (-1)"),
                  [this, group] { return sl::sceneCharacter(group, -1, BriefBackground->value()); });
        m->setProperty("characters", true);
    };
    auto noBackground = [&](QMenu* m) {
        entry(m, tr("Background (None) (-1)"), [] { return sl::sceneNoBackground(); });
        entry(m, tr("Previous background (-2)"), [] { return sl::scenePreviousBackground(); });
    };

    QMenu* b = backgrounds(BriefingRoomMenu, {0, 1});
    noBackground(b);
    characters(b, sl::SceneGroup::Briefing, true);
    QMenu* animations = BriefingRoomMenu->addMenu(tr("Foreground (Animations)"));
    for (int f = 0; f <= 5; ++f)
        entry(animations, tr("Animation %1 (%2)").arg(f + 1).arg(f),
              [f] { return sl::sceneAnimation(-1, f); });
    entry(BriefingRoomMenu, tr("End briefing"), [] { return sl::sceneEndBriefing(); });

    QMenu* d = backgrounds(DebriefingMenu, {10, 11});
    noBackground(d);
    characters(d, sl::SceneGroup::Debriefing, true);
    QMenu* debriefAnimations = DebriefingMenu->addMenu(tr("Foreground (Animations)"));
    for (int f : {10, 11})
        entry(debriefAnimations, tr("Animation %1 (%2)").arg(f - 9).arg(f),
              [f] { return sl::sceneAnimation(-1, f); });

    QMenu* t = backgrounds(TalktoTumblerMenu, {2, 3, 4});
    noBackground(t);
    characters(t, sl::SceneGroup::Talk, true);

    QMenu* f = backgrounds(FuneralConversationMenu, {5, 6});
    entry(f, tr("Foreground (None) (-1)"), [] { return sl::sceneNoBackground(); });
    entry(f, tr("Prewiev Foreground (-2)"), [] { return sl::scenePreviousBackground(); });
    entry(f, tr("Previous background (-2)"), [] { return sl::scenePreviousBackground(); });
    characters(f, sl::SceneGroup::Funeral, false);
    QMenu* funeralAnimations = FuneralConversationMenu->addMenu(tr("Foreground (Animations)"));
    entry(funeralAnimations, tr("Animations 1"), [] { return sl::sceneAnimation(5, 17); });

    static const char* colours[] = {"Light blue", "Lavender", "Royal blue", "Red",
                                    "Cyan",       "Peach",    "Blue",       "Electric green",
                                    "Brown",      "Yellow",   "Pea green"};
    for (int v = 0; v <= 10; ++v)
        connect(TextColorMenu->addAction(tr(colours[v])), &QAction::triggered, this,
                [this, v] { setTextColor(v); });
    connect(TextColorMenu->addAction(tr("Medium light gray")), &QAction::triggered, this,
            [this] { setTextColor(11); });
    TextColorMenu->addSeparator();
    connect(TextColorMenu->addAction(tr("Gray")), &QAction::triggered, this, [this] { setTextColor(11); });
    connect(TextColorMenu->addAction(tr("Red")), &QAction::triggered, this, [this] { setTextColor(12); });
    connect(TextColorMenu->addAction(tr("Medium light gray (VR2)")), &QAction::triggered, this,
            [this] { setTextColor(13); });

    connect(SpeedButton26, &QToolButton::clicked, this, [this] {
        for (QMenu* m : {BriefingRoomMenu, DebriefingMenu, TalktoTumblerMenu, FuneralConversationMenu,
                         OfficeConversationMenu, CeremonyConversationMenu, TextColorMenu})
            m->menuAction()->setVisible(false);
        // A mission's scenes go by conversation; system 0's by the block the top bar shows.
        const int s = doc_.selection().system, c = conversation(), block = doc_.selection().mission;
        QMenu* shown = nullptr;
        if (s >= 1)
            shown = c == 0             ? BriefingRoomMenu
                    : c == 1           ? DebriefingMenu
                    : c >= 2 && c <= 4 ? TalktoTumblerMenu
                                       : nullptr;
        else if (s == 0)
            shown = block == 0   ? FuneralConversationMenu
                    : block == 1 ? OfficeConversationMenu
                    : block == 2 ? CeremonyConversationMenu
                                 : nullptr;
        if (shown)
            shown->menuAction()->setVisible(true);
        PopupMenu1->popup(SpeedButton26->mapToGlobal(QPoint(0, SpeedButton26->height())));
    });
    connect(SpeedButton27, &QToolButton::clicked, this, [this] {
        for (QMenu* m : {BriefingRoomMenu, DebriefingMenu, TalktoTumblerMenu, FuneralConversationMenu,
                         OfficeConversationMenu, CeremonyConversationMenu})
            m->menuAction()->setVisible(false);
        TextColorMenu->menuAction()->setVisible(true);
        PopupMenu1->popup(SpeedButton27->mapToGlobal(QPoint(0, SpeedButton27->height())));
    });
}

// Both values are stored, also when a box already shows them, as one step.
void BriefingTab::applyScene(const sl::SceneValues& v) {
    if (!project_)
        return;
    const sl::ItemRef ref = doc_.currentRef(sl::Scope::DialogLine);
    std::vector<sl::FieldChange> changes{
        sl::changeTo(*project_, ref, {sl::Field::LineBackground}, v.background),
        sl::changeTo(*project_, ref, {sl::Field::LineForeground}, v.foreground)};
    if (v.textColor)
        changes.push_back(sl::changeTo(*project_, ref, {sl::Field::LineTextColor}, *v.textColor));
    if (v.delay)
        changes.push_back(sl::changeTo(*project_, ref, {sl::Field::LineDelay}, *v.delay));
    doc_.applyChanges(std::move(changes), tr("Scene"));
    DrawBriefingPreview();
}

void BriefingTab::setTextColor(int value) {
    doc_.setField(doc_.currentRef(sl::Scope::DialogLine), {sl::Field::LineTextColor}, value, false);
}

void BriefingTab::setProject(sl::Project* project, const std::filesystem::path& programDir,
                             bool missionConvert) {
    project_ = project;
    programDir_ = programDir;
    missionConvert_ = missionConvert;
    const sl::Limits& l = project->limits();
    QStringList systems{QStringLiteral("Other dialog")};
    for (int s = 1; s <= l.MaxSystem; ++s)
        systems << qs(project->module->Systems[static_cast<size_t>(s)].Header.Name);
    refillList(ComboBox3, systems);
    refillList(ComboBox2, sourceMissionNames(1, l.MaxMission));
    shownSystem_ = shownMission_ = -1;
    refillList(ComboBox4, {});
    refillList(ComboBox1, {});
    QStringList previews;
    for (int n = 0; n <= l.MaxWeypoint; ++n)
        previews << QStringLiteral("Weypoint %1").arg(n);
    previews << QStringLiteral("Preview image");
    refillList(ComboBox15, previews);
    selectEntry(ComboBox15, -1);
    // The character entries of the scene menus carry the profile's names.
    for (QMenu* m : PopupMenu1->findChildren<QMenu*>())
        if (m->property("characters").toBool()) {
            const QList<QAction*> actions = m->actions();
            for (int i = 0; i < actions.size() && i < 13; ++i)
                actions[i]->setText(qs(sl::sceneCharacterCaption(project->profile, 20 + i)));
        }
    const std::vector<std::string>& names = project->profile.lists.Character;
    const QList<QAction*> colours = TextColorMenu->actions();
    static const int colourCharacter[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, -1, 0, 31, 32, -1};
    for (int i = 0; i < colours.size() && i < 16; ++i) {
        QAction* a = colours[i];
        if (a->isSeparator() || colourCharacter[i] < 20)
            continue;
        const size_t n = static_cast<size_t>(colourCharacter[i] - 20);
        const QString base = a->text().section(QLatin1String(" ("), 0, 0);
        a->setText(base + (n < names.size() ? QStringLiteral(" (%1)").arg(qs(names[n])) : QString()) +
                   (colourCharacter[i] >= 31 ? QStringLiteral(" (VR2)") : QString()));
    }
    Button1->setEnabled(project->family() != sl::GameFamily::Sl2);
    BitBtn7->setEnabled(true);
    setBriefingLoaded(project->briefingLoaded);
}

void BriefingTab::setBriefingLoaded(bool loaded) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtn1, Button2, ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        w->setEnabled(loaded);
    BitBtn6->setEnabled(loaded && doc_.selection().system != 0);
}

int BriefingTab::conversation() const {
    return ComboBox4->currentIndex() < 0 ? -1 : ComboBox4->currentData().toInt();
}

int BriefingTab::line() const {
    return ComboBox1->currentIndex() < 0 ? -1 : ComboBox1->currentData().toInt();
}

void BriefingTab::selectionFromLists() {
    sl::Selection sel = doc_.selection();
    sel.conversation = conversation();
    sel.line = line();
    doc_.setSelection(sel);
}

void BriefingTab::setEditing(bool conversations, bool lines) {
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox4, SpeedButton9, SpeedButton10})
        w->setEnabled(conversations);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, GroupBox1, SpeedButton2})
        w->setEnabled(lines);
}

// The top bar's system and mission; the tab follows them, and an undo's
// conversation and line.
void BriefingTab::followSelection() {
    if (!project_)
        return;
    // A copy: showing the lists below moves the document's selection on.
    const sl::Selection sel = doc_.selection();
    BitBtn6->setEnabled(project_->briefingLoaded && sel.system != 0);
    // The hidden lists show the selection; what the tab last showed decides what to rebuild.
    if (shownSystem_ != sel.system) {
        selectEntry(ComboBox3, sel.system);
        ComboBox3Change();
        return;
    }
    if (shownMission_ != sel.mission) {
        selectEntry(ComboBox2, sel.mission);
        renamePreviewEntries();
        ComboBox2Change();
        return;
    }
    // A conversation or line that is not listed (not active) cannot be shown:
    // the document takes what the lists show, so edits land where they show.
    if (sel.conversation != conversation()) {
        const int entry = sel.conversation >= 0 ? ComboBox4->findData(sel.conversation) : -1;
        if (entry < 0) {
            selectionFromLists();
            return;
        }
        selectEntry(ComboBox4, entry);
        showConversation(sel.line);
        return;
    }
    if (sel.line != line()) {
        const int entry = sel.line >= 0 ? ComboBox1->findData(sel.line) : -1;
        if (entry < 0) {
            selectionFromLists();
            return;
        }
        selectEntry(ComboBox1, entry);
        ComboBox1Change();
    }
}

void BriefingTab::ComboBox3Change() {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const int s = doc_.selection().system;
    shownSystem_ = s;
    refillList(ComboBox2, sourceMissionNames(s, l.MaxMission));
    if (s > l.MaxSystem || s < 0) {
        setEditing(false, false);
        SpeedButton13->setEnabled(false);
        selectEntry(ComboBox2, -1);
        refillList(ComboBox4, {});
        refillList(ComboBox1, {});
        selectionFromLists();
        return;
    }
    selectEntry(ComboBox2, std::min(std::max(doc_.selection().mission, 0), ComboBox2->count() - 1));
    renamePreviewEntries();
    ComboBox2Change();
    if (s == 0) {
        SpeedButton9->setEnabled(false);
        SpeedButton2->setEnabled(false);
    }
    SpeedButton31->setEnabled(s != 0);
    SpeedButton13->setEnabled(ComboBox4->count() > 0);
}

void BriefingTab::ComboBox2Change() {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const int s = doc_.selection().system, m = doc_.selection().mission;
    shownMission_ = m;
    // The conversation and line the document points at stay chosen when the
    // list is rebuilt (an undo, a content change); otherwise the first.
    const int wantedConversation = doc_.selection().conversation, wantedLine = doc_.selection().line;
    fillConversations(sl::listedConversations(*project_->briefing, l, s, m));
    if (m < 0 || m > l.MaxMission || s < 0 || s > l.MaxSystem) {
        setEditing(false, false);
        SpeedButton13->setEnabled(false);
        refillList(ComboBox1, {});
        selectionFromLists();
        return;
    }
    GroupBox1->setEnabled(true);
    const int wanted = ComboBox4->findData(wantedConversation);
    selectEntry(ComboBox4, wanted >= 0 ? wanted : ComboBox4->count() ? 0 : -1);
    showConversation(wanted >= 0 ? wantedLine : -1);
    if (line() < 0) {
        ComboBox1->setEnabled(false);
        GroupBox1->setEnabled(false);
    }
    SpeedButton13->setEnabled(ComboBox4->count() > 0);
    SpeedButton31->setEnabled(s != 0);
    if (s == 0) {
        SpeedButton9->setEnabled(false);
        SpeedButton2->setEnabled(false);
    }
}

void BriefingTab::fillConversations(const std::vector<sl::ListedConversation>& listed) {
    const QSignalBlocker block(ComboBox4);
    ComboBox4->clear();
    for (const sl::ListedConversation& c : listed)
        ComboBox4->addItem(qs(c.label), c.conversation);
}

void BriefingTab::ComboBox4Change() {
    showConversation(-1);
}

void BriefingTab::showConversation(int wantedLine) {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const int s = doc_.selection().system, m = doc_.selection().mission, c = conversation();
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        if (s >= 0 && m >= 0 && c >= 0 && s <= l.MaxSystem && m <= l.MaxMission && c <= l.MaxBriefing &&
            project_->briefing->conversation(s, m, c).Active) {
            int n = 0;
            for (int k : sl::activeLines(project_->briefing->conversation(s, m, c), l))
                ComboBox1->addItem(qs(sl::lineLabel(n++)), k);
        }
    }
    if (c < 0) {
        setEditing(false, false);
        SpeedButton9->setEnabled(s != 0 && s >= 0 && s <= l.MaxSystem && m >= 0 && m <= l.MaxMission);
        SpeedButton13->setEnabled(false);
        selectionFromLists();
        DrawBriefingPreview();
        return;
    }
    setEditing(true, true);
    SpeedButton13->setEnabled(true);
    const int wanted = wantedLine >= 0 ? ComboBox1->findData(wantedLine) : -1;
    selectEntry(ComboBox1, wanted >= 0 ? wanted : ComboBox1->count() ? 0 : -1);
    ComboBox1Change();
}

void BriefingTab::ComboBox1Change() {
    if (!project_)
        return;
    selectionFromLists();
    const int k = line();
    if (k < 0 || k > project_->limits().MaxBriefingConversation) {
        GroupBox1->setEnabled(false);
        ComboBox1->setEnabled(false);
        SpeedButton2->setEnabled(false);
        DrawBriefingPreview();
        return;
    }
    table_->showAll();
    DrawBriefingPreview();
    SpeedButton13->setEnabled(ComboBox4->count() > 0);
    if (doc_.selection().system == 0) {
        SpeedButton9->setEnabled(false);
        SpeedButton13->setEnabled(false);
    }
}

void BriefingTab::fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) {
    if (key.field == sl::Field::NavName) {
        const sl::Selection& sel = doc_.selection();
        if (ref.system == sel.system && ref.mission == sel.mission && ref.item < ComboBox15->count())
            ComboBox15->setItemText(ref.item, qs(project_->module->mission(ref.system, ref.mission)
                                                     .Spheres[static_cast<size_t>(ref.item)]
                                                     .Name));
        return;
    }
    if (ref.scope == sl::Scope::CampaignSystem && key.field == sl::Field::Wingman) {
        DrawBriefingPreview();
        return;
    }
    if (ref.scope != sl::Scope::DialogLine || !(ref == doc_.currentRef(sl::Scope::DialogLine)))
        return;
    table_->show(key);
    if (key.field == sl::Field::LineBackground || key.field == sl::Field::LineForeground)
        DrawBriefingPreview();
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

void BriefingTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (previewStale_)
        DrawBriefingPreview();
}

void BriefingTab::DrawBriefingPreview() {
    // A tab page behind another draws when it comes to the front.
    if (!isVisibleTo(window())) {
        previewStale_ = true;
        return;
    }
    previewStale_ = false;
    ComboBox15->hide();
    BriefBackground->show();
    if (!project_)
        return;
    const int s = doc_.selection().system;
    // System 0's scenes are told apart by the block the top bar shows.
    const int c = s == 0 ? doc_.selection().mission : conversation();
    const int wingman =
        s >= 0 && s <= project_->limits().MaxSystem ? project_->campaign->system(s).Branch.Wingman : 0;
    const sl::PreviewScene scene =
        sl::briefingPreview(project_->profile.ImageDir, s, line() < 0 ? -1 : c, BriefBackground->value(),
                            BriefForeground->value(), wingman, project_->ProjectGameIndex);
    preview_->draw(programDir_, scene);
    if (scene.navigationMap && line() >= 0) {
        BriefBackground->hide();
        ComboBox15->show();
        const sl::ItemRef ref = doc_.currentRef(sl::Scope::DialogLine);
        showListValue(ComboBox15,
                      std::get<int32_t>(sl::readField(*project_, ref, {sl::Field::LineBackground})),
                      findChild<QLabel*>(QStringLiteral("Label85")), &prompts_);
    }
}

void BriefingTab::ComboBox15Change() {
    if (!project_ || conversation() != 0 || BriefForeground->value() != 4)
        return;
    const int entry = ComboBox15->currentIndex();
    const bool none = sl::standsForNoValue(ss(ComboBox15->currentText()));
    doc_.setField(doc_.currentRef(sl::Scope::DialogLine), {sl::Field::LineBackground}, none ? -1 : entry,
                  false);
}

void BriefingTab::SpeedButton9Click() {
    const sl::Selection& sel = doc_.selection();
    if (!project_ || !sel.hasMission(project_->limits()))
        return;
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartBriefing);
    const std::vector<int> added = sl::addConversations(*content.briefing);
    if (added.empty())
        return;
    // The conversations listed before stay in front, the added ones follow in
    // index order, and the first entry is shown with its lines.
    std::vector<sl::ListedConversation> order;
    for (int i = 0; i < ComboBox4->count(); ++i)
        order.push_back({ComboBox4->itemData(i).toInt(), ss(ComboBox4->itemText(i))});
    if (!doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Add conversations")))
        return;
    for (const sl::ListedConversation& c :
         sl::listedConversations(*project_->briefing, project_->limits(), sel.system, sel.mission))
        if (std::find(added.begin(), added.end(), c.conversation) != added.end())
            order.push_back(c);
    fillConversations(order);
    selectEntry(ComboBox4, ComboBox4->count() ? 0 : -1);
    ComboBox4Change();
}

void BriefingTab::SpeedButton2Click() {
    const sl::Selection& sel = doc_.selection();
    const int c = conversation();
    if (!project_ || !sel.hasMission(project_->limits()) || c < 0 || c > project_->limits().MaxBriefing)
        return;
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartBriefing);
    if (!sl::addLine((*content.briefing)[static_cast<size_t>(c)], project_->limits()))
        return;
    const int entry = ComboBox4->currentIndex();
    doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Add line"));
    selectEntry(ComboBox4, entry);
    ComboBox4Change(); // selects the first line, not the new one
}

void BriefingTab::Button1Click() {
    if (!project_ || (loadGuard_ && !loadGuard_()))
        return;
    const QString file =
        prompts_.openFileName(tr("Open briefing ini"), QString::fromStdString(programDir_.string()),
                              QStringLiteral("*.ini (*.ini)"));
    if (file.isEmpty())
        return;
    auto loaded = sl::makeBriefing();
    *loaded = *project_->briefing;
    try {
        sl::LoadBriefingFile(file.toStdString(), project_->limits(), missionConvert_, *loaded,
                             games_ ? games_->settings.MaxFileBytes : sl::kDefaultMaxFileBytes);
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
        return;
    }
    doc_.replaceBriefing(std::move(loaded), tr("Open briefing ini"));
    if (!project_->briefingLoaded)
        return; // refused (a read-only project)
    doc_.selectMission(0, 0);
    ComboBox3Change();
}

void BriefingTab::Button2Click() {
    if (!project_)
        return;
    const QString file =
        prompts_.saveFileName(tr("Save briefing ini"), QString::fromStdString(programDir_.string()),
                              QStringLiteral("*.ini (*.ini)"), QStringLiteral("ini"));
    if (file.isEmpty())
        return;
    try {
        sl::SaveBriefingFile(file.toStdString(), *project_->briefing, project_->limits());
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
    }
}

} // namespace slgui

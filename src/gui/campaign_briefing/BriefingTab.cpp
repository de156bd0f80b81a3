/*
 * Edits the dialog lines of the selected mission's conversations and draws a scene preview for the
 * current line. Hidden system and mission combo boxes mirror the document's selection, while the
 * visible conversation and line combo boxes hold conversation and line indices as item data.
 * followSelection starts the rebuild chain onSystemChosen, onMissionChosen, showConversation,
 * onLineChosen; each step narrows the choice and writes what it shows back into the document's
 * selection through selectionFromLists. Field edits go through a BindingTable bound to the current
 * dialog-line reference. Adding conversations or lines captures the mission's briefing part,
 * changes it and replaces it as one undo step. shownSystem_ and shownMission_ record what is on
 * screen, so only the level that changed is rebuilt.
 */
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
#include "gui/common/Pictures.h"
#include "gui/common/PlaceholderDelegate.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace slgui {

namespace {

// The line spin boxes take any value from -kWide to kWide, so values read from a file are shown as
// stored.
constexpr int kWide = 999999999;

bool facialCharacter(QChar c) {
    // A comma or an ASCII letter or digit; accented letters have codes of 128 and above and are
    // refused.
    return c == QLatin1Char(',') || (c.isLetterOrNumber() && c.unicode() < 128);
}
// As facialCharacter, without the comma.
bool lipSyncCharacter(QChar c) {
    return c.isLetterOrNumber() && c.unicode() < 128;
}

// The line list's entry: the number, then the text's first words so that lines
// can be told apart without opening each; an empty line keeps the bare number.
QString lineEntry(int number, const std::string& text) {
    constexpr int kShown = 40;
    const QString label = qs(sl::lineLabel(number));
    // "$NEW_LINE" markers become spaces and simplified() collapses runs of white space, so a line
    // holding only markers counts as empty.
    QString words = qs(text).replace(QLatin1String("$NEW_LINE"), QLatin1String(" ")).simplified();
    if (words.isEmpty())
        return label;
    if (words.size() > kShown) {
        // The cut falls at the last space at or before position 40: a 60-character line whose last
        // such space is at 37 shows its first 37 characters and an ellipsis; with no space there
        // it is cut at 40.
        const int space = words.lastIndexOf(QLatin1Char(' '), kShown);
        words = words.left(space > 0 ? space : kShown) + QChar(0x2026);
    }
    return label + QString::fromUtf8(" \u2013 ") + words;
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
    // The reference is looked up each time it is needed, so the bound widgets always act on the
    // line the document selects.
    table_ = new BindingTable(
        doc_, prompts_, [this](sl::Scope scope) { return doc_.currentRef(scope); }, this);
    // The form and the preview side by side; each scrolls rather than
    // widening the window.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* split = named(new QSplitter(Qt::Horizontal), "BriefingSplitter");
    split->setChildrenCollapsible(false);
    outer->addWidget(split);
    auto* form = new QWidget;
    auto* left = new QVBoxLayout(form);

    auto* lists = new QGridLayout;
    systemList_ = makeList("ComboBox3");
    missionList_ = makeList("ComboBox2");
    // These two lists hold the system and mission the top bar chose; followSelection and
    // onSystemChosen select their entries from the document.
    systemList_->hide();
    missionList_->hide();
    conversationList_ = makeList("ComboBox4");
    lineList_ = makeList("ComboBox1");
    addConversationsButton_ = captions_.tip(this, smallButton("SpeedButton9", QStringLiteral("+"), QString()),
                                            QT_TR_NOOP("Add item"));
    addLineButton_ = captions_.tip(this, smallButton("SpeedButton2", QStringLiteral("+"), QString()),
                                   QT_TR_NOOP("Add item"));
    editTextButton_ = captions_.text(
        this,
        captions_.tip(this, smallButton("SpeedButton10", QString(), QString()), QT_TR_NOOP("Edit text")),
        QT_TR_NOOP("Edit text"));
    // Two imports side by side: each says what it copies.
    importConversationButton_ = captions_.text(
        this,
        captions_.tip(this, smallButton("SpeedButton13", QString(), QString()),
                      QT_TR_NOOP("Copy a conversation of another mission into the selected one")),
        QT_TR_NOOP("Import conversation…"));
    importBriefingButton_ = captions_.text(
        this,
        captions_.tip(this, smallButton("SpeedButton31", QString(), QString()),
                      QT_TR_NOOP("Copy the whole briefing of another mission into this mission")),
        QT_TR_NOOP("Import briefing…"));
    lists->addWidget(systemList_, 0, 1);
    lists->addWidget(missionList_, 0, 2);
    lists->addWidget(captions_.text(this, makeLabel("Label72", QString()), QT_TR_NOOP("Conversation")), 1, 0);
    lists->addWidget(conversationList_, 1, 1);
    lists->addWidget(addConversationsButton_, 1, 2);
    lists->addWidget(editTextButton_, 1, 3);
    lists->addWidget(captions_.text(this, makeLabel("Label73", QString()), QT_TR_NOOP("Text")), 2, 0);
    lists->addWidget(lineList_, 2, 1);
    lists->addWidget(addLineButton_, 2, 2);
    // The imports under the lists, where their longer captions leave the
    // lists their width on a small screen.
    auto* imports = new QHBoxLayout;
    imports->addWidget(importConversationButton_);
    imports->addWidget(importBriefingButton_);
    imports->addStretch(1);
    lists->addLayout(imports, 3, 1, 1, 3);
    lists->setColumnStretch(1, 1);
    left->addLayout(lists);
    left->addWidget(buildEditGroup());

    auto* files = new QHBoxLayout;
    openButton_ = captions_.text(this, named(new QPushButton, "Button1"), QT_TR_NOOP("Open briefing ini"));
    saveButton_ = captions_.text(this, named(new QPushButton, "Button2"), QT_TR_NOOP("Save briefing ini"));
    exportXmlButton_ = captions_.text(this, named(new QPushButton, "BitBtn1"), QT_TR_NOOP("Export to xml"));
    exportXmlButton_->hide();
    testButton_ = captions_.text(this, named(new QPushButton, "BitBtn6"), QT_TR_NOOP("Testuj"));
    exportDialogTextButton_ =
        captions_.text(this, named(new QPushButton, "BitBtn7"), QT_TR_NOOP("Export Dialog txt"));
    files->addWidget(openButton_);
    files->addWidget(saveButton_);
    files->addWidget(exportXmlButton_);
    files->addWidget(exportDialogTextButton_);
    files->addStretch(1);
    files->addWidget(testButton_);
    left->addLayout(files);
    left->addStretch(1);

    auto* previewSide = new QWidget;
    auto* right = new QVBoxLayout(previewSide);
    right->addWidget(captions_.text(this, makeLabel("Label90", QString()), QT_TR_NOOP("Preview")));
    preview_ = new ScenePreview;
    right->addWidget(preview_);
    right->addStretch(1);
    split->addWidget(scrolled(form));
    QWidget* previewArea = scrolled(previewSide);
    previewArea->setObjectName(QStringLiteral("BriefingPreviewArea"));
    split->addWidget(previewArea);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    // The scene tests.
    testMenu_ = named(new QMenu(this), "PopupMenu11");
    struct Item {
        const char* name;
        const char* caption;
    };
    static const Item items[] = {
        {"MenuItem170", QT_TRANSLATE_NOOP("slgui::BriefingTab", "Testuj - Odprawa przed misją")},
        {"MenuItem174",
         QT_TRANSLATE_NOOP("slgui::BriefingTab", "Testuj - Po wykonaniu zadania (Tylko źle wykonana misja)")},
        {"MenuItem171", QT_TRANSLATE_NOOP("slgui::BriefingTab", "Testuj - Bar")},
        {"MenuItem175", QT_TRANSLATE_NOOP("slgui::BriefingTab", "Testuj - Biuro pułkownika")},
        {"MenuItem177",
         QT_TRANSLATE_NOOP("slgui::BriefingTab", "Testuj - Hangar, Odznaczenie Brązową Gwiazdą")},
        {"MenuItem172",
         QT_TRANSLATE_NOOP("slgui::BriefingTab", "Testuj - Pogrzeb w przestrzeni wszystkich pilotów")},
        {"MenuItem176", QT_TRANSLATE_NOOP("slgui::BriefingTab", "Testuj - Pogrzeb w przestrzeni gracza")},
    };
    int n = 0;
    for (const Item& item : items) {
        QAction* a = testMenu_->addAction(QString());
        captions_.add([this, a, caption = item.caption] { a->setText(tr(caption)); });
        a->setObjectName(QString::fromLatin1(item.name));
        // The captured object name tells the receiver of sceneTestRequested which scene test was
        // chosen.
        const QString name = a->objectName();
        connect(a, &QAction::triggered, this, [this, name] { emit sceneTestRequested(name); });
        // A separator follows the third test entry.
        if (++n == 3)
            testMenu_->addSeparator();
    }
    connect(testButton_, &QPushButton::clicked, this,
            [this] { testMenu_->popup(testButton_->mapToGlobal(QPoint(0, testButton_->height()))); });
    buildSceneMenus();

    // Everything stays off until setProject and the loaded state enable it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             exportXmlButton_, saveButton_, testButton_, exportDialogTextButton_, lineList_, missionList_,
             systemList_, conversationList_, editGroup_, addConversationsButton_, editTextButton_,
             addLineButton_, importConversationButton_, importBriefingButton_, openButton_})
        w->setEnabled(false);

    connect(conversationList_, &QComboBox::activated, this, &BriefingTab::onConversationChosen);
    connect(lineList_, &QComboBox::activated, this, &BriefingTab::onLineChosen);
    connect(addConversationsButton_, &QToolButton::clicked, this, &BriefingTab::addConversations);
    connect(addLineButton_, &QToolButton::clicked, this, &BriefingTab::addLine);
    connect(editTextButton_, &QToolButton::clicked, this, &BriefingTab::editTextRequested);
    connect(commandWizardButton_, &QToolButton::clicked, this, &BriefingTab::runCommandWizard);
    connect(exportDialogTextButton_, &QPushButton::clicked, this, &BriefingTab::exportMissionDialogText);
    connect(importConversationButton_, &QToolButton::clicked, this,
            &BriefingTab::conversationImportRequested);
    connect(importBriefingButton_, &QToolButton::clicked, this, &BriefingTab::briefingImportRequested);
    connect(openButton_, &QPushButton::clicked, this, &BriefingTab::openBriefingFile);
    connect(saveButton_, &QPushButton::clicked, this, &BriefingTab::saveBriefingFile);
    connect(&doc_, &ProjectDocument::selectionChanged, this, &BriefingTab::followSelection);
    connect(&doc_, &ProjectDocument::changed, this, &BriefingTab::fieldChanged);
    // Only a replacement of the mission on screen rebuilds the lists and waypoint names; other
    // missions do not touch the tab.
    connect(&doc_, &ProjectDocument::missionReplaced, this, [this](int s, int m) {
        if (project_ && s == doc_.selection().system && m == doc_.selection().mission) {
            renamePreviewEntries();
            onMissionChosen();
        }
    });
    connect(&doc_, &ProjectDocument::briefingReplaced, this, &BriefingTab::onMissionChosen);
    // A tab without a project ignores load-state changes.
    connect(&doc_, &ProjectDocument::loadedChanged, this, [this] {
        if (project_)
            setBriefingLoaded(project_->briefingLoaded);
    });
}

void BriefingTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        captions_.apply();
    }
}

QGroupBox* BriefingTab::buildEditGroup() {
    editGroup_ = captions_.title(this, named(new QGroupBox, "GroupBox1"), QT_TR_NOOP("Edit"));
    auto* g = new QGridLayout(editGroup_);
    // Both spin boxes redraw the preview on change, since background and foreground decide the
    // scene.
    backgroundSpin_ = makeSpin("BriefBackground", -kWide, kWide);
    foregroundSpin_ = makeSpin("BriefForeground", -kWide, kWide);
    textColorSpin_ = makeSpin("BriefTextColor", -kWide, kWide);
    delaySpin_ = makeSpin("BriefDelay", -kWide, kWide);
    previewList_ = makeList("ComboBox15");
    // The waypoint list shares the background row and stays hidden; drawPreview shows it in the
    // spin box's place when the scene is a navigation map.
    previewList_->setItemDelegate(new PlaceholderDelegate(previewList_));
    previewList_->hide();
    sceneButton_ = captions_.text(this,
                                  captions_.tip(this, smallButton("SpeedButton26", QString(), QString()),
                                                QT_TR_NOOP("Scene settings for this conversation")),
                                  QT_TR_NOOP("Scene"));
    textColorButton_ = captions_.text(
        this,
        captions_.tip(this, smallButton("SpeedButton27", QString(), QString()), QT_TR_NOOP("Text colour")),
        QT_TR_NOOP("Colour"));
    backgroundLabel_ = captions_.text(this, makeLabel("Label85", QString()), QT_TR_NOOP("Background"));
    auto* backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(backgroundSpin_, 1);
    backgroundRow->addWidget(previewList_, 1);
    g->addWidget(backgroundLabel_, 0, 0);
    g->addLayout(backgroundRow, 0, 1);
    g->addWidget(captions_.text(this, makeLabel("Label86", QString()), QT_TR_NOOP("Foreground")), 0, 2);
    g->addWidget(foregroundSpin_, 0, 3);
    g->addWidget(sceneButton_, 0, 4);
    g->addWidget(captions_.text(this, makeLabel("Label87", QString()), QT_TR_NOOP("TextColor")), 1, 0);
    g->addWidget(textColorSpin_, 1, 1);
    g->addWidget(captions_.text(this, makeLabel("Label88", QString()), QT_TR_NOOP("Delay")), 1, 2);
    g->addWidget(delaySpin_, 1, 3);
    g->addWidget(textColorButton_, 1, 4);
    textEdit_ = named(new QLineEdit, "Edit1");
    guardBarOnly(textEdit_);
    dialogHelpButton_ = makeHelpButton("SpeedButton52");
    g->addWidget(captions_.text(this, makeLabel("Label89", QString()), QT_TR_NOOP("Dialog")), 2, 0);
    g->addWidget(textEdit_, 2, 1, 1, 3);
    g->addWidget(dialogHelpButton_, 2, 4);
    commandsEdit_ = named(new QLineEdit, "Edit2");
    // Typing is refused; the field shows the bound value, and the wizard button's slot is the way
    // to change it here.
    commandsEdit_->setReadOnly(true);
    g->addWidget(captions_.text(this, makeLabel("Label91", QString()), QT_TR_NOOP("Commands")), 3, 0);
    g->addWidget(commandsEdit_, 3, 1, 1, 3);
    commandWizardButton_ = captions_.text(
        this,
        captions_.tip(this, smallButton("SpeedButton24", QString(), QString()), QT_TR_NOOP("Command wizard")),
        QT_TR_NOOP("Wizard"));
    g->addWidget(commandWizardButton_, 3, 4);
    facialEdit_ = named(new QLineEdit, "LabeledEdit4");
    // Each edit refuses characters its filter rejects.
    filterCharacters(facialEdit_, facialCharacter);
    lipSyncEdit_ = named(new QLineEdit, "LabeledEdit5");
    filterCharacters(lipSyncEdit_, lipSyncCharacter);
    g->addWidget(captions_.text(this, makeLabel("Label92", QString()), QT_TR_NOOP("FacialExpressions")), 4,
                 0);
    g->addWidget(facialEdit_, 4, 1, 1, 3);
    g->addWidget(captions_.text(this, makeLabel("Label93", QString()), QT_TR_NOOP("LipSyncText")), 5, 0);
    g->addWidget(lipSyncEdit_, 5, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    using sl::Field;
    table_->addSpin(backgroundSpin_, {Field::LineBackground}, 1, [this] { drawPreview(); });
    table_->addSpin(foregroundSpin_, {Field::LineForeground}, 1, [this] { drawPreview(); });
    table_->addSpin(textColorSpin_, {Field::LineTextColor});
    table_->addSpin(delaySpin_, {Field::LineDelay});
    table_->addText(textEdit_, {Field::LineText});
    table_->addText(commandsEdit_, {Field::LineCommands});
    table_->addText(facialEdit_, {Field::LineFacial});
    table_->addText(lipSyncEdit_, {Field::LineLipSync});
    installEditMenu(textEdit_, "PopupMenu3", {"MenuItem153", "MenuItem154", "MenuItem155"}, false);
    installEditMenu(commandsEdit_, "PopupMenu4", {"MenuItem156", "MenuItem157", "MenuItem158"}, false);
    installEditMenu(facialEdit_, "PopupMenu5", {"MenuItem159", "MenuItem160", "MenuItem161"}, false);
    installEditMenu(lipSyncEdit_, "PopupMenu6", {"MenuItem162", "MenuItem163", "MenuItem164"}, false);
    connect(previewList_, &QComboBox::activated, this, &BriefingTab::onPreviewEntryChosen);
    connect(dialogHelpButton_, &QToolButton::clicked, this,
            [this] { prompts_.message(msg("messagelang51")); });
    return editGroup_;
}

void BriefingTab::buildSceneMenus() {
    // One popup holds every scene submenu and the colour submenu, all hidden; the scene and colour
    // buttons make only the relevant one visible before it pops up.
    sceneMenu_ = named(new QMenu(this), "PopupMenu1");
    auto submenu = [this](QMenu* parent, const char* name, const char* title) {
        QMenu* m = parent->addMenu(QString());
        captions_.add([this, m, title] { m->setTitle(tr(title)); });
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    briefingRoomMenu_ = submenu(sceneMenu_, "BriefingRoomMenu", QT_TR_NOOP("Briefing"));
    debriefingMenu_ = submenu(sceneMenu_, "DebriefingMenu", QT_TR_NOOP("Debriefing"));
    talkMenu_ = submenu(sceneMenu_, "TalktoTumblerMenu", QT_TR_NOOP("Talk to ..."));
    funeralMenu_ = submenu(sceneMenu_, "FuneralConversationMenu", QT_TR_NOOP("Funeral Conversation"));
    officeMenu_ = submenu(sceneMenu_, "OfficeConversationMenu", QT_TR_NOOP("Office Conversation"));
    ceremonyMenu_ = submenu(sceneMenu_, "CeremonyConversationMenu", QT_TR_NOOP("Ceremony Conversation"));
    textColorMenu_ = submenu(sceneMenu_, "TextColorMenu", QT_TR_NOOP("TextColor"));
    // The office and ceremony scenes have no presets of their own yet.
    for (QMenu* m : {officeMenu_, ceremonyMenu_}) {
        QAction* none = m->addAction(QString());
        none->setEnabled(false);
        captions_.add([this, none] { none->setText(tr("(no presets)")); });
    }
    for (QMenu* m : {briefingRoomMenu_, debriefingMenu_, talkMenu_, funeralMenu_, officeMenu_, ceremonyMenu_,
                     textColorMenu_})
        m->menuAction()->setVisible(false);

    // An entry's caption is made again on a language change; one without is named later.
    auto entry = [this](QMenu* menu, std::function<QString()> caption,
                        std::function<sl::SceneValues()> values) {
        // Values are computed when the entry is triggered, so a preset reads the spin boxes'
        // values at click time; a background preset keeps the current foreground.
        QAction* a = menu->addAction(QString());
        if (caption)
            captions_.add([a, caption] { a->setText(caption()); });
        connect(a, &QAction::triggered, this, [this, values] { applyScene(values()); });
    };
    auto menuTitled = [this](QMenu* parent, const char* title) {
        QMenu* m = parent->addMenu(QString());
        captions_.add([this, m, title] { m->setTitle(tr(title)); });
        return m;
    };
    // Entries are numbered from 1 while the code is shown in brackets: codes {10, 11} give
    // "Background 1 (10)" and "Background 2 (11)".
    auto backgrounds = [&](QMenu* group, std::initializer_list<int> codes) {
        QMenu* m = menuTitled(group, QT_TR_NOOP("Background and talking animation"));
        int i = 1;
        for (int b : codes) {
            const int n = i++;
            entry(
                m, [this, n, b] { return tr("Background %1 (%2)").arg(n).arg(b); },
                [this, b] { return sl::sceneBackground(b, foregroundSpin_->value()); });
        }
        return m;
    };
    auto characters = [&](QMenu* parent, sl::SceneGroup group, bool previousFace) {
        QMenu* m = menuTitled(parent, QT_TR_NOOP("Foreground (Character)"));
        // Thirteen character entries for ids 20 to 32, uncaptioned here; setProject names them
        // from the profile and finds the menu by its "characters" property.
        for (int id = 20; id <= 32; ++id)
            entry(m, nullptr,
                  [this, group, id] { return sl::sceneCharacter(group, id, backgroundSpin_->value()); });
        // The "previous face" entry comes after the thirteen, so setProject's renaming leaves it
        // alone.
        if (previousFace)
            entry(
                m, [this] { return tr("Previous face (-1)"); },
                [this, group] { return sl::sceneCharacter(group, -1, backgroundSpin_->value()); });
        m->setProperty("characters", true);
    };
    auto noBackground = [&](QMenu* m) {
        entry(
            m, [this] { return tr("Background (None) (-1)"); }, [] { return sl::sceneNoBackground(); });
        entry(
            m, [this] { return tr("Previous background (-2)"); },
            [] { return sl::scenePreviousBackground(); });
    };

    QMenu* b = backgrounds(briefingRoomMenu_, {0, 1});
    noBackground(b);
    characters(b, sl::SceneGroup::Briefing, true);
    QMenu* animations = menuTitled(briefingRoomMenu_, QT_TR_NOOP("Foreground (Animations)"));
    // Animations 0 to 5 are captioned 1 to 6 with their code: "Animation 1 (0)" to "Animation 6
    // (5)".
    for (int f = 0; f <= 5; ++f)
        entry(
            animations, [this, f] { return tr("Animation %1 (%2)").arg(f + 1).arg(f); },
            [f] { return sl::sceneAnimation(-1, f); });
    entry(
        briefingRoomMenu_, [this] { return tr("End briefing"); }, [] { return sl::sceneEndBriefing(); });

    QMenu* d = backgrounds(debriefingMenu_, {10, 11});
    noBackground(d);
    characters(d, sl::SceneGroup::Debriefing, true);
    QMenu* debriefAnimations = menuTitled(debriefingMenu_, QT_TR_NOOP("Foreground (Animations)"));
    // Codes 10 and 11 become "Animation 1 (10)" and "Animation 2 (11)".
    for (int f : {10, 11})
        entry(
            debriefAnimations, [this, f] { return tr("Animation %1 (%2)").arg(f - 9).arg(f); },
            [f] { return sl::sceneAnimation(-1, f); });

    QMenu* t = backgrounds(talkMenu_, {2, 3, 4});
    noBackground(t);
    characters(t, sl::SceneGroup::Talk, true);

    QMenu* f = backgrounds(funeralMenu_, {5, 6});
    entry(
        f, [this] { return tr("Foreground (None) (-1)"); }, [] { return sl::sceneNoBackground(); });
    entry(
        f, [this] { return tr("Prewiev Foreground (-2)"); }, [] { return sl::scenePreviousBackground(); });
    entry(
        f, [this] { return tr("Previous background (-2)"); }, [] { return sl::scenePreviousBackground(); });
    // The funeral scenes get no "previous face" entry.
    characters(f, sl::SceneGroup::Funeral, false);
    QMenu* funeralAnimations = menuTitled(funeralMenu_, QT_TR_NOOP("Foreground (Animations)"));
    entry(
        funeralAnimations, [this] { return tr("Animations 1"); }, [] { return sl::sceneAnimation(5, 17); });

    static const char* const colours[] = {QT_TRANSLATE_NOOP("slgui::BriefingTab", "Light blue"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Lavender"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Royal blue"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Red"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Cyan"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Peach"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Blue"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Electric green"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Brown"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Yellow"),
                                          QT_TRANSLATE_NOOP("slgui::BriefingTab", "Pea green")};
    // The profile's character name follows the colour's caption (setProject).
    auto colour = [this](const char* caption, int value) {
        QAction* a = textColorMenu_->addAction(QString());
        captions_.add([this, a, caption] { a->setText(tr(caption) + a->property("named").toString()); });
        connect(a, &QAction::triggered, this, [this, value] { setTextColor(value); });
    };
    // The first eleven entries carry the values 0 to 10; value 11 then appears twice, on either
    // side of the separator.
    for (int v = 0; v <= 10; ++v)
        colour(colours[v], v);
    colour(QT_TR_NOOP("Medium light gray"), 11);
    textColorMenu_->addSeparator();
    colour(QT_TR_NOOP("Gray"), 11);
    colour(QT_TR_NOOP("Red"), 12);
    colour(QT_TR_NOOP("Medium light gray (VR2)"), 13);

    // Each colour entry shows a swatch of its colour.
    static const int colourValue[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, 11, 12, 13};
    const QList<QAction*> colourEntries = textColorMenu_->actions();
    for (int i = 0; i < colourEntries.size() && i < static_cast<int>(std::size(colourValue)); ++i)
        if (const std::optional<unsigned> rgb = sl::textColourRgb(colourValue[i])) {
            const QColor colour = QColor::fromRgb(*rgb);
            colourEntries[i]->setIcon(
                drawnIcon(QSize(16, 16), [colour](QPixmap& swatch) { swatch.fill(colour); }));
        }

    connect(sceneButton_, &QToolButton::clicked, this, [this] {
        for (QMenu* m : {briefingRoomMenu_, debriefingMenu_, talkMenu_, funeralMenu_, officeMenu_,
                         ceremonyMenu_, textColorMenu_})
            m->menuAction()->setVisible(false);
        // A mission's scenes go by conversation; system 0's by the block the top bar shows.
        const int s = doc_.selection().system, c = conversation(), block = doc_.selection().mission;
        QMenu* shown = nullptr;
        if (s >= 1)
            shown = c == 0             ? briefingRoomMenu_
                    : c == 1           ? debriefingMenu_
                    : c >= 2 && c <= 4 ? talkMenu_
                                       : nullptr;
        else if (s == 0)
            shown = block == 0   ? funeralMenu_
                    : block == 1 ? officeMenu_
                    : block == 2 ? ceremonyMenu_
                                 : nullptr;
        if (shown)
            shown->menuAction()->setVisible(true);
        sceneMenu_->popup(sceneButton_->mapToGlobal(QPoint(0, sceneButton_->height())));
    });
    connect(textColorButton_, &QToolButton::clicked, this, [this] {
        // Only the colour submenu is shown, whatever the scene.
        for (QMenu* m :
             {briefingRoomMenu_, debriefingMenu_, talkMenu_, funeralMenu_, officeMenu_, ceremonyMenu_})
            m->menuAction()->setVisible(false);
        textColorMenu_->menuAction()->setVisible(true);
        sceneMenu_->popup(textColorButton_->mapToGlobal(QPoint(0, textColorButton_->height())));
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
    // Text colour and delay change only when the preset carries them; background and foreground
    // always do.
    if (v.textColor)
        changes.push_back(sl::changeTo(*project_, ref, {sl::Field::LineTextColor}, *v.textColor));
    if (v.delay)
        changes.push_back(sl::changeTo(*project_, ref, {sl::Field::LineDelay}, *v.delay));
    // All the changes form one undo step named "Scene".
    doc_.applyChanges(std::move(changes), tr("Scene"));
    drawPreview();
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
    // Entry 0 stands for system 0, so a system's entry index equals its system index.
    QStringList systems{tr("Other dialog")};
    for (int s = 1; s <= l.MaxSystem; ++s)
        systems << qs(project->module->Systems[static_cast<size_t>(s)].Header.Name);
    refillList(systemList_, systems);
    // A placeholder until onSystemChosen refills the missions of the system actually selected.
    refillList(missionList_, sourceMissionNames(1, l.MaxMission));
    // -1 matches no selection, so the next followSelection rebuilds from the system level.
    shownSystem_ = shownMission_ = -1;
    refillList(conversationList_, {});
    refillList(lineList_, {});
    QStringList previews;
    // Entries 0 to MaxWeypoint stand for waypoints and are renamed from the mission later;
    // "Preview image" follows at index MaxWeypoint + 1.
    for (int n = 0; n <= l.MaxWeypoint; ++n)
        previews << tr("Weypoint %1").arg(n);
    previews << tr("Preview image");
    refillList(previewList_, previews);
    selectEntry(previewList_, -1);
    // The character entries of the scene menus carry the profile's names.
    for (QMenu* m : sceneMenu_->findChildren<QMenu*>())
        if (m->property("characters").toBool()) {
            const QList<QAction*> actions = m->actions();
            // Only the first thirteen actions, ids 20 to 32; the "previous face" entry keeps its
            // caption.
            for (int i = 0; i < actions.size() && i < 13; ++i)
                actions[i]->setText(qs(sl::sceneCharacterCaption(project->profile, 20 + i)));
        }
    const std::vector<std::string>& names = project->profile.lists.Character;
    const QList<QAction*> colours = textColorMenu_->actions();
    // The character id each colour entry names, indexed like the menu's actions; entries below 20
    // get no name.
    static const int colourCharacter[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, -1, 0, 31, 32, -1};
    for (int i = 0; i < colours.size() && i < 16; ++i) {
        QAction* a = colours[i];
        if (a->isSeparator() || colourCharacter[i] < 20)
            continue;
        const size_t n = static_cast<size_t>(colourCharacter[i] - 20);
        // The previous suffix is cut off first, so calling setProject again replaces the names
        // rather than appending them.
        const QString base = a->text().left(a->text().size() - a->property("named").toString().size());
        // Example: entry 13 maps to id 31, giving n = 11, so its suffix is " (name 11) (VR2)", or
        // only " (VR2)" when the profile has fewer names.
        const QString named = (n < names.size() ? QStringLiteral(" (%1)").arg(qs(names[n])) : QString()) +
                              (colourCharacter[i] >= 31 ? QStringLiteral(" (VR2)") : QString());
        a->setProperty("named", named);
        a->setText(base + named);
    }
    // Opening a briefing file is not offered for the Sl2 family.
    openButton_->setEnabled(project->family() != sl::GameFamily::Sl2);
    exportDialogTextButton_->setEnabled(true);
    setBriefingLoaded(project->briefingLoaded);
}

void BriefingTab::setBriefingLoaded(bool loaded) {
    for (QWidget* w : std::initializer_list<QWidget*>{exportXmlButton_, saveButton_, lineList_, missionList_,
                                                      systemList_, conversationList_})
        w->setEnabled(loaded);
    // The scene tests are never offered for system 0.
    testButton_->setEnabled(loaded && doc_.selection().system != 0);
}

int BriefingTab::conversation() const {
    // The item data, not the row, gives the conversation index; -1 when nothing is chosen.
    return conversationList_->currentIndex() < 0 ? -1 : conversationList_->currentData().toInt();
}

int BriefingTab::line() const {
    return lineList_->currentIndex() < 0 ? -1 : lineList_->currentData().toInt();
}

void BriefingTab::selectionFromLists() {
    // Only conversation and line are taken from the lists; system and mission stay as the document
    // has them.
    sl::Selection sel = doc_.selection();
    sel.conversation = conversation();
    sel.line = line();
    doc_.setSelection(sel);
}

void BriefingTab::setEditing(bool conversations, bool lines) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{conversationList_, addConversationsButton_, editTextButton_})
        w->setEnabled(conversations);
    for (QWidget* w : std::initializer_list<QWidget*>{lineList_, editGroup_, addLineButton_})
        w->setEnabled(lines);
}

// The top bar's system and mission; the tab follows them, and an undo's
// conversation and line.
void BriefingTab::followSelection() {
    if (!project_)
        return;
    // A copy: showing the lists below moves the document's selection on.
    const sl::Selection sel = doc_.selection();
    // Kept in step with setBriefingLoaded's rule, since the system may have changed.
    testButton_->setEnabled(project_->briefingLoaded && sel.system != 0);
    // The hidden lists show the selection; what the tab last showed decides what to rebuild.
    if (shownSystem_ != sel.system) {
        selectEntry(systemList_, sel.system);
        onSystemChosen();
        // onSystemChosen takes conversation and line from the selection itself, so no lower level
        // needs checking.
        return;
    }
    if (shownMission_ != sel.mission) {
        selectEntry(missionList_, sel.mission);
        renamePreviewEntries();
        onMissionChosen();
        return;
    }
    // A conversation or line that is not listed (not active) cannot be shown:
    // the document takes what the lists show, so edits land where they show.
    if (sel.conversation != conversation()) {
        const int entry = sel.conversation >= 0 ? conversationList_->findData(sel.conversation) : -1;
        if (entry < 0) {
            selectionFromLists();
            return;
        }
        selectEntry(conversationList_, entry);
        // The wanted line stays chosen if the conversation lists it.
        showConversation(sel.line);
        return;
    }
    if (sel.line != line()) {
        const int entry = sel.line >= 0 ? lineList_->findData(sel.line) : -1;
        if (entry < 0) {
            selectionFromLists();
            return;
        }
        selectEntry(lineList_, entry);
        onLineChosen();
    }
}

void BriefingTab::onSystemChosen() {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    // The system comes from the document, not from the hidden list.
    const int s = doc_.selection().system;
    shownSystem_ = s;
    refillList(missionList_, sourceMissionNames(s, l.MaxMission));
    // An out-of-range system, such as -1, empties the lists and writes -1 for conversation and
    // line back into the selection.
    if (s > l.MaxSystem || s < 0) {
        setEditing(false, false);
        importConversationButton_->setEnabled(false);
        selectEntry(missionList_, -1);
        refillList(conversationList_, {});
        refillList(lineList_, {});
        selectionFromLists();
        return;
    }
    // Clamps only the hidden list's entry: with five entries, mission 7 shows entry 4 and mission
    // -1 shows entry 0; onMissionChosen still reads the document's mission.
    selectEntry(missionList_, std::min(std::max(doc_.selection().mission, 0), missionList_->count() - 1));
    renamePreviewEntries();
    onMissionChosen();
    // System 0's fixed blocks take no added conversations or lines; this follows onMissionChosen,
    // which may have enabled them.
    if (s == 0) {
        addConversationsButton_->setEnabled(false);
        addLineButton_->setEnabled(false);
    }
    importBriefingButton_->setEnabled(s != 0);
    importConversationButton_->setEnabled(conversationList_->count() > 0);
}

void BriefingTab::onMissionChosen() {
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
        importConversationButton_->setEnabled(false);
        refillList(lineList_, {});
        selectionFromLists();
        return;
    }
    editGroup_->setEnabled(true);
    // When the wanted conversation is not listed, for example -1, the first entry is shown and its
    // first line chosen.
    const int wanted = conversationList_->findData(wantedConversation);
    selectEntry(conversationList_, wanted >= 0 ? wanted : conversationList_->count() ? 0 : -1);
    showConversation(wanted >= 0 ? wantedLine : -1);
    // A conversation without active lines leaves nothing to edit.
    if (line() < 0) {
        lineList_->setEnabled(false);
        editGroup_->setEnabled(false);
    }
    importConversationButton_->setEnabled(conversationList_->count() > 0);
    importBriefingButton_->setEnabled(s != 0);
    if (s == 0) {
        addConversationsButton_->setEnabled(false);
        addLineButton_->setEnabled(false);
    }
}

void BriefingTab::fillConversations(const std::vector<sl::ListedConversation>& listed) {
    // No signals reach the tab while the list is rebuilt.
    const QSignalBlocker block(conversationList_);
    conversationList_->clear();
    for (const sl::ListedConversation& c : listed)
        conversationList_->addItem(qs(c.label), c.conversation);
}

void BriefingTab::onConversationChosen() {
    showConversation(-1);
}

void BriefingTab::showConversation(int wantedLine) {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const int s = doc_.selection().system, m = doc_.selection().mission, c = conversation();
    {
        const QSignalBlocker block(lineList_);
        lineList_->clear();
        if (s >= 0 && m >= 0 && c >= 0 && s <= l.MaxSystem && m <= l.MaxMission && c <= l.MaxBriefing &&
            project_->briefing->conversation(s, m, c).Active) {
            int n = 0;
            const sl::ConversionBlock& block = project_->briefing->conversation(s, m, c);
            for (int k : sl::activeLines(block, l))
                lineList_->addItem(lineEntry(n++, block.Lines[static_cast<size_t>(k)].Text), k);
        }
    }
    if (c < 0) {
        setEditing(false, false);
        // Without a conversation, adding is offered only for a mission in range of a system other
        // than 0.
        addConversationsButton_->setEnabled(s != 0 && s >= 0 && s <= l.MaxSystem && m >= 0 &&
                                            m <= l.MaxMission);
        importConversationButton_->setEnabled(false);
        selectionFromLists();
        drawPreview();
        return;
    }
    setEditing(true, true);
    importConversationButton_->setEnabled(true);
    // A wanted line that is no longer listed falls back to the first line.
    const int wanted = wantedLine >= 0 ? lineList_->findData(wantedLine) : -1;
    selectEntry(lineList_, wanted >= 0 ? wanted : lineList_->count() ? 0 : -1);
    onLineChosen();
}

void BriefingTab::onLineChosen() {
    if (!project_)
        return;
    // The selection is written first, so the bindings below read the line the list shows.
    selectionFromLists();
    const int k = line();
    // With no valid line, editing is switched off, but the preview is still drawn for the
    // conversation.
    if (k < 0 || k > project_->limits().MaxBriefingConversation) {
        editGroup_->setEnabled(false);
        lineList_->setEnabled(false);
        addLineButton_->setEnabled(false);
        drawPreview();
        return;
    }
    // Fills every bound field from the newly selected line.
    table_->showAll();
    drawPreview();
    importConversationButton_->setEnabled(conversationList_->count() > 0);
    if (doc_.selection().system == 0) {
        addConversationsButton_->setEnabled(false);
        importConversationButton_->setEnabled(false);
    }
}

const sl::DialogLine& BriefingTab::currentLine() const {
    // Valid only while the selection points at an existing line; fieldChanged calls it only after
    // the changed reference matched the current line and a line entry is chosen.
    const sl::Selection& s = doc_.selection();
    return project_->briefing->conversation(s.system, s.mission, s.conversation)
        .Lines[static_cast<size_t>(s.line)];
}

void BriefingTab::fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) {
    // A waypoint's new name goes to the preview entry of the same index, for the mission on screen
    // only.
    if (key.field == sl::Field::NavName) {
        const sl::Selection& sel = doc_.selection();
        if (ref.system == sel.system && ref.mission == sel.mission && ref.item < previewList_->count())
            previewList_->setItemText(ref.item, qs(project_->module->mission(ref.system, ref.mission)
                                                       .Spheres[static_cast<size_t>(ref.item)]
                                                       .Name));
        return;
    }
    // The preview draws the system's wingman, so that change redraws it.
    if (ref.scope == sl::Scope::CampaignSystem && key.field == sl::Field::Wingman) {
        drawPreview();
        return;
    }
    // Changes to any other line leave the tab as it is.
    if (ref.scope != sl::Scope::DialogLine || !(ref == doc_.currentRef(sl::Scope::DialogLine)))
        return;
    table_->show(key);
    if (key.field == sl::Field::LineText && lineList_->currentIndex() >= 0)
        lineList_->setItemText(lineList_->currentIndex(),
                               lineEntry(lineList_->currentIndex(), currentLine().Text));
    // Delay, commands, facial and lip-sync changes do not alter the preview.
    if (key.field == sl::Field::LineBackground || key.field == sl::Field::LineForeground ||
        key.field == sl::Field::LineText || key.field == sl::Field::LineTextColor)
        drawPreview();
}

void BriefingTab::renamePreviewEntries() {
    const sl::Selection& sel = doc_.selection();
    const sl::Limits& l = project_->limits();
    if (!sel.hasMission(l))
        return;
    // Only waypoint entries are renamed; the "Preview image" entry after them keeps its caption.
    for (int n = 0; n <= l.MaxWeypoint && n < previewList_->count(); ++n)
        previewList_->setItemText(
            n, qs(project_->module->mission(sel.system, sel.mission).Spheres[static_cast<size_t>(n)].Name));
}

void BriefingTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (previewStale_)
        drawPreview();
}

void BriefingTab::drawPreview() {
    // A tab page behind another draws when it comes to the front.
    if (!isVisibleTo(window())) {
        previewStale_ = true;
        return;
    }
    previewStale_ = false;
    previewList_->hide();
    backgroundSpin_->show();
    if (!project_)
        return;
    const int s = doc_.selection().system;
    // System 0's scenes are told apart by the block the top bar shows.
    const int c = s == 0 ? doc_.selection().mission : conversation();
    const int wingman =
        s >= 0 && s <= project_->limits().MaxSystem ? project_->campaign->system(s).Branch.Wingman : 0;
    const sl::PreviewScene scene =
        sl::briefingPreview(project_->profile.ImageDir, s, line() < 0 ? -1 : c, backgroundSpin_->value(),
                            foregroundSpin_->value(), wingman, project_->ProjectGameIndex);
    preview_->draw(programDir_, scene);
    const int m = doc_.selection().mission, k = line(), sc = conversation();
    const sl::Limits& l = project_->limits();
    // Text is shown only when every index is in range; otherwise the preview gets empty text and
    // colour -1.
    if (s >= 0 && m >= 0 && sc >= 0 && k >= 0 && s <= l.MaxSystem && m <= l.MaxMission &&
        sc <= l.MaxBriefing && k <= l.MaxBriefingConversation) {
        const sl::DialogLine& shown =
            project_->briefing->conversation(s, m, sc).Lines[static_cast<size_t>(k)];
        preview_->showText(qs(shown.Text), shown.TextColor);
    } else {
        preview_->showText(QString(), -1);
    }
    // For a navigation-map scene, the background value is shown as a choice in the waypoint list
    // in the spin box's place.
    if (scene.navigationMap && line() >= 0) {
        backgroundSpin_->hide();
        previewList_->show();
        const sl::ItemRef ref = doc_.currentRef(sl::Scope::DialogLine);
        showListValue(previewList_,
                      std::get<int32_t>(sl::readField(*project_, ref, {sl::Field::LineBackground})),
                      backgroundLabel_, &prompts_);
    }
}

void BriefingTab::onPreviewEntryChosen() {
    // Only takes effect while conversation 0 is shown with foreground 4.
    if (!project_ || conversation() != 0 || foregroundSpin_->value() != 4)
        return;
    const int entry = previewList_->currentIndex();
    const bool none = sl::standsForNoValue(ss(previewList_->currentText()));
    // The entry index is stored as the background: "Weypoint 3" stores 3, "Preview image" stores
    // MaxWeypoint + 1, and an entry standing for no value stores -1.
    doc_.setField(doc_.currentRef(sl::Scope::DialogLine), {sl::Field::LineBackground}, none ? -1 : entry,
                  false);
}

void BriefingTab::addConversations() {
    const sl::Selection& sel = doc_.selection();
    if (!project_ || !sel.hasMission(project_->limits()))
        return;
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartBriefing);
    // Nothing is recorded when addConversations adds none.
    const std::vector<int> added = sl::addConversations(*content.briefing);
    if (added.empty())
        return;
    // The conversations listed before stay in front, the added ones follow in
    // index order, and the first entry is shown with its lines.
    std::vector<sl::ListedConversation> order;
    // The list is read before the replacement, so the order is what was listed before the add.
    for (int i = 0; i < conversationList_->count(); ++i)
        order.push_back({conversationList_->itemData(i).toInt(), ss(conversationList_->itemText(i))});
    // A refused replacement leaves the list as it was.
    if (!doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Add conversations")))
        return;
    for (const sl::ListedConversation& c :
         sl::listedConversations(*project_->briefing, project_->limits(), sel.system, sel.mission))
        if (std::find(added.begin(), added.end(), c.conversation) != added.end())
            order.push_back(c);
    fillConversations(order);
    selectEntry(conversationList_, conversationList_->count() ? 0 : -1);
    onConversationChosen();
}

void BriefingTab::addLine() {
    const sl::Selection& sel = doc_.selection();
    const int c = conversation();
    if (!project_ || !sel.hasMission(project_->limits()) || c < 0 || c > project_->limits().MaxBriefing)
        return;
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartBriefing);
    // The line is added to the captured copy of the conversation; when addLine returns none, no
    // undo step is made.
    const std::optional<int> added =
        sl::addLine((*content.briefing)[static_cast<size_t>(c)], project_->limits());
    if (!added)
        return;
    // The entry is remembered and chosen again after the replacement, which may rebuild the list;
    // showConversation then selects the new line.
    const int entry = conversationList_->currentIndex();
    doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Add line"));
    selectEntry(conversationList_, entry);
    showConversation(*added);
}

void BriefingTab::openBriefingFile() {
    // loadGuard_, when set, may refuse the load, and nothing happens then.
    if (!project_ || (loadGuard_ && !loadGuard_()))
        return;
    const QString file =
        prompts_.openFileName(FileKind::Briefing, tr("Open briefing ini"),
                              QString::fromStdString(programDir_.string()), QStringLiteral("*.ini (*.ini)"));
    if (file.isEmpty())
        return;
    // Reading into a copy of the current briefing leaves the project unchanged when the read
    // throws.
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
    // After a load the tab starts again at system 0, mission 0.
    doc_.selectMission(0, 0);
    onSystemChosen();
}

void BriefingTab::saveBriefingFile() {
    if (!project_)
        return;
    const QString file = prompts_.saveFileName(FileKind::Briefing, tr("Save briefing ini"),
                                               QString::fromStdString(programDir_.string()),
                                               QStringLiteral("*.ini (*.ini)"), QStringLiteral("ini"));
    if (file.isEmpty())
        return;
    try {
        // A failed save reports its error and changes nothing in the project.
        sl::SaveBriefingFile(file.toStdString(), *project_->briefing, project_->limits());
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
    }
}

} // namespace slgui

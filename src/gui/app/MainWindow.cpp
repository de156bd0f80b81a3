/*
 * Builds the editor's main window and drives a project's life through it: new, open, save and
 * close, and the top bar's system and mission lists that follow the document's selection. A
 * ProjectDocument holds the project, its selection and its undo stack. The window reacts to its
 * signals, and the tabs, ExportRunner, TemplateCommands and Autosave all work on that same
 * document. Loading runs under loadGuarded, so a failing read leaves the open project untouched;
 * adoptProject then builds the lazy tabs, swaps the project in and enables the controls. Each
 * caption is set by a callback stored in captions_ that calls tr whenever it runs.
 */
#include "gui/app/MainWindow.h"

#include "core/ini/IniDocument.h"
#include "core/project/ProjectLoader.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"
#include "gui/app/Autosave.h"
#include "gui/app/ExeSettingsViewer.h"
#include "gui/app/ExportRunner.h"
#include "gui/app/GameDialogs.h"
#include "gui/app/PaintView.h"
#include "gui/app/RunGameDialog.h"
#include "gui/app/SettingsDialog.h"
#include "gui/authoring/TemplateCommands.h"
#include "gui/campaign_briefing/BriefingImportDialogs.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/CampaignTab.h"
#include "gui/campaign_briefing/DialogTextWindow.h"
#include "gui/common/Captions.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Icons.h"
#include "gui/common/Launcher.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/UndoKeys.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/MissionImportDialog.h"
#include "gui/mission/MissionTab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <system_error>

namespace slgui {

namespace fs = std::filesystem;

// The order of construction matters. buildToolBar runs first because readSettings walks ToolBar1's
// actions. templates_ must exist before readSettings sets its file size limit. ExportRunner and
// Autosave come after readSettings has filled games_.
MainWindow::MainWindow(fs::path programDir, Prompts& prompts, Launcher& launcher, QWidget* parent)
    : QMainWindow(parent), programDir_(std::move(programDir)), prompts_(prompts), launcher_(launcher) {
    setObjectName(QStringLiteral("TForm1"));
    doc_ = new ProjectDocument(this);
    buildToolBar();

    auto* central = new QWidget;
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(buildTopBar());
    tabs_ = named(new QTabWidget, "PageControl2");
    missionSheet_ = named(new QWidget, "TabSheet6");
    auto* missionLayout = new QVBoxLayout(missionSheet_);
    missionLayout->setContentsMargins(0, 0, 0, 0);
    // Only the mission tab is made now. The campaign and briefing tabs wait for buildProjectTabs.
    missionTab_ = new MissionTab(*doc_, prompts_, QString::fromStdString(programDir_.string()));
    missionLayout->addWidget(missionTab_);
    // The campaign and briefing tabs are filled with the first project (buildProjectTabs).
    campaignSheet_ = named(new QWidget, "TabSheet4");
    new QVBoxLayout(campaignSheet_);
    briefingSheet_ = named(new QWidget, "TabSheet7");
    new QVBoxLayout(briefingSheet_);
    tabs_->addTab(missionSheet_, QString());
    tabs_->addTab(campaignSheet_, QString());
    tabs_->addTab(briefingSheet_, QString());
    captions_.add([this] {
        tabs_->setTabText(tabs_->indexOf(missionSheet_), tr("Mission"));
        tabs_->setTabText(tabs_->indexOf(campaignSheet_), tr("Campagins"));
        tabs_->setTabText(tabs_->indexOf(briefingSheet_), tr("Briefing"));
    });
    // The tabs and the top bar stay disabled until adoptProject enables them.
    tabs_->setEnabled(false);
    v->addWidget(tabs_, 1);
    setCentralWidget(central);

    // The other windows are made when first needed (MainWindowDialogs.cpp).
    runDialog_ = new RunGameDialog(this);
    templates_ = new TemplateCommands(*doc_, prompts_, programDir_, games_.settings.MissionConvert, this);

    std::error_code ec;
    // The error_code overload does not throw, so a failure to create the Export folder is silently
    // ignored.
    fs::create_directories(sl::resolvePath(programDir_, "Export"), ec);
    readSettings();

    // ExportRunner keeps references to games_ and runDialog_, which both live as long as the
    // window.
    exportRunner_ = new ExportRunner(*doc_, games_, programDir_, prompts_, launcher_, *runDialog_, this);
    connect(exportRunner_, &ExportRunner::runDialogRequested, this, &MainWindow::showRunDialog);
    // Status reports stay in the status bar for 8000 ms, the same time every message in this
    // window uses.
    connect(exportRunner_, &ExportRunner::status, this,
            [this](const QString& text) { statusBar()->showMessage(text, 8000); });
    connect(missionTab_, &MissionTab::testMissionRequested, exportRunner_, &ExportRunner::testMission);
    connect(missionTab_, &MissionTab::missionImportRequested, this, [this](bool shipsOnly) {
        missionImportDialog()->prepare(shipsOnly ? MissionImportDialog::Mode::Ships
                                                 : MissionImportDialog::Mode::Mission);
        showDialog(missionImportDialog(), modalRunDialog_);
    });
    connect(exeSettingsButton_, &QToolButton::clicked, this, &MainWindow::showExeSettings);
    connect(missionTab_, &MissionTab::paintViewRequested, this, &MainWindow::showPaintView);
    connect(exportTextsAction_, &QAction::triggered, exportRunner_, &ExportRunner::exportDialogueTexts);
    connect(missionTab_, &MissionTab::toolsMenuRequested, templates_, &TemplateCommands::showToolsMenu);
    connect(missionTab_, &MissionTab::templatesMenuRequested, templates_,
            &TemplateCommands::showTemplatesMenu);
    // A bulk step shows the mission it changed, never another one of its system.
    for (auto done : {&TemplateCommands::routeLoaded, &TemplateCommands::missionGenerated})
        connect(templates_, done, this, [this] {
            // The mission tab reloads first, then the top bar is synced to the selection the bulk
            // step left.
            missionTab_->ReloadMission();
            followSelection();
        });
    connect(exportAllAction_, &QAction::triggered, exportRunner_, &ExportRunner::exportAllChosen);
    connect(exportModuleAction_, &QAction::triggered, exportRunner_, &ExportRunner::exportAndPackModule);
    connect(exportBriefingAction_, &QAction::triggered, exportRunner_, &ExportRunner::exportBriefing);
    connect(exportCampaignAction_, &QAction::triggered, exportRunner_, &ExportRunner::exportCampaign);
    connect(exportModuleAndTestAction_, &QAction::triggered, exportRunner_,
            &ExportRunner::exportModuleAndTest);
    connect(exportAllAndTestAction_, &QAction::triggered, exportRunner_, &ExportRunner::exportAllAndTest);
    connect(testMissionAction_, &QAction::triggered, exportRunner_, &ExportRunner::testMission);
    tabs_->setCurrentWidget(missionSheet_);
    // Switching tabs keeps the current page number in the selection. Without a project the switch
    // changes nothing in the document.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (doc_->project())
            doc_->selectPage(tab, doc_->selection().page);
    });
    connect(doc_, &ProjectDocument::selectionChanged, this, &MainWindow::followSelection);
    connect(doc_, &ProjectDocument::modifiedChanged, this, &MainWindow::updateStatus);
    connect(doc_, &ProjectDocument::changed, this, [this](const sl::ItemRef& ref, sl::FieldKey key) {
        // System names show in the top bar.
        // Position P names system P; the entry in front stands for system 0.
        if (key.field == sl::Field::SystemName && ref.system >= 1 && ref.system < systemList_->count())
            systemList_->setItemText(
                ref.system, qs(project()->module->Systems[static_cast<size_t>(ref.system)].Header.Name));
    });
    // Recovery copies go to the Recovery folder under the program folder, at the interval set in
    // AutosaveSeconds.
    autosave_ =
        new Autosave(*doc_, sl::resolvePath(programDir_, "Recovery"), games_.settings.AutosaveSeconds, this);
    connect(autosave_, &Autosave::failed, this, [this](const QString& text) {
        statusBar()->showMessage(tr("Recovery copy not written: %1").arg(text), 8000);
    });
    buildMenus();
    buildDocks();
    setUpFileGuard();
    // updateStatus returns early while statusFile_ is null, because modifiedChanged is connected
    // above before this label exists.
    statusFile_ = new QLabel;
    statusBar()->addPermanentWidget(statusFile_);
    updateStatus();
    buildDesktop();
    SetInterfaceLanguage(language_);
}

// Before a project is open the tabs are disabled and only the mission tab's
// first page shows, so the start builds neither the other tabs nor the other
// pages: they are made with the first project, or when asked for (the caption
// dump, tests).
void MainWindow::buildProjectTabs() {
    // This runs on every call. The early return below only guards the campaign and briefing tabs,
    // which a non-null campaignTab_ marks as built.
    missionTab_->buildPages();
    if (campaignTab_)
        return;
    campaignTab_ = new CampaignTab(*doc_, prompts_);
    // A campaign load goes ahead when the campaign part is unchanged, or when maybeSave says the
    // changes were saved or discarded. Cancelling stops the load.
    campaignTab_->setLoadGuard([this] { return !doc_->isModified(PartCampaign) || maybeSave(); });
    connect(campaignTab_, &CampaignTab::renameSystemRequested, this, &MainWindow::renameSystem);
    campaignSheet_->layout()->addWidget(campaignTab_);
    briefingTab_ = new BriefingTab(*doc_, prompts_);
    briefingTab_->setLoadGuard([this] { return !doc_->isModified(PartBriefing) || maybeSave(); });
    briefingSheet_->layout()->addWidget(briefingTab_);
    // applyTabSettings does nothing until campaignTab_ exists, so the settings are applied here,
    // right after the tab is made.
    applyTabSettings();
    briefingTab_->setGames(&games_);
    connect(briefingTab_, &BriefingTab::conversationImportRequested, this, [this] {
        briefingTab_->onLineChosen();
        conversationImportDialog()->prepare();
        showDialog(conversationImportDialog(), modalRunDialog_);
    });
    connect(briefingTab_, &BriefingTab::briefingImportRequested, this, [this] {
        briefingImportDialog()->prepare();
        showDialog(briefingImportDialog(), modalRunDialog_);
    });
    connect(briefingTab_, &BriefingTab::editTextRequested, this, [this] {
        textDialog()->prepare();
        showDialog(textDialog(), modalRunDialog_);
    });
    connect(briefingTab_, &BriefingTab::sceneTestRequested, exportRunner_, &ExportRunner::testScene);
    // Splitter positions are restored only once the tabs sit in their sheets.
    restoreSplitters(campaignTab_);
    restoreSplitters(briefingTab_);
}

// The accessor builds the tabs on demand, so callers get them even before any project is open.
CampaignTab* MainWindow::campaignTab() {
    buildProjectTabs();
    return campaignTab_;
}

BriefingTab* MainWindow::briefingTab() {
    buildProjectTabs();
    return briefingTab_;
}

void MainWindow::applyTabSettings() {
    if (!campaignTab_)
        return;
    const sl::EditorSettings& s = games_.settings;
    campaignTab_->setFacesAnimated(s.AnimFaces);
    // Every file the windows read is held to the same size limit.
    campaignTab_->setMaxFileBytes(s.MaxFileBytes);
}

sl::Project* MainWindow::project() const {
    return doc_->project();
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("FileMenu"));
    captions_.add([this, file] { file->setTitle(tr("&File")); });
    // caption and comment are kept as raw pointers and translated each time the callback runs.
    // They must therefore be literals marked for extraction, such as QT_TR_NOOP.
    auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence key, auto slot,
                      const char* comment = nullptr) {
        QAction* a = menu->addAction(QString());
        captions_.add([this, a, caption, comment] { a->setText(tr(caption, comment)); });
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(file, "ActionNew", QT_TR_NOOP("New..."), QKeySequence::New, [this] { newProject(); });
    add(file, "ActionOpen", QT_TR_NOOP("Open..."), QKeySequence::Open, [this] { openProject(); });
    QAction* saveAction = add(file, "ActionSave", QT_TR_NOOP("Save"), QKeySequence::Save, [this] { save(); });
    QAction* saveAs = add(file, "ActionSaveAs", QT_TR_NOOP("Save as..."),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveProject(); });
    file->addSeparator();
    // The File menu speaks the interface language; the export menu's entry of
    // the same words is a given caption.
    static const struct {
        const char* source;
        const char* comment;
    } testCaption = QT_TRANSLATE_NOOP3("slgui::MainWindow", "Test mission", "File menu");
    QAction* test = add(
        file, "ActionTestMission", testCaption.source, QKeySequence(Qt::Key_F9),
        [this] { exportRunner_->testMission(); }, testCaption.comment);
    file->addSeparator();
    add(file, "ActionQuit", QT_TR_NOOP("Quit"), QKeySequence::Quit, [this] { close(); });
    // Save, Save as and Test mission are enabled by the first projectReplaced; no code here
    // disables them again.
    for (QAction* a : {saveAction, saveAs, test})
        a->setEnabled(false);
    connect(doc_, &ProjectDocument::projectReplaced, this, [saveAction, saveAs, test] {
        for (QAction* a : {saveAction, saveAs, test})
            a->setEnabled(true);
    });

    QMenu* edit = menuBar()->addMenu(QString());
    edit->setObjectName(QStringLiteral("EditMenu"));
    captions_.add([this, edit] { edit->setTitle(tr("&Edit")); });
    // Not the stack's own actions: their "Undo" prefix is fixed when they are
    // made, and the step names must follow the language.
    QUndoStack* stack = doc_->undoStack();
    undoAction_ = new QAction(this);
    QAction* undo = undoAction_;
    undo->setObjectName(QStringLiteral("ActionUndo"));
    // The same keys on every desktop (the platform's list adds keys such as F14).
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    undo->setEnabled(stack->canUndo());
    connect(undo, &QAction::triggered, stack, &QUndoStack::undo);
    connect(stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, this, &MainWindow::updateUndoTexts);
    redoAction_ = new QAction(this);
    QAction* redo = redoAction_;
    redo->setObjectName(QStringLiteral("ActionRedo"));
    redo->setEnabled(stack->canRedo());
    connect(redo, &QAction::triggered, stack, &QUndoStack::redo);
    connect(stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(stack, &QUndoStack::redoTextChanged, this, &MainWindow::updateUndoTexts);
    // The texts are set once the stack's text signals are connected, so the actions start as plain
    // "Undo" and "Redo" or with the current step name.
    updateUndoTexts();
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    new UndoKeys(this, undo, redo);
    edit->addSeparator();
    // The top bar's system, renamed in one step; also from the list's own menu.
    QAction* rename = add(edit, "ActionRenameSystem", QT_TR_NOOP("Rename system..."),
                          QKeySequence(Qt::Key_F2), [this] { renameSystem(doc_->selection().system); });
    rename->setEnabled(false);
    connect(doc_, &ProjectDocument::projectReplaced, rename, [rename] { rename->setEnabled(true); });
    // With ActionsContextMenu, the rename action also appears in the system list's right-click
    // menu.
    systemList_->addAction(rename);
    systemList_->setContextMenuPolicy(Qt::ActionsContextMenu);

    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
    captions_.add([this] { viewMenu_->setTitle(tr("&View")); });
}

// An undo step named "Mission reset" gives "Undo Mission reset". An empty step name gives just
// "Undo".
void MainWindow::updateUndoTexts() {
    const QUndoStack* stack = doc_->undoStack();
    const QString undo = stack->undoText(), redo = stack->redoText();
    undoAction_->setText(undo.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undo));
    redoAction_->setText(redo.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redo));
}

// Shows, for example, "mission.ini *" for a modified file or "(not saved yet)" for a new project,
// with " [read-only]" appended when the document is read-only. The tooltip carries the full path.
void MainWindow::updateStatus() {
    if (!statusFile_)
        return;
    if (!project()) {
        statusFile_->clear();
        return;
    }
    const QString name =
        doc_->fileName().isEmpty() ? tr("(not saved yet)") : QFileInfo(doc_->fileName()).fileName();
    statusFile_->setText((doc_->isModified() ? name + QStringLiteral(" *") : name) +
                         (doc_->isReadOnly() ? tr(" [read-only]") : QString()));
    statusFile_->setToolTip(doc_->fileName());
}

// When prepareSave refuses, the result is read from the document: true only when it is now
// unmodified under a name other than file.
bool MainWindow::saveTo(const QString& file) {
    // A save refused, cancelled or done under another name (Save as) stops here.
    if (!prepareSave(file))
        return !doc_->isModified() && doc_->fileName() != file;
    // If SaveProject throws, the error is shown and the document keeps its old file name and its
    // modified state.
    try {
        sl::SaveProject(file.toStdString(), *project());
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
        return false;
    }
    // The recovery copy is discarded only after a successful write, because the saved file is now
    // the current state.
    doc_->setFileName(file);
    doc_->markSaved(PartAll);
    fileWritten(file);
    autosave_->discard();
    updateStatus();
    statusBar()->showMessage(tr("Saved %1").arg(file), 8000);
    return true;
}

// A project with no file name goes through the Save as dialog. saveProject returns nothing, so
// success is judged by whether the document is still modified.
bool MainWindow::save() {
    if (!project())
        return false;
    if (doc_->fileName().isEmpty()) {
        saveProject();
        return !doc_->isModified();
    }
    return saveTo(doc_->fileName());
}

// Returns true when the caller may go on: there is nothing to save, the save succeeded, or the
// changes were discarded. Cancel and any other choice return false.
bool MainWindow::maybeSave() {
    if (!project() || !doc_->isModified())
        return true;
    // Whole sentences: the new project's reads differently in Polish.
    const QString question = doc_->fileName().isEmpty()
                                 ? tr("Save changes to the new project?")
                                 : tr("Save changes to %1?").arg(QFileInfo(doc_->fileName()).fileName());
    switch (prompts_.askSave(question)) {
    case Prompts::SaveChoice::Save:
        return save();
    case Prompts::SaveChoice::Discard:
        return true;
    default:
        return false;
    }
}

// The window closes only when maybeSave allows it. The recovery copy is discarded and the layout
// saved only then.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    autosave_->discard();
    saveDesktop();
    event->accept();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildToolBar() {
    ToolBar1 = named(new QToolBar, "ToolBar1");
    captions_.add([this] { ToolBar1->setWindowTitle(tr("Toolbar")); });
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    auto button = [this](const char* name, const char* caption, const char* hint, Icon icon) {
        auto* b = named(new QToolButton, name);
        captions_.add([this, b, caption, hint] {
            b->setText(tr(caption));
            b->setToolTip(tr(hint));
        });
        b->setIcon(slgui::icon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        ToolBar1->addWidget(b);
        return b;
    };
    auto separator = [this](const char* name, bool visible) {
        QAction* a = ToolBar1->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        a->setVisible(visible);
    };
    newButton_ = button("ToolButton1", QT_TR_NOOP("New"), QT_TR_NOOP("New project"), Icon::New);
    openButton_ =
        button("ToolButton3", QT_TR_NOOP("Open ini module"), QT_TR_NOOP("Open project"), Icon::Open);
    saveButton_ = button("ToolButton4", QT_TR_NOOP("Save project"), QT_TR_NOOP("Save project"), Icon::Save);
    separator("ToolButton9", true);
    exportButton_ = button("ToolButton2", QT_TR_NOOP("Export"), QT_TR_NOOP("Export and test"), Icon::Export);
    // InstantPopup makes a click open the export menu instead of running an action.
    exportButton_->setPopupMode(QToolButton::InstantPopup);
    exportMenu_ = named(new QMenu(this), "PopupMenu7");
    auto item = [this](const char* name, const char* caption) {
        QAction* a = exportMenu_->addAction(QString());
        captions_.add([this, a, caption] { a->setText(tr(caption)); });
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    exportAllAction_ = item("MenuItem136", QT_TR_NOOP("Eksportuj wszystko"));
    exportModuleAction_ = item("MenuItem137", QT_TR_NOOP("Eksoprtuj MODULE.*"));
    exportBriefingAction_ = item("MenuItem138", QT_TR_NOOP("Eksportuj BRIEFING.*"));
    exportCampaignAction_ = item("MenuItem139", QT_TR_NOOP("Eksportuj CAMP.*"));
    exportMenu_->addSeparator();
    exportModuleAndTestAction_ = item("MenuItem141", QT_TR_NOOP("Eksportuj i testuj MODULE.*"));
    exportAllAndTestAction_ = item("MenuItem142", QT_TR_NOOP("Eksportuj wszystko i testuj"));
    testMissionAction_ = item("MenuItem143", QT_TR_NOOP("Test mission"));
    exportMenu_->addSeparator();
    exportTextsAction_ = item("MenuItem179", QT_TR_NOOP("Eksportuj wszystkie dialogi do plikow tekstowych"));
    // ApplyGameLayout enables the briefing and campaign exports later, and only for projects that
    // are not of the Sl2 family.
    exportBriefingAction_->setEnabled(false);
    exportCampaignAction_->setEnabled(false);
    exportButton_->setMenu(exportMenu_);
    saveLanguageButton_ = button("ToolButton5", QT_TR_NOOP("Save Lang"),
                                 QT_TR_NOOP("Save captions for translation"), Icon::Captions);
    importButton_ = button("ToolButton6", QT_TR_NOOP("Importuj"), QT_TR_NOOP("Import"), Icon::Import);
    separator("ToolButton10", true);
    settingsButton_ = button("ToolButton7", QT_TR_NOOP("Opcje"), QT_TR_NOOP("Settings"), Icon::Settings);
    exeSettingsButton_ = button("ToolButton8", QT_TR_NOOP("EXE"),
                                QT_TR_NOOP("Settings of the game executable"), Icon::Executable);
    separator("ToolButton11", false);
    separator("ToolButton12", true);
    aboutButton_ = button("ToolButton13", QT_TR_NOOP("Info"), QT_TR_NOOP("About"), Icon::About);

    // Start state: only New, Open, Opcje and Info are usable.
    exportButton_->setEnabled(false);
    saveButton_->setEnabled(false);
    // These buttons are hidden through the toolbar's action for each widget, because the toolbar
    // shows or hides the widget according to that action's visibility.
    for (QToolButton* hidden : {importButton_, exeSettingsButton_})
        for (QAction* a : ToolBar1->actions())
            if (ToolBar1->widgetForAction(a) == hidden)
                a->setVisible(false);
    exeSettingsButton_->setEnabled(false);

    connect(newButton_, &QToolButton::clicked, this, [this] { newProject(); });
    connect(openButton_, &QToolButton::clicked, this, [this] { openProject(); });
    connect(saveButton_, &QToolButton::clicked, this, &MainWindow::saveProject);
    connect(settingsButton_, &QToolButton::clicked, this, [this] { openSettings(); });
    connect(aboutButton_, &QToolButton::clicked, this, &MainWindow::showAbout);
    connect(saveLanguageButton_, &QToolButton::clicked, this, &MainWindow::saveLanguageDump);
}

QWidget* MainWindow::buildTopBar() {
    topBar_ = named(new QWidget, "Panel4");
    auto* h = new QHBoxLayout(topBar_);
    h->setContentsMargins(0, 0, 0, 0);
    systemList_ = makeList("ComboBox16");
    // Wide enough for most names; longer ones show in full in the open list.
    systemList_->setMinimumContentsLength(18);
    missionList_ = makeList("ComboBox17");
    missionList_->setMinimumContentsLength(14);
    deleteMissionButton_ = named(new QToolButton, "SpeedButton43");
    captions_.add([this] { deleteMissionButton_->setToolTip(tr("Delete")); });
    deleteMissionButton_->setIcon(icon(Icon::Delete));
    deleteMissionButton_->setEnabled(false);
    auto* systemLabel = makeLabel("Label100", QString());
    captions_.add([this, systemLabel] { systemLabel->setText(tr("System")); });
    h->addWidget(systemLabel);
    h->addWidget(systemList_);
    h->addSpacing(12);
    auto* missionLabel = makeLabel("Label101", QString());
    captions_.add([this, missionLabel] { missionLabel->setText(tr("Mission")); });
    h->addWidget(missionLabel);
    h->addWidget(missionList_);
    h->addWidget(deleteMissionButton_);
    h->addStretch(1);
    topBar_->setEnabled(false);
    // activated fires only for choices made by the user, not for programmatic index changes, so
    // followSelection setting the lists does not loop back here.
    connect(systemList_, &QComboBox::activated, this, &MainWindow::onSystemChosen);
    connect(missionList_, &QComboBox::activated, this, &MainWindow::onMissionChosen);
    connect(deleteMissionButton_, &QToolButton::clicked, this, &MainWindow::deleteMission);
    return topBar_;
}

void MainWindow::readSettings() {
    // games_ is replaced as a whole. Objects that hold a reference to it, such as ExportRunner and
    // the briefing tab, see the new contents.
    games_ = sl::LoadGamesConfig(programDir_);
    // An unreadable game table leaves the editor with its defaults; say why.
    if (!games_.problem.empty())
        prompts_.error(qs(games_.problem));
    const sl::EditorSettings& s = games_.settings;
    language_ = qs(s.Lang);
    // The Save Lang button is shown only when ConvertLang is set.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == saveLanguageButton_)
            a->setVisible(s.ConvertLang);
    // Only windows already made are updated here.
    if (settingsDialog_)
        applySettings(*settingsDialog_);
    applyTabSettings();
    templates_->setMaxFileBytes(s.MaxFileBytes);
    if (textDialog_)
        textDialog_->setMaxFileBytes(s.MaxFileBytes);
}

// Passes the open project's game and DefaultSl1Test along with the load. Without a project, both
// stay at their defaults.
sl::LoadContext MainWindow::loadContext() const {
    sl::LoadContext ctx;
    ctx.programDir = programDir_;
    ctx.games = &games_;
    if (project()) {
        ctx.gameBefore = project()->profile.Game;
        ctx.defaultSl1TestBefore = project()->profile.DefaultSl1Test;
    }
    return ctx;
}

namespace {

// indexes is overwritten with the offered table indexes, and names follow in the same order,
// matching the dialogs' parallel setGames.
QStringList offeredNames(const sl::GamesConfig& games, std::vector<int>& indexes) {
    indexes = games.offeredGames();
    QStringList names;
    for (int i : indexes)
        names << qs(games.SlTypes[static_cast<size_t>(i)].Game);
    return names;
}

} // namespace

// If the user cancels in maybeSave, the current project stays and no dialog appears.
void MainWindow::newProject(bool modal) {
    if (!maybeSave())
        return;
    std::vector<int> indexes;
    const QStringList names = offeredNames(games_, indexes);
    newDialog()->setGames(names, indexes);
    showDialog(newDialog(), modal);
}

void MainWindow::openProject(bool modal) {
    if (!maybeSave())
        return;
    std::vector<int> indexes;
    const QStringList names = offeredNames(games_, indexes);
    openDialog()->setGames(names, indexes);
    openDialog()->setInitialDir(QString::fromStdString(programDir_.string()));
    showDialog(openDialog(), modal);
}

void MainWindow::openSettings(bool modal) {
    showDialog(settingsDialog(), modal);
}

void MainWindow::showAbout() {
    prompts_.message(tr("SL Mission Editor %1\n\nA mission, campaign and briefing editor for Starlance.\n"
                        "Written by the Starlance editor team.")
                         .arg(QStringLiteral(SLMED_VERSION)));
}

void MainWindow::showExeSettings() {
    exeSettingsViewer()->prepare();
    showDialog(exeSettingsViewer(), modalRunDialog_);
}

void MainWindow::showPaintView() {
    paintView()->drawFigure();
    showDialog(paintView(), modalRunDialog_);
}

void MainWindow::saveProject() {
    if (!project())
        return;
    // A saved project is offered under its own name, in the projects' folder.
    const QFileInfo saved(doc_->fileName());
    const QString dir =
        doc_->fileName().isEmpty() ? QString::fromStdString(programDir_.string()) : saved.absolutePath();
    const QString file = prompts_.saveFileName(FileKind::Project, tr("Save project", "file dialog title"),
                                               dir, QStringLiteral("*.ini (*.ini)"), QStringLiteral("ini"),
                                               doc_->fileName().isEmpty() ? QString() : saved.fileName());
    if (file.isEmpty())
        return;
    saveTo(file);
}

// bad_alloc is caught before std::exception, which it derives from, so it gets its own message. A
// failed callback, when given, replaces the generic error text.
bool MainWindow::loadGuarded(const std::function<bool()>& load,
                             const std::function<void(const std::exception&)>& failed) {
    // A load that fails for any reason leaves the open project as it was.
    try {
        return load();
    } catch (const std::bad_alloc&) {
        prompts_.error(tr("Not enough memory to load the project."));
    } catch (const std::exception& e) {
        if (failed)
            failed(e);
        else
            prompts_.error(errorText(e));
    }
    return false;
}

bool MainWindow::NewProject(int tableIndex) {
    // adoptProject runs inside the guard too, so an exception while taking over the new project is
    // reported like a load failure.
    return loadGuarded([&] {
        adoptProject(sl::NewProject(loadContext(), tableIndex), QString());
        return true;
    });
}

bool MainWindow::OpenProject(int tableIndex, const QString& file) {
    return openProjectFile(tableIndex, file, true);
}

// Works in stages: the file is read under the guard, the file is claimed only after the read
// succeeded, and then the project is adopted. With asItself false, the project is adopted without
// a file name.
bool MainWindow::openProjectFile(int tableIndex, const QString& file, bool asItself) {
    if (file.isEmpty())
        return false;
    std::unique_ptr<sl::Project> loaded;
    bool reopened = false;
    const auto read = [&] {
        loaded = sl::OpenProject(loadContext(), tableIndex, file.toStdString());
        return true;
    };
    // Suppose a project of table entry 2 is opened as entry 0. The named index 2 differs from 0,
    // so the user is asked, and on yes the file is opened again with 2. If that attempt fails as
    // well, its own named index equals its tableIndex, so the retries stop there.
    const auto failed = [&](const std::exception& e) {
        // A project of another game fails on its first record; its "[Config]"
        // says which game it is for.
        const auto named = sl::GameIndexNamedByProject(loadContext(), file.toStdString());
        if (!named || *named == tableIndex) {
            prompts_.error(errorText(e));
            return;
        }
        const QString game = qs(games_.SlTypes[static_cast<size_t>(*named)].Game);
        if (prompts_.question(
                tr("%1\n\nThis project is for %2; open it with that game?").arg(errorText(e), game)))
            reopened = openProjectFile(*named, file, asItself);
    };
    // A failed read returns the retry's result, which is false unless the user accepted and the
    // reopen succeeded.
    if (!loadGuarded(read, failed))
        return reopened;
    // When the file cannot be claimed, nothing is adopted and the old project stays.
    if (asItself && !claimFile(file))
        return false;
    return loadGuarded([&] {
        adoptProject(std::move(loaded), asItself ? file : QString());
        // A non-empty lockWarning_ replaces the "Opened" message and is then cleared, so it is
        // shown only for this open.
        statusBar()->showMessage(lockWarning_.isEmpty() ? tr("Opened %1").arg(file) : lockWarning_, 8000);
        lockWarning_.clear();
        return true;
    });
}

void MainWindow::adoptProject(std::unique_ptr<sl::Project> project, const QString& file) {
    // The tabs are built first because campaignTab_ and briefingTab_ are used below without null
    // checks.
    buildProjectTabs();
    doc_->replaceProject(std::move(project), file);
    sl::Project& p = *doc_->project();
    const QString dir = QString::fromStdString(programDir_.string());

    for (QWidget* w : std::initializer_list<QWidget*>{topBar_, tabs_, exportButton_, saveButton_,
                                                      exeSettingsButton_, deleteMissionButton_})
        w->setEnabled(true);
    // Import windows made already follow the project; the others read it when made.
    if (missionImportDialog_)
        missionImportDialog_->projectLoaded();
    if (conversationImportDialog_)
        conversationImportDialog_->projectLoaded();
    if (briefingImportDialog_)
        briefingImportDialog_->projectLoaded();
    missionTab_->projectLoaded();
    campaignTab_->setProject(&p, dir, games_.settings.MissionConvert);
    briefingTab_->setProject(&p, programDir_, games_.settings.MissionConvert);

    // The top bar: the front entry stands for system 0 of each tab.
    {
        // Signals are blocked so that no handler sees the list while it is half filled.
        const QSignalBlocker block(systemList_);
        systemList_->clear();
        systemList_->addItem(tr("System or Symulator\\Campagin : Not used\\Briefing : Other dialog"));
        // The names start at system 1, so list position P stands for system P; position 0 is the
        // front entry.
        systemList_->addItems(systemNames(p, 1));
    }
    // Any limits the loader reduced are listed for the user, one per line.
    if (!p.profile.clampedLimits.empty()) {
        QStringList items;
        for (const std::string& c : p.profile.clampedLimits)
            items << qs(c);
        prompts_.message(
            tr("The game profile asks for more than the editor can hold; these limits were reduced:\n%1")
                .arg(items.join(QLatin1Char('\n'))));
    }

    ApplyGameLayout();
    briefingTab_->setBriefingLoaded(p.briefingLoaded);
    campaignTab_->setCampaignLoaded(p.campaignLoaded);
    selectEntry(systemList_, 0);
    // This is called directly to select system 0, mission 0, and to fill the mission list for it.
    onSystemChosen();
    fileAdopted(file);
}

// Sl2 projects hide the campaign and briefing tabs and disable their exports. Without a project,
// the layout is treated as not Sl2.
void MainWindow::ApplyGameLayout() {
    tabs_->setCurrentWidget(missionSheet_);
    missionTab_->showFirstPage();
    const bool sl2 = project() && project()->family() == sl::GameFamily::Sl2;
    tabs_->setTabVisible(tabs_->indexOf(campaignSheet_), !sl2);
    tabs_->setTabVisible(tabs_->indexOf(briefingSheet_), !sl2);
    exportBriefingAction_->setEnabled(!sl2);
    exportCampaignAction_->setEnabled(!sl2);
}

void MainWindow::showDialog(QDialog* dialog, bool modal) {
    // exec blocks until the dialog closes; show returns at once.
    if (modal)
        dialog->exec();
    else
        dialog->show();
}

// Resets the mission, its briefing or both, as one undo step.
void MainWindow::deleteMission() {
    if (!project())
        return;
    const sl::Selection& sel = doc_->selection();
    // The front entry, which stands for system 0, is refused with a message and nothing is reset.
    if (systemList_->currentIndex() == 0) {
        prompts_.message(msg("messagelang46"));
        return;
    }
    // Named as the top bar shows it, so the designer sees what goes.
    const QString which =
        tr("Mission to reset: %1, %2").arg(systemList_->currentText(), missionList_->currentText());
    const int choice = prompts_.taskDialog(
        tr("Resetuj"), tr("Resetuj misje"), tr("Usuń informacje o misji") + QLatin1Char('\n') + which,
        {{100, tr("Usuń misję i odprawę")}, {101, tr("Usuń tylko misje")}, {102, tr("Usuń tylko odprawę")}});
    // Any result outside 100 to 102 (for example a cancelled dialog), or a selection with no
    // mission, resets nothing.
    if (choice < 100 || choice > 102 || !sel.hasMission(project()->limits()))
        return;
    // 100 resets both, 101 resets the mission only (module and campaign parts), and 102 resets the
    // briefing only. For example, 101 gives parts = PartModule | PartCampaign.
    const bool mission = choice != 102, briefing = choice != 101;
    const unsigned parts = (mission ? PartModule | PartCampaign : 0u) | (briefing ? PartBriefing : 0u);
    // The content is captured, cleared in the copy and written back in one replace, so a single
    // undo restores all of it.
    MissionContent content = doc_->captureMission(sel.system, sel.mission, parts);
    if (mission)
        sl::clearMission(*content.mission, *content.campaign, project()->limits());
    if (briefing)
        sl::clearConversations(*content.briefing, project()->limits());
    doc_->replaceMissionContent(sel.system, sel.mission, content, tr("Mission reset"));
    // After a mission reset, navigation point 0 is selected.
    if (mission)
        doc_->selectNavPoint(0);
}

void MainWindow::onSystemChosen() {
    if (!project())
        return;
    // Choosing a system always starts at its mission 0.
    doc_->selectMission(systemList_->currentIndex(), 0);
    followSelection();
}

void MainWindow::onMissionChosen() {
    if (!project())
        return;
    // The system stays as selected; only the mission index changes.
    doc_->selectMission(doc_->selection().system, missionList_->currentIndex());
}

// The top bar shows the selection, also when undo brings back another mission.
void MainWindow::followSelection() {
    if (!project())
        return;
    const sl::Selection& sel = doc_->selection();
    const bool systemZero = sel.system == 0;
    // System 0 lists four fixed entries, and other systems list MaxMission + 1 numbered ones. A
    // list of count 4 whose first entry matches is taken to be system 0's.
    const bool listIsSystemZero =
        missionList_->count() == 4 && missionList_->itemText(0) == msg("messagelang34");
    // The list is refilled only when it is empty or when the selection moves between system 0 and
    // another system. For example, with MaxMission 9, a normal system gets entries numbered 1 to
    // 10.
    if (missionList_->count() == 0 || systemZero != listIsSystemZero) {
        const QSignalBlocker block(missionList_);
        missionList_->clear();
        if (!systemZero) {
            for (int m = 0; m <= project()->limits().MaxMission; ++m)
                missionList_->addItem(msgNumber("messagelang38", m + 1));
        } else {
            for (const char* id : {"messagelang34", "messagelang35", "messagelang36", "messagelang37"})
                missionList_->addItem(msg(id));
        }
    }
    selectEntry(systemList_, sel.system);
    selectEntry(missionList_, sel.mission);
    // Tab signals are blocked so that currentChanged does not call selectPage back. A tab index
    // out of range is ignored.
    if (sel.tab != tabs_->currentIndex() && sel.tab >= 0 && sel.tab < tabs_->count()) {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(sel.tab);
    }
}

void MainWindow::showRunDialog() {
    showDialog(runDialog_, modalRunDialog_);
}

} // namespace slgui

namespace slgui {

bool MainWindow::openFromCommandLine(const QString& file, int tableIndex) {
    // A negative tableIndex means no game was given: the one the project names is used, or else
    // the first offered game. With none offered, the open fails with an error.
    if (tableIndex < 0) {
        // The game the project's "[Config]" names.
        if (const auto named = sl::GameIndexNamedByProject(loadContext(), file.toStdString()))
            tableIndex = *named;
        if (tableIndex < 0) {
            const std::vector<int> offered = games_.offeredGames();
            if (offered.empty()) {
                prompts_.error(tr("No game of the game table can open %1.").arg(file));
                return false;
            }
            tableIndex = offered.front();
        }
    }
    return OpenProject(tableIndex, file);
}

} // namespace slgui

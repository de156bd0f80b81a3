// The main window's docks (problems, nav map), the interface language and
// the caption dump for translators.
#include "gui/app/MainWindow.h"

#include "core/util/Paths.h"
#include "gui/app/InterfaceDump.h"
#include "gui/app/SettingsDialog.h"
#include "gui/authoring/GeneratorDialog.h"
#include "gui/authoring/TemplateCommands.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/CampaignTab.h"
#include "gui/campaign_briefing/CommandEditor.h"
#include "gui/check/ProblemsPanel.h"
#include "gui/common/Bindings.h"
#include "gui/common/CheckedTranslator.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Prompts.h"
#include "gui/document/EditCommands.h"
#include "gui/document/FieldNames.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/MissionTab.h"
#include "gui/mission/NavMapView.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTranslator>
#include <QUndoStack>

#include <exception>

namespace slgui {

namespace fs = std::filesystem;

void MainWindow::buildDocks() {
    problems_ = new ProblemsPanel(*doc_);
    auto* problemsDock = new QDockWidget(this);
    problemsDock->setObjectName(QStringLiteral("ProblemsDock"));
    problemsDock->setWidget(problems_);
    addDockWidget(Qt::BottomDockWidgetArea, problemsDock);
    connect(problems_, &ProblemsPanel::problemActivated, this, &MainWindow::goToProblem);
    connect(problems_, &ProblemsPanel::counted, problemsDock, [problemsDock](int errors, int warnings) {
        problemsDock->setWindowTitle(errors + warnings == 0 ? tr("Problems")
                                                            : tr("Problems (%1)").arg(errors + warnings));
    });
    problems_->refresh(); // the title

    navMap_ = new NavMapPanel(*doc_);
    auto* mapDock = new QDockWidget(this);
    captions_.add([this, mapDock] { mapDock->setWindowTitle(tr("Nav map")); });
    mapDock->setObjectName(QStringLiteral("NavMapDock"));
    mapDock->setWidget(navMap_);
    addDockWidget(Qt::RightDockWidgetArea, mapDock);
    resizeDocks({problemsDock}, {150}, Qt::Vertical);
    resizeDocks({mapDock}, {380}, Qt::Horizontal);

    QAction* showProblems = problemsDock->toggleViewAction();
    showProblems->setObjectName(QStringLiteral("ActionShowProblems"));
    showProblems->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_7));
    QAction* showMap = mapDock->toggleViewAction();
    showMap->setObjectName(QStringLiteral("ActionShowNavMap"));
    showMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_8));
    viewMenu_->addAction(showProblems);
    viewMenu_->addAction(showMap);
    buildFindDock();
}

void MainWindow::goToProblem(const sl::Problem& problem) {
    const sl::Project* p = project();
    if (!p)
        return;
    const sl::ItemRef& ref = problem.ref;
    sl::Selection sel = doc_->selection();
    sel.system = ref.system;
    sel.mission = ref.mission;
    QWidget* root = missionTab_;
    switch (ref.scope) {
    case sl::Scope::NavPoint:
    case sl::Scope::FlightPlan:
        sel.tab = 0;
        sel.page = 0;
        sel.navPoint = ref.item;
        break;
    case sl::Scope::MissionInfo:
    case sl::Scope::MapEntry: // no page shows the map: its mission's info page
        sel.tab = 0;
        sel.page = 1;
        break;
    case sl::Scope::ShipSlot:
        sel.tab = 0;
        sel.page = 2;
        sel.shipSlot = ref.item;
        break;
    case sl::Scope::System:
    case sl::Scope::CampaignSystem:
    case sl::Scope::CampaignMission:
        sel.tab = 1;
        root = campaignTab();
        break;
    case sl::Scope::DialogLine:
        sel.tab = 2;
        root = briefingTab();
        break;
    }
    doc_->setSelection(sel);
    // The briefing fills its conversation and line lists for the mission first.
    if (ref.scope == sl::Scope::DialogLine) {
        sl::Selection lineSel = doc_->selection();
        lineSel.conversation = ref.item / sl::kDialogLineCapacity;
        lineSel.line = ref.item % sl::kDialogLineCapacity;
        doc_->setSelection(lineSel);
    }
    if (QWidget* w = findFieldWidget(root, problem.key); w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

// "Save Lang": the captions and hints of the windows into Polish.ini, for
// translators. The command editor and the generator exist only while open;
// one of each is made unshown.
void MainWindow::saveLanguageDump() {
    // The dump holds the program's own captions whatever language is shown:
    // the catalogues are out while it is made.
    const QString shown = language_;
    const fs::path file = sl::resolvePath(programDir_, "Polish.ini");
    removeCatalogues();
    announceLanguageChange();
    std::exception_ptr failure;
    try {
        writeLanguageDump(file);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    SetInterfaceLanguage(shown);
    if (failure) {
        // Said in the shown language.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            prompts_.error(errorText(e));
        }
        return;
    }
    statusBar()->showMessage(tr("Captions written to %1").arg(QString::fromStdString(file.string())), 8000);
}

void MainWindow::writeLanguageDump(const fs::path& file) {
    createAllWindows();
    CommandEditor editor(prompts_, CommandEditor::Setup{}, this);
    GeneratorDialog generator(*doc_, prompts_, programDir_, templates_->random(), &sl::Random::clockSeed,
                              this);
    std::vector<std::pair<QString, QWidget*>> windows = {{QStringLiteral("Form1"), this}};
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17}) {
        QWidget* w = n == 7    ? static_cast<QWidget*>(&editor)
                     : n == 15 ? static_cast<QWidget*>(&generator)
                               : findChild<QWidget*>(QStringLiteral("TForm%1").arg(n));
        windows.emplace_back(QStringLiteral("Form%1").arg(n), w);
    }
    DumpInterfaceTexts(file, windows);
}

void MainWindow::removeCatalogues() {
    for (QTranslator** t : {&translator_, &qtTranslator_})
        if (*t) {
            QApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
}

void MainWindow::announceLanguageChange() {
    // Installing a catalogue tells the windows only once the event loop runs
    // (not at start, not in tests): every window is told here, each one
    // translating its own texts.
    QEvent change(QEvent::LanguageChange);
    for (QWidget* w : QApplication::topLevelWidgets())
        QApplication::sendEvent(w, &change);
}

void MainWindow::SetInterfaceLanguage(const QString& code) {
    language_ = code;
    removeCatalogues();
    // The catalogues built into the program, then one a translator put into
    // Lang/, checked first; a damaged one is reported once and the built-in
    // Polish catalogue used instead.
    auto* t = new CheckedTranslator(this);
    const QString file = QStringLiteral("slmed_") + code.toLower();
    bool loaded = t->load(file, QStringLiteral(":/i18n"));
    if (!loaded) {
        QString problem;
        const auto result = t->loadChecked(sl::resolvePath(programDir_, "Lang/" + file.toStdString() + ".qm"),
                                           games_.settings.MaxFileBytes, problem);
        loaded = result == CheckedTranslator::Result::Loaded;
        if (result == CheckedTranslator::Result::Refused) {
            if (!reportedCatalogues_.contains(problem)) {
                reportedCatalogues_ << problem;
                prompts_.error(problem);
            }
            loaded = t->load(QStringLiteral("slmed_pl"), QStringLiteral(":/i18n"));
        }
    }
    if (loaded) {
        QApplication::installTranslator(t);
        translator_ = t;
    } else {
        delete t;
    }
    // Qt's own texts (standard buttons, file dialogs, the edit menus of text
    // boxes) from the catalogues of the system's Qt; Qt speaks English itself.
    // They follow the language of the catalogue in use: without one the
    // interface stays in Polish.
    QString lang = translator_ ? translator_->language().toLower() : QStringLiteral("pl");
    if (lang.isEmpty())
        lang = code.toLower();
    if (!lang.startsWith(QLatin1String("en"))) {
        auto* qt = new QTranslator(this);
        if (qt->load(QStringLiteral("qtbase_") + lang, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(qt);
            qtTranslator_ = qt;
        } else {
            delete qt;
        }
    }
    announceLanguageChange();
    if (settingsDialog_)
        settingsDialog_->selectLanguage(code);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::retranslate() {
    if (!problems_)
        return; // still being built
    captions_.apply();
    // Texts with a number or a state in them are set again by their owners.
    {
        const QSignalBlocker block(missionList_);
        missionList_->clear();
    }
    followSelection();
    if (systemList_->count() > 0)
        systemList_->setItemText(0, tr("System or Symulator\\Campagin : Not used\\Briefing : Other dialog"));
    problems_->refresh();
    // The steps made so far are named again in the new language.
    QUndoStack* stack = doc_->undoStack();
    for (int i = 0; i < stack->count(); ++i) {
        auto* step = dynamic_cast<FieldEditCommand*>(const_cast<QUndoCommand*>(stack->command(i)));
        if (step && !step->changes().empty())
            step->setText(fieldTitle(step->changes().front().key));
    }
    updateUndoTexts();
    updateStatus();
    updateTitle();
}

} // namespace slgui

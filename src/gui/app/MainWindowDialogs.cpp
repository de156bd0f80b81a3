// The main window's other windows, each made the first time it is needed and
// kept from then on: a start builds only what its first paint shows.
#include "core/editing/TextRules.h"
#include "core/project/ProjectLoader.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"
#include "gui/app/ExeSettingsViewer.h"
#include "gui/app/GameDialogs.h"
#include "gui/app/MainWindow.h"
#include "gui/app/PaintView.h"
#include "gui/app/SettingsDialog.h"
#include "gui/authoring/TemplateCommands.h"
#include "gui/campaign_briefing/BriefingImportDialogs.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/DialogTextWindow.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/MissionImportDialog.h"

#include <QStatusBar>

namespace slgui {

// Made on the first call and kept as a child of the main window, so every later call returns the
// same dialog; its loader passes the chosen index straight to NewProject.
NewProjectDialog* MainWindow::newDialog() {
    if (!newDialog_) {
        newDialog_ = new NewProjectDialog(this);
        newDialog_->setLoader([this](int index) { return NewProject(index); });
    }
    return newDialog_;
}

OpenProjectDialog* MainWindow::openDialog() {
    if (!openDialog_) {
        openDialog_ = new OpenProjectDialog(prompts_, this);
        openDialog_->setLoader([this](int index, const QString& file) { return OpenProject(index, file); });
        // The detector calls loadContext() each time it runs, so it uses the context current at
        // that moment rather than the one at creation.
        openDialog_->setGameDetector([this](const QString& file) {
            return sl::GameIndexNamedByProject(loadContext(), file.toStdString());
        });
    }
    return openDialog_;
}

// Copies the encoding from the games settings and the games ini path under the program folder into
// the dialog; here it runs once, when the dialog is made.
void MainWindow::applySettings(SettingsDialog& dialog) {
    dialog.setEncoding(qs(games_.settings.Encoding));
    dialog.setGamesIni(QString::fromStdString(sl::gamesIniPath(programDir_).string()));
}

SettingsDialog* MainWindow::settingsDialog() {
    if (!settingsDialog_) {
        settingsDialog_ = new SettingsDialog(prompts_, this);
        applySettings(*settingsDialog_);
        // The current language is selected before the handler is set, so this selection cannot
        // reach SetInterfaceLanguage.
        settingsDialog_->selectLanguage(language_);
        // SetInterfaceLanguage also stores the code and selects it in this dialog again, once the
        // catalogues are swapped.
        settingsDialog_->setLanguageHandler([this](const QString& code) {
            language_ = code;
            SetInterfaceLanguage(code);
        });
    }
    return settingsDialog_;
}

DialogTextWindow* MainWindow::textDialog() {
    if (!textDialog_) {
        textDialog_ = new DialogTextWindow(*doc_, prompts_, programDir_, this);
        // The size limit is read from the settings only here, when the window is made.
        textDialog_->setMaxFileBytes(games_.settings.MaxFileBytes);
        // Closing "Edit text" shows the conversation's texts as they are now.
        connect(textDialog_, &QDialog::finished, this, [this] {
            // The briefing tab may not be built yet; without it there is nothing to refresh.
            if (briefingTab_)
                briefingTab_->onConversationChosen();
        });
    }
    return textDialog_;
}

namespace {

// An import window reads the open project's lists when made, and again on every project loaded.
template <typename Window> Window* importWindow(Window*& slot, ProjectDocument& doc, QWidget* parent) {
    // The slot is the caller's own member pointer, taken by reference, so the first call fills it
    // and later calls reuse it; with no project open there are no lists to read yet.
    if (!slot) {
        slot = new Window(doc, parent);
        if (doc.project())
            slot->projectLoaded();
    }
    return slot;
}

} // namespace

MissionImportDialog* MainWindow::missionImportDialog() {
    return importWindow(missionImportDialog_, *doc_, this);
}

ConversationImportDialog* MainWindow::conversationImportDialog() {
    return importWindow(conversationImportDialog_, *doc_, this);
}

BriefingImportDialog* MainWindow::briefingImportDialog() {
    return importWindow(briefingImportDialog_, *doc_, this);
}

ExeSettingsViewer* MainWindow::exeSettingsViewer() {
    if (!exeSettingsViewer_) {
        exeSettingsViewer_ = new ExeSettingsViewer(*doc_, this);
        // Unlike the import windows, the viewer is told of a project even when none is open.
        exeSettingsViewer_->projectLoaded();
    }
    return exeSettingsViewer_;
}

PaintView* MainWindow::paintView() {
    if (!paintView_)
        paintView_ = new PaintView(this);
    return paintView_;
}

// Builds every window the getters create on demand, so the dump can find them; each getter reuses
// an existing window, so calling this twice makes no duplicates.
void MainWindow::createAllWindows() {
    buildProjectTabs();
    newDialog();
    openDialog();
    settingsDialog();
    textDialog();
    missionImportDialog();
    conversationImportDialog();
    briefingImportDialog();
    exeSettingsViewer();
    paintView();
    templates_->createDialogs();
    // "Opcje": an empty window whose caption only the dump shows.
    if (!findChild<PlainWindow*>(QStringLiteral("TForm11"), Qt::FindDirectChildrenOnly))
        new PlainWindow("TForm11", QT_TRANSLATE_NOOP("slgui::PlainWindow", "Opcje"), this);
}

void MainWindow::renameSystem(int system) {
    const sl::Project* p = project();
    // Systems are numbered from 1 to MaxSystem: with MaxSystem 5, both 0 and 6 return without a
    // prompt.
    if (!p || system < 1 || system > p->limits().MaxSystem)
        return;
    const sl::ItemRef ref{sl::Scope::System, system, 0, 0};
    const sl::FieldKey key{sl::Field::SystemName};
    // The current name fills the prompt, and askText replaces it with the typed text.
    QString name = qs(p->module->Systems[static_cast<size_t>(system)].Header.Name);
    if (!prompts_.askText(tr("Rename system"), tr("New name of system %1:").arg(system), name))
        return;
    // Blanks at either end would not survive the file; the rest must read back as typed.
    const std::string text = sl::trim(ss(name));
    // An empty fault means the text is accepted; any other fault is shown and nothing changes.
    if (const std::string fault = sl::textFault(sl::Field::SystemName, text); !fault.empty()) {
        prompts_.error(tr("The system was not renamed: %1.").arg(qs(fault)));
        return;
    }
    // The status message shows for 8 seconds, only when setField reports a change.
    if (doc_->setField(ref, key, text, false))
        statusBar()->showMessage(tr("System %1 is now \"%2\".").arg(system).arg(qs(text)), 8000);
}

} // namespace slgui

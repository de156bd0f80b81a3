/*
 * Builds the popup menu of the mission pages, with a tools submenu and a templates submenu, and
 * runs the route, ship, nav point and generator commands behind their entries. The four template
 * windows are made lazily and send their requests (save, load, delete, save over, apply) back
 * here. Each handler checks the document's selection again, reads or writes the family's template
 * file under programDir_ within the maxBytes_ limit, and reports any thrown exception through
 * Prompts. Mission edits are made on a copy, either a Mission value or a captured MissionContent,
 * and committed as one replaceMission or replaceMissionContent call, so a failure leaves the
 * document as it was. rememberedName_ carries a name from the route library's save-over button to
 * the next route name window.
 */
#include "gui/authoring/TemplateCommands.h"

#include "core/authoring/EditorPresets.h"
#include "core/authoring/RouteTemplates.h"
#include "core/authoring/ShipTemplates.h"
#include "core/authoring/TemplateFiles.h"
#include "core/editing/MissionOps.h"
#include "core/project/Project.h"
#include "core/util/Text.h"
#include "gui/authoring/GeneratorDialog.h"
#include "gui/authoring/TemplateDialogs.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace slgui {

namespace fs = std::filesystem;

// random_ is built from one clock seed taken at construction; seed_, by contrast, is a source
// asked anew by each generator window.
TemplateCommands::TemplateCommands(ProjectDocument& doc, Prompts& prompts, fs::path programDir,
                                   const bool& labelledForm, QWidget* parent)
    : QObject(parent), doc_(doc), prompts_(prompts), programDir_(std::move(programDir)),
      labelledForm_(labelledForm), random_(sl::Random::clockSeed()) {
    // The menu is parented to the main window, which later becomes the parent of every template
    // window and generator window through menu_->parentWidget().
    menu_ = named(new QMenu(parent), "PopupMenu2");
    toolsMenu_ = named(menu_->addMenu(QString()), "MenuItem5");
    addRouteAction_ = named(toolsMenu_->addAction(QString()), "MenuItem168");
    loadRouteAction_ = named(toolsMenu_->addAction(QString()), "MenuItem169");
    simpleMissionAction_ = named(toolsMenu_->addAction(QString()), "MenuItem146");
    addNavPointAction_ = named(toolsMenu_->addAction(QString()), "MenuItem6");
    templatesMenu_ = named(menu_->addMenu(QString()), "MenuItem7");
    addShipAction_ = named(templatesMenu_->addAction(QString()), "MenuItem8");
    loadShipAction_ = named(templatesMenu_->addAction(QString()), "MenuItem9");

    connect(addRouteAction_, &QAction::triggered, this, &TemplateCommands::onAddRoute);
    connect(loadRouteAction_, &QAction::triggered, this, &TemplateCommands::onLoadRoute);
    connect(simpleMissionAction_, &QAction::triggered, this, &TemplateCommands::onNewSimpleMission);
    connect(addNavPointAction_, &QAction::triggered, this, &TemplateCommands::onAddNavPoint);
    toolsMenu_->setToolTipsVisible(true);
    // A project of the other family can replace the current one while the menu is closed, so the
    // generator entry is re-enabled here as well as on every popup.
    connect(&doc_, &ProjectDocument::projectReplaced, this,
            [this] { simpleMissionAction_->setEnabled(generatorAvailable()); });
    connect(addShipAction_, &QAction::triggered, this, &TemplateCommands::onAddShipTemplate);
    connect(loadShipAction_, &QAction::triggered, this, &TemplateCommands::onLoadShipTemplate);
    // Texts are set once now, because the language-change hook is installed only on the next line.
    retranslate();
    // Not a widget itself: its menu hears of a language change for it.
    menu_->installEventFilter(this);
}

// The four template windows are made when first needed, with the main window as their parent.
RouteNameDialog* TemplateCommands::routeNameDialog() {
    // Built on the first request and kept afterwards, so a name typed earlier or a list filled
    // earlier survives between openings.
    if (!routeNameWindow_) {
        routeNameWindow_ = new RouteNameDialog(menu_->parentWidget());
        connect(routeNameWindow_, &RouteNameDialog::saveRequested, this, &TemplateCommands::onSaveRoute);
        // Any close, whether by OK, Cancel or the close button, drops a name left by save-over, so
        // it cannot prefill a later, unrelated save.
        connect(routeNameWindow_, &QDialog::finished, this, [this] { rememberedName_.clear(); });
    }
    return routeNameWindow_;
}

RouteTemplatesDialog* TemplateCommands::routeTemplatesDialog() {
    if (!routeTemplatesWindow_) {
        routeTemplatesWindow_ = new RouteTemplatesDialog(menu_->parentWidget());
        connect(routeTemplatesWindow_, &RouteTemplatesDialog::templateChosen, this,
                &TemplateCommands::onRouteTemplateChosen);
        connect(routeTemplatesWindow_, &RouteTemplatesDialog::loadRequested, this,
                &TemplateCommands::onLoadRouteTemplate);
        connect(routeTemplatesWindow_, &RouteTemplatesDialog::deleteRequested, this,
                &TemplateCommands::onDeleteRouteTemplate);
        connect(routeTemplatesWindow_, &RouteTemplatesDialog::saveOverRequested, this,
                &TemplateCommands::onSaveOverRouteTemplate);
    }
    return routeTemplatesWindow_;
}

ShipNameDialog* TemplateCommands::shipNameDialog() {
    if (!shipNameWindow_) {
        shipNameWindow_ = new ShipNameDialog(menu_->parentWidget());
        connect(shipNameWindow_, &ShipNameDialog::saveRequested, this, &TemplateCommands::onSaveShipTemplate);
    }
    return shipNameWindow_;
}

ShipTemplatesDialog* TemplateCommands::shipTemplatesDialog() {
    if (!shipTemplatesWindow_) {
        shipTemplatesWindow_ = new ShipTemplatesDialog(menu_->parentWidget());
        connect(shipTemplatesWindow_, &ShipTemplatesDialog::applyRequested, this,
                &TemplateCommands::onApplyShipTemplate);
        connect(shipTemplatesWindow_, &ShipTemplatesDialog::deleteRequested, this,
                &TemplateCommands::onDeleteShipTemplate);
    }
    return shipTemplatesWindow_;
}

// Forces all four windows into existence without showing any of them.
void TemplateCommands::createDialogs() {
    routeNameDialog();
    routeTemplatesDialog();
    shipNameDialog();
    shipTemplatesDialog();
}

// The event is passed on to the base class whatever its type, so the menu still gets its own
// language change.
bool TemplateCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu_ && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void TemplateCommands::retranslate() {
    toolsMenu_->setTitle(tr("Tools"));
    addRouteAction_->setText(tr("Add route to template"));
    loadRouteAction_->setText(tr("Load route from template"));
    simpleMissionAction_->setText(tr("Create new simple mission"));
    // The generator's lists and templates are the first family's only.
    const QString why = tr("The mission generator builds first-family missions only (Starlance 1 and its "
                           "expansions); a second-family project cannot use it.");
    simpleMissionAction_->setToolTip(why);
    simpleMissionAction_->setStatusTip(why);
    addNavPointAction_->setText(tr("Add nav point"));
    templatesMenu_->setTitle(tr("Templates"));
    addShipAction_->setText(tr("Add to templates"));
    loadShipAction_->setText(tr("Load from template"));
}

void TemplateCommands::popupAt(QWidget* button, bool tools) {
    // Checked again at every popup, since the project family can differ from the last time the
    // menu was shown.
    simpleMissionAction_->setEnabled(generatorAvailable());
    // Only one submenu is visible on each popup, so a single QMenu serves both tool buttons.
    toolsMenu_->menuAction()->setVisible(tools);
    templatesMenu_->menuAction()->setVisible(!tools);
    // The button's own entries at once, not one submenu that holds them.
    QMenu* shown = tools ? toolsMenu_ : templatesMenu_;
    // The menu opens at the button's lower left corner; with no button it opens at the mouse
    // pointer.
    shown->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

void TemplateCommands::onAddNavPoint() {
    if (!hasMission())
        return;
    const sl::Project& p = *doc_.project();
    const sl::Selection sel = doc_.selection();
    // A copy of the mission: addNavPoint edits it, and the document sees it only through
    // replaceMission.
    sl::Mission after = p.module->mission(sel.system, sel.mission);
    const std::optional<int> added = sl::addNavPoint(after, p.limits());
    if (!added) {
        // The count shown is the usable maximum, limited both by the profile and by the fixed
        // capacity. For example, with MaxWeypoint 7 and a capacity of 16, min(7, 15) + 1 = 8.
        prompts_.message(tr("Every nav point of this mission is in use (%n at most).", "",
                            std::min(p.limits().MaxWeypoint, sl::kNavPointCapacity - 1) + 1));
        return;
    }
    // One undo step, then the new nav point is selected so that it is the one shown.
    doc_.replaceMission(sel.system, sel.mission, after, tr("Add nav point"));
    doc_.selectNavPoint(*added);
}

void TemplateCommands::showToolsMenu(QWidget* button) {
    popupAt(button, true);
}

void TemplateCommands::showTemplatesMenu(QWidget* button) {
    popupAt(button, false);
}

// Modal windows block here until they close; tests turn this off to drive them while they are
// open.
void TemplateCommands::show(QDialog* dialog) {
    if (modal_)
        dialog->exec();
    else
        dialog->show();
}

bool TemplateCommands::hasMission() const {
    // A mission counts as selected only when a project is loaded and the selection lies within
    // that project's limits.
    return doc_.project() && doc_.selection().hasMission(doc_.project()->limits());
}

int TemplateCommands::selectedSlot() const {
    if (!hasMission())
        return -1;
    const int k = doc_.selection().shipSlot;
    // The slot must satisfy both the profile's MaxShipSlot and the array capacity. For example,
    // with MaxShipSlot 20 and a capacity of 16, slot 17 gives -1.
    return k >= 0 && k <= doc_.project()->limits().MaxShipSlot && k < sl::kShipSlotCapacity ? k : -1;
}

fs::path TemplateCommands::routeFile() const {
    // The file depends on the project's family, so both families keep separate libraries in the
    // program directory.
    return sl::routeTemplateFile(programDir_, doc_.project()->family());
}

fs::path TemplateCommands::shipFile() const {
    return sl::shipTemplateFile(programDir_, doc_.project()->family());
}

QString TemplateCommands::checkedName(const QString& typed, const char* emptyMessage) {
    // Whitespace is trimmed before the check, so a name of spaces only counts as empty and a saved
    // name never starts or ends with blanks.
    const QString name = qs(sl::trim(ss(typed)));
    switch (sl::checkTemplateName(ss(name))) {
    case sl::TemplateName::Empty:
        prompts_.message(msg(emptyMessage));
        return {};
    case sl::TemplateName::BadCharacters:
        prompts_.message(tr("A template name cannot hold \"[\", \"]\", \"=\" or a line break."));
        return {};
    case sl::TemplateName::Ok:
        break;
    }
    return name;
}

// ---- routes

void TemplateCommands::onAddRoute() {
    if (!hasMission())
        return;
    // A name left by save-over prefills the box exactly once, and the mission-info box is always
    // unchecked again.
    routeNameDialog()->prepare(rememberedName_);
    rememberedName_.clear();
    show(routeNameDialog());
}

void TemplateCommands::onSaveRoute() {
    // The selection may have changed while a modeless window was open; with no mission left there
    // is nothing to save, so the window closes.
    if (!hasMission()) {
        routeNameDialog()->reject();
        return;
    }
    // A refused name, a declined overwrite or a failed save keep the window
    // open with what was typed, for another try.
    const QString name = checkedName(routeNameDialog()->routeName(), "messagelang43");
    if (name.isEmpty())
        return;
    const sl::Project& p = *doc_.project();
    const sl::Selection& sel = doc_.selection();
    try {
        const fs::path file = routeFile();
        // An existing name is overwritten only after the designer agrees; declining returns with
        // the window still open.
        if (sl::hasTemplate(file, ss(name), maxBytes_) && !prompts_.question(msg("messagelang42")))
            return;
        sl::saveRouteTemplate(file, ss(name), p.module->mission(sel.system, sel.mission), p.family(),
                              p.limits(), routeNameDialog()->includesMissionInfo(), maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    // The window closes only after the file was written, which also clears rememberedName_ through
    // the finished connection.
    routeNameDialog()->accept();
}

void TemplateCommands::onLoadRoute() {
    if (!hasMission())
        return;
    // Cleared before reading, so a failed read shows an empty list rather than a stale one.
    routeTemplatesDialog()->clearTemplates();
    try {
        routeTemplatesDialog()->addTemplates(sl::sortedTemplates(routeFile(), maxBytes_));
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
    // The window opens even after a read error, with whatever templates were added.
    show(routeTemplatesDialog());
}

void TemplateCommands::onRouteTemplateChosen() {
    const std::optional<std::string> name = routeTemplatesDialog()->selectedTemplate();
    // Choosing a template needs only a loaded project, because it reads just the template's flags.
    if (!name || !doc_.project())
        return;
    try {
        // The flags decide which load modes the window offers and which one starts checked.
        const sl::RouteTemplateFlags flags = sl::routeTemplateFlags(routeFile(), *name, maxBytes_);
        routeTemplatesDialog()->offerChoices(flags.shipInfo, flags.missionInfo);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
}

void TemplateCommands::onLoadRouteTemplate() {
    // The library window closes at once, even when nothing follows because no template is selected
    // or no mission is selected.
    routeTemplatesDialog()->accept();
    const std::optional<std::string> name = routeTemplatesDialog()->selectedTemplate();
    if (!name || !hasMission())
        return;
    const sl::Project& p = *doc_.project();
    const sl::Selection sel = doc_.selection();
    // The mission's current content is captured, loadRouteTemplate edits the captured copy in
    // place, and the result is committed as one undo step.
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartModule);
    try {
        // The window's mode number from 0 to 3 is cast directly to RouteLoadMode; labelledForm_ is
        // read at this moment through its reference.
        sl::loadRouteTemplate(routeFile(), *name,
                              static_cast<sl::RouteLoadMode>(routeTemplatesDialog()->loadMode()), p.family(),
                              p.limits(), labelledForm_, *content.mission, maxBytes_);
    } catch (const std::exception& e) {
        // Nothing was stored: the template is read whole first.
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    // routeLoaded lets the top bar show the mission's system anew after the load.
    doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Load route template"));
    emit routeLoaded();
}

// Asked first, the library file rewritten at once, no undo step; routes and ships alike.
template <typename List> void TemplateCommands::deleteChosenTemplate(List& list, const fs::path& file) {
    const std::optional<std::string> name = list.selectedTemplate();
    // Nothing is asked when no template is selected or no project is loaded.
    if (!name || !doc_.project() || !prompts_.question(msg("messagelang41")))
        return;
    try {
        sl::deleteTemplate(file, *name, maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    // The list entry goes only after the file no longer holds the template, so list and file stay
    // in step when the delete fails.
    list.removeSelectedTemplate();
}

void TemplateCommands::onDeleteRouteTemplate() {
    deleteChosenTemplate(*routeTemplatesDialog(), routeFile());
}

void TemplateCommands::onSaveOverRouteTemplate() {
    const std::optional<std::string> name = routeTemplatesDialog()->selectedTemplate();
    // The library window closes, and the selected name moves to the name window so the route can
    // be saved over it.
    routeTemplatesDialog()->reject();
    rememberedName_ = name ? qs(*name) : QString();
    onAddRoute();
}

// ---- simple missions

bool TemplateCommands::generatorAvailable() const {
    // Any family other than Sl2 counts as first family here.
    return doc_.project() && doc_.project()->family() != sl::GameFamily::Sl2;
}

void TemplateCommands::onNewSimpleMission() {
    if (!hasMission() || !generatorAvailable())
        return;
    // A fresh window each time, filled from the presets of the project's game.
    auto* dialog = new GeneratorDialog(doc_, prompts_, programDir_, random_, seed_, menu_->parentWidget());
    // Each window is deleted when it closes, so every opening starts with freshly filled lists.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The window takes the current size limit now; a later setMaxFileBytes call does not reach an
    // open generator.
    dialog->setMaxFileBytes(maxBytes_);
    connect(dialog, &GeneratorDialog::generated, this, &TemplateCommands::missionGenerated);
    // If the presets cannot be read, the error is shown and the window is filled from
    // default-constructed presets instead.
    sl::EditorPresets presets;
    try {
        presets = sl::loadEditorPresets(sl::editorPresetsFile(programDir_), doc_.project()->profile.Game,
                                        maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
    dialog->fill(presets);
    show(dialog);
}

// ---- ships

void TemplateCommands::onAddShipTemplate() {
    // A ship template needs a ship slot within the limits; otherwise the entry does nothing.
    if (selectedSlot() < 0)
        return;
    shipNameDialog()->clearName();
    show(shipNameDialog());
}

void TemplateCommands::onSaveShipTemplate() {
    const int slot = selectedSlot();
    if (slot < 0) {
        shipNameDialog()->reject();
        return;
    }
    // On a refused name the window stays open for another.
    const QString name = checkedName(shipNameDialog()->templateName(), "messagelang18");
    if (name.isEmpty())
        return;
    const sl::Project& p = *doc_.project();
    const sl::Selection& sel = doc_.selection();
    // The ship is read from the document's mission and is not edited; only the template file
    // changes.
    const sl::MissionShipItem& ship =
        p.module->mission(sel.system, sel.mission).Ships[static_cast<size_t>(slot)];
    try {
        // A taken name is replaced once the designer agrees, as a route's is;
        // declining keeps the window open for another name.
        const fs::path file = shipFile();
        if (sl::hasTemplate(file, ss(name), maxBytes_)) {
            if (!prompts_.question(msg("messagelang42")))
                return;
            // A replacement takes no random generator; only a new template draws on random_.
            sl::replaceShipTemplate(file, ss(name), ship, p.family(), maxBytes_);
        } else {
            sl::saveShipTemplate(file, ss(name), ship, p.family(), random_, maxBytes_);
        }
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    // As with routes, the window stays open after a refused name, a declined overwrite or a failed
    // write, and closes only on success.
    shipNameDialog()->accept();
}

void TemplateCommands::onLoadShipTemplate() {
    if (selectedSlot() < 0)
        return;
    shipTemplatesDialog()->clearTemplates();
    try {
        shipTemplatesDialog()->addTemplates(sl::listTemplates(shipFile(), maxBytes_));
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
    show(shipTemplatesDialog());
}

void TemplateCommands::onApplyShipTemplate() {
    // The library window closes first; the selection is read afterwards, since closing it leaves
    // the list's current item in place.
    shipTemplatesDialog()->accept();
    const std::optional<std::string> name = shipTemplatesDialog()->selectedTemplate();
    const int slot = selectedSlot();
    if (!name || slot < 0)
        return;
    const sl::Selection sel = doc_.selection();
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartModule);
    try {
        // The template is written into the chosen slot of the captured copy; on error the copy is
        // dropped and the mission stays unchanged.
        sl::applyShipTemplate(shipFile(), *name, content.mission->Ships[static_cast<size_t>(slot)],
                              maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    // The mission view shows the changed mission again: every slot list relabelled, the slot shown.
    doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Apply ship template"));
}

// Uses the same ask, delete and remove sequence as the route library, applied to the ship file.
void TemplateCommands::onDeleteShipTemplate() {
    deleteChosenTemplate(*shipTemplatesDialog(), shipFile());
}

} // namespace slgui

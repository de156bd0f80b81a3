#include "gui/authoring/TemplateCommands.h"

#include "core/authoring/EditorPresets.h"
#include "core/authoring/RouteTemplates.h"
#include "core/authoring/ShipTemplates.h"
#include "core/authoring/TemplateFiles.h"
#include "core/project/Project.h"
#include "core/util/Text.h"
#include "gui/authoring/GeneratorDialog.h"
#include "gui/authoring/TemplateDialogs.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace slgui {

namespace fs = std::filesystem;

namespace {

// Template names are section names as the file holds them, bytes included;
// the list shows them and keeps the bytes.
void addName(QListWidget* list, const std::string& name) {
    auto* item = new QListWidgetItem(qs(name), list);
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
}

std::string nameOf(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

} // namespace

TemplateCommands::TemplateCommands(ProjectDocument& doc, Prompts& prompts, fs::path programDir,
                                   const bool& labelledForm, QWidget* parent)
    : QObject(parent), doc_(doc), prompts_(prompts), programDir_(std::move(programDir)),
      labelledForm_(labelledForm), random_(sl::Random::clockSeed()) {
    PopupMenu2 = named(new QMenu(parent), "PopupMenu2");
    MenuItem5 = named(PopupMenu2->addMenu(QString()), "MenuItem5");
    MenuItem168 = named(MenuItem5->addAction(QString()), "MenuItem168");
    MenuItem169 = named(MenuItem5->addAction(QString()), "MenuItem169");
    MenuItem146 = named(MenuItem5->addAction(QString()), "MenuItem146");
    MenuItem6 = named(MenuItem5->addAction(QString()), "MenuItem6");
    MenuItem7 = named(PopupMenu2->addMenu(QString()), "MenuItem7");
    MenuItem8 = named(MenuItem7->addAction(QString()), "MenuItem8");
    MenuItem9 = named(MenuItem7->addAction(QString()), "MenuItem9");

    form16_ = new RouteNameDialog(parent);
    form17_ = new RouteTemplatesDialog(parent);
    form9_ = new ShipNameDialog(parent);
    form8_ = new ShipTemplatesDialog(parent);

    connect(MenuItem168, &QAction::triggered, this, &TemplateCommands::MenuItem168Click);
    connect(MenuItem169, &QAction::triggered, this, &TemplateCommands::MenuItem169Click);
    connect(MenuItem146, &QAction::triggered, this, &TemplateCommands::MenuItem146Click);
    MenuItem5->setToolTipsVisible(true);
    connect(&doc_, &ProjectDocument::projectReplaced, this,
            [this] { MenuItem146->setEnabled(generatorAvailable()); });
    connect(MenuItem8, &QAction::triggered, this, &TemplateCommands::MenuItem8Click);
    connect(MenuItem9, &QAction::triggered, this, &TemplateCommands::MenuItem9Click);
    connect(form16_->BitBtn1, &QPushButton::clicked, this, &TemplateCommands::Form16BitBtn1Click);
    connect(form16_, &QDialog::finished, this, [this] { rememberedName_.clear(); });
    connect(form17_->ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!form17_->ListBox1->signalsBlocked())
            Form17ListBox1Click();
    });
    connect(form17_->BitBtn1, &QPushButton::clicked, this, &TemplateCommands::Form17BitBtn1Click);
    connect(form17_->SpeedButton8, &QToolButton::clicked, this, &TemplateCommands::Form17SpeedButton8Click);
    connect(form17_->SpeedButton1, &QToolButton::clicked, this, &TemplateCommands::Form17SpeedButton1Click);
    connect(form9_->BitBtn1, &QPushButton::clicked, this, &TemplateCommands::Form9BitBtn1Click);
    connect(form8_->BitBtn1, &QPushButton::clicked, this, &TemplateCommands::Form8BitBtn1Click);
    retranslate();
}

void TemplateCommands::retranslate() {
    MenuItem5->setTitle(tr("Tools"));
    MenuItem168->setText(tr("Add route to template"));
    MenuItem169->setText(tr("Load route from template"));
    MenuItem146->setText(tr("Create new simple mission"));
    // The generator's lists and templates are the first family's only.
    const QString why = tr("The mission generator builds first-family missions only (Starlance 1 and its "
                           "expansions); a second-family project cannot use it.");
    MenuItem146->setToolTip(why);
    MenuItem146->setStatusTip(why);
    MenuItem6->setText(tr("Add nav point"));
    MenuItem7->setTitle(tr("Templates"));
    MenuItem8->setText(tr("Add to templates"));
    MenuItem9->setText(tr("Load from template"));
    form16_->retranslate();
    form17_->retranslate();
    form9_->retranslate();
    form8_->retranslate();
}

void TemplateCommands::popupAt(QWidget* button, bool tools) {
    MenuItem146->setEnabled(generatorAvailable());
    MenuItem5->menuAction()->setVisible(tools);
    MenuItem7->menuAction()->setVisible(!tools);
    PopupMenu2->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

void TemplateCommands::SpeedButton29Click(QWidget* button) {
    popupAt(button, true);
}

void TemplateCommands::SpeedButton30Click(QWidget* button) {
    popupAt(button, false);
}

void TemplateCommands::show(QDialog* dialog) {
    if (modal_)
        dialog->exec();
    else
        dialog->show();
}

bool TemplateCommands::hasMission() const {
    return doc_.project() && doc_.selection().hasMission(doc_.project()->limits());
}

int TemplateCommands::selectedSlot() const {
    if (!hasMission())
        return -1;
    const int k = doc_.selection().shipSlot;
    return k >= 0 && k <= doc_.project()->limits().MaxShipSlot && k < sl::kShipSlotCapacity ? k : -1;
}

fs::path TemplateCommands::routeFile() const {
    return sl::routeTemplateFile(programDir_, doc_.project()->family());
}

fs::path TemplateCommands::shipFile() const {
    return sl::shipTemplateFile(programDir_, doc_.project()->family());
}

QString TemplateCommands::checkedName(const QString& typed, const char* emptyMessage) {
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

void TemplateCommands::MenuItem168Click() {
    if (!hasMission())
        return;
    form16_->Edit1->setText(rememberedName_);
    form16_->CheckBox1->setChecked(false);
    rememberedName_.clear();
    show(form16_);
}

void TemplateCommands::Form16BitBtn1Click() {
    if (!hasMission()) {
        form16_->reject();
        return;
    }
    // A refused name, a declined overwrite or a failed save keep the window
    // open with what was typed, for another try.
    const QString name = checkedName(form16_->Edit1->text(), "messagelang43");
    if (name.isEmpty())
        return;
    const sl::Project& p = *doc_.project();
    const sl::Selection& sel = doc_.selection();
    try {
        const fs::path file = routeFile();
        if (sl::hasTemplate(file, ss(name), maxBytes_) && !prompts_.question(msg("messagelang42")))
            return;
        sl::saveRouteTemplate(file, ss(name), p.module->mission(sel.system, sel.mission), p.family(),
                              p.limits(), form16_->CheckBox1->isChecked(), maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    form16_->accept();
}

void TemplateCommands::MenuItem169Click() {
    if (!hasMission())
        return;
    {
        const QSignalBlocker block(form17_->ListBox1);
        form17_->ListBox1->clear();
        form17_->ListBox1->setCurrentRow(-1);
    }
    form17_->resetChoices();
    form17_->SpeedButton1->setVisible(true);
    try {
        const QSignalBlocker block(form17_->ListBox1);
        for (const std::string& name : sl::sortedTemplates(routeFile(), maxBytes_))
            addName(form17_->ListBox1, name);
        form17_->ListBox1->setCurrentRow(-1);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
    show(form17_);
}

void TemplateCommands::Form17ListBox1Click() {
    QListWidgetItem* item = form17_->ListBox1->currentItem();
    if (!item || !doc_.project())
        return;
    try {
        const sl::RouteTemplateFlags flags = sl::routeTemplateFlags(routeFile(), nameOf(item), maxBytes_);
        form17_->offerChoices(flags.shipInfo, flags.missionInfo);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
}

void TemplateCommands::Form17BitBtn1Click() {
    form17_->accept();
    QListWidgetItem* item = form17_->ListBox1->currentItem();
    if (!item || !hasMission())
        return;
    const sl::Project& p = *doc_.project();
    const sl::Selection sel = doc_.selection();
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartModule);
    try {
        sl::loadRouteTemplate(routeFile(), nameOf(item), static_cast<sl::RouteLoadMode>(form17_->loadMode()),
                              p.family(), p.limits(), labelledForm_, *content.mission, maxBytes_);
    } catch (const std::exception& e) {
        // Nothing was stored: the template is read whole first.
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Load route template"));
    emit routeLoaded();
}

void TemplateCommands::Form17SpeedButton8Click() {
    QListWidgetItem* item = form17_->ListBox1->currentItem();
    if (!item || !doc_.project() || !prompts_.question(msg("messagelang41")))
        return;
    try {
        sl::deleteTemplate(routeFile(), nameOf(item), maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    {
        const QSignalBlocker block(form17_->ListBox1);
        delete form17_->ListBox1->takeItem(form17_->ListBox1->row(item));
        form17_->ListBox1->setCurrentRow(-1);
    }
    form17_->resetChoices();
}

void TemplateCommands::Form17SpeedButton1Click() {
    QListWidgetItem* item = form17_->ListBox1->currentItem();
    form17_->reject();
    rememberedName_ = item ? qs(nameOf(item)) : QString();
    MenuItem168Click();
}

// ---- simple missions

bool TemplateCommands::generatorAvailable() const {
    return doc_.project() && doc_.project()->family() != sl::GameFamily::Sl2;
}

void TemplateCommands::MenuItem146Click() {
    if (!hasMission() || !generatorAvailable())
        return;
    // A fresh window each time, filled from the presets of the project's game.
    auto* dialog =
        new GeneratorDialog(doc_, prompts_, programDir_, random_, seed_, PopupMenu2->parentWidget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMaxFileBytes(maxBytes_);
    connect(dialog, &GeneratorDialog::generated, this, &TemplateCommands::missionGenerated);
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

void TemplateCommands::MenuItem8Click() {
    if (selectedSlot() < 0)
        return;
    form9_->Edit1->clear();
    show(form9_);
}

void TemplateCommands::Form9BitBtn1Click() {
    const int slot = selectedSlot();
    if (slot < 0) {
        form9_->reject();
        return;
    }
    // On a refused name the window stays open for another.
    const QString name = checkedName(form9_->Edit1->text(), "messagelang18");
    if (name.isEmpty())
        return;
    const sl::Project& p = *doc_.project();
    const sl::Selection& sel = doc_.selection();
    try {
        sl::saveShipTemplate(shipFile(), ss(name),
                             p.module->mission(sel.system, sel.mission).Ships[static_cast<size_t>(slot)],
                             p.family(), random_, maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    form9_->accept();
}

void TemplateCommands::MenuItem9Click() {
    if (selectedSlot() < 0)
        return;
    form8_->ListBox1->clear();
    try {
        for (const std::string& name : sl::listTemplates(shipFile(), maxBytes_))
            addName(form8_->ListBox1, name);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
    form8_->ListBox1->setCurrentRow(-1);
    show(form8_);
}

void TemplateCommands::Form8BitBtn1Click() {
    form8_->accept();
    QListWidgetItem* item = form8_->ListBox1->currentItem();
    const int slot = selectedSlot();
    if (!item || slot < 0)
        return;
    const sl::Selection sel = doc_.selection();
    MissionContent content = doc_.captureMission(sel.system, sel.mission, PartModule);
    try {
        sl::applyShipTemplate(shipFile(), nameOf(item), content.mission->Ships[static_cast<size_t>(slot)],
                              maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return;
    }
    // The mission view shows the changed mission again: every slot list relabelled, the slot shown.
    doc_.replaceMissionContent(sel.system, sel.mission, content, tr("Apply ship template"));
}

} // namespace slgui

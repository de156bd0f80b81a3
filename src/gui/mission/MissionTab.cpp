/*
 * Shows whatever the document's selection points at and follows its notices. It builds a hidden
 * system and mission selector bar, the "Test mission" button and a tab widget holding the nav
 * point page, plus two empty sheets that buildPages later fills with the mission info and ship
 * pages. selectionChanged compares the selection with shown_: a new system or mission refreshes
 * everything through showAll, otherwise only the page whose nav point or slot changed is shown
 * again. The Show and Select methods write a selection into the document and show the page
 * directly when the document reports that nothing changed. infoPage_ and shipPage_ stay null until
 * buildPages runs, so code that uses them either calls it first or checks for null.
 */
#include "gui/mission/MissionTab.h"

#include "core/editing/ListRules.h"
#include "core/project/Project.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"
#include "gui/mission/MissionInfoPage.h"
#include "gui/mission/NavPointPage.h"
#include "gui/mission/ShipPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace slgui {

MissionTab::MissionTab(ProjectDocument& doc, Prompts& prompts, const QString& programDir, QWidget* parent)
    : QWidget(parent), doc_(doc), prompts_(prompts), programDir_(programDir) {
    setObjectName(QStringLiteral("TabSheet6Content"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* bar = new QWidget;
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    // Selectors the top bar drives; they follow the document's selection.
    selectorPanel_ = named(new QWidget, "Panel3");
    auto* p = new QHBoxLayout(selectorPanel_);
    p->setContentsMargins(0, 0, 0, 0);
    systemList_ = makeList("SystemComboBox");
    missionList_ = makeList("MissionComboBox");
    reloadButton_ = named(new QToolButton, "SpeedButton1");
    // The reload button exists and is connected to ReloadMission, but it is never shown.
    reloadButton_->hide();
    p->addWidget(systemList_);
    p->addWidget(missionList_);
    p->addWidget(reloadButton_);
    // The panel stays hidden, and it stays disabled until projectLoaded enables it.
    selectorPanel_->hide();
    selectorPanel_->setEnabled(false);
    h->addWidget(selectorPanel_);
    // "Test mission" stays in reach of the designer, not inside the hidden panel.
    testMissionButton_ = named(new QPushButton, "BitBtn5");
    // showAll enables the button once a system other than 0 is selected.
    testMissionButton_->setEnabled(false);
    h->addStretch(1);
    h->addWidget(testMissionButton_);
    layout->addWidget(bar);

    pages_ = named(new QTabWidget, "PageControl1");
    navPage_ = new NavPointPage(doc_, prompts_);
    pages_->addTab(navPage_, QString());
    // The two later sheets get margin-free layouts right away because buildPages adds its pages
    // with layout()->addWidget. All three tabs exist from the start, so page indexes 1 and 2 in
    // the selection are valid before those pages are made.
    for (QWidget** sheet : {&infoSheet_, &shipSheet_}) {
        *sheet = new QWidget;
        (new QVBoxLayout(*sheet))->setContentsMargins(0, 0, 0, 0);
        pages_->addTab(*sheet, QString());
    }
    // retranslateCaptions sets the captions of tabs 0 to 2, so it has to run after all three
    // addTab calls.
    retranslate();
    pages_->setEnabled(false);
    layout->addWidget(pages_, 1);

    // The nav page's import asks for the whole mission (false); the ship page's import, connected
    // in buildPages, asks for ships only (true).
    connect(navPage_, &NavPointPage::importRequested, this, [this] { emit missionImportRequested(false); });
    connect(navPage_, &NavPointPage::paintViewRequested, this, &MissionTab::paintViewRequested);
    connect(navPage_, &NavPointPage::toolsMenuRequested, this, &MissionTab::toolsMenuRequested);
    connect(systemList_, &QComboBox::activated, this, &MissionTab::onSystemChosen);
    connect(missionList_, &QComboBox::activated, this, &MissionTab::onMissionChosen);
    connect(reloadButton_, &QToolButton::clicked, this, &MissionTab::ReloadMission);
    connect(testMissionButton_, &QPushButton::clicked, this, &MissionTab::testMissionRequested);
    // A page picked by the user is written into the document's selection, keeping the current tab.
    // selectionChanged sets the index under a QSignalBlocker, so its own page changes do not come
    // back through here.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (doc_.project())
            doc_.selectPage(doc_.selection().tab, page);
    });
    connect(&doc_, &ProjectDocument::selectionChanged, this, &MissionTab::selectionChanged);
    connect(&doc_, &ProjectDocument::changed, this, &MissionTab::fieldChanged);
    // A replaced mission is shown again only when it is the one on screen.
    connect(&doc_, &ProjectDocument::missionReplaced, this, [this](int s, int m) {
        if (s == doc_.selection().system && m == doc_.selection().mission)
            showAll();
    });
}

void MissionTab::buildPages() {
    // infoPage_ doubles as the "already built" flag, so repeated calls do nothing.
    if (infoPage_)
        return;
    infoPage_ = new MissionInfoPage(doc_, prompts_);
    infoSheet_->layout()->addWidget(infoPage_);
    shipPage_ = new ShipPage(doc_, prompts_, programDir_);
    shipSheet_->layout()->addWidget(shipPage_);
    connect(shipPage_, &ShipPage::importRequested, this, [this] { emit missionImportRequested(true); });
    connect(shipPage_, &ShipPage::templatesMenuRequested, this, &MissionTab::templatesMenuRequested);
}

void MissionTab::projectLoaded() {
    buildPages();
    // projectLoaded expects an open project: p is used without a check.
    sl::Project* p = doc_.project();
    const sl::Limits& l = p->limits();
    {
        // Entry 0 is a fixed caption chosen by the game family, and entries 1 to MaxSystem are the
        // module's systems, so a list index equals a system number, as onSystemChosen expects. For
        // example, MaxSystem 3 gives 4 entries.
        QStringList systems{p->family() == sl::GameFamily::Sl2 ? tr("Not used!") : tr("Symulator")};
        for (int s = 1; s <= l.MaxSystem; ++s)
            systems << qs(p->module->Systems[static_cast<size_t>(s)].Header.Name);
        refillList(systemList_, systems);
        QStringList missions;
        // MaxMission is inclusive, so there are MaxMission + 1 entries, and index m is mission m.
        for (int m = 0; m <= l.MaxMission; ++m)
            missions << qs(sl::missionLabel(m));
        refillList(missionList_, missions);
    }
    navPage_->fillLists();
    infoPage_->fillLists();
    shipPage_->fillLists();
    pages_->setCurrentIndex(0);
    pages_->setEnabled(true);
    selectorPanel_->setEnabled(true);
    // Forgets what was shown, so the next selection notice is compared against a fresh Selection.
    shown_ = sl::Selection{};
}

void MissionTab::selectionChanged() {
    const sl::Selection& sel = doc_.selection();
    if (!doc_.project())
        return;
    // A page index outside the tab widget is ignored. The blocker keeps currentChanged from
    // calling selectPage again.
    if (sel.page != pages_->currentIndex() && sel.page >= 0 && sel.page < pages_->count()) {
        const QSignalBlocker block(pages_);
        pages_->setCurrentIndex(sel.page);
    }
    if (sel.system != shown_.system || sel.mission != shown_.mission) {
        shown_ = sel;
        showAll();
        return;
    }
    // With the mission unchanged, only the page whose item moved is shown again; the ship page may
    // not be built yet.
    const sl::Selection before = shown_;
    shown_ = sel;
    if (sel.navPoint != before.navPoint)
        navPage_->showSelected();
    if (sel.shipSlot != before.shipSlot && shipPage_)
        shipPage_->showSelected();
}

void MissionTab::showAll() {
    const sl::Selection& sel = doc_.selection();
    selectEntry(systemList_, sel.system);
    selectEntry(missionList_, sel.mission);
    testMissionButton_->setEnabled(sel.system != 0);
    ShowMission(sel.system, sel.mission);
    navPage_->showSelected();
    if (shipPage_)
        shipPage_->showSelected();
}

void MissionTab::fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) {
    const sl::Selection& sel = doc_.selection();
    // Changes at system scope and changes in other missions do not concern this tab.
    if (ref.scope == sl::Scope::System || ref.system != sel.system || ref.mission != sel.mission)
        return;
    navPage_->fieldChanged(ref, key);
    // Both later pages are made together in buildPages, so checking infoPage_ covers shipPage_
    // too.
    if (!infoPage_)
        return;
    infoPage_->fieldChanged(ref, key);
    shipPage_->fieldChanged(ref, key);
}

void MissionTab::showFirstPage() {
    pages_->setCurrentIndex(0);
}

void MissionTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MissionTab::retranslate() {
    reloadButton_->setText(tr("Wybierz"));
    testMissionButton_->setText(tr("Test mission"));
    testMissionButton_->setToolTip(tr("Export everything and start the selected mission in the game (F9)"));
    if (systemList_->count() > 0 && doc_.project())
        systemList_->setItemText(0, doc_.project()->family() == sl::GameFamily::Sl2 ? tr("Not used!")
                                                                                    : tr("Symulator"));
    retranslateCaptions();
}

void MissionTab::retranslateCaptions() {
    // Missions are counted from zero, while the captions count from one: mission 0 shows as 1.
    pages_->setTabText(0, msgNumber("messagelang28", captionMission_ + 1));
    pages_->setTabText(1, msgNumber("messagelang29", captionMission_ + 1));
    pages_->setTabText(2, msgNumber("messagelang30", captionMission_ + 1));
}

void MissionTab::ShowMission(int system, int mission) {
    sl::Project* p = doc_.project();
    if (!p)
        return;
    const sl::Limits& l = p->limits();
    // Numbers above the limits are reported with a one-based number, while negative ones are
    // skipped silently. Both checks come before anything is shown.
    if (system > l.MaxSystem) {
        prompts_.message(msgNumber("messagelang31", system + 1));
        return;
    }
    if (mission > l.MaxMission) {
        prompts_.message(msgNumber("messagelang32", mission + 1));
        return;
    }
    if (system < 0 || mission < 0)
        return;
    captionMission_ = mission;
    retranslateCaptions();
    // buildPages runs before the loop below, which calls infoPage_ and shipPage_ without null
    // checks.
    buildPages();
    infoPage_->showSelected();
    const sl::Mission& shown = p->module->mission(system, mission);
    // Names and labels are worked out once and handed to all three pages instead of each page
    // computing them.
    const QStringList names = navPointNames(*p, shown), labels = slotLabels(*p, shown);
    for (MissionPageBase* page : std::initializer_list<MissionPageBase*>{navPage_, infoPage_, shipPage_}) {
        page->showNavPointNames(names);
        page->showSlotLabels(labels);
    }
}

void MissionTab::RelabelShipSlots(int system, int mission) {
    // Slot labels are only shown for the selected mission, so other missions are ignored.
    if (system != doc_.selection().system || mission != doc_.selection().mission)
        return;
    buildPages();
    for (MissionPageBase* page : std::initializer_list<MissionPageBase*>{navPage_, infoPage_, shipPage_})
        page->relabelSlots();
}

void MissionTab::ShowNavPoint(int system, int mission, int navPoint) {
    sl::Selection s = doc_.selection();
    s.system = system;
    s.mission = mission;
    s.navPoint = navPoint;
    // A changed selection is shown by its own notice; an unchanged one is shown again here.
    if (!doc_.setSelection(s))
        navPage_->showSelected();
}

void MissionTab::ShowShipSlot(int slot, int system, int mission) {
    sl::Selection s = doc_.selection();
    s.system = system;
    s.mission = mission;
    s.shipSlot = slot;
    // The ship page may not be built yet, and then there is nothing to show.
    if (!doc_.setSelection(s) && shipPage_)
        shipPage_->showSelected();
}

void MissionTab::SelectMission() {
    const int system = doc_.selection().system, mission = doc_.selection().mission;
    // Only the nav point and slot can change here; their notice shows those pages.
    if (doc_.selectMission(system, mission))
        ShowMission(system, mission);
    else
        showAll();
}

void MissionTab::ReloadMission() {
    ShowMission(doc_.selection().system, doc_.selection().mission);
    // Goes back to nav point 0. When that was already selected, no notice comes, so the nav page
    // is shown directly.
    if (!doc_.selectNavPoint(0))
        navPage_->showSelected();
}

void MissionTab::onSystemChosen() {
    // The list index is the system number, because of how projectLoaded filled the list.
    doc_.selectMission(systemList_->currentIndex(), doc_.selection().mission);
}

void MissionTab::onMissionChosen() {
    doc_.selectMission(doc_.selection().system, missionList_->currentIndex());
}

} // namespace slgui

/*
 * A Qt page that edits a campaign's per-system branch settings and per-mission seating, image,
 * medal and scoring fields, and shows a map with the routes through the campaign. The constructor
 * builds the form and hands each field to one of two BindingTables, which read and write through
 * the document. After that, document signals drive the page: selection changes reach
 * followSelection and showSelection, field edits reach fieldChanged, and a replaced campaign or
 * mission redraws the map and form. Most handlers return while project_ is null, so setProject
 * must run first. Redraws of a hidden tab are put off through stale_ and mapStale_ and done in
 * showEvent.
 */
#include "gui/campaign_briefing/CampaignTab.h"

#include "core/project/Project.h"
#include "core/projectfiles/CampFile.h"
#include "core/util/Paths.h"
#include "gui/campaign_briefing/CampaignMapView.h"
#include "gui/common/Bindings.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Messages.h"
#include "gui/common/Pictures.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace slgui {

namespace {

// Used as plus and minus bound for the spins whose values get no narrower range from this page:
// the success score, the rotations, the medal score and the sixteen flight path scores.
constexpr int kWide = 999999999;

// The flight path score spins by nav point; their names do not follow the nav
// numbers from 10 on.
constexpr std::array<const char*, 16> kScoreSpins{
    "SuccessScore1",  "SuccessScore2",  "SuccessScore3",  "SuccessScore4",
    "SuccessScore5",  "SuccessScore6",  "SuccessScore7",  "SuccessScore8",
    "SuccessScore9",  "SuccessScore10", "SuccessScore12", "SuccessScore11",
    "SuccessScore13", "SuccessScore14", "SuccessScore16", "SuccessScore15"};

} // namespace

CampaignTab::CampaignTab(ProjectDocument& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), doc_(doc), prompts_(prompts) {
    setObjectName(QStringLiteral("TabSheet4Content"));
    // Both tables get the same lookup, which asks the document for its current item of a scope at
    // each call. The bound fields therefore follow the selection rather than a fixed system or
    // mission.
    auto ref = [this](sl::Scope scope) { return doc_.currentRef(scope); };
    systemTable_ = new BindingTable(doc_, prompts_, ref, this);
    missionTable_ = new BindingTable(doc_, prompts_, ref, this);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* split = new QSplitter(Qt::Horizontal);
    outer->addWidget(split);
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);

    auto* top = new QHBoxLayout;
    // Entry 0 of this list is "Not used!" and entry P is system P (see setProject), so a list
    // index is a system number.
    systemList_ = makeList("ComboBox5");
    loadButton_ = captions_.text(this, named(new QPushButton, "BitBtn2"), QT_TR_NOOP("Load camp ini"));
    saveButton_ = captions_.text(this, named(new QPushButton, "BitBtn3"), QT_TR_NOOP("Save camp ini"));
    exportXmlButton_ =
        captions_.text(this, named(new QPushButton, "BitBtn4"), QT_TR_NOOP("Eksport camp xml"));
    // The export button is created, laid out and enabled with the save button, but stays hidden.
    exportXmlButton_->hide();
    top->addWidget(captions_.text(this, makeLabel("Label63", QString()), QT_TR_NOOP("System")));
    top->addWidget(systemList_, 1);
    v->addLayout(top);
    // The camp file commands on a row of their own, so a narrow pane never cuts them off.
    auto* files = new QHBoxLayout;
    files->addWidget(loadButton_);
    files->addWidget(saveButton_);
    files->addWidget(exportXmlButton_);
    files->addStretch(1);
    v->addLayout(files);

    // The series branch of the system.
    systemGroup_ = captions_.title(this, named(new QGroupBox, "GroupBox4"), QT_TR_NOOP("Setting"));
    auto* systemGrid = new QGridLayout(systemGroup_);
    int row = 0;
    // Puts label, field and optional help button in columns 0 to 2 of the next grid row; row is
    // shared by reference, so the faces row added after the loop lands below the last field.
    auto addRow = [&](QLabel* label, QWidget* field, QToolButton* helpButton = nullptr) {
        systemGrid->addWidget(label, row, 0);
        systemGrid->addWidget(field, row, 1);
        if (helpButton)
            systemGrid->addWidget(helpButton, row, 2);
        ++row;
    };
    wingmanList_ = makeList("ComboBox9");
    QLabel* wingmanLabel = captions_.text(this, makeLabel("Label65", QString()), QT_TR_NOOP("Wingman"));
    addRow(wingmanLabel, wingmanList_);
    QSpinBox* cutsceneSpin = makeSpin("SpinEdit5", -1, 255);
    auto* cutsceneHelp = makeHelpButton("SpeedButton14");
    addRow(captions_.text(this, makeLabel("Label66", QString()), QT_TR_NOOP("Cutscene")), cutsceneSpin,
           cutsceneHelp);
    // The range 1..4 is only a start: setProject raises the maximum to the profile's MaxMission +
    // 1.
    missionsActiveSpin_ = makeSpin("SpinEdit14", 1, 4);
    auto* activeHelp = makeHelpButton("SpeedButton17");
    addRow(captions_.text(this, makeLabel("Label67", QString()), QT_TR_NOOP("Missions Active")),
           missionsActiveSpin_, activeHelp);
    QSpinBox* successScore = makeSpin("SuccessScore", -kWide, kWide);
    addRow(captions_.text(this, makeLabel("Label68", QString()), QT_TR_NOOP("Success Score")), successScore);
    successSeriesList_ = makeList("ComboBox11");
    QLabel* successLabel =
        captions_.text(this, makeLabel("Label69", QString()), QT_TR_NOOP("Success go to :"));
    auto* successHelp = makeHelpButton("SpeedButton18");
    addRow(successLabel, successSeriesList_, successHelp);
    successShipList_ = makeList("ComboBox13");
    QLabel* successShipLabel =
        captions_.text(this, makeLabel("Label74", QString()), QT_TR_NOOP("Success Ship"));
    auto* successShipHelp = makeHelpButton("SpeedButton19");
    addRow(successShipLabel, successShipList_, successShipHelp);
    failureSeriesList_ = makeList("ComboBox10");
    QLabel* failureLabel =
        captions_.text(this, makeLabel("Label75", QString()), QT_TR_NOOP("Failure go to :"));
    auto* failureHelp = makeHelpButton("SpeedButton15");
    addRow(failureLabel, failureSeriesList_, failureHelp);
    failureShipList_ = makeList("ComboBox12");
    QLabel* failureShipLabel =
        captions_.text(this, makeLabel("Label76", QString()), QT_TR_NOOP("Failure Ship"));
    auto* failureShipHelp = makeHelpButton("SpeedButton16");
    addRow(failureShipLabel, failureShipList_, failureShipHelp);
    stillFace_ = named(new QLabel, "Image2");
    stillFace_->setFixedSize(72, 72);
    animatedFace_ = named(new QLabel, "Image3");
    animatedFace_->setFixedSize(72, 72);
    faceLabel_ = captions_.text(this, makeLabel("Label104", QString()), QT_TR_NOOP("Wingman"));
    // Each 600 ms tick calls animateFace. The timer runs only while setFacesAnimated(true) holds.
    faceTimer_ = named(new QTimer(this), "Timer1");
    faceTimer_->setInterval(600);
    connect(faceTimer_, &QTimer::timeout, this, &CampaignTab::animateFace);
    auto* faces = new QHBoxLayout;
    faces->addWidget(stillFace_);
    faces->addWidget(animatedFace_);
    faces->addWidget(faceLabel_);
    faces->addStretch(1);
    systemGrid->addLayout(faces, row, 0, 1, 3);
    systemGrid->setColumnStretch(1, 1);
    v->addWidget(systemGroup_);
    v->addWidget(buildMissionGroup());
    v->addStretch(1);

    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The form never scrolls sideways: the splitter gives the map what is left.
    area->setMinimumWidth(content->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    split->addWidget(area);
    // The map grows with the campaign; it scrolls rather than widening the window.
    map_ = new CampaignMapView(doc_);
    auto* mapArea = new QScrollArea;
    mapArea->setWidget(map_);
    mapArea->setWidgetResizable(true);
    mapArea->setFrameShape(QFrame::NoFrame);
    // Under the map, every route through the campaign; choosing one draws it on the map.
    auto* mapAndRoutes = named(new QSplitter(Qt::Vertical), "CampaignMapSplitter");
    mapAndRoutes->addWidget(mapArea);
    mapAndRoutes->addWidget(buildRoutesPanel());
    mapAndRoutes->setStretchFactor(0, 2);
    mapAndRoutes->setStretchFactor(1, 1);
    split->addWidget(mapAndRoutes);
    // The form takes the larger share: the map zooms to fit what it gets.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    using sl::Field;
    // The extra callback redraws the still face whenever the bound wingman entry is shown or
    // changed.
    systemTable_->addList(wingmanList_, wingmanLabel, {Field::Wingman}, BindingTable::kPosition, true,
                          [this] { showStillFace(); });
    systemTable_->addSpin(cutsceneSpin, {Field::Cutscene});
    systemTable_->addSpin(missionsActiveSpin_, {Field::MissionsActive});
    systemTable_->addSpin(successScore, {Field::SuccessScore});
    systemTable_->addList(successSeriesList_, successLabel, {Field::SuccessSeries});
    systemTable_->addList(successShipList_, successShipLabel, {Field::SuccessShip});
    systemTable_->addList(failureSeriesList_, failureLabel, {Field::FailureSeries});
    systemTable_->addList(failureShipList_, failureShipLabel, {Field::FailureShip});

    // Nothing can be edited or saved until a project and a loaded campaign exist.
    // setCampaignLoaded turns the save, export and system list on again; showSelection decides the
    // two groups.
    for (QWidget* w : std::initializer_list<QWidget*>{saveButton_, exportXmlButton_, systemGroup_,
                                                      systemList_, missionGroup_})
        w->setEnabled(false);
    // The tab's lists choose what the whole window shows: the document's selection.
    connect(systemList_, &QComboBox::activated, this, [this](int system) {
        // Only a false return from selectMission makes the form redraw here. On a true return the
        // redraw is left to the selectionChanged handler, followSelection.
        if (!doc_.selectMission(system, doc_.selection().mission))
            showSelection();
    });
    connect(missionList_, &QComboBox::activated, this, [this](int mission) {
        if (!doc_.selectMission(doc_.selection().system, mission))
            onMissionChosen();
    });
    // Renaming a system from its list's menu (F2 is the window's, for the selected system).
    auto* rename = new QAction(systemList_);
    rename->setObjectName(QStringLiteral("CampaignRenameSystem"));
    captions_.add([rename] { rename->setText(tr("Rename system...")); });
    systemList_->addAction(rename);
    systemList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(rename, &QAction::triggered, this, [this] {
        // Index 0 is the "Not used!" entry for system 0, so a rename is offered only from system 1
        // upward.
        if (systemList_->currentIndex() > 0)
            emit renameSystemRequested(systemList_->currentIndex());
    });
    connect(loadButton_, &QPushButton::clicked, this, &CampaignTab::loadCampFile);
    connect(saveButton_, &QPushButton::clicked, this, &CampaignTab::saveCampFile);
    // The document's signals are connected after the layout and bindings exist, so no handler
    // meets a null widget.
    connect(&doc_, &ProjectDocument::selectionChanged, this, &CampaignTab::followSelection);
    connect(&doc_, &ProjectDocument::changed, this, &CampaignTab::fieldChanged);
    connect(&doc_, &ProjectDocument::campaignReplaced, this, [this] {
        refreshMap();
        showSelection();
    });
    connect(&doc_, &ProjectDocument::loadedChanged, this, [this] {
        // A loaded-state change before setProject has nothing to show, so it is ignored.
        if (project_)
            setCampaignLoaded(project_->campaignLoaded);
    });
    connect(&doc_, &ProjectDocument::missionReplaced, this, [this] {
        refreshMap();
        showSelection();
    });
    help(cutsceneHelp, "messagelang2");
    help(activeHelp, "messagelang9");
    help(successHelp, "messagelang10");
    help(successShipHelp, "messagelang12");
    help(failureHelp, "messagelang11");
    help(failureShipHelp, "messagelang13");
}

// Runs the base handler first, then lets captions_ set every registered text again in the new
// language.
void CampaignTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        captions_.apply();
    }
}

// Builds the mission group and binds its fields to missionTable_; missionList_ is created here, so
// this must run before the constructor connects that list.
QGroupBox* CampaignTab::buildMissionGroup() {
    missionGroup_ = captions_.title(this, named(new QGroupBox, "GroupBox1"), QT_TR_NOOP("Mission"));
    // One field a row, so the form stays narrow enough to sit beside the map on a laptop.
    auto* g = new QGridLayout(missionGroup_);
    int row = 0;
    // With an extra widget the field and extra share column 1 through a nested row, the field
    // taking the spare width; otherwise the field fills the cell alone.
    auto addRow = [&](QLabel* label, QWidget* field, QWidget* extra = nullptr) {
        g->addWidget(label, row, 0);
        if (extra) {
            auto* h = new QHBoxLayout;
            h->addWidget(field, 1);
            h->addWidget(extra);
            g->addLayout(h, row, 1);
        } else {
            g->addWidget(field, row, 1);
        }
        ++row;
    };
    missionList_ = makeList("ComboBox6");
    addRow(captions_.text(this, makeLabel("Label64", QString()), QT_TR_NOOP("Mission")), missionList_);
    leftSeatList_ = makeList("ComboBox7");
    QLabel* left = captions_.text(this, makeLabel("Label77", QString()), QT_TR_NOOP("Left seat"));
    addRow(left, leftSeatList_);
    rightSeatList_ = makeList("ComboBox8");
    QLabel* right = captions_.text(this, makeLabel("Label78", QString()), QT_TR_NOOP("Right seat"));
    addRow(right, rightSeatList_);
    QSpinBox* image = makeSpin("SpinEdit18", -1, 500);
    auto* imageHelp = makeHelpButton("SpeedButton39");
    addRow(captions_.text(this, makeLabel("Label79", QString()), QT_TR_NOOP("Image")), image, imageHelp);
    medalList_ = makeList("ComboBox14");
    QLabel* medal = captions_.text(this, makeLabel("Label83", QString()), QT_TR_NOOP("Medal"));
    addRow(medal, medalList_);
    // The rotation labels take fixed Latin-1 text and are not registered with captions_, so they
    // keep the same wording after a language change.
    static const char* rotations[3] = {"SpinEdit15", "SpinEdit16", "SpinEdit17"};
    static const char* rotationLabels[3] = {"Label80", "Label81", "Label82"};
    static const char* rotationCaptions[3] = {"RotationX", "RotationY", "RotationZ"};
    std::array<QSpinBox*, 3> rotation{};
    for (int i = 0; i < 3; ++i) {
        rotation[static_cast<size_t>(i)] = makeSpin(rotations[i], -kWide, kWide);
        addRow(makeLabel(rotationLabels[i], QString::fromLatin1(rotationCaptions[i])),
               rotation[static_cast<size_t>(i)]);
    }
    QSpinBox* score = makeSpin("Score", -kWide, kWide);
    addRow(captions_.text(this, makeLabel("Label84", QString()), QT_TR_NOOP("Score")), score);
    auto* scoring =
        captions_.title(this, named(new QGroupBox, "GroupBox13"), QT_TR_NOOP("Flight Path Scoring"));
    auto* sg = new QGridLayout(scoring);
    std::array<QSpinBox*, 16> scores{};
    // Row k of the scoring box is nav k, using the k-th spin name from kScoreSpins, so nav 10 gets
    // SuccessScore12 and nav 11 gets SuccessScore11.
    for (int k = 0; k < 16; ++k) {
        scores[static_cast<size_t>(k)] = makeSpin(kScoreSpins[static_cast<size_t>(k)], -kWide, kWide);
        const QString caption =
            k == 15 ? tr("Flight Path Scoring  (nav %1)").arg(k) : tr("Flight Path Scoring (nav %1)").arg(k);
        sg->addWidget(new QLabel(caption), k, 0);
        sg->addWidget(scores[static_cast<size_t>(k)], k, 1);
    }
    sg->setColumnStretch(1, 1);
    g->addWidget(scoring, row, 0, 1, 2);
    g->setColumnStretch(1, 1);

    using sl::Field;
    missionTable_->addList(leftSeatList_, left, {Field::LeftSeat});
    missionTable_->addList(rightSeatList_, right, {Field::RightSeat});
    missionTable_->addSpin(image, {Field::BackgroundImage});
    for (int i = 0; i < 3; ++i)
        missionTable_->addSpin(rotation[static_cast<size_t>(i)], {Field::Rotation, i});
    missionTable_->addList(medalList_, medal, {Field::Medal}, BindingTable::kPosition);
    missionTable_->addSpin(score, {Field::MedalScore});
    for (int k = 0; k < 16; ++k)
        missionTable_->addSpin(scores[static_cast<size_t>(k)], {Field::FlightPathScore, k});
    help(imageHelp, "messagelang22");
    return missionGroup_;
}

// Builds the routes box under the map. The map's routesChanged fills it through showRoutes, and a
// row chosen in the list is drawn on the map.
QWidget* CampaignTab::buildRoutesPanel() {
    auto* box = captions_.title(this, named(new QGroupBox, "RoutesPanel"), QT_TR_NOOP("Routes"));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(4, 4, 4, 4);
    routesSummary_ = named(new QLabel, "RoutesSummary");
    routesSummary_->setWordWrap(true);
    routesList_ = named(new QListWidget, "RoutesList");
    routesList_->setMinimumHeight(60);
    v->addWidget(routesSummary_);
    v->addWidget(routesList_, 1);
    connect(map_, &CampaignMapView::routesChanged, this, &CampaignTab::showRoutes);
    // A row outside the analysed routes, such as -1 after the list is cleared, passes an empty
    // Route, which takes the highlight off the map.
    connect(routesList_, &QListWidget::currentRowChanged, this, [this](int row) {
        const auto& routes = map_->routes().routes;
        map_->highlightRoute(row >= 0 && static_cast<size_t>(row) < routes.size()
                                 ? routes[static_cast<size_t>(row)]
                                 : sl::Route{});
    });
    // Runs on each language change: the tooltip and every route line are rebuilt, since both come
    // from tr.
    captions_.add([this] {
        routesList_->setToolTip(tr("Choose a route to see it on the map."));
        showRoutes();
    });
    return box;
}

// Joins the systems of a route with a tick arrow after a success or a cross arrow after a failure,
// then the exit arrow and the ending word. For example steps 1, then 3 via Success, exit Failure,
// ending Lost and 4 missions give "1 ✔→ 3 ✘→ lost   (4 missions)".
QString CampaignTab::routeText(const sl::Route& route) {
    // Numbers and arrows read the same in every language; the ending is said in words.
    QString text;
    for (const sl::RouteStep& step : route.steps) {
        if (step.via != sl::RouteVia::None)
            text += step.via == sl::RouteVia::Success ? QStringLiteral(" \u2714\u2192 ")
                                                      : QStringLiteral(" \u2718\u2192 ");
        // The first step has via None, so it is written without an arrow in front.
        text += QString::number(step.system);
    }
    const QString ending = route.ending == sl::EndingKind::Won    ? tr("won")
                           : route.ending == sl::EndingKind::Lost ? tr("lost")
                                                                  : tr("end");
    text += (route.exit == sl::RouteVia::Success   ? QStringLiteral(" \u2714\u2192 ")
             : route.exit == sl::RouteVia::Failure ? QStringLiteral(" \u2718\u2192 ")
                                                   : QStringLiteral(" \u2192 ")) +
            ending;
    return text + QStringLiteral("   ") + tr("(%n mission(s))", "", route.missions);
}

// Fills the summary and the list from the map's last route analysis, then selects the row of the
// route the map still highlights, if it is among them.
void CampaignTab::showRoutes() {
    const sl::RouteAnalysis& a = map_->routes();
    // Blocks currentRowChanged while the list is cleared and refilled, so the refill does not send
    // empty or shifting routes to highlightRoute.
    const QSignalBlocker block(routesList_);
    routesList_->clear();
    // A model the analysis does not apply to leaves the summary empty. One it applies to but with
    // no route says so in words, and in both cases the list stays empty.
    if (!a.applies || a.routeCount == 0) {
        routesSummary_->setText(a.applies ? tr("No route from system 1 reaches an ending.") : QString());
        return;
    }
    // When routeCountAtLeast is set, routeCount is only a lower bound, and the text says "more
    // than N routes" instead of the exact plural count.
    const QString count = a.routeCountAtLeast ? tr("more than %1 routes").arg(a.routeCount)
                                              : tr("%n route(s)", "", static_cast<int>(a.routeCount));
    routesSummary_->setText(
        tr("%1 from system 1 to an ending. Systems on the shortest: %2, on the longest: %3.")
            .arg(count)
            .arg(a.shortest)
            .arg(a.longest));
    for (const sl::Route& route : a.routes) {
        auto* item = new QListWidgetItem(routeText(route), routesList_);
        item->setToolTip(item->text());
    }
    const auto& routes = a.routes;
    const auto at = std::find(routes.begin(), routes.end(), map_->highlightedRoute());
    if (at != routes.end())
        routesList_->setCurrentRow(static_cast<int>(at - routes.begin()));
}

// Shows the given message text each time the help button is clicked.
void CampaignTab::help(QToolButton* button, const char* message) {
    connect(button, &QToolButton::clicked, this, [this, message] { prompts_.message(msg(message)); });
}

// Points the page at a new project. It refills every choice list from the project's profile, drops
// the face cache and disables editing until setCampaignLoaded runs.
void CampaignTab::setProject(sl::Project* project, const QString& programDir, bool missionConvert) {
    project_ = project;
    // Reset to -1 so the next followSelection redraws whatever system and mission is selected.
    shownSystem_ = shownMission_ = -1;
    faces_.clear();
    missionConvert_ = missionConvert;
    programDir_ = programDir;
    const sl::GameProfile& p = project->profile;
    auto list = [](const std::vector<std::string>& items) {
        QStringList out;
        for (const std::string& s : items)
            out << qs(s);
        return out;
    };
    // Position P names system P by the project's name; the entry in front stands
    // for system 0 (or none).
    const QStringList systems = systemNames(*project, 1);
    // Position P names system P; the "Not used!" entry in front is system 0.
    refillList(systemList_, QStringList{tr("Not used!")} + systems);
    QStringList missions;
    // Inclusive loop: with MaxMission 3 the list holds "Mission 1" to "Mission 4" for indexes 0 to
    // 3.
    for (int m = 0; m <= p.limits.MaxMission; ++m)
        missions << tr("Mission %1").arg(m + 1);
    refillList(missionList_, missions);
    refillList(wingmanList_, list(p.lists.Wingman));
    refillList(successSeriesList_, QStringList{QStringLiteral("None")} + systems);
    refillList(failureSeriesList_, QStringList{QStringLiteral("None")} + systems);
    // The appended "None" sits after the last profile entry, at the index equal to the list's
    // size.
    refillList(successShipList_, list(p.lists.ShipAlliance) << QStringLiteral("None"));
    refillList(failureShipList_, list(p.lists.ShipAlliance) << QStringLiteral("None"));
    refillList(leftSeatList_, list(p.lists.Bar) << QStringLiteral("None"));
    refillList(rightSeatList_, list(p.lists.Bar) << QStringLiteral("None"));
    refillList(medalList_, list(p.lists.Medal));
    // One more than the highest mission index can be active.
    {
        // Lowering the maximum can clamp the spin's value; the blocker keeps that clamp from
        // sending valueChanged while the project is being swapped.
        const QSignalBlocker block(missionsActiveSpin_);
        missionsActiveSpin_->setMaximum(p.limits.MaxMission + 1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{saveButton_, exportXmlButton_, systemGroup_,
                                                      systemList_, missionGroup_})
        w->setEnabled(false);
    map_->projectReplaced();
}

void CampaignTab::setCampaignLoaded(bool loaded) {
    for (QWidget* w : std::initializer_list<QWidget*>{saveButton_, exportXmlButton_, systemList_})
        w->setEnabled(loaded);
    showSelection();
}

void CampaignTab::setFacesAnimated(bool animated) {
    stillFace_->setVisible(animated);
    animatedFace_->setVisible(animated);
    faceLabel_->setVisible(animated);
    if (animated)
        faceTimer_->start();
    else
        faceTimer_->stop();
}

// Draws a random face picture of the current wingman and puts it in animatedFace_.
void CampaignTab::animateFace() {
    const int w = wingmanList_->currentIndex();
    // A wingman list with no current entry, or no project, leaves the picture as it was.
    if (w < 0 || !project_)
        return;
    const auto characters =
        sl::resolvePath(sl::resolvePath(programDir_.toStdString(), project_->profile.ImageDir), "Characters");
    // Five draws, of which the last picture that exists is the one shown.
    QString shown;
    // Each draw picks k from 0 to 4 and tests Characters/w_k.png. The last draw whose file exists
    // wins: draws 3, 1, 4 with only 1 and 4 on disk show w_4.png.
    for (int i = 0; i < 5; ++i) {
        const int k = QRandomGenerator::global()->bounded(5);
        const QString file = QString::fromStdString(
            sl::resolvePath(characters, std::to_string(w) + "_" + std::to_string(k) + ".png").string());
        if (QFileInfo::exists(file))
            shown = file;
    }
    // When no drawn file exists the previous picture stays on screen.
    if (shown.isEmpty())
        return;
    auto cached = faces_.find(shown);
    // A picture is read and scaled to the label's fixed 72 by 72 once per path; later ticks reuse
    // the pixmap until setProject clears the cache.
    if (cached == faces_.end()) {
        const QImage face(shown);
        cached = faces_.insert(shown,
                               pictureAt(face, face.size().scaled(animatedFace_->size(), Qt::KeepAspectRatio),
                                         screenRatio(animatedFace_)));
    }
    animatedFace_->setPixmap(*cached);
}

// Runs the base handler, then catches up on the map refresh and the form redraw that were put off
// while the page was hidden.
void CampaignTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (mapStale_)
        refreshMap();
    if (stale_)
        showSelection();
}

// The map and its route analysis follow edits made anywhere (a nav point name
// typed on the mission tab): made again now when the tab is on screen, else
// when it comes to the front, so typing elsewhere costs nothing.
void CampaignTab::refreshMap() {
    // Records whether the refresh had to be put off, so showEvent knows to do it when the page
    // comes to the front.
    mapStale_ = !isVisibleTo(window());
    if (!mapStale_)
        map_->refresh();
}

void CampaignTab::followSelection() {
    if (!project_)
        return;
    // Moves both lists to the document's selection first, so they match even when no redraw
    // follows.
    const sl::Selection& sel = doc_.selection();
    selectEntry(systemList_, sel.system);
    selectEntry(missionList_, sel.mission);
    // Compared with what was shown, not with the lists: a user's choice has
    // already moved the list before the selection follows it.
    if (sel.system != shownSystem_ || sel.mission != shownMission_)
        showSelection();
}

// Enables and fills the form for the document's selection. On a hidden page it only applies the
// tables' rules and marks the page stale; showEvent redraws it later.
void CampaignTab::showSelection() {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const int s = doc_.selection().system, m = doc_.selection().mission;
    shownSystem_ = s;
    shownMission_ = m;
    // System 0 ("Not used!") is no part of a campaign: nothing of it is edited here.
    const bool inCampaign = project_->campaignLoaded && s > 0 && s <= l.MaxSystem;
    systemGroup_->setEnabled(inCampaign);
    missionGroup_->setEnabled(inCampaign && m >= 0 && m <= l.MaxMission);
    // A tab behind another paints when it comes to the front, but the rules
    // that change the model (clamped spin values) apply now.
    if (!isVisibleTo(window())) {
        stale_ = true;
        // System 0 still passes this check: its values are shown, or have their rules applied,
        // while its group stays disabled.
        if (s >= 0 && s <= l.MaxSystem) {
            systemTable_->applyRules();
            if (m >= 0 && m <= l.MaxMission)
                missionTable_->applyRules();
        }
        return;
    }
    stale_ = false;
    if (s >= 0 && s <= l.MaxSystem) {
        systemTable_->showAll();
        showStillFace();
        if (m >= 0 && m <= l.MaxMission)
            missionTable_->showAll();
    }
    // Reached only by a visible page; a hidden one tells the map on its next showSelection.
    map_->setCurrentSystem(s);
}

void CampaignTab::onMissionChosen() {
    showSelection();
}

// Reacts to one edited field anywhere in the document. It relabels lists on a system rename,
// refreshes the map on edits that change the routes, and redraws one bound field when the edit is
// to the shown campaign system or mission.
void CampaignTab::fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) {
    if (key.field == sl::Field::SystemName && project_) {
        const QStringList systems = systemNames(*project_, 1);
        // Entry 0 keeps its current text ("Not used!" or "None"); the names after it are replaced
        // to follow the rename.
        relabelList(systemList_, QStringList{systemList_->itemText(0)} + systems);
        for (QComboBox* series : {successSeriesList_, failureSeriesList_})
            relabelList(series, QStringList{series->itemText(0)} + systems);
        return; // the map follows names by itself
    }
    // Which systems are in use and what their missions can award follow the
    // missions' nav points and slots: the route analysis is made again.
    if (ref.scope == sl::Scope::NavPoint || ref.scope == sl::Scope::ShipSlot) {
        // Only a nav name, nav radius or ship index change touches the routes; other nav point and
        // ship slot edits are ignored here.
        if (key.field == sl::Field::NavName || key.field == sl::Field::NavRadius ||
            key.field == sl::Field::ShipIndex)
            refreshMap();
        return;
    }
    if (ref.scope != sl::Scope::CampaignSystem && ref.scope != sl::Scope::CampaignMission)
        return;
    // Every campaign system or mission edit may change the branches, so the map is refreshed even
    // for a system not selected.
    refreshMap();
    const sl::Selection& sel = doc_.selection();
    if (ref.system != sel.system)
        return;
    // A system edit is shown for the selected system; a mission edit also needs the selected
    // mission.
    if (ref.scope == sl::Scope::CampaignSystem)
        systemTable_->show(key);
    else if (ref.mission == sel.mission)
        missionTable_->show(key);
}

// Draws Characters/0.png under the profile's image directory into stillFace_, skipping the read
// when the same file with the same modification time is already shown.
void CampaignTab::showStillFace() {
    if (!project_)
        return;
    const auto dir = sl::resolvePath(programDir_.toStdString(), project_->profile.ImageDir);
    const QString file = QString::fromStdString(sl::resolvePath(dir, "Characters/0.png").string());
    const QFileInfo info(file);
    // The stamp joins the path and the last modification time, so a file changed on disk draws
    // again. A missing file gives an empty stamp.
    const QString stamp = info.exists() ? file + info.lastModified().toString(Qt::ISODateWithMs) : QString();
    // An empty stamp never matches, so with no file the label is cleared on every call.
    if (stamp == face_ && !stamp.isEmpty())
        return;
    face_ = stamp;
    stillFace_->clear();
    if (!stamp.isEmpty()) {
        const QImage face(file);
        stillFace_->setPixmap(pictureAt(face, face.size().scaled(stillFace_->size(), Qt::KeepAspectRatio),
                                        screenRatio(stillFace_)));
    }
}

// Loads a camp ini onto a copy of the current campaign and hands the copy to the document. A
// refused guard, a cancelled dialog, a failed load or a refused replace each leave the campaign as
// it was.
void CampaignTab::loadCampFile() {
    if (!project_ || (loadGuard_ && !loadGuard_()))
        return;
    const QString file = prompts_.openFileName(FileKind::Camp, tr("Load camp ini"), programDir_,
                                               QStringLiteral("*.ini (*.ini)"));
    if (file.isEmpty())
        return;
    // The load writes into a copy, so an exception halfway through leaves the document's campaign
    // untouched.
    auto loaded = std::make_unique<sl::Campaign>(*project_->campaign);
    try {
        // maxBytes_ comes from setMaxFileBytes, and sl::kDefaultMaxFileBytes until that is called.
        sl::LoadCampaignFile(file.toStdString(), project_->limits(), missionConvert_, *loaded, maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
        return;
    }
    if (!doc_.replaceCampaign(*loaded, tr("Load camp ini")))
        return;
    // After a successful replace the selection moves to system 1, mission 0, the first entries
    // that belong to the campaign.
    doc_.selectMission(1, 0);
}

// Writes the current campaign to a chosen ini file. A cancelled dialog writes nothing, and a
// failed write is reported in an error prompt.
void CampaignTab::saveCampFile() {
    if (!project_)
        return;
    const QString file = prompts_.saveFileName(FileKind::Camp, tr("Save camp ini"), programDir_,
                                               QStringLiteral("*.ini (*.ini)"), QStringLiteral("ini"));
    if (file.isEmpty())
        return;
    try {
        // Reads the campaign straight from the project with no copy, since saving does not change
        // it.
        sl::SaveCampaignFile(file.toStdString(), *project_->campaign, project_->limits(), false);
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
    }
}

} // namespace slgui

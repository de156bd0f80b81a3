#include "gui/campaign_briefing/CampaignTab.h"

#include "core/project/Project.h"
#include "core/projectfiles/CampFile.h"
#include "core/util/Paths.h"
#include "gui/campaign_briefing/CampaignMapView.h"
#include "gui/common/Bindings.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace slgui {

namespace {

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
    ComboBox5 = makeList("ComboBox5");
    BitBtn2 = named(new QPushButton(tr("Load camp ini")), "BitBtn2");
    BitBtn3 = named(new QPushButton(tr("Save camp ini")), "BitBtn3");
    BitBtn4 = named(new QPushButton(tr("Eksport camp xml")), "BitBtn4");
    BitBtn4->hide();
    top->addWidget(makeLabel("Label63", tr("System")));
    top->addWidget(ComboBox5, 1);
    top->addWidget(BitBtn2);
    top->addWidget(BitBtn3);
    top->addWidget(BitBtn4);
    v->addLayout(top);

    // The series branch of the system.
    GroupBox4 = named(new QGroupBox(tr("Setting")), "GroupBox4");
    auto* g4 = new QGridLayout(GroupBox4);
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* field, QToolButton* helpButton = nullptr) {
        g4->addWidget(label, row, 0);
        g4->addWidget(field, row, 1);
        if (helpButton)
            g4->addWidget(helpButton, row, 2);
        ++row;
    };
    ComboBox9 = makeList("ComboBox9");
    QLabel* wingmanLabel = makeLabel("Label65", tr("Wingman"));
    addRow(wingmanLabel, ComboBox9);
    QSpinBox* SpinEdit5 = makeSpin("SpinEdit5", -1, 255);
    auto* cutsceneHelp = makeHelpButton("SpeedButton14");
    addRow(makeLabel("Label66", tr("Cutscene")), SpinEdit5, cutsceneHelp);
    SpinEdit14 = makeSpin("SpinEdit14", 1, 4);
    auto* activeHelp = makeHelpButton("SpeedButton17");
    addRow(makeLabel("Label67", tr("Missions Active")), SpinEdit14, activeHelp);
    QSpinBox* successScore = makeSpin("SuccessScore", -kWide, kWide);
    addRow(makeLabel("Label68", tr("Success Score")), successScore);
    ComboBox11 = makeList("ComboBox11");
    QLabel* successLabel = makeLabel("Label69", tr("Success go to :"));
    auto* successHelp = makeHelpButton("SpeedButton18");
    addRow(successLabel, ComboBox11, successHelp);
    ComboBox13 = makeList("ComboBox13");
    QLabel* successShipLabel = makeLabel("Label74", tr("Success Ship"));
    auto* successShipHelp = makeHelpButton("SpeedButton19");
    addRow(successShipLabel, ComboBox13, successShipHelp);
    ComboBox10 = makeList("ComboBox10");
    QLabel* failureLabel = makeLabel("Label75", tr("Failure go to :"));
    auto* failureHelp = makeHelpButton("SpeedButton15");
    addRow(failureLabel, ComboBox10, failureHelp);
    ComboBox12 = makeList("ComboBox12");
    QLabel* failureShipLabel = makeLabel("Label76", tr("Failure Ship"));
    auto* failureShipHelp = makeHelpButton("SpeedButton16");
    addRow(failureShipLabel, ComboBox12, failureShipHelp);
    Image2 = named(new QLabel, "Image2");
    Image2->setFixedSize(72, 72);
    Image3 = named(new QLabel, "Image3");
    Image3->setFixedSize(72, 72);
    Label104 = makeLabel("Label104", tr("Wingman"));
    faceTimer_ = named(new QTimer(this), "Timer1");
    faceTimer_->setInterval(600);
    connect(faceTimer_, &QTimer::timeout, this, &CampaignTab::animateFace);
    auto* faces = new QHBoxLayout;
    faces->addWidget(Image2);
    faces->addWidget(Image3);
    faces->addWidget(Label104);
    faces->addStretch(1);
    g4->addLayout(faces, row, 0, 1, 3);
    g4->setColumnStretch(1, 1);
    v->addWidget(GroupBox4);
    v->addWidget(buildMissionGroup());
    v->addStretch(1);

    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    split->addWidget(area);
    // The map grows with the campaign; it scrolls rather than widening the window.
    map_ = new CampaignMapView(doc_);
    auto* mapArea = new QScrollArea;
    mapArea->setWidget(map_);
    mapArea->setWidgetResizable(true);
    mapArea->setFrameShape(QFrame::NoFrame);
    split->addWidget(mapArea);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    using sl::Field;
    systemTable_->addList(ComboBox9, wingmanLabel, {Field::Wingman}, BindingTable::kPosition, true,
                          [this] { ComboBox9Change(); });
    systemTable_->addSpin(SpinEdit5, {Field::Cutscene});
    systemTable_->addSpin(SpinEdit14, {Field::MissionsActive});
    systemTable_->addSpin(successScore, {Field::SuccessScore});
    systemTable_->addList(ComboBox11, successLabel, {Field::SuccessSeries});
    systemTable_->addList(ComboBox13, successShipLabel, {Field::SuccessShip});
    systemTable_->addList(ComboBox10, failureLabel, {Field::FailureSeries});
    systemTable_->addList(ComboBox12, failureShipLabel, {Field::FailureShip});

    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, GroupBox4, ComboBox5, GroupBox1})
        w->setEnabled(false);
    // The tab's lists choose what the whole window shows: the document's selection.
    connect(ComboBox5, &QComboBox::activated, this, [this](int system) {
        if (!doc_.selectMission(system, doc_.selection().mission))
            ComboBox5Change();
    });
    connect(ComboBox6, &QComboBox::activated, this, [this](int mission) {
        if (!doc_.selectMission(doc_.selection().system, mission))
            ComboBox6Change();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &CampaignTab::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &CampaignTab::BitBtn3Click);
    connect(&doc_, &ProjectDocument::selectionChanged, this, &CampaignTab::followSelection);
    connect(&doc_, &ProjectDocument::changed, this, &CampaignTab::fieldChanged);
    connect(&doc_, &ProjectDocument::campaignReplaced, this, &CampaignTab::ComboBox5Change);
    connect(&doc_, &ProjectDocument::loadedChanged, this, [this] {
        if (project_)
            setCampaignLoaded(project_->campaignLoaded);
    });
    connect(&doc_, &ProjectDocument::missionReplaced, this, &CampaignTab::ComboBox5Change);
    help(cutsceneHelp, "messagelang2");
    help(activeHelp, "messagelang9");
    help(successHelp, "messagelang10");
    help(successShipHelp, "messagelang12");
    help(failureHelp, "messagelang11");
    help(failureShipHelp, "messagelang13");
}

QGroupBox* CampaignTab::buildMissionGroup() {
    GroupBox1 = named(new QGroupBox(tr("Mission")), "GroupBox1");
    auto* g = new QGridLayout(GroupBox1);
    ComboBox6 = makeList("ComboBox6");
    g->addWidget(makeLabel("Label64", tr("Mission")), 0, 0);
    g->addWidget(ComboBox6, 0, 1, 1, 3);
    ComboBox7 = makeList("ComboBox7");
    QLabel* left = makeLabel("Label77", tr("Left seat"));
    ComboBox8 = makeList("ComboBox8");
    QLabel* right = makeLabel("Label78", tr("Right seat"));
    g->addWidget(left, 1, 0);
    g->addWidget(ComboBox7, 1, 1);
    g->addWidget(right, 1, 2);
    g->addWidget(ComboBox8, 1, 3);
    QSpinBox* image = makeSpin("SpinEdit18", -1, 500);
    auto* imageHelp = makeHelpButton("SpeedButton39");
    g->addWidget(makeLabel("Label79", tr("Image")), 2, 0);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(image, 1);
    imageRow->addWidget(imageHelp);
    g->addLayout(imageRow, 2, 1);
    ComboBox14 = makeList("ComboBox14");
    QLabel* medal = makeLabel("Label83", tr("Medal"));
    g->addWidget(medal, 2, 2);
    g->addWidget(ComboBox14, 2, 3);
    static const char* rotations[3] = {"SpinEdit15", "SpinEdit16", "SpinEdit17"};
    static const char* rotationLabels[3] = {"Label80", "Label81", "Label82"};
    static const char* rotationCaptions[3] = {"RotationX", "RotationY", "RotationZ"};
    auto* rotationRow = new QHBoxLayout;
    std::array<QSpinBox*, 3> rotation{};
    for (int i = 0; i < 3; ++i) {
        rotation[static_cast<size_t>(i)] = makeSpin(rotations[i], -kWide, kWide);
        rotationRow->addWidget(makeLabel(rotationLabels[i], QString::fromLatin1(rotationCaptions[i])));
        rotationRow->addWidget(rotation[static_cast<size_t>(i)], 1);
    }
    g->addLayout(rotationRow, 3, 0, 1, 4);
    QSpinBox* score = makeSpin("Score", -kWide, kWide);
    g->addWidget(makeLabel("Label84", tr("Score")), 4, 0);
    g->addWidget(score, 4, 1);
    auto* scoring = named(new QGroupBox(tr("Flight Path Scoring")), "GroupBox13");
    auto* sg = new QGridLayout(scoring);
    std::array<QSpinBox*, 16> scores{};
    for (int k = 0; k < 16; ++k) {
        scores[static_cast<size_t>(k)] = makeSpin(kScoreSpins[static_cast<size_t>(k)], -kWide, kWide);
        const QString caption =
            k == 15 ? tr("Flight Path Scoring  (nav %1)").arg(k) : tr("Flight Path Scoring (nav %1)").arg(k);
        const int r = k % 8, c = (k / 8) * 2;
        sg->addWidget(new QLabel(caption), r, c);
        sg->addWidget(scores[static_cast<size_t>(k)], r, c + 1);
    }
    sg->setColumnStretch(1, 1);
    sg->setColumnStretch(3, 1);
    g->addWidget(scoring, 5, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    using sl::Field;
    missionTable_->addList(ComboBox7, left, {Field::LeftSeat});
    missionTable_->addList(ComboBox8, right, {Field::RightSeat});
    missionTable_->addSpin(image, {Field::BackgroundImage});
    for (int i = 0; i < 3; ++i)
        missionTable_->addSpin(rotation[static_cast<size_t>(i)], {Field::Rotation, i});
    missionTable_->addList(ComboBox14, medal, {Field::Medal}, BindingTable::kPosition);
    missionTable_->addSpin(score, {Field::MedalScore});
    for (int k = 0; k < 16; ++k)
        missionTable_->addSpin(scores[static_cast<size_t>(k)], {Field::FlightPathScore, k});
    help(imageHelp, "messagelang22");
    return GroupBox1;
}

void CampaignTab::help(QToolButton* button, const char* message) {
    connect(button, &QToolButton::clicked, this, [this, message] { prompts_.message(msg(message)); });
}

void CampaignTab::setProject(sl::Project* project, const QString& programDir, bool missionConvert) {
    project_ = project;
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
    // Position P names system P; the entry in front stands for system 0 (or none).
    const QStringList systems = list(p.lists.System).mid(1);
    refillList(ComboBox5, QStringList{QStringLiteral("Not used!")} + systems);
    QStringList missions;
    for (int m = 0; m <= p.limits.MaxMission; ++m)
        missions << QStringLiteral("Mission %1").arg(m + 1);
    refillList(ComboBox6, missions);
    refillList(ComboBox9, list(p.lists.Wingman));
    refillList(ComboBox11, QStringList{QStringLiteral("None")} + systems);
    refillList(ComboBox10, QStringList{QStringLiteral("None")} + systems);
    refillList(ComboBox13, list(p.lists.ShipAlliance) << QStringLiteral("None"));
    refillList(ComboBox12, list(p.lists.ShipAlliance) << QStringLiteral("None"));
    refillList(ComboBox7, list(p.lists.Bar) << QStringLiteral("None"));
    refillList(ComboBox8, list(p.lists.Bar) << QStringLiteral("None"));
    refillList(ComboBox14, list(p.lists.Medal));
    // One more than the highest mission index can be active.
    {
        const QSignalBlocker block(SpinEdit14);
        SpinEdit14->setMaximum(p.limits.MaxMission + 1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, GroupBox4, ComboBox5, GroupBox1})
        w->setEnabled(false);
    map_->projectReplaced();
}

void CampaignTab::setCampaignLoaded(bool loaded) {
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, ComboBox5, GroupBox1})
        w->setEnabled(loaded);
    ComboBox5Change();
}

void CampaignTab::setFacesAnimated(bool animated) {
    Image2->setVisible(animated);
    Image3->setVisible(animated);
    Label104->setVisible(animated);
    if (animated)
        faceTimer_->start();
    else
        faceTimer_->stop();
}

void CampaignTab::animateFace() {
    const int w = ComboBox9->currentIndex();
    if (w < 0 || !project_)
        return;
    const auto characters =
        sl::resolvePath(sl::resolvePath(programDir_.toStdString(), project_->profile.ImageDir), "Characters");
    // Five draws, of which the last picture that exists is the one shown.
    QString shown;
    for (int i = 0; i < 5; ++i) {
        const int k = QRandomGenerator::global()->bounded(5);
        const QString file = QString::fromStdString(
            sl::resolvePath(characters, std::to_string(w) + "_" + std::to_string(k) + ".png").string());
        if (QFileInfo::exists(file))
            shown = file;
    }
    if (shown.isEmpty())
        return;
    auto cached = faces_.find(shown);
    if (cached == faces_.end())
        cached = faces_.insert(
            shown, QPixmap(shown).scaled(Image3->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image3->setPixmap(*cached);
}

void CampaignTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_)
        ComboBox5Change();
}

void CampaignTab::followSelection() {
    if (!project_)
        return;
    const sl::Selection& sel = doc_.selection();
    selectEntry(ComboBox5, sel.system);
    selectEntry(ComboBox6, sel.mission);
    // Compared with what was shown, not with the lists: a user's choice has
    // already moved the list before the selection follows it.
    if (sel.system != shownSystem_ || sel.mission != shownMission_)
        ComboBox5Change();
}

// Shows the selected system and mission.
void CampaignTab::ComboBox5Change() {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const int s = doc_.selection().system, m = doc_.selection().mission;
    shownSystem_ = s;
    shownMission_ = m;
    // A tab behind another paints when it comes to the front, but the rules
    // that change the model (clamped spin values) apply now.
    if (!isVisibleTo(window())) {
        stale_ = true;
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
        ComboBox9Change();
        if (m >= 0 && m <= l.MaxMission)
            missionTable_->showAll();
    }
    GroupBox4->setEnabled(project_->campaignLoaded && s > 0 && s <= l.MaxSystem);
    map_->setCurrentSystem(s);
}

void CampaignTab::ComboBox6Change() {
    ComboBox5Change();
}

void CampaignTab::fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) {
    if (ref.scope != sl::Scope::CampaignSystem && ref.scope != sl::Scope::CampaignMission)
        return;
    map_->refresh();
    const sl::Selection& sel = doc_.selection();
    if (ref.system != sel.system)
        return;
    if (ref.scope == sl::Scope::CampaignSystem)
        systemTable_->show(key);
    else if (ref.mission == sel.mission)
        missionTable_->show(key);
}

void CampaignTab::ComboBox9Change() {
    if (!project_)
        return;
    const auto dir = sl::resolvePath(programDir_.toStdString(), project_->profile.ImageDir);
    const QString file = QString::fromStdString(sl::resolvePath(dir, "Characters/0.png").string());
    const QFileInfo info(file);
    const QString stamp = info.exists() ? file + info.lastModified().toString(Qt::ISODateWithMs) : QString();
    if (stamp == face_ && !stamp.isEmpty())
        return;
    face_ = stamp;
    Image2->clear();
    if (!stamp.isEmpty())
        Image2->setPixmap(
            QPixmap(file).scaled(Image2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CampaignTab::BitBtn2Click() {
    if (!project_ || (loadGuard_ && !loadGuard_()))
        return;
    const QString file =
        prompts_.openFileName(tr("Load camp ini"), programDir_, QStringLiteral("*.ini (*.ini)"));
    if (file.isEmpty())
        return;
    auto loaded = std::make_unique<sl::Campaign>(*project_->campaign);
    try {
        sl::LoadCampaignFile(file.toStdString(), project_->limits(), missionConvert_, *loaded, maxBytes_);
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
        return;
    }
    if (!doc_.replaceCampaign(*loaded, tr("Load camp ini")))
        return;
    doc_.selectMission(1, 0);
}

void CampaignTab::BitBtn3Click() {
    if (!project_)
        return;
    const QString file = prompts_.saveFileName(tr("Save camp ini"), programDir_,
                                               QStringLiteral("*.ini (*.ini)"), QStringLiteral("ini"));
    if (file.isEmpty())
        return;
    try {
        sl::SaveCampaignFile(file.toStdString(), *project_->campaign, project_->limits(), false);
    } catch (const std::exception& e) {
        prompts_.error(errorText(e));
    }
}

} // namespace slgui

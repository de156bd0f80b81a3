#include "gui/campaign_briefing/CampaignTab.h"

#include "gui/app/ProjectDocument.h"
#include "gui/common/Widgets.h"
#include "core/project/Project.h"
#include "core/util/Paths.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace slgui {

CampaignTab::CampaignTab(ProjectDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setObjectName(QStringLiteral("TabSheet4Content"));
    auto* grid = new QGridLayout(this);
    ComboBox5 = makeList("ComboBox5");
    ComboBox6 = makeList("ComboBox6");
    grid->addWidget(makeLabel("Label63", tr("System")), 0, 0);
    grid->addWidget(ComboBox5, 0, 1);
    grid->addWidget(makeLabel("Label64", tr("Mission")), 1, 0);
    grid->addWidget(ComboBox6, 1, 1);

    GroupBox4 = named(new QGroupBox(tr("Setting")), "GroupBox4");
    auto* g4 = new QGridLayout(GroupBox4);
    ComboBox9 = makeList("ComboBox9");
    g4->addWidget(makeLabel("Label65", tr("Wingman")), 0, 0);
    g4->addWidget(ComboBox9, 0, 1);
    Image2 = named(new QLabel, "Image2");
    Image2->setFixedSize(72, 72);
    Image3 = named(new QLabel, "Image3");
    Image3->setFixedSize(72, 72);
    Label104 = makeLabel("Label104", tr("Wingman"));
    g4->addWidget(Image2, 1, 0);
    g4->addWidget(Image3, 1, 1, Qt::AlignLeft);
    g4->addWidget(Label104, 2, 1);
    grid->addWidget(GroupBox4, 2, 0, 1, 2);

    GroupBox1 = named(new QGroupBox(tr("Mission")), "GroupBox1");
    grid->addWidget(GroupBox1, 3, 0, 1, 2);
    BitBtn3 = named(new QPushButton(tr("Save camp ini")), "BitBtn3");
    BitBtn4 = named(new QPushButton(tr("Eksport camp xml")), "BitBtn4");
    BitBtn4->hide();
    grid->addWidget(BitBtn3, 4, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, GroupBox4, ComboBox5, GroupBox1})
        w->setEnabled(false);

    connect(ComboBox5, &QComboBox::activated, this, &CampaignTab::ComboBox5Change);
    connect(ComboBox6, &QComboBox::activated, this, &CampaignTab::ComboBox6Change);
    connect(ComboBox9, &QComboBox::activated, this, &CampaignTab::ComboBox9Change);
    connect(&doc_, &ProjectDocument::selectionChanged, this, &CampaignTab::followSelection);
}

void CampaignTab::followSelection() {
    if (!project_)
        return;
    const sl::Selection& sel = doc_.selection();
    const bool systemChanged = ComboBox5->currentIndex() != sel.system;
    const bool missionChanged = ComboBox6->currentIndex() != sel.mission;
    selectEntry(ComboBox5, sel.system);
    selectEntry(ComboBox6, sel.mission);
    if (missionChanged || systemChanged)
        ComboBox6Change();
    if (systemChanged)
        ComboBox5Change();
}

void CampaignTab::setProject(sl::Project* project, const QString& programDir) {
    project_ = project;
    programDir_ = programDir;
    const sl::GameProfile& p = project->profile;
    QStringList systems{QStringLiteral("Not used!")};
    for (const std::string& s : p.lists.System)
        systems << qs(s);
    refillList(ComboBox5, systems);
    QStringList missions;
    for (int m = 0; m <= p.limits.MaxMission; ++m)
        missions << QStringLiteral("Mission %1").arg(m + 1);
    refillList(ComboBox6, missions);
    QStringList wingmen;
    for (const std::string& s : p.lists.Wingman)
        wingmen << qs(s);
    refillList(ComboBox9, wingmen);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, GroupBox4, ComboBox5, GroupBox1})
        w->setEnabled(false);
}

void CampaignTab::setCampaignLoaded(bool loaded) {
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, GroupBox4, ComboBox5, GroupBox1})
        w->setEnabled(loaded);
}

void CampaignTab::setFacesVisible(bool visible) {
    Image2->setVisible(visible);
    Image3->setVisible(visible);
    Label104->setVisible(visible);
}

void CampaignTab::ComboBox5Change() {
    if (!project_)
        return;
    const int s = ComboBox5->currentIndex();
    if (s < 0 || s > project_->limits().MaxSystem)
        return;
    const int wingman = project_->campaign->Systems[static_cast<size_t>(s)].Branch.Wingman;
    selectEntry(ComboBox9, wingman < ComboBox9->count() ? wingman : 0);
    ComboBox9Change();
}

void CampaignTab::ComboBox6Change() {}

void CampaignTab::ComboBox9Change() {
    Image2->clear();
    if (!project_)
        return;
    const auto dir = sl::resolvePath(programDir_.toStdString(), project_->profile.ImageDir);
    const QString file = QString::fromStdString(sl::resolvePath(dir, "Characters/0.png").string());
    if (QFileInfo::exists(file))
        Image2->setPixmap(QPixmap(file).scaled(Image2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace slgui

#include "gui/app/MainWindow.h"

#include "gui/app/ExportRunner.h"
#include "gui/app/GameDialogs.h"
#include "gui/app/RunGameDialog.h"
#include "gui/app/SettingsDialog.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/CampaignTab.h"
#include "gui/common/Launcher.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/mission/MissionTab.h"
#include "core/project/ProjectLoader.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <system_error>

namespace slgui {

namespace fs = std::filesystem;

MainWindow::MainWindow(fs::path programDir, Prompts& prompts, Launcher& launcher, QWidget* parent)
    : QMainWindow(parent), programDir_(std::move(programDir)), prompts_(prompts), launcher_(launcher) {
    setObjectName(QStringLiteral("TForm1"));
    buildToolBar();

    auto* central = new QWidget;
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(buildTopBar());
    PageControl2 = named(new QTabWidget, "PageControl2");
    TabSheet6 = named(new QWidget, "TabSheet6");
    auto* missionLayout = new QVBoxLayout(TabSheet6);
    missionLayout->setContentsMargins(0, 0, 0, 0);
    missionTab_ = new MissionTab(prompts_);
    missionLayout->addWidget(missionTab_);
    TabSheet4 = named(new QWidget, "TabSheet4");
    auto* campaignLayout = new QVBoxLayout(TabSheet4);
    campaignTab_ = new CampaignTab;
    campaignLayout->addWidget(campaignTab_);
    TabSheet7 = named(new QWidget, "TabSheet7");
    auto* briefingLayout = new QVBoxLayout(TabSheet7);
    briefingTab_ = new BriefingTab;
    briefingLayout->addWidget(briefingTab_);
    PageControl2->addTab(TabSheet6, tr("Mission"));
    PageControl2->addTab(TabSheet4, tr("Campagins"));
    PageControl2->addTab(TabSheet7, tr("Briefing"));
    PageControl2->setEnabled(false);
    v->addWidget(PageControl2, 1);
    setCentralWidget(central);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(600);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::FaceTimerTick);

    // The windows, created once and kept.
    form2_ = new NewProjectDialog(this);
    form3_ = new OpenProjectDialog(prompts_, this);
    new PlainWindow("TForm4", tr("Dialogi"), this);
    new PlainWindow("TForm5", tr("Import misji"), this);
    new PlainWindow("TForm6", tr("Import rozmów"), this);
    new PlainWindow("TForm8", tr("Szablony statków"), this);
    new PlainWindow("TForm9", tr("Nazwa szablonu"), this);
    new PlainWindow("TForm10", tr("Import"), this);
    new PlainWindow("TForm11", tr("Opcje"), this);
    form12_ = new RunGameDialog(this);
    new PlainWindow("TForm13", tr("EXE"), this);
    new PlainWindow("TForm14", tr("Paint"), this);
    new PlainWindow("TForm16", tr("Nazwa trasy"), this);
    new PlainWindow("TForm17", tr("Szablony tras"), this);
    form18_ = new SettingsDialog(prompts_, this);
    form2_->setLoader([this](int index) { return NewProject(index); });
    form3_->setLoader([this](int index, const QString& file) { return OpenProject(index, file); });

    std::error_code ec;
    fs::create_directories(sl::resolvePath(programDir_, "Export"), ec);
    readSettings();
    SetInterfaceLanguage(language_);
    form18_->setLanguageHandler([this](const QString& code) {
        language_ = code;
        SetInterfaceLanguage(code);
    });

    exportRunner_ = new ExportRunner(*this, prompts_, launcher_, *form12_);
    exportRunner_->setParent(this);
    connect(missionTab_, &MissionTab::testMissionRequested, exportRunner_, &ExportRunner::BitBtn5Click);
    connect(briefingTab_, &BriefingTab::sceneTestRequested, exportRunner_, &ExportRunner::MenuItem170Click);
    connect(MenuItem136, &QAction::triggered, exportRunner_, &ExportRunner::MenuItem136Click);
    connect(MenuItem137, &QAction::triggered, exportRunner_, &ExportRunner::MenuItem137Click);
    connect(MenuItem138, &QAction::triggered, exportRunner_, &ExportRunner::exportBriefing);
    connect(MenuItem139, &QAction::triggered, exportRunner_, &ExportRunner::exportCampaign);
    connect(MenuItem141, &QAction::triggered, exportRunner_, &ExportRunner::MenuItem141Click);
    connect(MenuItem142, &QAction::triggered, exportRunner_, &ExportRunner::MenuItem142Click);
    connect(MenuItem143, &QAction::triggered, exportRunner_, &ExportRunner::MenuItem143Click);
    PageControl2->setCurrentWidget(TabSheet6);
    setWindowTitle(QString::fromLatin1(kMainCaption));
    resize(1280, 860);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildToolBar() {
    ToolBar1 = named(new QToolBar(tr("Toolbar")), "ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    auto button = [this](const char* name, const QString& caption, const QString& hint,
                         QStyle::StandardPixmap icon) {
        auto* b = named(new QToolButton, name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(icon));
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
    ToolButton1 = button("ToolButton1", tr("New"), tr("New project"), QStyle::SP_FileIcon);
    ToolButton3 = button("ToolButton3", tr("Open ini module"), tr("Open project"), QStyle::SP_DialogOpenButton);
    ToolButton4 = button("ToolButton4", tr("Save project"), tr("Save project"), QStyle::SP_DialogSaveButton);
    separator("ToolButton9", true);
    ToolButton2 = button("ToolButton2", tr("Export"), tr("Export and test"), QStyle::SP_ArrowRight);
    ToolButton2->setPopupMode(QToolButton::InstantPopup);
    PopupMenu7 = named(new QMenu(this), "PopupMenu7");
    auto item = [this](const char* name, const QString& caption) {
        QAction* a = PopupMenu7->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    MenuItem136 = item("MenuItem136", tr("Eksportuj wszystko"));
    MenuItem137 = item("MenuItem137", tr("Eksoprtuj MODULE.*"));
    MenuItem138 = item("MenuItem138", tr("Eksportuj BRIEFING.*"));
    MenuItem139 = item("MenuItem139", tr("Eksportuj CAMP.*"));
    PopupMenu7->addSeparator();
    MenuItem141 = item("MenuItem141", tr("Eksportuj i testuj MODULE.*"));
    MenuItem142 = item("MenuItem142", tr("Eksportuj wszystko i testuj"));
    MenuItem143 = item("MenuItem143", tr("Test mission"));
    PopupMenu7->addSeparator();
    MenuItem179 = item("MenuItem179", tr("Eksportuj wszystkie dialogi do plikow tekstowych"));
    MenuItem138->setEnabled(false);
    MenuItem139->setEnabled(false);
    MenuItem179->setEnabled(false); // the dialogue text files come with their own window
    ToolButton2->setMenu(PopupMenu7);
    ToolButton5 = button("ToolButton5", tr("Save Lang"), tr("Save captions for translation"), QStyle::SP_FileDialogDetailedView);
    ToolButton6 = button("ToolButton6", tr("Importuj"), tr("Import"), QStyle::SP_ArrowDown);
    separator("ToolButton10", true);
    ToolButton7 = button("ToolButton7", tr("Opcje"), tr("Settings"), QStyle::SP_FileDialogListView);
    ToolButton8 = button("ToolButton8", tr("EXE"), tr("Settings of the game executable"), QStyle::SP_ComputerIcon);
    separator("ToolButton11", false);
    separator("ToolButton12", true);
    ToolButton13 = button("ToolButton13", tr("Info"), tr("About"), QStyle::SP_MessageBoxInformation);

    // Start state: only New, Open, Opcje and Info are usable.
    ToolButton2->setEnabled(false);
    ToolButton4->setEnabled(false);
    for (QToolButton* hidden : {ToolButton6, ToolButton8})
        for (QAction* a : ToolBar1->actions())
            if (ToolBar1->widgetForAction(a) == hidden)
                a->setVisible(false);
    ToolButton8->setEnabled(false);

    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    connect(ToolButton4, &QToolButton::clicked, this, &MainWindow::ToolButton4Click);
    connect(ToolButton7, &QToolButton::clicked, this, [this] { ToolButton7Click(); });
    connect(ToolButton13, &QToolButton::clicked, this, &MainWindow::ToolButton13Click);
}

QWidget* MainWindow::buildTopBar() {
    Panel4 = named(new QWidget, "Panel4");
    auto* h = new QHBoxLayout(Panel4);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox16 = makeList("ComboBox16");
    ComboBox16->setMinimumContentsLength(28);
    ComboBox17 = makeList("ComboBox17");
    ComboBox17->setMinimumContentsLength(20);
    SpeedButton43 = named(new QToolButton, "SpeedButton43");
    SpeedButton43->setToolTip(tr("Delete"));
    SpeedButton43->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    SpeedButton43->setEnabled(false); // the mission reset comes with the clipboard commands
    h->addWidget(makeLabel("Label100", tr("System")));
    h->addWidget(ComboBox16);
    h->addSpacing(12);
    h->addWidget(makeLabel("Label101", tr("Mission")));
    h->addWidget(ComboBox17);
    h->addWidget(SpeedButton43);
    h->addStretch(1);
    Panel4->setEnabled(false);
    connect(ComboBox16, &QComboBox::activated, this, &MainWindow::ComboBox16Change);
    connect(ComboBox17, &QComboBox::activated, this, &MainWindow::ComboBox17Change);
    return Panel4;
}

void MainWindow::readSettings() {
    games_ = sl::LoadGamesConfig(programDir_);
    const sl::EditorSettings& s = games_.settings;
    Timer1->setInterval(600);
    if (s.AnimFaces)
        Timer1->start();
    else
        Timer1->stop();
    language_ = qs(s.Lang);
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == ToolButton5)
            a->setVisible(s.ConvertLang);
    form18_->setEncoding(qs(s.Encoding));
    form18_->setGamesIni(QString::fromStdString(sl::gamesIniPath(programDir_).string()));
    campaignTab_->setFacesVisible(s.AnimFaces);
}

void MainWindow::SetInterfaceLanguage(const QString& code) {
    if (translator_) {
        QApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }
    auto* t = new QTranslator(this);
    const QString dir = QString::fromStdString(sl::resolvePath(programDir_, "Lang").string());
    if (t->load(QStringLiteral("slmed_") + code.toLower(), dir)) {
        QApplication::installTranslator(t);
        translator_ = t;
    } else {
        delete t;
    }
    setWindowTitle(QString::fromLatin1(kMainCaption));
    form18_->selectLanguage(code);
}

sl::LoadContext MainWindow::loadContext() const {
    sl::LoadContext ctx;
    ctx.programDir = programDir_;
    ctx.games = &games_;
    if (project_) {
        ctx.gameBefore = project_->profile.Game;
        ctx.defaultSl1TestBefore = project_->profile.DefaultSl1Test;
    }
    return ctx;
}

namespace {

QStringList offeredNames(const sl::GamesConfig& games, std::vector<int>& indexes) {
    indexes = games.offeredGames();
    QStringList names;
    for (int i : indexes)
        names << qs(games.SlTypes[static_cast<size_t>(i)].Game);
    return names;
}

} // namespace

void MainWindow::ToolButton1Click(bool modal) {
    std::vector<int> indexes;
    const QStringList names = offeredNames(games_, indexes);
    form2_->setGames(names, indexes);
    if (modal)
        form2_->exec();
    else
        form2_->show();
}

void MainWindow::ToolButton3Click(bool modal) {
    std::vector<int> indexes;
    const QStringList names = offeredNames(games_, indexes);
    form3_->setGames(names, indexes);
    form3_->setInitialDir(QString::fromStdString(programDir_.string()));
    if (modal)
        form3_->exec();
    else
        form3_->show();
}

void MainWindow::ToolButton7Click(bool modal) {
    if (modal)
        form18_->exec();
    else
        form18_->show();
}

void MainWindow::ToolButton13Click() {
    prompts_.message(tr("SL Mission Editor %1\n\nA mission, campaign and briefing editor for Starlance.\n"
                        "Written by the Starlance editor team.")
                         .arg(QStringLiteral(SLMED_VERSION)));
}

void MainWindow::ToolButton4Click() {
    if (!project_)
        return;
    const QString file = prompts_.saveFileName(tr("Save project"), QString::fromStdString(programDir_.string()),
                                               QStringLiteral("*.ini (*.ini)"), QStringLiteral("ini"));
    if (file.isEmpty())
        return;
    try {
        sl::SaveProject(file.toStdString(), *project_);
    } catch (const std::exception& e) {
        prompts_.error(QString::fromUtf8(e.what()));
    }
}

bool MainWindow::NewProject(int tableIndex) {
    try {
        adoptProject(sl::NewProject(loadContext(), tableIndex));
        return true;
    } catch (const sl::LoadError& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return false;
    }
}

bool MainWindow::OpenProject(int tableIndex, const QString& file) {
    if (file.isEmpty())
        return false;
    try {
        adoptProject(sl::OpenProject(loadContext(), tableIndex, file.toStdString()));
        return true;
    } catch (const sl::LoadError& e) {
        prompts_.error(QString::fromUtf8(e.what()));
        return false;
    }
}

void MainWindow::adoptProject(std::unique_ptr<sl::Project> project) {
    project_ = std::move(project);
    sl::Project& p = *project_;
    const QString dir = QString::fromStdString(programDir_.string());

    for (QWidget* w : std::initializer_list<QWidget*>{Panel4, PageControl2, ToolButton2, ToolButton4, ToolButton8})
        w->setEnabled(true);
    missionTab_->setProject(&p, dir);
    campaignTab_->setProject(&p, dir);
    briefingTab_->setProject(&p);

    // The top bar: the front entry stands for system 0 of each tab.
    {
        const QSignalBlocker block(ComboBox16);
        ComboBox16->clear();
        ComboBox16->addItem(QStringLiteral("System or Symulator\\Campagin : Not used\\Briefing : Other dialog"));
        QComboBox* systems = missionTab_->systemSelector();
        const QSignalBlocker blockSystems(systems);
        systems->clear();
        systems->addItem(p.family() == sl::GameFamily::Sl2 ? QStringLiteral("Not used!") : QStringLiteral("Symulator"));
        for (int s = 0; s <= p.limits().MaxSystem; ++s) {
            const QString name = qs(p.module->Systems[static_cast<size_t>(s)].Header.Name);
            ComboBox16->addItem(name);
            systems->addItem(name);
        }
        systems->setCurrentIndex(0);
        missionTab_->missionSelector()->setCurrentIndex(0);
    }
    if (!p.profile.clampedLimits.empty()) {
        QStringList items;
        for (const std::string& c : p.profile.clampedLimits)
            items << qs(c);
        prompts_.message(tr("The game profile asks for more than the editor can hold; these limits were reduced:\n%1")
                             .arg(items.join(QLatin1Char('\n'))));
    }

    ApplyGameLayout();
    missionTab_->ShowMission(0, 0);
    missionTab_->ShowNavPoint(0, 0, 0);
    missionTab_->ShowShipSlot(0, 0, 0);

    briefingTab_->setBriefingLoaded(p.briefingLoaded);
    if (p.briefingLoaded) {
        for (QComboBox* box : {briefingTab_->systemList(), briefingTab_->missionList(),
                               briefingTab_->conversationList(), briefingTab_->lineList()})
            selectEntry(box, box->count() ? 0 : -1);
        briefingTab_->ComboBox3Change();
        briefingTab_->ComboBox2Change();
        briefingTab_->ComboBox4Change();
        briefingTab_->ComboBox1Change();
    }
    campaignTab_->setCampaignLoaded(p.campaignLoaded);
    if (p.campaignLoaded) {
        selectEntry(campaignTab_->systemList(), 1);
        selectEntry(campaignTab_->missionList(), 0);
        campaignTab_->ComboBox5Change();
        campaignTab_->ComboBox6Change();
    }

    selectEntry(ComboBox16, 0);
    ComboBox16Change();
}

void MainWindow::ApplyGameLayout() {
    PageControl2->setCurrentWidget(TabSheet6);
    missionTab_->pages()->setCurrentIndex(0);
    const bool sl2 = project_ && project_->family() == sl::GameFamily::Sl2;
    PageControl2->setTabVisible(PageControl2->indexOf(TabSheet4), !sl2);
    PageControl2->setTabVisible(PageControl2->indexOf(TabSheet7), !sl2);
    MenuItem138->setEnabled(!sl2);
    MenuItem139->setEnabled(!sl2);
}

void MainWindow::ComboBox16Change() {
    if (!project_)
        return;
    const int s = ComboBox16->currentIndex();
    {
        const QSignalBlocker block(ComboBox17);
        ComboBox17->clear();
        if (s != 0) {
            for (int m = 0; m <= project_->limits().MaxMission; ++m)
                ComboBox17->addItem(msgNumber("messagelang38", m + 1));
        } else {
            for (const char* id : {"messagelang34", "messagelang35", "messagelang36", "messagelang37"})
                ComboBox17->addItem(msg(id));
        }
        ComboBox17->setCurrentIndex(0);
    }
    ComboBox17Change();
    briefingTab_->testButton()->setEnabled(s != 0);
    selectEntry(missionTab_->systemSelector(), s);
    selectEntry(campaignTab_->systemList(), s);
    selectEntry(briefingTab_->systemList(), s);
    missionTab_->SystemComboBoxChange();
    campaignTab_->ComboBox5Change();
    briefingTab_->ComboBox3Change();
}

void MainWindow::ComboBox17Change() {
    if (!project_)
        return;
    const int m = ComboBox17->currentIndex();
    selectEntry(missionTab_->missionSelector(), m);
    selectEntry(briefingTab_->missionList(), m);
    selectEntry(campaignTab_->missionList(), m);
    missionTab_->MissionComboBoxChange();
    campaignTab_->ComboBox6Change();
    briefingTab_->ComboBox2Change();
}

bool MainWindow::briefingExportEnabled() const { return MenuItem138->isEnabled(); }

bool MainWindow::campaignExportEnabled() const { return MenuItem139->isEnabled(); }

const sl::GameEntry& MainWindow::currentGameEntry() const {
    const int index = project_ ? project_->ProjectGameIndex : 0;
    return games_.SlTypes[static_cast<size_t>(index >= 0 && index < sl::kGameTableSize ? index : 0)];
}

void MainWindow::showRunDialog() {
    if (modalRunDialog_)
        form12_->exec();
    else
        form12_->show();
}

void MainWindow::FaceTimerTick() {
    QComboBox* wingmen = campaignTab_->wingmanList();
    const int w = wingmen->currentIndex();
    if (w < 0 || !project_)
        return;
    const fs::path characters = sl::resolvePath(sl::resolvePath(programDir_, project_->profile.ImageDir), "Characters");
    for (int i = 0; i < 5; ++i) {
        const int k = QRandomGenerator::global()->bounded(5);
        const QString file = QString::fromStdString(
            sl::resolvePath(characters, std::to_string(w) + "_" + std::to_string(k) + ".png").string());
        if (QFileInfo::exists(file))
            campaignTab_->face()->setPixmap(QPixmap(file).scaled(campaignTab_->face()->size(), Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation));
    }
    faceFrame_ = faceFrame_ >= 4 ? 0 : faceFrame_ + 1;
}

} // namespace slgui

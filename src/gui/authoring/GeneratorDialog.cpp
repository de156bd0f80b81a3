#include "gui/authoring/GeneratorDialog.h"

#include "core/authoring/MissionGenerator.h"
#include "core/authoring/TemplateFiles.h"
#include "core/ini/IniDocument.h"
#include "core/project/Project.h"
#include "core/util/Random.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace slgui {

namespace fs = std::filesystem;

namespace {

void fillEntries(QComboBox* box, const std::vector<std::string>& entries) {
    QStringList items;
    for (const std::string& e : entries)
        items << qs(e);
    refillList(box, items);
}

sl::GeneratorList listOf(const QComboBox* box, const std::vector<std::string>& entries) {
    return {entries, box->currentIndex()};
}

} // namespace

GeneratorDialog::GeneratorDialog(ProjectDocument& doc, Prompts& prompts, fs::path programDir,
                                 sl::Random& random, std::function<uint32_t()> seed, QWidget* parent)
    : QDialog(parent), doc_(doc), prompts_(prompts), programDir_(std::move(programDir)), random_(random),
      seed_(std::move(seed)) {
    setObjectName(QStringLiteral("TForm15"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* field, QWidget* help = nullptr) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (help)
            grid->addWidget(help, row, 2);
        ++row;
    };
    ComboBoxTypMisji = makeList("ComboBoxTypMisji");
    ComboBoxStatekGracza = makeList("ComboBoxStatekGracza");
    ComboBoxSkrzydlowy = makeList("ComboBoxSkrzydlowy");
    SpinEdit1 = makeSpin("SpinEdit1", 1, 15);
    SpeedButton23 = makeHelpButton("SpeedButton23");
    SpinEditWaves = makeSpin("SpinEditWaves", 0, 3);
    SpeedButton24 = makeHelpButton("SpeedButton24");
    CheckBoxAsteroids = named(new QCheckBox, "CheckBoxAsteroids");
    CheckBoxMines = named(new QCheckBox, "CheckBoxMines");
    SpinEditNewWingman = makeSpin("SpinEditNewWingman", 0, 3);
    for (int i = 0; i < 3; ++i)
        ComboBoxShipRandom[static_cast<size_t>(i)] =
            makeList(("ComboBoxShipRandom" + std::to_string(i + 1)).c_str());
    ComboBoxShipFriendly = makeList("ComboBoxShipFriendly");
    ComboBoxShipEnemy = makeList("ComboBoxShipEnemy");
    Label6 = makeLabel("Label6", QString());
    Label7 = makeLabel("Label7", QString());
    const char* labelNames[] = {"Label1", "Label2", "Label3",  "Label4",  "Label5",
                                "Label8", "Label9", "Label10", "Label11", "Label12"};
    for (size_t i = 0; i < labels_.size(); ++i)
        labels_[i] = makeLabel(labelNames[i], QString());
    addRow(labels_[0], ComboBoxTypMisji);
    addRow(labels_[1], ComboBoxStatekGracza);
    addRow(labels_[2], ComboBoxSkrzydlowy);
    addRow(labels_[3], SpinEdit1, SpeedButton23);
    addRow(labels_[4], SpinEditWaves, SpeedButton24);
    grid->addWidget(CheckBoxAsteroids, row++, 1);
    grid->addWidget(CheckBoxMines, row++, 1);
    addRow(labels_[5], SpinEditNewWingman);
    addRow(labels_[6], ComboBoxShipRandom[0]);
    addRow(labels_[7], ComboBoxShipRandom[1]);
    addRow(labels_[8], ComboBoxShipRandom[2]);
    addRow(Label6, ComboBoxShipFriendly);
    addRow(Label7, ComboBoxShipEnemy);
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);

    GroupBox1 = named(new QGroupBox, "GroupBox1");
    auto* navGrid = new QGridLayout(GroupBox1);
    for (int i = 0; i < 16; ++i) {
        const std::string name = "ComboBoxShipNav" + std::to_string(i / 2 + 1) + (i % 2 ? "b" : "a");
        ComboBoxShipNav[static_cast<size_t>(i)] = makeList(name.c_str());
        if (i % 2 == 0)
            navGrid->addWidget(makeLabel(("LabelNav" + std::to_string(i / 2 + 1)).c_str(),
                                         QStringLiteral("Nav %1").arg(i / 2 + 1)),
                               i / 2, 0);
        navGrid->addWidget(ComboBoxShipNav[static_cast<size_t>(i)], i / 2, 1 + i % 2);
    }
    GroupBox1->hide();
    v->addWidget(GroupBox1);
    CheckBox1 = named(new QCheckBox, "CheckBox1");
    CheckBox2 = named(new QCheckBox, "CheckBox2");
    ComboBox1 = makeList("ComboBox1");
    for (QWidget* hidden : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, ComboBox1}) {
        hidden->hide();
        v->addWidget(hidden);
    }

    auto* buttons = new QDialogButtonBox;
    BitBtn1 = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    BitBtn2 = named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn2");
    BitBtn1->setDefault(true);
    v->addWidget(buttons);

    connect(ComboBoxTypMisji, &QComboBox::activated, this, &GeneratorDialog::ComboBoxTypMisjiChange);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &GeneratorDialog::SpinEdit1Change);
    connect(SpinEditWaves, &QSpinBox::valueChanged, this, &GeneratorDialog::SpinEdit1Change);
    connect(SpeedButton23, &QToolButton::clicked, this, [this] { prompts_.message(msg("messagelang39")); });
    connect(SpeedButton24, &QToolButton::clicked, this, [this] { prompts_.message(msg("messagelang40")); });
    connect(BitBtn1, &QPushButton::clicked, this, &GeneratorDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void GeneratorDialog::retranslate() {
    setWindowTitle(tr("Generator"));
    const QString texts[] = {tr("Typ misji"),     tr("Statek gracz"),
                             tr("Skrzydłowy"),    tr("Ilość punktów nawigacyjnych"),
                             tr("Fale"),          tr("Dodatkowy skrzydłowy"),
                             tr("Wrogie statki"), tr("Wrogie statki"),
                             tr("Wrogie statki")};
    for (size_t i = 0; i < 9; ++i)
        labels_[i]->setText(texts[i]);
    CheckBoxAsteroids->setText(tr("Dodaj losowe asteroidy."));
    CheckBoxMines->setText(tr("Dodaj losowe pola minowe"));
    Label6->setText(tr("Escort, Defend, Rendev"));
    Label7->setText(tr("Enemy ship"));
    GroupBox1->setTitle(tr("Statki"));
    CheckBox2->setText(tr("Używaj skryptu lua do generowania misji."));
    BitBtn1->setText(tr("&OK"));
    BitBtn2->setText(tr("Anuluj"));
}

void GeneratorDialog::fill(const sl::EditorPresets& presets) {
    presets_ = presets;
    for (QComboBox* box : ComboBoxShipRandom)
        fillEntries(box, presets.enemyFighters);
    for (QComboBox* box : ComboBoxShipNav)
        fillEntries(box, presets.enemyFighters);
    fillEntries(ComboBox1, presets.gameTypes);
    fillEntries(ComboBoxTypMisji, presets.missionTypes);
    fillEntries(ComboBoxSkrzydlowy, presets.wingmen);
    fillEntries(ComboBoxStatekGracza, presets.playerShips);
    fillEntries(ComboBoxShipFriendly, presets.friendlyShips);
    fillEntries(ComboBoxShipEnemy, presets.enemyShips);
    for (QComboBox* box : {ComboBox1, ComboBoxSkrzydlowy, ComboBoxTypMisji, ComboBoxStatekGracza})
        selectEntry(box, box->count() ? 0 : -1);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setMaximum(5);
        SpinEdit1->setValue(1);
    }
    // A ship list without a placeholder has no selection, which counts as the placeholder.
    selectEntry(ComboBoxShipFriendly, sl::placeholderPosition(presets.friendlyShips));
    selectEntry(ComboBoxShipEnemy, sl::placeholderPosition(presets.enemyShips));
    for (QComboBox* box : ComboBoxShipRandom)
        selectEntry(box, sl::placeholderPosition(presets.enemyFighters));
    for (QComboBox* box : ComboBoxShipNav)
        selectEntry(box, sl::placeholderPosition(presets.enemyFighters));
    ComboBoxTypMisjiChange();
    SpinEdit1Change();
}

void GeneratorDialog::ComboBoxTypMisjiChange() {
    const int type = ComboBoxTypMisji->currentIndex();
    const bool friendly = type == 1 || type == 4;
    const bool enemy = type == 2;
    SpinEdit1->setMinimum(type == 3 ? 0 : 1);
    if (type == 3)
        SpinEdit1->setValue(0);
    SpinEditWaves->setEnabled(type == 2 || type == 3 || type == 4);
    ComboBoxShipFriendly->setVisible(friendly);
    Label6->setVisible(friendly);
    ComboBoxShipEnemy->setVisible(enemy);
    Label7->setVisible(enemy);
    if (!enemy)
        selectEntry(ComboBoxShipEnemy, ComboBoxShipEnemy->count() ? 0 : -1);
    SpinEdit1Change();
}

void GeneratorDialog::SpinEdit1Change() {
    const int shown = SpinEdit1->value();
    for (int i = 0; i < 16; ++i)
        ComboBoxShipNav[static_cast<size_t>(i)]->setVisible(i / 2 < shown);
    if (ComboBoxTypMisji->currentIndex() == 3) {
        ComboBoxShipFriendly->setVisible(shown >= 1);
        Label6->setVisible(shown >= 1);
    }
}

void GeneratorDialog::BitBtn1Click() {
    generate();
    accept();
}

void GeneratorDialog::generate() {
    const sl::Project* p = doc_.project();
    if (!p || !doc_.selection().hasMission(p->limits()))
        return;
    const int system = doc_.selection().system, mission = doc_.selection().mission;
    sl::GeneratorChoices c;
    c.missionType = ComboBoxTypMisji->currentIndex();
    const int player = ComboBoxStatekGracza->currentIndex();
    if (player >= 0 && player < static_cast<int>(presets_.playerShips.size()))
        c.playerShip = presets_.playerShips[static_cast<size_t>(player)];
    c.wingman = std::max(0, ComboBoxSkrzydlowy->currentIndex());
    c.navPoints = SpinEdit1->value();
    c.waves = SpinEditWaves->value();
    c.asteroids = CheckBoxAsteroids->isChecked();
    c.mines = CheckBoxMines->isChecked();
    c.extraWingmen = SpinEditNewWingman->value();
    for (size_t i = 0; i < 3; ++i)
        c.enemyFighters[i] = listOf(ComboBoxShipRandom[i], presets_.enemyFighters);
    c.friendlyShip = listOf(ComboBoxShipFriendly, presets_.friendlyShips);
    c.enemyShip = listOf(ComboBoxShipEnemy, presets_.enemyShips);

    MissionContent content = doc_.captureMission(system, mission, PartModule | PartCampaign);
    try {
        const fs::path file = sl::randomShipTemplateFile(programDir_);
        const sl::IniDocument templates = sl::IniDocument::load(file, maxBytes_);
        random_.seed(seed_());
        sl::GeneratedMission g = sl::GenerateMission(*content.mission, *content.campaign, p->profile, c,
                                                     presets_.names, templates, file.string(), random_);
        content.mission = std::move(g.mission);
        content.campaign = g.campaign;
        sl::SeriesBranch branch = p->campaign->system(system).Branch;
        branch.Wingman = g.seriesWingman;
        content.branch = branch;
    } catch (const std::exception& e) {
        // Generated into a copy: the mission is as it was.
        prompts_.error(tr("The mission was not generated: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    doc_.replaceMissionContent(system, mission, content, tr("Generate mission"));
    emit generated();
}

} // namespace slgui

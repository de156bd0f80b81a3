/*
 * Lets the user choose options and generates the currently selected mission from them. fill must
 * be called with the editor presets before the dialog is shown: it stores the presets, fills each
 * list with the shown form of its entries, and picks defaults. The mission type and the nav-point
 * count then decide which rows are visible. On OK, generate reads the widgets into
 * GeneratorChoices and runs the generator on a captured copy of the mission, with a template file
 * and a freshly seeded random source. It then replaces the mission in the document and emits
 * generated.
 */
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
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace slgui {

namespace fs = std::filesystem;

namespace {

// What a list shows of an entry: "(N)|name" shows the name, the placeholders
// "(-1)|Random" and "(-1)None" a word of the interface's language, anything
// else itself. The entry the file holds is what a generation is given.
QString shownEntry(const std::string& entry) {
    // Examples: "(3)|Raptor" shows "Raptor". "( -1 )None" shows "(none)", because the bar is
    // optional. "(5)|" has an empty name and shows the whole text. "Raptor" does not match and
    // shows as is.
    const QString text = qs(entry);
    // The pattern is static, so it is compiled only once.
    static const QRegularExpression numbered(QStringLiteral(R"(^\s*\(\s*([+-]?\d+)\s*\)\s*\|?(.*)$)"));
    const QRegularExpressionMatch m = numbered.match(text);
    if (!m.hasMatch())
        return text;
    const QString name = m.captured(2).trimmed();
    // Only entries numbered -1 are translated; "(2)|Random" shows "Random".
    if (m.captured(1).toInt() == -1) {
        if (name.compare(QLatin1String("Random"), Qt::CaseInsensitive) == 0)
            return GeneratorDialog::tr("(random)");
        if (name.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
            return GeneratorDialog::tr("(none)");
    }
    return name.isEmpty() ? text : name;
}

void fillEntries(QComboBox* box, const std::vector<std::string>& entries) {
    QStringList items;
    for (const std::string& e : entries)
        items << shownEntry(e);
    // The tooltip loop indexes entries by the box's row. It therefore relies on the list ending up
    // with exactly one row per entry, in order.
    refillList(box, items);
    // The entry as the file holds it, for a designer who edits the lists.
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, qs(entries[static_cast<size_t>(i)]), Qt::ToolTipRole);
}

// Shows the entries again in the interface's language; the selection stays.
void relabelEntries(QComboBox* box, const std::vector<std::string>& entries) {
    // Stops at the shorter of the two, so an empty entry list leaves the box unchanged.
    for (int i = 0; i < box->count() && i < static_cast<int>(entries.size()); ++i)
        box->setItemText(i, shownEntry(entries[static_cast<size_t>(i)]));
}

sl::GeneratorList listOf(const QComboBox* box, const std::vector<std::string>& entries) {
    // The generator gets the whole list and the selected position, which is -1 when nothing is
    // selected.
    return {entries, box->currentIndex()};
}

} // namespace

GeneratorDialog::GeneratorDialog(ProjectDocument& doc, Prompts& prompts, fs::path programDir,
                                 sl::Random& random, std::function<uint32_t()> seed, QWidget* parent)
    : QDialog(parent), doc_(doc), prompts_(prompts), programDir_(std::move(programDir)), random_(random),
      seed_(std::move(seed)) {
    setObjectName(QStringLiteral("TForm15"));
    // A fixed-size dialog with a system menu and a close button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    // Puts the label, field and optional help button in columns 0 to 2, then advances row. row is
    // captured by reference, so direct uses of row below stay in step.
    auto addRow = [&](QLabel* label, QWidget* field, QWidget* help = nullptr) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (help)
            grid->addWidget(help, row, 2);
        ++row;
    };
    missionTypeCombo_ = makeList("ComboBoxTypMisji");
    playerShipCombo_ = makeList("ComboBoxStatekGracza");
    wingmanCombo_ = makeList("ComboBoxSkrzydlowy");
    // The range allows 15 here, but fill lowers the maximum to 5.
    navPointsSpin_ = makeSpin("SpinEdit1", 1, 15);
    navPointsHelpButton_ = makeHelpButton("SpeedButton23");
    wavesSpin_ = makeSpin("SpinEditWaves", 0, 3);
    wavesHelpButton_ = makeHelpButton("SpeedButton24");
    asteroidsCheck_ = named(new QCheckBox, "CheckBoxAsteroids");
    minesCheck_ = named(new QCheckBox, "CheckBoxMines");
    extraWingmenSpin_ = makeSpin("SpinEditNewWingman", 0, 3);
    // One enemy fighter list per wave, named with suffixes 1 to 3.
    for (int i = 0; i < 3; ++i)
        enemyFighterCombos_[static_cast<size_t>(i)] =
            makeList(("ComboBoxShipRandom" + std::to_string(i + 1)).c_str());
    friendlyShipCombo_ = makeList("ComboBoxShipFriendly");
    enemyShipCombo_ = makeList("ComboBoxShipEnemy");
    friendlyShipLabel_ = makeLabel("Label6", QString());
    enemyShipLabel_ = makeLabel("Label7", QString());
    const char* labelNames[] = {"Label1", "Label2", "Label3",  "Label4",  "Label5",
                                "Label8", "Label9", "Label10", "Label11", "Label12"};
    // The loop reads labelNames by the size of labels_, so the two must stay the same length.
    for (size_t i = 0; i < labels_.size(); ++i)
        labels_[i] = makeLabel(labelNames[i], QString());
    addRow(labels_[0], missionTypeCombo_);
    addRow(labels_[1], playerShipCombo_);
    addRow(labels_[2], wingmanCombo_);
    addRow(labels_[3], navPointsSpin_, navPointsHelpButton_);
    addRow(labels_[4], wavesSpin_, wavesHelpButton_);
    // The checkboxes have no label: each takes column 1 of its own row.
    grid->addWidget(asteroidsCheck_, row++, 1);
    grid->addWidget(minesCheck_, row++, 1);
    addRow(labels_[5], extraWingmenSpin_);
    addRow(labels_[6], enemyFighterCombos_[0]);
    addRow(labels_[7], enemyFighterCombos_[1]);
    addRow(labels_[8], enemyFighterCombos_[2]);
    // The ship to escort, defend or meet and the ship to attack are never
    // offered together: they share one row, and a hidden one keeps its room,
    // so choosing another mission type never resizes the window.
    grid->addWidget(friendlyShipLabel_, row, 0);
    grid->addWidget(friendlyShipCombo_, row, 1);
    addRow(enemyShipLabel_, enemyShipCombo_);
    for (QWidget* w : std::initializer_list<QWidget*>{friendlyShipLabel_, friendlyShipCombo_, enemyShipLabel_,
                                                      enemyShipCombo_}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);

    navShipsGroup_ = named(new QGroupBox, "GroupBox1");
    auto* navGrid = new QGridLayout(navShipsGroup_);
    // Sixteen lists, two per nav point. Example: i = 5 gives ComboBoxShipNav3b at grid row 2,
    // column 2. Each even i also adds that row's "Nav n" label in column 0.
    for (int i = 0; i < 16; ++i) {
        const std::string name = "ComboBoxShipNav" + std::to_string(i / 2 + 1) + (i % 2 ? "b" : "a");
        navShipCombos_[static_cast<size_t>(i)] = makeList(name.c_str());
        if (i % 2 == 0)
            navGrid->addWidget(
                makeLabel(("LabelNav" + std::to_string(i / 2 + 1)).c_str(), tr("Nav %1").arg(i / 2 + 1)),
                i / 2, 0);
        navGrid->addWidget(navShipCombos_[static_cast<size_t>(i)], i / 2, 1 + i % 2);
    }
    // Nothing in this file shows the group; updateShipLists only toggles the visibility of its
    // lists.
    navShipsGroup_->hide();
    v->addWidget(navShipsGroup_);
    unlabelledCheck_ = named(new QCheckBox, "CheckBox1");
    luaScriptCheck_ = named(new QCheckBox, "CheckBox2");
    gameTypeCombo_ = makeList("ComboBox1");
    // These widgets are created and hidden; gameTypeCombo_ is still filled and given a selection
    // in fill.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{unlabelledCheck_, luaScriptCheck_, gameTypeCombo_}) {
        hidden->hide();
        v->addWidget(hidden);
    }

    auto* buttons = new QDialogButtonBox;
    okButton_ = named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn1");
    cancelButton_ = named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn2");
    okButton_->setDefault(true);
    v->addWidget(buttons);

    // activated is emitted only for the user's choice, so fill calls onMissionTypeChanged itself.
    connect(missionTypeCombo_, &QComboBox::activated, this, &GeneratorDialog::onMissionTypeChanged);
    // updateShipLists reads only the nav-point count and the mission type.
    connect(navPointsSpin_, &QSpinBox::valueChanged, this, &GeneratorDialog::updateShipLists);
    connect(wavesSpin_, &QSpinBox::valueChanged, this, &GeneratorDialog::updateShipLists);
    connect(navPointsHelpButton_, &QToolButton::clicked, this,
            [this] { prompts_.message(msg("messagelang39")); });
    connect(wavesHelpButton_, &QToolButton::clicked, this,
            [this] { prompts_.message(msg("messagelang40")); });
    connect(okButton_, &QPushButton::clicked, this, &GeneratorDialog::onOkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

// The base class handles the event first; the texts are then set again in the new language.
void GeneratorDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void GeneratorDialog::retranslate() {
    setWindowTitle(tr("Generator"));
    const QString texts[] = {tr("Typ misji"),  tr("Statek gracz"),
                             tr("Skrzydłowy"), tr("Ilość punktów nawigacyjnych"),
                             tr("Fale"),       tr("Dodatkowy skrzydłowy")};
    // The first six labels have fixed texts. Labels 6 to 8 carry the wave number, 1 to 3.
    for (size_t i = 0; i < 6; ++i)
        labels_[i]->setText(texts[i]);
    for (int wave = 1; wave <= 3; ++wave)
        labels_[static_cast<size_t>(5 + wave)]->setText(tr("Enemy ships, wave %1").arg(wave));
    asteroidsCheck_->setText(tr("Dodaj losowe asteroidy."));
    minesCheck_->setText(tr("Dodaj losowe pola minowe"));
    friendlyShipLabel_->setText(tr("Escort, Defend, Rendev"));
    enemyShipLabel_->setText(tr("Enemy ship"));
    navShipsGroup_->setTitle(tr("Statki"));
    luaScriptCheck_->setText(tr("Używaj skryptu lua do generowania misji."));
    okButton_->setText(tr("&OK"));
    cancelButton_->setText(tr("Anuluj"));
    // The placeholders are words of the interface.
    for (QComboBox* box : enemyFighterCombos_)
        relabelEntries(box, presets_.enemyFighters);
    for (QComboBox* box : navShipCombos_)
        relabelEntries(box, presets_.enemyFighters);
    relabelEntries(playerShipCombo_, presets_.playerShips);
    relabelEntries(friendlyShipCombo_, presets_.friendlyShips);
    relabelEntries(enemyShipCombo_, presets_.enemyShips);
}

void GeneratorDialog::fill(const sl::EditorPresets& presets) {
    // Stored first, because retranslate and generate read presets_ and not the lists.
    presets_ = presets;
    for (QComboBox* box : enemyFighterCombos_)
        fillEntries(box, presets.enemyFighters);
    for (QComboBox* box : navShipCombos_)
        fillEntries(box, presets.enemyFighters);
    fillEntries(gameTypeCombo_, presets.gameTypes);
    fillEntries(missionTypeCombo_, presets.missionTypes);
    fillEntries(wingmanCombo_, presets.wingmen);
    fillEntries(playerShipCombo_, presets.playerShips);
    fillEntries(friendlyShipCombo_, presets.friendlyShips);
    fillEntries(enemyShipCombo_, presets.enemyShips);
    for (QComboBox* box : {gameTypeCombo_, wingmanCombo_, missionTypeCombo_, playerShipCombo_})
        selectEntry(box, box->count() ? 0 : -1);
    {
        // Blocked so the changed value does not run updateShipLists before the mission type has
        // set the visibility; it runs once at the end.
        const QSignalBlocker block(navPointsSpin_);
        navPointsSpin_->setMaximum(5);
        navPointsSpin_->setValue(1);
    }
    // A ship list without a placeholder has no selection, which counts as the placeholder.
    selectEntry(friendlyShipCombo_, sl::placeholderPosition(presets.friendlyShips));
    selectEntry(enemyShipCombo_, sl::placeholderPosition(presets.enemyShips));
    for (QComboBox* box : enemyFighterCombos_)
        selectEntry(box, sl::placeholderPosition(presets.enemyFighters));
    for (QComboBox* box : navShipCombos_)
        selectEntry(box, sl::placeholderPosition(presets.enemyFighters));
    // Called directly, because changing the selection in code does not emit activated.
    onMissionTypeChanged();
    updateShipLists();
}

// Decides the rows by mission-type position. Types 1 and 4 show the friendly ship and type 2 the
// enemy ship. Type 3 allows, and sets, zero nav points. Waves can be edited only for types 2, 3
// and 4.
void GeneratorDialog::onMissionTypeChanged() {
    const int type = missionTypeCombo_->currentIndex();
    const bool friendly = type == 1 || type == 4;
    const bool enemy = type == 2;
    // For any other type, raising the minimum back to 1 clamps a value of 0 up to 1, which emits
    // valueChanged.
    navPointsSpin_->setMinimum(type == 3 ? 0 : 1);
    if (type == 3)
        navPointsSpin_->setValue(0);
    wavesSpin_->setEnabled(type == 2 || type == 3 || type == 4);
    friendlyShipCombo_->setVisible(friendly);
    friendlyShipLabel_->setVisible(friendly);
    enemyShipCombo_->setVisible(enemy);
    enemyShipLabel_->setVisible(enemy);
    // When the attack ship is not offered, its list returns to the first entry, so an earlier
    // choice is not kept for another type.
    if (!enemy)
        selectEntry(enemyShipCombo_, enemyShipCombo_->count() ? 0 : -1);
    updateShipLists();
}

void GeneratorDialog::updateShipLists() {
    const int shown = navPointsSpin_->value();
    for (int i = 0; i < 16; ++i)
        navShipCombos_[static_cast<size_t>(i)]->setVisible(i / 2 < shown);
    // For type 3 the friendly row follows the nav count. With 0 nav points it stays hidden;
    // raising the count to 1 shows it.
    if (missionTypeCombo_->currentIndex() == 3) {
        friendlyShipCombo_->setVisible(shown >= 1);
        friendlyShipLabel_->setVisible(shown >= 1);
    }
}

void GeneratorDialog::onOkClicked() {
    // The dialog is accepted even when generate returned early or reported an error.
    generate();
    accept();
}

void GeneratorDialog::generate() {
    const sl::Project* p = doc_.project();
    // Without a project or a selected mission nothing is generated.
    if (!p || !doc_.selection().hasMission(p->limits()))
        return;
    const int system = doc_.selection().system, mission = doc_.selection().mission;
    sl::GeneratorChoices c;
    c.missionType = missionTypeCombo_->currentIndex();
    const int player = playerShipCombo_->currentIndex();
    // An index outside the presets, such as -1 for no selection, leaves the choice's default
    // player ship.
    if (player >= 0 && player < static_cast<int>(presets_.playerShips.size()))
        c.playerShip = presets_.playerShips[static_cast<size_t>(player)];
    // An empty wingman list gives index -1, which becomes 0.
    c.wingman = std::max(0, wingmanCombo_->currentIndex());
    c.navPoints = navPointsSpin_->value();
    c.waves = wavesSpin_->value();
    c.asteroids = asteroidsCheck_->isChecked();
    c.mines = minesCheck_->isChecked();
    c.extraWingmen = extraWingmenSpin_->value();
    for (size_t i = 0; i < 3; ++i)
        c.enemyFighters[i] = listOf(enemyFighterCombos_[i], presets_.enemyFighters);
    c.friendlyShip = listOf(friendlyShipCombo_, presets_.friendlyShips);
    c.enemyShip = listOf(enemyShipCombo_, presets_.enemyShips);

    // Only the module and campaign parts are captured. The generator works on this copy, and the
    // document changes only at the replace below.
    MissionContent content = doc_.captureMission(system, mission, PartModule | PartCampaign);
    try {
        const fs::path file = sl::randomShipTemplateFile(programDir_);
        const sl::IniDocument templates = sl::IniDocument::load(file, maxBytes_);
        // Reseeded at each generation from seed_, so each run starts from the value seed_ gives at
        // that moment.
        random_.seed(seed_());
        sl::GeneratedMission g = sl::GenerateMission(*content.mission, *content.campaign, p->profile, c,
                                                     presets_.names, templates, file.string(), random_);
        content.mission = std::move(g.mission);
        content.campaign = g.campaign;
        // The system's branch is copied and only its Wingman is replaced by the generated one.
        sl::SeriesBranch branch = p->campaign->system(system).Branch;
        branch.Wingman = g.seriesWingman;
        content.branch = branch;
    } catch (const std::exception& e) {
        // Generated into a copy: the mission is as it was.
        prompts_.error(tr("The mission was not generated: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    // Reached only when generation succeeded; the edit is named "Generate mission".
    doc_.replaceMissionContent(system, mission, content, tr("Generate mission"));
    // Emitted only after the mission has been replaced.
    emit generated();
}

} // namespace slgui

#include "gui/campaign_briefing/CommandEditor.h"

#include "core/util/LoadError.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace slgui {

namespace {

// A position the list has, or no selection.
int entryOrNone(const QComboBox* box, int index) {
    return index >= 0 && index < box->count() ? index : -1;
}

} // namespace

CommandEditor::CommandEditor(Prompts& prompts, const Setup& setup, QWidget* parent)
    : QDialog(parent), prompts_(prompts), textCaption_(setup.textCaption) {
    setObjectName(QStringLiteral("TForm7"));
    Label1 = makeLabel("Label1", QString());
    Label2 = makeLabel("Label2", QString());
    Label3 = makeLabel("Label3", QString());
    Label4 = makeLabel("Label4", QString());
    Label5 = makeLabel("Label5", QString());
    Label6 = makeLabel("Label6", QString());
    ComboBox4 = makeList("ComboBox4");
    SpeedButton10 = named(new QToolButton, "SpeedButton10");
    SpeedButton9 = named(new QToolButton, "SpeedButton9");
    SpeedButton1 = named(new QToolButton, "SpeedButton1");
    SpeedButton10->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton9->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setReadOnly(true);
    CommandsBox = makeList("CommandsBox");
    JumpTextBox = makeList("JumpTextBox");
    WingManBox = makeList("WingManBox");
    WingManBox->setEnabled(false);
    SpinEdit1 = makeSpin("SpinEdit1", -255, 255);
    BitBtn1 = named(new QPushButton, "BitBtn1");
    BitBtn2 = named(new QPushButton, "BitBtn2");
    BitBtn1->setDefault(true);
    for (QComboBox* box : {ComboBox4, CommandsBox, JumpTextBox, WingManBox})
        box->setMinimumContentsLength(40);

    auto* grid = new QGridLayout;
    auto* entries = new QHBoxLayout;
    entries->addWidget(ComboBox4, 1);
    entries->addWidget(SpeedButton10);
    entries->addWidget(SpeedButton9);
    entries->addWidget(SpeedButton1);
    grid->addWidget(Label1, 0, 0);
    grid->addLayout(entries, 0, 1);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(CommandsBox, 2, 1);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(JumpTextBox, 3, 1);
    grid->addWidget(Label5, 4, 0);
    grid->addWidget(WingManBox, 4, 1);
    grid->addWidget(Label6, 5, 0);
    grid->addWidget(SpinEdit1, 5, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();

    for (const std::string& entry : sl::splitCommandString(setup.commands))
        ComboBox4->addItem(qs(entry));
    for (const sl::CatalogueEntry& c : setup.catalogue.commands)
        CommandsBox->addItem(qs(sl::catalogueText(c, setup.textPosition)), c.number);
    for (const std::string& w : setup.catalogue.wingmen)
        WingManBox->addItem(qs(w));
    for (const std::string& j : setup.jumps)
        JumpTextBox->addItem(qs(j));
    for (QComboBox* box : {ComboBox4, CommandsBox, JumpTextBox, WingManBox})
        selectEntry(box, -1);
    if (setup.lineSelected)
        Edit1->setText(qs(setup.lineText));

    // A malformed entry is reported once; the list keeps it so it can be
    // replaced or deleted.
    int firstBad = -1;
    for (int i = 0; i < ComboBox4->count() && firstBad < 0; ++i) {
        try {
            sl::parseCommandEntry(ss(ComboBox4->itemText(i)));
        } catch (const sl::LoadError&) {
            firstBad = i;
        }
    }
    if (firstBad > 0) // the first entry's own error comes from showing it
        readEntry(firstBad);
    if (ComboBox4->count() > 0) {
        selectEntry(ComboBox4, 0);
        ComboBox4Change();
    }

    connect(CommandsBox, &QComboBox::activated, this, &CommandEditor::CommandsBoxChange);
    connect(ComboBox4, &QComboBox::activated, this, &CommandEditor::ComboBox4Change);
    connect(SpeedButton9, &QToolButton::clicked, this, &CommandEditor::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &CommandEditor::SpeedButton10Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &CommandEditor::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void CommandEditor::retranslate() {
    setWindowTitle(tr("Editor"));
    Label1->setText(tr("Commands list"));
    Label2->setText(tr("Commands"));
    Label3->setText(tr("Jump to text"));
    Label5->setText(tr("Wingman"));
    Label6->setText(tr("Value"));
    // The line's caption as the briefing tab shows it.
    Label4->setText(textCaption_.isEmpty() ? QStringLiteral("TEXT0") : textCaption_);
    SpeedButton10->setToolTip(tr("Update record"));
    SpeedButton9->setToolTip(tr("Add"));
    SpeedButton1->setToolTip(tr("Delete"));
    BitBtn1->setText(tr("OK"));
    BitBtn2->setText(tr("Cancel"));
}

std::string CommandEditor::commandString() const {
    std::vector<std::string> entries;
    for (int i = 0; i < ComboBox4->count(); ++i)
        entries.push_back(ss(ComboBox4->itemText(i)));
    return sl::joinCommandEntries(entries);
}

void CommandEditor::CommandsBoxChange() {
    if (CommandsBox->currentIndex() < 0)
        return;
    const sl::ParameterBoxes boxes = sl::parameterBoxesFor(CommandsBox->currentData().toInt());
    WingManBox->setEnabled(boxes.wingman);
    if (boxes.wingman)
        selectEntry(WingManBox, WingManBox->count() ? 0 : -1);
    SpinEdit1->setEnabled(boxes.value);
}

std::optional<sl::ParsedEntry> CommandEditor::readEntry(int index) {
    const QString text = ComboBox4->itemText(index);
    try {
        return sl::parseCommandEntry(ss(text));
    } catch (const sl::LoadError& e) {
        prompts_.error(tr("Command entry \"%1\": %2").arg(text, QString::fromUtf8(e.message())));
        return std::nullopt;
    }
}

void CommandEditor::ComboBox4Change() {
    if (ComboBox4->currentIndex() < 0)
        return;
    // A bad entry stops here with the error; the window stays open.
    const std::optional<sl::ParsedEntry> read = readEntry(ComboBox4->currentIndex());
    if (!read)
        return;
    const sl::ParsedEntry& entry = *read;
    int found = -1;
    for (int i = CommandsBox->count() - 1; i >= 0 && found < 0; --i)
        if (CommandsBox->itemData(i).toInt() == entry.command)
            found = i;
    selectEntry(CommandsBox, found);
    if (found < 0)
        return;
    const std::optional<sl::EntryView> view = sl::viewOfEntry(entry);
    if (!view)
        return;
    WingManBox->setEnabled(view->wingmanEnabled);
    selectEntry(WingManBox, view->wingmanEnabled ? entryOrNone(WingManBox, view->wingman) : -1);
    SpinEdit1->setValue(std::clamp(view->value, SpinEdit1->minimum(), SpinEdit1->maximum()));
    SpinEdit1->setEnabled(view->valueEnabled);
    selectEntry(JumpTextBox, entryOrNone(JumpTextBox, view->jump));
}

QString CommandEditor::builtEntry() const {
    if (CommandsBox->currentIndex() < 0 || JumpTextBox->currentIndex() < 0)
        return {};
    return qs(sl::buildCommandEntry({CommandsBox->currentData().toInt(), WingManBox->isEnabled(),
                                     WingManBox->currentIndex(), SpinEdit1->isEnabled(), SpinEdit1->value(),
                                     JumpTextBox->currentIndex()}));
}

void CommandEditor::SpeedButton9Click() {
    const QString entry = builtEntry();
    if (entry.isEmpty())
        return;
    const QSignalBlocker block(ComboBox4);
    ComboBox4->addItem(entry);
}

void CommandEditor::SpeedButton10Click() {
    const QString entry = builtEntry();
    if (!entry.isEmpty() && ComboBox4->currentIndex() >= 0)
        ComboBox4->setItemText(ComboBox4->currentIndex(), entry);
}

void CommandEditor::SpeedButton1Click() {
    if (ComboBox4->currentIndex() >= 0) {
        const QSignalBlocker block(ComboBox4);
        ComboBox4->removeItem(ComboBox4->currentIndex());
        ComboBox4->setCurrentIndex(-1);
    }
    for (QComboBox* box : {CommandsBox, JumpTextBox, WingManBox})
        selectEntry(box, -1);
    SpinEdit1->setValue(0);
    SpinEdit1->setEnabled(false);
    WingManBox->setEnabled(false);
}

} // namespace slgui

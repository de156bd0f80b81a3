/*
 * Splits the incoming command string into entries, one per row of the entry list, and lets the
 * user rebuild an entry from the command, jump, wingman and value boxes. Choosing an entry parses
 * it and sets the boxes from its view. Add and Update build a new entry text from the boxes, and
 * Delete removes the current entry and clears them. The list is the only store: commandString
 * joins its texts when the caller asks for them. Parse errors go to the Prompts object, and each
 * bad entry is reported again whenever it is chosen.
 */
#include "gui/campaign_briefing/CommandEditor.h"

#include "core/util/LoadError.h"
#include "gui/common/Icons.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"

#include <QEvent>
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
    // Maps an index from a parsed entry onto the box: for a box of 3 items, 2 stays 2 while 3 or
    // -1 become -1, so an out-of-range index clears the selection instead of pointing past the
    // list.
    return index >= 0 && index < box->count() ? index : -1;
}

} // namespace

CommandEditor::CommandEditor(Prompts& prompts, const Setup& setup, QWidget* parent)
    : QDialog(parent), prompts_(prompts), textCaption_(setup.textCaption) {
    setObjectName(QStringLiteral("TForm7"));
    entriesLabel_ = makeLabel("Label1", QString());
    commandLabel_ = makeLabel("Label2", QString());
    jumpLabel_ = makeLabel("Label3", QString());
    lineTextLabel_ = makeLabel("Label4", QString());
    wingmanLabel_ = makeLabel("Label5", QString());
    valueLabel_ = makeLabel("Label6", QString());
    entryList_ = makeList("ComboBox4");
    updateButton_ = named(new QToolButton, "SpeedButton10");
    addButton_ = named(new QToolButton, "SpeedButton9");
    deleteButton_ = named(new QToolButton, "SpeedButton1");
    updateButton_->setIcon(icon(Icon::Reload));
    addButton_->setIcon(icon(Icon::Add));
    deleteButton_->setIcon(icon(Icon::Delete));
    lineTextEdit_ = named(new QLineEdit, "Edit1");
    // The line's text is shown for reference only; nothing here writes it back.
    lineTextEdit_->setReadOnly(true);
    commandList_ = makeList("CommandsBox");
    jumpList_ = makeList("JumpTextBox");
    wingmanList_ = makeList("WingManBox");
    // Stays disabled until a chosen command or entry says it takes a wingman.
    wingmanList_->setEnabled(false);
    // onEntryChosen clamps parsed values into this range before showing them.
    valueSpin_ = makeSpin("SpinEdit1", -255, 255);
    okButton_ = named(new QPushButton, "BitBtn1");
    cancelButton_ = named(new QPushButton, "BitBtn2");
    okButton_->setDefault(true);
    for (QComboBox* box : {entryList_, commandList_, jumpList_, wingmanList_})
        box->setMinimumContentsLength(40);

    auto* grid = new QGridLayout;
    auto* entries = new QHBoxLayout;
    entries->addWidget(entryList_, 1);
    entries->addWidget(updateButton_);
    entries->addWidget(addButton_);
    entries->addWidget(deleteButton_);
    grid->addWidget(entriesLabel_, 0, 0);
    grid->addLayout(entries, 0, 1);
    grid->addWidget(lineTextLabel_, 1, 0);
    grid->addWidget(lineTextEdit_, 1, 1);
    grid->addWidget(commandLabel_, 2, 0);
    grid->addWidget(commandList_, 2, 1);
    grid->addWidget(jumpLabel_, 3, 0);
    grid->addWidget(jumpList_, 3, 1);
    grid->addWidget(wingmanLabel_, 4, 0);
    grid->addWidget(wingmanList_, 4, 1);
    grid->addWidget(valueLabel_, 5, 0);
    grid->addWidget(valueSpin_, 5, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();

    for (const std::string& entry : sl::splitCommandString(setup.commands))
        entryList_->addItem(qs(entry));
    for (const sl::CatalogueEntry& c : setup.catalogue.commands)
        commandList_->addItem(qs(sl::catalogueText(c, setup.textPosition)), c.number);
    for (const std::string& w : setup.catalogue.wingmen)
        wingmanList_->addItem(qs(w));
    for (const std::string& j : setup.jumps)
        jumpList_->addItem(qs(j));
    // Every box starts with nothing chosen, so Add stays disabled until a command and a jump
    // target are picked.
    for (QComboBox* box : {entryList_, commandList_, jumpList_, wingmanList_})
        selectEntry(box, -1);
    if (setup.lineSelected)
        lineTextEdit_->setText(qs(setup.lineText));

    // A malformed entry is reported once; the list keeps it so it can be
    // replaced or deleted.
    int firstBad = -1;
    // Stops at the first entry that fails to parse; firstBad stays -1 when all of them parse.
    for (int i = 0; i < entryList_->count() && firstBad < 0; ++i) {
        try {
            sl::parseCommandEntry(ss(entryList_->itemText(i)));
        } catch (const sl::LoadError&) {
            firstBad = i;
        }
    }
    // Entry 0 is shown below through onEntryChosen, which reports its error itself, so index 0 is
    // skipped here to avoid a second message. For example, if firstBad is 2, it is reported here
    // and entry 0 is still shown.
    if (firstBad > 0) // the first entry's own error comes from showing it
        readEntry(firstBad);
    if (entryList_->count() > 0) {
        selectEntry(entryList_, 0);
        onEntryChosen();
    }

    // activated fires only on a user's choice, so setting the command box from an entry does not
    // run onCommandChosen and reset the wingman.
    connect(commandList_, &QComboBox::activated, this, &CommandEditor::onCommandChosen);
    connect(entryList_, &QComboBox::activated, this, &CommandEditor::onEntryChosen);
    connect(addButton_, &QToolButton::clicked, this, &CommandEditor::addEntry);
    connect(updateButton_, &QToolButton::clicked, this, &CommandEditor::updateEntry);
    connect(deleteButton_, &QToolButton::clicked, this, &CommandEditor::deleteEntry);
    // Unlike activated, currentIndexChanged also fires on changes made in code, so Add follows the
    // boxes when an entry is shown or deleted.
    for (QComboBox* box : {commandList_, jumpList_})
        connect(box, &QComboBox::currentIndexChanged, this, &CommandEditor::updateAddButton);
    updateAddButton();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void CommandEditor::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CommandEditor::retranslate() {
    setWindowTitle(tr("Editor"));
    entriesLabel_->setText(tr("Commands list"));
    commandLabel_->setText(tr("Commands"));
    jumpLabel_->setText(tr("Jump to text"));
    wingmanLabel_->setText(tr("Wingman"));
    valueLabel_->setText(tr("Value"));
    // The line's caption as the briefing tab shows it.
    lineTextLabel_->setText(textCaption_.isEmpty() ? QStringLiteral("TEXT0") : textCaption_);
    updateButton_->setToolTip(tr("Update record"));
    deleteButton_->setToolTip(tr("Delete"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
    // The Add tip is translated text, so it is rebuilt with the rest.
    updateAddButton();
}

void CommandEditor::updateAddButton() {
    // Only the command and the jump target are required; the wingman and value boxes may be
    // disabled or empty.
    const bool ready = commandList_->currentIndex() >= 0 && jumpList_->currentIndex() >= 0;
    addButton_->setEnabled(ready);
    addButton_->setToolTip(ready ? tr("Add")
                                 : tr("Choose a command and a \"Jump to text\" entry first: every entry "
                                      "names the text it jumps to."));
}

// Texts are read straight from the list, so malformed entries that were kept are returned as they
// stand.
std::string CommandEditor::commandString() const {
    std::vector<std::string> entries;
    for (int i = 0; i < entryList_->count(); ++i)
        entries.push_back(ss(entryList_->itemText(i)));
    return sl::joinCommandEntries(entries);
}

void CommandEditor::onCommandChosen() {
    if (commandList_->currentIndex() < 0)
        return;
    // Which parameter boxes apply depends only on the chosen command's number. The value box keeps
    // its current number, and only its enabled state changes.
    const sl::ParameterBoxes boxes = sl::parameterBoxesFor(commandList_->currentData().toInt());
    wingmanList_->setEnabled(boxes.wingman);
    if (boxes.wingman)
        selectEntry(wingmanList_, wingmanList_->count() ? 0 : -1);
    valueSpin_->setEnabled(boxes.value);
}

// Shows the entry's text and the parser's message together, so the user can tell which row is at
// fault.
std::optional<sl::ParsedEntry> CommandEditor::readEntry(int index) {
    const QString text = entryList_->itemText(index);
    try {
        return sl::parseCommandEntry(ss(text));
    } catch (const sl::LoadError& e) {
        prompts_.error(tr("Command entry \"%1\": %2").arg(text, QString::fromUtf8(e.message())));
        return std::nullopt;
    }
}

void CommandEditor::onEntryChosen() {
    if (entryList_->currentIndex() < 0)
        return;
    // A bad entry stops here with the error; the window stays open.
    const std::optional<sl::ParsedEntry> read = readEntry(entryList_->currentIndex());
    if (!read)
        return;
    const sl::ParsedEntry& entry = *read;
    int found = -1;
    // Searches from the end, so if two catalogue items share a number, the later one is selected.
    for (int i = commandList_->count() - 1; i >= 0 && found < 0; --i)
        if (commandList_->itemData(i).toInt() == entry.command)
            found = i;
    selectEntry(commandList_, found);
    // For a command missing from the catalogue, only the command box is cleared, and the other
    // boxes keep their state.
    if (found < 0)
        return;
    const std::optional<sl::EntryView> view = sl::viewOfEntry(entry);
    if (!view)
        return;
    wingmanList_->setEnabled(view->wingmanEnabled);
    selectEntry(wingmanList_, view->wingmanEnabled ? entryOrNone(wingmanList_, view->wingman) : -1);
    // A stored value of 300 shows as 255, and -300 shows as -255.
    valueSpin_->setValue(std::clamp(view->value, valueSpin_->minimum(), valueSpin_->maximum()));
    valueSpin_->setEnabled(view->valueEnabled);
    selectEntry(jumpList_, entryOrNone(jumpList_, view->jump));
}

// The enabled flags go along with the indexes, so a disabled wingman or value box is passed as off
// rather than read. The wingman index may be -1.
QString CommandEditor::builtEntry() const {
    if (commandList_->currentIndex() < 0 || jumpList_->currentIndex() < 0)
        return {};
    return qs(sl::buildCommandEntry({commandList_->currentData().toInt(), wingmanList_->isEnabled(),
                                     wingmanList_->currentIndex(), valueSpin_->isEnabled(),
                                     valueSpin_->value(), jumpList_->currentIndex()}));
}

void CommandEditor::addEntry() {
    const QString entry = builtEntry();
    if (entry.isEmpty())
        return;
    // Adding to an empty list makes the new item current; the blocker keeps that from emitting the
    // list's signals.
    const QSignalBlocker block(entryList_);
    entryList_->addItem(entry);
}

void CommandEditor::updateEntry() {
    const QString entry = builtEntry();
    // Replaces the current entry's text in place; nothing happens without a current entry or a
    // complete set of boxes.
    if (!entry.isEmpty() && entryList_->currentIndex() >= 0)
        entryList_->setItemText(entryList_->currentIndex(), entry);
}

// The boxes are cleared and the wingman and value disabled even when no entry was current.
void CommandEditor::deleteEntry() {
    if (entryList_->currentIndex() >= 0) {
        const QSignalBlocker block(entryList_);
        entryList_->removeItem(entryList_->currentIndex());
        // removeItem moves the current index to a neighbour; clearing it keeps an entry from
        // looking chosen while the boxes are empty.
        entryList_->setCurrentIndex(-1);
    }
    for (QComboBox* box : {commandList_, jumpList_, wingmanList_})
        selectEntry(box, -1);
    valueSpin_->setValue(0);
    valueSpin_->setEnabled(false);
    wingmanList_->setEnabled(false);
}

} // namespace slgui

/*
 * Lists the texts of one briefing conversation and writes edits back to the document line by line.
 * prepare copies the system, mission and conversation from the document's selection, and fill
 * builds the list from those saved numbers, with each item carrying its line index in
 * Qt::UserRole. Editing the text field rewrites the current item and sets the document's LineText
 * field for that line. The list's menu exports the held texts to a file in the program directory
 * and imports them back as one replacement of the mission's briefing content. The constructor
 * never fills the list, so prepare must run first.
 */
#include "gui/campaign_briefing/DialogTextWindow.h"

#include "core/editing/BriefingRules.h"
#include "core/export/DialogueText.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Messages.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <system_error>

namespace slgui {

namespace fs = std::filesystem;

DialogTextWindow::DialogTextWindow(ProjectDocument& doc, Prompts& prompts, fs::path programDir,
                                   QWidget* parent)
    : QDialog(parent), doc_(doc), prompts_(prompts), programDir_(std::move(programDir)) {
    setObjectName(QStringLiteral("TForm4"));
    textList_ = named(new QListWidget, "ListBox1");
    textEdit_ = named(new QLineEdit, "Edit1");
    guardBarOnly(textEdit_);
    installEditMenu(textEdit_, "PopupMenu4", {"MenuItem127", "MenuItem128", "MenuItem129"}, false);
    helpButton_ = makeHelpButton("SpeedButton52");
    closeButton_ = named(new QPushButton, "BitBtn1");
    listMenu_ = named(new QMenu(this), "PopupMenu1");
    exportAction_ = listMenu_->addAction(QString());
    exportAction_->setObjectName(QStringLiteral("MenuItem1"));
    importAction_ = listMenu_->addAction(QString());
    importAction_->setObjectName(QStringLiteral("MenuItem2"));
    // A right click pops the export and import menu at the click, mapped from viewport to screen
    // coordinates.
    textList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(textList_, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { listMenu_->popup(textList_->viewport()->mapToGlobal(at)); });

    auto* edit = new QHBoxLayout;
    edit->addWidget(textEdit_, 1);
    edit->addWidget(helpButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(textList_, 1);
    outer->addLayout(edit);
    outer->addLayout(buttons);
    resize(720, 480);
    retranslate();

    // textEdited fires only on typing, not on setText, so showing a chosen text never writes it
    // back to the document.
    connect(textList_, &QListWidget::currentRowChanged, this, &DialogTextWindow::onTextChosen);
    connect(textEdit_, &QLineEdit::textEdited, this, &DialogTextWindow::onTextEdited);
    connect(exportAction_, &QAction::triggered, this, &DialogTextWindow::exportTexts);
    connect(importAction_, &QAction::triggered, this, &DialogTextWindow::importTexts);
    connect(helpButton_, &QToolButton::clicked, this, [this] { prompts_.message(msg("messagelang51")); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void DialogTextWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void DialogTextWindow::retranslate() {
    setWindowTitle(tr("Edit text"));
    closeButton_->setText(tr("Close"));
    exportAction_->setText(tr("Eksportuj wszystkie dialogi (dialog_text.txt)"));
    importAction_->setText(tr("Importuj dialogi (dialog_text.txt)"));
}

fs::path DialogTextWindow::textFile() const {
    return sl::resolvePath(programDir_, "dialog_text.txt");
}

// Checks the document's current selection, not the saved numbers, so edits and imports are refused
// whenever the tab has no line chosen, even with a filled list.
bool DialogTextWindow::lineSelected() const {
    const sl::Project* p = doc_.project();
    const sl::Selection& sel = doc_.selection();
    // Both upper bounds are inclusive: a conversation may equal MaxBriefing, and a line may equal
    // MaxBriefingConversation.
    return p && sel.hasMission(p->limits()) && sel.conversation >= 0 &&
           sel.conversation <= p->limits().MaxBriefing && sel.line >= 0 &&
           sel.line <= p->limits().MaxBriefingConversation;
}

void DialogTextWindow::prepare() {
    const sl::Selection& sel = doc_.selection();
    system_ = sel.system;
    mission_ = sel.mission;
    conversation_ = sel.conversation;
    fill();
}

void DialogTextWindow::fill() {
    // The blocker keeps clearing and refilling from calling onTextChosen for each row.
    const QSignalBlocker block(textList_);
    textList_->clear();
    textEdit_->clear();
    const sl::Project* p = doc_.project();
    // Out-of-range saved numbers leave the list and field empty.
    if (!p || !sl::Selection{system_, mission_}.hasMission(p->limits()) || conversation_ < 0 ||
        conversation_ > p->limits().MaxBriefing)
        return;
    const sl::ConversionBlock& c = p->briefing->conversation(system_, mission_, conversation_);
    for (int k : sl::activeLines(c, p->limits())) {
        auto* item = new QListWidgetItem(qs(c.Lines[static_cast<size_t>(k)].Text));
        item->setData(Qt::UserRole, k);
        textList_->addItem(item);
    }
}

void DialogTextWindow::onTextChosen() {
    if (QListWidgetItem* item = textList_->currentItem())
        textEdit_->setText(item->text());
}

void DialogTextWindow::onTextEdited() {
    QListWidgetItem* item = textList_->currentItem();
    if (!item || !lineSelected())
        return;
    // Line breaks become blanks before storing, and the item shows the same converted text that
    // the document gets.
    const std::string text = sl::lineBreaksToBlanks(ss(textEdit_->text()));
    item->setText(qs(text));
    doc_.setField(sl::dialogLineRef(system_, mission_, conversation_, item->data(Qt::UserRole).toInt()),
                  {sl::Field::LineText}, text, true);
}

void DialogTextWindow::exportTexts() {
    const fs::path file = textFile();
    // The file's path is shown first, even when nothing ends up exported.
    prompts_.message(QString::fromStdString(file.string()));
    const sl::Project* p = doc_.project();
    if (!p || textList_->count() == 0)
        return;
    // The texts as held, not as the list shows them.
    std::vector<std::string> texts;
    // Each row's stored line index picks the text from the project, so the held text is written
    // rather than the item's.
    for (int i = 0; i < textList_->count(); ++i)
        texts.push_back(p->briefing->conversation(system_, mission_, conversation_)
                            .Lines[static_cast<size_t>(textList_->item(i)->data(Qt::UserRole).toInt())]
                            .Text);
    try {
        sl::writeFileAtomic(file, sl::textLinesFile(texts));
    } catch (const sl::SaveError& e) {
        prompts_.error(errorText(e));
    }
}

void DialogTextWindow::importTexts() {
    const fs::path file = textFile();
    std::error_code ec;
    // The error_code form does not throw; a failed check is treated like a missing file.
    if (!fs::exists(file, ec)) {
        prompts_.message(
            msgText("messagelang49", QDir::toNativeSeparators(QString::fromStdString(file.string()))));
        return;
    }
    // 100 imports everything, and 101 imports and cuts. Any other result, such as a closed dialog,
    // ends the import.
    const int choice = prompts_.taskDialog(tr("Resetuj"), tr("Importuj"), msg("messagelang48"),
                                           {{100, tr("Importuj wszystko")}, {101, tr("Importuj i utnij")}});
    if ((choice != 100 && choice != 101) || !lineSelected())
        return;
    std::vector<std::string> lines;
    try {
        // Files above maxBytes_ are refused by the checked read and reported like other load
        // errors.
        lines = sl::readTextLines(sl::readFileChecked(file, maxBytes_));
    } catch (const sl::LoadError& e) {
        prompts_.error(errorText(e));
        return;
    }
    // The saved numbers are checked again because the list may have been filled before the project
    // changed.
    const sl::Project* p = doc_.project();
    if (conversation_ < 0 || conversation_ > p->limits().MaxBriefing ||
        !sl::Selection{system_, mission_}.hasMission(p->limits()))
        return;
    // The import edits a captured copy of the mission; if importTexts returns false, the document
    // is left untouched.
    MissionContent content = doc_.captureMission(system_, mission_, PartBriefing);
    if (!sl::importTexts((*content.briefing)[static_cast<size_t>(conversation_)], p->limits(), lines,
                         choice == 100 ? sl::TextImport::All : sl::TextImport::Cut))
        return;
    // The briefing tab rebuilds its lists after the step; it stays on this conversation.
    const sl::Selection keep = doc_.selection();
    // The whole import is a single step titled "Import texts"; the selection is saved before it
    // and restored after, so the tab stays on this conversation.
    doc_.replaceMissionContent(system_, mission_, content, tr("Import texts"));
    doc_.setSelection(keep);
    // The row is read before fill clears the list.
    const int row = textList_->currentRow();
    fill();
    // The row is restored under the blocker, so onTextChosen does not run, and the field is set
    // directly instead.
    if (row >= 0 && row < textList_->count()) {
        const QSignalBlocker block(textList_);
        textList_->setCurrentRow(row);
        textEdit_->setText(textList_->currentItem()->text());
    }
}

} // namespace slgui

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
    ListBox1 = named(new QListWidget, "ListBox1");
    Edit1 = named(new QLineEdit, "Edit1");
    guardBarOnly(Edit1);
    installEditMenu(Edit1, "PopupMenu4", {"MenuItem127", "MenuItem128", "MenuItem129"}, false);
    SpeedButton52 = makeHelpButton("SpeedButton52");
    BitBtn1 = named(new QPushButton, "BitBtn1");
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    MenuItem1 = PopupMenu1->addAction(QString());
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = PopupMenu1->addAction(QString());
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(at)); });

    auto* edit = new QHBoxLayout;
    edit->addWidget(Edit1, 1);
    edit->addWidget(SpeedButton52);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ListBox1, 1);
    outer->addLayout(edit);
    outer->addLayout(buttons);
    resize(720, 480);
    retranslate();

    connect(ListBox1, &QListWidget::currentRowChanged, this, &DialogTextWindow::ListBox1Click);
    connect(Edit1, &QLineEdit::textEdited, this, &DialogTextWindow::Edit1KeyUp);
    connect(MenuItem1, &QAction::triggered, this, &DialogTextWindow::MenuItem1Click);
    connect(MenuItem2, &QAction::triggered, this, &DialogTextWindow::MenuItem2Click);
    connect(SpeedButton52, &QToolButton::clicked, this, [this] { prompts_.message(msg("messagelang51")); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void DialogTextWindow::retranslate() {
    setWindowTitle(tr("Edit text"));
    BitBtn1->setText(tr("Close"));
    MenuItem1->setText(tr("Eksportuj wszystkie dialogi (dialog_text.txt)"));
    MenuItem2->setText(tr("Importuj dialogi (dialog_text.txt)"));
}

fs::path DialogTextWindow::textFile() const {
    return sl::resolvePath(programDir_, "dialog_text.txt");
}

bool DialogTextWindow::lineSelected() const {
    const sl::Project* p = doc_.project();
    const sl::Selection& sel = doc_.selection();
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
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    Edit1->clear();
    const sl::Project* p = doc_.project();
    if (!p || !sl::Selection{system_, mission_}.hasMission(p->limits()) || conversation_ < 0 ||
        conversation_ > p->limits().MaxBriefing)
        return;
    const sl::ConversionBlock& c = p->briefing->conversation(system_, mission_, conversation_);
    for (int k : sl::activeLines(c, p->limits())) {
        auto* item = new QListWidgetItem(qs(c.Lines[static_cast<size_t>(k)].Text));
        item->setData(Qt::UserRole, k);
        ListBox1->addItem(item);
    }
}

void DialogTextWindow::ListBox1Click() {
    if (QListWidgetItem* item = ListBox1->currentItem())
        Edit1->setText(item->text());
}

void DialogTextWindow::Edit1KeyUp() {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !lineSelected())
        return;
    const std::string text = sl::lineBreaksToBlanks(ss(Edit1->text()));
    item->setText(qs(text));
    doc_.setField(sl::dialogLineRef(system_, mission_, conversation_, item->data(Qt::UserRole).toInt()),
                  {sl::Field::LineText}, text, true);
}

void DialogTextWindow::MenuItem1Click() {
    const fs::path file = textFile();
    prompts_.message(QString::fromStdString(file.string()));
    const sl::Project* p = doc_.project();
    if (!p || ListBox1->count() == 0)
        return;
    // The texts as held, not as the list shows them.
    std::vector<std::string> texts;
    for (int i = 0; i < ListBox1->count(); ++i)
        texts.push_back(p->briefing->conversation(system_, mission_, conversation_)
                            .Lines[static_cast<size_t>(ListBox1->item(i)->data(Qt::UserRole).toInt())]
                            .Text);
    try {
        sl::writeFileAtomic(file, sl::textLinesFile(texts));
    } catch (const sl::SaveError& e) {
        prompts_.error(errorText(e));
    }
}

void DialogTextWindow::MenuItem2Click() {
    const fs::path file = textFile();
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        prompts_.message(msgText("messagelang49", QStringLiteral("dialog_text.txt")));
        return;
    }
    const int choice = prompts_.taskDialog(tr("Resetuj"), tr("Importuj"), msg("messagelang48"),
                                           {{100, tr("Importuj wszystko")}, {101, tr("Importuj i utnij")}});
    if ((choice != 100 && choice != 101) || !lineSelected())
        return;
    std::vector<std::string> lines;
    try {
        lines = sl::readTextLines(sl::readFileChecked(file, maxBytes_));
    } catch (const sl::LoadError& e) {
        prompts_.error(errorText(e));
        return;
    }
    const sl::Project* p = doc_.project();
    if (conversation_ < 0 || conversation_ > p->limits().MaxBriefing ||
        !sl::Selection{system_, mission_}.hasMission(p->limits()))
        return;
    MissionContent content = doc_.captureMission(system_, mission_, PartBriefing);
    if (!sl::importTexts((*content.briefing)[static_cast<size_t>(conversation_)], p->limits(), lines,
                         choice == 100 ? sl::TextImport::All : sl::TextImport::Cut))
        return;
    // The briefing tab rebuilds its lists after the step; it stays on this conversation.
    const sl::Selection keep = doc_.selection();
    doc_.replaceMissionContent(system_, mission_, content, tr("Import texts"));
    doc_.setSelection(keep);
    const int row = ListBox1->currentRow();
    fill();
    if (row >= 0 && row < ListBox1->count()) {
        const QSignalBlocker block(ListBox1);
        ListBox1->setCurrentRow(row);
        Edit1->setText(ListBox1->currentItem()->text());
    }
}

} // namespace slgui

/*
 * A non-modal window listing the differences between a second project and the open one. compare
 * and compareWithSavedFile take ownership of the other project and refresh at once. After that,
 * any change signal from the document restarts a single-shot timer, so a burst of edits causes one
 * comparison kDelayMs after the last. refresh recomputes differences_, and fill rebuilds the tree
 * from it, with each row storing its index into differences_ so activating it emits fieldActivated
 * with that difference's ref and key.
 */
#include "gui/check/CompareWindow.h"

#include "core/project/Project.h"
#include "gui/check/ResultTree.h"
#include "gui/common/Widgets.h"
#include "gui/document/FieldNames.h"
#include "gui/document/ProjectDocument.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace slgui {

CompareWindow::CompareWindow(ProjectDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("CompareWindow"));
    // The window stays open beside the editor, so its list follows later edits.
    setModal(false);
    auto* v = new QVBoxLayout(this);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("CompareSummary"));
    summary_->setWordWrap(true);
    v->addWidget(summary_);
    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("CompareList"));
    list_->setColumnCount(3);
    list_->setUniformRowHeights(true);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    v->addWidget(list_, 1);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Only rows whose stored index falls within differences_ emit; any other row is ignored.
        const int i = item ? item->data(0, kMatchRole).toInt() : -1;
        if (i >= 0 && i < static_cast<int>(differences_.size())) {
            const sl::Difference d = differences_[static_cast<size_t>(i)];
            emit fieldActivated(d.ref, d.id.key);
        }
    });
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kDelayMs);
    connect(timer_, &QTimer::timeout, this, &CompareWindow::refresh);
    // Nothing is scheduled until there is another project to compare with.
    auto schedule = [this] {
        if (other_)
            timer_->start();
    };
    connect(&doc_, &ProjectDocument::changed, this, schedule);
    connect(&doc_, &ProjectDocument::missionReplaced, this, schedule);
    for (auto signal : {&ProjectDocument::campaignReplaced, &ProjectDocument::briefingReplaced,
                        &ProjectDocument::contentReplaced, &ProjectDocument::projectReplaced})
        connect(&doc_, signal, this, schedule);
    resize(900, 520);
    // With no other project yet, the list is empty and the summary reads "Nothing to compare."
    fill();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::compare(std::unique_ptr<sl::Project> other, const QString& otherName) {
    other_ = std::move(other);
    otherName_ = otherName;
    savedFile_ = false;
    refresh();
}

void CompareWindow::compareWithSavedFile(std::unique_ptr<sl::Project> saved) {
    other_ = std::move(saved);
    otherName_.clear();
    savedFile_ = true;
    refresh();
}

void CompareWindow::refresh() {
    // A direct refresh cancels any pending timed one, so the comparison is not repeated.
    timer_->stop();
    const sl::Project* project = doc_.project();
    // The other project is the before side and the open project the after side, matching the "Old
    // value" and "New value" columns.
    differences_ = project && other_ ? sl::CompareProjects(*other_, *project) : std::vector<sl::Difference>{};
    fill();
}

namespace {

// A value as its page shows it; the stored value goes into the tip.
void setValue(QTreeWidgetItem* item, int column, const sl::Project& project, const sl::Difference& d,
              const std::optional<sl::FieldValue>& value) {
    // When the page has no shown form for a value, the stored text fills both the cell and its
    // tip.
    const QString stored = qs(sl::valueText(value));
    const std::optional<std::string> shown = sl::shownValue(project, d.ref, d.id, value);
    item->setText(column, shown ? qs(*shown) : stored);
    item->setToolTip(column, shown ? CompareWindow::tr("Stored value: %1").arg(stored) : stored);
}

} // namespace

void CompareWindow::fill() {
    setWindowTitle(savedFile_ ? tr("Compare with the saved file") : tr("Compare with %1").arg(otherName_));
    list_->setHeaderLabels({tr("Where"), tr("Old value"), tr("New value")});
    // Painting is held off while rows are cleared and re-added, then turned back on after
    // expanding.
    list_->setUpdatesEnabled(false);
    list_->clear();
    const sl::Project* project = doc_.project();
    ResultGroups groups(list_);
    for (size_t i = 0; i < differences_.size() && project; ++i) {
        const sl::Difference& d = differences_[i];
        QString where;
        // Conversation-active differences are placed by their conversation's name alone; all
        // others use the located item's part.
        if (d.id.extra == sl::ExtraField::ConversationActive) {
            where = qs(locate(*project, d.ref, d.id.key).conversation);
        } else {
            where = itemPart(locate(*project, d.ref, d.id.key));
        }
        const QString field = fieldIdTitle(d.id);
        auto* item = new QTreeWidgetItem({where.isEmpty() ? field : where + QStringLiteral(", ") + field});
        item->setToolTip(0, item->text(0));
        // The old value is resolved against the other project and the new one against the open
        // project, since the same ref can show differently in each.
        setValue(item, 1, *other_, d, d.before);
        setValue(item, 2, *project, d, d.after);
        item->setData(0, kMatchRole, static_cast<int>(i));
        groups.add(*project, d.ref, item);
    }
    list_->expandAll();
    list_->setUpdatesEnabled(true);
    // The summary picks between four texts: no pair to compare, no differences, or a count from
    // the saved file or from the named project.
    if (!other_ || !project)
        summary_->setText(tr("Nothing to compare."));
    else if (differences_.empty())
        summary_->setText(savedFile_ ? tr("The open project and the saved file are the same.")
                                     : tr("The open project and %1 are the same.").arg(otherName_));
    else if (savedFile_)
        summary_->setText(tr("%1 difference(s) from the saved file to the open project. Double-click one to "
                             "go to its field.")
                              .arg(differences_.size()));
    else
        summary_->setText(
            tr("%1 difference(s) from %2 to the open project. Double-click one to go to its field.")
                .arg(differences_.size())
                .arg(otherName_));
}

void CompareWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Rebuilding the list also redoes the title, headers and summary in the new language.
    if (event->type() == QEvent::LanguageChange)
        fill();
}

} // namespace slgui

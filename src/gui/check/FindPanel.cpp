/*
 * A find-and-replace panel over the open project. Edits to the search box restart a single-shot
 * timer, and its timeout calls refresh, which builds a Pattern from the box and the three options
 * and starts a ProjectSearch. The search runs in time-boxed slices that a zero-interval timer
 * chains between window events. When the search finishes, its matches go into matches_, and fill
 * rebuilds the grouped tree and the summary from them. Each row stores its index into matches_,
 * which is how double-click and Replace find their match again. Any document change drops the
 * running search and clears the matches before searching again. Replace and Replace all build a
 * Replacement from the core functions and hand it to the document.
 */
#include "gui/check/FindPanel.h"

#include "core/check/Check.h"
#include "core/project/Project.h"
#include "gui/check/ResultTree.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>

namespace slgui {

FindPanel::FindPanel(ProjectDocument& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), doc_(doc), prompts_(prompts) {
    setObjectName(QStringLiteral("FindPanel"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 4);

    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel;
    findRow->addWidget(findLabel);
    findEdit_ = new QLineEdit;
    findEdit_->setObjectName(QStringLiteral("FindText"));
    findEdit_->setClearButtonEnabled(true);
    // The search box has its row to itself and never shrinks below a short
    // phrase, whatever shares the dock area; the options go on the next row.
    findEdit_->setMinimumWidth(findEdit_->fontMetrics().averageCharWidth() * 24);
    findRow->addWidget(findEdit_, 1);
    v->addLayout(findRow);
    auto* optionsRow = new QHBoxLayout;
    regexBox_ = new QCheckBox;
    regexBox_->setObjectName(QStringLiteral("FindRegex"));
    caseBox_ = new QCheckBox;
    caseBox_->setObjectName(QStringLiteral("FindMatchCase"));
    wordBox_ = new QCheckBox;
    wordBox_->setObjectName(QStringLiteral("FindWholeWords"));
    // Each option toggle searches again at once through refresh, with no typing delay.
    for (QCheckBox* box : {regexBox_, caseBox_, wordBox_}) {
        optionsRow->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &FindPanel::refresh);
    }
    optionsRow->addStretch(1);
    v->addLayout(optionsRow);

    replaceRow_ = new QWidget;
    auto* replaceRow = new QHBoxLayout(replaceRow_);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    auto* replaceLabel = new QLabel;
    replaceRow->addWidget(replaceLabel);
    replaceEdit_ = new QLineEdit;
    replaceEdit_->setObjectName(QStringLiteral("ReplaceText"));
    replaceRow->addWidget(replaceEdit_, 1);
    replaceButton_ = new QPushButton;
    replaceButton_->setObjectName(QStringLiteral("ReplaceButton"));
    replaceAllButton_ = new QPushButton;
    replaceAllButton_->setObjectName(QStringLiteral("ReplaceAllButton"));
    replaceRow->addWidget(replaceButton_);
    replaceRow->addWidget(replaceAllButton_);
    replaceRow_->hide();
    v->addWidget(replaceRow_);
    connect(replaceButton_, &QPushButton::clicked, this, &FindPanel::replaceCurrent);
    connect(replaceAllButton_, &QPushButton::clicked, this, &FindPanel::replaceAll);

    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("FindSummary"));
    v->addWidget(summary_);
    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("FindResults"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QString(), QString()});
    list_->setUniformRowHeights(true);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    // Column 1 gets its own delegate; fill stores the match span on that column under
    // kSpanBeginRole and kSpanLengthRole.
    list_->setItemDelegateForColumn(1, new MatchDelegate(list_));
    // Room for a few matches below the boxes.
    list_->setMinimumHeight(list_->fontMetrics().height() * 4);
    // captions_.apply runs this lambda again on every language change. The two labels are captured
    // by pointer because only the lambda needs them later.
    captions_.add([this, findLabel, replaceLabel] {
        findLabel->setText(tr("Find:"));
        regexBox_->setText(tr("Regular expression"));
        caseBox_->setText(tr("Match case"));
        wordBox_->setText(tr("Whole words"));
        replaceLabel->setText(tr("Replace with:"));
        replaceButton_->setText(tr("Replace"));
        replaceButton_->setToolTip(tr("Replace the selected match"));
        replaceAllButton_->setText(tr("Replace all"));
        replaceAllButton_->setToolTip(tr("Replace every match, as one undo step"));
        list_->setHeaderLabels({tr("Where"), tr("Text")});
        list_->setToolTip(tr("Double-click a match to go to its field"));
    });
    v->addWidget(list_, 1);
    // kMatchRole holds the row's index into matches_. The match is copied before the emit because
    // a receiver may edit the project, and the resulting projectChanged clears matches_.
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int i = item ? item->data(0, kMatchRole).toInt() : -1;
        if (i >= 0 && i < static_cast<int>(matches_.size())) {
            const sl::TextMatch match = matches_[static_cast<size_t>(i)];
            emit fieldActivated(match.ref, match.key);
        }
    });

    // Each textChanged restarts this single-shot timer, so with kDelayMs at 300 the search runs
    // 300 ms after the last keystroke, not once per key.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kDelayMs);
    connect(timer_, &QTimer::timeout, this, &FindPanel::refresh);
    // A zero interval fires once the queued events are handled, which lets the window repaint and
    // take input between slices.
    sliceTimer_ = new QTimer(this);
    sliceTimer_->setSingleShot(true);
    sliceTimer_->setInterval(0);
    connect(sliceTimer_, &QTimer::timeout, this, &FindPanel::searchSlice);
    connect(findEdit_, &QLineEdit::textChanged, this, &FindPanel::schedule);
    // Return skips the typing delay.
    connect(findEdit_, &QLineEdit::returnPressed, this, &FindPanel::refresh);
    for (auto signal : {&ProjectDocument::projectReplaced, &ProjectDocument::campaignReplaced,
                        &ProjectDocument::briefingReplaced, &ProjectDocument::contentReplaced})
        connect(&doc_, signal, this, &FindPanel::projectChanged);
    connect(&doc_, &ProjectDocument::changed, this, &FindPanel::projectChanged);
    connect(&doc_, &ProjectDocument::missionReplaced, this, &FindPanel::projectChanged);
    // The box is empty here, so pattern returns null and fill only sets the summary.
    refresh();
}

void FindPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // fill runs after the captions because its summary and item texts are translated too.
        captions_.apply();
        fill();
    }
}

// Only shows the row and focuses the box; no search is run. Selecting the old text lets new typing
// replace it.
void FindPanel::start(bool replace) {
    replaceRow_->setVisible(replace);
    findEdit_->setFocus(Qt::ShortcutFocusReason);
    findEdit_->selectAll();
}

// An empty box clears the list at once instead of waiting for the timer.
void FindPanel::schedule() {
    // A search of the text before is of no use any more.
    drop();
    if (!findEdit_->text().isEmpty()) {
        timer_->start();
    } else {
        matches_.clear();
        fill();
    }
}

// Ends in schedule, so a run of edits searches again only 300 ms after the last one.
void FindPanel::projectChanged() {
    // The matches of the project before point at texts that changed or are gone.
    drop();
    matches_.clear();
    fill();
    schedule();
}

// searchSlice also returns early on a null search_, but stopping the timer means no queued slice
// is left pending.
void FindPanel::drop() {
    search_.reset();
    sliceTimer_->stop();
}

// problem_ is cleared on each call, so a corrected expression also clears the old message. A
// PatternError from the Pattern constructor becomes null plus problem_, and it is shown in a
// dialog only when report is set, as the replace buttons do.
std::unique_ptr<sl::Pattern> FindPanel::pattern(bool report) {
    problem_.clear();
    if (findEdit_->text().isEmpty())
        return nullptr;
    sl::SearchOptions options;
    options.regex = regexBox_->isChecked();
    options.matchCase = caseBox_->isChecked();
    options.wholeWord = wordBox_->isChecked();
    try {
        return std::make_unique<sl::Pattern>(ss(findEdit_->text()), options);
    } catch (const sl::PatternError& e) {
        problem_ = QString::fromStdString(e.what());
        if (report)
            prompts_.error(tr("The search cannot be used: %1").arg(problem_));
        return nullptr;
    }
}

// Stops the delay timer first so a pending timeout does not start the same search again, then
// resets all state from the last search.
void FindPanel::refresh() {
    timer_->stop();
    drop();
    matches_.clear();
    stopped_ = sl::SearchStop::None;
    if (const sl::Project* project = doc_.project())
        if (auto p = pattern(false))
            search_ = std::make_unique<sl::ProjectSearch>(*project, std::move(*p), limits_);
    // The first slice runs before refresh returns, so a search that fits in kSliceMs finishes here
    // without any timer.
    if (search_)
        searchSlice();
    else
        fill();
}

// stepUntil returns false when the deadline of now plus kSliceMs (30 ms) passes before the search
// is done. Until then matches_ stays empty, and fill shows "Searching..." because search_ is still
// set.
void FindPanel::searchSlice() {
    if (!search_)
        return;
    try {
        if (!search_->stepUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(kSliceMs))) {
            // The rest after the events that are waiting.
            sliceTimer_->start();
            fill();
            return;
        }
        matches_ = search_->matches();
        stopped_ = search_->stopped();
    } catch (const sl::PatternError& e) {
        problem_ = QString::fromStdString(e.what());
    }
    // Resetting here makes searching() false, and fill shows the final summary instead of
    // "Searching...".
    search_.reset();
    fill();
}

// When itemPart gives nothing, only the field name is shown; otherwise the text is "item, field".
QString FindPanel::itemText(const sl::TextMatch& match) const {
    const sl::ProblemLocation w = locate(*doc_.project(), match.ref, match.key);
    const QString item = itemPart(w);
    return item.isEmpty() ? qs(w.field) : item + QStringLiteral(", ") + qs(w.field);
}

// Updates are off while the list is rebuilt so the tree repaints once and not for each row.
void FindPanel::fill() {
    list_->setUpdatesEnabled(false);
    list_->clear();
    const sl::Project* project = doc_.project();
    ResultGroups groups(list_);
    for (size_t i = 0; i < matches_.size(); ++i) {
        const sl::TextMatch& m = matches_[i];
        const std::string text = std::get<std::string>(sl::readField(*project, m.ref, m.key));
        auto* item = new QTreeWidgetItem({itemText(m), qs(text)});
        item->setData(0, kMatchRole, static_cast<int>(i));
        // The span in characters of the shown text.
        const int begin = static_cast<int>(qs(text.substr(0, m.span.begin)).size());
        const int end = static_cast<int>(qs(text.substr(0, m.span.end)).size());
        item->setData(1, kSpanBeginRole, begin);
        item->setData(1, kSpanLengthRole, end - begin);
        item->setToolTip(1, qs(text));
        groups.add(*project, m.ref, item);
    }
    list_->expandAll();
    list_->setUpdatesEnabled(true);
    const bool any = !matches_.empty();
    // After a stopped search Replace all still runs, to say that it cannot.
    replaceAllButton_->setEnabled(any || stopped_ != sl::SearchStop::None);
    // Replace needs a selected match row.
    replaceButton_->setEnabled(any);
    // The order decides which message wins: no project, then a bad expression, then an empty box,
    // then a running search, then either budget stop, then the counts.
    if (!project)
        summary_->setText(tr("No project open."));
    else if (!problem_.isEmpty())
        summary_->setText(tr("The search cannot be used: %1").arg(problem_));
    else if (findEdit_->text().isEmpty())
        summary_->setText(tr("Type what to find."));
    else if (search_)
        summary_->setText(tr("Searching..."));
    else if (stopped_ == sl::SearchStop::Time)
        summary_->setText(tr("The search stopped after %1 s: %2 match(es) until then. Make the search "
                             "more specific.")
                              .arg(limits_.seconds)
                              .arg(matches_.size()));
    else if (stopped_ == sl::SearchStop::Matches)
        summary_->setText(
            tr("The search stopped after %1 matches. Make the search more specific.").arg(limits_.matches));
    else if (!any)
        summary_->setText(tr("Nothing found."));
    else
        summary_->setText(tr("%1 match(es). Double-click one to go to its field.").arg(matches_.size()));
}

// The pointer points into matches_ and stays valid only until the next refresh or projectChanged
// clears it.
const sl::TextMatch* FindPanel::currentMatch() const {
    const QTreeWidgetItem* item = list_->currentItem();
    const int i = item ? item->data(0, kMatchRole).toInt() : -1;
    if (!item || i < 0 || i >= static_cast<int>(matches_.size()))
        return nullptr;
    return &matches_[static_cast<size_t>(i)];
}

// One refusal stops the whole replacement: no change is applied, and each refused field gets a
// line in the message. Otherwise all the changes go to the document in one call labelled `text`.
// refresh then searches at once and stops any timer that a change signal started.
void FindPanel::apply(const sl::Replacement& r, const QString& text) {
    if (!r.refused.empty()) {
        QStringList lines;
        for (const sl::Refusal& refusal : r.refused)
            lines << qs(sl::refusalLine(*doc_.project(), refusal));
        prompts_.error(
            tr("Nothing was replaced: these fields cannot take the new text:\n%1").arg(lines.join('\n')));
        return;
    }
    if (!r.changes.empty())
        doc_.applyChanges(r.changes, text);
    refresh();
}

// The pattern is built and reported before the selection is checked, so a bad expression is named
// even when no row is selected.
void FindPanel::replaceCurrent() {
    const sl::TextMatch* match = currentMatch();
    const auto p = pattern(true);
    if (!doc_.project() || !p)
        return;
    if (!match) {
        prompts_.message(tr("Select the match to replace."));
        return;
    }
    try {
        apply(sl::ReplaceMatch(*doc_.project(), *p, ss(replaceEdit_->text()), *match), tr("Replace"));
    } catch (const sl::PatternError& e) {
        prompts_.error(tr("The search cannot be used: %1").arg(QString::fromStdString(e.what())));
    }
}

// Searches the whole project again under limits_ instead of using matches_. A replacement that hit
// the budget applies nothing.
void FindPanel::replaceAll() {
    const auto p = pattern(true);
    if (!doc_.project() || !p)
        return;
    try {
        const sl::Replacement r =
            sl::ReplaceInProject(*doc_.project(), *p, ss(replaceEdit_->text()), false, limits_);
        if (r.stopped != sl::SearchStop::None) {
            prompts_.error(
                tr("Nothing was replaced: the search stopped after %1 s. Make the search more specific.")
                    .arg(limits_.seconds));
            return;
        }
        apply(r, tr("Replace all"));
    } catch (const sl::PatternError& e) {
        prompts_.error(tr("The search cannot be used: %1").arg(QString::fromStdString(e.what())));
    }
}

} // namespace slgui

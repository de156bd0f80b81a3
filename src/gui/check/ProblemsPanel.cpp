#include "gui/check/ProblemsPanel.h"

#include "gui/common/Messages.h"
#include "gui/common/Widgets.h"
#include "gui/document/FieldNames.h"
#include "gui/document/ProjectDocument.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace slgui {

ProblemsPanel::ProblemsPanel(ProjectDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setObjectName(QStringLiteral("ProblemsPanel"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 4);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("ProblemsSummary"));
    v->addWidget(summary_);
    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setColumnCount(2);
    list_->setHeaderLabels({QString(), QString()});
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    v->addWidget(list_, 1);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { activate(item); });

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kDelayMs);
    connect(timer_, &QTimer::timeout, this, &ProblemsPanel::refresh);
    connect(&doc_, &ProjectDocument::projectReplaced, this, &ProblemsPanel::refresh);
    connect(&doc_, &ProjectDocument::changed, this, &ProblemsPanel::schedule);
    connect(&doc_, &ProjectDocument::missionReplaced, this, &ProblemsPanel::schedule);
    connect(&doc_, &ProjectDocument::campaignReplaced, this, &ProblemsPanel::schedule);
    connect(&doc_, &ProjectDocument::briefingReplaced, this, &ProblemsPanel::schedule);
    retranslate();
}

void ProblemsPanel::retranslate() {
    list_->setHeaderLabels({tr("Where"), tr("Problem")});
    list_->setToolTip(tr("Double-click a problem to go to its field"));
    refresh();
}

void ProblemsPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The place in the words of the windows: the system's name, "Misja 2" or the
// conversation block, the nav point, slot or line as their lists number them.
QString ProblemsPanel::placeText(const sl::Problem& problem) const {
    const sl::ProblemLocation w = sl::locateProblem(problem, *doc_.project());
    QStringList parts;
    parts << (w.systemName.empty() ? tr("System %1").arg(w.system) : qs(w.systemName));
    static const char* blocks[] = {"messagelang34", "messagelang35", "messagelang36", "messagelang37"};
    if (w.mission >= 0)
        parts << (w.system == 0 && w.mission < 4 ? msg(blocks[w.mission])
                                                 : msgNumber("messagelang38", w.mission + 1));
    switch (w.item) {
    case sl::ProblemLocation::Item::NavPoint:
        parts << (w.itemName.empty() ? tr("nav point %1").arg(w.number)
                                     : tr("nav point %1 (%2)").arg(w.number).arg(qs(w.itemName)));
        break;
    case sl::ProblemLocation::Item::FlightPlan:
        parts << tr("flight plan %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::MapEntry:
        parts << tr("map entry %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::Slot:
        parts << tr("Slot %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::Line:
        parts << qs(w.conversation) << QStringLiteral("TEXT %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::None:
        break;
    }
    if (!w.field.empty())
        parts << fieldTitle(problem.key);
    return parts.join(QStringLiteral(", "));
}

// The problem in the interface language; the command line says it in English.
QString ProblemsPanel::messageText(const sl::Problem& problem) {
    const auto& args = problem.args;
    auto a = [&](size_t i) { return i < args.size() ? qs(args[i]) : QString(); };
    switch (problem.kind) {
    case sl::ProblemKind::Plain:
        return qs(problem.message);
    case sl::ProblemKind::NoShipChosen:
        return tr("no ship chosen");
    case sl::ProblemKind::SlotPastLast:
        return tr("points past the last slot (%1)").arg(a(0));
    case sl::ProblemKind::SlotEmpty:
        return tr("points at empty slot %1").arg(a(0));
    case sl::ProblemKind::NavPastLast:
        return tr("points past the last nav point (%1)").arg(a(0));
    case sl::ProblemKind::NavUnused:
        return tr("points at unused nav point %1").arg(a(0));
    case sl::ProblemKind::NoPlayerShip:
        return tr("no player ship chosen");
    case sl::ProblemKind::WaveZero:
        return tr("ships of another side are listed but Wave is 0: they will not appear");
    case sl::ProblemKind::NoSuchShipType:
        return tr("ship type %1 does not exist").arg(a(0));
    case sl::ProblemKind::ShipTypeNotListed:
        return tr("ship type %1 (%2) is listed but no ship listed here has it").arg(a(0), a(1));
    case sl::ProblemKind::TriggerNotInList:
        return tr("trigger action %1 is not in the profile's list").arg(a(0));
    case sl::ProblemKind::OwnWingLeader:
        return tr("is its own wing leader");
    case sl::ProblemKind::OwnFlightLeader:
        return tr("is its own flight leader");
    case sl::ProblemKind::WingLeaderLoop:
        return tr("wing leaders go round in a loop: %1").arg(a(0));
    case sl::ProblemKind::FlightLeaderLoop:
        return tr("flight leaders go round in a loop: %1").arg(a(0));
    case sl::ProblemKind::ObjectiveNotInList:
        return tr("objective %1 is not in the profile's list").arg(a(0));
    case sl::ProblemKind::BranchToSystem0:
        return tr("branches to system 0, which is not played");
    case sl::ProblemKind::BranchPastLast:
        return tr("branches to system %1, past the last system (%2)").arg(a(0), a(1));
    case sl::ProblemKind::BranchToEmpty:
        return tr("branches to system %1, which has no missions").arg(a(0));
    case sl::ProblemKind::TooManyActive:
        return tr("%1 missions active but only %n have content", nullptr, a(1).toInt()).arg(a(0));
    case sl::ProblemKind::CommandUnreadable:
        return tr("command \"%1\" does not read: \"%2\" is an invalid integer").arg(a(0), a(1));
    case sl::ProblemKind::CommandJumpPast:
        return tr("command \"%1\" jumps to text %2, past the %3 active lines").arg(a(0), a(1), a(2));
    case sl::ProblemKind::LineZeroInactive:
        return tr("the conversation is active but its line 0 is not");
    case sl::ProblemKind::MapNavPastLast:
        return tr("the navigation map shows nav point %1, past the last one (%2)").arg(a(0), a(1));
    case sl::ProblemKind::MapNavUnused:
        return tr("the navigation map shows unused nav point %1").arg(a(0));
    }
    return qs(problem.message);
}

void ProblemsPanel::schedule() {
    timer_->start();
}

void ProblemsPanel::refresh() {
    timer_->stop();
    const sl::Project* project = doc_.project();
    problems_ = project ? sl::CheckProject(*project, project->profile) : std::vector<sl::Problem>{};
    const int errors = sl::errorCount(problems_);
    const int warnings = static_cast<int>(problems_.size()) - errors;
    list_->setUpdatesEnabled(false);
    list_->clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(problems_.size()));
    for (size_t i = 0; i < problems_.size(); ++i) {
        const sl::Problem& p = problems_[i];
        const QString message = messageText(p);
        auto* item = new QTreeWidgetItem({placeText(p), message});
        item->setToolTip(0, QString::fromStdString(sl::problemPlace(p)));
        item->setIcon(0, p.severity == sl::Severity::Error ? errorIcon : warningIcon);
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setToolTip(1, message);
        items << item;
    }
    list_->addTopLevelItems(items);
    list_->setUpdatesEnabled(true);
    if (!project)
        summary_->setText(tr("No project open."));
    else if (problems_.empty())
        summary_->setText(tr("No problems found."));
    else
        summary_->setText(
            tr("%1, %2. Double-click one to go to its field.")
                .arg(tr("%n error(s)", nullptr, errors), tr("%n warning(s)", nullptr, warnings)));
    emit counted(errors, warnings);
}

void ProblemsPanel::activate(QTreeWidgetItem* item) {
    if (!item)
        return;
    const int i = item->data(0, Qt::UserRole).toInt();
    if (i < 0 || i >= static_cast<int>(problems_.size()))
        return;
    // A copy: going there may edit and check again.
    const sl::Problem problem = problems_[static_cast<size_t>(i)];
    emit problemActivated(problem);
}

} // namespace slgui

/*
 * Lists the project's check results in a two-column view and keeps them current. refresh runs
 * CheckProject over the whole project and swaps the result into problems_ inside a model reset. It
 * then sizes the place column, writes the summary and emits the counts. ProblemsModel holds
 * references to that vector and to the document and builds its texts when the view asks, so the
 * vector may change only inside reset. A project replacement refreshes at once; other edits go
 * through a single-shot delay timer. Activating a row emits a copy of its problem.
 */
#include "gui/check/ProblemsPanel.h"

#include "gui/common/Icons.h"
#include "gui/common/Messages.h"
#include "gui/common/Widgets.h"
#include "gui/document/FieldNames.h"
#include "gui/document/ProjectDocument.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace slgui {

namespace {

// The place in the words of the windows: the system's name, "Misja 2" or the
// conversation block, the nav point, slot or line as their lists number them.
QString placeText(const sl::Problem& problem, const sl::Project& project) {
    // Parts are joined with ", ". A system without a name is shown as "System N" with w.system.
    const sl::ProblemLocation w = sl::locateProblem(problem, project);
    QStringList parts;
    parts << (w.systemName.empty() ? ProblemsPanel::tr("System %1").arg(w.system) : qs(w.systemName));
    // A mission below 0 adds no mission part. In system 0, missions 0 to 3 each have their own
    // message key; every other mission uses a numbered message with mission + 1, so mission 4 of
    // system 0 shows the number 5.
    static const char* blocks[] = {"messagelang34", "messagelang35", "messagelang36", "messagelang37"};
    if (w.mission >= 0)
        parts << (w.system == 0 && w.mission < 4 ? msg(blocks[w.mission])
                                                 : msgNumber("messagelang38", w.mission + 1));
    switch (w.item) {
    case sl::ProblemLocation::Item::NavPoint:
        parts << (w.itemName.empty()
                      ? ProblemsPanel::tr("nav point %1").arg(w.number)
                      : ProblemsPanel::tr("nav point %1 (%2)").arg(w.number).arg(qs(w.itemName)));
        break;
    case sl::ProblemLocation::Item::FlightPlan:
        parts << ProblemsPanel::tr("flight plan %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::MapEntry:
        parts << ProblemsPanel::tr("map entry %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::Slot:
        parts << ProblemsPanel::tr("Slot %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::Line:
        // A line names its conversation, then "TEXT n", which is left untranslated.
        parts << qs(w.conversation) << QStringLiteral("TEXT %1").arg(w.number);
        break;
    case sl::ProblemLocation::Item::None:
        break;
    }
    // The field is added only when the location has one. Its title comes from problem.key through
    // fieldTitle, not from the text in w.field.
    if (!w.field.empty())
        parts << fieldTitle(problem.key);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Rows over the panel's problems: where and what, the codes of the place and
// the whole message as tips, an icon for errors and warnings.
class ProblemsModel : public QAbstractTableModel {
public:
    // The model owns no problems. It reads the panel's vector through a reference, so the panel
    // must change that vector only through reset.
    ProblemsModel(const std::vector<sl::Problem>& problems, const ProjectDocument& doc, QObject* parent)
        : QAbstractTableModel(parent), problems_(problems), doc_(doc) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent has no children, so the table stays flat.
        return parent.isValid() ? 0 : static_cast<int>(problems_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override {
        // The row check keeps an index from before a reset from reading past the vector.
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const sl::Problem& p = problems_[static_cast<size_t>(index.row())];
        const sl::Project* project = doc_.project();
        switch (role) {
        case Qt::DisplayRole:
            if (index.column() == 0)
                return project ? placeText(p, *project) : QString::fromStdString(sl::problemPlace(p));
            return ProblemsPanel::messageText(p);
        case Qt::ToolTipRole:
            // The whole text, however narrow the column; the place with the file's codes.
            if (index.column() == 0)
                return project ? placeText(p, *project) + QLatin1Char('\n') +
                                     QString::fromStdString(sl::problemPlace(p))
                               : QString::fromStdString(sl::problemPlace(p));
            return ProblemsPanel::messageText(p);
        case Qt::DecorationRole:
            if (index.column() == 0)
                return p.severity == sl::Severity::Error ? errorIcon_ : warningIcon_;
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // ProblemsPanel::tr keeps the headers in the panel's translation context; the view asks
        // for them again after each reset.
        return section == 0 ? ProblemsPanel::tr("Where") : ProblemsPanel::tr("Problem");
    }

    // refresh sets the icons before each reset, so the rows that follow it use the icons icon()
    // returns at that time.
    void setIcons(const QIcon& error, const QIcon& warning) {
        errorIcon_ = error;
        warningIcon_ = warning;
    }
    // Replaces the problems (through `change`) between the signals a view needs.
    template <typename Change> void reset(Change change) {
        beginResetModel();
        change();
        endResetModel();
    }

private:
    const std::vector<sl::Problem>& problems_;
    const ProjectDocument& doc_;
    QIcon errorIcon_, warningIcon_;
};

// The model is created before the view and is parented to the panel, which also owns problems_ and
// so outlives the model's reference.
ProblemsPanel::ProblemsPanel(ProjectDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setObjectName(QStringLiteral("ProblemsPanel"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 4);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("ProblemsSummary"));
    v->addWidget(summary_);
    model_ = new ProblemsModel(problems_, doc_, this);
    list_ = new QTreeView;
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setModel(model_);
    // The place column starts as wide as its texts, up to half the panel,
    // and the designer can drag it wider or narrower; from then on it stays.
    list_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    list_->header()->setStretchLastSection(true);
    // sectionResized also fires when the panel sizes the column itself. fittingColumn_ tells those
    // resizes apart from a drag by the designer.
    connect(list_->header(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section == 0 && !fittingColumn_)
            placeColumnSet_ = true;
    });
    v->addWidget(list_, 1);
    connect(list_, &QTreeView::activated, this, &ProblemsPanel::activate);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kDelayMs);
    connect(timer_, &QTimer::timeout, this, &ProblemsPanel::refresh);
    // A new project is checked at once. Other edits go through the timer so a burst of edits runs
    // one check.
    connect(&doc_, &ProjectDocument::projectReplaced, this, &ProblemsPanel::refresh);
    connect(&doc_, &ProjectDocument::changed, this, &ProblemsPanel::schedule);
    connect(&doc_, &ProjectDocument::missionReplaced, this, &ProblemsPanel::schedule);
    connect(&doc_, &ProjectDocument::campaignReplaced, this, &ProblemsPanel::schedule);
    connect(&doc_, &ProjectDocument::briefingReplaced, this, &ProblemsPanel::schedule);
    // Sets the tooltip and runs the first check.
    retranslate();
}

// refresh is needed because the summary and every row text are translated; the model reset makes
// the view read them again.
void ProblemsPanel::retranslate() {
    list_->setToolTip(tr("Double-click a problem to go to its field"));
    refresh();
}

void ProblemsPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The problem in the interface language; the command line says it in English.
QString ProblemsPanel::messageText(const sl::Problem& problem) {
    const auto& args = problem.args;
    // A missing argument becomes an empty string instead of an out-of-range read.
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
        // %n is the plural count from the second argument, and %1 is the first argument: args
        // {"5", "3"} give "5 missions active but only 3 have content".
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
    case sl::ProblemKind::RouteUnreachable:
        // An empty first argument means no system branches here, so the shorter sentence is used.
        return a(0).isEmpty()
                   ? tr("no route from system 1 reaches this system")
                   : tr("no route from system 1 reaches this system; it is branched to from %1").arg(a(0));
    case sl::ProblemKind::RouteNeverEnds:
        return tr("a route that enters %1 never ends: no ending and no branch to -1 can be reached")
            .arg(a(0));
    case sl::ProblemKind::RouteNoWin:
        return tr("no route from system 1 reaches a winning ending (cutscene 64)");
    case sl::ProblemKind::RouteNoWinningCutscene:
        return tr("no system has the winning cutscene 64: no route ends in a win");
    case sl::ProblemKind::ScoreOutOfReach:
        return tr("success score %1 is more than the active missions can award (%2): the system can never be "
                  "won")
            .arg(a(0), a(1));
    case sl::ProblemKind::MedalOutOfReach:
        return tr("medal score %1 is more than the mission can award (%2)").arg(a(0), a(1));
    case sl::ProblemKind::ShipNeverGiven:
        return tr("ship %1 is never given: the branch ends the game").arg(a(0));
    }
    // A kind outside the cases above falls back to the core's own message.
    return qs(problem.message);
}

// Each call restarts the single-shot timer, so the check runs kDelayMs after the last edit.
void ProblemsPanel::schedule() {
    timer_->start();
}

// Stopping the timer first keeps a pending timeout from running the same check again.
void ProblemsPanel::refresh() {
    timer_->stop();
    const sl::Project* project = doc_.project();
    std::vector<sl::Problem> found =
        project ? sl::CheckProject(*project, project->profile) : std::vector<sl::Problem>{};
    model_->setIcons(icon(Icon::Error), icon(Icon::Warning));
    // The new problems are moved in between beginResetModel and endResetModel, so the view never
    // reads the vector while it changes.
    model_->reset([&] { problems_ = std::move(found); });
    fitPlaceColumn();
    const int errors = sl::errorCount(problems_);
    // Every problem that is not an error counts as a warning.
    const int warnings = static_cast<int>(problems_.size()) - errors;
    if (!project)
        summary_->setText(tr("No project open."));
    else if (problems_.empty())
        summary_->setText(tr("No problems found."));
    else
        summary_->setText(
            tr("%1, %2. Double-click one to go to its field.")
                .arg(tr("%n error(s)", nullptr, errors), tr("%n warning(s)", nullptr, warnings)));
    // Emitted on every refresh, with 0 and 0 when no project is open.
    emit counted(errors, warnings);
}

// Skipped once the designer has dragged the column, and also when there are no rows. The cap is
// half the viewport but at least 160 px: a 240 px viewport gives 160, an 800 px one gives 400.
// fittingColumn_ is set during both resizes so the sectionResized handler does not count them as
// the designer's.
void ProblemsPanel::fitPlaceColumn() {
    if (placeColumnSet_ || problems_.empty())
        return;
    const int half = std::max(160, list_->viewport()->width() / 2);
    fittingColumn_ = true;
    list_->resizeColumnToContents(0);
    if (list_->header()->sectionSize(0) > half)
        list_->header()->resizeSection(0, half);
    fittingColumn_ = false;
}

// The column follows the panel's width until the designer drags it.
void ProblemsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPlaceColumn();
}

// The row is checked against problems_ because the index may come from before the last reset.
void ProblemsPanel::activate(const QModelIndex& index) {
    const int i = index.row();
    if (!index.isValid() || i >= static_cast<int>(problems_.size()))
        return;
    // A copy: going there may edit and check again.
    const sl::Problem problem = problems_[static_cast<size_t>(i)];
    emit problemActivated(problem);
}

} // namespace slgui

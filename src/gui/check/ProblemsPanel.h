#pragma once

#include "core/check/Check.h"

#include <QWidget>

#include <vector>

class QLabel;
class QModelIndex;
class QTimer;
class QTreeView;

namespace slgui {

class ProjectDocument;

class ProblemsModel;

// The problems of the open project, checked again shortly after the edits
// stop (never on the typing path). A double-click asks to go to the item.
// The list reads its rows from the problems themselves, each text made when
// the row is shown: a project full of faults lists hundreds of thousands.
class ProblemsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProblemsPanel(ProjectDocument& doc, QWidget* parent = nullptr);

    // Checks now (the timer does it otherwise); the list and count follow.
    void refresh();
    const std::vector<sl::Problem>& problems() const { return problems_; }
    QTreeView* list() const { return list_; }
    // The delay between the last edit and the check.
    static constexpr int kDelayMs = 400;
    // A problem's text in the interface language.
    static QString messageText(const sl::Problem& problem);

signals:
    void problemActivated(const sl::Problem& problem);
    // After each check: the counts, for the dock's title.
    void counted(int errors, int warnings);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    // The place column as wide as its texts, up to half the list, until the
    // designer sets its width.
    void fitPlaceColumn();
    bool placeColumnSet_ = false;
    bool fittingColumn_ = false;
    void schedule();
    void activate(const QModelIndex& index);

    ProjectDocument& doc_;
    QTimer* timer_ = nullptr;
    QLabel* summary_ = nullptr;
    QTreeView* list_ = nullptr;
    ProblemsModel* model_ = nullptr;
    std::vector<sl::Problem> problems_;
};

} // namespace slgui

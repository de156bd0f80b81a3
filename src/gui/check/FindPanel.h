#pragma once

#include "core/search/Search.h"
#include "gui/common/Captions.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace slgui {

class Prompts;
class ProjectDocument;

// Find and replace over the whole project: every name and text of the module,
// campaign and briefing. The matches are grouped by system and mission, the
// match highlighted in its text; a double-click asks to go to the field.
// Replace and Replace all go through the document, each as one undo step.
// The results follow the edits (searched again shortly after they stop). A
// search runs in short slices between the window's events, within one
// budget of time and matches, and an edit or another project drops it.
class FindPanel : public QWidget {
    Q_OBJECT
public:
    FindPanel(ProjectDocument& doc, Prompts& prompts, QWidget* parent = nullptr);

    // Shows the replace row or hides it, and puts the focus in the search box.
    void start(bool replace);
    // Starts the search now (the timer does it after edits); a small project
    // is searched before this returns, a large one in the slices that follow.
    void refresh();
    bool searching() const { return search_ != nullptr; }
    const std::vector<sl::TextMatch>& matches() const { return matches_; }
    QTreeWidget* list() const { return list_; }
    static constexpr int kDelayMs = 300;
    // How long one slice may keep the window from its events.
    static constexpr int kSliceMs = 30;
    // The budget of one search; a test may make it tiny.
    void setLimits(const sl::SearchLimits& limits) { limits_ = limits; }

signals:
    void fieldActivated(const sl::ItemRef& ref, sl::FieldKey key);

protected:
    void changeEvent(QEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    // The pattern of the boxes, or none (empty search, or a message was shown
    // when `report` is set).
    std::unique_ptr<sl::Pattern> pattern(bool report);
    void schedule();
    void projectChanged();
    void drop();
    void searchSlice();
    void fill();
    void replaceCurrent();
    void replaceAll();
    void apply(const sl::Replacement& replacement, const QString& text);
    const sl::TextMatch* currentMatch() const;
    QString itemText(const sl::TextMatch& match) const;

    ProjectDocument& doc_;
    Prompts& prompts_;
    QLineEdit* findEdit_ = nullptr;
    QLineEdit* replaceEdit_ = nullptr;
    QWidget* replaceRow_ = nullptr;
    QCheckBox* regexBox_ = nullptr;
    QCheckBox* caseBox_ = nullptr;
    QCheckBox* wordBox_ = nullptr;
    QPushButton* replaceButton_ = nullptr;
    QPushButton* replaceAllButton_ = nullptr;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTimer* timer_ = nullptr;
    QTimer* sliceTimer_ = nullptr;
    sl::SearchLimits limits_{10.0, 10000};
    std::unique_ptr<sl::ProjectSearch> search_;
    sl::SearchStop stopped_ = sl::SearchStop::None;
    std::vector<sl::TextMatch> matches_;
    QString problem_; // why the last search found nothing to show (a bad expression)
};

} // namespace slgui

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
// The results follow the edits (searched again shortly after they stop).
class FindPanel : public QWidget {
    Q_OBJECT
public:
    FindPanel(ProjectDocument& doc, Prompts& prompts, QWidget* parent = nullptr);

    // Shows the replace row or hides it, and puts the focus in the search box.
    void start(bool replace);
    // Searches now (the timer does it after edits).
    void refresh();
    const std::vector<sl::TextMatch>& matches() const { return matches_; }
    QTreeWidget* list() const { return list_; }
    static constexpr int kDelayMs = 300;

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
    std::vector<sl::TextMatch> matches_;
    QString problem_; // why the last search found nothing to show (a bad expression)
};

} // namespace slgui

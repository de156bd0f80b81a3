#pragma once

#include "core/search/Compare.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QTimer;
class QTreeWidget;

namespace sl {
struct Project;
}

namespace slgui {

class ProjectDocument;

// What differs between another project (a saved file, another designer's
// version) and the open one, field by field, grouped by system and mission.
// A double-click asks to go to the field; the list follows the edits.
class CompareWindow : public QDialog {
    Q_OBJECT
public:
    explicit CompareWindow(ProjectDocument& doc, QWidget* parent = nullptr);
    ~CompareWindow() override;

    // The other project is the old side, the open one the new side; a file
    // is named by its file name.
    void compare(std::unique_ptr<sl::Project> other, const QString& otherName);
    // The open project's own file as saved: its texts say so in whole
    // sentences, which read right in every language.
    void compareWithSavedFile(std::unique_ptr<sl::Project> saved);
    void refresh();
    const std::vector<sl::Difference>& differences() const { return differences_; }
    QTreeWidget* list() const { return list_; }
    static constexpr int kDelayMs = 400;

signals:
    void fieldActivated(const sl::ItemRef& ref, sl::FieldKey key);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fill();

    ProjectDocument& doc_;
    std::unique_ptr<sl::Project> other_;
    QString otherName_;
    bool savedFile_ = false;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTimer* timer_ = nullptr;
    std::vector<sl::Difference> differences_;
};

} // namespace slgui

#pragma once

#include "core/editing/Fields.h"

#include <QObject>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace slgui {

class ProjectDocument;
class Prompts;

// One table per page: a row binds a control to a field of the record the page
// shows. Showing and writing both come from the row, so they cannot drift.
class BindingTable : public QObject {
    Q_OBJECT
public:
    using RefProvider = std::function<sl::ItemRef(sl::Scope)>;
    using After = std::function<void()>;

    BindingTable(ProjectDocument& doc, Prompts& prompts, RefProvider ref, QObject* parent = nullptr);

    // For lists whose entries are stored by position whatever they read.
    static constexpr int kPosition = -0x7fffffff;
    // A list storing the chosen entry's index, or `noneValue` for a "None"
    // entry. A stored value past the end is reported with the label's text
    // when `reports` is set.
    void addList(QComboBox* box, QLabel* label, sl::FieldKey key, int noneValue = -1, bool reports = true,
                 After after = {});
    // A spin box; the box shows `scale` times the stored value. The value it
    // shows after clamping is written back when a record is shown.
    void addSpin(QSpinBox* spin, sl::FieldKey key, int scale = 1, After after = {});
    // A line edit for a text field; keystrokes merge into one undo step.
    void addText(QLineEdit* edit, sl::FieldKey key, After after = {});

    // Shows every row (a record was selected) or the rows of one field (it changed).
    void showAll();
    // What showAll changes in the model (spin boxes write back their clamped
    // value), without showing anything: for a page that is not on screen.
    void applyRules();
    void show(sl::FieldKey key);
    bool binds(sl::FieldKey key) const;
    // The control of a field; null when the table has none.
    QWidget* widgetFor(sl::FieldKey key) const;

private:
    // Marks a text box whose text cannot be stored (red, the reason as its tip); empty: clears it.
    void markRefused(QLineEdit* edit, const QString& why);
    enum class Kind { List, Spin, Text };
    struct Row {
        Kind kind;
        QObject* widget;
        QLabel* label;
        sl::FieldKey key;
        int noneValue;
        bool reports;
        int scale;
        After after;
    };
    // A record shown writes back what its spin boxes clamp; a refresh after a
    // change only shows.
    void showRow(const Row& row, bool writeBack);
    void write(const Row& row, const sl::FieldValue& value, bool mergeable);
    // The value a spin row shows for a stored value (scaled, then clamped to the box's range).
    static int spinShows(const Row& row, int32_t stored);

    // The row whose control is being typed into: its own change is not shown
    // back into it, so the text under the cursor is never rewritten.
    const Row* writing_ = nullptr;
    ProjectDocument& doc_;
    Prompts& prompts_;
    RefProvider ref_;
    std::vector<Row> rows_;
};

// The control bound to a field by any table below root; null when none is.
QWidget* findFieldWidget(QWidget* root, sl::FieldKey key);

// The value -> entry rule on a list: selects the entry for a stored value
// without running the list's handler, reporting a value past the end with the
// label's text when a label is given.
void showListValue(QComboBox* box, int value, QLabel* label, Prompts* prompts);

} // namespace slgui

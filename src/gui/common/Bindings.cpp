/*
 * Binds page controls to project fields. Each add call appends a row and connects the control's
 * signal to a lambda that finds the row by its index and writes through ProjectDocument::setField.
 * Showing runs the other way: it reads the field and sets the control, for every row or for one
 * field, while applyRules does only the spin-box clamping and shows nothing. writing_ marks the
 * row being written, so a refresh set off by that write skips its own control. Rows are only ever
 * appended, so the indices the lambdas hold stay valid.
 */
#include "gui/common/Bindings.h"

#include "core/editing/ListRules.h"
#include "core/editing/TextRules.h"
#include "core/project/Project.h"
#include "core/util/Text.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/FieldNames.h"
#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolTip>

#include <algorithm>

namespace slgui {

namespace {

// Counts the entries and, only when a none entry is asked for, finds which entry stands for no
// value. A box can name it in its slmedNoneEntry property; otherwise the first item whose text the
// core reads as no value is used. If none is found, noneEntry keeps the ListShape default.
sl::ListShape shapeOf(const QComboBox* box, bool needNone) {
    sl::ListShape shape;
    shape.count = box->count();
    const QVariant known = box->property("slmedNoneEntry");
    if (needNone && known.isValid()) {
        shape.noneEntry = known.toInt();
        return shape;
    }
    if (needNone)
        for (int i = 0; i < box->count(); ++i)
            if (sl::standsForNoValue(ss(box->itemText(i)))) {
                shape.noneEntry = i;
                break;
            }
    return shape;
}

} // namespace

void showListValue(QComboBox* box, int value, QLabel* label, Prompts* prompts) {
    // The none entry is looked up only when the stored value is -1.
    const sl::ResolvedEntry r = sl::resolveListIndex(value, shapeOf(box, value == -1));
    // An out-of-range value is reported only when both a label and prompts are given; the entry
    // chosen by the rule is selected either way.
    if (r.outOfRange && label && prompts)
        prompts->message(qs(sl::unknownValueMessage(ss(label->text()), value)));
    if (box->currentIndex() != r.entry)
        selectEntry(box, r.entry);
}

BindingTable::BindingTable(ProjectDocument& doc, Prompts& prompts, RefProvider ref, QObject* parent)
    : QObject(parent), doc_(doc), prompts_(prompts), ref_(std::move(ref)) {}

void BindingTable::addList(QComboBox* box, QLabel* label, sl::FieldKey key, int noneValue, bool reports,
                           After after) {
    // The lambdas below capture the row's index rather than a pointer, because later push_backs
    // may reallocate the vector and move the rows.
    rows_.push_back({Kind::List, box, label, key, noneValue, reports, 1, std::move(after)});
    const size_t index = rows_.size() - 1;
    // activated fires only on the user's choice, not on programmatic selection, so showing a value
    // never writes it back.
    connect(box, &QComboBox::activated, this, [this, index, box](int entry) {
        const Row& row = rows_[index];
        write(row,
              row.noneValue == kPosition ? entry
                                         : sl::storedValue(entry, selectedReadsNone(box), row.noneValue),
              false);
    });
}

void BindingTable::addSpin(QSpinBox* spin, sl::FieldKey key, int scale, After after) {
    rows_.push_back({Kind::Spin, spin, nullptr, key, -1, false, scale, std::move(after)});
    const size_t index = rows_.size() - 1;
    // Each change is written as a mergeable step. Integer division maps the box back to the field,
    // so with scale 10 a shown 47 stores 4.
    connect(spin, &QSpinBox::valueChanged, this, [this, index](int value) {
        const Row& row = rows_[index];
        write(row, static_cast<int32_t>(value / row.scale), true);
    });
    // When the edit ends the box shows what was stored (a scaled box drops the last digit).
    connect(spin, &QSpinBox::editingFinished, this, [this, index] {
        doc_.endTyping();
        // Ends the typing run and shows the row again without write-back, so in that example the
        // box turns to 40.
        showRow(rows_[index], false);
    });
}

void BindingTable::addText(QLineEdit* edit, sl::FieldKey key, After after) {
    rows_.push_back({Kind::Text, edit, nullptr, key, -1, false, 1, std::move(after)});
    const size_t index = rows_.size() - 1;
    // The edit menus' paste and cut emit textEdited as well. A text that would not
    // read back as typed (end blanks, a placeholder word, a character the file
    // drops) is not stored: the box says why while it shows it, and goes back to
    // what is stored when the edit ends.
    connect(edit, &QLineEdit::textEdited, this, [this, index, edit] {
        const Row& row = rows_[index];
        // Line breaks, for example from a paste, become blanks before the text is checked.
        const std::string text = sl::lineBreaksToBlanks(ss(edit->text()));
        const std::string fault = sl::textFault(row.key.field, text);
        markRefused(edit, fault.empty() ? QString()
                                        : tr("%1 cannot be saved as typed: %2.")
                                              .arg(fieldTitle(row.key), QString::fromStdString(fault)));
        // Refused text is not written, so the model keeps the last text it accepted.
        if (fault.empty())
            write(row, text, true);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, index, edit] {
        // Only a box left refused is reset to its stored text; accepted text is already stored.
        if (edit->property("slmedRefused").toBool()) {
            markRefused(edit, QString());
            showRow(rows_[index], false);
        }
        doc_.endTyping();
    });
}

// The first call saves the designer's tooltip in slmedTip, and clearing the mark restores it. The
// early return keeps each further keystroke with the same reason from showing the tip again.
void BindingTable::markRefused(QLineEdit* edit, const QString& why) {
    const bool refused = !why.isEmpty();
    if (edit->property("slmedRefused").toBool() == refused && edit->toolTip() == why)
        return;
    // slmedRefused is unset only before the first call, so the original tooltip is captured before
    // it is ever replaced.
    if (!edit->property("slmedRefused").isValid())
        edit->setProperty("slmedTip", edit->toolTip());
    edit->setProperty("slmedRefused", refused);
    edit->setToolTip(refused ? why : edit->property("slmedTip").toString());
    QPalette palette = edit->palette();
    // Clearing the mark uses the application palette's text colour for this widget.
    palette.setColor(QPalette::Text,
                     refused ? QColor(Qt::red) : QApplication::palette(edit).color(QPalette::Text));
    edit->setPalette(palette);
    if (refused && edit->isVisible())
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), why, edit);
}

void BindingTable::write(const Row& row, const sl::FieldValue& value, bool mergeable) {
    // writing_ is saved and restored rather than cleared, so a write started during setField
    // leaves the outer row still marked once it returns.
    const Row* outer = writing_;
    writing_ = &row;
    // The ref provider picks the record for the field's scope at write time, so the page's current
    // selection decides the target.
    doc_.setField(ref_(sl::scopeOf(row.key.field)), row.key, value, mergeable);
    writing_ = outer;
    // after runs once writing_ has been restored, so refreshes it starts also reach this row.
    if (row.after)
        row.after();
}

bool BindingTable::binds(sl::FieldKey key) const {
    for (const Row& row : rows_)
        if (row.key == key)
            return true;
    return false;
}

QWidget* BindingTable::widgetFor(sl::FieldKey key) const {
    // The first row bound to the key wins.
    for (const Row& row : rows_)
        if (row.key == key)
            return qobject_cast<QWidget*>(row.widget);
    return nullptr;
}

QWidget* findFieldWidget(QWidget* root, sl::FieldKey key) {
    if (!root)
        return nullptr;
    // findChildren searches recursively; the first table that binds the key wins.
    for (BindingTable* table : root->findChildren<BindingTable*>())
        if (QWidget* w = table->widgetFor(key))
            return w;
    return nullptr;
}

void BindingTable::showAll() {
    for (const Row& row : rows_)
        showRow(row, true);
}

void BindingTable::show(sl::FieldKey key) {
    for (const Row& row : rows_)
        if (row.key == key)
            showRow(row, false);
}

// Multiplies in 64 bits so that stored times scale cannot overflow before clamping. Stored 5000
// with scale 10, in a box of 0 to 9999, shows 9999.
int BindingTable::spinShows(const Row& row, int32_t stored) {
    const auto* spin = static_cast<const QSpinBox*>(row.widget);
    return static_cast<int>(
        std::clamp<int64_t>(int64_t(stored) * row.scale, spin->minimum(), spin->maximum()));
}

void BindingTable::applyRules() {
    const sl::Project* p = doc_.project();
    if (!p)
        return;
    for (const Row& row : rows_) {
        if (row.kind != Kind::Spin)
            continue;
        const sl::ItemRef ref = ref_(sl::scopeOf(row.key.field));
        // Rows whose field is not valid for the current record under the project's limits are
        // skipped.
        if (!sl::isValid(p->limits(), ref, row.key))
            continue;
        const int32_t stored = std::get<int32_t>(sl::readField(*p, ref, row.key));
        // Divides what the box can hold back into a stored value: 9999 / 10 = 999, so a stored
        // 5000 is normalized to 999.
        const int32_t back = static_cast<int32_t>(spinShows(row, stored) / row.scale);
        if (back != stored)
            doc_.normalize(ref, row.key, back);
    }
}

void BindingTable::showRow(const Row& row, bool writeBack) {
    const sl::Project* p = doc_.project();
    // Nothing is shown without a project, and the row being written is skipped so that typing is
    // never overwritten.
    if (!p || &row == writing_)
        return;
    const sl::ItemRef ref = ref_(sl::scopeOf(row.key.field));
    if (!sl::isValid(p->limits(), ref, row.key))
        return;
    const sl::FieldValue value = sl::readField(*p, ref, row.key);
    switch (row.kind) {
    case Kind::List:
        showListValue(static_cast<QComboBox*>(row.widget), std::get<int32_t>(value),
                      row.reports ? row.label : nullptr, &prompts_);
        break;
    case Kind::Spin: {
        auto* spin = static_cast<QSpinBox*>(row.widget);
        const int32_t stored = std::get<int32_t>(value);
        const int64_t wanted = int64_t(stored) * row.scale;
        // The box is set only when its value differs from the scaled stored value.
        const int shown = spin->value() == wanted ? spin->value() : showSpin(spin, wanted);
        const int32_t back = static_cast<int32_t>(shown / row.scale);
        // The clamped value goes back to the model only when a record is being shown, not on a
        // refresh after a change.
        if (back != stored && writeBack)
            doc_.normalize(ref, row.key, back);
        break;
    }
    case Kind::Text: {
        auto* edit = static_cast<QLineEdit*>(row.widget);
        const QString text = qs(std::get<std::string>(value));
        // Text is set only when it differs, and the box's signals are blocked while it is set.
        if (edit->text() != text) {
            const QSignalBlocker block(edit);
            edit->setText(text);
        }
        break;
    }
    }
}

} // namespace slgui

/*
 * Builds and fills the editor's standard input widgets: lists, spin boxes, labels and help buttons
 * made with object names, plus helpers that show values or entries with signals blocked so no
 * change handler runs. The guards for wheel scrolling, typed bars, quotes and disallowed
 * characters are event filters or textEdited handlers attached to the widget they protect. They
 * are owned by that widget, so they go away with it.
 */
#include "gui/common/Widgets.h"

#include "core/project/Project.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace slgui {

// Case-insensitive, so "none", "NONE" and "None" all count.
bool readsNone(const QString& text) {
    return text.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0;
}

// An empty box (index -1) never reads as None, even though its current text is empty.
bool selectedReadsNone(const QComboBox* box) {
    return box->currentIndex() >= 0 && readsNone(box->currentText());
}

namespace {

// Lists and spin boxes take the wheel only when focused, so scrolling a page
// over them scrolls the page and edits nothing.
class WheelGuard : public QObject {
public:
    using QObject::QObject;
    // One filter for the whole program, made on first use and owned by the application object.
    static WheelGuard* instance() {
        static WheelGuard* guard = new WheelGuard(QCoreApplication::instance());
        return guard;
    }

protected:
    // Focused widgets still take the wheel, and every other event goes on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && !w->hasFocus()) {
                event->ignore(); // goes on to the scroll area
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A typed number outside the range is clamped to the nearest bound when the
// edit ends, instead of the digits that go past it being refused.
class ClampSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Example with range 0..100: typing "250" is Invalid for QSpinBox. It parses as 250, outside
    // the range, so it becomes Intermediate and stays in the box until the edit ends.
    QValidator::State validate(QString& input, int& pos) const override {
        const QValidator::State state = QSpinBox::validate(input, pos);
        if (state != QValidator::Invalid)
            return state;
        bool ok = false;
        const qlonglong v = stripped(input).toLongLong(&ok);
        return ok && (v < minimum() || v > maximum()) ? QValidator::Intermediate : state;
    }
    // Example: "250" becomes "100" and "-7" becomes "0". The clamp is done on the 64-bit value, so
    // a number too long for an int still becomes the nearest bound. Text that does not parse is
    // left to QSpinBox.
    void fixup(QString& input) const override {
        bool ok = false;
        const qlonglong v = stripped(input).toLongLong(&ok);
        if (ok)
            input = prefix() +
                    locale().toString(static_cast<int>(std::clamp<qlonglong>(v, minimum(), maximum()))) +
                    suffix();
        else
            QSpinBox::fixup(input);
    }

private:
    // Prefix, suffix and group separators are removed so "1,234 px" parses as 1234.
    QString stripped(QString text) const {
        if (!prefix().isEmpty() && text.startsWith(prefix()))
            text.remove(0, prefix().size());
        if (!suffix().isEmpty() && text.endsWith(suffix()))
            text.chop(suffix().size());
        text.remove(locale().groupSeparator());
        return text.trimmed();
    }
};

} // namespace

// StrongFocus keeps the wheel from giving the widget focus, which would otherwise let the next
// scroll edit it.
void guardWheel(QWidget* w) {
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(WheelGuard::instance());
}

// The content is resized to the area's width, and scrolls only once it is taller than the area.
QWidget* scrolled(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

namespace {

// As wide as its minimum contents length and an icon, whatever its entries:
// the size Qt gives a list under AdjustToMinimumContentsLengthWithIcon, without
// the popup Qt builds the moment that policy is set (most lists of a start are
// never opened, and those popups were a tenth of the start-up).
class ListBox : public QComboBox {
public:
    QSize sizeHint() const override { return contentsSize(); }
    QSize minimumSizeHint() const override { return contentsSize(); }

private:
    // Width is the minimum contents length in 'X' widths plus icon and 4 pixels. Example: 12 × 8
    // px + 16 px icon + 4 = 116 before the style adds its frame. Height is the font height but at
    // least 14, plus 2, and never less than the icon plus 2. With no contents length, -1 leaves
    // the width to the style.
    QSize contentsSize() const {
        const QFontMetrics& fm = fontMetrics();
        const QSize icon = iconSize();
        const int length = minimumContentsLength();
        QSize size(length > 0 ? length * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4 : -1,
                   std::max(qCeil(QFontMetricsF(fm).height()), 14) + 2);
        size.setHeight(std::max(size.height(), icon.height() + 2));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
    }
};

} // namespace

// Twelve characters wide whatever its entries, so refilling a list never changes the page's
// layout.
QComboBox* makeList(const char* name) {
    auto* box = named(new ListBox, name);
    guardWheel(box);
    box->setMinimumContentsLength(12);
    box->setMaxVisibleItems(24);
    return box;
}

QSpinBox* makeSpin(const char* name, int minimum, int maximum, int step) {
    QSpinBox* spin = named(new ClampSpinBox, name);
    guardWheel(spin);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setAccelerated(true);
    // Keyboard tracking makes each typed digit emit a value change, not only the finished edit.
    spin->setKeyboardTracking(true);
    return spin;
}

QLabel* makeLabel(const char* name, const QString& caption) {
    return named(new QLabel(caption), name);
}

namespace {

// A "?" whose tip follows the interface's language.
class HelpButton : public QToolButton {
public:
    // QObject::tr uses the "QObject" context, so the tip is found under that context when the
    // language changes.
    HelpButton() { setToolTip(QObject::tr("Help")); }

protected:
    void changeEvent(QEvent* event) override {
        QToolButton::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            setToolTip(QObject::tr("Help"));
    }
};

} // namespace

QToolButton* makeHelpButton(const char* name) {
    auto* b = named(new HelpButton, name);
    b->setText(QStringLiteral("?"));
    b->setAutoRaise(true);
    // Help is for the mouse: tabbing goes from field to field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Clamped in 64 bits before narrowing, so a value beyond the int range still shows its nearest
// bound. Example: 5,000,000,000 with maximum 9999 shows 9999. Returns the value actually shown,
// which may differ from the one passed.
int showSpin(QSpinBox* spin, int64_t value) {
    const QSignalBlocker block(spin);
    int64_t clamped = value;
    if (clamped < spin->minimum())
        clamped = spin->minimum();
    if (clamped > spin->maximum())
        clamped = spin->maximum();
    spin->setValue(static_cast<int>(clamped));
    return spin->value();
}

// -1 clears the selection; any other index outside the list is ignored and leaves the selection as
// it was.
void selectEntry(QComboBox* box, int index) {
    if (index < -1 || index >= box->count())
        return;
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

// Names run from `first` to the last system the project's limits allow. Example: first 1, ten
// systems, MaxSystem 5 gives systems 1..5, five names. A negative `first` starts at 0.
QStringList systemNames(const sl::Project& project, int first) {
    QStringList names;
    const auto& systems = project.module->Systems;
    const int last = std::min(project.limits().MaxSystem, static_cast<int>(systems.size()) - 1);
    for (int s = std::max(first, 0); s <= last; ++s)
        names << qs(systems[static_cast<size_t>(s)].Header.Name);
    return names;
}

// Only entries present in both are touched, and only those whose text differs, so the current
// selection and the item count stay as they were.
void relabelList(QComboBox* box, const QStringList& items) {
    const QSignalBlocker block(box);
    for (int i = 0; i < items.size() && i < box->count(); ++i)
        if (box->itemText(i) != items[i])
            box->setItemText(i, items[i]);
}

void refillList(QComboBox* box, const QStringList& items) {
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    // Where -1 shows, worked out once: showing a value must not scan the list.
    int none = -1;
    for (int i = 0; i < items.size() && none < 0; ++i)
        if (readsNone(items[i]) || items[i].compare(QLatin1String("Preview image"), Qt::CaseInsensitive) == 0)
            none = i;
    // The first entry reading "None" or "Preview image", or -1 when the list has neither.
    box->setProperty("slmedNoneEntry", none);
}

namespace {

// Drops a typed "|" (a pasted one is kept).
class BarFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Typed keys only: paste does not go through key presses, so a pasted "|" gets in.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String("|"))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Combines the typed-bar filter with a textEdited handler that turns double quotes into
// apostrophes. It is parented to the edit, so it lives exactly as long as the edit.
class TextGuard : public QObject {
public:
    explicit TextGuard(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!text.contains(QLatin1Char('"')))
                return;
            const int cursor = edit_->cursorPosition();
            QString fixed = text;
            fixed.replace(QLatin1Char('"'), QLatin1Char('\''));
            // The swap keeps the text's length, so the saved cursor position is still right.
            // Blocking stops textChanged from reaching other handlers for the swap itself.
            const QSignalBlocker block(edit_);
            edit_->setText(fixed);
            edit_->setCursorPosition(cursor);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit_ && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->text() == QLatin1String("|"))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit_;
};

} // namespace

void guardTextEdit(QLineEdit* edit) {
    // Connected first, so the apostrophe is in place before other handlers read the text.
    new TextGuard(edit);
}

void guardBarOnly(QLineEdit* edit) {
    edit->installEventFilter(new BarFilter(edit));
}

// Runs only on user edits (textEdited), not on setText from code.
void filterCharacters(QLineEdit* edit, bool (*allowed)(QChar)) {
    // Connected before any handler, so they see the filtered text.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, allowed](const QString& text) {
        QString kept;
        // Each removed character before the cursor moves it back one. Example: "a#b" with the
        // cursor at 3 and '#' not allowed gives "ab" with the cursor at 2.
        int cursor = edit->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            if (allowed(text[i]))
                kept += text[i];
            else if (i < edit->cursorPosition())
                --cursor;
        }
        if (kept == text)
            return;
        const QSignalBlocker block(edit);
        edit->setText(kept);
        edit->setCursorPosition(std::max(0, cursor));
    });
}

// itemNames must hold at least three names: Copy, Paste and Cut, in that order.
void installEditMenu(QLineEdit* edit, const char* menuName, const std::vector<const char*>& itemNames,
                     bool quotesToApostrophes) {
    auto* menu = named(new QMenu(edit), menuName);
    QAction* copy = menu->addAction(QObject::tr("Copy"));
    QAction* paste = menu->addAction(QObject::tr("Paste"));
    QAction* cut = menu->addAction(QObject::tr("Cut"));
    copy->setObjectName(QString::fromLatin1(itemNames[0]));
    paste->setObjectName(QString::fromLatin1(itemNames[1]));
    cut->setObjectName(QString::fromLatin1(itemNames[2]));
    QObject::connect(copy, &QAction::triggered, edit, &QLineEdit::copy);
    QObject::connect(paste, &QAction::triggered, edit, [edit, quotesToApostrophes] {
        // A read-only box refuses paste and cut, as its own menu would.
        if (edit->isReadOnly())
            return;
        // A pasted "|" is kept.
        QString pasted = QApplication::clipboard()->text();
        if (quotesToApostrophes)
            pasted.replace(QLatin1Char('"'), QLatin1Char('\''));
        QString text = edit->text();
        // Pasting replaces the selection or inserts at the cursor. Example: "abcd" with "bc"
        // selected and "XY" pasted gives "aXYd" with the cursor at 3.
        const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        text.remove(at, edit->selectedText().size());
        text.insert(at, pasted);
        edit->setText(text);
        edit->setCursorPosition(at + pasted.size());
        // setText does not emit textEdited, so it is emitted by hand, and handlers treat the paste
        // like typing.
        emit edit->textEdited(edit->text());
    });
    // Nothing happens without a selection, so the clipboard is left as it was.
    QObject::connect(cut, &QAction::triggered, edit, [edit] {
        if (edit->isReadOnly() || !edit->hasSelectedText())
            return;
        QApplication::clipboard()->setText(edit->selectedText());
        QString text = edit->text();
        const int at = edit->selectionStart();
        text.remove(at, edit->selectedText().size());
        edit->setText(text);
        edit->setCursorPosition(at);
        emit edit->textEdited(edit->text());
    });
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // Paste and cut are enabled afresh at each opening, so a box made read-only later shows them
    // greyed.
    QObject::connect(edit, &QLineEdit::customContextMenuRequested, menu,
                     [menu, edit, paste, cut](const QPoint& at) {
                         paste->setEnabled(!edit->isReadOnly());
                         cut->setEnabled(!edit->isReadOnly());
                         menu->popup(edit->mapToGlobal(at));
                     });
}

// Does nothing for a combo box that is not editable, since it has no line edit to guard.
void guardComboEdit(QComboBox* box) {
    if (!box->lineEdit())
        return;
    guardTextEdit(box->lineEdit());
    // Keys reach an editable combo box before its line edit.
    box->installEventFilter(new BarFilter(box));
}

} // namespace slgui

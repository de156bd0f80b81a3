/*
 * Routes the undo and redo keys of one window to its two actions through an application-wide event
 * filter, which sees each key before the focused widget does.
 */
#include "gui/common/UndoKeys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace slgui {

// Parented to the window, so the filter is deleted with it. Installed on the application, so it
// sees events for every object and must check which window they belong to.
UndoKeys::UndoKeys(QWidget* window, QAction* undo, QAction* redo)
    : QObject(window), window_(window), undo_(undo), redo_(redo) {
    qApp->installEventFilter(this);
}

namespace {

bool matches(const QAction* action, const QKeyEvent* key) {
    // Only an exact match with one of the action's shortcuts counts, so a longer or partial
    // sequence passes through untouched.
    const QKeySequence pressed(key->keyCombination());
    for (const QKeySequence& s : action->shortcuts())
        if (s.matches(pressed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

} // namespace

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* action = matches(undo_, key) ? undo_ : matches(redo_, key) ? redo_ : nullptr;
    if (!action)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed here, so the key press comes to this filter and to no
        // shortcut: the document's step is taken exactly once.
        event->accept();
        return true;
    }
    // A held key whose action has run out (nothing left to undo) is still swallowed, so the field
    // does not start its own text undo.
    if (key->isAutoRepeat() && !action->isEnabled())
        return true;
    // The spin box commits its typed text before the step, so that edit lands on the undo stack
    // first.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget()))
        spin->interpretText();
    if (action->isEnabled())
        action->trigger();
    return true;
}

} // namespace slgui

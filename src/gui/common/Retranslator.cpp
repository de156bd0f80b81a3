/*
 * Keeps the code-built texts of a widget tree in step with the installed translation catalogues.
 * record() walks a root and all its descendants and, through add(), stores one entry per non-blank
 * text, keyed by object address, kind and index, so a second record() adds only texts not seen
 * before. apply() reads each entry back with read(), looks its source text up again with
 * translate() and puts changed texts in place with write(). It drops entries whose object is gone
 * or whose text no longer matches what was last shown. A window's texts are only translated if
 * record() has seen them before apply() runs.
 */
#include "gui/common/Retranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>

namespace slgui {

namespace {

// The tr() contexts that may have made an object's text: the editor's own
// classes of the object and of every object that owns it, nearest first.
QStringList contextsOf(const QObject* object) {
    // Walks from the object up through its parents, and for each one through its class and base
    // classes. Only slgui:: class names are kept, in the order met, and each name appears once
    // even when several owners share it.
    QStringList out;
    for (const QObject* o = object; o; o = o->parent())
        for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
            const QString name = QString::fromLatin1(m->className());
            if (name.startsWith(QLatin1String("slgui::")) && !out.contains(name))
                out << name;
        }
    // Always the last context tried, so texts made with QObject::tr (as the help button's tip and
    // the edit menu's items are) are found too.
    out << QStringLiteral("QObject");
    return out;
}

bool hasText(const QString& s) {
    return !s.trimmed().isEmpty();
}

} // namespace

// Example: tab 2 of a tab widget gives "<address>/4/2", since TabText is the fifth Kind. Keying by
// address means a destroyed object's key could be reused by a new object at the same place, which
// apply() allows for by rebuilding recorded_.
QString Retranslator::keyOf(const QObject* object, Kind kind, int index) {
    return QString::number(reinterpret_cast<quintptr>(object)) + QLatin1Char('/') +
           QString::number(static_cast<int>(kind)) + QLatin1Char('/') + QString::number(index);
}

// The first context whose catalogue gives a text different from the source wins. If no context
// changes it, the source comes back unchanged, which also restores the original language when no
// catalogue is installed.
QString Retranslator::translate(const QObject* object, const QString& source) {
    const QByteArray key = source.toUtf8();
    for (const QString& context : contextsOf(object)) {
        const QString t = QCoreApplication::translate(context.toLatin1().constData(), key.constData());
        if (t != source)
            return t;
    }
    return source;
}

// Blank or whitespace-only texts are never recorded, so an empty placeholder or tooltip costs no
// entry. Source and shown start equal, because the text is recorded as it is currently displayed.
void Retranslator::add(QObject* object, Kind kind, int index, const QString& text) {
    if (!hasText(text))
        return;
    const QString key = keyOf(object, kind, index);
    if (recorded_.contains(key))
        return;
    recorded_.insert(key);
    entries_.push_back({object, kind, index, text, text});
}

// findChildren searches recursively, so widgets, actions and menus at any depth below root are
// included.
void Retranslator::record(QWidget* root) {
    QList<QObject*> objects{root};
    for (QObject* o : root->findChildren<QObject*>())
        objects << o;
    for (QObject* o : objects) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            add(w, Kind::ToolTip, 0, w->toolTip());
            // Only windows and dock widgets show a title, so only their titles are recorded.
            if (w->isWindow() || qobject_cast<QDockWidget*>(w))
                add(w, Kind::WindowTitle, 0, w->windowTitle());
        }
        // The chain is ordered: each object adds at most one kind of text here, besides the
        // tooltip and window title recorded above.
        if (auto* label = qobject_cast<QLabel*>(o))
            add(label, Kind::Text, 0, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(o))
            add(button, Kind::Text, 0, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(o))
            add(group, Kind::GroupTitle, 0, group->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(o))
            add(edit, Kind::Placeholder, 0, edit->placeholderText());
        else if (auto* menu = qobject_cast<QMenu*>(o))
            add(menu, Kind::MenuTitle, 0, menu->title());
        else if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs, Kind::TabText, i, tabs->tabText(i));
                add(tabs, Kind::TabToolTip, i, tabs->tabToolTip(i));
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(o)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                add(tree, Kind::HeaderText, i, tree->headerItem()->text(i));
        } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
            // Fixed choices only: lists filled from a project come later.
            for (int i = 0; i < combo->count(); ++i)
                add(combo, Kind::ItemText, i, combo->itemText(i));
        } else if (auto* action = qobject_cast<QAction*>(o)) {
            if (!action->isSeparator()) {
                add(action, Kind::ActionText, 0, action->text());
                // A tooltip equal to the action's text is not recorded separately. Only a tip of
                // its own is tracked and translated.
                if (action->toolTip() != action->text())
                    add(action, Kind::ActionToolTip, 0, action->toolTip());
            }
        }
    }
}

// Returns what the object shows now, for comparison with the entry's shown text. Tab and item
// indexes past the current count give an empty string. An entry is only added with a non-blank
// text, so a removed tab or item always reads as changed and is dropped.
QString Retranslator::read(QObject* o, Kind kind, int index) {
    switch (kind) {
    case Kind::Text:
        if (auto* label = qobject_cast<QLabel*>(o))
            return label->text();
        return static_cast<QAbstractButton*>(o)->text();
    case Kind::ToolTip:
        return static_cast<QWidget*>(o)->toolTip();
    case Kind::WindowTitle:
        return static_cast<QWidget*>(o)->windowTitle();
    case Kind::GroupTitle:
        return static_cast<QGroupBox*>(o)->title();
    case Kind::TabText:
        return index < static_cast<QTabWidget*>(o)->count() ? static_cast<QTabWidget*>(o)->tabText(index)
                                                            : QString();
    case Kind::TabToolTip:
        return index < static_cast<QTabWidget*>(o)->count() ? static_cast<QTabWidget*>(o)->tabToolTip(index)
                                                            : QString();
    case Kind::Placeholder:
        return static_cast<QLineEdit*>(o)->placeholderText();
    case Kind::HeaderText:
        return static_cast<QTreeWidget*>(o)->headerItem()->text(index);
    case Kind::ActionText:
        return static_cast<QAction*>(o)->text();
    case Kind::ActionToolTip:
        return static_cast<QAction*>(o)->toolTip();
    case Kind::MenuTitle:
        return static_cast<QMenu*>(o)->title();
    case Kind::ItemText:
        return index < static_cast<QComboBox*>(o)->count() ? static_cast<QComboBox*>(o)->itemText(index)
                                                           : QString();
    }
    return {};
}

// Mirror of read(): each kind writes through the same setter family that read() queries, so a text
// written here reads back equal on the next apply().
void Retranslator::write(QObject* o, Kind kind, int index, const QString& text) {
    switch (kind) {
    case Kind::Text:
        if (auto* label = qobject_cast<QLabel*>(o))
            label->setText(text);
        else
            static_cast<QAbstractButton*>(o)->setText(text);
        break;
    case Kind::ToolTip:
        static_cast<QWidget*>(o)->setToolTip(text);
        break;
    case Kind::WindowTitle:
        static_cast<QWidget*>(o)->setWindowTitle(text);
        break;
    case Kind::GroupTitle:
        static_cast<QGroupBox*>(o)->setTitle(text);
        break;
    case Kind::TabText:
        static_cast<QTabWidget*>(o)->setTabText(index, text);
        break;
    case Kind::TabToolTip:
        static_cast<QTabWidget*>(o)->setTabToolTip(index, text);
        break;
    case Kind::Placeholder:
        static_cast<QLineEdit*>(o)->setPlaceholderText(text);
        break;
    case Kind::HeaderText:
        static_cast<QTreeWidget*>(o)->headerItem()->setText(index, text);
        break;
    case Kind::ActionText:
        static_cast<QAction*>(o)->setText(text);
        break;
    case Kind::ActionToolTip:
        static_cast<QAction*>(o)->setToolTip(text);
        break;
    case Kind::MenuTitle:
        static_cast<QMenu*>(o)->setTitle(text);
        break;
    case Kind::ItemText:
        static_cast<QComboBox*>(o)->setItemText(index, text);
        break;
    }
}

// Runs in one pass: destroyed objects (QPointer now null) and texts replaced by their owners are
// dropped. Every other entry is kept, translated or not.
int Retranslator::apply() {
    int changed = 0;
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) {
        if (!e.object)
            continue;
        // Replaced by its owner since: no longer ours to translate.
        if (read(e.object, e.kind, e.index) != e.shown)
            continue;
        const QString text = translate(e.object, e.source);
        // Example: source "Open", shown "Open", German catalogue gives "Öffnen": the text is
        // written, shown becomes "Öffnen" and changed counts 1. A later switch back to no
        // catalogue compares "Open" with "Öffnen" and writes "Open" again.
        if (text != e.shown) {
            write(e.object, e.kind, e.index, text);
            e.shown = text;
            ++changed;
        }
        kept.push_back(e);
    }
    entries_ = std::move(kept);
    // Rebuilt from the kept entries only, so a dropped text's key is free again and a later
    // record() can take the object's new text as a fresh source.
    recorded_.clear();
    for (const Entry& e : entries_)
        recorded_.insert(keyOf(e.object.data(), e.kind, e.index));
    return changed;
}

} // namespace slgui

#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace slgui {

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z act on the document's undo stack whatever
// has the focus in the window: a line edit or spin box would otherwise take
// the key for its own text undo. The field being typed into ends its edit
// first, so a number still being typed is stored (clamped) before the undo.
class UndoKeys : public QObject {
public:
    UndoKeys(QWidget* window, QAction* undo, QAction* redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QAction* undo_;
    QAction* redo_;
};

} // namespace slgui

#pragma once

#include <QIcon>

class QStyle;

namespace slgui {

// The editor's own icons, drawn at the size asked for. No picture is decoded
// and no icon theme is read for them, so the toolbar costs nothing at start-up
// and the icons stay sharp at any scale. They look the same on every desktop.
enum class Icon {
    New,
    Open,
    Save,
    Export,
    Captions,
    Import,
    Settings,
    Executable,
    About,
    Delete,
    Reload,
    Add,
    Error,
    Warning,
    ClearText,
    MoreTools,
};

QIcon icon(Icon which);

// The application's style with the drawn icons in place of the few standard
// ones the main window shows at once (a line edit's clear button, a horizontal
// toolbar's extension button); anything else is the style named by `baseStyle`. The
// first standard icon asked for reads the desktop's icon theme, which is most
// of what a toolbar and a search field cost at start-up.
QStyle* editorStyle(const QString& baseStyle);

} // namespace slgui

/*
 * Reload as a swap that reverses itself: redo and undo both exchange the document's content with
 * the held project.
 */
#include "gui/document/ReloadCommand.h"

namespace slgui {

ReloadCommand::ReloadCommand(ProjectDocument& doc, std::unique_ptr<sl::Project> other, const QString& text)
    : DocumentCommand(doc, PartAll, text), other_(std::move(other)) {}

void ReloadCommand::redo() {
    doc_.restoreSelection(where_);
    doc_.swapContent(*other_);
}

} // namespace slgui

#pragma once

#include "core/project/Project.h"
#include "gui/document/EditCommands.h"

#include <memory>

namespace slgui {

// The project's content read again from its file: one step, whose undo brings
// back what the editor held before.
class ReloadCommand : public DocumentCommand {
public:
    ReloadCommand(ProjectDocument& doc, std::unique_ptr<sl::Project> other, const QString& text);
    void redo() override;
    void undo() override { redo(); }

private:
    std::unique_ptr<sl::Project> other_;
};

} // namespace slgui

#pragma once

#include "core/editing/Fields.h"
#include "core/editing/Selection.h"
#include "core/model/Module.h"
#include "gui/document/ProjectDocument.h"

#include <QUndoCommand>

#include <vector>

namespace slgui {

class ProjectDocument;

// The base of every command: where the designer was, which parts it touches,
// and a serial that identifies the state it leaves behind.
class DocumentCommand : public QUndoCommand {
public:
    DocumentCommand(ProjectDocument& doc, unsigned parts, const QString& text);
    unsigned parts() const { return parts_; }
    int serial() const { return serial_; }
    // A save seals the step in front, so later keystrokes start a new one.
    void seal() { sealed_ = true; }

protected:
    ProjectDocument& doc_;
    sl::Selection where_;
    unsigned parts_;
    int serial_;
    bool sealed_ = false;
};

class FieldEditCommand : public DocumentCommand {
public:
    static constexpr int kMergeId = 0x51ed;
    FieldEditCommand(ProjectDocument& doc, std::vector<sl::FieldChange> changes, const QString& text,
                     bool mergeable);
    void redo() override;
    void undo() override;
    int id() const override { return mergeable_ ? kMergeId : -1; }
    bool mergeWith(const QUndoCommand* other) override;
    // The next keystroke into the same field, taken in place: false when it
    // cannot be (another field, a sealed step, or back at the start).
    bool extend(const sl::FieldChange& next);
    // The fields it changes (the step is named after the first).
    const std::vector<sl::FieldChange>& changes() const { return changes_; }

private:
    // A keystroke into the same field and item while this step is still open.
    bool continuesWith(const sl::FieldChange& next) const;

    std::vector<sl::FieldChange> changes_;
    bool mergeable_;
};

class MissionSnapshotCommand : public DocumentCommand {
public:
    MissionSnapshotCommand(ProjectDocument& doc, int system, int mission, MissionContent before,
                           MissionContent after, unsigned parts, const QString& text);
    void redo() override;
    void undo() override;

private:
    int system_, mission_;
    MissionContent before_, after_;
};

class CampaignSnapshotCommand : public DocumentCommand {
public:
    // A loaded camp file: the campaign is loaded after it, and as it was before.
    CampaignSnapshotCommand(ProjectDocument& doc, const sl::Campaign& before, bool beforeLoaded,
                            const sl::Campaign& after, const QString& text);
    void redo() override;
    void undo() override;

private:
    std::unique_ptr<sl::Campaign> before_, after_;
    bool beforeLoaded_;
};

// Holds the briefing that is not in the project; each undo or redo swaps it in.
class BriefingSwapCommand : public DocumentCommand {
public:
    BriefingSwapCommand(ProjectDocument& doc, std::unique_ptr<sl::Briefing> other, const QString& text);
    void redo() override;
    void undo() override { redo(); }

private:
    std::unique_ptr<sl::Briefing> other_;
    // Whether the briefing held here counts as loaded: a loaded file does.
    bool otherLoaded_ = true;
};

} // namespace slgui

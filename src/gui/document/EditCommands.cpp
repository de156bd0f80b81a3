/*
 * Undo steps for the project document. Each command records, when made, the selection, which of
 * module, campaign and briefing it touches, and a serial from the document. Redo and undo first
 * restore that selection, then call one of the document's apply or swap methods, which write the
 * project and notify the views. Field edits keep before and after values and can grow keystroke by
 * keystroke; the snapshot commands keep whole mission or campaign contents.
 */
#include "gui/document/EditCommands.h"

#include "gui/document/ProjectDocument.h"

namespace slgui {

// where_ is the selection when the step is made, so undo and redo return the views there; the
// serial is what ProjectDocument::stateOf compares with the one stored at the last save.
DocumentCommand::DocumentCommand(ProjectDocument& doc, unsigned parts, const QString& text)
    : doc_(doc), where_(doc.selection()), parts_(parts), serial_(doc.nextSerial()) {
    setText(text);
}

namespace {

// Campaign system and campaign mission scopes count as campaign, dialog lines as briefing, and any
// other scope as module: a nav point change plus a dialog line change gives PartModule |
// PartBriefing, and an empty list gives 0.
unsigned partsOf(const std::vector<sl::FieldChange>& changes) {
    unsigned parts = 0;
    for (const sl::FieldChange& c : changes)
        parts |= c.ref.scope == sl::Scope::CampaignSystem || c.ref.scope == sl::Scope::CampaignMission
                     ? PartCampaign
                 : c.ref.scope == sl::Scope::DialogLine ? PartBriefing
                                                        : PartModule;
    return parts;
}

} // namespace

FieldEditCommand::FieldEditCommand(ProjectDocument& doc, std::vector<sl::FieldChange> changes,
                                   const QString& text, bool mergeable)
    : DocumentCommand(doc, partsOf(changes), text), changes_(std::move(changes)), mergeable_(mergeable) {}

void FieldEditCommand::redo() {
    doc_.restoreSelection(where_);
    doc_.applyFieldChanges(changes_, true);
}

void FieldEditCommand::undo() {
    doc_.restoreSelection(where_);
    doc_.applyFieldChanges(changes_, false);
}

// Only a single-change, mergeable step not yet sealed by a save, undo or redo can continue, and
// only into the same item and key.
bool FieldEditCommand::continuesWith(const sl::FieldChange& next) const {
    if (sealed_ || !mergeable_ || changes_.size() != 1)
        return false;
    const sl::FieldChange& mine = changes_.front();
    return mine.ref == next.ref && mine.key == next.key;
}

// QUndoStack calls this on a push when both ids are kMergeId; the step keeps its own before value
// and takes the newer after, so one undo returns to the value before the first keystroke.
bool FieldEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const FieldEditCommand*>(other);
    if (!next || !next->mergeable_ || next->changes_.size() != 1 || !continuesWith(next->changes_.front()))
        return false;
    sl::FieldChange& mine = changes_.front();
    mine.after = next->changes_.front().after;
    // Typed back to where it started: the step goes away.
    if (mine.after == mine.before)
        setObsolete(true);
    return true;
}

// Called by ProjectDocument::setField before it pushes; a keystroke back to the starting value is
// refused here, so it goes through a push, where mergeWith can mark the step obsolete.
bool FieldEditCommand::extend(const sl::FieldChange& next) {
    if (!continuesWith(next) || next.after == changes_.front().before)
        return false;
    changes_.front().after = next.after;
    // No push runs redo for an extended step, so the new value is written and announced here.
    doc_.applyFieldChanges({next}, true);
    return true;
}

MissionSnapshotCommand::MissionSnapshotCommand(ProjectDocument& doc, int system, int mission,
                                               MissionContent before, MissionContent after, unsigned parts,
                                               const QString& text)
    : DocumentCommand(doc, parts, text), system_(system), mission_(mission), before_(std::move(before)),
      after_(std::move(after)) {}

// The selection is restored before the content, so views show the right
// mission when it changes, and again after it, since views rebuilt by the
// change may have moved to entries that only now exist again.
void MissionSnapshotCommand::redo() {
    doc_.restoreSelection(where_);
    doc_.applyMission(system_, mission_, after_);
    doc_.restoreSelection(where_);
}

void MissionSnapshotCommand::undo() {
    doc_.restoreSelection(where_);
    doc_.applyMission(system_, mission_, before_);
    doc_.restoreSelection(where_);
}

CampaignSnapshotCommand::CampaignSnapshotCommand(ProjectDocument& doc, const sl::Campaign& before,
                                                 bool beforeLoaded, const sl::Campaign& after,
                                                 const QString& text)
    : DocumentCommand(doc, PartCampaign, text), before_(std::make_unique<sl::Campaign>(before)),
      after_(std::make_unique<sl::Campaign>(after)), beforeLoaded_(beforeLoaded) {}

void CampaignSnapshotCommand::redo() {
    doc_.restoreSelection(where_);
    doc_.applyCampaign(*after_, true);
}

void CampaignSnapshotCommand::undo() {
    doc_.restoreSelection(where_);
    doc_.applyCampaign(*before_, beforeLoaded_);
}

BriefingSwapCommand::BriefingSwapCommand(ProjectDocument& doc, std::unique_ptr<sl::Briefing> other,
                                         const QString& text)
    : DocumentCommand(doc, PartBriefing, text), other_(std::move(other)) {}

// The swap hands the project's briefing and loaded flag to other_ and otherLoaded_, so the next
// call, undo included, swaps them back.
void BriefingSwapCommand::redo() {
    doc_.restoreSelection(where_);
    doc_.swapBriefing(other_, otherLoaded_);
    doc_.restoreSelection(where_);
}

} // namespace slgui

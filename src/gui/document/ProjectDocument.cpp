/*
 * Holds the open project, the current selection and the undo stack, and turns every edit into a
 * command on that stack. Public edit methods check the project, its limits and read-only mode,
 * then push a command whose redo and undo call back into the apply and swap methods here, which
 * write the project and emit the signals views listen to. Saved state is kept per part as the
 * serial of the newest command below the stack index that touches it, compared with the serial
 * markSaved stored.
 */
#include "gui/document/ProjectDocument.h"

#include "gui/document/EditCommands.h"
#include "gui/document/FieldNames.h"
#include "gui/document/ReloadCommand.h"

#include <QUndoStack>

namespace slgui {

// indexChanged fires on pushes as well as undo and redo; pushing_ marks setField's own push so
// that the step just pushed stays open for the next keystroke.
ProjectDocument::ProjectDocument(QObject* parent) : QObject(parent), stack_(new QUndoStack(this)) {
    connect(stack_, &QUndoStack::indexChanged, this, [this] {
        // After an undo or redo, typing starts a step of its own.
        if (!pushing_)
            endTyping();
        updateModified();
    });
}

// Seals the command just below the stack index, the one whose state is current; with an empty or
// fully undone stack nothing is sealed.
void ProjectDocument::endTyping() {
    if (stack_->index() > 0)
        if (auto* top = dynamic_cast<DocumentCommand*>(
                const_cast<QUndoCommand*>(stack_->command(stack_->index() - 1))))
            top->seal();
}

ProjectDocument::~ProjectDocument() = default;

// The stack is cleared first so no step of the old project can be undone into the new one; saved_
// of 0 matches stateOf's 0 on an empty stack, so a fresh project reads unmodified.
void ProjectDocument::replaceProject(std::unique_ptr<sl::Project> project, const QString& fileName) {
    stack_->clear();
    project_ = std::move(project);
    fileName_ = fileName;
    for (int& s : saved_)
        s = 0;
    forcedModified_ = false;
    selection_ = sl::Selection{};
    emit projectReplaced();
    updateModified();
}

bool ProjectDocument::setSelection(const sl::Selection& selection) {
    if (selection == selection_)
        return false;
    selection_ = selection;
    emit selectionChanged();
    return true;
}

// Nav point and ship slot go back to 0 even when the same mission is chosen again; conversation
// and line go to -1 only for another mission.
bool ProjectDocument::selectMission(int system, int mission) {
    sl::Selection s = selection_;
    // Another mission's conversations start at their first entry.
    if (system != s.system || mission != s.mission)
        s.conversation = s.line = -1;
    s.system = system;
    s.mission = mission;
    s.navPoint = 0;
    s.shipSlot = 0;
    return setSelection(s);
}

bool ProjectDocument::selectNavPoint(int navPoint) {
    sl::Selection s = selection_;
    s.navPoint = navPoint;
    return setSelection(s);
}

void ProjectDocument::selectShipSlot(int slot) {
    sl::Selection s = selection_;
    s.shipSlot = slot;
    setSelection(s);
}

void ProjectDocument::selectPage(int tab, int page) {
    sl::Selection s = selection_;
    s.tab = tab;
    s.page = page;
    setSelection(s);
}

void ProjectDocument::restoreSelection(const sl::Selection& selection) {
    setSelection(selection);
}

// The item is the selected nav point for nav point and flight plan scopes, the ship slot for ship
// slots, 0 for most others, and dialog lines get dialogLineRef's reference from conversation and
// line.
sl::ItemRef ProjectDocument::currentRef(sl::Scope scope) const {
    sl::ItemRef ref{scope, selection_.system, selection_.mission, 0};
    if (scope == sl::Scope::NavPoint || scope == sl::Scope::FlightPlan)
        ref.item = selection_.navPoint;
    else if (scope == sl::Scope::ShipSlot)
        ref.item = selection_.shipSlot;
    else if (scope == sl::Scope::DialogLine)
        ref = sl::dialogLineRef(selection_.system, selection_.mission, selection_.conversation,
                                selection_.line);
    return ref;
}

// Checks in order: a reference valid within the project's limits, then read-only mode, then a real
// change, then growing the open typing step, and only then a new command.
bool ProjectDocument::setField(const sl::ItemRef& ref, sl::FieldKey key, const sl::FieldValue& value,
                               bool mergeable) {
    if (!project_ || !sl::isValid(project_->limits(), ref, key))
        return false;
    if (refuseEdit()) {
        // After the writing widget's handler, so that it too shows the value again.
        QMetaObject::invokeMethod(
            this, [this, ref, key] { emit changed(ref, key); }, Qt::QueuedConnection);
        return false;
    }
    sl::FieldChange change = sl::changeTo(*project_, ref, key, value);
    // Writing the stored value pushes nothing; otherwise a mergeable edit is first offered to the
    // step below, and only at the top of the stack with nothing left to redo.
    if (change.before == change.after)
        return false;
    // Typing on: the step in front grows without a new command.
    if (mergeable && stack_->index() == stack_->count() && stack_->index() > 0)
        if (auto* top = dynamic_cast<FieldEditCommand*>(
                const_cast<QUndoCommand*>(stack_->command(stack_->index() - 1))))
            if (top->extend(change))
                return true;
    const QString text = fieldTitle(key);
    // push runs the command's redo, which writes the value, while pushing_ keeps the indexChanged
    // handler from sealing it.
    pushing_ = true;
    stack_->push(new FieldEditCommand(*this, {std::move(change)}, text, mergeable));
    pushing_ = false;
    return true;
}

// The changes carry before values taken by the caller; the step is never mergeable, so typing
// cannot extend it.
bool ProjectDocument::applyChanges(std::vector<sl::FieldChange> changes, const QString& text) {
    if (!project_)
        return false;
    if (refuseEdit()) {
        QMetaObject::invokeMethod(
            this,
            [this, changes] {
                for (const sl::FieldChange& c : changes)
                    emit changed(c.ref, c.key);
            },
            Qt::QueuedConnection);
        return false;
    }
    // References outside the limits are dropped, and a list left with no real change pushes
    // nothing.
    std::erase_if(
        changes, [this](const sl::FieldChange& c) { return !sl::isValid(project_->limits(), c.ref, c.key); });
    bool any = false;
    for (const sl::FieldChange& c : changes)
        any = any || !(c.before == c.after);
    if (!any)
        return false;
    stack_->push(new FieldEditCommand(*this, std::move(changes), text, false));
    return true;
}

bool ProjectDocument::replaceMission(int system, int mission, const sl::Mission& after, const QString& text) {
    MissionContent content;
    content.mission = after;
    return replaceMissionContent(system, mission, content, text);
}

MissionContent ProjectDocument::captureMission(int system, int mission, unsigned parts) const {
    MissionContent c;
    if (!project_)
        return c;
    if (parts & PartModule)
        c.mission = project_->module->mission(system, mission);
    if (parts & PartCampaign)
        c.campaign = project_->campaign->mission(system, mission);
    if (parts & PartBriefing) {
        c.briefing.emplace();
        for (int i = 0; i < sl::kConversationCapacity; ++i)
            (*c.briefing)[static_cast<size_t>(i)] = project_->briefing->conversation(system, mission, i);
    }
    return c;
}

bool ProjectDocument::replaceMissionContent(int system, int mission, const MissionContent& after,
                                            const QString& text) {
    if (!project_)
        return false;
    const sl::Limits& l = project_->limits();
    if (system < 0 || mission < 0 || system > l.MaxSystem || mission > l.MaxMission)
        return false;
    if (refuseEdit()) {
        emit missionReplaced(system, mission);
        return false;
    }
    // before gets the same parts as after: with a mission and a branch but no campaign mission,
    // captureMission copies only the module mission and the system's Branch is added by hand, so
    // comparison and undo cover exactly what redo writes.
    const unsigned parts = (after.mission ? PartModule : 0u) |
                           (after.campaign || after.branch ? PartCampaign : 0u) |
                           (after.briefing ? PartBriefing : 0u);
    MissionContent before =
        captureMission(system, mission, parts & ~unsigned(after.campaign ? 0u : PartCampaign));
    if (after.branch)
        before.branch = project_->campaign->system(system).Branch;
    if (before == after)
        return false;
    stack_->push(new MissionSnapshotCommand(*this, system, mission, std::move(before), after, parts, text));
    return true;
}

bool ProjectDocument::replaceCampaign(const sl::Campaign& after, const QString& text) {
    // A loaded camp file marks the campaign loaded, also when its content is the same.
    if (!project_ || (*project_->campaign == after && project_->campaignLoaded))
        return false;
    if (refuseEdit()) {
        emit campaignReplaced();
        return false;
    }
    stack_->push(
        new CampaignSnapshotCommand(*this, *project_->campaign, project_->campaignLoaded, after, text));
    return true;
}

void ProjectDocument::applyCampaign(const sl::Campaign& content, bool loaded) {
    if (!project_)
        return;
    *project_->campaign = content;
    const bool flagChanged = project_->campaignLoaded != loaded;
    project_->campaignLoaded = loaded;
    emit campaignReplaced();
    if (flagChanged)
        emit loadedChanged();
}

// Without a project, after is destroyed and nothing happens; otherwise the command takes ownership
// of it.
void ProjectDocument::replaceBriefing(std::unique_ptr<sl::Briefing> after, const QString& text) {
    if (project_ && refuseEdit()) {
        emit briefingReplaced();
        return;
    }
    if (project_)
        stack_->push(new BriefingSwapCommand(*this, std::move(after), text));
}

void ProjectDocument::swapBriefing(std::unique_ptr<sl::Briefing>& other, bool& otherLoaded) {
    if (!project_)
        return;
    // other receives the project's briefing and otherLoaded its flag, so a second call restores
    // both.
    std::swap(project_->briefing, other);
    const bool flagChanged = project_->briefingLoaded != otherLoaded;
    std::swap(project_->briefingLoaded, otherLoaded);
    emit briefingReplaced();
    if (flagChanged)
        emit loadedChanged();
}

// Writes straight to the project: no undo step, no signal, and no change to the modified state.
void ProjectDocument::normalize(const sl::ItemRef& ref, sl::FieldKey key, const sl::FieldValue& value) {
    if (project_)
        sl::writeField(*project_, ref, key, value);
}

// Undo writes in reverse so several changes to one field end at the first before value: with x 1→2
// then 2→3, forward ends at 3 and backward writes 2, then 1.
void ProjectDocument::applyFieldChanges(const std::vector<sl::FieldChange>& changes, bool forward) {
    if (!project_)
        return;
    const size_t n = changes.size();
    for (size_t i = 0; i < n; ++i) {
        const sl::FieldChange& c = forward ? changes[i] : changes[n - 1 - i];
        sl::writeField(*project_, c.ref, c.key, forward ? c.after : c.before);
    }
    // Views hear of the changes in their natural order, also on undo, once
    // every value is in place.
    for (const sl::FieldChange& c : changes)
        emit changed(c.ref, c.key);
}

void ProjectDocument::applyMission(int system, int mission, const MissionContent& content) {
    if (!project_)
        return;
    if (content.mission)
        project_->module->mission(system, mission) = *content.mission;
    if (content.campaign)
        project_->campaign->mission(system, mission) = *content.campaign;
    if (content.briefing)
        for (int i = 0; i < sl::kConversationCapacity; ++i)
            project_->briefing->conversation(system, mission, i) =
                (*content.briefing)[static_cast<size_t>(i)];
    emit missionReplaced(system, mission);
    // The branch belongs to the campaign's system, so it is written after the mission and
    // announced with campaignReplaced.
    if (content.branch) {
        project_->campaign->system(system).Branch = *content.branch;
        emit campaignReplaced();
    }
}

namespace {
int partIndex(unsigned part) {
    return part == PartModule ? 0 : part == PartCampaign ? 1 : 2;
}
} // namespace

// Walks down from the current index to the newest command touching the part, 0 when none does:
// after a module step (serial 1) and a briefing step (serial 2), the module's state is 1 and the
// campaign's 0.
int ProjectDocument::stateOf(unsigned part) const {
    for (int i = stack_->index() - 1; i >= 0; --i) {
        const auto* c = dynamic_cast<const DocumentCommand*>(stack_->command(i));
        if (c && (c->parts() & part))
            return c->serial();
    }
    return 0;
}

bool ProjectDocument::isModified(unsigned parts) const {
    if (!project_)
        return false;
    // markAllModified overrides every per-part comparison until a save of all parts or a new
    // project.
    if (forcedModified_)
        return true;
    for (unsigned part : {PartModule, PartCampaign, PartBriefing})
        if ((parts & part) && stateOf(part) != saved_[partIndex(part)])
            return true;
    return false;
}

void ProjectDocument::markSaved(unsigned parts) {
    for (unsigned part : {PartModule, PartCampaign, PartBriefing})
        if (parts & part)
            saved_[partIndex(part)] = stateOf(part);
    // Sealing the top step makes the next keystroke a new command with a new serial, so edits
    // after the save read as modified.
    if (stack_->index() > 0)
        if (auto* top = dynamic_cast<DocumentCommand*>(
                const_cast<QUndoCommand*>(stack_->command(stack_->index() - 1))))
            top->seal();
    if (parts == PartAll)
        forcedModified_ = false;
    updateModified();
}

void ProjectDocument::markAllModified() {
    forcedModified_ = true;
    updateModified();
}

void ProjectDocument::updateModified() {
    const bool now = isModified();
    if (now == lastModified_)
        return;
    lastModified_ = now;
    emit modifiedChanged();
}

bool ProjectDocument::refuseEdit() {
    if (!readOnly_)
        return false;
    emit editRefused();
    return true;
}

// The ReloadCommand takes ownership of the loaded project; without either project nothing happens.
void ProjectDocument::reloadContent(std::unique_ptr<sl::Project> loaded, const QString& text) {
    if (project_ && loaded)
        stack_->push(new ReloadCommand(*this, std::move(loaded), text));
}

// Swaps module, campaign, briefing, exe and both loaded flags with other, which then holds the
// previous content, so a second call reverses the first.
void ProjectDocument::swapContent(sl::Project& other) {
    if (!project_)
        return;
    std::swap(project_->module, other.module);
    std::swap(project_->campaign, other.campaign);
    std::swap(project_->briefing, other.briefing);
    std::swap(project_->exe, other.exe);
    std::swap(project_->briefingLoaded, other.briefingLoaded);
    std::swap(project_->campaignLoaded, other.campaignLoaded);
    emit contentReplaced();
    // Every system name from 0 to MaxSystem inclusive is announced, then the selected mission, the
    // campaign and the briefing.
    for (int s = 0; s <= project_->limits().MaxSystem; ++s)
        emit changed(sl::ItemRef{sl::Scope::System, s, 0, 0}, sl::FieldKey{sl::Field::SystemName, 0});
    emit missionReplaced(selection_.system, selection_.mission);
    emit campaignReplaced();
    emit briefingReplaced();
}

} // namespace slgui

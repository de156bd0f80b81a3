#pragma once

#include "core/editing/Fields.h"
#include "core/editing/MissionOps.h"
#include "core/editing/Selection.h"
#include "core/project/Project.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QUndoStack;

namespace slgui {

// What a bulk step of one mission replaces: its module part, its campaign
// entry and its briefing, each when present.
struct MissionContent {
    std::optional<sl::Mission> mission;
    std::optional<sl::CampaignMission> campaign;
    std::optional<sl::MissionConversations> briefing;
    // The series branch of the mission's system (a generated mission sets its wingman).
    std::optional<sl::SeriesBranch> branch;
    bool operator==(const MissionContent&) const = default;
};

// The parts of a project that are saved and tracked apart.
enum ProjectPart : unsigned { PartModule = 1, PartCampaign = 2, PartBriefing = 4, PartAll = 7 };

// The open project, where the designer is in it, and the one way to change it:
// every edit is a command on the undo stack, and every change is announced as
// (item, field) so each view refreshes what it shows of it.
class ProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;

    sl::Project* project() const { return project_.get(); }
    // Takes a freshly loaded project; the undo history starts anew and nothing is modified.
    void replaceProject(std::unique_ptr<sl::Project> project, const QString& fileName);

    const sl::Selection& selection() const { return selection_; }
    // True when the selection changed (and selectionChanged was emitted).
    bool setSelection(const sl::Selection& selection);
    bool selectMission(int system, int mission);
    bool selectNavPoint(int navPoint);
    void selectShipSlot(int slot);
    void selectPage(int tab, int page);
    sl::ItemRef currentRef(sl::Scope scope) const;

    QUndoStack* undoStack() const { return stack_; }

    // The mission tab's clipboards; they outlive the project.
    sl::ShipClipboard& shipClipboard() { return shipClipboard_; }
    sl::NavPointClipboard& navPointClipboard() { return navPointClipboard_; }

    // One field set to a value; mergeable edits of the same field and item
    // (keystrokes, spin steps) become one undo step. False when nothing changed.
    bool setField(const sl::ItemRef& ref, sl::FieldKey key, const sl::FieldValue& value, bool mergeable);
    // The edit of a field ended (it lost the focus, Enter): the next keystroke starts a new step.
    void endTyping();
    // Several fields as one step.
    bool applyChanges(std::vector<sl::FieldChange> changes, const QString& text);
    // A whole mission replaced as one step (bulk operations).
    bool replaceMission(int system, int mission, const sl::Mission& after, const QString& text);
    // The parts of a mission (PartModule, PartCampaign, PartBriefing) as they are now.
    MissionContent captureMission(int system, int mission, unsigned parts) const;
    // Replaces the parts present in `after` as one step; false when outside the
    // limits or nothing changes.
    bool replaceMissionContent(int system, int mission, const MissionContent& after, const QString& text);
    // The whole campaign replaced as one step (a camp file loaded): the
    // campaign counts as loaded from then on, and again not after its undo.
    bool replaceCampaign(const sl::Campaign& after, const QString& text);
    // A whole briefing replaced as one step (a briefing file loaded), loaded
    // likewise. The document takes it; undo swaps it with the one it replaced.
    void replaceBriefing(std::unique_ptr<sl::Briefing> after, const QString& text);
    // A value a view corrects when it shows it (clamped to the control's
    // range); it is no edit of the designer's and takes no undo step.
    void normalize(const sl::ItemRef& ref, sl::FieldKey key, const sl::FieldValue& value);

    bool isModified(unsigned parts = PartAll) const;
    // After a save of these parts: they count as unmodified from here on.
    void markSaved(unsigned parts);
    // After opening a recovery copy: everything counts as modified.
    void markAllModified();
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }

    // A project another editor holds is open read-only: every edit is refused
    // (editRefused, and the views hear the refused item again).
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    // The module, campaign, briefing and executable settings replaced by a
    // fresh read of the file, as one undo step.
    void reloadContent(std::unique_ptr<sl::Project> loaded, const QString& text);

signals:
    void projectReplaced();
    void selectionChanged();
    void changed(const sl::ItemRef& ref, sl::FieldKey key);
    // A whole mission changed (undo of a bulk step, a reset): views show it anew.
    void missionReplaced(int system, int mission);
    void campaignReplaced();
    void briefingReplaced();
    // Whether a camp or briefing file is loaded changed (a file loaded, or its undo).
    void loadedChanged();
    void modifiedChanged();
    void editRefused();
    // Everything was replaced at once (a reload and its undo).
    void contentReplaced();

private:
    // What the undo steps do when they are done and undone; nothing else
    // changes the project behind the stack.
    friend class DocumentCommand;
    friend class FieldEditCommand;
    friend class MissionSnapshotCommand;
    friend class CampaignSnapshotCommand;
    friend class BriefingSwapCommand;
    friend class ReloadCommand;
    void applyFieldChanges(const std::vector<sl::FieldChange>& changes, bool forward);
    void applyMission(int system, int mission, const MissionContent& content);
    void restoreSelection(const sl::Selection& selection);
    void applyCampaign(const sl::Campaign& content, bool loaded);
    void swapBriefing(std::unique_ptr<sl::Briefing>& other, bool& otherLoaded);
    // Swaps the whole content with `other` (a reload).
    void swapContent(sl::Project& other);
    int nextSerial() { return ++serial_; }

    int stateOf(unsigned part) const;
    bool refuseEdit();
    void updateModified();

    std::unique_ptr<sl::Project> project_;
    sl::Selection selection_;
    sl::ShipClipboard shipClipboard_;
    sl::NavPointClipboard navPointClipboard_;
    QUndoStack* stack_ = nullptr;
    QString fileName_;
    int serial_ = 0;
    // Per part, the state (serial of the last command touching it) at the last save; -1: never saved.
    int saved_[3] = {0, 0, 0};
    bool forcedModified_ = false;
    bool readOnly_ = false;
    bool pushing_ = false;
    bool lastModified_ = false;
};

} // namespace slgui

/*
 * Enumerates every value a project can save as a pair of item reference and field id in a fixed
 * order, and reads each value back. walkOf builds a FieldWalk from one project's limits and
 * family, or from the union of two projects. forEachField cuts the walk into parts, one per system
 * and one per mission of it, and visits the catalogue fields of each scope from scopeFields plus
 * the extra fields from kExtras. valueOf reports a value as absent when it lies beyond the
 * project's limits, belongs to the other family, or sits on a dialogue line that is not saved.
 * fieldIdName and fieldPlace give the words reports use for a value's field and its place.
 */
#include "core/search/ProjectFields.h"

#include "core/project/Project.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sl {

namespace {

// The highest index a walk visits is the project's limit, but never past the storage: a limit of
// 99 with a capacity of 20 gives 19.
int last(int limit, int capacity) {
    return std::min(limit, capacity - 1);
}

// Whether a game family saves a catalogue field. A few ship and map fields belong to one family
// only, and every field of the campaign and dialogue scopes belongs to Sl1. All other fields
// belong to both families.
bool sameFamilyField(Field f, GameFamily family) {
    switch (f) {
    case Field::TakeoffShip:
    case Field::LandingShip:
    case Field::ShipName:
    case Field::AlternateShip:
    case Field::ShipTypeNumber:
    case Field::Character:
    case Field::MapLabel:
        return family == GameFamily::Sl2;
    case Field::ShipUnknown4:
    case Field::ShipUnknown5:
        return family == GameFamily::Sl1;
    default:
        break;
    }
    switch (scopeOf(f)) {
    case Scope::CampaignSystem:
    case Scope::CampaignMission:
    case Scope::DialogLine:
        return family == GameFamily::Sl1;
    default:
        return true;
    }
}

// Whether the walk visits a catalogue field: one of the families it covers saves it.
bool walked(const FieldWalk& walk, Field f) {
    if (walk.textsOnly && !isTextField(f))
        return false;
    // A field saved by either covered family is visited, so a walk over two projects of different
    // families sees the fields of both.
    return (walk.firstFamily && sameFamilyField(f, GameFamily::Sl1)) ||
           (walk.secondFamily && sameFamilyField(f, GameFamily::Sl2));
}

// A value outside the catalogue (nav point, map entry and conversation data), with how many
// indexes it has and its listed name.
struct ExtraRow {
    ExtraField extra;
    int count;
    const char* name;
};
// Row i belongs to the ExtraField whose value is i + 1, because extraRow subtracts one, so the
// rows must follow the enumeration's order.
constexpr std::array<ExtraRow, 10> kExtras{{
    {ExtraField::NavUnknown1, 1, "Nav point unknown 1"},
    {ExtraField::NavUnknown2, 1, "Nav point unknown 2"},
    {ExtraField::NavUnknowns, 8, "Nav point unknowns"},
    {ExtraField::NavShipClass, 3, "Nav point ship class"},
    {ExtraField::NavShipTypeNumber, 3, "Nav point ship type number"},
    {ExtraField::MapUnknown1, 1, "Map unknown 1"},
    {ExtraField::MapPosition, 3, "Map position"},
    {ExtraField::MapUnknowns, 3, "Map unknowns"},
    {ExtraField::MapEnabled, 1, "Map enabled"},
    {ExtraField::ConversationActive, 1, "Conversation active"},
}};

const ExtraRow& extraRow(ExtraField e) {
    return kExtras[static_cast<size_t>(e) - 1];
}

// The catalogue's fields of each scope, in catalogue order, with their index counts.
struct ScopeField {
    Field field;
    int count;
};
// Built once, on first use. Each catalogue field goes to its scope's list with the number of
// indexes isValid accepts, counted up from 0 until the first index that is not valid.
const std::vector<ScopeField>& scopeFields(Scope scope) {
    static const auto table = [] {
        std::array<std::vector<ScopeField>, static_cast<size_t>(Scope::MapEntry) + 1> t;
        // The counts depend only on these limits and not on any project's, so every walk visits
        // the same indexes of a field.
        Limits wide;
        wide.MaxSystem = kSystemCapacity - 1;
        wide.MaxMission = kMissionCapacity - 1;
        for (int f = 0; f < static_cast<int>(Field::Count); ++f) {
            const auto field = static_cast<Field>(f);
            const ItemRef any{scopeOf(field), 0, 0, 0};
            int count = 0;
            // A field whose index 0 is already invalid gets a count of 0 and is never visited.
            while (isValid(wide, any, FieldKey{field, count}))
                ++count;
            t[static_cast<size_t>(scopeOf(field))].push_back({field, count});
        }
        return t;
    }();
    return table[static_cast<size_t>(scope)];
}

// Visits each index of each catalogue field of the scope that the walk covers, field by field in
// catalogue order.
void visitScope(const FieldWalk& walk, Scope scope, const ItemRef& ref, const FieldVisit& visit) {
    for (const ScopeField& f : scopeFields(scope)) {
        if (!walked(walk, f.field))
            continue;
        for (int sub = 0; sub < f.count; ++sub)
            visit(ref, FieldId{FieldKey{f.field, sub}, ExtraField::None});
    }
}

// Visits every index of the extras from `from` to `to`, in enumeration order. Their key's field is
// Field::Count and only its sub is used. A text-only walk skips them because valueOf reads every
// extra as a number.
void visitExtras(const FieldWalk& walk, ExtraField from, ExtraField to, const ItemRef& ref,
                 const FieldVisit& visit) {
    if (walk.textsOnly)
        return;
    for (int e = static_cast<int>(from); e <= static_cast<int>(to); ++e) {
        const ExtraRow& row = extraRow(static_cast<ExtraField>(e));
        for (int sub = 0; sub < row.count; ++sub)
            visit(ref, FieldId{FieldKey{Field::Count, sub}, row.extra});
    }
}

// Whether the reference lies inside the project's current limits, checked from the system down to
// the item. System-level scopes pass once the system does, and scopes without an item bound pass
// once the mission does.
bool withinLimits(const Project& p, const ItemRef& ref) {
    const Limits& l = p.limits();
    if (ref.system < 0 || ref.system > last(l.MaxSystem, kSystemCapacity))
        return false;
    if (ref.scope == Scope::System || ref.scope == Scope::CampaignSystem)
        return true;
    if (ref.mission < 0 || ref.mission > last(l.MaxMission, kMissionCapacity))
        return false;
    switch (ref.scope) {
    case Scope::NavPoint:
        return ref.item >= 0 && ref.item <= last(l.MaxWeypoint, kNavPointCapacity);
    case Scope::MapEntry:
        return ref.item >= 0 && ref.item < kMapEntryCount;
    case Scope::DialogLine:
        // A dialogue item packs conversation and line together: with a line capacity of N, item /
        // N is the conversation and item % N is the line.
        return ref.item >= 0 &&
               ref.item / kDialogLineCapacity <= last(l.MaxBriefing, kConversationCapacity) &&
               ref.item % kDialogLineCapacity <= l.MaxBriefingConversation;
    default:
        return true;
    }
}

// Reads an extra straight from the module's mission, or for the conversation flag from the
// briefing. valueOf calls it only after withinLimits and the family check.
int32_t extraNumber(const Project& p, const ItemRef& ref, const FieldId& id) {
    const size_t sub = static_cast<size_t>(id.key.sub);
    const Mission& mission = p.module->mission(ref.system, ref.mission);
    switch (id.extra) {
    case ExtraField::NavUnknown1:
        return mission.Spheres[static_cast<size_t>(ref.item)].Unknown1;
    case ExtraField::NavUnknown2:
        return mission.Spheres[static_cast<size_t>(ref.item)].Unknown2;
    case ExtraField::NavUnknowns:
        return mission.Spheres[static_cast<size_t>(ref.item)].Unknowns[sub];
    case ExtraField::NavShipClass:
        return mission.Spheres[static_cast<size_t>(ref.item)].ShipClasses[sub];
    case ExtraField::NavShipTypeNumber:
        return mission.Spheres[static_cast<size_t>(ref.item)].ShipTypes[sub];
    case ExtraField::MapUnknown1:
        return mission.Map[static_cast<size_t>(ref.item)].Unknown1;
    case ExtraField::MapPosition: {
        const Vec3& v = mission.Map[static_cast<size_t>(ref.item)].Position;
        // Sub 0, 1 and 2 are X, Y and Z.
        return sub == 0 ? v.X : sub == 1 ? v.Y : v.Z;
    }
    case ExtraField::MapUnknowns:
        return mission.Map[static_cast<size_t>(ref.item)].Unknowns[sub];
    case ExtraField::MapEnabled:
        // Flags come out as 1 or 0, so every extra is a number.
        return mission.Map[static_cast<size_t>(ref.item)].Enabled ? 1 : 0;
    case ExtraField::ConversationActive:
        // The flag belongs to the whole conversation, which is item / kDialogLineCapacity; the
        // line part of the item is ignored.
        return p.briefing->conversation(ref.system, ref.mission, ref.item / kDialogLineCapacity).Active ? 1
                                                                                                        : 0;
    case ExtraField::None:
        break;
    }
    return 0;
}

} // namespace

// A catalogue field takes fieldName. An extra takes its row's name, plus X, Y or Z for a position,
// or a 1-based number for other extras with several indexes: NavUnknowns with sub 2 becomes "Nav
// point unknowns 3".
std::string fieldIdName(const FieldId& id) {
    if (id.extra == ExtraField::None)
        return fieldName(id.key);
    const ExtraRow& row = extraRow(id.extra);
    std::string name = row.name;
    if (id.extra == ExtraField::MapPosition)
        name += id.key.sub == 0 ? " X" : id.key.sub == 1 ? " Y" : " Z";
    else if (row.count > 1)
        name += " " + std::to_string(id.key.sub + 1);
    return name;
}

// A dialogue line is saved only in an Sl1 project, within its limits, when both its conversation
// and the line itself are active.
bool lineSaved(const Project& p, const ItemRef& line) {
    if (p.family() != GameFamily::Sl1 || !withinLimits(p, line))
        return false;
    const ConversionBlock& block =
        p.briefing->conversation(line.system, line.mission, line.item / kDialogLineCapacity);
    return block.Active && block.Lines[static_cast<size_t>(line.item % kDialogLineCapacity)].Active;
}

// The value is absent unless the reference is within the project's limits and its family saves the
// field; a dialogue line must also be saved.
ValueView valueOf(const Project& p, const ItemRef& ref, const FieldId& id) {
    ValueView v;
    if (!withinLimits(p, ref))
        return v;
    const GameFamily family = p.family();
    if (id.extra != ExtraField::None) {
        // Extras ordered before ConversationActive are nav point and map data, which Sl2 saves;
        // ConversationActive is saved by Sl1.
        const bool navOrMap = id.extra < ExtraField::ConversationActive;
        if (navOrMap ? family != GameFamily::Sl2 : family != GameFamily::Sl1)
            return v;
        v.kind = ValueView::Kind::Number;
        v.number = extraNumber(p, ref, id);
        return v;
    }
    if (!sameFamilyField(id.key.field, family))
        return v;
    if (ref.scope == Scope::DialogLine && !lineSaved(p, ref))
        return v;
    // The accessors only hand out addresses; nothing is written here.
    auto& project = const_cast<Project&>(p);
    if (isTextField(id.key.field)) {
        // A null address from the accessor also leaves the value absent.
        if (const std::string* t = textField(project, ref, id.key)) {
            v.kind = ValueView::Kind::Text;
            v.text = *t;
        }
    } else if (const int32_t* n = intField(project, ref, id.key)) {
        v.kind = ValueView::Kind::Number;
        v.number = *n;
    }
    return v;
}

// A walk over one project: its limits and exactly one of the two families.
FieldWalk walkOf(const Project& project) {
    FieldWalk w;
    w.limits = project.limits();
    w.firstFamily = project.family() == GameFamily::Sl1;
    w.secondFamily = !w.firstFamily;
    return w;
}

// A walk over two projects takes the larger of each limit, and both families when they differ, so
// every value either project saves is visited. valueOf then reports absent for a value one of the
// projects lacks.
FieldWalk walkOf(const Project& a, const Project& b) {
    FieldWalk w = walkOf(a);
    const FieldWalk other = walkOf(b);
    Limits& l = w.limits;
    const Limits& o = other.limits;
    l.MaxSystem = std::max(l.MaxSystem, o.MaxSystem);
    l.MaxMission = std::max(l.MaxMission, o.MaxMission);
    l.MaxWeypoint = std::max(l.MaxWeypoint, o.MaxWeypoint);
    l.MaxShipSlot = std::max(l.MaxShipSlot, o.MaxShipSlot);
    l.MaxFlightPlan = std::max(l.MaxFlightPlan, o.MaxFlightPlan);
    l.MaxBriefing = std::max(l.MaxBriefing, o.MaxBriefing);
    l.MaxBriefingConversation = std::max(l.MaxBriefingConversation, o.MaxBriefingConversation);
    w.firstFamily = w.firstFamily || other.firstFamily;
    w.secondFamily = w.secondFamily || other.secondFamily;
    return w;
}

// One part per system plus one per mission of it: a last system of 2 and a last mission of 4 give
// 3 * 6 = 18 parts.
int partCount(const FieldWalk& walk) {
    const Limits& l = walk.limits;
    return (last(l.MaxSystem, kSystemCapacity) + 1) * (last(l.MaxMission, kMissionCapacity) + 2);
}

// Visits a single part, so a caller can spread the walk over several steps; a part number out of
// range does nothing.
void forEachFieldOfPart(const FieldWalk& walk, int part, const FieldVisit& visit,
                        const LineWanted& lineWanted) {
    const Limits& l = walk.limits;
    const int perSystem = last(l.MaxMission, kMissionCapacity) + 2;
    if (part < 0 || part >= partCount(walk))
        return;
    // With perSystem 6, part 13 gives 13 / 6 = system 2 and 13 % 6 - 1 = mission 0. A remainder of
    // 0 gives m = -1, which is the system's own part.
    const int s = part / perSystem, m = part % perSystem - 1;
    if (m < 0) {
        visitScope(walk, Scope::System, {Scope::System, s, 0, 0}, visit);
        visitScope(walk, Scope::CampaignSystem, {Scope::CampaignSystem, s, 0, 0}, visit);
        return;
    }
    // Per mission the order is: mission info, nav points with their Sl2 extras, flight plans, ship
    // slots, Sl2 map entries, then the Sl1 campaign mission and its dialogue.
    visitScope(walk, Scope::MissionInfo, {Scope::MissionInfo, s, m, 0}, visit);
    for (int n = 0; n <= last(l.MaxWeypoint, kNavPointCapacity); ++n) {
        const ItemRef ref{Scope::NavPoint, s, m, n};
        visitScope(walk, Scope::NavPoint, ref, visit);
        if (walk.secondFamily)
            visitExtras(walk, ExtraField::NavUnknown1, ExtraField::NavShipTypeNumber, ref, visit);
    }
    for (int e = 0; e <= last(l.MaxFlightPlan, kFlightPlanCapacity); ++e)
        visitScope(walk, Scope::FlightPlan, {Scope::FlightPlan, s, m, e}, visit);
    for (int k = 0; k <= last(l.MaxShipSlot, kShipSlotCapacity); ++k)
        visitScope(walk, Scope::ShipSlot, {Scope::ShipSlot, s, m, k}, visit);
    if (walk.secondFamily)
        for (int q = 0; q < kMapEntryCount; ++q) {
            const ItemRef ref{Scope::MapEntry, s, m, q};
            // A map entry's extras wrap its catalogue fields: unknown 1, position and unknowns
            // come first, and enabled comes last.
            visitExtras(walk, ExtraField::MapUnknown1, ExtraField::MapUnknowns, ref, visit);
            visitScope(walk, Scope::MapEntry, ref, visit);
            visitExtras(walk, ExtraField::MapEnabled, ExtraField::MapEnabled, ref, visit);
        }
    if (!walk.firstFamily)
        return;
    visitScope(walk, Scope::CampaignMission, {Scope::CampaignMission, s, m, 0}, visit);
    for (int c = 0; c <= last(l.MaxBriefing, kConversationCapacity); ++c) {
        visitExtras(walk, ExtraField::ConversationActive, ExtraField::ConversationActive,
                    dialogLineRef(s, m, c, 0), visit);
        for (int k = 0; k <= last(l.MaxBriefingConversation, kDialogLineCapacity); ++k) {
            const ItemRef ref = dialogLineRef(s, m, c, k);
            // lineWanted lets a caller skip lines, such as those a project does not save, without
            // the walk needing a project.
            if (lineWanted(ref))
                visitScope(walk, Scope::DialogLine, ref, visit);
        }
    }
}

// The whole walk runs every part in order: system by system, each system's own part before its
// missions.
void forEachField(const FieldWalk& walk, const FieldVisit& visit, const LineWanted& lineWanted) {
    for (int part = 0, n = partCount(walk); part < n; ++part)
        forEachFieldOfPart(walk, part, visit, lineWanted);
}

// Words for the item inside a mission; empty for every other scope.
std::string itemWords(const ItemRef& ref, const FieldId& id) {
    switch (ref.scope) {
    case Scope::NavPoint:
        return "nav point " + std::to_string(ref.item);
    case Scope::FlightPlan:
        return "flight plan " + std::to_string(ref.item);
    case Scope::ShipSlot:
        return "ship slot " + std::to_string(ref.item);
    case Scope::MapEntry:
        return "map entry " + std::to_string(ref.item);
    case Scope::DialogLine: {
        const std::string conversation = "conversation " + std::to_string(ref.item / kDialogLineCapacity);
        // The conversation flag is named by its conversation alone, with no line.
        if (id.extra == ExtraField::ConversationActive)
            return conversation;
        return conversation + " line " + std::to_string(ref.item % kDialogLineCapacity);
    }
    default:
        return {};
    }
}

// Places are named by indexes only, so ship slot 5 of system 1, mission 2 is "S1M2 ship slot 5";
// system-level scopes drop the mission.
std::string fieldPlace(const ItemRef& ref, const FieldId& id) {
    std::string place = "S" + std::to_string(ref.system);
    if (ref.scope != Scope::System && ref.scope != Scope::CampaignSystem)
        place += "M" + std::to_string(ref.mission);
    const std::string item = itemWords(ref, id);
    if (!item.empty())
        place += " " + item;
    return place;
}

} // namespace sl

/*
 * Maps every editable Field to its record and value through one catalogue row, so windows, undo
 * and reports can read and write any field given an ItemRef and a FieldKey. isValid checks the
 * reference and the key's index against the profile limits and the fixed capacities. moduleRecord
 * or projectRecord then turns the reference into a record address, and the row's accessor turns
 * that address into the int32_t or string inside it. The Module overloads reach only module
 * scopes, while the Project overloads also reach campaign and briefing records.
 */
#include "core/editing/Fields.h"

#include "core/model/Module.h"
#include "core/project/Project.h"
#include "core/util/MemberOf.h"

#include <array>

namespace sl {

namespace {

// Index 0 picks X, 1 picks Y and any other index picks Z; isValid keeps sub within 0..2 for the
// three-value rows that use this.
int32_t& axis(Vec3& v, int i) {
    return i == 0 ? v.X : i == 1 ? v.Y : v.Z;
}

// Casts the untyped record to the type RecordOf gives for M and applies the member pointer, so the
// record passed in must be of that type; the scope of the row and the record lookups keep the two
// matched.
template <auto M> auto& member(void* record) {
    return static_cast<RecordOf<M>*>(record)->*M;
}

// How a row reaches its value inside the record of its scope.
template <auto M> int32_t* plain(void* r, int) {
    // Single-value rows ignore sub; isValid still requires it to be 0, because their count is 1.
    return &member<M>(r);
}
// Array rows use sub as the element index, bounded by the row's count; for example, Convoy with
// count 8 takes sub 0..7.
template <auto M> int32_t* element(void* r, int sub) {
    return &member<M>(r)[static_cast<size_t>(sub)];
}
// Vector rows map sub 0, 1 and 2 to X, Y and Z through axis.
template <auto M> int32_t* axisOf(void* r, int sub) {
    return &axis(member<M>(r), sub);
}
// Text rows hold one string and take no index, so this accessor has no sub parameter.
template <auto M> std::string* text(void* r) {
    return &member<M>(r);
}
// Trigger rows reach a member of an element of the Triggers array, which one member pointer cannot
// express, so they are written out for MissionSphereItem.
int32_t* triggerAction(void* r, int sub) {
    return &static_cast<MissionSphereItem*>(r)->Triggers[static_cast<size_t>(sub)].Action;
}
int32_t* triggerSphere(void* r, int sub) {
    return &static_cast<MissionSphereItem*>(r)->Triggers[static_cast<size_t>(sub)].Sphere;
}

// The field catalogue: one row per field, in the order of `Field`. A row gives
// the record it lives in, how many values it holds, its name for people (undo
// steps, problem reports), its name in the project file as reports show it
// (empty where none is shown; `indexedCode` adds "[i]"), and its value.
struct FieldRow {
    // Must equal the scope of the references used with this field; isValid rejects a key whose
    // scope differs from the reference's.
    Scope scope;
    // Valid sub indexes are 0..count-1; fieldName also uses count > 1 to append a one-based
    // number.
    int count;
    const char* name;
    // An empty code makes fieldCode return an empty string even for rows that would otherwise add
    // "[i]".
    const char* code;
    bool indexedCode;
    // Each row sets exactly one of number and words. isTextField tells text rows apart by words
    // being non-null, and the typed accessors choose which pointer to call from that test.
    int32_t* (*number)(void* record, int sub);
    std::string* (*words)(void* record);
};

using Nav = MissionSphereItem;
using Plan = MissionFlightPathItem;
using Info = MissionInfoItem;
using Ship = MissionShipItem;

// clang-format off
constexpr std::array<FieldRow, static_cast<size_t>(Field::Count)> kFields{{
    {Scope::NavPoint, 1, "Nav point name", "Name", false, nullptr, text<&Nav::Name>},
    {Scope::NavPoint, 1, "Wave", "Wave", false, plain<&Nav::Wave>, nullptr},
    {Scope::NavPoint, 3, "Nav point position", "Center", false, axisOf<&Nav::Center>, nullptr},
    {Scope::NavPoint, 1, "Radius", "Radius", false, plain<&Nav::Radius>, nullptr},
    {Scope::NavPoint, 3, "Nav point ship type", "ShipIndexes", true, element<&Nav::ShipIndexes>, nullptr},
    {Scope::NavPoint, 10, "Nav point ship", "Ships", true, element<&Nav::Ships>, nullptr},
    {Scope::NavPoint, 4, "Trigger", "TriggerAction", true, triggerAction, nullptr},
    {Scope::NavPoint, 4, "Trigger nav point", "TriggerSphere", true, triggerSphere, nullptr},
    {Scope::FlightPlan, 1, "Flight plan text", "Text", false, nullptr, text<&Plan::Text>},
    {Scope::FlightPlan, 1, "Objective", "Objective", false, plain<&Plan::Objective>, nullptr},
    {Scope::FlightPlan, 1, "Objective target", "Target", false, plain<&Plan::Target>, nullptr},
    {Scope::MissionInfo, 1, "Initial nav point", "InitialSphere", false, plain<&Info::InitialSphere>, nullptr},
    {Scope::MissionInfo, 1, "Carrier", "Carrier", false, plain<&Info::Carrier>, nullptr},
    {Scope::MissionInfo, 1, "Mission unknown", "Unknown", false, plain<&Info::Unknown>, nullptr},
    {Scope::MissionInfo, 1, "Player ship", "YourShip", false, plain<&Info::YourShip>, nullptr},
    {Scope::MissionInfo, 8, "Convoy ship", "Convoy", true, element<&Info::Convoy>, nullptr},
    {Scope::MissionInfo, 1, "Take-off ship", "TakeoffShip", false, plain<&Info::TakeoffShip>, nullptr},
    {Scope::MissionInfo, 1, "Landing ship", "LandingShip", false, plain<&Info::LandingShip>, nullptr},
    {Scope::MissionInfo, 1, "Wing name", "WingName", false, nullptr, text<&Info::WingName>},
    {Scope::ShipSlot, 1, "Ship type", "ShipIndex", false, plain<&Ship::ShipIndex>, nullptr},
    {Scope::ShipSlot, 1, "Order", "MissionType", false, plain<&Ship::MissionType>, nullptr},
    {Scope::ShipSlot, 1, "Side", "Side", false, plain<&Ship::Side>, nullptr},
    {Scope::ShipSlot, 1, "Pilot", "PilotLevel", false, plain<&Ship::PilotLevel>, nullptr},
    {Scope::ShipSlot, 1, "Speed", "SpeedSize", false, plain<&Ship::SpeedSize>, nullptr},
    {Scope::ShipSlot, 1, "Status", "Status", false, plain<&Ship::Status>, nullptr},
    {Scope::ShipSlot, 1, "Wing leader", "WingLeader", false, plain<&Ship::WingLeader>, nullptr},
    {Scope::ShipSlot, 1, "Flight leader", "FlightLeader", false, plain<&Ship::FlightLeader>, nullptr},
    {Scope::ShipSlot, 3, "Ship position", "Position", false, axisOf<&Ship::Position>, nullptr},
    {Scope::ShipSlot, 3, "Ship orientation", "Orientation", false, axisOf<&Ship::Orientation>, nullptr},
    {Scope::ShipSlot, 1, "Ship nav point", "Sphere", false, plain<&Ship::Sphere>, nullptr},
    {Scope::ShipSlot, 1, "Formation", "Formation", false, plain<&Ship::Formation>, nullptr},
    {Scope::ShipSlot, 1, "Formation slot", "FormationSlot", false, plain<&Ship::FormationSlot>, nullptr},
    {Scope::ShipSlot, 1, "Unknown 1", "", false, plain<&Ship::Unknown1>, nullptr},
    {Scope::ShipSlot, 1, "Unknown 3", "", false, plain<&Ship::Unknown3>, nullptr},
    {Scope::ShipSlot, 1, "Unknown 4", "", false, plain<&Ship::Unknown4>, nullptr},
    {Scope::ShipSlot, 1, "Unknown 5", "", false, plain<&Ship::Unknown5>, nullptr},
    {Scope::ShipSlot, 1, "Ship target", "Target", false, plain<&Ship::Target>, nullptr},
    {Scope::ShipSlot, 1, "Ship name", "", false, nullptr, text<&Ship::Name>},
    {Scope::ShipSlot, 1, "Alternate ship", "", false, plain<&Ship::AlternateShip>, nullptr},
    {Scope::ShipSlot, 1, "Ship type number", "", false, plain<&Ship::ShipType>, nullptr},
    {Scope::ShipSlot, 1, "Character", "", false, plain<&Ship::Character>, nullptr},
    {Scope::System, 1, "System name", "", false, nullptr, text<&SystemNameItem::Name>},
    {Scope::CampaignSystem, 1, "Wingman", "", false, plain<&SeriesBranch::Wingman>, nullptr},
    {Scope::CampaignSystem, 1, "Cutscene", "", false, plain<&SeriesBranch::Cutscene>, nullptr},
    {Scope::CampaignSystem, 1, "Missions active", "MissionsActive", false, plain<&SeriesBranch::MissionsActive>, nullptr},
    {Scope::CampaignSystem, 1, "Success score", "", false, plain<&SeriesBranch::SuccessScore>, nullptr},
    {Scope::CampaignSystem, 1, "Success system", "SuccessSeries", false, plain<&SeriesBranch::SuccessSeries>, nullptr},
    {Scope::CampaignSystem, 1, "Success ship", "", false, plain<&SeriesBranch::SuccessShip>, nullptr},
    {Scope::CampaignSystem, 1, "Failure system", "FailureSeries", false, plain<&SeriesBranch::FailureSeries>, nullptr},
    {Scope::CampaignSystem, 1, "Failure ship", "", false, plain<&SeriesBranch::FailureShip>, nullptr},
    {Scope::CampaignMission, 1, "Left seat", "", false, plain<&CampaignMission::LeftSeat>, nullptr},
    {Scope::CampaignMission, 1, "Right seat", "", false, plain<&CampaignMission::RightSeat>, nullptr},
    {Scope::CampaignMission, 1, "Background image", "", false, plain<&CampaignMission::Image>, nullptr},
    {Scope::CampaignMission, 3, "Background rotation", "", false, axisOf<&CampaignMission::Rotation>, nullptr},
    {Scope::CampaignMission, 1, "Medal", "", false, plain<&CampaignMission::Medal>, nullptr},
    {Scope::CampaignMission, 1, "Medal score", "", false, plain<&CampaignMission::MedalScore>, nullptr},
    {Scope::CampaignMission, 16, "Flight path score", "", false, element<&CampaignMission::FlightPathScoring>, nullptr},
    {Scope::DialogLine, 1, "Background", "Background", false, plain<&DialogLine::Background>, nullptr},
    {Scope::DialogLine, 1, "Foreground", "Foreground", false, plain<&DialogLine::Foreground>, nullptr},
    {Scope::DialogLine, 1, "Text colour", "", false, plain<&DialogLine::TextColor>, nullptr},
    {Scope::DialogLine, 1, "Delay", "", false, plain<&DialogLine::Delay>, nullptr},
    {Scope::DialogLine, 1, "Commands", "Commands", false, nullptr, text<&DialogLine::Commands>},
    {Scope::DialogLine, 1, "Dialog text", "Text", false, nullptr, text<&DialogLine::Text>},
    {Scope::DialogLine, 1, "Lip sync text", "", false, nullptr, text<&DialogLine::LipSyncText>},
    {Scope::DialogLine, 1, "Facial expressions", "", false, nullptr, text<&DialogLine::FacialExpressions>},
    {Scope::MapEntry, 1, "Map label", "Label", false, nullptr, text<&MissionMapItem::Label>},
}};
// clang-format on

const FieldRow& info(Field f) {
    // Indexes the catalogue by the enum's value, so the rows of kFields must stay in the order of
    // Field.
    return kFields[static_cast<size_t>(f)];
}

// The record a reference points at, for the scopes of the module; null for the others.
void* moduleRecord(Module& module, const ItemRef& ref) {
    // Nothing here checks bounds; callers pass only references that isValid has accepted.
    const auto i = static_cast<size_t>(ref.item);
    switch (ref.scope) {
    case Scope::System:
        // System headers exist per system, so mission and item are not used.
        return &module.Systems[static_cast<size_t>(ref.system)].Header;
    case Scope::NavPoint:
        return &module.mission(ref.system, ref.mission).Spheres[i];
    case Scope::FlightPlan:
        return &module.mission(ref.system, ref.mission).FlightPath[i];
    case Scope::MissionInfo:
        // Mission info is one record per mission, so item is ignored.
        return &module.mission(ref.system, ref.mission).Info;
    case Scope::ShipSlot:
        return &module.mission(ref.system, ref.mission).Ships[i];
    case Scope::MapEntry:
        return &module.mission(ref.system, ref.mission).Map[i];
    // Campaign and briefing scopes live outside the module; null makes the Module overloads refuse
    // them.
    default:
        return nullptr;
    }
}

void* projectRecord(Project& p, const ItemRef& ref) {
    switch (ref.scope) {
    case Scope::CampaignSystem:
        return &p.campaign->system(ref.system).Branch;
    case Scope::CampaignMission:
        return &p.campaign->mission(ref.system, ref.mission);
    case Scope::DialogLine:
        return &p.briefing->conversation(ref.system, ref.mission, ref.item / kDialogLineCapacity)
                    .Lines[static_cast<size_t>(ref.item % kDialogLineCapacity)];
    default:
        // Every scope not handled above belongs to the module, so each Scope value yields a record
        // on this path.
        return moduleRecord(*p.module, ref);
    }
}

} // namespace

Scope scopeOf(Field field) {
    return info(field).scope;
}

bool isTextField(Field field) {
    return info(field).words != nullptr;
}

std::string fieldName(FieldKey key) {
    if (key.field == Field::Count)
        return {};
    const FieldRow& f = info(key.field);
    std::string name = f.name;
    // Three-value vectors name their axis instead of a number: Position with sub 1 gives "Ship
    // position Y".
    if (key.field == Field::NavCenter || key.field == Field::Position || key.field == Field::Orientation ||
        key.field == Field::Rotation)
        name += key.sub == 0 ? " X" : key.sub == 1 ? " Y" : " Z";
    else if (key.field == Field::FlightPathScore)
        name += " (nav " + std::to_string(key.sub) + ")";
    else if (f.count > 1)
        name += " " + std::to_string(key.sub + 1);
    return name;
}

const char* fieldBaseName(Field field) {
    return field == Field::Count ? "" : info(field).name;
}

std::string fieldCode(FieldKey key) {
    if (key.field == Field::Count)
        return {};
    const FieldRow& f = info(key.field);
    std::string code = f.code;
    // Only rows flagged indexedCode get the zero-based index, so NavShip with sub 2 gives
    // "Ships[2]" while every axis of Position reads "Position".
    if (f.indexedCode && !code.empty())
        code += "[" + std::to_string(key.sub) + "]";
    return code;
}

const char* fieldCodeName(Field field) {
    return field == Field::Count ? "" : info(field).code;
}

bool isValid(const Limits& l, const ItemRef& ref, FieldKey key) {
    // Checks run from the key outwards: field and scope, then sub, then system, mission and item.
    // Each bound is both the profile limit (inclusive) and the capacity (exclusive); for example,
    // MaxSystem 4 allows systems 0..4 when the capacity is larger.
    if (key.field == Field::Count || scopeOf(key.field) != ref.scope)
        return false;
    if (key.sub < 0 || key.sub >= info(key.field).count)
        return false;
    if (ref.system < 0 || ref.system > l.MaxSystem || ref.system >= kSystemCapacity)
        return false;
    // System and campaign-system records exist per system, so mission and item are not checked for
    // them.
    if (ref.scope == Scope::System || ref.scope == Scope::CampaignSystem)
        return true;
    if (ref.mission < 0 || ref.mission > l.MaxMission || ref.mission >= kMissionCapacity)
        return false;
    // MissionInfo and CampaignMission have one record per mission and reach the default case.
    switch (ref.scope) {
    case Scope::NavPoint:
        return ref.item >= 0 && ref.item <= l.MaxWeypoint && ref.item < kNavPointCapacity;
    case Scope::FlightPlan:
        return ref.item >= 0 && ref.item <= l.MaxWeypoint && ref.item < kFlightPlanCapacity;
    case Scope::ShipSlot:
        return ref.item >= 0 && ref.item <= l.MaxShipSlot && ref.item < kShipSlotCapacity;
    case Scope::DialogLine: {
        // Rejected first because / and % truncate toward zero: item -1 would give conversation 0
        // and line -1 and pass the checks below.
        if (ref.item < 0)
            return false;
        const int c = ref.item / kDialogLineCapacity, k = ref.item % kDialogLineCapacity;
        // k is always below kDialogLineCapacity because of the modulo, so only the profile's line
        // limit is checked for it.
        return c <= l.MaxBriefing && c < kConversationCapacity && k <= l.MaxBriefingConversation;
    }
    case Scope::MapEntry:
        // Map entries are bounded only by the fixed count, not by a profile limit.
        return ref.item >= 0 && ref.item < kMapEntryCount;
    default:
        return true;
    }
}

int32_t* intField(Module& module, const Limits& l, const ItemRef& ref, FieldKey key) {
    // Both range and type must match: a text field requested as a number gives nullptr, and so
    // does any campaign or briefing scope, through moduleRecord.
    if (!isValid(l, ref, key) || isTextField(key.field))
        return nullptr;
    void* record = moduleRecord(module, ref);
    return record ? info(key.field).number(record, key.sub) : nullptr;
}

std::string* textField(Module& module, const Limits& l, const ItemRef& ref, FieldKey key) {
    if (!isValid(l, ref, key) || !isTextField(key.field))
        return nullptr;
    void* record = moduleRecord(module, ref);
    return record ? info(key.field).words(record) : nullptr;
}

FieldValue readField(const Module& module, const Limits& l, const ItemRef& ref, FieldKey key) {
    // The accessors only hand out addresses; nothing is written here.
    auto& m = const_cast<Module&>(module);
    // The field's type, not the reference, picks the variant alternative, so an invalid reference
    // still reads as 0 or an empty string of the right type.
    if (isTextField(key.field)) {
        const std::string* t = textField(m, l, ref, key);
        return t ? *t : std::string();
    }
    const int32_t* v = intField(m, l, ref, key);
    return v ? *v : 0;
}

bool writeField(Module& module, const Limits& l, const ItemRef& ref, FieldKey key, const FieldValue& value) {
    // The value's alternative picks the accessor: a string sent to a number field finds no text
    // field, so nothing is written and the result is false.
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (std::string* t = textField(module, l, ref, key)) {
            *t = *text;
            return true;
        }
        return false;
    }
    if (int32_t* v = intField(module, l, ref, key)) {
        *v = std::get<int32_t>(value);
        return true;
    }
    return false;
}

FieldChange changeTo(const Module& module, const Limits& limits, const ItemRef& ref, FieldKey key,
                     FieldValue after) {
    // before is read from the model now, so the change must be built before after is written; an
    // invalid reference records 0 or an empty string as before.
    return FieldChange{ref, key, readField(module, limits, ref, key), std::move(after)};
}

ItemRef dialogLineRef(int system, int mission, int conversation, int line) {
    if (conversation < 0 || line < 0 || line >= kDialogLineCapacity)
        return {Scope::DialogLine, system, mission, -1};
    return {Scope::DialogLine, system, mission, conversation * kDialogLineCapacity + line};
}

std::string* textField(Project& p, const ItemRef& ref, FieldKey key) {
    if (!isValid(p.limits(), ref, key) || !isTextField(key.field))
        return nullptr;
    // The record is not checked for null: once isValid passes, projectRecord has a record for
    // every scope.
    return info(key.field).words(projectRecord(p, ref));
}

int32_t* intField(Project& p, const ItemRef& ref, FieldKey key) {
    if (!isValid(p.limits(), ref, key) || isTextField(key.field))
        return nullptr;
    return info(key.field).number(projectRecord(p, ref), key.sub);
}

FieldValue readField(const Project& p, const ItemRef& ref, FieldKey key) {
    // The accessors only hand out addresses; nothing is written here.
    auto& project = const_cast<Project&>(p);
    if (isTextField(key.field)) {
        const std::string* t = textField(project, ref, key);
        return t ? *t : std::string();
    }
    const int32_t* v = intField(project, ref, key);
    return v ? *v : 0;
}

bool writeField(Project& p, const ItemRef& ref, FieldKey key, const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string* t = textField(p, ref, key);
        if (t)
            *t = *text;
        // True only when the reference was valid and the value's alternative matched the field's
        // type.
        return t != nullptr;
    }
    int32_t* v = intField(p, ref, key);
    if (v)
        *v = std::get<int32_t>(value);
    return v != nullptr;
}

// Works like the Module form, but also reaches campaign and briefing fields; it too must be called
// before the write.
FieldChange changeTo(const Project& p, const ItemRef& ref, FieldKey key, FieldValue after) {
    return FieldChange{ref, key, readField(p, ref, key), std::move(after)};
}

} // namespace sl

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace sl {

struct Module;
struct Limits;
struct Project;

// Which record a field lives in; `item` of an ItemRef indexes the record.
enum class Scope {
    NavPoint,
    FlightPlan,
    MissionInfo,
    ShipSlot,
    System,
    CampaignSystem,
    CampaignMission,
    DialogLine, // item: conversation * kDialogLineCapacity + line
    MapEntry    // second family: item is the mission map entry
};

// Every field a window edits. Array fields take an index (`FieldKey::sub`).
enum class Field {
    // Nav point.
    NavName,
    NavWave,
    NavCenter,
    NavRadius,
    NavShipType,
    NavShip,
    TriggerAction,
    TriggerSphere,
    // Flight plan entry of a nav point.
    FlightText,
    FlightObjective,
    FlightTarget,
    // Mission info.
    InitialSphere,
    Carrier,
    InfoUnknown,
    YourShip,
    Convoy,
    TakeoffShip,
    LandingShip,
    WingName,
    // Ship slot.
    ShipIndex,
    MissionType,
    Side,
    PilotLevel,
    SpeedSize,
    Status,
    WingLeader,
    FlightLeader,
    Position,
    Orientation,
    Sphere,
    Formation,
    FormationSlot,
    ShipUnknown1,
    ShipUnknown3,
    ShipUnknown4,
    ShipUnknown5,
    Target,
    ShipName,
    AlternateShip,
    ShipTypeNumber,
    Character,
    // System header.
    SystemName,
    // Campaign: the series branch of a system.
    Wingman,
    Cutscene,
    MissionsActive,
    SuccessScore,
    SuccessSeries,
    SuccessShip,
    FailureSeries,
    FailureShip,
    // Campaign: one mission's bar, background and scoring.
    LeftSeat,
    RightSeat,
    BackgroundImage,
    Rotation,
    Medal,
    MedalScore,
    FlightPathScore,
    // Briefing: one dialog line.
    LineBackground,
    LineForeground,
    LineTextColor,
    LineDelay,
    LineCommands,
    LineText,
    LineLipSync,
    LineFacial,
    // Mission map entry (second family).
    MapLabel,
    Count
};

struct FieldKey {
    Field field = Field::Count;
    int sub = 0;
    bool operator==(const FieldKey&) const = default;
};

struct ItemRef {
    Scope scope = Scope::MissionInfo;
    int system = 0;
    int mission = 0;
    int item = 0;
    bool operator==(const ItemRef&) const = default;
};

using FieldValue = std::variant<int32_t, std::string>;

Scope scopeOf(Field field);
bool isTextField(Field field);
// A short human name for undo texts and reports ("Nav point name", "Convoy ship 3").
std::string fieldName(FieldKey key);
// The name alone, without the index or axis fieldName adds.
const char* fieldBaseName(Field field);
// The field's name in the project file as reports show it ("Ships[2]", "WingLeader");
// empty for fields reports never name.
std::string fieldCode(FieldKey key);
const char* fieldCodeName(Field field);

// True when the reference and the key's index lie inside the limits and capacities.
bool isValid(const Limits& limits, const ItemRef& ref, FieldKey key);

// Typed access; nullptr when the reference is out of range or the field has the other type.
int32_t* intField(Module& module, const Limits& limits, const ItemRef& ref, FieldKey key);
std::string* textField(Module& module, const Limits& limits, const ItemRef& ref, FieldKey key);

// Read or write a field whatever its type; reading an invalid field gives 0.
FieldValue readField(const Module& module, const Limits& limits, const ItemRef& ref, FieldKey key);
bool writeField(Module& module, const Limits& limits, const ItemRef& ref, FieldKey key,
                const FieldValue& value);

// One field's change, kept with its old value so it can be taken back.
struct FieldChange {
    ItemRef ref;
    FieldKey key;
    FieldValue before;
    FieldValue after;
};

// Builds a change from the model's current value.
FieldChange changeTo(const Module& module, const Limits& limits, const ItemRef& ref, FieldKey key,
                     FieldValue after);

// A dialog line's reference.
ItemRef dialogLineRef(int system, int mission, int conversation, int line);

// The same over a whole project: module, campaign and briefing fields.
std::string* textField(Project& project, const ItemRef& ref, FieldKey key);
int32_t* intField(Project& project, const ItemRef& ref, FieldKey key);
FieldValue readField(const Project& project, const ItemRef& ref, FieldKey key);
bool writeField(Project& project, const ItemRef& ref, FieldKey key, const FieldValue& value);
FieldChange changeTo(const Project& project, const ItemRef& ref, FieldKey key, FieldValue after);

} // namespace sl

#pragma once

#include "core/editing/Fields.h"
#include "core/model/Limits.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sl {

struct Project;

// Values a project file holds that no window edits, so the field catalogue
// has no row for them; a comparison and a listing still have to show them.
enum class ExtraField {
    None,
    NavUnknown1,
    NavUnknown2,
    NavUnknowns,       // sub 0..7
    NavShipClass,      // sub 0..2
    NavShipTypeNumber, // sub 0..2
    MapUnknown1,
    MapPosition, // sub: X, Y, Z
    MapUnknowns, // sub 0..2
    MapEnabled,
    ConversationActive // on the reference of the conversation's line 0
};

// One value of a project: a catalogue field, or an extra one (key.field is
// Field::Count and key.sub indexes the extra).
struct FieldId {
    FieldKey key;
    ExtraField extra = ExtraField::None;
    bool operator==(const FieldId&) const = default;
};

std::string fieldIdName(const FieldId& id);

// A value as a project holds it, or nothing where the project does not save
// that field (past its limits, the other family's fields, a line or
// conversation that is not active).
struct ValueView {
    enum class Kind { Absent, Number, Text } kind = Kind::Absent;
    int32_t number = 0;
    std::string_view text;
    bool operator==(const ValueView& o) const {
        return kind == o.kind && (kind != Kind::Number || number == o.number) &&
               (kind != Kind::Text || text == o.text);
    }
};

ValueView valueOf(const Project& project, const ItemRef& ref, const FieldId& id);

// What a walk covers: the highest indexes and the families whose fields it visits.
struct FieldWalk {
    Limits limits;
    bool firstFamily = false;
    bool secondFamily = false;
    bool textsOnly = false;
};
FieldWalk walkOf(const Project& project);
// The walk over both: the larger limits and both families' fields.
FieldWalk walkOf(const Project& a, const Project& b);

// Every value the walk covers, in one stable order: system by system its name
// and campaign branch, then mission by mission its info, nav points, flight
// plan, ship slots, map, campaign entry and conversations with their lines.
// `visit(ref, id)` is called whether or not a project holds the value (ask
// valueOf); the fields of a dialogue line only when `lineWanted(ref)` says so,
// as most of the briefing's storage is lines nobody uses.
using FieldVisit = std::function<void(const ItemRef&, const FieldId&)>;
using LineWanted = std::function<bool(const ItemRef&)>;
void forEachField(const FieldWalk& walk, const FieldVisit& visit, const LineWanted& lineWanted);
// The same walk in parts, for work done a piece at a time: part p of
// partCount is a system's own values or one of its missions, in the order above.
int partCount(const FieldWalk& walk);
void forEachFieldOfPart(const FieldWalk& walk, int part, const FieldVisit& visit,
                        const LineWanted& lineWanted);

// Whether the project saves this dialogue line (its conversation and the line are active).
bool lineSaved(const Project& project, const ItemRef& line);

// Where a value is, in the words of a listing: "S1M2 ship slot 5",
// "S0M1 conversation 2 line 4", "S3"; the item alone ("nav point 3",
// "conversation 2 line 1", empty for mission or system fields).
std::string fieldPlace(const ItemRef& ref, const FieldId& id);
std::string itemWords(const ItemRef& ref, const FieldId& id);

} // namespace sl

/*
 * Maps the editing choices of the mission pages onto controls and stored values: which target
 * control goes with a ship order or objective, how the speed box scales and caps the stored speed,
 * and which field changes an order, objective or trigger edit makes. The action functions first
 * check the field with isValid and return an empty list when it fails. Otherwise each builds its
 * changes with changeTo, in the order the caller should apply them.
 */
#include "core/editing/MissionRules.h"

#include "core/model/Module.h"
#include "core/profile/GameProfile.h"

#include <limits>

namespace sl {

namespace {

// The orders both forms agree on.
TargetControl targetControlOfOrder(int t) {
    // Orders 0, 5, 7 and 8 take a number, orders 1-4, 9 and 10 a ship slot, and order 6 a nav
    // point. Anything else, -1 and 11 included, gives Unchanged, which the two public functions
    // resolve differently.
    switch (t) {
    case 0:
    case 5:
    case 7:
    case 8:
        return TargetControl::Number;
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
    case 10:
        return TargetControl::ShipList;
    case 6:
        return TargetControl::NavPointList;
    default:
        return TargetControl::Unchanged;
    }
}

} // namespace

// Showing also gives "no order" the number box; choosing also gives order 11 the number box.
TargetControl targetControlWhenShown(int t) {
    return t == -1 ? TargetControl::Number : targetControlOfOrder(t);
}

TargetControl targetControlWhenChosen(int t) {
    return t == 11 ? TargetControl::Number : targetControlOfOrder(t);
}

// A negative entry hides the list just as "None" does. For example, o = 5 picks a nav point and o
// = 3 a ship slot.
ObjectiveTarget objectiveTarget(int o, bool none) {
    if (none || o < 0)
        return ObjectiveTarget::Hidden;
    return o == 0 || o == 5 ? ObjectiveTarget::NavPointList : ObjectiveTarget::ShipList;
}

// Widened to 64 bits so tenfold a large stored value cannot overflow int32. A stored 25 shows as
// 250.
int64_t speedShown(int32_t stored) {
    return int64_t(stored) * 10;
}

// Integer division drops the last digit: 257 shown stores 25, which shows back as 250.
int32_t speedStored(int shown) {
    return shown / 10;
}

// A limit of 0 or below means no limit, given as the largest int.
int speedMaximum(int limit) {
    return limit > 0 ? limit : std::numeric_limits<int>::max();
}

// Entries outside 0..kSpeedLimitCount-1 read as limit 0 and so stay open.
int speedMaximumForTypeEntry(const GameProfile& profile, int typeEntry) {
    const bool inTable = typeEntry >= 0 && typeEntry < kSpeedLimitCount;
    return speedMaximum(inTable ? profile.ShipSpeedLimits[static_cast<size_t>(typeEntry)] : 0);
}

std::vector<FieldChange> orderChosen(const Module& module, const Limits& limits, const ItemRef& slot, int t,
                                     bool none) {
    std::vector<FieldChange> out;
    if (!isValid(limits, slot, {Field::MissionType}))
        return out;
    // inTable is false only for orders that targetControlWhenChosen leaves Unchanged, meaning
    // anything outside 0..11.
    const bool inTable = targetControlWhenChosen(t) != TargetControl::Unchanged;
    // For example, t = 12 with none false stores 12 and leaves the target alone. With none true,
    // -1 is stored and the target reset even if t is outside the table.
    if (!none && !inTable) {
        out.push_back(changeTo(module, limits, slot, {Field::MissionType}, t));
        return out;
    }
    out.push_back(changeTo(module, limits, slot, {Field::MissionType}, none ? -1 : t));
    // The hidden target lists are reset to their first entry, which is what
    // ends up stored.
    out.push_back(changeTo(module, limits, slot, {Field::Target}, 0));
    return out;
}

std::vector<FieldChange> objectiveChosen(const Module& module, const Limits& limits, const ItemRef& entry,
                                         int o, bool none) {
    std::vector<FieldChange> out;
    // A negative entry makes no change even when it reads "None".
    if (!isValid(limits, entry, {Field::FlightObjective}) || o < 0)
        return out;
    out.push_back(changeTo(module, limits, entry, {Field::FlightObjective}, none ? -1 : o));
    out.push_back(changeTo(module, limits, entry, {Field::FlightTarget}, 0));
    // With "None" there are three changes: objective -1, target 0, and the text " ".
    if (none)
        out.push_back(changeTo(module, limits, entry, {Field::FlightText}, std::string(" ")));
    return out;
}

std::vector<FieldChange> triggerDeleted(const Module& module, const Limits& limits, const ItemRef& nav,
                                        int t) {
    std::vector<FieldChange> out;
    // The trigger index t is part of the field checked, so an out-of-range trigger yields no
    // changes.
    if (!isValid(limits, nav, {Field::TriggerAction, t}))
        return out;
    out.push_back(changeTo(module, limits, nav, {Field::TriggerAction, t}, -1));
    out.push_back(changeTo(module, limits, nav, {Field::TriggerSphere, t}, 0));
    return out;
}

} // namespace sl

#pragma once

#include "core/editing/Fields.h"

#include <cstdint>
#include <vector>

namespace sl {

struct GameProfile;
struct Module;
struct Limits;

// Which control edits a ship's target for its order.
enum class TargetControl { Number, ShipList, NavPointList, Unchanged };
// When a slot is shown: no order and the numbered orders show the number box.
TargetControl targetControlWhenShown(int missionType);
// When an order is chosen from the list; an order outside the table leaves the
// target controls as they are.
TargetControl targetControlWhenChosen(int orderEntry);

// Which list picks an objective's target: a nav point for entries 0 and 5, a
// ship slot otherwise; none for "None".
enum class ObjectiveTarget { NavPointList, ShipList, Hidden };
ObjectiveTarget objectiveTarget(int objectiveEntry, bool entryReadsNone);

// The speed box shows tenfold what is stored; a limit of 0 leaves it open.
int64_t speedShown(int32_t stored);
int32_t speedStored(int shown);
int speedMaximum(int limit);
// The speed box's maximum for the ship type list's entry (open outside the limits table).
int speedMaximumForTypeEntry(const GameProfile& profile, int typeEntry);

// The changes behind the editing actions that touch more than one field.
// Choosing an order: an order of the table (or "None") stores it and resets
// the target to 0; an order outside the table is stored alone.
std::vector<FieldChange> orderChosen(const Module& module, const Limits& limits, const ItemRef& slot,
                                     int orderEntry, bool entryReadsNone);
// Choosing an objective: stores it and target 0; "None" stores -1 and the text " ".
std::vector<FieldChange> objectiveChosen(const Module& module, const Limits& limits,
                                         const ItemRef& flightPlan, int objectiveEntry, bool entryReadsNone);
// Deleting a trigger: no action, nav point 0.
std::vector<FieldChange> triggerDeleted(const Module& module, const Limits& limits, const ItemRef& navPoint,
                                        int trigger);

} // namespace sl

#pragma once

#include "core/editing/Fields.h"
#include "core/search/ProjectFields.h"

#include <optional>
#include <string>
#include <vector>

namespace sl {

struct Project;

// One value that differs between two projects; a value one of them does not
// save (past its limits, a line that is not active there) is absent.
struct Difference {
    ItemRef ref;
    FieldId id;
    std::optional<FieldValue> before;
    std::optional<FieldValue> after;
    bool operator==(const Difference&) const = default;
};

// Every saved value of the module, the campaign and the briefing that differs
// from `before` to `after`, in the order of a listing (system by system,
// mission by mission). Meant for two projects of the same game.
std::vector<Difference> CompareProjects(const Project& before, const Project& after);

// "Varnholm, mission 2, slot 5, Wing leader: 3 -> 7"; texts in quotes,
// "(none)" for an absent value. Places are named as in `after`.
std::string differenceLine(const Project& after, const Difference& difference);
// A JSON array of objects: system, mission (or null), item (or null), field,
// old, new (a number, a string, or null when absent), where.
std::string differencesJson(const Project& after, const std::vector<Difference>& differences);

// A value for a report: a number, or a text in double quotes with \, " and
// control bytes escaped.
std::string valueText(const std::optional<FieldValue>& value);

// A stored number as the editor's page shows it in `project`: a list's entry
// by its text (ship types, slots, nav points, orders, objectives, systems of
// the branches, the profile's lists; "None" for the list's no value), the
// speed tenfold. Nothing where the page shows the number itself, for texts,
// and for a number no entry of the list stands for.
std::optional<std::string> shownValue(const Project& project, const ItemRef& ref, const FieldId& id,
                                      const std::optional<FieldValue>& value);

} // namespace sl

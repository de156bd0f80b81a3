#pragma once

#include "core/editing/Fields.h"
#include "core/search/Pattern.h"
#include "core/search/ProjectFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace sl {

struct Project;

// One match: the item, the field and the bytes of its text.
struct TextMatch {
    ItemRef ref;
    FieldKey key;
    Span span;
    bool operator==(const TextMatch&) const = default;
};

// Every match in the texts the project saves: system names; per mission the
// wing name, nav point names, flight plan texts, and for the second family
// ship names and map labels; for the first family the commands, text,
// lip-sync text and facial expressions of every active dialogue line. In the
// project's order (system by system, mission by mission), left to right in a text.
std::vector<TextMatch> FindInProject(const Project& project, const Pattern& pattern);

// Calls `visit(ref, key, text)` for every text FindInProject looks at, in its order.
void forEachText(const Project& project,
                 const std::function<void(const ItemRef&, FieldKey, const std::string&)>& visit);

// A field that cannot take its replaced text, and why.
struct Refusal {
    ItemRef ref;
    FieldKey key;
    std::string reason;
};

// The changes a replacement makes, one per field whose text changes, for the
// document to apply as one step; when any field's rules refuse its new text,
// `refused` names them and the caller applies nothing.
struct Replacement {
    std::vector<FieldChange> changes;
    std::vector<Refusal> refused;
};
// Throws PatternError for a replacement that names a group the expression lacks.
// `labelled`: the project is read with the labelled record form (MissionConvert),
// whose rules a new text must follow too.
Replacement ReplaceInProject(const Project& project, const Pattern& pattern, std::string_view replacement,
                             bool labelled = false);
// Only the one match (Replace in the find window); nothing when it is no longer there.
Replacement ReplaceMatch(const Project& project, const Pattern& pattern, std::string_view replacement,
                         const TextMatch& match, bool labelled = false);

// Where a field is, as the windows name it: "Varnholm, mission 2, nav point 3
// (Alpha), Nav point name"; the conversation's lines as "Briefing, TEXT 3".
std::string fieldWhere(const Project& project, const ItemRef& ref, const FieldId& id);

// Report lines: "where: Alpha [Wing]" (the match in brackets), and
// "where: reason" for a refusal.
std::string matchLine(const Project& project, const TextMatch& match);
std::string refusalLine(const Project& project, const Refusal& refusal);
// A JSON array of objects: system, mission, item (or null), field, begin,
// end (bytes), text (the field's whole text), where.
std::string matchesJson(const Project& project, const std::vector<TextMatch>& matches);

} // namespace sl

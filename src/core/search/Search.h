#pragma once

#include "core/editing/Fields.h"
#include "core/search/Pattern.h"
#include "core/search/ProjectFields.h"

#include <chrono>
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

// What one search may spend on the whole project: searching time (whatever
// the expression, a slow one cannot hold the editor or a script for
// minutes) and matches (a list longer than this helps nobody).
struct SearchLimits {
    double seconds = 10.0;
    size_t matches = 100000;
};
enum class SearchStop { None, Time, Matches };

// "the search stopped after 10 s" or "... after 100000 matches"; empty for None.
std::string searchStoppedText(SearchStop stop, const SearchLimits& limits);

// FindInProject a part at a time (a system's names, then its missions one by
// one), so that a window can search between its events. The time that
// counts is the time spent in step(), not the time between the steps. The
// project must not change while the search runs: start a new one instead.
class ProjectSearch {
public:
    ProjectSearch(const Project& project, Pattern pattern, SearchLimits limits = {});
    // Searches the next part; false once the search is over (done or stopped).
    // Throws PatternError for an expression that backtracks without end.
    bool step();
    // Steps until `until` passes or the search is over; whether it is over.
    bool stepUntil(std::chrono::steady_clock::time_point until);
    void run() { stepUntil(kNoDeadline); }
    bool over() const { return part_ >= parts_; }
    SearchStop stopped() const { return stop_; }
    const std::vector<TextMatch>& matches() const { return matches_; }
    const SearchLimits& limits() const { return limits_; }

private:
    const Project& project_;
    Pattern pattern_;
    SearchLimits limits_;
    FieldWalk walk_;
    int part_ = 0;
    int parts_ = 0;
    std::chrono::steady_clock::duration spent_{};
    SearchStop stop_ = SearchStop::None;
    std::vector<TextMatch> matches_;
};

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
    // Not None when the time ran out: the lists are incomplete and nothing may be applied.
    SearchStop stopped = SearchStop::None;
};
// Throws PatternError for a replacement that names a group the expression lacks.
// `labelled`: the project is read with the labelled record form (MissionConvert),
// whose rules a new text must follow too. A new text longer than its field
// takes is refused; making it stops there, so no replacement grows without bound.
Replacement ReplaceInProject(const Project& project, const Pattern& pattern, std::string_view replacement,
                             bool labelled = false, const SearchLimits& limits = {});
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

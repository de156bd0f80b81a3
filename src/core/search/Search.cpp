/*
 * Finds and replaces pattern matches in every text a project saves, and turns the results into
 * report lines and JSON. forEachText walks the project's text fields, skipping dialogue lines the
 * project does not save; FindInProject and ReplaceInProject are built on it. ProjectSearch walks
 * the same fields one part per step() and spreads one time budget over the steps. Every replaced
 * text passes through offer, which makes it either a change or a refusal by the field's rules.
 * fieldWhere names places for matchLine, refusalLine and matchesJson.
 */
#include "core/search/Search.h"

#include "core/check/Check.h"
#include "core/editing/TextRules.h"
#include "core/project/Project.h"
#include "core/util/Text.h"

#include <cstdio>

namespace sl {

// valueOf decides whether the project saves the field as text, and only then does textField hand
// out the stored string; a null pointer from textField is skipped too.
void forEachText(const Project& project,
                 const std::function<void(const ItemRef&, FieldKey, const std::string&)>& visit) {
    FieldWalk walk = walkOf(project);
    walk.textsOnly = true;
    // The catalogue hands out the field itself, so no text is copied on the way.
    auto& p = const_cast<Project&>(project);
    forEachField(
        walk,
        [&](const ItemRef& ref, const FieldId& id) {
            // The walk visits fields whether or not they are held, so an Absent value (past the
            // limits, the other family, an inactive line) is dropped here.
            if (const ValueView v = valueOf(project, ref, id); v.kind == ValueView::Kind::Text)
                if (const std::string* text = textField(p, ref, id.key))
                    visit(ref, id.key, *text);
        },
        [&](const ItemRef& line) { return lineSaved(project, line); });
}

std::string searchStoppedText(SearchStop stop, const SearchLimits& limits) {
    switch (stop) {
    case SearchStop::Time: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.6f", limits.seconds);
        std::string seconds = buffer;
        while (seconds.ends_with('0'))
            seconds.pop_back();
        if (seconds.ends_with('.'))
            seconds.pop_back();
        return "the search stopped after " + seconds + " s";
    }
    case SearchStop::Matches:
        return "the search stopped after " + std::to_string(limits.matches) + " matches";
    case SearchStop::None:
        break;
    }
    return {};
}

namespace {

// Zero, negative and NaN seconds all give a zero budget, because the negated comparison is also
// true for NaN. Budgets above 1e9 s are clamped to half the clock's largest duration, so that
// now() plus the budget cannot overflow.
std::chrono::steady_clock::duration budgetOf(double seconds) {
    using namespace std::chrono;
    if (!(seconds > 0))
        return steady_clock::duration::zero();
    if (seconds > 1e9)
        return steady_clock::duration::max() / 2;
    return duration_cast<steady_clock::duration>(duration<double>(seconds));
}

} // namespace

// parts_ is counted once here from the walk, so the part numbering stays fixed for the whole
// search.
ProjectSearch::ProjectSearch(const Project& project, Pattern pattern, SearchLimits limits)
    : project_(project), pattern_(std::move(pattern)), limits_(limits), walk_(walkOf(project)) {
    walk_.textsOnly = true;
    parts_ = partCount(walk_);
}

// The deadline for this step is now plus whatever budget is left, or now itself once the budget is
// used up. The match cap given to find is the limit minus the matches so far, clamped at zero so
// the size_t cannot wrap: with a limit of 100000 and 99990 found, find may add at most 10.
bool ProjectSearch::step() {
    if (over())
        return false;
    const auto start = std::chrono::steady_clock::now();
    const auto budget = budgetOf(limits_.seconds);
    const auto until = spent_ >= budget ? start : start + (budget - spent_);
    auto& p = const_cast<Project&>(project_);
    std::vector<Span> spans;
    forEachFieldOfPart(
        walk_, part_,
        [&](const ItemRef& ref, const FieldId& id) {
            // forEachFieldOfPart cannot be left early, so once a stop is set the remaining fields
            // of this part return at once.
            if (stop_ != SearchStop::None)
                return;
            if (valueOf(project_, ref, id).kind != ValueView::Kind::Text)
                return;
            const std::string* text = textField(p, ref, id.key);
            if (!text || text->empty())
                return;
            spans.clear();
            const bool whole = pattern_.find(
                *text, until, limits_.matches - std::min(limits_.matches, matches_.size()), spans);
            for (const Span& span : spans)
                matches_.push_back({ref, id.key, span});
            // find returns false when it hit either the deadline or the cap; reaching the cap
            // counts as Matches, anything else as Time.
            if (!whole)
                stop_ = matches_.size() >= limits_.matches ? SearchStop::Matches : SearchStop::Time;
        },
        [&](const ItemRef& line) { return lineSaved(project_, line); });
    spent_ += std::chrono::steady_clock::now() - start;
    ++part_;
    // A part that finished but used the budget up stops the search only if parts remain, so a
    // search that covered everything is never reported as stopped.
    if (stop_ == SearchStop::None && part_ < parts_ && spent_ >= budget)
        stop_ = SearchStop::Time;
    // Jumping to the end makes over() true, so over() alone cannot tell a finished search from a
    // stopped one; stopped() does.
    if (stop_ != SearchStop::None)
        part_ = parts_;
    return !over();
}

// The deadline is checked only after a step, so at least one part runs even when `until` has
// already passed; kNoDeadline runs to the end.
bool ProjectSearch::stepUntil(std::chrono::steady_clock::time_point until) {
    while (step())
        if (until != kNoDeadline && std::chrono::steady_clock::now() >= until)
            break;
    return over();
}

// Unlike ProjectSearch, this has no time or match limit.
std::vector<TextMatch> FindInProject(const Project& project, const Pattern& pattern) {
    std::vector<TextMatch> out;
    forEachText(project, [&](const ItemRef& ref, FieldKey key, const std::string& text) {
        if (text.empty())
            return;
        for (const Span& span : pattern.find(text))
            out.push_back({ref, key, span});
    });
    return out;
}

namespace {

// Unchanged texts produce nothing; a text the field's rules reject becomes a refusal carrying the
// rule's message, and any other text becomes a change built by changeTo.
void offer(const Project& project, const ItemRef& ref, FieldKey key, const std::string& before,
           std::string after, bool labelled, Replacement& out) {
    if (after == before)
        return;
    if (std::string fault = textFault(key.field, after, labelled); !fault.empty())
        out.refused.push_back({ref, key, std::move(fault)});
    else
        out.changes.push_back(changeTo(project, ref, key, std::move(after)));
}

} // namespace

// checkReplacement runs first, so a replacement naming a missing group throws before any text is
// touched. One deadline covers the whole project.
Replacement ReplaceInProject(const Project& project, const Pattern& pattern, std::string_view replacement,
                             bool labelled, const SearchLimits& limits) {
    pattern.checkReplacement(replacement);
    Replacement out;
    const auto until = std::chrono::steady_clock::now() + budgetOf(limits.seconds);
    forEachText(project, [&](const ItemRef& ref, FieldKey key, const std::string& text) {
        if (text.empty() || out.stopped != SearchStop::None)
            return;
        // One byte past the field's longest: enough for the rules to refuse it.
        std::optional<std::string> after = pattern.replace(text, replacement, maxTextBytes(key.field), until);
        // replace gives nothing when the deadline passed; the stopped check above then skips every
        // later text.
        if (!after)
            out.stopped = SearchStop::Time;
        else
            offer(project, ref, key, text, std::move(*after), labelled, out);
    });
    // After a stop, both lists are emptied so that no partial replacement can be applied.
    if (out.stopped != SearchStop::None) {
        out.changes.clear();
        out.refused.clear();
    }
    return out;
}

// The field is read again, and nothing is returned when it no longer holds a text or the reference
// is outside the project's limits. The pattern is then run again, and the replacement happens only
// if a match with exactly the same span is still there.
Replacement ReplaceMatch(const Project& project, const Pattern& pattern, std::string_view replacement,
                         const TextMatch& match, bool labelled) {
    pattern.checkReplacement(replacement);
    Replacement out;
    const FieldValue value = readField(project, match.ref, match.key);
    const auto* text = std::get_if<std::string>(&value);
    if (!text || !isValid(project.limits(), match.ref, match.key))
        return out;
    for (const Span& span : pattern.find(*text))
        if (span == match.span) {
            offer(project, match.ref, match.key, *text, pattern.replaceAt(*text, replacement, span.begin),
                  labelled, out);
            break;
        }
    return out;
}

std::string fieldWhere(const Project& project, const ItemRef& ref, const FieldId& id) {
    const bool wholeConversation = id.extra == ExtraField::ConversationActive;
    Problem at;
    at.ref = ref;
    at.key = id.key;
    std::string where;
    if (!wholeConversation) {
        where = problemWhere(at, project);
    } else {
        // The conversation without a line of it.
        const ProblemLocation w = locateProblem(at, project);
        where = w.systemName.empty() ? "system " + std::to_string(w.system) : w.systemName;
        where += w.system == 0 && w.mission < 4 ? "" : ", mission " + std::to_string(w.mission + 1);
        where += ", " + w.conversation;
    }
    // problemWhere knows only catalogue fields, so an extra value's own name is appended.
    if (id.extra != ExtraField::None)
        where += ", " + fieldIdName(id);
    return where;
}

// The field must still hold a text, since std::get throws otherwise. The span is clamped so that
// begin <= end <= size, so a span past a now shorter text shows empty brackets instead of throwing
// from substr.
std::string matchLine(const Project& project, const TextMatch& match) {
    const FieldValue value = readField(project, match.ref, match.key);
    const std::string& text = std::get<std::string>(value);
    const size_t end = std::min(match.span.end, text.size());
    const size_t begin = std::min(match.span.begin, end);
    // As the JSON shows it: a text that is not UTF-8 read as Windows-1250,
    // and no byte of it reaches a terminal as a control byte.
    const bool utf8 = isValidUtf8(text);
    // Each piece is converted on its own; Windows-1250 has one byte per character, so cutting it
    // at the span's byte offsets splits no character.
    auto shown = [utf8](std::string_view piece) {
        return utf8 ? std::string(piece) : windows1250ToUtf8(piece);
    };
    return printableText(validUtf8(fieldWhere(project, match.ref, FieldId{match.key})) + ": " +
                         shown(std::string_view(text).substr(0, begin)) + "[" +
                         shown(std::string_view(text).substr(begin, end - begin)) + "]" +
                         shown(std::string_view(text).substr(end)));
}

std::string refusalLine(const Project& project, const Refusal& refusal) {
    return fieldWhere(project, refusal.ref, FieldId{refusal.key}) + ": " + refusal.reason;
}

// mission is null for system-scoped references; begin and end are byte offsets into the raw text,
// which is written whole.
std::string matchesJson(const Project& project, const std::vector<TextMatch>& matches) {
    std::string out = "[";
    for (size_t i = 0; i < matches.size(); ++i) {
        const TextMatch& m = matches[i];
        const FieldId id{m.key};
        const FieldValue value = readField(project, m.ref, m.key);
        const std::string& text = std::get<std::string>(value);
        // Each object starts on its own line with one space of indent; an empty list gives "[]"
        // and a newline.
        out += i ? ",\n " : "\n ";
        out += "{\"system\": " + std::to_string(m.ref.system);
        out += ", \"mission\": ";
        out += m.ref.scope == Scope::System ? std::string("null") : std::to_string(m.ref.mission);
        out += ", \"item\": ";
        const std::string item = itemWords(m.ref, id);
        if (item.empty())
            out += "null";
        else
            appendJsonString(out, item);
        out += ", \"field\": ";
        appendJsonString(out, fieldIdName(id));
        out += ", \"begin\": " + std::to_string(m.span.begin);
        out += ", \"end\": " + std::to_string(m.span.end);
        out += ", \"text\": ";
        appendJsonString(out, text);
        out += ", \"where\": ";
        appendJsonString(out, fieldWhere(project, m.ref, id));
        out += "}";
    }
    out += matches.empty() ? "]\n" : "\n]\n";
    return out;
}

} // namespace sl

#include "core/search/Search.h"

#include "core/check/Check.h"
#include "core/editing/TextRules.h"
#include "core/project/Project.h"
#include "core/util/Text.h"

#include <cstdio>

namespace sl {

void forEachText(const Project& project,
                 const std::function<void(const ItemRef&, FieldKey, const std::string&)>& visit) {
    FieldWalk walk = walkOf(project);
    walk.textsOnly = true;
    // The catalogue hands out the field itself, so no text is copied on the way.
    auto& p = const_cast<Project&>(project);
    forEachField(
        walk,
        [&](const ItemRef& ref, const FieldId& id) {
            if (const ValueView v = valueOf(project, ref, id); v.kind == ValueView::Kind::Text)
                if (const std::string* text = textField(p, ref, id.key))
                    visit(ref, id.key, *text);
        },
        [&](const ItemRef& line) { return lineSaved(project, line); });
}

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

Replacement ReplaceInProject(const Project& project, const Pattern& pattern, std::string_view replacement,
                             bool labelled) {
    pattern.checkReplacement(replacement);
    Replacement out;
    forEachText(project, [&](const ItemRef& ref, FieldKey key, const std::string& text) {
        if (!text.empty() && pattern.matches(text))
            offer(project, ref, key, text, pattern.replace(text, replacement), labelled, out);
    });
    return out;
}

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
    if (id.extra != ExtraField::None)
        where += ", " + fieldIdName(id);
    return where;
}

std::string matchLine(const Project& project, const TextMatch& match) {
    const FieldValue value = readField(project, match.ref, match.key);
    const std::string& text = std::get<std::string>(value);
    const size_t end = std::min(match.span.end, text.size());
    const size_t begin = std::min(match.span.begin, end);
    return fieldWhere(project, match.ref, FieldId{match.key}) + ": " + text.substr(0, begin) + "[" +
           text.substr(begin, end - begin) + "]" + text.substr(end);
}

std::string refusalLine(const Project& project, const Refusal& refusal) {
    return fieldWhere(project, refusal.ref, FieldId{refusal.key}) + ": " + refusal.reason;
}

std::string matchesJson(const Project& project, const std::vector<TextMatch>& matches) {
    std::string out = "[";
    for (size_t i = 0; i < matches.size(); ++i) {
        const TextMatch& m = matches[i];
        const FieldId id{m.key};
        const FieldValue value = readField(project, m.ref, m.key);
        const std::string& text = std::get<std::string>(value);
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

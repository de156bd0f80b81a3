#include "core/search/Compare.h"

#include "core/project/Project.h"
#include "core/search/Search.h"

#include <cstdio>

namespace sl {

namespace {

std::optional<FieldValue> held(const ValueView& v) {
    switch (v.kind) {
    case ValueView::Kind::Number:
        return FieldValue(v.number);
    case ValueView::Kind::Text:
        return FieldValue(std::string(v.text));
    case ValueView::Kind::Absent:
        break;
    }
    return std::nullopt;
}

void appendJsonValue(std::string& out, const std::optional<FieldValue>& v) {
    if (!v)
        out += "null";
    else if (const auto* n = std::get_if<int32_t>(&*v))
        out += std::to_string(*n);
    else
        appendJsonString(out, std::get<std::string>(*v));
}

} // namespace

std::vector<Difference> CompareProjects(const Project& before, const Project& after) {
    std::vector<Difference> out;
    forEachField(
        walkOf(before, after),
        [&](const ItemRef& ref, const FieldId& id) {
            const ValueView a = valueOf(before, ref, id);
            const ValueView b = valueOf(after, ref, id);
            if (!(a == b))
                out.push_back({ref, id, held(a), held(b)});
        },
        [&](const ItemRef& line) { return lineSaved(before, line) || lineSaved(after, line); });
    return out;
}

std::string valueText(const std::optional<FieldValue>& value) {
    if (!value)
        return "(none)";
    if (const auto* n = std::get_if<int32_t>(&*value))
        return std::to_string(*n);
    std::string out = "\"";
    for (unsigned char c : std::get<std::string>(*value)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string differenceLine(const Project& after, const Difference& d) {
    std::string where = fieldWhere(after, d.ref, d.id);
    return where + ": " + valueText(d.before) + " -> " + valueText(d.after);
}

std::string differencesJson(const Project& after, const std::vector<Difference>& differences) {
    std::string out = "[";
    for (size_t i = 0; i < differences.size(); ++i) {
        const Difference& d = differences[i];
        out += i ? ",\n " : "\n ";
        out += "{\"system\": " + std::to_string(d.ref.system);
        out += ", \"mission\": ";
        out += d.ref.scope == Scope::System || d.ref.scope == Scope::CampaignSystem
                   ? std::string("null")
                   : std::to_string(d.ref.mission);
        out += ", \"item\": ";
        const std::string item = itemWords(d.ref, d.id);
        if (item.empty())
            out += "null";
        else
            appendJsonString(out, item);
        out += ", \"field\": ";
        appendJsonString(out, fieldIdName(d.id));
        out += ", \"old\": ";
        appendJsonValue(out, d.before);
        out += ", \"new\": ";
        appendJsonValue(out, d.after);
        out += ", \"where\": ";
        appendJsonString(out, fieldWhere(after, d.ref, d.id));
        out += "}";
    }
    out += differences.empty() ? "]\n" : "\n]\n";
    return out;
}

} // namespace sl

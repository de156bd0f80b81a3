#include "core/search/Compare.h"

#include "core/project/Project.h"
#include "core/search/Search.h"
#include "core/util/Text.h"

#include <cstdint>
#include <cstdio>
#include <memory>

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

// Records that are equal as a whole hold equal values, when both projects
// save the same fields: most of two versions of a project is the same, and
// comparing whole missions and conversations first skips nearly every field.
class SameRecords {
public:
    SameRecords(const Project& a, const Project& b) : a_(a), b_(b) {
        const Limits& la = a.limits();
        const Limits& lb = b.limits();
        usable_ = a.family() == b.family() && la.MaxSystem == lb.MaxSystem &&
                  la.MaxMission == lb.MaxMission && la.MaxWeypoint == lb.MaxWeypoint &&
                  la.MaxShipSlot == lb.MaxShipSlot && la.MaxFlightPlan == lb.MaxFlightPlan &&
                  la.MaxBriefing == lb.MaxBriefing &&
                  la.MaxBriefingConversation == lb.MaxBriefingConversation;
    }

    bool same(const ItemRef& ref) {
        if (!usable_ || ref.system < 0 || ref.system >= kSystemCapacity || ref.mission < 0 ||
            ref.mission >= kMissionCapacity)
            return false;
        const auto s = static_cast<size_t>(ref.system), m = static_cast<size_t>(ref.mission);
        switch (ref.scope) {
        case Scope::MissionInfo:
        case Scope::NavPoint:
        case Scope::FlightPlan:
        case Scope::ShipSlot:
        case Scope::MapEntry:
            return memo(mission_[s][m], [&] {
                return a_.module->mission(ref.system, ref.mission) ==
                       b_.module->mission(ref.system, ref.mission);
            });
        case Scope::CampaignMission:
            return a_.campaign->mission(ref.system, ref.mission) ==
                   b_.campaign->mission(ref.system, ref.mission);
        case Scope::DialogLine: {
            const int c = ref.item / kDialogLineCapacity;
            if (c < 0 || c >= kConversationCapacity)
                return false;
            return memo(conversation_[s][m][static_cast<size_t>(c)], [&] {
                return a_.briefing->conversation(ref.system, ref.mission, c) ==
                       b_.briefing->conversation(ref.system, ref.mission, c);
            });
        }
        default:
            return false;
        }
    }

private:
    // 0 not known yet, 1 different, 2 the same.
    template <class F> static bool memo(uint8_t& slot, F&& equal) {
        if (slot == 0)
            slot = equal() ? 2 : 1;
        return slot == 2;
    }
    const Project& a_;
    const Project& b_;
    bool usable_ = false;
    uint8_t mission_[kSystemCapacity][kMissionCapacity] = {};
    uint8_t conversation_[kSystemCapacity][kMissionCapacity][kConversationCapacity] = {};
};

} // namespace

std::vector<Difference> CompareProjects(const Project& before, const Project& after) {
    std::vector<Difference> out;
    auto same = std::make_unique<SameRecords>(before, after);
    forEachField(
        walkOf(before, after),
        [&](const ItemRef& ref, const FieldId& id) {
            if (same->same(ref))
                return;
            const ValueView a = valueOf(before, ref, id);
            const ValueView b = valueOf(after, ref, id);
            if (!(a == b))
                out.push_back({ref, id, held(a), held(b)});
        },
        [&](const ItemRef& line) {
            return !same->same(line) && (lineSaved(before, line) || lineSaved(after, line));
        });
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

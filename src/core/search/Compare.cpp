/*
 * Lists the field values that differ between two projects and formats them for reading and as
 * JSON. CompareProjects walks the fields of both projects with forEachField. For each field it
 * first asks a shared SameRecords object whether the whole record holding it is equal in both
 * projects, and only otherwise compares the two field values. Each difference keeps both values,
 * with an absent value as nullopt. shownValue turns a number into the entry text its page would
 * show, using the list built by listOf and the entry picked by entryOf.
 */
#include "core/search/Compare.h"

#include "core/editing/ListRules.h"
#include "core/editing/MissionRules.h"
#include "core/project/Project.h"
#include "core/search/Search.h"
#include "core/util/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace sl {

namespace {

// Absent becomes nullopt, which valueText prints as "(none)" and the JSON as null; a text is
// copied out of its view.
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
    // Whole-record equality is used only when both projects have the same family and every one of
    // these limits.
    SameRecords(const Project& a, const Project& b) : a_(a), b_(b) {
        const Limits& la = a.limits();
        const Limits& lb = b.limits();
        usable_ = a.family() == b.family() && la.MaxSystem == lb.MaxSystem &&
                  la.MaxMission == lb.MaxMission && la.MaxWeypoint == lb.MaxWeypoint &&
                  la.MaxShipSlot == lb.MaxShipSlot && la.MaxFlightPlan == lb.MaxFlightPlan &&
                  la.MaxBriefing == lb.MaxBriefing &&
                  la.MaxBriefingConversation == lb.MaxBriefingConversation;
    }

    // A false answer only means the fields are compared one by one, so unknown scopes and
    // out-of-range refs return false.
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
        // Campaign missions are compared every time, without a memo slot.
        case Scope::CampaignMission:
            return a_.campaign->mission(ref.system, ref.mission) ==
                   b_.campaign->mission(ref.system, ref.mission);
        case Scope::DialogLine: {
            // Dialog line items are numbered across conversations: item c * kDialogLineCapacity +
            // k is line k of conversation c.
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
    // One zeroed memo slot per mission and per conversation, so each whole comparison runs at most
    // once per walk.
    uint8_t mission_[kSystemCapacity][kMissionCapacity] = {};
    uint8_t conversation_[kSystemCapacity][kMissionCapacity][kConversationCapacity] = {};
};

// A list as a page fills it: the entries, then "None" where the page adds it.
struct ShownList {
    std::vector<std::string> entries;
    bool withNone = false;
};

// The entries are copied so the appended "None" stays local. Example: two entries with withNone,
// value 2 gives "None" and value 5 gives nothing.
std::optional<std::string> entryOf(const ShownList& list, int32_t value) {
    std::vector<std::string> entries = list.entries;
    if (list.withNone)
        entries.emplace_back("None");
    // -1 is shown as the first entry that stands for no value, or not at all.
    if (value == -1) {
        for (const std::string& e : entries)
            if (standsForNoValue(e))
                return e;
        return std::nullopt;
    }
    if (value < 0 || static_cast<size_t>(value) >= entries.size())
        return std::nullopt;
    const std::string& e = entries[static_cast<size_t>(value)];
    // An unnamed nav point says nothing by its name: its number does.
    if (e.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    return e;
}

std::vector<std::string> slotEntries(const Project& p, const Mission& mission) {
    std::vector<std::string> out;
    // One entry per slot up to the project's limit, capped by the array capacity, so an entry's
    // index is its slot number.
    for (int k = 0; k <= std::min(p.limits().MaxShipSlot, kShipSlotCapacity - 1); ++k)
        out.push_back(
            slotLabel(k, shipTypeLabel(p.profile, mission.Ships[static_cast<size_t>(k)].ShipIndex)));
    return out;
}

std::vector<std::string> navEntries(const Project& p, const Mission& mission) {
    std::vector<std::string> out;
    for (int n = 0; n <= std::min(p.limits().MaxWeypoint, kNavPointCapacity - 1); ++n)
        out.push_back(mission.Spheres[static_cast<size_t>(n)].Name);
    return out;
}

// The list a field's page shows its value in; nothing for a number box.
std::optional<ShownList> listOf(const Project& p, const ItemRef& ref, Field field) {
    const ValueLists& v = p.profile.lists;
    // A ref outside the mission ranges gets no mission, and each list built from a mission then
    // yields nothing.
    const bool inMission =
        ref.system >= 0 && ref.system < kSystemCapacity && ref.mission >= 0 && ref.mission < kMissionCapacity;
    const Mission* mission = inMission ? &p.module->mission(ref.system, ref.mission) : nullptr;
    switch (field) {
    case Field::NavShipType:
    case Field::ShipIndex:
        return ShownList{shipTypeEntries(p.profile), true};
    case Field::NavShip:
    case Field::YourShip:
    case Field::Convoy:
    case Field::TakeoffShip:
    case Field::LandingShip:
    case Field::WingLeader:
    case Field::FlightLeader:
        if (!mission)
            return std::nullopt;
        return ShownList{slotEntries(p, *mission), true};
    case Field::TriggerAction:
        return ShownList{v.Triggers, true};
    case Field::TriggerSphere:
    case Field::InitialSphere:
        if (!mission)
            return std::nullopt;
        // Only a trigger's list offers "None"; the initial nav point list does not.
        return ShownList{navEntries(p, *mission), field == Field::TriggerSphere};
    case Field::FlightObjective:
        return ShownList{v.Objective, true};
    case Field::FlightTarget: {
        if (!mission || ref.item < 0 || ref.item >= kFlightPlanCapacity)
            return std::nullopt;
        const int o = mission->FlightPath[static_cast<size_t>(ref.item)].Objective;
        // An objective equal to the list size is the "None" that the objective list appends.
        // Example: with five objectives, o = 5 counts as none.
        const bool none = o == static_cast<int>(v.Objective.size()) ||
                          (o >= 0 && o < static_cast<int>(v.Objective.size()) &&
                           readsNone(v.Objective[static_cast<size_t>(o)]));
        switch (objectiveTarget(o, none)) {
        case ObjectiveTarget::NavPointList:
            return ShownList{navEntries(p, *mission), false};
        case ObjectiveTarget::ShipList:
            return ShownList{slotEntries(p, *mission), true};
        case ObjectiveTarget::Hidden:
            break;
        }
        return std::nullopt;
    }
    case Field::Target: {
        if (!mission || ref.item < 0 || ref.item >= kShipSlotCapacity)
            return std::nullopt;
        // The list depends on the ship's MissionType; any other control shows no entry.
        switch (targetControlWhenShown(mission->Ships[static_cast<size_t>(ref.item)].MissionType)) {
        case TargetControl::ShipList:
            return ShownList{slotEntries(p, *mission), true};
        case TargetControl::NavPointList:
            return ShownList{navEntries(p, *mission), false};
        default:
            return std::nullopt;
        }
    }
    case Field::MissionType:
        return ShownList{v.Orders, true};
    case Field::Side:
        return ShownList{v.Sides, false};
    case Field::PilotLevel:
        return ShownList{v.Pilot, false};
    case Field::Formation:
        return ShownList{v.Formation, true};
    case Field::FormationSlot:
        return ShownList{v.FormationSlot, false};
    case Field::Character:
        return ShownList{v.Character, false};
    case Field::Wingman:
        return ShownList{v.Wingman, false};
    case Field::SuccessSeries:
    case Field::FailureSeries: {
        // "None" in front, then the systems by the project's names.
        ShownList systems{{"None"}, false};
        for (int s = 1; s <= std::min(p.limits().MaxSystem, kSystemCapacity - 1); ++s)
            systems.entries.push_back(p.module->Systems[static_cast<size_t>(s)].Header.Name);
        return systems;
    }
    case Field::SuccessShip:
    case Field::FailureShip:
        return ShownList{v.ShipAlliance, true};
    case Field::LeftSeat:
    case Field::RightSeat:
        return ShownList{v.Bar, true};
    case Field::Medal:
        return ShownList{v.Medal, false};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> shownValue(const Project& project, const ItemRef& ref, const FieldId& id,
                                      const std::optional<FieldValue>& value) {
    // Only the plain numbers of ordinary fields get a shown value; texts, absent values, extra
    // fields and Field::Count give nothing.
    const int32_t* number = value ? std::get_if<int32_t>(&*value) : nullptr;
    if (!number || id.extra != ExtraField::None || id.key.field == Field::Count)
        return std::nullopt;
    // SpeedSize has no list: its stored number is converted by speedShown instead.
    if (id.key.field == Field::SpeedSize)
        return std::to_string(speedShown(*number));
    if (const std::optional<ShownList> list = listOf(project, ref, id.key.field))
        return entryOf(*list, *number);
    return std::nullopt;
}

std::vector<Difference> CompareProjects(const Project& before, const Project& after) {
    std::vector<Difference> out;
    // Both callbacks share one SameRecords, so a record already found equal or different is not
    // compared again for the next field.
    auto same = std::make_unique<SameRecords>(before, after);
    forEachField(
        walkOf(before, after),
        [&](const ItemRef& ref, const FieldId& id) {
            // A record equal as a whole cannot hold a differing field, so its fields are skipped.
            if (same->same(ref))
                return;
            const ValueView a = valueOf(before, ref, id);
            const ValueView b = valueOf(after, ref, id);
            if (!(a == b))
                out.push_back({ref, id, held(a), held(b)});
        },
        [&](const ItemRef& line) {
            // Answers false for a line whose record is the same in both projects, or that neither
            // project saves.
            return !same->same(line) && (lineSaved(before, line) || lineSaved(after, line));
        });
    return out;
}

std::string valueText(const std::optional<FieldValue>& value) {
    if (!value)
        return "(none)";
    if (const auto* n = std::get_if<int32_t>(&*value))
        return std::to_string(*n);
    // Example: a"b with a tab before the b prints as "a\"\x09b"; bytes from 0x80 up are copied as
    // they are.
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
    // Example: "<where>: 3 -> 5", with "(none)" on the side where the value is absent.
    std::string where = fieldWhere(after, d.ref, d.id);
    return where + ": " + valueText(d.before) + " -> " + valueText(d.after);
}

std::string differencesJson(const Project& after, const std::vector<Difference>& differences) {
    std::string out = "[";
    for (size_t i = 0; i < differences.size(); ++i) {
        const Difference& d = differences[i];
        // Each object starts on a line of its own after one blank; an empty list gives "[]" and a
        // newline.
        out += i ? ",\n " : "\n ";
        out += "{\"system\": " + std::to_string(d.ref.system);
        out += ", \"mission\": ";
        // System-level scopes have no mission, so it is written as null.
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

#include "core/projectfiles/RecordForms.h"

#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <span>

namespace sl {

std::vector<std::string> splitRecord(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::string current;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            current.push_back(c);
            if (c == quote) {
                if (i + 1 < text.size() && text[i + 1] == quote)
                    current.push_back(text[++i]);
                else
                    quote = 0;
            }
            continue;
        }
        if (c == separator || c == '\r' || c == '\n') {
            if (!current.empty())
                fields.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (c == '"' || c == '\'')
            quote = c;
        current.push_back(c);
    }
    if (!current.empty())
        fields.push_back(std::move(current));
    return fields;
}

namespace {

constexpr std::string_view kBarEscape = "&#124;";

void appendRecordText(std::string& out, std::string_view text, TextField at) {
    if (isAllBlank(text)) {
        out += "empty";
        return;
    }
    if (at == TextField::First)
        while (isBlank(text.front()))
            text.remove_prefix(1);
    if (at == TextField::Last)
        while (isBlank(text.back()))
            text.remove_suffix(1);
    // Runs without a character to replace are copied whole.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '|' && c != '\r' && c != '\n')
            continue;
        out.append(text.substr(run, i - run));
        if (c == '"')
            out += '\'';
        else if (c == '|')
            out += kBarEscape;
        else
            out += ' ';
        run = i + 1;
    }
    out.append(text.substr(run));
}

} // namespace

std::string recordText(std::string_view text, TextField at) {
    std::string out;
    appendRecordText(out, text, at);
    return out;
}

// The index in the error is the first one missing, which is the count found.
LoadError tooFewFields(std::string_view field, size_t found, size_t expected) {
    return LoadError(ErrorKind::TooFewFields,
                     {std::to_string(found), std::string(field), std::to_string(expected)});
}

LoadError tooFewNumbers(std::string_view field, size_t found, size_t expected) {
    return LoadError(ErrorKind::TooFewNumbers,
                     {std::to_string(found), std::string(field), std::to_string(expected)});
}

namespace {

constexpr std::string_view kBarGuard = "\x01";

// The fields of each record kind, by position, as a designer knows them.
using FieldNames = std::span<const std::string_view>;
constexpr std::string_view kSl1SphereFields[] = {"Name",        "Wave",      "Center",    "Radius",
                                                 "Trigger 1",   "Trigger 2", "Trigger 3", "Trigger 4",
                                                 "ShipIndexes", "Ships"};
constexpr std::string_view kSl2SphereFields[] = {
    "Name",      "Wave",      "Center",   "Radius",      "Unknown1",    "Unknown2",  "Trigger 1", "Trigger 2",
    "Trigger 3", "Trigger 4", "Unknowns", "ShipIndexes", "ShipClasses", "ShipTypes", "Ships"};
constexpr std::string_view kSl1ShipFields[] = {
    "ShipIndex", "Side",        "FlightLeader",  "Unknown1",   "MissionType", "Sphere",
    "Position",  "Orientation", "FormationSlot", "SpeedSize",  "Unknown3",    "PilotLevel",
    "Unknown4",  "Unknown5",    "Status",        "WingLeader", "Formation",   "Target"};
constexpr std::string_view kSl2ShipFields[] = {
    "Name",        "AlternateShip", "ShipIndex",  "ShipType",    "Side",          "FlightLeader", "Unknown1",
    "MissionType", "Sphere",        "Position",   "Orientation", "FormationSlot", "SpeedSize",    "Unknown3",
    "PilotLevel",  "Status",        "WingLeader", "Formation",   "Target",        "Character"};
constexpr std::string_view kFlightPlanFields[] = {"Objective", "Target", "Text"};
constexpr std::string_view kMapFields[] = {"Unknown1", "Position", "Unknowns", "Label", "Enabled"};

// Parsed fields of one record line. A line that ends too early gives the list
// index error, followed by the missing field and how many the line should have.
class Fields {
public:
    Fields(std::string_view value, bool labelled, std::initializer_list<std::string_view> labels,
           FieldNames names)
        : names_(names) {
        std::string s = removeChars(value, "[]");
        if (labelled) {
            for (std::string_view label : labels)
                s = removeAll(s, label);
            s = replaceAll(s, kBarEscape, kBarGuard);
            s = replaceAll(s, ";", "|");
        }
        s = replaceAll(s, "'", "ZNACZEK");
        fields_ = splitRecord(s, '|');
    }

    const std::string& field(size_t i) const {
        if (i >= fields_.size())
            throw tooFewFields(name(i), fields_.size(), names_.size());
        return fields_[i];
    }

    int32_t integer(size_t i) const { return toInt(field(i)); }

    template <size_t N> void list(size_t i, std::array<int32_t, N>& out, size_t count = N) const {
        listInto(i, out.data(), std::min(count, N));
    }

    void listInto(size_t i, int32_t* out, size_t count) const {
        const auto pieces = splitRecord(field(i), ',');
        for (size_t k = 0; k < count; ++k) {
            if (k >= pieces.size())
                throw tooFewNumbers(name(i), pieces.size(), count);
            out[k] = toInt(pieces[k]);
        }
    }

    Vec3 vec(size_t i) const {
        std::array<int32_t, 3> v{};
        list(i, v);
        return {v[0], v[1], v[2]};
    }

    TriggerPair trigger(size_t i) const {
        std::array<int32_t, 2> v{};
        list(i, v);
        return {v[0], v[1]};
    }

    // Apostrophes back, the placeholder removed (or replaced).
    std::string text(size_t i, std::string_view emptyReplacement = {}) const {
        std::string s = replaceAll(field(i), "ZNACZEK", "'");
        s = replaceAll(s, "empty", emptyReplacement);
        return replaceAll(s, kBarGuard, kBarEscape);
    }

private:
    std::string_view name(size_t i) const { return i < names_.size() ? names_[i] : std::string_view("?"); }

    static int32_t toInt(const std::string& piece) {
        auto v = parseInt(piece);
        if (!v)
            throw LoadError::invalidInteger(replaceAll(piece, "ZNACZEK", "'"));
        return *v;
    }

    std::vector<std::string> fields_;
    FieldNames names_;
};

const std::initializer_list<std::string_view> kSphereLabels = {
    "Name:",  "Wave:",  "Center:", "Radius:", "Triggers:", "Types:",
    "Ships:", "Unkn2:", "Unkn1:",  "Unkns:",  "Indexes:",  "Classes:"};
const std::initializer_list<std::string_view> kShipLabels = {
    "Side:",        "FlightLeader:", "Unkn1:",         "MissionType:", "Sphere:",    "Position:",
    "Orientation:", "Type:",         "FormationSlot:", "Speed/Size:",  "Unkn3:",     "Pilot:",
    "Unkn4:",       "Unkn5:",        "Status:",        "WingLeader:",  "Formation:", "Target:",
    "Name:",        "AltShip:",      "Index:",         "Character:"};
const std::initializer_list<std::string_view> kFlightPlanLabels = {"Objective:", "Target:", "Text:"};
const std::initializer_list<std::string_view> kMapLabels = {
    "Unkn1:", "Position:", "Unkns:", "Label:", "Enabled:"};

// Writers append to one string: a project holds tens of thousands of record
// lines, and building each from temporaries costs more than the rest of a save.
void appendInt(std::string& out, int32_t v) {
    if (v >= 0 && v < 10) { // most numbers in record lines
        out += static_cast<char>('0' + v);
        return;
    }
    char buf[12];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void appendVec(std::string& out, const Vec3& v) {
    appendInt(out, v.X);
    out += ',';
    appendInt(out, v.Y);
    out += ',';
    appendInt(out, v.Z);
}

template <size_t N>
void appendList(std::string& out, const std::array<int32_t, N>& values, size_t count = N) {
    for (size_t i = 0; i < count; ++i) {
        if (i)
            out += ',';
        appendInt(out, values[i]);
    }
}

void appendTriggers(std::string& out, const std::array<TriggerPair, 4>& t) {
    out += '[';
    for (size_t i = 0; i < t.size(); ++i) {
        if (i)
            out += '|';
        appendInt(out, t[i].Action);
        out += ", ";
        appendInt(out, t[i].Sphere);
    }
    out += ']';
}

// "|" and the number, for the fields after the first.
void appendField(std::string& out, int32_t v) {
    out += '|';
    appendInt(out, v);
}

} // namespace

std::string writeSphereLine(const MissionSphereItem& n, GameFamily family) {
    std::string out;
    out.reserve(n.Name.size() + 192);
    appendRecordText(out, n.Name, TextField::First);
    appendField(out, n.Wave);
    out += '|';
    appendVec(out, n.Center);
    appendField(out, n.Radius);
    out += '|';
    if (family == GameFamily::Sl1) {
        appendTriggers(out, n.Triggers);
        out += "|[ ";
        appendList(out, n.ShipIndexes, 2);
        out += "]|[ ";
        appendList(out, n.Ships);
        out += ']';
        return out;
    }
    appendInt(out, n.Unknown1);
    appendField(out, n.Unknown2);
    out += '|';
    appendTriggers(out, n.Triggers);
    out += "|[";
    appendList(out, n.Unknowns);
    out += "]|[";
    appendList(out, n.ShipIndexes);
    out += "]|[";
    appendList(out, n.ShipClasses);
    out += "]|[";
    appendList(out, n.ShipTypes);
    out += "]|[ ";
    appendList(out, n.Ships);
    out += ']';
    return out;
}

std::string writeShipLine(const MissionShipItem& k, GameFamily family) {
    std::string out;
    if (family == GameFamily::Sl1) {
        out.reserve(160);
        appendInt(out, k.ShipIndex);
        for (int32_t v : {k.Side, k.FlightLeader, k.Unknown1, k.MissionType, k.Sphere})
            appendField(out, v);
    } else {
        out.reserve(k.Name.size() + 192);
        appendRecordText(out, k.Name, TextField::First);
        for (int32_t v : {k.AlternateShip, k.ShipIndex, k.ShipType, k.Side, k.FlightLeader, k.Unknown1,
                          k.MissionType, k.Sphere})
            appendField(out, v);
    }
    out += '|';
    appendVec(out, k.Position);
    out += '|';
    appendVec(out, k.Orientation);
    if (family == GameFamily::Sl1) {
        for (int32_t v : {k.FormationSlot, k.SpeedSize, k.Unknown3, k.PilotLevel, k.Unknown4, k.Unknown5,
                          k.Status, k.WingLeader, k.Formation, k.Target})
            appendField(out, v);
    } else {
        for (int32_t v : {k.FormationSlot, k.SpeedSize, k.Unknown3, k.PilotLevel, k.Status, k.WingLeader,
                          k.Formation, k.Target, k.Character})
            appendField(out, v);
    }
    return out;
}

std::string writeFlightPlanLine(const MissionFlightPathItem& e) {
    std::string out;
    appendInt(out, e.Objective);
    appendField(out, e.Target);
    out += '|';
    appendRecordText(out, e.Text, TextField::Last);
    return out;
}

std::string writeMapLine(const MissionMapItem& q) {
    std::string out;
    appendInt(out, q.Unknown1);
    out += '|';
    appendVec(out, q.Position);
    out += "|[";
    appendList(out, q.Unknowns);
    out += "]|";
    appendRecordText(out, q.Label, TextField::Middle);
    out += q.Enabled ? "|True" : "|False";
    return out;
}

void readSphereLine(std::string_view value, GameFamily family, bool labelled, MissionSphereItem& n) {
    Fields f(value, labelled, kSphereLabels,
             family == GameFamily::Sl1 ? FieldNames(kSl1SphereFields) : FieldNames(kSl2SphereFields));
    MissionSphereItem r = n;
    r.Name = f.text(0);
    r.Wave = f.integer(1);
    r.Center = f.vec(2);
    r.Radius = f.integer(3);
    if (family == GameFamily::Sl1) {
        for (size_t t = 0; t < 4; ++t)
            r.Triggers[t] = f.trigger(4 + t);
        f.list(8, r.ShipIndexes, 2);
        f.list(9, r.Ships);
    } else {
        r.Unknown1 = f.integer(4);
        r.Unknown2 = f.integer(5);
        for (size_t t = 0; t < 4; ++t)
            r.Triggers[t] = f.trigger(6 + t);
        f.list(10, r.Unknowns);
        f.list(11, r.ShipIndexes);
        f.list(12, r.ShipClasses);
        f.list(13, r.ShipTypes);
        f.list(14, r.Ships);
    }
    n = std::move(r);
}

void readShipLine(std::string_view value, GameFamily family, bool labelled, MissionShipItem& k) {
    Fields f(value, labelled, kShipLabels,
             family == GameFamily::Sl1 ? FieldNames(kSl1ShipFields) : FieldNames(kSl2ShipFields));
    MissionShipItem r = k;
    if (family == GameFamily::Sl1) {
        r.ShipIndex = f.integer(0);
        r.Side = f.integer(1);
        r.FlightLeader = f.integer(2);
        r.Unknown1 = f.integer(3);
        r.MissionType = f.integer(4);
        r.Sphere = f.integer(5);
        r.Position = f.vec(6);
        r.Orientation = f.vec(7);
        r.FormationSlot = f.integer(8);
        r.SpeedSize = f.integer(9);
        r.Unknown3 = f.integer(10);
        r.PilotLevel = f.integer(11);
        r.Unknown4 = f.integer(12);
        r.Unknown5 = f.integer(13);
        r.Status = f.integer(14);
        r.WingLeader = f.integer(15);
        r.Formation = f.integer(16);
        r.Target = f.integer(17);
    } else {
        r.Name = f.text(0, " ");
        r.AlternateShip = f.integer(1);
        r.ShipIndex = f.integer(2);
        r.ShipType = f.integer(3);
        r.Side = f.integer(4);
        r.FlightLeader = f.integer(5);
        r.Unknown1 = f.integer(6);
        r.MissionType = f.integer(7);
        r.Sphere = f.integer(8);
        r.Position = f.vec(9);
        r.Orientation = f.vec(10);
        r.FormationSlot = f.integer(11);
        r.SpeedSize = f.integer(12);
        r.Unknown3 = f.integer(13);
        r.PilotLevel = f.integer(14);
        r.Status = f.integer(15);
        r.WingLeader = f.integer(16);
        r.Formation = f.integer(17);
        r.Target = f.integer(18);
        r.Character = f.integer(19);
    }
    k = std::move(r);
}

void readFlightPlanLine(std::string_view value, bool labelled, MissionFlightPathItem& e) {
    Fields f(value, labelled, kFlightPlanLabels, kFlightPlanFields);
    MissionFlightPathItem r;
    r.Objective = f.integer(0);
    r.Target = f.integer(1);
    r.Text = f.text(2);
    e = std::move(r);
}

void readMapLine(std::string_view value, bool labelled, MissionMapItem& q) {
    Fields f(value, labelled, kMapLabels, kMapFields);
    MissionMapItem r;
    r.Unknown1 = f.integer(0);
    r.Position = f.vec(1);
    f.list(2, r.Unknowns);
    r.Label = f.text(3);
    std::string_view enabled = f.field(4);
    while (!enabled.empty() && isBlank(enabled.front()))
        enabled.remove_prefix(1);
    r.Enabled = toUpperAscii(enabled) == "TRUE";
    q = std::move(r);
}

std::string_view defaultSphereLine(GameFamily family) {
    if (family == GameFamily::Sl1)
        return "empty|0|0,0,0|0|[-1, 0|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1]";
    return "empty|0|0,0,0|0|103|110|[-1,-1|-1,-1|-1,-1|-1,-1]|[ 101,  99, 111, 103, 110, 105, 122, 101]|"
           "[-1,-1, 0]|[28532,8306,31092]|[25968,19968,25957]|[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]";
}

std::string_view defaultShipLine(GameFamily family, bool labelled) {
    if (family == GameFamily::Sl1) {
        if (!labelled)
            return "-1|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0";
        return "Type: -1; Side: 0; FlightLeader: -1; Unkn1:  0; MissionType:  0; Sphere: 0; Position:      "
               "0,     "
               "0,     0; Orientation:    0,   0,   0; FormationSlot: 0; Speed/Size:     0; Unkn3: 0; Pilot: "
               " 0; "
               "Unkn4:  0; Unkn5: 0; Status: 0; WingLeader: -1; Formation:  0; Target:  0";
    }
    if (!labelled)
        return "empty|0|0|0|0|-1|0|-1|0|0,0,0|0,0,0|0|0|3|0|8|-1|-1|0|0";
    return "Name:empty                 ; AltShip:  1; Index:  0; Type:  0; Side: 2; FlightLeader: -1; Unkn1: "
           " 0; "
           "MissionType: -1; Sphere:   0; Position:      0,     0,     0; Orientation:    0,   0,   0; "
           "FormationSlot: 0; Speed/Size:     0; Unkn3: 3; Pilot:  0; Status: 8; WingLeader: -1; Formation: "
           "-1; "
           "Target:  0; Character:  0";
}

std::string_view defaultFlightPlanLine(bool labelled) {
    return labelled ? "Objective: -1; Target:  0; Text:empty" : "-1|0|empty";
}

std::string_view defaultMapLine(bool labelled) {
    return labelled ? "Unkn1:  0; Position:      0,     0,     0; Unkns: [  0,  0,  0]; Label:empty; "
                      "Enabled: False"
                    : "0|0,     0,     0|[  0,  0,  0]|empty|False";
}

} // namespace sl

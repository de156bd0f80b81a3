/*
 * Reads and writes the record lines of a module (nav points, ships, flight plan entries and map
 * entries) through one table of FieldLayout entries per record kind and family. On reading,
 * LineFields rewrites the labelled form and splits the line at "|" with Splitter. readRecord then
 * converts every field into a number buffer and one text, and only afterwards commits them to the
 * item through member pointers or set callbacks. On writing, addRecord walks the same table and
 * emits each field's before text, its value and its after text into a LineWriter. Every family
 * other than Sl1 uses the Sl2 tables.
 */
#include "core/projectfiles/RecordForms.h"

#include "core/ini/LineWriter.h"
#include "core/util/LoadError.h"
#include "core/util/MemberOf.h"
#include "core/util/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace sl {

namespace {

inline bool isBracket(char c) {
    return c == '[' || c == ']';
}

// The split rule over a value's bytes, one field at a time as a view into
// them. With brackets skipped they count as removed beforehand: they neither
// end nor start anything, and a field made of brackets alone is empty. The
// views may still hold brackets; whoever reads a field skips them too.
class Splitter {
public:
    // apostropheQuotes lets an apostrophe open a quoted run as well as a double quote;
    // skipBrackets makes every bracket invisible to the rule.
    Splitter(std::string_view text, char separator, bool apostropheQuotes, bool skipBrackets)
        : text_(text), separator_(separator), apostropheQuotes_(apostropheQuotes),
          skipBrackets_(skipBrackets) {}

    // begin stays at n until a byte that is not a separator is met, so separators with nothing
    // between them give no field. A quoted run extends end over every byte, separators included,
    // up to its closing quote; an unclosed run takes the rest of the text. Example with "|" and no
    // quoting: "a||b|" gives "a", then "b", then false.
    bool next(std::string_view& field) {
        const size_t n = text_.size();
        size_t begin = n, end = n;
        char quote = 0;
        for (size_t i = pos_; i < n; ++i) {
            const char c = text_[i];
            if (skipBrackets_ && isBracket(c))
                continue;
            if (quote) {
                end = i + 1;
                if (c == quote) {
                    size_t j = i + 1;
                    // Brackets between a closing quote and a second quote are skipped, so a
                    // doubled quote with a bracket between its halves still counts as doubled.
                    while (skipBrackets_ && j < n && isBracket(text_[j]))
                        ++j;
                    if (j < n && text_[j] == quote)
                        end = (i = j) + 1; // doubled, it stays in the run
                    else
                        quote = 0;
                }
                continue;
            }
            // A separator outside a run ends the current field only if one has begun; pos_ makes
            // the next call resume just after it.
            if (c == separator_ || c == '\r' || c == '\n') {
                if (begin < n) {
                    pos_ = i + 1;
                    field = text_.substr(begin, end - begin);
                    return true;
                }
                continue;
            }
            // The opening quote character starts the field itself and stays in its view.
            if (c == '"' || (apostropheQuotes_ && c == '\''))
                quote = c;
            if (begin == n)
                begin = i;
            // end moves only on counted bytes, so brackets at either end of a field fall outside
            // its view while brackets inside it remain; with "," the text "[1],[2]" gives "1" and
            // "2".
            end = i + 1;
        }
        // The last field needs no separator after it: it is returned here, and the next call finds
        // nothing because pos_ is already at the end.
        pos_ = n;
        if (begin == n)
            return false;
        field = text_.substr(begin, end - begin);
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    char separator_;
    bool apostropheQuotes_;
    bool skipBrackets_;
};

std::string withoutBrackets(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (!isBracket(c))
            out += c;
    return out;
}

} // namespace

// Record lines quote with apostrophes too, and brackets here are ordinary bytes.
std::vector<std::string> splitRecord(std::string_view text, char separator) {
    std::vector<std::string> fields;
    Splitter split(text, separator, true, false);
    for (std::string_view field; split.next(field);)
        fields.emplace_back(field);
    return fields;
}

namespace {

// The written form of "|" inside a text, so a text never ends its field early.
constexpr std::string_view kBarEscape = "&#124;";

// Blank text returns before the trimming, so the trimming loops always meet a non-blank byte
// before the view runs empty.
void addRecordText(LineWriter& out, std::string_view text, TextField at) {
    if (isAllBlank(text)) {
        out.add("empty");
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
    // Example: the text a|"b" at Middle is written as a&#124;'b'; a CR LF pair becomes two blanks.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '|' && c != '\r' && c != '\n')
            continue;
        out.add(text.substr(run, i - run));
        if (c == '"')
            out.add('\'');
        else if (c == '|')
            out.add(kBarEscape);
        else
            out.add(' ');
        run = i + 1;
    }
    out.add(text.substr(run));
}

} // namespace

std::string recordText(std::string_view text, TextField at) {
    LineWriter out;
    addRecordText(out, text, at);
    return out.take();
}

// The index in the error is the first one missing, which is the count found.
LoadError tooFewFields(std::string_view field, size_t found, size_t expected) {
    return LoadError(ErrorKind::TooFewFields,
                     {std::to_string(found), std::string(field), std::to_string(expected)});
}

// Same argument order as tooFewFields: the count of numbers found comes first, then the field,
// then the count expected.
LoadError tooFewNumbers(std::string_view field, size_t found, size_t expected) {
    return LoadError(ErrorKind::TooFewNumbers,
                     {std::to_string(found), std::string(field), std::to_string(expected)});
}

namespace {

// In the labelled form ";" turns into "|", and "&#124;" itself holds a ";". LineFields swaps the
// escape for this byte before that step so it is not split, and readText turns the byte back into
// "&#124;".
constexpr std::string_view kBarGuard = "\x01";
// Apostrophes never open a quoted run in a record line. The reader once hid
// them behind this word and turned it back into an apostrophe, so the word
// still reads as one, in texts and in the numbers an error quotes.
constexpr std::string_view kApostropheWord = "ZNACZEK";

// One layout per record kind and family: the fields in line order with the
// name a designer knows them by, how each reads and how it is written.
enum class FieldKind : uint8_t { Number, Numbers, Text, Flag };

// count is the number of slots a field takes in readRecord's number buffer; both reading passes
// skip Text fields, so they take none. before is written for every field, after and comma only for
// Numbers fields.
template <typename Item> struct FieldLayout {
    std::string_view name;
    FieldKind kind = FieldKind::Number;
    uint8_t count = 1;                // numbers read and written
    std::string_view before = "|";    // written in front of the field
    std::string_view after = "";      // written after it; never a null view, as it is copied
    std::string_view comma = ",";     // between numbers
    int32_t Item::*integer = nullptr; // a Number: most fields, reached without a call
    // get fills and set reads exactly count values; they serve the Numbers and Flag fields, whose
    // integer pointer is null.
    void (*get)(const Item&, std::span<int32_t>) = nullptr;
    void (*set)(Item&, std::span<const int32_t>) = nullptr;
    std::string Item::*text = nullptr;
    TextField at = TextField::Middle;
    std::string_view emptyAs; // what the placeholder "empty" reads as
};

template <auto M> using ItemOf = RecordOf<M>;

// A single integer member. before is "|" by default and is given as "" for the first field of a
// line.
template <auto M>
constexpr FieldLayout<ItemOf<M>> number(std::string_view name, std::string_view before = "|") {
    FieldLayout<ItemOf<M>> f;
    f.name = name;
    f.before = before;
    f.integer = M;
    return f;
}

// Three numbers X, Y and Z, written as "x,y,z" with nothing around them.
template <auto M> constexpr FieldLayout<ItemOf<M>> vec(std::string_view name) {
    using Item = ItemOf<M>;
    FieldLayout<Item> f;
    f.name = name;
    f.kind = FieldKind::Numbers;
    f.count = 3;
    f.get = [](const Item& item, std::span<int32_t> out) {
        const Vec3& v = item.*M;
        out[0] = v.X;
        out[1] = v.Y;
        out[2] = v.Z;
    };
    f.set = [](Item& item, std::span<const int32_t> in) { item.*M = {in[0], in[1], in[2]}; };
    return f;
}

// The first `count` numbers of an array member.
template <auto M>
constexpr FieldLayout<ItemOf<M>> list(std::string_view name, std::string_view before, size_t count = 0) {
    using Item = ItemOf<M>;
    FieldLayout<Item> f;
    f.name = name;
    f.kind = FieldKind::Numbers;
    // A count of 0 takes the whole array through std::tuple_size. Only the first count elements
    // are written or read; the rest of the array is left alone on reading.
    f.count = static_cast<uint8_t>(
        count ? count : std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<const Item&>().*M)>>);
    f.before = before;
    // The opening bracket is part of before, so a list is written as "[ a,b,...]" or "[a,b,...]".
    f.after = "]";
    f.get = [](const Item& item, std::span<int32_t> out) {
        std::copy_n((item.*M).begin(), out.size(), out.begin());
    };
    f.set = [](Item& item, std::span<const int32_t> in) {
        std::copy(in.begin(), in.end(), (item.*M).begin());
    };
    return f;
}

// Trigger t of a nav point; the four stand in one bracket, ", " inside a pair.
template <size_t T> constexpr FieldLayout<MissionSphereItem> trigger(std::string_view name) {
    FieldLayout<MissionSphereItem> f;
    f.name = name;
    f.kind = FieldKind::Numbers;
    f.count = 2;
    // Example, Sl1: the four triggers are written as "|[-1, 0|-1, 0|-1, 0|-1, 0]". On reading the
    // brackets are skipped and each pair is a "|" field of its own.
    f.before = T == 0 ? "|[" : "|";
    f.after = T == 3 ? "]" : "";
    f.comma = ", ";
    f.get = [](const MissionSphereItem& item, std::span<int32_t> out) {
        out[0] = item.Triggers[T].Action;
        out[1] = item.Triggers[T].Sphere;
    };
    f.set = [](MissionSphereItem& item, std::span<const int32_t> in) { item.Triggers[T] = {in[0], in[1]}; };
    return f;
}

template <auto M>
constexpr FieldLayout<ItemOf<M>> text(std::string_view name, TextField at, std::string_view emptyAs = {}) {
    FieldLayout<ItemOf<M>> f;
    f.name = name;
    f.kind = FieldKind::Text;
    // A first field has no "|" in front of it, so the line starts with the text.
    f.before = at == TextField::First ? "" : "|";
    f.text = M;
    f.at = at;
    // An empty emptyAs makes the placeholder read back as an empty text.
    f.emptyAs = emptyAs;
    return f;
}

// "True" or "False" when written; "TRUE" in any case, after blanks, when read.
template <auto M> constexpr FieldLayout<ItemOf<M>> flag(std::string_view name) {
    using Item = ItemOf<M>;
    FieldLayout<Item> f;
    f.name = name;
    f.kind = FieldKind::Flag;
    f.get = [](const Item& item, std::span<int32_t> out) { out[0] = item.*M ? 1 : 0; };
    f.set = [](Item& item, std::span<const int32_t> in) { item.*M = in[0] != 0; };
    return f;
}

using Sphere = MissionSphereItem;
using Ship = MissionShipItem;
using Plan = MissionFlightPathItem;
using MapEntry = MissionMapItem;

// Sl1 nav point lines hold only the first two ShipIndexes, whatever the size of the array.
constexpr FieldLayout<Sphere> kSl1Sphere[] = {
    text<&Sphere::Name>("Name", TextField::First),
    number<&Sphere::Wave>("Wave"),
    vec<&Sphere::Center>("Center"),
    number<&Sphere::Radius>("Radius"),
    trigger<0>("Trigger 1"),
    trigger<1>("Trigger 2"),
    trigger<2>("Trigger 3"),
    trigger<3>("Trigger 4"),
    list<&Sphere::ShipIndexes>("ShipIndexes", "|[ ", 2),
    list<&Sphere::Ships>("Ships", "|[ "),
};
// The Sl2 nav point line has two more numbers after Radius and four more bracketed lists after the
// triggers.
constexpr FieldLayout<Sphere> kSl2Sphere[] = {
    text<&Sphere::Name>("Name", TextField::First),
    number<&Sphere::Wave>("Wave"),
    vec<&Sphere::Center>("Center"),
    number<&Sphere::Radius>("Radius"),
    number<&Sphere::Unknown1>("Unknown1"),
    number<&Sphere::Unknown2>("Unknown2"),
    trigger<0>("Trigger 1"),
    trigger<1>("Trigger 2"),
    trigger<2>("Trigger 3"),
    trigger<3>("Trigger 4"),
    list<&Sphere::Unknowns>("Unknowns", "|["),
    list<&Sphere::ShipIndexes>("ShipIndexes", "|["),
    list<&Sphere::ShipClasses>("ShipClasses", "|["),
    list<&Sphere::ShipTypes>("ShipTypes", "|["),
    list<&Sphere::Ships>("Ships", "|[ "),
};
// Sl1 ship lines start with a number and hold no name.
constexpr FieldLayout<Ship> kSl1Ship[] = {
    number<&Ship::ShipIndex>("ShipIndex", ""),
    number<&Ship::Side>("Side"),
    number<&Ship::FlightLeader>("FlightLeader"),
    number<&Ship::Unknown1>("Unknown1"),
    number<&Ship::MissionType>("MissionType"),
    number<&Ship::Sphere>("Sphere"),
    vec<&Ship::Position>("Position"),
    vec<&Ship::Orientation>("Orientation"),
    number<&Ship::FormationSlot>("FormationSlot"),
    number<&Ship::SpeedSize>("SpeedSize"),
    number<&Ship::Unknown3>("Unknown3"),
    number<&Ship::PilotLevel>("PilotLevel"),
    number<&Ship::Unknown4>("Unknown4"),
    number<&Ship::Unknown5>("Unknown5"),
    number<&Ship::Status>("Status"),
    number<&Ship::WingLeader>("WingLeader"),
    number<&Ship::Formation>("Formation"),
    number<&Ship::Target>("Target"),
};
// Here "empty" reads back as a single blank, not as an empty text.
constexpr FieldLayout<Ship> kSl2Ship[] = {
    text<&Ship::Name>("Name", TextField::First, " "),
    number<&Ship::AlternateShip>("AlternateShip"),
    number<&Ship::ShipIndex>("ShipIndex"),
    number<&Ship::ShipType>("ShipType"),
    number<&Ship::Side>("Side"),
    number<&Ship::FlightLeader>("FlightLeader"),
    number<&Ship::Unknown1>("Unknown1"),
    number<&Ship::MissionType>("MissionType"),
    number<&Ship::Sphere>("Sphere"),
    vec<&Ship::Position>("Position"),
    vec<&Ship::Orientation>("Orientation"),
    number<&Ship::FormationSlot>("FormationSlot"),
    number<&Ship::SpeedSize>("SpeedSize"),
    number<&Ship::Unknown3>("Unknown3"),
    number<&Ship::PilotLevel>("PilotLevel"),
    number<&Ship::Status>("Status"),
    number<&Ship::WingLeader>("WingLeader"),
    number<&Ship::Formation>("Formation"),
    number<&Ship::Target>("Target"),
    number<&Ship::Character>("Character"),
};
// The text is the last field, so only its trailing blanks are dropped when it is written.
constexpr FieldLayout<Plan> kFlightPlan[] = {
    number<&Plan::Objective>("Objective", ""),
    number<&Plan::Target>("Target"),
    text<&Plan::Text>("Text", TextField::Last),
};
// The only layout with a Flag, which is written last as True or False.
constexpr FieldLayout<MapEntry> kMap[] = {
    number<&MapEntry::Unknown1>("Unknown1", ""), vec<&MapEntry::Position>("Position"),
    list<&MapEntry::Unknowns>("Unknowns", "|["), text<&MapEntry::Label>("Label", TextField::Middle),
    flag<&MapEntry::Enabled>("Enabled"),
};

// Room for the numbers of the longest layout, and for one field's numbers.
constexpr size_t kMaxNumbers = 48;
// kMaxNumbers must cover the sum of the counts of every layout, because readRecord takes subspans
// of a buffer that size. kMaxFieldNumbers must cover the largest count of a single field, which is
// the size of addRecord's buffer.
constexpr size_t kMaxFieldNumbers = 10;

// The labels of the labelled form, removed wherever they stand.
constexpr std::string_view kSphereLabels[] = {
    "Name:",  "Wave:",  "Center:", "Radius:", "Triggers:", "Types:",
    "Ships:", "Unkn2:", "Unkn1:",  "Unkns:",  "Indexes:",  "Classes:"};
// Order matters here: "MissionType:" is removed before "Type:", which would otherwise leave
// "Mission" in the line. recordLabelIn also finds the longer label first.
constexpr std::string_view kShipLabels[] = {
    "Side:",        "FlightLeader:", "Unkn1:",         "MissionType:", "Sphere:",    "Position:",
    "Orientation:", "Type:",         "FormationSlot:", "Speed/Size:",  "Unkn3:",     "Pilot:",
    "Unkn4:",       "Unkn5:",        "Status:",        "WingLeader:",  "Formation:", "Target:",
    "Name:",        "AltShip:",      "Index:",         "Character:"};
constexpr std::string_view kFlightPlanLabels[] = {"Objective:", "Target:", "Text:"};
constexpr std::string_view kMapLabels[] = {"Unkn1:", "Position:", "Unkns:", "Label:", "Enabled:"};

// A number as an error quotes it: brackets gone, the apostrophe word an
// apostrophe. A "[" after an escape byte stays, so an escape sequence in the
// value is shown whole.
[[noreturn]] void invalidNumber(std::string_view piece) {
    std::string quoted;
    quoted.reserve(piece.size());
    for (size_t i = 0; i < piece.size(); ++i)
        if (!isBracket(piece[i]) || (piece[i] == '[' && i > 0 && piece[i - 1] == '\x1B'))
            quoted.push_back(piece[i]);
    throw LoadError::invalidInteger(replaceAll(quoted, kApostropheWord, "'"));
}

// A piece without brackets is parsed in place; only a bracketed piece is copied. The error always
// quotes the original piece, not the copy.
int32_t toInt(std::string_view piece) {
    std::optional<int32_t> v;
    if (std::find_if(piece.begin(), piece.end(), isBracket) == piece.end())
        v = parseInt(piece);
    else
        v = parseInt(withoutBrackets(piece));
    if (!v)
        invalidNumber(piece);
    return *v;
}

// The fields of one record line, as views into the value (or into its
// rewritten copy in the labelled form). Splitting stops once the layout has
// all its fields: the rest of a line is ignored.
class LineFields {
public:
    // wanted_ is capped at the 20 slots of fields_; a layout with more fields would report the
    // extra ones as missing.
    LineFields(std::string_view value, bool labelled, std::span<const std::string_view> labels, size_t wanted)
        : wanted_(std::min(wanted, fields_.size())) {
        std::string_view text = value;
        if (labelled) {
            // The order of these steps matters: brackets and labels go first, then the bar escape
            // is guarded, and only then does ";" turn into "|".
            converted_ = removeChars(value, "[]");
            for (std::string_view label : labels)
                converted_ = removeAll(converted_, label);
            converted_ = replaceAll(converted_, kBarEscape, kBarGuard);
            converted_ = replaceAll(converted_, ";", "|");
            text = converted_;
        }
        // Apostrophes do not quote here, but a double quote still opens a run in which "|" does
        // not split. Brackets are skipped rather than removed, so views in the pipe form may still
        // hold them.
        Splitter split(text, '|', false, true);
        // Splitting stops once wanted_ fields are found, so the tail of a longer line is never
        // split.
        while (count_ < wanted_ && split.next(fields_[count_]))
            ++count_;
    }

    // A line that ends too early gives the list index error, followed by the
    // missing field and how many the line should have.
    std::string_view field(size_t i, std::string_view name) const {
        if (i >= count_)
            throw tooFewFields(name, count_, wanted_);
        return fields_[i];
    }

private:
    std::string converted_;
    // Views into converted_ or into the value passed in, which must outlive this object.
    std::array<std::string_view, 20> fields_;
    size_t count_ = 0;
    size_t wanted_;
};

// Numbers past the last wanted one are ignored. Example: Center read from "0,0" throws
// tooFewNumbers("Center", 2, 3).
void readNumbers(std::string_view field, std::string_view name, std::span<int32_t> out) {
    Splitter split(field, ',', false, true);
    std::string_view piece;
    for (size_t k = 0; k < out.size(); ++k) {
        if (!split.next(piece))
            throw tooFewNumbers(name, k, out.size());
        out[k] = toInt(piece);
    }
}

// A text as held: the apostrophe word an apostrophe, the placeholder replaced,
// the protected bar escape restored.
std::string readText(std::string_view field, std::string_view emptyAs) {
    // Brackets are dropped from texts as well. Each find check avoids a replaceAll, and its copy,
    // when there is nothing to replace.
    std::string s = withoutBrackets(field);
    if (s.find(kApostropheWord) != std::string::npos)
        s = replaceAll(s, kApostropheWord, "'");
    if (s.find("empty") != std::string::npos)
        s = replaceAll(s, "empty", emptyAs);
    if (s.find(kBarGuard) != std::string::npos)
        s = replaceAll(s, kBarGuard, kBarEscape);
    return s;
}

// Only leading blanks are skipped, so anything after TRUE, trailing blanks included, reads as
// false.
bool readFlag(std::string_view field) {
    const std::string s = withoutBrackets(field);
    std::string_view v = s;
    while (!v.empty() && isBlank(v.front()))
        v.remove_prefix(1);
    return equalsIgnoreCase(v, "TRUE");
}

// Every field is read before the item is touched, so a line that fails
// leaves the item as it was.
template <typename Item, size_t N>
void readRecord(std::string_view value, bool labelled, std::span<const std::string_view> labels,
                const FieldLayout<Item> (&layout)[N], Item& item) {
    // Example, flight plan "-1|0|Go": numbers[0] becomes -1, numbers[1] becomes 0 and text becomes
    // "Go". The second pass then sets Objective, Target and Text in that order.
    const LineFields fields(value, labelled, labels, N);
    std::array<int32_t, kMaxNumbers> numbers{};
    std::string text;
    size_t used = 0;
    for (size_t i = 0; i < N; ++i) {
        const FieldLayout<Item>& f = layout[i];
        const std::string_view raw = fields.field(i, f.name);
        switch (f.kind) {
        case FieldKind::Number:
            numbers[used] = toInt(raw);
            break;
        case FieldKind::Numbers:
            readNumbers(raw, f.name, std::span(numbers).subspan(used, f.count));
            break;
        case FieldKind::Text:
            // A single text is kept, so each layout may hold at most one Text field; a second one
            // would overwrite the first.
            text = readText(raw, f.emptyAs);
            continue;
        case FieldKind::Flag:
            numbers[used] = readFlag(raw) ? 1 : 0;
            break;
        }
        used += f.count;
    }
    // The second pass walks the same layout and advances used by the same counts, so each field
    // finds the numbers the first pass stored for it.
    used = 0;
    for (const FieldLayout<Item>& f : layout) {
        if (f.kind == FieldKind::Text) {
            item.*f.text = std::move(text);
            continue;
        }
        // Number fields are set through their member pointer. Numbers and Flag fields have none
        // and go through set.
        if (f.integer)
            item.*f.integer = numbers[used];
        else
            f.set(item, std::span<const int32_t>(numbers).subspan(used, f.count));
        used += f.count;
    }
}

template <typename Item, size_t N>
void addRecord(LineWriter& out, const FieldLayout<Item> (&layout)[N], const Item& item) {
    std::array<int32_t, kMaxFieldNumbers> numbers{};
    for (const FieldLayout<Item>& f : layout) {
        // before is written for every field, ahead of its value.
        out.add(f.before);
        if (f.integer) {
            out.add(item.*f.integer);
            continue;
        }
        if (f.kind == FieldKind::Text) {
            addRecordText(out, item.*f.text, f.at);
            continue;
        }
        // get writes exactly count values; a Flag field takes one.
        const std::span<int32_t> values = std::span(numbers).first(f.count);
        f.get(item, values);
        if (f.kind == FieldKind::Flag) {
            out.add(values[0] ? std::string_view("True") : std::string_view("False"));
            continue;
        }
        // Example, Sl2 Center {1,2,3}: "|" is written, then "1,2,3", then an empty after text.
        for (size_t k = 0; k < values.size(); ++k) {
            if (k)
                out.add(f.comma);
            out.add(values[k]);
        }
        out.add(f.after);
    }
}

template <typename Item, size_t N>
std::string recordLine(const FieldLayout<Item> (&layout)[N], const Item& item) {
    LineWriter out;
    addRecord(out, layout, item);
    return out.take();
}

} // namespace

// Every family other than Sl1 takes the Sl2 layouts, here and in the other family dispatchers
// below.
void addSphereLine(LineWriter& out, const MissionSphereItem& item, GameFamily family) {
    if (family == GameFamily::Sl1)
        addRecord(out, kSl1Sphere, item);
    else
        addRecord(out, kSl2Sphere, item);
}

void addShipLine(LineWriter& out, const MissionShipItem& item, GameFamily family) {
    if (family == GameFamily::Sl1)
        addRecord(out, kSl1Ship, item);
    else
        addRecord(out, kSl2Ship, item);
}

void addFlightPlanLine(LineWriter& out, const MissionFlightPathItem& item) {
    addRecord(out, kFlightPlan, item);
}

void addMapLine(LineWriter& out, const MissionMapItem& item) {
    addRecord(out, kMap, item);
}

std::string writeSphereLine(const MissionSphereItem& item, GameFamily family) {
    return family == GameFamily::Sl1 ? recordLine(kSl1Sphere, item) : recordLine(kSl2Sphere, item);
}

std::string writeShipLine(const MissionShipItem& item, GameFamily family) {
    return family == GameFamily::Sl1 ? recordLine(kSl1Ship, item) : recordLine(kSl2Ship, item);
}

std::string writeFlightPlanLine(const MissionFlightPathItem& item) {
    return recordLine(kFlightPlan, item);
}

std::string writeMapLine(const MissionMapItem& item) {
    return recordLine(kMap, item);
}

// Nav points of both families share one label list.
void readSphereLine(std::string_view value, GameFamily family, bool labelled, MissionSphereItem& item) {
    if (family == GameFamily::Sl1)
        readRecord(value, labelled, kSphereLabels, kSl1Sphere, item);
    else
        readRecord(value, labelled, kSphereLabels, kSl2Sphere, item);
}

void readShipLine(std::string_view value, GameFamily family, bool labelled, MissionShipItem& item) {
    if (family == GameFamily::Sl1)
        readRecord(value, labelled, kShipLabels, kSl1Ship, item);
    else
        readRecord(value, labelled, kShipLabels, kSl2Ship, item);
}

void readFlightPlanLine(std::string_view value, bool labelled, MissionFlightPathItem& item) {
    readRecord(value, labelled, kFlightPlanLabels, kFlightPlan, item);
}

void readMapLine(std::string_view value, bool labelled, MissionMapItem& item) {
    readRecord(value, labelled, kMapLabels, kMap, item);
}

// Labels are tried in table order, and the first one found anywhere in the text wins. Any kind
// other than the first three uses the map labels, and the view returned points into the static
// table. Example: a ship text holding only "MissionType: 0" returns "MissionType:" before "Type:"
// is tried.
std::string_view recordLabelIn(std::string_view text, RecordKind kind) {
    using Labels = std::span<const std::string_view>;
    const Labels labels = kind == RecordKind::Sphere       ? Labels(kSphereLabels)
                          : kind == RecordKind::Ship       ? Labels(kShipLabels)
                          : kind == RecordKind::FlightPlan ? Labels(kFlightPlanLabels)
                                                           : Labels(kMapLabels);
    for (std::string_view label : labels)
        if (text.find(label) != std::string_view::npos)
            return label;
    return {};
}

// Nav point lines have a default only in the pipe form.
std::string_view defaultSphereLine(GameFamily family) {
    if (family == GameFamily::Sl1)
        return "empty|0|0,0,0|0|[-1, 0|-1, 0|-1, 0|-1, 0]|[ -1,-1]|[ -1,-1,-1,-1,-1,-1,-1,-1,-1,-1]";
    return "empty|0|0,0,0|0|103|110|[-1,-1|-1,-1|-1,-1|-1,-1]|[ 101,  99, 111, 103, 110, 105, 122, 101]|"
           "[-1,-1, 0]|[28532,8306,31092]|[25968,19968,25957]|[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]";
}

// The labelled defaults list their labels in a different order from the layout, for example
// "Type:" first in the Sl1 line. On reading the labels are removed and the fields are taken in
// layout order.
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

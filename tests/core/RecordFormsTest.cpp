/*
 * Tests how nav points, ships, flight plans and map entries are written as bar-separated record
 * lines and read back, in both game families and with the labelled switch off and on. Further
 * cases pin the text-field rules: the placeholder, the bar escape, quote replacement and which end
 * blanks go. Others cover the record split, the integer rule, exact error messages and the
 * line-break helpers, and check that a failed read leaves the item unchanged.
 */
#include "core/projectfiles/RecordForms.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using namespace sl;

namespace {

// A first-family nav point with one trigger and two ships. The written line shows the untouched
// triggers as -1, 0.
MissionSphereItem sampleNavPoint() {
    MissionSphereItem n;
    n.Name = "Nav 1";
    n.Wave = 1;
    n.Center = {1000, 0, -5000};
    n.Radius = 4000;
    n.Triggers[0] = {3, 1};
    n.ShipIndexes = {4, -1, -1};
    n.Ships = {5, 6, -1, -1, -1, -1, -1, -1, -1, -1};
    return n;
}

} // namespace

TEST(RecordForms, SampleNavPointInBothForms) {
    const MissionSphereItem n = sampleNavPoint();
    // The first family writes two of the three ship indexes. The index and ship lists get a blank
    // after their opening bracket.
    const std::string line = writeSphereLine(n, GameFamily::Sl1);
    EXPECT_EQ(line,
              "Nav 1|1|1000,0,-5000|4000|[3, 1|-1, 0|-1, 0|-1, 0]|[ 4,-1]|[ 5,6,-1,-1,-1,-1,-1,-1,-1,-1]");
    // A line without labels reads the same with the switch on as with it off.
    for (bool labelled : {false, true}) {
        MissionSphereItem back;
        readSphereLine(line, GameFamily::Sl1, labelled, back);
        EXPECT_EQ(back, n);
    }
    // The labelled form gives the same fields: the labels go wherever they stand.
    MissionSphereItem labelled;
    // "Name:Nav 1" has no blank after its colon, so the name comes back as "Nav 1" without a
    // leading blank.
    readSphereLine(
        "Name:Nav 1; Wave: 1; Center: 1000,0,-5000; Radius: 4000; Triggers: [3, 1; -1, 0; -1, 0; -1, 0]; "
        "Types: [ 4,-1]; Ships: [ 5,6,-1,-1,-1,-1,-1,-1,-1,-1]",
        GameFamily::Sl1, true, labelled);
    EXPECT_EQ(labelled, n);
}

TEST(RecordForms, DefaultLinesReadInBothFamiliesAndSwitchStates) {
    for (GameFamily family : {GameFamily::Sl1, GameFamily::Sl2}) {
        for (bool labelled : {false, true}) {
            MissionSphereItem n;
            // The default ship line takes the switch because its text depends on it; the default
            // sphere line does not.
            readSphereLine(defaultSphereLine(family), family, labelled, n);
            EXPECT_EQ(n.Name, "");
            MissionShipItem k;
            readShipLine(defaultShipLine(family, labelled), family, labelled, k);
            // The default ship type is -1 in the first family and 0 in the second.
            EXPECT_EQ(k.ShipIndex, family == GameFamily::Sl1 ? -1 : 0);
            EXPECT_EQ(k.WingLeader, -1);
            // In the labelled form the blank after each ";" stays in front of a text.
            const std::string blankText = labelled ? " " : "";
            MissionFlightPathItem e;
            readFlightPlanLine(defaultFlightPlanLine(labelled), labelled, e);
            EXPECT_EQ(e, (MissionFlightPathItem{blankText, -1, 0}));
            MissionMapItem q;
            readMapLine(defaultMapLine(labelled), labelled, q);
            EXPECT_EQ(q, (MissionMapItem{0, {}, {}, blankText, false}));
        }
    }
    // The second family's default sphere line fills its unknown, class and type fields with fixed
    // nonzero values; a few of them are pinned here.
    MissionSphereItem n;
    readSphereLine(defaultSphereLine(GameFamily::Sl2), GameFamily::Sl2, false, n);
    EXPECT_EQ(n.Unknown1, 103);
    EXPECT_EQ(n.Unknown2, 110);
    EXPECT_EQ(n.Unknowns[1], 99);
    EXPECT_EQ(n.ShipClasses[0], 28532);
    EXPECT_EQ(n.ShipTypes[2], 25957);
    EXPECT_EQ(n.Triggers[0], (TriggerPair{-1, -1}));
    // Second-family default ship lines differ by switch: on gives AlternateShip 1, Side 2 and
    // Status 8, while off gives 0 for both AlternateShip and Side.
    MissionShipItem on, off;
    readShipLine(defaultShipLine(GameFamily::Sl2, true), GameFamily::Sl2, true, on);
    readShipLine(defaultShipLine(GameFamily::Sl2, false), GameFamily::Sl2, false, off);
    EXPECT_EQ(on.AlternateShip, 1);
    EXPECT_EQ(on.Side, 2);
    EXPECT_EQ(off.AlternateShip, 0);
    EXPECT_EQ(off.Side, 0);
    EXPECT_EQ(on.Status, 8);
}

TEST(RecordForms, RoundTripEveryKindAndFamily) {
    MissionShipItem k;
    k.ShipIndex = 12;
    k.Side = 2;
    k.FlightLeader = 3;
    k.Unknown1 = -4;
    k.MissionType = 5;
    k.Sphere = 6;
    k.Position = {-100, 200, -300};
    k.Orientation = {10, -20, 30};
    k.FormationSlot = 1;
    k.SpeedSize = 25;
    k.Unknown3 = 7;
    k.PilotLevel = 2;
    k.Unknown4 = 8;
    k.Unknown5 = 9;
    k.Status = 10;
    k.WingLeader = 0;
    k.Formation = 3;
    k.Target = 4;
    k.Name = "Kite 'One'";
    k.AlternateShip = 1;
    k.ShipType = 14;
    k.Character = 3;

    MissionSphereItem n = sampleNavPoint();
    n.Unknown1 = 5;
    n.Unknown2 = -6;
    n.Unknowns = {1, 2, 3, 4, 5, 6, 7, 8};
    n.ShipIndexes = {4, -1, 7};
    n.ShipClasses = {1, 2, 3};
    n.ShipTypes = {-1, 0, 9};

    for (GameFamily family : {GameFamily::Sl1, GameFamily::Sl2}) {
        for (bool labelled : {false, true}) {
            MissionShipItem kb;
            readShipLine(writeShipLine(k, family), family, labelled, kb);
            MissionShipItem expected = k;
            if (family == GameFamily::Sl1) { // fields of the other form keep what they held
                // Clearing the second-family fields on both sides takes them out of the
                // first-family comparison.
                expected.Name = kb.Name = "";
                expected.AlternateShip = kb.AlternateShip = 0;
                expected.ShipType = kb.ShipType = 0;
                expected.Character = kb.Character = 0;
            } else {
                // The second-family line has no place for Unknown4 and Unknown5, so the expected
                // values are taken from what was read.
                expected.Unknown4 = kb.Unknown4;
                expected.Unknown5 = kb.Unknown5;
            }
            EXPECT_EQ(kb, expected);

            MissionSphereItem nb;
            // The first family writes only two indexes, so the third must already hold n's 7 for
            // the comparison to pass.
            nb.ShipIndexes[2] = 7;
            readSphereLine(writeSphereLine(n, family), family, labelled, nb);
            if (family == GameFamily::Sl1) {
                // A first-family line does not hold these, so they are copied from n before
                // comparing.
                nb.Unknown1 = n.Unknown1;
                nb.Unknown2 = n.Unknown2;
                nb.Unknowns = n.Unknowns;
                nb.ShipClasses = n.ShipClasses;
                nb.ShipTypes = n.ShipTypes;
            }
            EXPECT_EQ(nb, n);
        }
    }
    MissionFlightPathItem e{"Go to 'Nav 2' | fast", 4, 1};
    MissionFlightPathItem eb;
    // A bar in text is written as "&#124;" and stays escaped when read back.
    readFlightPlanLine(writeFlightPlanLine(e), false, eb);
    EXPECT_EQ(eb.Text, "Go to 'Nav 2' &#124; fast");
    EXPECT_EQ(eb.Objective, 4);

    MissionMapItem q{-3, {1, 2, 3}, {4, 5, 6}, "Depot", true};
    // The map line holds a number, a plain vector, a bracketed vector, the label and "True".
    EXPECT_EQ(writeMapLine(q), "-3|1,2,3|[4,5,6]|Depot|True");
    MissionMapItem qb;
    readMapLine(writeMapLine(q), true, qb);
    EXPECT_EQ(qb, q);
}

TEST(RecordForms, TextFieldRules) {
    struct Case {
        std::string stored;
        std::string written;
        std::string readBack;
    } cases[] = {
        {"", "empty", ""},
        {"   ", "empty", ""},
        {"Nav empty x", "Nav empty x", "Nav  x"},
        {"Empty EMPTY", "Empty EMPTY", "Empty EMPTY"},
        {"a|b", "a&#124;b", "a&#124;b"},
        {"[Alpha]", "[Alpha]", "Alpha"},
        {"It's", "It's", "It's"},
        {"Say \"hi\"", "Say 'hi'", "Say 'hi'"},
    };
    // Empty and all-blank texts are written as the placeholder and read back empty. Inside a text
    // the word "empty" is removed on reading but its blanks remain, while other cases of the word
    // stay. Brackets are dropped on reading, and double quotes are written as apostrophes.
    for (const Case& c : cases) {
        MissionFlightPathItem e{c.stored, 1, 2};
        const std::string line = writeFlightPlanLine(e);
        EXPECT_EQ(line, "1|2|" + c.written);
        MissionFlightPathItem back;
        readFlightPlanLine(line, false, back);
        EXPECT_EQ(back.Text, c.readBack) << c.stored;
    }
    // Only the end blanks the INI value trim would take are dropped: the start of
    // the line's first field, the end of its last.
    struct Placed {
        const char* text;
        TextField at;
        const char* written;
    } placed[] = {
        {" \tNav 1\t ", TextField::First, "Nav 1\t "}, {"  Go  ", TextField::Last, "  Go"},
        {" Depot ", TextField::Middle, " Depot "},     {"\r\nA\rB\n", TextField::Middle, "  A B "},
        {"\r\n", TextField::Middle, "empty"},          {"x\"|\"", TextField::First, "x'&#124;'"},
    };
    // Each line-break character becomes one blank, so "\r\nA\rB\n" gives "  A B ", and "\r\n"
    // alone is all blank and becomes the placeholder.
    for (const Placed& c : placed)
        EXPECT_EQ(recordText(c.text, c.at), c.written) << c.text;
    // A second-game ship name gets a blank for each placeholder.
    MissionShipItem k;
    readShipLine("Xempty|0|0|0|0|-1|0|-1|0|0,0,0|0,0,0|0|0|3|0|8|-1|-1|0|0", GameFamily::Sl2, false, k);
    EXPECT_EQ(k.Name, "X ");
    // With the switch on a label inside a name is lost, and a bar escape survives ";".
    MissionFlightPathItem e;
    readFlightPlanLine("Objective: 1; Target: 2; Text:Target: a&#124;b", true, e);
    EXPECT_EQ(e.Text, "  a&#124;b");
    MissionMapItem q;
    // Any case of "true" reads as on, even with a leading blank.
    for (const char* word : {"true", "True", " TRUE"}) {
        readMapLine(std::string("0|0,0,0|[0,0,0]|L|") + word, false, q);
        EXPECT_TRUE(q.Enabled) << word;
    }
    // "yes" reads as off.
    readMapLine("0|0,0,0|[0,0,0]|L|yes", false, q);
    EXPECT_FALSE(q.Enabled);
}

TEST(RecordForms, SplitRule) {
    // Empty pieces are dropped, including those at either end. A double- or single-quoted run
    // keeps its separator, and a doubled apostrophe stays inside the run.
    EXPECT_EQ(splitRecord("|a||b|", '|'), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitRecord("\"a|b\"|c", '|'), (std::vector<std::string>{"\"a|b\"", "c"}));
    EXPECT_EQ(splitRecord("'x''|y'|z", '|'), (std::vector<std::string>{"'x''|y'", "z"}));
    // Line breaks also split the record.
    EXPECT_EQ(splitRecord("a\r\nb", '|'), (std::vector<std::string>{"a", "b"}));
}

TEST(RecordForms, ErrorsCarryTheirMessageText) {
    struct Case {
        const char* line;
        bool labelled;
        const char* message;
    } cases[] = {
        {"-1|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|x", false, "\"x\" is an invalid integer"},
        {"-1|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0", false,
         "List index out of bounds (17): field 18 \"Target\" is missing; the line has 17 fields, 18 "
         "expected"},
        {"-1|0|-1|0|0|0|0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0", false,
         "List index out of bounds (2): \"Position\" has 2 numbers, 3 expected"},
        {"Type: -1; Side: 0", true,
         "List index out of bounds (2): field 3 \"FlightLeader\" is missing; the line has 2 fields, 18 "
         "expected"},
        {"-1|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0 ", false, "\"0 \" is an invalid integer"},
        // An escape sequence is quoted whole, its bracket included.
        {"-1|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|1\x1B[31m", false,
         "\"1\x1B[31m\" is an invalid integer"},
        // Without the switch a labelled line is one field that is no number.
        {"Type: -1; Side: 0", false, "\"Type: -1; Side: 0\" is an invalid integer"},
    };
    // Side is the second field and is set to 42 first, so the check below shows a failed read
    // changes nothing, not even fields before the bad one.
    for (const Case& c : cases) {
        MissionShipItem k;
        k.Side = 42;
        try {
            readShipLine(c.line, GameFamily::Sl1, c.labelled, k);
            // Every line here must throw, so a read that returns counts as a failure.
            ADD_FAILURE() << c.line;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(k.Side, 42) << "a failed line leaves the slot alone";
    }
    // Extra fields are ignored.
    MissionSphereItem n;
    // Two extra fields after the default line are accepted.
    EXPECT_NO_THROW(
        readSphereLine(std::string(defaultSphereLine(GameFamily::Sl1)) + "|9|9", GameFamily::Sl1, false, n));
}

TEST(TextHelpers, LineBreaksBecomeBlanks) {
    // Each break character becomes one blank, so "\r\n" gives two blanks; tabs are left alone.
    EXPECT_EQ(lineBreaksToBlanks("a\r\nb\rc\nd"), "a  b c d");
    EXPECT_EQ(lineBreaksToBlanks("\t plain "), "\t plain ");
    EXPECT_TRUE(hasLineBreak("a\rb"));
    EXPECT_TRUE(hasLineBreak("\n"));
    EXPECT_FALSE(hasLineBreak("a\tb"));
}

// Every field of every layout holds a value of its own, so a field written or
// read at another's place shows in the line or in the item read back.
TEST(RecordForms, EachFamilyWritesAndReadsEveryFieldInItsPlace) {
    MissionSphereItem n;
    n.Name = "Nav";
    n.Wave = 1;
    n.Center = {2, 3, 4};
    n.Radius = 5;
    n.Triggers = {{{6, 7}, {8, 9}, {10, 11}, {12, 13}}};
    n.ShipIndexes = {14, 15, 16};
    n.Ships = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    n.Unknown1 = 27;
    n.Unknown2 = 28;
    n.Unknowns = {29, 30, 31, 32, 33, 34, 35, 36};
    n.ShipClasses = {37, 38, 39};
    n.ShipTypes = {40, 41, 42};
    MissionShipItem k;
    int32_t next = 1;
    // Ship fields get 1 to 25 in list order, so a line shows where each field lands. The second
    // family writes name, 23, 1, 24, then Side onward, skips 17 and 18, and ends with 25.
    for (int32_t* v : {&k.ShipIndex,     &k.Side,          &k.FlightLeader,  &k.Unknown1,   &k.MissionType,
                       &k.Sphere,        &k.Position.X,    &k.Position.Y,    &k.Position.Z, &k.Orientation.X,
                       &k.Orientation.Y, &k.Orientation.Z, &k.FormationSlot, &k.SpeedSize,  &k.Unknown3,
                       &k.PilotLevel,    &k.Unknown4,      &k.Unknown5,      &k.Status,     &k.WingLeader,
                       &k.Formation,     &k.Target,        &k.AlternateShip, &k.ShipType,   &k.Character})
        *v = next++;
    k.Name = "Kite";

    struct Case {
        GameFamily family;
        const char* sphere;
        const char* ship;
    } cases[] = {
        {GameFamily::Sl1, "Nav|1|2,3,4|5|[6, 7|8, 9|10, 11|12, 13]|[ 14,15]|[ 17,18,19,20,21,22,23,24,25,26]",
         "1|2|3|4|5|6|7,8,9|10,11,12|13|14|15|16|17|18|19|20|21|22"},
        {GameFamily::Sl2,
         "Nav|1|2,3,4|5|27|28|[6, 7|8, 9|10, 11|12, 13]|[29,30,31,32,33,34,35,36]|[14,15,16]|[37,38,39]|"
         "[40,41,42]|[ 17,18,19,20,21,22,23,24,25,26]",
         "Kite|23|1|24|2|3|4|5|6|7,8,9|10,11,12|13|14|15|16|19|20|21|22|25"},
    };
    // The first family's ship line is 1 to 22 in order, with no name and no 23 to 25.
    for (const Case& c : cases) {
        EXPECT_EQ(writeSphereLine(n, c.family), c.sphere);
        EXPECT_EQ(writeShipLine(k, c.family), c.ship);
        for (bool labelled : {false, true}) {
            // Fields the family does not write keep what the item held.
            MissionSphereItem nb = n;
            // A few fields the line does hold are set to -99 and the name is cleared, to show they
            // are really read rather than kept from the copy.
            nb.Name.clear();
            for (int32_t* v : {&nb.Wave, &nb.Radius, &nb.Ships[0], &nb.ShipIndexes[1]})
                *v = -99;
            readSphereLine(c.sphere, c.family, labelled, nb);
            EXPECT_EQ(nb, n) << c.sphere;
            MissionShipItem kb = k;
            kb.Name.clear();
            for (int32_t* v : {&kb.ShipIndex, &kb.Target, &kb.Position.Z, &kb.Status})
                *v = -99;
            // The first family's line has no name, so kb gets k's name back before the read.
            if (c.family == GameFamily::Sl1)
                kb.Name = k.Name;
            readShipLine(c.ship, c.family, labelled, kb);
            EXPECT_EQ(kb, k) << c.ship;
        }
    }
}

// Numbers are read where they stand in the line: brackets count as removed
// wherever they are, the integer rule is the one of every other file, and an
// error quotes the number as it reads without its brackets.
TEST(RecordForms, NumbersInPlace) {
    struct Case {
        const char* target; // the last field of a first-family ship line
        std::optional<int32_t> value;
        const char* message;
    } cases[] = {
        {"7", 7, ""},
        {"   -7", -7, ""},
        {"+7", 7, ""},
        {"-0", 0, ""},
        {"2147483647", INT32_MAX, ""},
        {"-2147483648", INT32_MIN, ""},
        {"000000000000000000042", 42, ""},
        {"[-5]", -5, ""},
        {"4]2", 42, ""},
        {"[ [3", 3, ""},
        {"2147483648", {}, "\"2147483648\" is an invalid integer"},
        {"-2147483649", {}, "\"-2147483649\" is an invalid integer"},
        {"4294967296", {}, "\"4294967296\" is an invalid integer"},
        {"99999999999999999999", {}, "\"99999999999999999999\" is an invalid integer"},
        {"+-1", {}, "\"+-1\" is an invalid integer"},
        {"- 1", {}, "\"- 1\" is an invalid integer"},
        {"1-", {}, "\"1-\" is an invalid integer"},
        {"\t1", {}, "\"\t1\" is an invalid integer"},
        {"0x1F", {}, "\"0x1F\" is an invalid integer"},
        {"1e3", {}, "\"1e3\" is an invalid integer"},
        {"[1] 2", {}, "\"1 2\" is an invalid integer"},
        {"+", {}, "\"+\" is an invalid integer"},
        {"'3'", {}, "\"'3'\" is an invalid integer"},
        {"ZNACZEK3", {}, "\"'3\" is an invalid integer"},
        {"\"3,4\"", {}, "\"\"3,4\"\" is an invalid integer"},
    };
    // Each target is the last field of an otherwise valid first-family ship line. Blanks and "+"
    // before a number are accepted, a tab is not, and leading zeros are fine. Brackets are dropped
    // anywhere, so "4]2" gives 42, and "ZNACZEK3" is reported as "'3".
    for (const Case& c : cases) {
        const std::string line = std::string("-1|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|") + c.target;
        MissionShipItem k;
        try {
            readShipLine(line, GameFamily::Sl1, false, k);
            // ASSERT ends the whole test, not just this case, when a line that should fail reads
            // without error.
            ASSERT_TRUE(c.value.has_value()) << c.target;
            EXPECT_EQ(k.Target, *c.value) << c.target;
        } catch (const LoadError& e) {
            EXPECT_FALSE(c.value.has_value()) << c.target;
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // In a list, empty pieces are dropped and a quoted run keeps its comma.
    struct ListCase {
        const char* position;
        const char* message;
    } lists[] = {
        {"1,,2,3", ""},
        {"[1],[2],[3]", ""},
        {"1,[],2", "List index out of bounds (2): \"Position\" has 2 numbers, 3 expected"},
        {"\"1,2\",3", "\"\"1,2\"\" is an invalid integer"},
        {"1,2", "List index out of bounds (2): \"Position\" has 2 numbers, 3 expected"},
    };
    // Position is the seventh field. After its brackets go, "[]" is an empty piece and is dropped,
    // leaving two numbers, while a quoted "1,2" stays one piece and fails the integer rule.
    for (const ListCase& c : lists) {
        const std::string line = std::string("-1|0|-1|0|0|0|") + c.position + "|0,0,0|0|0|0|0|0|0|0|-1|0|0";
        MissionShipItem k;
        try {
            readShipLine(line, GameFamily::Sl1, false, k);
            EXPECT_STREQ(c.message, "") << c.position;
            EXPECT_EQ(k.Position, (Vec3{1, 2, 3})) << c.position;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

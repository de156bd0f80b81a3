/*
 * Tests the reading and writing of briefing files: the text BriefingText produces, a save-and-load
 * round trip, how Setting and Dialog values are parsed, which sections within the limits are read,
 * and how a failed load reports its place. Every in-memory load goes through the local load
 * helper, which reads the same text twice: once with conversation sections kept raw by
 * isConversationSection and once fully parsed. It requires both reads to leave equal briefings and
 * to throw the same message. The remaining tests check that conversation lines take storage only
 * once written, and how keys and section names are matched.
 */
#include "core/projectfiles/BriefingFile.h"
#include "TempDir.h"
#include "TestText.h"
#include "core/ini/IniDocument.h"
#include "core/model/Briefing.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace sl {
// Readable failures; internal linkage, so other tests may print lines their own way.
[[maybe_unused]] static void PrintTo(const DialogLine& d, std::ostream* os) {
    *os << "{" << (d.Active ? "active" : "inactive") << " " << d.Background << "|" << d.Foreground << "|"
        << d.TextColor << "|" << d.Delay << " [" << d.Commands << "] [" << d.Text << "] [" << d.LipSyncText
        << "] [" << d.FacialExpressions << "]}";
}
} // namespace sl

namespace {

using testtext::crlf;
using testtext::limits;

// Builds an active line in DialogLine's field order: background, foreground, text colour and
// delay, then commands, text, lip sync and facial expressions.
sl::DialogLine line(int32_t background, int32_t foreground, int32_t color, int32_t delay,
                    std::string commands, std::string text, std::string lipSync, std::string faces) {
    return {true,
            background,
            foreground,
            color,
            delay,
            std::move(commands),
            std::move(text),
            std::move(lipSync),
            std::move(faces)};
}

// Every load runs twice: with the conversation sections parsed into entries,
// and kept raw as a project open keeps them. Both must read the same lines and
// fail with the same message at the same place.
void load(const std::string& text, const sl::Limits& l, bool missionConvert, sl::Briefing& out) {
    // The raw read starts from a copy of out's current contents, so both reads begin from the same
    // state and any leftovers a load fails to replace would show up as a difference.
    auto raw = std::make_unique<sl::Briefing>(out);
    std::optional<std::string> rawError;
    try {
        // Passing isConversationSection keeps matching sections unparsed, as a project open does.
        sl::LoadBriefingFile(sl::IniDocument::parse(text, sl::isConversationSection), "briefing.ini", l,
                             missionConvert, *raw);
    } catch (const sl::LoadError& e) {
        // The message is kept instead of rethrown so the parsed read still runs and can be
        // compared with it.
        rawError = e.what();
    }
    try {
        sl::LoadBriefingFile(sl::IniDocument::parse(text), "briefing.ini", l, missionConvert, out);
    } catch (const sl::LoadError& e) {
        // If the parsed read fails, the raw read must have failed with the same text, and the two
        // briefings must still be equal before the error is passed on to the caller.
        EXPECT_EQ(rawError, std::optional<std::string>(e.what())) << text;
        EXPECT_TRUE(*raw == out) << text;
        throw;
    }
    // A successful parsed read requires the raw read to have succeeded too.
    EXPECT_EQ(rawError, std::nullopt) << text;
    EXPECT_TRUE(*raw == out) << text;
}

} // namespace

TEST(BriefingFileTest, WritesTheBriefingLayout) {
    // The expected text shows these limits: systems and missions 0 to 1, conversations up to 2,
    // lines up to 3.
    const sl::Limits l = limits(1, 1, 2, 3);
    auto b = sl::makeBriefing();
    sl::ConversionBlock& talk = b->conversation(1, 0, 0);
    talk.Active = true;
    // Written as "SHOW 3|Hello &#124; world|DELTAG|DELTAG": the commands are trimmed, the bar
    // inside the text is escaped, the trailing tab is dropped, and both the empty and the
    // blank-only field become DELTAG.
    talk.Lines[0] = line(5, -2, 14, 60, "  SHOW 3 ", "Hello | world\t", "", " ");
    // An all-zero line is still active, so it is written, with every empty text field as DELTAG.
    talk.Lines[2] = line(0, 0, 0, 0, "", "", "", "");
    talk.Lines[4] = line(1, 1, 1, 1, "x", "x", "x", "x"); // beyond the line limit
    // An active conversation without active lines still gets its header, followed by blank lines.
    b->conversation(1, 0, 2).Active = true;
    sl::ConversionBlock& other = b->conversation(0, 1, 1);
    other.Active = true;
    other.Lines[3] = line(1, 2, 3, 4, "a", "b", "c", "d");
    b->conversation(1, 1, 3).Active = true; // beyond the conversation limit

    // Each system and mission within the limits gets its comment line even when empty; each
    // conversation lists all its Setting keys, then all its Dialog keys, with a blank line after
    // each group.
    const std::string expected = crlf({
        ";SYSTEM 0 MISSION 0",
        "",
        ";SYSTEM 0 MISSION 1",
        "",
        "[S0M1 CONVERSATION 1]",
        "",
        "Setting3= 1|2|3|4",
        "",
        "Dialog3= a|b|c|d",
        "",
        ";SYSTEM 1 MISSION 0",
        "",
        "[S1M0 CONVERSATION 0]",
        "",
        "Setting0= 5|-2|14|60",
        "Setting2= 0|0|0|0",
        "",
        "Dialog0= SHOW 3|Hello &#124; world|DELTAG|DELTAG",
        "Dialog2= DELTAG|DELTAG|DELTAG|DELTAG",
        "",
        "[S1M0 CONVERSATION 2]",
        "",
        "",
        "",
        ";SYSTEM 1 MISSION 1",
        "",
    });
    EXPECT_EQ(sl::BriefingText(*b, l), expected);
}

TEST(BriefingFileTest, TextWithoutActiveConversationsHasOnlyTheCommentLines) {
    auto b = sl::makeBriefing();
    // Only the conversation's own flag decides whether it is written; an active line does not.
    b->conversation(0, 0, 0).Lines[0].Active = true; // a line of an inactive conversation is not written
    EXPECT_EQ(sl::BriefingText(*b, limits(1, 1, 6, 100)),
              crlf({";SYSTEM 0 MISSION 0", "", ";SYSTEM 0 MISSION 1", "", ";SYSTEM 1 MISSION 0", "",
                    ";SYSTEM 1 MISSION 1", ""}));
}

TEST(BriefingFileTest, SaveAndLoadReproduceEveryValue) {
    // The int32 extremes have to survive being written as text and read back.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int s, m, c, k;
        sl::DialogLine written, read;
    };
    // Each case pairs what is saved with what is read back: "|" comes back escaped, "&#xA;" in any
    // letter case becomes "$NEW_LINE", and fields are trimmed, so a blank-only field reads as
    // empty.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, line(-2, -2, -1, 60, "SHOW 1 2", "A|B", "", ""),
         line(-2, -2, -1, 60, "SHOW 1 2", "A&#124;B", "", "")},
        {1, 2, 3, 50, line(1, 2, 3, 4, "  padded  ", "One&#xA;two&#Xa;three&#XA;", "   ", "\tF1"),
         line(1, 2, 3, 4, "padded", "One$NEW_LINEtwo$NEW_LINEthree$NEW_LINE", "", "F1")},
        {30, 11, 6, 100, line(kMin, kMax, 0, -1, "it's", "'quoted' $NEW_LINE text", "don't", "o'"),
         line(kMin, kMax, 0, -1, "it's", "'quoted' $NEW_LINE text", "don't", "o'")},
        // Texts that look like labels or brackets are not touched, with or without the switch.
        {15, 3, 5, 7, line(0, 0, 0, 0, "[x];y", "[Text: a;b] Background: 1", "Delay: 2", "]"),
         line(0, 0, 0, 0, "[x];y", "[Text: a;b] Background: 1", "Delay: 2", "]")},
        {2, 0, 1, 1, line(9, 9, 9, 9, "", "already &#124; escaped", "", ""),
         line(9, 9, 9, 9, "", "already &#124; escaped", "", "")},
        // A line break inside a field would end the key's line: it is written as a blank.
        {3, 1, 0, 2, line(1, 1, 1, 1, "SHOW\r\n2", "One\r\ntwo\rthree|four\n", "\nlip\r\nsync", "F1\nF2"),
         line(1, 1, 1, 1, "SHOW  2", "One  two three&#124;four", "lip  sync", "F1 F2")},
    };
    const sl::Limits l = limits(30, 11, 6, 100);
    auto original = sl::makeBriefing();
    auto expected = sl::makeBriefing();
    for (const Case& tc : cases) {
        original->conversation(tc.s, tc.m, tc.c).Active = true;
        original->conversation(tc.s, tc.m, tc.c).Lines[static_cast<size_t>(tc.k)] = tc.written;
        expected->conversation(tc.s, tc.m, tc.c).Active = true;
        expected->conversation(tc.s, tc.m, tc.c).Lines[static_cast<size_t>(tc.k)] = tc.read;
    }
    // An active conversation with no lines must also come back active.
    original->conversation(4, 4, 4).Active = true;
    expected->conversation(4, 4, 4).Active = true;

    const testtext::TempDir dir(testtext::currentTestName());

    const fs::path file = dir / "briefing.ini";
    // A file already on disk must be replaced whole by the save, not merged with it.
    sl::writeFileAtomic(file, "stale");
    sl::SaveBriefingFile(file, *original, l);
    auto loaded = sl::makeBriefing();
    // The saved file holds bare numbers without labels, so both settings of the switch must read
    // it the same way.
    for (bool missionConvert : {false, true}) {
        // The same briefing is loaded twice, so the second load must replace everything the first
        // one read.
        sl::LoadBriefingFile(file, l, missionConvert, *loaded);
        for (const Case& tc : cases)
            EXPECT_EQ(loaded->conversation(tc.s, tc.m, tc.c).Lines[static_cast<size_t>(tc.k)], tc.read)
                << tc.s << "/" << tc.m << "/" << tc.c << "/" << tc.k << " switch " << missionConvert;
        EXPECT_TRUE(*loaded == *expected);
    }
}

TEST(BriefingFileTest, ReadsSettingAndDialogValues) {
    struct Case {
        std::string setting;
        std::optional<std::string> dialog;
        bool missionConvert;
        sl::DialogLine expected;
    };
    // The cases show the rules: empty fields are skipped, so "5||6" gives 5 and 6; missing fields
    // read as 0; brackets around numbers are dropped; fields past the fourth are never read, so
    // "-" or "x" there is no error; DELTAG reads as empty but still takes its place; quotes are
    // kept.
    const std::vector<Case> cases = {
        {"1|2|3|4", "cmd|text|lip|face", false, line(1, 2, 3, 4, "cmd", "text", "lip", "face")},
        {"7", std::nullopt, false, line(7, 0, 0, 0, "", "", "", "")},
        {"5||6", "DELTAG|Hi", false, line(5, 6, 0, 0, "", "Hi", "", "")},
        {"[1]|[2]|3|4|99", std::nullopt, false, line(1, 2, 3, 4, "", "", "", "")},
        {"Background: -2; Foreground: -2; TextColor: -1; Delay:  60", std::nullopt, true,
         line(-2, -2, -1, 60, "", "", "", "")},
        // Dialog values keep brackets, labels and ";" even with the switch.
        {"1|2|3|4", "[SHOW 1]; x|Text: a;b|DELTAGlip DELTAG|face", true,
         line(1, 2, 3, 4, "[SHOW 1]; x", "Text: a;b", "lip", "face")},
        {"0", "'cmd|it's|'lip'|face'", false, line(0, 0, 0, 0, "'cmd", "it's", "'lip'", "face'")},
        {"0", " DELTAG |  Hi &#XA;there&#xa; |x|y|extra", false,
         line(0, 0, 0, 0, "", "Hi $NEW_LINEthere$NEW_LINE", "x", "y")},
        {"0", "||text|", false, line(0, 0, 0, 0, "text", "", "", "")},
        // Bare numbers: signs, leading zeros, the range's ends, bars at either end,
        // and fields past the fourth, which are never read.
        {"|-0|007||-12|2147483647|", std::nullopt, false, line(0, 7, -12, 2147483647, "", "", "", "")},
        {"-2147483648|999999999|1| 2|x", std::nullopt, false,
         line(-2147483647 - 1, 999999999, 1, 2, "", "", "", "")},
        {"1|2|3|4|-", std::nullopt, false, line(1, 2, 3, 4, "", "", "", "")},
    };
    const sl::Limits l = limits(1, 0, 0, 0);
    auto b = sl::makeBriefing(); // each load starts from a reset briefing
    for (const Case& tc : cases) {
        // Each case becomes a small CRLF section; the Dialog key is added only when the case has
        // one.
        std::string text = "[S1M0 CONVERSATION 0]\r\nSetting0= " + tc.setting + "\r\n";
        if (tc.dialog)
            text += "Dialog0= " + *tc.dialog + "\r\n";
        load(text, l, tc.missionConvert, *b);
        EXPECT_EQ(b->conversation(1, 0, 0).Lines[0], tc.expected) << text;
    }
}

TEST(BriefingFileTest, ReadsSectionsWithinTheLimitsOnly) {
    const sl::Limits l = limits(1, 2, 2, 3);
    auto b = sl::makeBriefing();
    b->conversation(1, 1, 1).Active = true; // from the briefing open before
    b->conversation(1, 1, 1).Lines[0] = line(1, 1, 1, 1, "a", "b", "c", "d");
    // Of these sections only two are read: S1M0 conversation 2 and the lower-case s0m0
    // conversation 0. The others fall outside the mission limit 2, the system limit 1 or the
    // conversation limit 2, and Setting4 is past the line limit 3.
    load(crlf({"[S1M0 CONVERSATION 2]", "Dialog0= x|y|z|w", "[S0M3 CONVERSATION 0]", "Setting0= 1",
               "[S2M0 CONVERSATION 0]", "Setting0= 1", "[S1M1 CONVERSATION 3]", "Setting0= 1",
               "[s0m0 conversation 0]", "Setting3= 1", "Setting4= 2"}),
         l, false, *b);

    sl::ConversionBlock activeWithoutLines;
    activeWithoutLines.Active = true;
    // A Dialog key without a Setting key for its line activates the conversation but not the line.
    EXPECT_TRUE(b->conversation(1, 0, 2) == activeWithoutLines);
    EXPECT_FALSE(b->conversation(0, 3, 0).Active);
    EXPECT_FALSE(b->conversation(2, 0, 0).Active);
    EXPECT_FALSE(b->conversation(1, 1, 3).Active);
    // Conversation (1,1,1) is not in the file, so whatever was there before the load is cleared.
    EXPECT_TRUE(b->conversation(1, 1, 1) == sl::ConversionBlock{});
    const sl::ConversionBlock& read = b->conversation(0, 0, 0);
    EXPECT_TRUE(read.Active);
    EXPECT_EQ(read.Lines[3].Background, 1);
    EXPECT_TRUE(read.Lines[3].Active);
    EXPECT_FALSE(read.Lines[4].Active);
    // Only conversations with lines hold memory for them, whatever was there before.
    EXPECT_TRUE(read.Lines.inUse());
    EXPECT_FALSE(b->conversation(1, 0, 2).Lines.inUse());
    EXPECT_FALSE(b->conversation(1, 1, 1).Lines.inUse());
}

// Lines of an unused conversation read as blank and take memory only once written;
// copies are independent, and a written-then-blank conversation equals an unused one.
TEST(BriefingFileTest, ConversationLinesTakeMemoryOnlyWhenWritten) {
    sl::ConversionBlock unused;
    // Reading through a const reference must not allocate: index 100 of an unused block returns a
    // blank line.
    const sl::ConversionBlock& reader = unused;
    EXPECT_EQ(reader.Lines[100], sl::DialogLine{});
    // Iterating an unused block still covers the full capacity.
    EXPECT_EQ(std::distance(reader.Lines.begin(), reader.Lines.end()), sl::kDialogLineCapacity);
    EXPECT_FALSE(unused.Lines.inUse());

    sl::ConversionBlock written;
    written.Lines[2] = line(1, 2, 3, 4, "SHOW 1", "text", "", "");
    // The copy must not share line storage with the original, so changing it leaves the original's
    // text intact.
    sl::ConversionBlock copy = written;
    copy.Lines[2].Text = "changed";
    EXPECT_EQ(written.Lines[2].Text, "text");
    EXPECT_FALSE(copy == written);

    // Writing a blank line keeps the storage in use, yet equality compares content, so the block
    // equals an unused one both ways round.
    written.Lines[2] = sl::DialogLine{};
    EXPECT_TRUE(written.Lines.inUse());
    EXPECT_TRUE(written == unused);
    EXPECT_TRUE(unused == written);
    // Assigning from an unused block drops the storage again.
    copy = unused;
    EXPECT_FALSE(copy.Lines.inUse());
}

TEST(BriefingFileTest, ReadsTheConversationsOfAProjectFile) {
    auto b = sl::makeBriefing();
    // The fixture is a full project file; only its conversation sections are expected to be read.
    sl::LoadBriefingFile(fs::path(SLMED_FIXTURES) / "campbrief" / "project_sl1.ini", limits(15, 3, 6, 100),
                         false, *b);
    EXPECT_EQ(b->conversation(0, 0, 0).Lines[0], line(3, 1, 15, 0, "", "Welcome aboard, pilot.", "", ""));
    const sl::ConversionBlock& debrief = b->conversation(1, 0, 1);
    EXPECT_TRUE(debrief.Active);
    // "$NEW_LINE" in the file stays as written in the text.
    EXPECT_EQ(debrief.Lines[0], line(12, 4, 7, 30, "SHOW 4", "Good work out there.$NEW_LINEGet some rest.",
                                     "good work out there", "SMILE"));
    EXPECT_EQ(debrief.Lines[1].Text, "Don't let it go to your head.");
    EXPECT_FALSE(debrief.Lines[2].Active);
    EXPECT_FALSE(b->conversation(1, 0, 0).Active);
}

TEST(BriefingFileTest, FailedLoadNamesThePlaceAndKeepsTheBriefing) {
    struct Case {
        std::string text;
        std::string message, section, key;
    };
    // Each failing text starts with a valid section, so a failure must also undo what was read
    // before the bad key.
    const std::string good = "[S0M0 CONVERSATION 0]\r\nSetting0= 8|8|8|8\r\n";
    // Each case gives the message quoting the offending field, the section as written and the key;
    // "2 " with a trailing space is rejected, though " 2" with a leading one reads as 2 elsewhere.
    const std::vector<Case> cases = {
        {good + "[S1M0 CONVERSATION 2]\r\nSetting0= 1\r\nSetting3= 1|x\r\n", "\"x\" is an invalid integer",
         "S1M0 CONVERSATION 2", "Setting3"},
        {good + "[S1M1 CONVERSATION 0]\r\nSetting1= Background: -2; Foreground: -2\r\n",
         "\"Background: -2; Foreground: -2\" is an invalid integer", "S1M1 CONVERSATION 0", "Setting1"},
        {good + "[S1M0 CONVERSATION 1]\r\nSetting2= 1|-|3\r\n", "\"-\" is an invalid integer",
         "S1M0 CONVERSATION 1", "Setting2"},
        {good + "[S1M0 CONVERSATION 1]\r\nSetting2= 1|2147483648\r\n", "\"2147483648\" is an invalid integer",
         "S1M0 CONVERSATION 1", "Setting2"},
        {good + "[S1M0 CONVERSATION 1]\r\nSetting2= 1|2 |3\r\n", "\"2 \" is an invalid integer",
         "S1M0 CONVERSATION 1", "Setting2"},
    };
    const sl::Limits l = limits(2, 2, 2, 3);
    auto open = sl::makeBriefing();
    // The open briefing already holds S2M2 conversation 1, which a failed load must keep.
    load(crlf({"[S2M2 CONVERSATION 1]", "Setting0= 1|2|3|4", "Dialog0= a|b|c|d"}), l, false, *open);
    const auto before = std::make_unique<sl::Briefing>(*open);
    for (const Case& tc : cases) {
        try {
            // load rethrows the parsed read's error, so reaching the next line means no error was
            // raised.
            load(tc.text, l, false, *open);
            ADD_FAILURE() << "no error for " << tc.text;
        } catch (const sl::LoadError& e) {
            EXPECT_EQ(e.message(), tc.message);
            EXPECT_EQ(e.file(), "briefing.ini");
            EXPECT_EQ(e.section(), tc.section);
            EXPECT_EQ(e.key(), tc.key);
        }
        // After every failure the briefing equals the snapshot, with the good first section not
        // applied either.
        EXPECT_TRUE(*open == *before) << tc.text;
    }
}

// A key names a line as a lookup of "Setting" or "Dialog" and the index would
// find it: any letter case, the index as written, nothing else.
TEST(BriefingFileTest, KeysNameTheirLineExactly) {
    struct Case {
        const char* key;
        int line; // -1: no line
    } cases[] = {
        {"Setting7", 7},   {"SETTING7", 7},     {"setting0", 0},   {"Setting05", -1}, {"Setting 5", -1},
        {"Setting+5", -1}, {"Setting", -1},     {"Setting12", 12}, {"Setting13", -1}, {"Settings5", -1},
        {"Setting5x", -1}, {"Setting1000", -1}, {"Dialog3", -1},
    };
    // The line limit 12 accepts "Setting12" and turns "Setting13" away.
    const sl::Limits l = limits(0, 0, 0, 12);
    auto b = sl::makeBriefing();
    for (const Case& c : cases) {
        load(crlf({"[S0M0 CONVERSATION 0]", std::string(c.key) + "= 4|5|6|7", "dialog7= a|b"}), l, false, *b);
        const sl::ConversionBlock& block = b->conversation(0, 0, 0);
        for (int k = 0; k <= 12; ++k)
            EXPECT_EQ(block.Lines[size_t(k)].Active, k == c.line) << c.key << " line " << k;
        if (c.line >= 0) {
            EXPECT_EQ(block.Lines[size_t(c.line)].Text, c.line == 7 ? "b" : "") << c.key;
        }
    }
}

// What a raw section meets in a hand-edited file: merged sections in other
// letter cases, repeated keys, headers and comments behind blanks, bare CR
// line ends, lines without "=" or key, other sections between, no last line end.
TEST(BriefingFileTest, ConversationsKeptRawReadAsParsedOnes) {
    const sl::Limits l = limits(1, 1, 1, 4);
    const std::vector<std::string> texts = {
        "\xEF\xBB\xBF[S0M0 CONVERSATION 0]\r\nSetting0= 1|2|3|4\r\nDialog0= a|b|c|d\r\n"
        "[Other]\r\nSetting1= 9|9|9|9\r\n[s0m0 conversation 0]\r\nsetting1=5|6|7|8\r\n"
        "SETTING0= 7|7|7|7\r\nDialog1 = x | y\r\n",
        "[S1M1 CONVERSATION 1]\rSetting2=1\r  ; Setting3=3\r  [ S1M0 CONVERSATION 1 ]  \r"
        "Setting3=2|2\rnoequals\r= 5\r Dialog3 =  padded  |DELTAG|  z\rSetting4=4|4|4|4",
        "[S0M1 CONVERSATION 0]\nSetting0=1\n[\nSetting1=2\n[S0M1 CONVERSATION 0\nSetting2=3\n",
        "Setting0=1\n[S0M0 CONVERSATION 1]\n\n\nDialog0=only a dialog\n[S0M0 CONVERSATION 1]\n",
        "[S0M0 CONVERSATION 0]\nSetting0=1\n[S0M0 conversation 0]\nSetting0=x\nSetting1=1|y\n",
        "[S1M1 CONVERSATION 1]\nSetting0=1\n[Camp]\nA=1\n[S1M1 Conversation 1]\r\n\r\nSetting2=1|+\r\n",
        "[S0M0 CONVERSATION 0]\nSetting0=1\nDialog0=a [ [b] [\nSetting1=2\n\t[Camp]\nSetting2=3\n",
    };
    for (const std::string& text : texts) {
        auto b = sl::makeBriefing();
        try {
            // The switch is on so label parsing is used too; load compares both reads, and an
            // error thrown by both is accepted.
            load(text, l, true, *b);
        } catch (const sl::LoadError&) {
            // The two reads were compared; the error is theirs to have.
        }
    }
    // The merged section's first key of a line wins however it is spelt.
    auto b = sl::makeBriefing();
    // In texts[0] the [Other] section's Setting1 is ignored, and the lower-case header merges into
    // the first section.
    load(texts[0], l, false, *b);
    const sl::ConversionBlock& block = b->conversation(0, 0, 0);
    EXPECT_EQ(block.Lines[0], line(1, 2, 3, 4, "a", "b", "c", "d"));
    // "setting1" and the spaced "Dialog1 = x | y" come from the merged section, with keys and
    // fields trimmed.
    EXPECT_EQ(block.Lines[1], line(5, 6, 7, 8, "x", "y", "", ""));
    // The error names the line of the second, merged header's key.
    try {
        load(texts[4], l, false, *b);
        ADD_FAILURE() << "no error";
    } catch (const sl::LoadError& e) {
        EXPECT_EQ(e.key(), "Setting1");
        EXPECT_EQ(e.line(), 5u);
    }
}

TEST(BriefingFileTest, ConversationSectionNames) {
    const struct {
        const char* name;
        bool conversation;
    } cases[] = {
        {"S0M0 CONVERSATION 0", true},
        {"s12m3 conversation 45", true},
        {"S01M0 CONVERSATION 0", true},
        {"S0M0 CONVERSATION", false},
        {"S0M0  CONVERSATION 0", false},
        {"S0M0 CONVERSATION 0 ", false},
        {"SM0 CONVERSATION 0", false},
        {"S0 CONVERSATION 0", false},
        {"S0M0 CONVERSATIONS 0", false},
        {"S0M0 CONVERSATION 0x", false},
        {"Campaign", false},
        {"", false},
    };
    // Per the cases: any letter case and numbers with leading zeros or several digits pass, while
    // a missing number, a doubled space, an extra character or trailing text fails.
    for (const auto& c : cases)
        EXPECT_EQ(sl::isConversationSection(c.name), c.conversation) << c.name;
}

/*
 * Checks the INI reader, the in-place INI editor, path resolution and the text helpers, each test
 * standing alone. IniDocument::parse turns text into sections of entries, which are looked up
 * ignoring letter case, merged across repeated headers and mapped back to line numbers. Sections
 * chosen by the predicate passed to parse are kept raw instead of indexed. IniEditor loads a file,
 * takes setValue, eraseKey and eraseSection calls against its text, and writes it back on save.
 * The tests that touch the disk each use their own TempDir.
 */
#include "core/ini/IniDocument.h"
#include "CollidingKeys.h"
#include "TempDir.h"
#include "core/ini/IniEditor.h"
#include "core/util/FileIO.h"
#include "core/util/Paths.h"
#include "core/util/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

using namespace sl;

TEST(IniDocument, ParsesTheConventions) {
    // The text mixes CRLF, LF and lone CR line ends, a byte-order mark, and sections and keys
    // repeated in other letter case; the expectations fix what the reader makes of each.
    const std::string text = "\xEF\xBB\xBF; comment\r\n"
                             "[Games]\r\n"
                             "Game0 =  Alpha  \r\n"
                             "game0=Second\n"
                             "Empty=\r"
                             "[configure]\n"
                             "Flag=1yes\n"
                             "Off=0\n"
                             "Other=x\n"
                             "Num= 42\n"
                             "Bad=42 \n"
                             "Big=2147483648\n"
                             "[GAMES]\n"
                             "Game1=Beta\n"
                             "Game0=Third\n";
    IniDocument doc = IniDocument::parse(text);
    // Of the three Game0 lines across the merged [Games] and [GAMES] sections, the first one wins,
    // and its value comes back without the spaces around it.
    EXPECT_EQ(doc.readString("games", "GAME0"), "Alpha");
    EXPECT_EQ(doc.readString("Games", "Game1"), "Beta"); // merged section
    EXPECT_TRUE(doc.hasKey("Games", "Empty"));
    EXPECT_EQ(doc.readString("Games", "Empty", "d"), "");
    // Empty is a present key, yet readInt returns the default 7 because an empty value is not an
    // integer.
    EXPECT_EQ(doc.readInt("Games", "Empty", 7), 7);
    EXPECT_TRUE(doc.readBool("Configure", "Flag", false));
    EXPECT_FALSE(doc.readBool("Configure", "Off", true));
    // A present value overrides the default even when it is neither 0 nor 1: "x" gives false
    // against a default of true; only the missing key yields the default.
    EXPECT_FALSE(doc.readBool("Configure", "Other", true));
    EXPECT_TRUE(doc.readBool("Configure", "Missing", true));
    EXPECT_EQ(doc.readInt("Configure", "Num", 0), 42); // the value is trimmed by the reader
    // 2147483648 is one past INT32_MAX, so the reader falls back to the default 5.
    EXPECT_EQ(doc.readInt("Configure", "Big", 5), 5);
    // A name keeps the spelling of its first header; later headers that differ only in case add no
    // name.
    EXPECT_EQ(doc.sectionNames(), (std::vector<std::string>{"Games", "configure"}));
    std::vector<std::string_view> keys;
    for (const auto& e : doc.findSection("games")->entries)
        keys.push_back(e.key);
    // Each key appears once, in first-seen order; the later Game0 lines add no entry.
    EXPECT_EQ(keys, (std::vector<std::string_view>{"Game0", "Empty", "Game1"}));
    EXPECT_FALSE(doc.hasSection("Missing"));
}

// Sections a parse keeps raw are the stretches of text under their headers:
// invisible to lookups, their key lines read in file order, repeats and all.
TEST(IniDocument, RawSectionsKeepTheirStretches) {
    // The second raw header is indented, uses LF ends and has no final line end; " x " has no '='
    // and "=no" has an empty key, so forEachEntry skips both.
    const std::string text = "[Raw]\r\nb = 2\r\n; c=3\r\n[Kept]\r\nk=1\r\n  [raw]\nB=again\n x \n=no\na=1";
    const IniDocument doc =
        IniDocument::parse(text, [](std::string_view name) { return equalsIgnoreCase(name, "raw"); });
    EXPECT_FALSE(doc.hasSection("Raw"));
    EXPECT_EQ(doc.readString("Kept", "k"), "1");
    EXPECT_EQ(doc.sectionNames(), std::vector<std::string>{"Kept"});
    const IniDocument::RawSection* raw = doc.rawSection("RAW");
    ASSERT_NE(raw, nullptr);
    // Each stretch runs from the line after its header up to the next header, line ends included.
    EXPECT_EQ(raw->stretches,
              (std::vector<std::string_view>{"b = 2\r\n; c=3\r\n", "B=again\n x \n=no\na=1"}));
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    raw->forEachEntry([&](std::string_view k, std::string_view v) { entries.emplace_back(k, v); });
    EXPECT_EQ(entries, (std::vector<std::pair<std::string_view, std::string_view>>{
                           {"b", "2"}, {"B", "again"}, {"a", "1"}}));
    EXPECT_EQ(doc.lineAt(entries[1].first.data()), 7u);
}

TEST(IniDocument, KeysKnowTheirLines) {
    const IniDocument doc = IniDocument::parse(std::string("\xEF\xBB\xBF[A]\r\n"
                                                           "one=1\r\n"
                                                           "; two=2\n"
                                                           "\n"
                                                           "  Three = 3\r"
                                                           "[b]\r\n"
                                                           "four=4\n"
                                                           "[a]\n"
                                                           "one=again\n"
                                                           "five=5"));
    const struct {
        const char* section;
        const char* key;
        uint32_t line;
    } cases[] = {{"a", "ONE", 2}, {"A", "three", 5}, {"a", "five", 10}, {"B", "four", 7},
                 {"a", "two", 0}, {"b", "one", 0},   {"none", "one", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(IniDocument::lineOf(doc.findSection(c.section), c.key), c.line)
            << c.section << " " << c.key;
}

// Keys chosen to share one probe chain of the index as it was (unkeyed) took
// minutes to load; now they cost what ordinary keys of the same length cost.
TEST(IniDocument, CraftedKeysLoadAsFastAsOrdinaryOnes) {
    static constexpr size_t count = 30000;
    const std::string crafted = testtext::collidingKeyFile(count, true);
    const std::string ordinary = testtext::collidingKeyFile(count, false);
    ASSERT_EQ(crafted.size(), ordinary.size());
    // The best of three runs is taken so that a single slow run on a busy machine does not decide
    // the comparison.
    auto fastest = [](const std::string& text) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const IniDocument doc = IniDocument::parse(std::string_view(text));
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            EXPECT_EQ(doc.findSection("keys")->entries.size(), count);
        }
        return best;
    };
    const double ordinaryTime = fastest(ordinary), craftedTime = fastest(crafted);
    // The old index needed over a hundred times as long here; the margin absorbs a busy machine.
    EXPECT_LT(craftedTime, 10 * ordinaryTime + 0.05) << craftedTime << " s against " << ordinaryTime << " s";
    const IniDocument doc = IniDocument::parse(std::string_view(crafted));
    // Starting at byte 8 and stepping 997 lines of 14 bytes, each probe takes a 10-byte slice as a
    // key, so keys spread over the whole file must still be found, with the section named in
    // capitals.
    for (size_t at = 8; at < crafted.size(); at += 14 * 997) // lines of 14 bytes
        EXPECT_NE(doc.find("KEYS", crafted.substr(at, 10)), nullptr) << crafted.substr(at, 10);
}

TEST(IniDocument, IntegerRule) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {{"12", 12},   {"  -7", -7},       {"+3", 3},          {"-2147483648", INT32_MIN},
                 {"1 ", {}},   {"2147483648", {}}, {"", {}},           {"-", {}},
                 {"0x10", {}}, {"\t5", {}},        {"99999999999", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(parseInt(c.text), c.value) << c.text;
}

TEST(IniEditor, SetsAndErasesKeepingOtherLines) {
    namespace fs = std::filesystem;
    const testtext::TempDir dir(testtext::currentTestName());
    const fs::path file = dir / "slmed_ini_editor.ini";
    writeFileAtomic(file,
                    "; keep me\r\n[Language]\r\nLang=pl\r\nOther=1\r\n\r\n[SLxToolsCmd]\r\nToolsCmd=x\r\n");
    IniEditor ed(file);
    // Section and key match ignoring case, and the key is rewritten with the new spelling, so Lang
    // becomes LANG. Encoding, new to its section, goes after that section's last key, and a new
    // section is appended after a blank line.
    ed.setValue("language", "LANG", "en");
    ed.setValue("SLxToolsCmd", "Encoding", "cp1250");
    ed.setValue("New", "Key", "v");
    ed.eraseKey("Language", "Other");
    ed.save();
    EXPECT_EQ(*readFile(file), "; keep me\r\n[Language]\r\nLANG=en\r\n\r\n[SLxToolsCmd]\r\nToolsCmd=x\r\n"
                               "Encoding=cp1250\r\n\r\n[New]\r\nKey=v\r\n");
    IniEditor again(file);
    // text() shows the edit before any save; the section goes together with the blank line that
    // followed it.
    again.eraseSection("SLxToolsCmd");
    EXPECT_EQ(again.text(), "; keep me\r\n[Language]\r\nLANG=en\r\n\r\n[New]\r\nKey=v\r\n");
}

TEST(Paths, ResolvesBackslashesAndLetterCase) {
    namespace fs = std::filesystem;
    const testtext::TempDir dir(testtext::currentTestName());
    const fs::path base = dir.path();
    fs::create_directories(base / "Games" / "Sl1");
    writeFileAtomic(base / "Games" / "Sl1" / "SL.EXE", "x");
    // Backslashes act as separators, and each component takes the letter case of the entry that
    // exists on disk.
    EXPECT_EQ(resolvePath(base, "Games\\sl1\\sl.exe"), base / "Games" / "Sl1" / "SL.EXE");
    EXPECT_EQ(resolvePath(base, "games/SL1/"), base / "Games" / "Sl1");
    // From the first component that does not exist on, the rest is kept as written.
    EXPECT_EQ(resolvePath(base, "Games\\sl2\\x.exe"), base / "Games" / "sl2" / "x.exe"); // kept as written
}

TEST(TextHelpers, EscapesAndPolishLetters) {
    EXPECT_EQ(EscapeBar("a|b||"), "a&#124;b&#124;&#124;");
    EXPECT_EQ(EscapeAngleBrackets("<a & b>"), "&lt;a & b&gt;");
    // The literal is split so that 'd' is not read as part of the \xA7 escape; characters other
    // than Polish letters pass unchanged.
    EXPECT_EQ(ConvertPolishLetters("Łódź ąę x"), "\x9B\xA7"
                                                 "d\xA9 \xAB\xAA x");
    EXPECT_EQ(ConvertPolishLetters("ŃÓŻŹĘĄŚĆłńżśćó"),
              "\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA4\xA5\xA6\xA8\xAC\xAD\xA7");
}

TEST(TextHelpers, MessagesShowControlBytesAndJsonGetsUtf8) {
    // The length 11 is given so that the embedded NUL stays in the string; control bytes, DEL and
    // tab become \xNN in upper-case hex.
    EXPECT_EQ(printableText(std::string("a\x1b[2J\x07z\0b\x7f\t", 11)), "a\\x1B[2J\\x07z\\x00b\\x7F\\x09");
    EXPECT_EQ(printableText("Łódź \\ ok"), "Łódź \\ ok");
    // Valid UTF-8 comes back as it is; otherwise the whole text is decoded as Windows-1250, as the
    // last case shows by turning even its valid euro sign into three characters.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"Łódź", "Łódź"},                                   // UTF-8 stays
        {"Za\xB3\xF3\xBF g\xEA\x9C l\xB9", "Załóż gęś lą"}, // Windows-1250
        {"\x8C\x8F\xA3", "ŚŹŁ"},
        {"\xC3", "Ă"},                        // a cut UTF-8 sequence
        {"\xC0\xAF", "ŔŻ"},                   // an overlong form
        {"\xED\xA0\x80", "í\u00A0€"},         // a surrogate
        {"ok \xE2\x82\xAC \x80", "ok â‚¬ €"}, // one stray byte: the whole text is read as Windows-1250
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(validUtf8(in), out) << in;
        EXPECT_TRUE(isValidUtf8(validUtf8(in))) << in;
    }
}

// A tool that adds a byte-order mark to a file that has one gives two; the
// first section is still a section.
TEST(IniDocument, SeveralByteOrderMarksAreSkipped) {
    // Both marks are skipped, so "[First]" is still read as a header and not as junk before it.
    const IniDocument doc =
        IniDocument::parse("\xEF\xBB\xBF\xEF\xBB\xBF[First]\r\nk=1\r\n[Second]\r\nk=2\r\n");
    EXPECT_EQ(doc.sectionNames(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(doc.readInt("First", "k", 0), 1);
}

// Pieces of every length around the eight- and sixteen-byte steps of the
// search, separators anywhere, against splitting one byte at a time.
TEST(TextHelpers, PlainPiecesMatchAByteByByteSplit) {
    // A fixed seed makes every run draw the same texts; only the high bits of the state are used.
    uint32_t state = 12345;
    auto nextRandom = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    for (int round = 0; round < 3000; ++round) {
        // Lengths of 0 to 47 cross the eight- and sixteen-byte steps several times.
        std::string text(nextRandom() % 48, 'a');
        for (char& c : text) {
            const unsigned roll = nextRandom() % 10;
            // About a tenth of the bytes are separators, a tenth spaces and a tenth a byte with
            // the high bit set; the rest are the letters 'b' to 'j'.
            c = roll == 0 ? '|' : roll == 1 ? ' ' : roll == 2 ? char(0xFC) : char('a' + roll);
        }
        std::vector<std::string> expected;
        std::string piece;
        // The appended separator flushes the last piece. Empty pieces are never expected, so
        // leading, doubled and trailing separators must add nothing to the result of splitPlain.
        for (char c : text + "|") {
            if (c != '|') {
                piece += c;
            } else if (!piece.empty()) {
                expected.push_back(piece);
                piece.clear();
            }
        }
        EXPECT_EQ(splitPlain(text, '|'), expected) << text;
    }
}

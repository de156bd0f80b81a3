/*
 * Checks the command-string helpers against fixed cases: splitting and joining the ";"-separated
 * list, which parameter boxes a command number enables, building an entry such as "[4]:2,3" from
 * the boxes and parsing it back, the error for a non-integer piece, and the command and wingman
 * catalogues read from a profile INI or through entry zero of the game table. Parsing and building
 * are tested as a pair: the view that viewOfEntry derives from a parsed entry must build the same
 * text again.
 */
#include "core/editing/CommandStrings.h"
#include "core/ini/IniDocument.h"
#include "core/model/Briefing.h"
#include "core/model/Limits.h"
#include "core/profile/GamesConfig.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <optional>

using namespace sl;

using Entries = std::vector<std::string>;

// Empty pieces between separators are dropped, so ";;[1]:0;;" gives one entry and "" gives none.
TEST(CommandStrings, SplitAndJoin) {
    const std::pair<const char*, Entries> cases[] = {
        {"[4]:2,3;[1]:0;", {"[4]:2,3", "[1]:0"}},
        {"[4]:2,3;[1]:0", {"[4]:2,3", "[1]:0"}}, // no trailing ";" reads the same
        {";;[1]:0;;", {"[1]:0"}},
        {"", {}},
    };
    for (const auto& [text, entries] : cases)
        EXPECT_EQ(splitCommandString(text), entries) << text;
    // Every entry gets its ";"; an empty list clears the string.
    EXPECT_EQ(joinCommandEntries({"[4]:2,3", "[1]:0"}), "[4]:2,3;[1]:0;");
    EXPECT_EQ(joinCommandEntries({}), "");
}

TEST(CommandStrings, ParameterBoxesByCommandNumber) {
    const ParameterBoxes wingman{true, false}, value{false, true}, neither{false, false};
    // Only 4, 5, 29 and 30 enable the wingman box; 1, 6 to 10, 35 and 36 enable neither; every
    // other number tried, 0 and 255 included, enables the value box.
    const std::pair<int, ParameterBoxes> cases[] = {
        {1, neither}, {4, wingman}, {5, wingman}, {29, wingman}, {30, wingman}, {6, neither},
        {7, neither}, {8, neither}, {9, neither}, {10, neither}, {35, neither}, {36, neither},
        {11, value},  {12, value},  {0, value},   {2, value},    {3, value},    {13, value},
        {28, value},  {31, value},  {34, value},  {37, value},   {255, value},
    };
    for (const auto& [command, boxes] : cases)
        EXPECT_EQ(parameterBoxesFor(command), boxes) << command;
}

TEST(CommandStrings, EntryFormFollowsTheEnabledBoxes) {
    // EntryInput holds command, wingman enabled, wingman, value enabled, value and jump. One
    // enabled box puts its number before the jump ("[4]:2,3"), none leaves the jump alone
    // ("[35]:3"), and both enabled leave the first piece empty ("[4]:,3"). Numbers in disabled
    // boxes are ignored, as the 1 and the 7 in the last case.
    struct Case {
        EntryInput in;
        const char* expected;
    } cases[] = {
        {{1, false, -1, false, 0, 0}, "[1]:0"},
        {{4, true, 2, false, 0, 3}, "[4]:2,3"},
        {{12, false, -1, true, -5, 2}, "[12]:-5,2"},
        {{35, false, -1, false, 0, 3}, "[35]:3"},
        {{4, true, 2, true, 9, 3}, "[4]:,3"},
        // Not the number decides: command 4 with only the value box enabled.
        {{4, false, 2, true, 7, 1}, "[4]:7,1"},
        {{12, false, 1, false, 7, 6}, "[12]:6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildCommandEntry(c.in), c.expected);
}

TEST(CommandStrings, EntriesShowInTheBoxes) {
    const std::optional<EntryView> none;
    // A missing piece parses as -1, pieces past the second are dropped, extra colons are passed
    // over, and an entry without numbers has no view. For a command with no boxes the first number
    // is the jump, so the 9 of "[36]:4,9" is not shown.
    struct Case {
        const char* entry;
        ParsedEntry parsed;
        std::optional<EntryView> view;
    } cases[] = {
        {"[30]:1,4", {30, {1, 4}}, EntryView{true, 1, false, 0, 4}},
        {"[12]:-5,2", {12, {-5, 2}}, EntryView{false, -1, true, -5, 2}},
        {"[35]:3", {35, {3}}, EntryView{false, -1, false, 0, 3}},
        {"[1]:0", {1, {0}}, EntryView{false, -1, false, 0, 0}},
        {"[4]:,3", {4, {-1, 3}}, EntryView{true, -1, false, 0, 3}},
        {"[5]:2", {5, {2}}, EntryView{true, 2, false, 0, -1}},
        {"[12]:5,", {12, {5, -1}}, EntryView{false, -1, true, 5, -1}},
        {"[36]:4,9", {36, {4, 9}}, EntryView{false, -1, false, 0, 4}},
        {"[7]", {7, {}}, none},
        {"[7]:", {7, {}}, none},
        {"[11]:1,2,3", {11, {1, 2}}, EntryView{false, -1, true, 1, 2}},
        {"::[13]::4,5:6", {13, {4, 5}}, EntryView{false, -1, true, 4, 5}},
    };
    for (const Case& c : cases) {
        const ParsedEntry parsed = parseCommandEntry(c.entry);
        EXPECT_EQ(parsed, c.parsed) << c.entry;
        EXPECT_EQ(viewOfEntry(parsed), c.view) << c.entry;
    }
    // What the boxes show builds the same entry again.
    for (const char* entry : {"[30]:1,4", "[12]:-5,2", "[35]:3", "[1]:0"}) {
        const ParsedEntry p = parseCommandEntry(entry);
        const EntryView v = *viewOfEntry(p);
        EXPECT_EQ(
            buildCommandEntry({p.command, v.wingmanEnabled, v.wingman, v.valueEnabled, v.value, v.jump}),
            entry);
    }
}

TEST(CommandStrings, NonIntegerPiecesAreNamedInTheError) {
    // The piece that fails is quoted whole: a trailing space is not trimmed, a number too large to
    // read fails like a letter, and an empty entry or empty brackets name an empty piece.
    // Returning instead of throwing LoadError is a failure.
    const std::pair<const char*, const char*> cases[] = {
        {"[12]:x,2", "\"x\" is an invalid integer"},
        {"[a]:1", "\"a\" is an invalid integer"},
        {"[12]:1,2 ", "\"2 \" is an invalid integer"},
        {"[4]:1,99999999999", "\"99999999999\" is an invalid integer"},
        {"", "\"\" is an invalid integer"},
        {"[]:1,2", "\"\" is an invalid integer"},
    };
    for (const auto& [entry, message] : cases) {
        try {
            parseCommandEntry(entry);
            ADD_FAILURE() << entry << " was read";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.message(), message) << entry;
        }
    }
}

TEST(CommandStrings, CatalogueFromTheProfile) {
    const IniDocument ini = IniDocument::parse("[Commands]\n"
                                               "1=Continue with $TEXT\n"
                                               "3=\n"
                                               "15=Jump if flag [value] is set, see [$TEXT]\n"
                                               "255=Last\n"
                                               "256=Beyond\n"
                                               "[Wingman]\n"
                                               "0=Rivet\n"
                                               "2=Tally\n"
                                               "1=\n"
                                               "50=Last\n"
                                               "51=Beyond\n");
    // Command keys past 255 and empty values are skipped, each text gets its "[n] " prefix and its
    // square brackets become parentheses; wingman key 51 and the empty key 1 are dropped too, and
    // that list keeps only the names.
    const CommandCatalogue c = readCommandCatalogue(ini);
    EXPECT_EQ(c.commands, (std::vector<CatalogueEntry>{{1, "[1] Continue with $TEXT"},
                                                       {15, "[15] Jump if flag (value) is set, see ($TEXT)"},
                                                       {255, "[255] Last"}}));
    EXPECT_EQ(c.wingmen, (Entries{"Rivet", "Tally", "Last"}));
    EXPECT_EQ(catalogueText(c.commands[1], 3), "[15] Jump if flag (value) is set, see (TEXT3)");
    EXPECT_EQ(catalogueText(c.commands[0], 0), "[1] Continue with TEXT0");

    // A profile without either section gives two empty lists rather than an error.
    const CommandCatalogue empty = readCommandCatalogue(IniDocument::parse("[Other]\n1=x\n"));
    EXPECT_TRUE(empty.commands.empty());
    EXPECT_TRUE(empty.wingmen.empty());
}

TEST(CommandStrings, CatalogueOfGameTableEntryZero) {
    testtext::TempDir dir(testtext::currentTestName());
    // Each call rewrites games.ini and reloads it, so every catalogue below sees only the table it
    // was given.
    const auto games = [&](const std::string& table) {
        writeFileAtomic(dir / "Data/games.ini", table);
        return LoadGamesConfig(dir.path());
    };
    std::filesystem::create_directories(dir / "Data/Profiles");
    writeFileAtomic(dir / "Data/Profiles/first.ini", "[Commands]\n4=Agree\n[Wingman]\n0=Moth\n");
    writeFileAtomic(dir / "Data/Profiles/second.ini", "[Commands]\n5=Refuse\n");
    // CfgIni0 names "profiles\\FIRST.ini" with a backslash and other letter case and still reads
    // Data/Profiles/first.ini; the profile of entry one is not read.
    const CommandCatalogue c = loadCommandCatalogue(
        dir.path(),
        games("[Games]\nGame0=A\nCfgIni0=profiles\\FIRST.ini\nGame1=B\nCfgIni1=Profiles\\second.ini\n"));
    EXPECT_EQ(c.commands, (std::vector<CatalogueEntry>{{4, "[4] Agree"}}));
    EXPECT_EQ(c.wingmen, Entries{"Moth"});

    // A missing profile gives empty lists; one that is not a file is an error.
    EXPECT_TRUE(loadCommandCatalogue(dir.path(), games("[Games]\nGame0=A\nCfgIni0=Profiles\\none.ini\n"))
                    .commands.empty());
    // A table without entry zero also gives empty lists, even though its entry one names an
    // existing profile.
    EXPECT_TRUE(loadCommandCatalogue(dir.path(), games("[Games]\nGame1=B\nCfgIni1=Profiles\\second.ini\n"))
                    .commands.empty());
    // Here CfgIni0 names the Profiles directory itself.
    EXPECT_THROW(loadCommandCatalogue(dir.path(), games("[Games]\nGame0=A\nCfgIni0=Profiles\n")), LoadError);
}

TEST(CommandStrings, JumpListNamesActiveLinesByIndex) {
    auto block = std::make_unique<ConversionBlock>();
    block->Active = true;
    for (auto [k, text] : {std::pair{0, "Hello"}, {2, ""}, {5, "Bye $N"}, {7, "beyond"}}) {
        block->Lines[static_cast<size_t>(k)].Active = true;
        block->Lines[static_cast<size_t>(k)].Text = text;
    }
    Limits l;
    l.MaxBriefingConversation = 6;
    EXPECT_EQ(jumpList(*block, l), (Entries{"(TEXT0) Hello", "(TEXT2) ", "(TEXT5) Bye $N"}));
}

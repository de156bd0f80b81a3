/*
 * Tests the project-wide text search, its replacements, the comparison of two projects and the
 * text dump, all against one small project built by textProject. Each test builds a fresh project
 * and runs FindInProject, ReplaceInProject, ReplaceMatch, ProjectSearch, CompareProjects or
 * DumpProject on it. It then checks the exact results: matches as item, field and byte span in the
 * project's order, changes as before and after values, and refusals and differences as the lines
 * the tools print. Replacements only report their changes and the project stays as built, which is
 * why later replacements in one test still see the original texts.
 */
#include "core/search/Search.h"
#include "core/project/Project.h"
#include "core/search/Compare.h"
#include "core/search/Dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <sstream>

using namespace sl;

namespace {

// A text in every kind of field the search covers, and the same word where
// nothing is saved (an inactive line, a first-family ship name).
std::unique_ptr<Project> textProject(GameFamily family) {
    // The same texts are built for either family; only the game type, name and limits differ, so
    // the second family's cases show which fields that family adds or drops.
    auto p = std::make_unique<Project>();
    p->profile.GameType = family == GameFamily::Sl2 ? "sl2" : "sl1";
    p->profile.Game = family == GameFamily::Sl2 ? "sl2" : "sl1";
    p->profile.limits = Limits::forFamily(family);
    // The tests use systems 1 and 2 and mission indexes 0 and 1, the range these limits allow;
    // system 2 and mission index 1 hold no text here and matter only to the compare and dump
    // tests.
    p->profile.limits.MaxSystem = 2;
    p->profile.limits.MaxMission = 1;
    p->module->Systems[1].Header.Name = "Varnholm";
    Mission& mi = p->module->mission(1, 0);
    mi.Info.WingName = "Alpha Wing";
    mi.Spheres[2].Name = "Nav Alpha";
    // Here "alpha" stands alone at bytes 7 to 12 and again starts "alphabet" at 19 to 24, so a
    // plain search finds two spans here and a whole-word search finds one.
    mi.FlightPath[1].Text = "Fly to alpha, then alphabet";
    // The ship name and map label are searched and compared only for the second family; no
    // first-family case lists kShip4 or kMap2.
    mi.Ships[4].Name = "Alpha One";
    mi.Map[2].Label = "Alpha base";
    ConversionBlock& conv = p->briefing->conversation(1, 0, 2);
    conv.Active = true;
    DialogLine& line = conv.Lines[3];
    line.Active = true;
    // Brackets and a colon let the literal and regex cases show that a plain pattern keeps these
    // characters as text.
    line.Commands = "[4]:2,1;";
    line.Text = "Hello alpha pilot";
    line.LipSyncText = "HELLO ALPHA";
    line.FacialExpressions = "smile";
    // This text is here only to prove that inactive lines are skipped; the compare test switches
    // the line on and expects eight new values.
    conv.Lines[4].Text = "alpha, but the line is off";
    return p;
}

// Refers to conversation 2 of system 1, mission index 0, the one textProject fills; only the line
// number varies.
ItemRef lineRef(int line) {
    return dialogLineRef(1, 0, 2, line);
}

// A search case holds a name for the generated test, the family textProject builds, the pattern
// text, its options and the full ordered list of spans the search must return.
struct SearchCase {
    const char* name;
    GameFamily family;
    const char* text;
    SearchOptions options;
    std::vector<TextMatch> expected;
};

// These refer to the items textProject sets; the last member is the item index (nav point 2,
// flight plan 1, slot 4, map entry 2), and 0 where the scope has a single item.
const ItemRef kInfo{Scope::MissionInfo, 1, 0, 0};
const ItemRef kNav2{Scope::NavPoint, 1, 0, 2};
const ItemRef kPlan1{Scope::FlightPlan, 1, 0, 1};
const ItemRef kShip4{Scope::ShipSlot, 1, 0, 4};
const ItemRef kMap2{Scope::MapEntry, 1, 0, 2};
const ItemRef kSystem1{Scope::System, 1, 0, 0};

// Builds an expected match with field index 0; the span is a half-open byte range, so "Alpha" at
// the start of "Alpha Wing" is 0 to 5.
TextMatch at(ItemRef ref, Field f, size_t begin, size_t end) {
    return {ref, FieldKey{f, 0}, Span{begin, end}};
}

class SearchCases : public ::testing::TestWithParam<SearchCase> {};

// The project is built per case, and the whole vector is compared, so order is checked as well as
// content.
TEST_P(SearchCases, FindsExactlyTheseSpans) {
    const SearchCase& c = GetParam();
    const auto p = textProject(c.family);
    EXPECT_EQ(FindInProject(*p, Pattern(c.text, c.options)), c.expected);
}

// The option order is regex, match case, whole word, as the cases bear out: kCase finds "Alpha"
// but not "alpha", and kWord skips "alphabet".
const SearchOptions kPlain{}, kCase{false, true, false}, kWord{false, false, true},
    kRegex{true, false, false}, kRegexCase{true, true, false};

// The expected lists also fix the walk order: system name, mission info, nav points and flight
// plan, then the ship slots and map entries in the second family and the dialogue lines in the
// first. In EmptyMatchesSkipped, "l*" ignores case, so "HELLO" gives 2 to 4 and "Varnholm" gives 6
// to 7.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchCases,
    ::testing::Values(
        // Every first-family text, in the project's order; never an inactive line.
        SearchCase{"AnyCase",
                   GameFamily::Sl1,
                   "alpha",
                   kPlain,
                   {at(kInfo, Field::WingName, 0, 5), at(kNav2, Field::NavName, 4, 9),
                    at(kPlan1, Field::FlightText, 7, 12), at(kPlan1, Field::FlightText, 19, 24),
                    at(lineRef(3), Field::LineText, 6, 11), at(lineRef(3), Field::LineLipSync, 6, 11)}},
        SearchCase{"MatchCase",
                   GameFamily::Sl1,
                   "Alpha",
                   kCase,
                   {at(kInfo, Field::WingName, 0, 5), at(kNav2, Field::NavName, 4, 9)}},
        SearchCase{"WholeWordSkipsAlphabet",
                   GameFamily::Sl1,
                   "alpha",
                   kWord,
                   {at(kInfo, Field::WingName, 0, 5), at(kNav2, Field::NavName, 4, 9),
                    at(kPlan1, Field::FlightText, 7, 12), at(lineRef(3), Field::LineText, 6, 11),
                    at(lineRef(3), Field::LineLipSync, 6, 11)}},
        SearchCase{"WholeWordNotAPrefix", GameFamily::Sl1, "alph", kWord, {}},
        SearchCase{"SystemName", GameFamily::Sl1, "holm", kPlain, {at(kSystem1, Field::SystemName, 4, 8)}},
        SearchCase{"RegexOverCommandsAndFacial",
                   GameFamily::Sl1,
                   "\\[4\\]:2|smi",
                   kRegex,
                   {at(lineRef(3), Field::LineCommands, 0, 5), at(lineRef(3), Field::LineFacial, 0, 3)}},
        SearchCase{"LiteralKeepsRegexCharacters",
                   GameFamily::Sl1,
                   "[4]:2,",
                   kPlain,
                   {at(lineRef(3), Field::LineCommands, 0, 6)}},
        SearchCase{
            "RegexCase", GameFamily::Sl1, "H[A-Z]+O", kRegexCase, {at(lineRef(3), Field::LineLipSync, 0, 5)}},
        // A match of nothing is no match: only the runs of l's.
        SearchCase{"EmptyMatchesSkipped",
                   GameFamily::Sl1,
                   "l*",
                   kRegex,
                   {at(kSystem1, Field::SystemName, 6, 7), at(kInfo, Field::WingName, 1, 2),
                    at(kNav2, Field::NavName, 5, 6), at(kPlan1, Field::FlightText, 1, 2),
                    at(kPlan1, Field::FlightText, 8, 9), at(kPlan1, Field::FlightText, 20, 21),
                    at(lineRef(3), Field::LineText, 2, 4), at(lineRef(3), Field::LineText, 7, 8),
                    at(lineRef(3), Field::LineText, 14, 15), at(lineRef(3), Field::LineLipSync, 2, 4),
                    at(lineRef(3), Field::LineLipSync, 7, 8), at(lineRef(3), Field::LineFacial, 3, 4)}},
        // The second family: ship names and map labels, no briefing.
        SearchCase{"SecondFamily",
                   GameFamily::Sl2,
                   "alpha",
                   kWord,
                   {at(kInfo, Field::WingName, 0, 5), at(kNav2, Field::NavName, 4, 9),
                    at(kPlan1, Field::FlightText, 7, 12), at(kShip4, Field::ShipName, 0, 5),
                    at(kMap2, Field::MapLabel, 0, 5)}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// Letters beyond ASCII match without regard to case and spans count UTF-8 bytes; a byte that is
// not valid UTF-8 stays in the text and counts as one byte.
TEST(Search, LettersBeyondAsciiFoldAndOtherBytesAreCarried) {
    auto p = textProject(GameFamily::Sl1);
    // "Łódź" takes seven bytes in UTF-8 (Ł, ó and ź take two each), hence the span 0 to 7 below.
    p->module->Systems[2].Header.Name = "Łódź Żółta";
    // A Windows-1250 name from an old file: not UTF-8, still searchable by its ASCII.
    p->module->mission(1, 0).Spheres[3].Name = "Gda\xF1sk Nav";
    EXPECT_EQ(FindInProject(*p, Pattern("łÓDŹ", kPlain)),
              (std::vector<TextMatch>{at({Scope::System, 2, 0, 0}, Field::SystemName, 0, 7)}));
    // The lower-case search folds to the capital "Ż", and the space before the word and the end of
    // the text after it count as word boundaries.
    EXPECT_EQ(FindInProject(*p, Pattern("żółta", kWord)).size(), 1u);
    // The single non-UTF-8 byte sits at index 3, so "sk Nav" runs from 4 to 10.
    EXPECT_EQ(FindInProject(*p, Pattern("sk nav", kPlain)),
              (std::vector<TextMatch>{at({Scope::NavPoint, 1, 0, 3}, Field::NavName, 4, 10)}));
}

// Malformed expressions must throw PatternError when the Pattern is built, and runaway
// backtracking must throw during the search instead of hanging it.
TEST(Search, BadExpressionsAndRunawayBacktrackingAreErrorsNotCrashes) {
    for (const char* bad : {"a(", "(?<n", "[z-a]", "\\", "a{2,1}", "(?C"})
        EXPECT_THROW(Pattern(bad, kRegex), PatternError) << bad;
    // An empty search text is refused for a plain search too, not only for expressions.
    EXPECT_THROW(Pattern("", kPlain), PatternError);
    // Wrapped as a whole word, an unbalanced expression must not become a good one.
    EXPECT_THROW(Pattern("a)(b", SearchOptions{true, false, true}), PatternError);
    // The message for an unbalanced expression must contain the word "character".
    try {
        Pattern("ab(c", kRegex);
    } catch (const PatternError& e) {
        EXPECT_NE(std::string(e.what()).find("character"), std::string::npos) << e.what();
    }

    auto p = textProject(GameFamily::Sl1);
    // Forty a's followed by "!" make both expressions below try an exponential number of ways to
    // split the run before failing at the end.
    p->module->mission(1, 0).Spheres[5].Name = std::string(40, 'a') + "!";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(FindInProject(*p, Pattern("(a+)+$", kRegex)), PatternError);
    EXPECT_THROW(FindInProject(*p, Pattern("(a|aa)*(a|aa)*(a|aa)*\\d", kRegex)), PatternError);
    // Both runaway searches together must give up within five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Replace, ChangesEveryMatchedFieldOnceAndGroupsWork) {
    const auto p = textProject(GameFamily::Sl1);
    // This replacement matches whole words in any case: "alphabet" and the first-family ship name
    // are left alone, and the replacement keeps its own case, so "ALPHA" becomes "Beta".
    const Replacement r = ReplaceInProject(*p, Pattern("alpha", kWord), "Beta");
    EXPECT_TRUE(r.refused.empty());
    std::vector<std::pair<Field, std::string>> after;
    // Changes are collected in the project's order; each after value is a string because every
    // changed field here is a text.
    for (const FieldChange& c : r.changes)
        after.emplace_back(c.key.field, std::get<std::string>(c.after));
    EXPECT_EQ(after,
              (std::vector<std::pair<Field, std::string>>{{Field::WingName, "Beta Wing"},
                                                          {Field::NavName, "Nav Beta"},
                                                          {Field::FlightText, "Fly to Beta, then alphabet"},
                                                          {Field::LineText, "Hello Beta pilot"},
                                                          {Field::LineLipSync, "HELLO Beta"}}));
    EXPECT_EQ(std::get<std::string>(r.changes[0].before), "Alpha Wing");

    // On "Alpha Wing", $2 is "W", ${1} is "Alpha" and $$ is one dollar sign, giving "WAlpha$"; the
    // earlier replacement was only reported, so the text still reads "Alpha Wing".
    const Replacement groups = ReplaceInProject(*p, Pattern("(\\w+) (W)ing", kRegex), "$2${1}$$");
    ASSERT_EQ(groups.changes.size(), 1u);
    EXPECT_EQ(std::get<std::string>(groups.changes[0].after), "WAlpha$");
    // A group number beyond the expression's groups and an unknown group name are both errors.
    EXPECT_THROW(ReplaceInProject(*p, Pattern("(\\w+) Wing", kRegex), "$2"), PatternError);
    EXPECT_THROW(ReplaceInProject(*p, Pattern("(\\w+) Wing", kRegex), "${x}"), PatternError);
    // Literal: "$1" stays "$1".
    EXPECT_EQ(std::get<std::string>(ReplaceInProject(*p, Pattern("Wing", kCase), "$1").changes[0].after),
              "Alpha $1");
    // A replacement that changes nothing is no change.
    EXPECT_TRUE(ReplaceInProject(*p, Pattern("Alpha", kCase), "Alpha").changes.empty());

    // One match only: the second "alpha" of the flight plan text.
    const TextMatch second = at(kPlan1, Field::FlightText, 19, 24);
    // Only the given match is replaced; the first "alpha" at 7 to 12 stays.
    const Replacement one = ReplaceMatch(*p, Pattern("alpha", kPlain), "Gamma", second);
    ASSERT_EQ(one.changes.size(), 1u);
    EXPECT_EQ(std::get<std::string>(one.changes[0].after), "Fly to alpha, then Gammabet");
    // Bytes 3 to 8 hold no match of the pattern, so nothing is changed.
    EXPECT_TRUE(ReplaceMatch(*p, Pattern("alpha", kPlain), "Gamma", at(kPlan1, Field::FlightText, 3, 8))
                    .changes.empty());
}

// Each replacement breaks one field rule, so it is refused and makes no change, and refusalLine
// names the item and the field along with the reason.
TEST(Replace, RefusesWhatTheFieldsRulesRefuseAndNamesTheField) {
    struct Case {
        const char* find;
        std::string replacement;
        std::vector<std::string> refused; // refusal lines
    };
    // The four rules are: no "|" in a nav name, no line break in a dialogue text, no double quote
    // in a nav name, and no system name longer than 255 bytes (256 here).
    const std::vector<Case> cases = {
        {"Nav Alpha",
         "Nav|Alpha",
         {"Varnholm, mission 1, nav point 2 (Nav Alpha), Nav point name: \"|\" would split the record"}},
        {"pilot",
         "pi\nlot",
         {"Varnholm, mission 1, Talk to Tumbler, TEXT 0, Dialog text: a line break would end the line"}},
        {"Nav Alpha",
         "Nav \"A\"",
         {"Varnholm, mission 1, nav point 2 (Nav Alpha), Nav point name: a double quote cannot be saved "
          "here"}},
        {"Varnholm", std::string(256, 'x'), {"Varnholm, System name: longer than 255 bytes"}},
    };
    const auto p = textProject(GameFamily::Sl1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        const Replacement r = ReplaceInProject(*p, Pattern(c.find, kCase), c.replacement);
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_TRUE(r.changes.empty());
        // The line starts with the system name and the item as the tools show them, then the
        // field's label and the reason.
        const std::string line = refusalLine(*p, r.refused[0]);
        EXPECT_EQ(line, c.refused[0]);
    }
    // A double quote is fine in a dialogue text, which is no record line.
    EXPECT_EQ(ReplaceInProject(*p, Pattern("pilot", kCase), "\"pilot\"").changes.size(), 1u);
}

// One budget for the whole project: the search stops after its matches or its
// time, says so, and until then finds what a whole search finds, in order.
TEST(Search, StopsAtTheProjectsBudgetOfMatchesOrTime) {
    auto p = textProject(GameFamily::Sl1);
    // Adds six more nav names with "alpha" in mission index 1 of both systems: twelve matches on
    // top of the six textProject already gives.
    for (int s = 1; s <= 2; ++s)
        for (int n = 0; n < 6; ++n)
            p->module->mission(s, 1).Spheres[n].Name = "alpha " + std::to_string(n);
    const Pattern alpha("alpha", kPlain);
    const std::vector<TextMatch> all = FindInProject(*p, alpha);
    ASSERT_GT(all.size(), 12u);

    // step does one part of the search and returns false once nothing is left; needing more than
    // one step proves the work is split.
    ProjectSearch whole(*p, Pattern("alpha", kPlain));
    int steps = 0;
    while (whole.step())
        ++steps;
    EXPECT_GT(steps, 1) << "a search in parts";
    // Done in steps, the search gives the same result as FindInProject.
    EXPECT_EQ(whole.matches(), all);
    EXPECT_EQ(whole.stopped(), SearchStop::None);

    for (size_t limit : {size_t{1}, size_t{3}, all.size() - 1}) {
        // SearchLimits gives seconds first and the match count second; with limits of 1, 3 and one
        // short of all, the search keeps exactly the first matches, in order.
        ProjectSearch few(*p, Pattern("alpha", kPlain), SearchLimits{10.0, limit});
        few.run();
        EXPECT_EQ(few.stopped(), SearchStop::Matches);
        EXPECT_EQ(few.matches(), std::vector<TextMatch>(all.begin(), all.begin() + static_cast<long>(limit)));
        EXPECT_EQ(searchStoppedText(few.stopped(), few.limits()),
                  "the search stopped after " + std::to_string(limit) + " matches");
    }
    // A limit equal to the number of matches is reached but not passed, so no stop is reported.
    ProjectSearch exact(*p, Pattern("alpha", kPlain), SearchLimits{10.0, all.size()});
    exact.run();
    EXPECT_EQ(exact.stopped(), SearchStop::None) << "as many matches as the limit is no stop";

    // A tiny time budget stops the search, whatever the expression costs.
    for (const char* expression : {"alpha", "(\\w+\\s?)+$"}) {
        // A billionth of a second runs out within the first step, for a cheap expression as well
        // as a backtracking one.
        ProjectSearch slow(*p, Pattern(expression, kRegex), SearchLimits{1e-9, 100000});
        EXPECT_FALSE(slow.step());
        EXPECT_TRUE(slow.over());
        EXPECT_EQ(slow.stopped(), SearchStop::Time);
        EXPECT_LT(slow.matches().size(), all.size());
        // The stop text uses the limits it is given, not the search's own.
        EXPECT_EQ(searchStoppedText(slow.stopped(), SearchLimits{0.25, 1}),
                  "the search stopped after 0.25 s");
    }
    // A replacement past its time changes nothing.
    const Replacement late = ReplaceInProject(*p, alpha, "beta", false, SearchLimits{1e-9, 100000});
    EXPECT_EQ(late.stopped, SearchStop::Time);
    EXPECT_TRUE(late.changes.empty());
}

// "$0" sixty thousand times over every character: the result of a field stops
// growing just past what the field takes, and the field refuses it.
TEST(Replace, AReplacementStopsGrowingPastTheFieldsLength) {
    const auto p = textProject(GameFamily::Sl1);
    std::string huge;
    // Builds 120,000 bytes of "$0", each a copy of the whole match.
    for (int i = 0; i < 60000; ++i)
        huge += "$0";
    const Pattern any(".", kRegex);
    // With a 255-byte limit, the result stops at 256 bytes, one past the limit, instead of 8 ×
    // 60,000 bytes for "Varnholm".
    const std::optional<std::string> one = any.replace("Varnholm", huge, 255, kNoDeadline);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 256u);
    // Every field the "." expression touches gives a result past its length, so each one is
    // refused and nothing changes.
    const Replacement r = ReplaceInProject(*p, any, huge);
    EXPECT_TRUE(r.changes.empty());
    ASSERT_FALSE(r.refused.empty());
    for (const Refusal& refusal : r.refused)
        EXPECT_TRUE(refusal.reason.starts_with("longer than ")) << refusal.reason;
}

// Texts in Windows-1250 are searched as they read: "łódź" finds them, and so
// does a search text typed in that code page; spans are bytes of the held text.
TEST(Search, WindowsTextsAreSearchedAsTheyReadAndShownEscaped) {
    auto p = textProject(GameFamily::Sl1);
    p->module->Systems[2].Header.Name = "Stara \xB3\xF3"
                                        "d\x9F"; // "Stara łódź" in Windows-1250
    p->module->mission(1, 0).Spheres[3].Name = "Nowa łódź";
    const ItemRef system2{Scope::System, 2, 0, 0};
    // Spans count bytes of each text as held: 5 to 12 covers the seven UTF-8 bytes of "łódź", and
    // 6 to 10 covers the four single bytes of the Windows-1250 name.
    const std::vector<TextMatch> both{at({Scope::NavPoint, 1, 0, 3}, Field::NavName, 5, 12),
                                      at(system2, Field::SystemName, 6, 10)};
    EXPECT_EQ(FindInProject(*p, Pattern("ŁÓDŹ", kPlain)), both);
    EXPECT_EQ(FindInProject(*p, Pattern("\xB3\xF3"
                                        "d\x9F",
                                        kPlain)),
              both); // typed in Windows-1250
    // A single Windows-1250 byte as an expression finds the letter in both the UTF-8 name and the
    // Windows-1250 name.
    EXPECT_EQ(FindInProject(*p, Pattern("\xB3", kRegex)).size(), 2u);
    // \w takes the letter after "d" as one character: two bytes in UTF-8, one byte in the other
    // name.
    EXPECT_EQ(FindInProject(*p, Pattern("d\\w", kRegex)),
              (std::vector<TextMatch>{at({Scope::NavPoint, 1, 0, 3}, Field::NavName, 9, 12),
                                      at(system2, Field::SystemName, 8, 10)}));
    // matchLine shows the item, the field label and the whole text in UTF-8, with the match in
    // brackets.
    EXPECT_EQ(matchLine(*p, both[1]), "Stara łódź, System name: Stara [łódź]");

    // Replaced, the text is held as it reads; a field without a match keeps its bytes.
    const Replacement r = ReplaceInProject(*p, Pattern("stara", kPlain), "Nowa");
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(std::get<std::string>(r.changes[0].after), "Nowa łódź");
    const Replacement none = ReplaceInProject(*p, Pattern("qqq", kPlain), "x");
    EXPECT_TRUE(none.changes.empty() && none.refused.empty());
    const Replacement only =
        ReplaceMatch(*p, Pattern("d", kPlain), "t", at(system2, Field::SystemName, 8, 9));
    ASSERT_EQ(only.changes.size(), 1u);
    EXPECT_EQ(std::get<std::string>(only.changes[0].after), "Stara łótź");

    // Every control byte is escaped whole; what follows it stays as it is.
    p->module->Systems[1].Header.Name = "red\x1B[31mX\x07";
    const std::vector<TextMatch> red = FindInProject(*p, Pattern("red", kPlain));
    ASSERT_EQ(red.size(), 1u);
    // Each control byte is shown as \x and two hex digits, both in the item name and in the text.
    EXPECT_EQ(matchLine(*p, red[0]), "red\\x1B[31mX\\x07, System name: [red]\\x1B[31mX\\x07");
}

// One difference of each kind of field: module, campaign, briefing, the
// values no window edits, and values one side does not save.
struct CompareCase {
    // A comparison case holds a change applied to a second copy of textProject's project and the
    // lines differenceLine must print for it, in order.
    const char* name;
    GameFamily family;
    std::function<void(Project&)> change;
    std::vector<std::string> lines;
};

class CompareCases : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareCases, ListsExactlyTheChangedValues) {
    const CompareCase& c = GetParam();
    const auto before = textProject(c.family);
    auto after = textProject(c.family);
    // Only the after project is changed; comparing both ways then checks the count is the same and
    // each difference has two distinct sides.
    c.change(*after);
    std::vector<std::string> lines;
    for (const Difference& d : CompareProjects(*before, *after))
        lines.push_back(differenceLine(*after, d));
    EXPECT_EQ(lines, c.lines);
    // Backwards, the same places with old and new swapped.
    const std::vector<Difference> back = CompareProjects(*after, *before);
    ASSERT_EQ(back.size(), c.lines.size());
    for (const Difference& d : back)
        EXPECT_NE(d.before, d.after);
}

// The lines show indexes as the labels do: mission index 1 is "mission 2" and Convoy[2] is "Convoy
// ship 3", while "nav point 2", "slot 5" and "nav 3" keep the index. Texts are quoted with inner
// quotes escaped, and system 2, unnamed here, starts its line as "system 2".
INSTANTIATE_TEST_SUITE_P(
    Compare, CompareCases,
    ::testing::Values(
        CompareCase{"SystemName",
                    GameFamily::Sl1,
                    [](Project& p) { p.module->Systems[2].Header.Name = "Ostmark"; },
                    {"Ostmark, System name: \"\" -> \"Ostmark\""}},
        CompareCase{"MissionInfo",
                    GameFamily::Sl1,
                    [](Project& p) { p.module->mission(1, 1).Info.Convoy[2] = 7; },
                    {"Varnholm, mission 2, Convoy ship 3: -1 -> 7"}},
        CompareCase{"NavPointNumber",
                    GameFamily::Sl1,
                    [](Project& p) { p.module->mission(1, 0).Spheres[2].Center.Z = 500; },
                    {"Varnholm, mission 1, nav point 2 (Nav Alpha), Nav point position Z: 0 -> 500"}},
        CompareCase{"Trigger",
                    GameFamily::Sl1,
                    [](Project& p) { p.module->mission(1, 0).Spheres[0].Triggers[1].Sphere = 3; },
                    {"Varnholm, mission 1, nav point 0, Trigger nav point 2: 0 -> 3"}},
        CompareCase{
            "FlightPlanText",
            GameFamily::Sl1,
            [](Project& p) { p.module->mission(1, 0).FlightPath[1].Text = "Go \"home\""; },
            {"Varnholm, mission 1, flight plan 1, Flight plan text: \"Fly to alpha, then alphabet\" -> "
             "\"Go \\\"home\\\"\""}},
        CompareCase{"ShipSlot",
                    GameFamily::Sl1,
                    [](Project& p) { p.module->mission(1, 0).Ships[5].WingLeader = 2; },
                    {"Varnholm, mission 1, slot 5, Wing leader: -1 -> 2"}},
        // Not saved by the first family: no difference.
        CompareCase{"FirstFamilyShipName",
                    GameFamily::Sl1,
                    [](Project& p) { p.module->mission(1, 0).Ships[5].Name = "Nobody"; },
                    {}},
        CompareCase{"SecondFamilyShipName",
                    GameFamily::Sl2,
                    [](Project& p) { p.module->mission(1, 0).Ships[5].Name = "Nobody"; },
                    {"Varnholm, mission 1, slot 5, Ship name: \"\" -> \"Nobody\""}},
        CompareCase{"MapLabel",
                    GameFamily::Sl2,
                    [](Project& p) { p.module->mission(1, 0).Map[2].Label = "Beta base"; },
                    {"Varnholm, mission 1, map entry 2, Map label: \"Alpha base\" -> \"Beta base\""}},
        CompareCase{"ValueNoWindowEdits",
                    GameFamily::Sl2,
                    [](Project& p) {
                        // This value and Map[0].Enabled are compared although no window edits
                        // them; ShipClasses[2] prints as "ship class 3".
                        p.module->mission(1, 0).Spheres[1].ShipClasses[2] = 9;
                        p.module->mission(1, 0).Map[0].Enabled = true;
                    },
                    {"Varnholm, mission 1, nav point 1, Nav point ship class 3: 0 -> 9",
                     "Varnholm, mission 1, map entry 0, Map enabled: 0 -> 1"}},
        CompareCase{"CampaignSystem",
                    GameFamily::Sl1,
                    [](Project& p) { p.campaign->system(2).Branch.SuccessSeries = 1; },
                    {"system 2, Success system: -1 -> 1"}},
        CompareCase{"CampaignMission",
                    GameFamily::Sl1,
                    [](Project& p) { p.campaign->mission(1, 1).FlightPathScoring[3] = 25; },
                    {"Varnholm, mission 2, Flight path score (nav 3): 0 -> 25"}},
        CompareCase{
            "DialogLineText",
            GameFamily::Sl1,
            [](Project& p) { p.briefing->conversation(1, 0, 2).Lines[3].FacialExpressions = "frown"; },
            {"Varnholm, mission 1, Talk to Tumbler, TEXT 0, Facial expressions: \"smile\" -> \"frown\""}},
        CompareCase{"ConversationActive",
                    GameFamily::Sl1,
                    [](Project& p) { p.briefing->conversation(1, 1, 0).Active = true; },
                    {"Varnholm, mission 2, Mission briefing, Conversation active: 0 -> 1"}}),
    [](const ::testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

TEST(Compare, EqualProjectsAndLinesOneSideSaves) {
    const auto a = textProject(GameFamily::Sl1);
    const auto b = textProject(GameFamily::Sl1);
    EXPECT_TRUE(CompareProjects(*a, *b).empty());
    // A line switched on: its values were not saved before.
    b->briefing->conversation(1, 0, 2).Lines[4].Active = true;
    const std::vector<Difference> on = CompareProjects(*a, *b);
    ASSERT_EQ(on.size(), 8u);
    for (const Difference& d : on) {
        EXPECT_EQ(d.ref, lineRef(4));
        EXPECT_FALSE(d.before.has_value());
        EXPECT_TRUE(d.after.has_value());
    }
    // Index 5 of the eight differences is the dialogue text.
    EXPECT_EQ(std::get<std::string>(*on[5].after), "alpha, but the line is off");
    const std::string json = differencesJson(*b, {on[5]});
    EXPECT_NE(
        json.find("\"system\": 1, \"mission\": 0, \"item\": \"conversation 2 line 4\", \"field\": \"Dialog "
                  "text\", \"old\": null, \"new\": \"alpha, but the line is off\""),
        std::string::npos)
        << json;
}

TEST(Dump, OneLinePerValueAndOneChangedLinePerChange) {
    auto p = textProject(GameFamily::Sl1);
    // The dump writes one "key: field = value" line per saved value, leaves out inactive lines,
    // and gives the same text on every call.
    const std::string dump = DumpProject(*p);
    for (const char* line : {"game: sl1\n", "\nS1: System name = \"Varnholm\"\n",
                             "\nS1M0 nav point 2: Nav point name = \"Nav Alpha\"\n",
                             "\nS1M0 conversation 2 line 3: Dialog text = \"Hello alpha pilot\"\n",
                             "\nS1M0 conversation 2: Conversation active = 1\n", "\nS2M1: Medal = 0\n"})
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    EXPECT_EQ(dump.find("line is off"), std::string::npos);
    EXPECT_EQ(DumpProject(*p), dump);

    // Turns a text into its lines as a sorted multiset, so set_difference can compare two dumps.
    auto lines = [](const std::string& text) {
        std::multiset<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.insert(line);
        return out;
    };
    p->module->Systems[1].Header.Name = "Renamed";
    // Two edits, a system name and a slot side in system 2, mission index 1, must change exactly
    // two lines.
    p->module->mission(2, 1).Ships[3].Side = 1;
    const auto was = lines(dump), now = lines(DumpProject(*p));
    std::vector<std::string> gone, added;
    // Both results come out sorted, so "S1" lines come before "S2M1" lines.
    std::set_difference(was.begin(), was.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), was.begin(), was.end(), std::back_inserter(added));
    EXPECT_EQ(gone,
              (std::vector<std::string>{"S1: System name = \"Varnholm\"", "S2M1 ship slot 3: Side = 0"}));
    EXPECT_EQ(added,
              (std::vector<std::string>{"S1: System name = \"Renamed\"", "S2M1 ship slot 3: Side = 1"}));
}

} // namespace

// Another profile's limits: the values past the smaller ones are absent on that side.
TEST(Compare, LargerLimitsOnOneSideListTheExtraValuesAsNew) {
    const auto a = textProject(GameFamily::Sl1);
    auto b = textProject(GameFamily::Sl1);
    // b walks mission index 2 as well, so every value there is new against a, in both systems.
    b->profile.limits.MaxMission = 2;
    b->module->mission(2, 2).Info.WingName = "Extra";
    const std::vector<Difference> d = CompareProjects(*a, *b);
    ASSERT_FALSE(d.empty());
    for (const Difference& x : d) {
        EXPECT_EQ(x.ref.mission, 2);
        EXPECT_FALSE(x.before.has_value());
        EXPECT_TRUE(x.after.has_value());
    }
    // The wing name set in system 2, mission index 2, is among these new values.
    const auto wing = std::find_if(d.begin(), d.end(), [](const Difference& x) {
        return x.ref.system == 2 && x.id.key.field == Field::WingName;
    });
    ASSERT_NE(wing, d.end());
    EXPECT_EQ(std::get<std::string>(*wing->after), "Extra");
}

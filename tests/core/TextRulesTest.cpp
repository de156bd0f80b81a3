// A text field takes only text that reads back as itself after a save and a
// reopen; everything else is refused with a reason.
#include "core/editing/TextRules.h"
#include "core/ini/IniDocument.h"
#include "core/project/Project.h"
#include "core/project/ProjectLoader.h"
#include "core/projectfiles/BriefingFile.h"
#include "core/projectfiles/ModuleProject.h"
#include "core/search/Search.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <gtest/gtest.h>

using namespace sl;

namespace {

std::unique_ptr<Project> project(GameFamily family) {
    auto p = std::make_unique<Project>();
    p->profile.GameType = family == GameFamily::Sl2 ? "sl2" : "sl1";
    p->profile.Game = p->profile.GameType;
    p->profile.limits = Limits::forFamily(family);
    p->profile.limits.MaxSystem = 1;
    p->profile.limits.MaxMission = 0;
    ConversionBlock& conv = p->briefing->conversation(1, 0, 0);
    conv.Active = true;
    conv.Lines[0].Active = true;
    return p;
}

// The project saved and opened again, as Open reads it.
std::unique_ptr<Project> reopened(const Project& saved, bool labelled) {
    // The whole project goes through ProjectText and is parsed back as one INI document, so the
    // module and the briefing are both read from the same saved text.
    const IniDocument doc = IniDocument::parse(ProjectText(saved));
    auto p = std::make_unique<Project>();
    // The profile is copied, not read, so only the module and the briefing pass through the
    // readers, each given the same labelled flag.
    p->profile = saved.profile;
    ReadModuleProject(doc, "p.ini", p->profile, labelled, *p->module);
    // Only the Sl1 family reads the briefing back; for Sl2 the briefing stays freshly constructed,
    // which is why every dialogue place in kPlaces is an Sl1 place.
    if (saved.family() == GameFamily::Sl1)
        LoadBriefingFile(doc, "p.ini", p->limits(), labelled, *p->briefing);
    return p;
}

// One field of one item in one game family: the test writes a text there through ref and field and
// reads it back the same way.
struct Place {
    GameFamily family;
    ItemRef ref;
    Field field;
};

const Place kPlaces[] = {
    {GameFamily::Sl1, {Scope::System, 1, 0, 0}, Field::SystemName},
    {GameFamily::Sl1, {Scope::MissionInfo, 1, 0, 0}, Field::WingName},
    {GameFamily::Sl1, {Scope::NavPoint, 1, 0, 2}, Field::NavName},
    {GameFamily::Sl1, {Scope::FlightPlan, 1, 0, 2}, Field::FlightText},
    {GameFamily::Sl2, {Scope::ShipSlot, 1, 0, 3}, Field::ShipName},
    {GameFamily::Sl2, {Scope::MapEntry, 1, 0, 1}, Field::MapLabel},
    {GameFamily::Sl1, dialogLineRef(1, 0, 0, 0), Field::LineCommands},
    {GameFamily::Sl1, dialogLineRef(1, 0, 0, 0), Field::LineText},
    {GameFamily::Sl1, dialogLineRef(1, 0, 0, 0), Field::LineLipSync},
    {GameFamily::Sl1, dialogLineRef(1, 0, 0, 0), Field::LineFacial},
};

} // namespace

// Every text in every kind of field: either it reads back as itself, or the
// rule refuses it (and then it indeed would not).
TEST(TextRules, AFieldTakesExactlyTheTextsThatReadBackAsThemselves) {
    // The texts cover blanks at either end, brackets, words such as "empty", control bytes,
    // character references, separators and non-ASCII text in two encodings. The Windows-1250
    // literal is split in two because a hex escape takes every hex digit that follows, so "\xf3d"
    // would be read as one escape.
    const std::string texts[] = {
        "Plain name",
        "my empty ship",
        "empty",
        "DELTAG",
        "say DELTAG twice",
        "[Alpha]",
        "a]b",
        " leading",
        "trailing ",
        "\ttab",
        "tab\t",
        "   ",
        " ",
        "\t",
        "in the  middle",
        "bar\x01guard",
        "esc\x1b[31m",
        "ZNACZEK",
        "it's",
        "line&#xA;feed",
        "line&#xa;feed",
        "&#124;",
        "semi;colon",
        "Name: Bob",
        "$NEW_LINE",
        "Empty Quarter",
        "\xb3\xf3"
        "d\x9f", // Windows-1250 bytes
        "łódź",
    };
    // Each text in every place of a family at once: one save and reopen per text.
    for (bool labelled : {false, true})
        for (GameFamily family : {GameFamily::Sl1, GameFamily::Sl2})
            for (const std::string& text : texts) {
                // A fresh project for each text, so what one text left in a field cannot carry
                // into the next round.
                auto p = project(family);
                for (const Place& place : kPlaces) {
                    if (place.family == family) {
                        // Every text, refused or not, must be written; whether the rules refuse it
                        // is asked apart through textFault.
                        ASSERT_TRUE(writeField(*p, place.ref, {place.field, 0}, text));
                    }
                }
                // A text that breaks its line may stop the reopen: it does not read back either.
                std::unique_ptr<Project> back;
                // Only a LoadError is caught and leaves back null; any other exception still fails
                // the test.
                try {
                    back = reopened(*p, labelled);
                } catch (const LoadError&) {
                }
                // One broken line can stop the whole reopen, so it is enough that at least one
                // place of this family refuses the text.
                if (!back) {
                    bool refused = false;
                    for (const Place& place : kPlaces)
                        refused = refused ||
                                  (place.family == family && !textFault(place.field, text, labelled).empty());
                    EXPECT_TRUE(refused) << "\"" << printableText(text) << "\" stops the reopen unrefused";
                    continue;
                }
                // Every place of the family is checked against the same reopened project, since
                // all of them took the text before the one save.
                for (const Place& place : kPlaces) {
                    if (place.family != family)
                        continue;
                    SCOPED_TRACE(std::string(fieldBaseName(place.field)) + " \"" + printableText(text) +
                                 "\"" + (labelled ? " labelled" : ""));
                    // An empty fault means the text must read back unchanged; a fault must match a
                    // real change, so a rule that refuses a text that would have read back fine
                    // fails here too.
                    const std::string fault = textFault(place.field, text, labelled);
                    // readField returns a variant; std::get throws std::bad_variant_access if the
                    // field does not hold a string.
                    const std::string read =
                        std::get<std::string>(readField(*back, place.ref, {place.field, 0}));
                    if (fault.empty())
                        EXPECT_EQ(read, text);
                    else
                        EXPECT_NE(read, text) << "refused needlessly: " << fault;
                }
            }
}

// The reasons a designer reads for the faults of the issue, naming the field through replace.
TEST(TextRules, ReplaceRefusesTextsThatWouldReopenDifferentNamingFieldAndReason) {
    // The nav point name, flight plan text and dialogue text each contain "X", so the replace
    // reaches exactly those three fields. The system name holds no "X" and is only seen as the
    // start of each refusal line.
    auto p = project(GameFamily::Sl1);
    p->module->Systems[1].Header.Name = "Varnholm";
    p->module->mission(1, 0).Spheres[2].Name = "Nav X";
    p->module->mission(1, 0).FlightPath[2].Text = "Go X";
    p->briefing->conversation(1, 0, 0).Lines[0].Text = "Hello X";
    // Each case pairs a replacement with the refusal lines a designer should read, in the order
    // ReplaceInProject reports them.
    struct Case {
        const char* replacement;
        std::vector<std::string> refused;
    } cases[] = {
        {"my empty ship",
         {"Varnholm, mission 1, nav point 2 (Nav X), Nav point name: the word \"empty\" would be removed "
          "when "
          "the project is read",
          "Varnholm, mission 1, flight plan 2, Flight plan text: the word \"empty\" would be removed "
          "when "
          "the project is read"}},
        {"[x]",
         {"Varnholm, mission 1, nav point 2 (Nav X), Nav point name: \"[\" and \"]\" would be removed when "
          "the "
          "project is read",
          "Varnholm, mission 1, flight plan 2, Flight plan text: \"[\" and \"]\" would be removed when "
          "the "
          "project is read"}},
        {"x ", {}},
        {"\x01!",
         {"Varnholm, mission 1, nav point 2 (Nav X), Nav point name: the control byte \\x01 would be read "
          "back "
          "as \"&#124;\"",
          "Varnholm, mission 1, flight plan 2, Flight plan text: the control byte \\x01 would be read "
          "back "
          "as \"&#124;\""}},
    };
    const SearchOptions caseOnly{false, true, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement);
        // The pattern matches the capital "X" alone. Each refusal is turned by refusalLine into
        // the system, mission and item it concerns, the field's name and the reason.
        const Replacement r = ReplaceInProject(*p, Pattern("X", caseOnly), c.replacement);
        std::vector<std::string> lines;
        for (const Refusal& refusal : r.refused)
            lines.push_back(refusalLine(*p, refusal));
        // An empty expected list marks the trailing-blank case, checked by substring because only
        // the reason's end is fixed.
        if (c.refused.empty()) {
            // "X " ends the nav point name (kept) and the flight text (trimmed) and the dialogue text
            // (trimmed).
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_NE(lines[0].find("Flight plan text: blanks at its end would be dropped"),
                      std::string::npos)
                << lines[0];
            EXPECT_NE(lines[1].find("Dialog text: blanks at its end would be dropped"), std::string::npos)
                << lines[1];
            continue;
        }
        // Only the first c.refused.size() lines are compared, so refusals past the listed ones go
        // unchecked: "my empty ship" lists two lines, and a third, for the dialogue text, would be
        // dropped.
        lines.resize(std::min(lines.size(), c.refused.size()));
        EXPECT_EQ(lines, c.refused);
    }
}

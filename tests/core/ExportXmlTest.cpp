/*
 * Tests the XML export: the module document for both game families, plus the campaign and briefing
 * documents for the first family, written both by the library functions and by slmed-cli. Golden
 * tests open fixture projects, make edits a project file cannot carry, export, and compare the
 * bytes with expected documents. Other tests pin the escaping of attribute values and dialog
 * texts, the errors for bad or oddly cased export folders, and the command's exit codes. When
 * Expat is built in, documents are also parsed namespace-aware and their element counts checked
 * against the project's Limits, including projects filled with hostile texts.
 */
#include "CliRun.h"
#include "TempDir.h"
#include "core/export/CampaignBriefingXml.h"
#include "core/export/ExportFiles.h"
#include "core/export/ModuleXml.h"
#include "core/profile/GamesConfig.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include <gtest/gtest.h>

#if SLMED_HAVE_EXPAT
#include <expat.h>
#endif

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sl;

namespace {

// A program directory with one tiny-limits game per family, its projects and the documents
// expected from them, written out by hand.
const fs::path kFixtureDir = fs::path(SLMED_FIXTURES) / "export";

// Resolves the game string, either a name such as "Tiny One" or an index such as "0", through
// findGame, then opens the file. The context holds only a pointer to games, so the caller's
// GamesConfig must stay alive across the call.
std::unique_ptr<Project> open(const fs::path& programDir, const GamesConfig& games, const std::string& game,
                              const fs::path& file) {
    LoadContext ctx;
    ctx.programDir = programDir;
    ctx.games = &games;
    return OpenProject(ctx, games.findGame(game), file);
}

// Spells carriage returns and tabs as \r and \t so that line-ending or whitespace differences show
// in a failure message. Every other byte is kept.
std::string shown(std::string_view line) {
    std::string out;
    for (char c : line)
        out += c == '\r' ? std::string("\\r") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

// Byte comparison that names the first line that differs.
void expectSameBytes(const std::string& actual, const fs::path& expectedFile) {
    const auto expected = readFile(expectedFile);
    ASSERT_TRUE(expected) << expectedFile;
    if (actual == *expected)
        return;
    // Both texts are cut at the same offset, begin. This is sound because the loop only advances
    // while every earlier line matched exactly, which keeps the two offsets in step.
    size_t line = 1, begin = 0;
    while (true) {
        const size_t ea = actual.find('\n', begin), ee = expected->find('\n', begin);
        // When no newline is left, the length stays npos, so substr takes the rest of the text as
        // the last line.
        const std::string_view a =
            std::string_view(actual).substr(begin, ea == std::string::npos ? ea : ea - begin);
        const std::string_view e =
            std::string_view(*expected).substr(begin, ee == std::string::npos ? ee : ee - begin);
        if (a != e || ea == std::string::npos || ee == std::string::npos) {
            ADD_FAILURE() << expectedFile.filename() << " differs at line " << line
                          << "\n  expected: " << shown(e) << "\n  actual:   " << shown(a);
            return;
        }
        begin = ea + 1;
        ++line;
    }
}

// Values a project file cannot carry (its reader trims values and drops the lower-case
// placeholder "empty"), but editing can: names typed with the placeholder or with
// blanks around them, and the characters that XML would escape.
void editFirstFamily(Project& p) {
    // Sets the values the expected first-family documents were made from. These include the
    // placeholder "empty" as a whole name, inside a name and at its edges, and tabs and blanks
    // around names. They also include a wing name of blanks only in mission (1, 0), and the XML
    // special characters &, quotes and angle brackets.
    Mission& m = p.module->mission(0, 0);
    m.Spheres[0].Name = "empty";
    m.Spheres[1].ShipIndexes[2] = 9; // the first game writes two ship types only
    m.Spheres[3].Name = "Nav empty Point";
    m.Spheres[4].Name = " \t?Depot empty ";
    m.Spheres[5].Name = "Yard & \"Dock\" <B>";
    m.FlightPath[2].Text = "Patrol empty sector";
    m.FlightPath[3].Text = " emptyEscort";
    m.FlightPath[4].Text = "empty";
    m.Info.WingName = "  Gold Wing ";
    p.module->mission(1, 0).Info.WingName = " \t ";

    DialogLine& line = p.briefing->conversation(0, 0, 1).Lines[0];
    line.Commands = " SHOW 2\t";
    line.Text = " Hold \"fire\" & wait";
    line.LipSyncText = "  hold fire ";
    line.FacialExpressions = "\tFROWN ";
    // Beyond MaxBriefing and MaxBriefingConversation: never exported.
    p.briefing->conversation(0, 0, 3).Active = true;
    p.briefing->conversation(0, 0, 3).Lines[0].Active = true;
    p.briefing->conversation(0, 0, 2).Lines[4].Active = true;
}

// The same kinds of values for the second family's module: a system name of blanks only, a name
// starting with a tab, the placeholder inside a ship name, and a map label that is the placeholder
// padded with blanks.
void editSecondFamily(Project& p) {
    p.module->Systems[0].Header.Name = "  \t ";
    Mission& m = p.module->mission(0, 0);
    m.Spheres[2].Name = "\tOutpost ";
    m.Ships[0].Name = " Tug empty ";
    m.Map[2].Label = "  empty  ";
}

// One family's golden run. The names in documents serve both as the files expected in the export
// folder and as the files under expected to compare against.
struct GoldenCase {
    const char* game;
    const char* project;
    std::function<void(Project&)> edit;
    std::vector<const char*> documents; // module, then campaign and briefing for the first family
};

// Each test gets its own temporary directory named after it. dir_ can read tmp_ because members
// are initialized in declaration order.
class ExportXmlTest : public ::testing::Test {
protected:
    testtext::TempDir tmp_{testtext::currentTestName()};
    const fs::path dir_ = tmp_.path();
};

} // namespace

// An Export folder that is a link to a folder that is gone is named as such.
TEST_F(ExportXmlTest, AnExportFolderLinkedToNothingIsNamed) {
    // The export folder is a symbolic link to a path that does not exist. The export must throw
    // SaveError, and the message must name the link and its target rather than give a bare "File
    // exists" text.
    const GamesConfig games = LoadGamesConfig(kFixtureDir);
    auto project = open(kFixtureDir, games, "Tiny One", kFixtureDir / "Data" / "Projects" / "tiny_sl1.ini");
    const fs::path exportDir = dir_ / "Export";
    fs::create_directory_symlink(dir_ / "gone", exportDir);
    try {
        ExportModuleXml(*project, games.settings, exportDir);
        FAIL() << "exported into a dangling link";
    } catch (const SaveError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("symbolic link"), std::string::npos) << text;
        EXPECT_NE(text.find((dir_ / "gone").string()), std::string::npos) << text;
        EXPECT_EQ(text.find("File exists"), std::string::npos) << text;
    }
}

TEST_F(ExportXmlTest, DocumentsMatchTheExpectedBytes) {
    const GamesConfig games = LoadGamesConfig(kFixtureDir);
    const GoldenCase cases[] = {
        {"Tiny One", "tiny_sl1.ini", editFirstFamily, {"MODA.000.xml", "CMPA.000.xml", "BRFA.000.xml"}},
        {"Tiny Two", "tiny_sl2.ini", editSecondFamily, {"MODB.000.xml"}},
    };
    // Each project is opened, edited, exported and compared byte for byte. The first family also
    // writes campaign and briefing, appended in the order the case lists them.
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.project);
        auto project = open(kFixtureDir, games, c.game, kFixtureDir / "Data" / "Projects" / c.project);
        c.edit(*project);
        // Missing parents are created.
        const fs::path exportDir = dir_ / c.game / "Export";
        std::vector<fs::path> written{ExportModuleXml(*project, games.settings, exportDir)};
        if (project->family() == GameFamily::Sl1) {
            written.push_back(ExportCampaignXml(*project, games.settings, exportDir));
            written.push_back(ExportBriefingXml(*project, games.settings, exportDir));
        }
        ASSERT_EQ(written.size(), c.documents.size());
        for (size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(written[i], exportDir / c.documents[i]);
            expectSameBytes(readFile(written[i]).value_or(""), kFixtureDir / "expected" / c.documents[i]);
        }
        // The folder must hold exactly the listed documents, so the atomic writes leave no
        // temporary file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(exportDir), fs::directory_iterator()),
                  static_cast<long>(c.documents.size()))
            << "no temporary file stays behind";
    }
}

// An empty dialog text is written as a single blank, while the project keeps its empty text. A
// copy of the briefing taken before export is compared afterwards, and a second export gives the
// same text, so the blank is never written back into the project.
TEST(ExportXml, BriefingExportWritesEmptyDialogTextsAsABlankAndLeavesTheProject) {
    const GamesConfig games = LoadGamesConfig(kFixtureDir);
    auto project = open(kFixtureDir, games, "Tiny One", kFixtureDir / "Data/Projects/tiny_sl1.ini");
    const Briefing before = *project->briefing;
    const std::string xml = BriefingXmlText(*project, games.settings);
    // Line 1 of conversation 2 becomes a dialog item with an empty text.
    EXPECT_NE(xml.find("Text=\" \" />"), std::string::npos);
    EXPECT_TRUE(*project->briefing == before) << "exporting changed the project";
    EXPECT_EQ(project->briefing->conversation(0, 0, 2).Lines[1].Text, "");
    EXPECT_EQ(BriefingXmlText(*project, games.settings), xml) << "a second export differs";
}

// Mission conversations beyond what a saved briefing file usually holds.
TEST(ExportXml, BriefingBlocks) {
    // Each case starts from an empty Project reduced to one system with one mission. It activates
    // some conversations and lines and compares the whole briefing document, which starts with a
    // declaration and the sl1 namespace and ends every line in CRLF.
    struct Case {
        const char* name;
        std::function<void(Briefing&)> setUp;
        std::vector<std::string> block;
    };
    const std::string settings00 =
        "          <DialogSettingItem Background=\"0\" Delay=\"0\" Foreground=\"0\" TextColor=\"0\" />";
    const std::string dialogBlank =
        "          <DialogItem Commands=\"\" FacialExpressions=\"\" LipSyncText=\"\" Text=\" \" />";
    const auto activate = [](Briefing& b, int c, std::vector<int> lines) {
        b.conversation(0, 0, c).Active = true;
        for (int k : lines)
            b.conversation(0, 0, c).Lines[size_t(k)].Active = true;
    };
    const Case cases[] = {
        {"conversation 0 inactive, another active: a whole block",
         [&](Briefing& b) {
             activate(b, 4, {0, 1});
         },
         {"  <ConversationBlock>", "    <ConversationBlock.Items>", "      <ConversationItem>",
          "        <ConversationItem.DialogSettings>", settings00, settings00,
          "        </ConversationItem.DialogSettings>", "        <ConversationItem.Dialogs>", dialogBlank,
          "        </ConversationItem.Dialogs>", "      </ConversationItem>",
          "    </ConversationBlock.Items>", "  </ConversationBlock>"}},
        {"only line 2 active: an empty dialog list",
         [&](Briefing& b) { activate(b, 0, {2}); },
         {"  <ConversationBlock>", "    <ConversationBlock.Items>", "      <ConversationItem>",
          "        <ConversationItem.DialogSettings>", settings00,
          "        </ConversationItem.DialogSettings>", "        <ConversationItem.Dialogs>",
          "        </ConversationItem.Dialogs>", "      </ConversationItem>",
          "    </ConversationBlock.Items>", "  </ConversationBlock>"}},
        {"active conversation without lines",
         [&](Briefing& b) { activate(b, 0, {}); },
         {"  <ConversationBlock>", "    <ConversationBlock.Items>", "      <ConversationItem>",
          "        <ConversationItem.DialogSettings>", "        </ConversationItem.DialogSettings>",
          "      </ConversationItem>", "    </ConversationBlock.Items>", "  </ConversationBlock>"}},
    };
    EditorSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.profile.limits.MaxSystem = 0;
        p.profile.limits.MaxMission = 0;
        c.setUp(*p.briefing);
        std::string expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                               "<BriefingFile xmlns=\"urn:slxtools:sl1\">\r\n";
        for (const std::string& line : c.block)
            expected += line + "\r\n";
        expected += "</BriefingFile>\r\n";
        EXPECT_EQ(BriefingXmlText(p, settings), expected);
    }
}

// The line break macro becomes a reference first, which then stays like any other.
TEST(ExportXml, DialogTextTurnsTheLineBreakMacroIntoAReferenceAndEscapesTheRest) {
    // $NEW_LINE, in any letter case, becomes &#xA;, and that reference is then kept like one typed
    // in. A "$" before the macro stays, and a shortened macro stays literal. References already in
    // the text, such as &#124; or &lt;, are kept whole. An "&" that starts no complete reference,
    // as in "&#x&#xA;" or "&amp" without ";", becomes &amp;. Bytes from 0x80 up pass through
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"<a>$new_line", "&lt;a&gt;&#xA;"},
        {"$NEW_LINE$New_Line.", "&#xA;&#xA;."},
        {"$$NEW_LINE", "$&#xA;"},
        {"$NEW_LIN", "$NEW_LIN"},
        {"$<NEW_LINE>", "$&lt;NEW_LINE&gt;"},
        {"Tom & \"Jerry\" &#124; &lt;", "Tom &amp; &quot;Jerry&quot; &#124; &lt;"},
        {"&$NEW_LINE&#xA;", "&amp;&#xA;&#xA;"},
        {"&#x$NEW_LINE;&amp$NEW_LINE", "&amp;#x&#xA;;&amp;amp&#xA;"},
        {"", ""},
        {"Eight by eight <and> $new_line, then $NEW_LINE!", "Eight by eight &lt;and&gt; &#xA;, then &#xA;!"},
        {"\x80\xff plain bytes >", "\x80\xff plain bytes &gt;"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DialogTextXml(in), out) << in;
}

// A file standing where the export folder, or one of its parents, should be makes the export throw
// SaveError.
TEST_F(ExportXmlTest, WriteFailuresThrowAndLeaveNoTemporaryFile) {
    const GamesConfig games = LoadGamesConfig(kFixtureDir);
    auto project = open(kFixtureDir, games, "Tiny Two", kFixtureDir / "Data/Projects/tiny_sl2.ini");

    // The export directory is taken by a file.
    writeFileAtomic(dir_ / "file", "x");
    EXPECT_THROW(ExportModuleXml(*project, games.settings, dir_ / "file"), SaveError);
    EXPECT_THROW(ExportModuleXml(*project, games.settings, dir_ / "file" / "Export"), SaveError);

    // The document's name is taken by a directory: the rename fails.
    const fs::path exportDir = dir_ / "Export";
    fs::create_directories(exportDir / "MODB.000.xml" / "inside");
    EXPECT_THROW(ExportModuleXml(*project, games.settings, exportDir), SaveError);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(exportDir))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"MODB.000.xml"});
}

// ExportDirectory finds an existing export folder under any letter case and otherwise gives
// "<dir>/Export". ExportDocumentPath likewise returns an existing document under any case of its
// name and extension.
TEST_F(ExportXmlTest, ExportDirectoryAndDocumentNamesIgnoreLetterCase) {
    fs::create_directories(dir_ / "EXPORT");
    writeFileAtomic(dir_ / "EXPORT" / "modb.000.XML", "old");
    EXPECT_EQ(ExportDirectory(dir_), dir_ / "EXPORT");
    EXPECT_EQ(ExportDocumentPath(dir_ / "EXPORT", "MODB.000"), dir_ / "EXPORT" / "modb.000.XML");
    EXPECT_EQ(ExportDirectory(dir_ / "none"), dir_ / "none" / "Export");
}

#if SLMED_HAVE_EXPAT

namespace {

// Parses a document namespace-aware; counts elements by "namespace|local name"
// and keeps the attribute values as the parser reads them, by "element@attribute"
// with the element's local name.
struct ParsedXml {
    bool wellFormed = false;
    std::string error;
    std::map<std::string, int> elements;
    // Every occurrence is appended in document order, so each repeated element adds one entry to
    // the same key.
    std::map<std::string, std::vector<std::string>> values;
};

ParsedXml parseXml(const std::string& text) {
    ParsedXml out;
    // With "|" as the separator, Expat reports a namespaced name as "namespace|local name", which
    // is the form the element counts use as keys.
    XML_Parser parser = XML_ParserCreateNS("UTF-8", '|');
    XML_SetUserData(parser, &out);
    // A lambda without captures converts to Expat's C handler pointer, so the ParsedXml is reached
    // through the user data instead.
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& parsed = *static_cast<ParsedXml*>(data);
        ++parsed.elements[name];
        // For a name without a namespace, rfind gives npos, and npos + 1 wraps to 0, so the whole
        // name is kept as the local name.
        const std::string element = std::string(name).substr(std::string(name).rfind('|') + 1);
        // Expat passes attributes as a null-terminated array of name and value pairs, with values
        // already unescaped, so each step moves two places.
        for (const XML_Char** a = attributes; *a; a += 2)
            parsed.values[element + "@" + a[0]].push_back(a[1]);
    });
    // The whole text is parsed in one call with the final flag set, so an unclosed element or a
    // truncated document counts as not well-formed.
    out.wellFormed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    if (!out.wellFormed)
        out.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                    std::to_string(XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    return out;
}

} // namespace

// The bundled sample projects and the fixture projects as saved read back as
// namespace-well-formed XML, with every item where the schema puts it.
TEST(ExportXml, DocumentsReadBackWithAnXmlParser) {
    struct Source {
        fs::path programDir;
        const char* game;
        const char* project;
    };
    const fs::path data = SLMED_DATA_DIR;
    const Source sources[] = {
        {data, "0", "Data/Projects/sl1_module.ini"},
        {data, "3", "Data/Projects/sl2_module.ini"},
        {kFixtureDir, "Tiny One", "Data/Projects/tiny_sl1.ini"},
        {kFixtureDir, "Tiny Two", "Data/Projects/tiny_sl2.ini"},
    };
    for (const Source& src : sources) {
        SCOPED_TRACE(src.project);
        const GamesConfig games = LoadGamesConfig(src.programDir);
        auto p = open(src.programDir, games, src.game, src.programDir / src.project);
        const std::string ns1 = games.settings.Sl1Namespace + "|";
        const std::string ns2 = games.settings.Sl2Namespace + "|";
        const Limits& l = p->limits();
        // Missions are counted over systems 0 to MaxSystem with missions 0 to MaxMission each. For
        // example, MaxSystem 1 and MaxMission 3 give 2 × 4 = 8.
        const int missions = (l.MaxSystem + 1) * (l.MaxMission + 1);
        const bool sl2 = p->family() == GameFamily::Sl2;

        const ParsedXml module = parseXml(ModuleXmlText(*p, games.settings));
        ASSERT_TRUE(module.wellFormed) << module.error;
        // The first game's own types, or the second game's with the shared ones from the first.
        const std::string own = sl2 ? ns2 : ns1;
        const auto count = [&](const std::string& name) {
            auto it = module.elements.find(name);
            return it == module.elements.end() ? 0 : it->second;
        };
        EXPECT_EQ(count(own + "ModuleFile"), 1);
        EXPECT_EQ(count(own + "MissionInfoItem"), missions);
        // Each mission holds MaxWeypoint + 1 spheres with four trigger items each, MaxShipSlot + 1
        // ships, and one wing name. The second family adds six map items per mission. Flight plan
        // entries number MaxFlightPlan + 1 in the first family but MaxFlightPlan - 1 in the
        // second.
        EXPECT_EQ(count(own + "MissionSphereItem"), missions * (l.MaxWeypoint + 1));
        EXPECT_EQ(count(ns1 + "MissionSphereTriggerItem"), missions * (l.MaxWeypoint + 1) * 4);
        EXPECT_EQ(count(ns1 + "MissionFlightPathItem"),
                  missions * (sl2 ? l.MaxFlightPlan - 1 : l.MaxFlightPlan + 1));
        EXPECT_EQ(count(own + "MissionShipItem"), missions * (l.MaxShipSlot + 1));
        EXPECT_EQ(count(ns1 + "WingNameItem"), missions);
        EXPECT_EQ(count(ns1 + "SystemNameItem"), l.MaxSystem + 1);
        EXPECT_EQ(count(ns2 + "MissionMapItem"), sl2 ? missions * 6 : 0);
        // The second family writes only the module, so its campaign and briefing checks are
        // skipped.
        if (sl2)
            continue;

        const ParsedXml camp = parseXml(CampaignXmlText(*p, games.settings));
        ASSERT_TRUE(camp.wellFormed) << camp.error;
        // Campaign items cover MaxSystem systems, one fewer than the module's MaxSystem + 1. There
        // is one series branch per such system and one background, scoring and bar seating item
        // per mission in them.
        const int campMissions = l.MaxSystem * (l.MaxMission + 1);
        EXPECT_EQ(camp.elements.at(ns1 + "StellarBackgroundItem"), campMissions);
        EXPECT_EQ(camp.elements.at(ns1 + "SeriesBranchItem"), l.MaxSystem);
        EXPECT_EQ(camp.elements.at(ns1 + "MissionScoringItem"), campMissions);
        EXPECT_EQ(camp.elements.at(ns1 + "BarSeatingItem"), campMissions);
        if (src.programDir == data) { // the game's usual 15 systems of 4 missions
            EXPECT_EQ(camp.elements.at(ns1 + "StellarBackgroundItem"), 60);
        }

        const ParsedXml brief = parseXml(BriefingXmlText(*p, games.settings));
        ASSERT_TRUE(brief.wellFormed) << brief.error;
        // The briefing holds one ConversationBlock per mission of the module.
        EXPECT_EQ(brief.elements.at(ns1 + "ConversationBlock"), missions);
    }
}

#endif

namespace {

#ifdef SLMED_CLI
// The tool's path comes from SLMED_CLI when the build defines it, otherwise from the binary
// directory. The tests that use it skip when the file is missing.
const fs::path kCli = SLMED_CLI;
#else
const fs::path kCli = fs::path(SLMED_BIN_DIR) / "slmed-cli";
#endif

using testtext::runCli;

} // namespace

// The copied program directory already has an "EXPORT" folder, so the tool must find it regardless
// of letter case and write there. Each document must equal what the library writes for the same
// project.
TEST_F(ExportXmlTest, CliWritesTheFamilysDocuments) {
    if (!fs::exists(kCli))
        GTEST_SKIP() << "slmed-cli is not built";
    // A copy of the program directory whose export directory is spelled differently.
    const fs::path prog = dir_ / "prog";
    fs::create_directories(prog);
    fs::copy(kFixtureDir / "Data", prog / "Data", fs::copy_options::recursive);
    fs::create_directories(prog / "EXPORT");
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    const std::string pd = "--program-dir \"" + prog.string() + "\" ";

    ASSERT_EQ(
        runCli(pd + "export --game \"Tiny One\" \"" + (prog / "Data/Projects/tiny_sl1.ini").string() + "\"",
               out, err),
        0)
        << readFile(err).value_or("");
    const GamesConfig games = LoadGamesConfig(prog);
    auto p1 = open(prog, games, "Tiny One", prog / "Data/Projects/tiny_sl1.ini");
    EXPECT_EQ(readFile(prog / "EXPORT/MODA.000.xml"), ModuleXmlText(*p1, games.settings));
    EXPECT_EQ(readFile(prog / "EXPORT/CMPA.000.xml"), CampaignXmlText(*p1, games.settings));
    EXPECT_EQ(readFile(prog / "EXPORT/BRFA.000.xml"), BriefingXmlText(*p1, games.settings));

    // The second family has the module only; --out replaces the export directory.
    ASSERT_EQ(runCli(pd + "export --game 1 \"" + (prog / "Data/Projects/tiny_sl2.ini").string() +
                         "\" --out \"" + (dir_ / "out").string() + "\"",
                     out, err),
              0);
    auto p2 = open(prog, games, "Tiny Two", prog / "Data/Projects/tiny_sl2.ini");
    EXPECT_EQ(readFile(dir_ / "out/MODB.000.xml"), ModuleXmlText(*p2, games.settings));
    // Only the module is written to the --out folder, with nothing else beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 1);
}

// A missing project file, or an --out that is a file, fails with code 1 and a one-line message. A
// missing project argument, game index 7 or a missing --game are usage errors with code 2.
TEST_F(ExportXmlTest, CliExitCodes) {
    if (!fs::exists(kCli))
        GTEST_SKIP() << "slmed-cli is not built";
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    const std::string pd = "--program-dir \"" + kFixtureDir.string() + "\" ";
    const std::string project = " \"" + (kFixtureDir / "Data/Projects/tiny_sl1.ini").string() + "\"";
    writeFileAtomic(dir_ / "file", "x");

    const std::pair<std::string, int> cases[] = {
        {"export --game 0 \"" + (dir_ / "missing.ini").string() + "\" --out \"" + dir_.string() + "\"", 1},
        {"export --game 0" + project + " --out \"" + (dir_ / "file").string() + "\"", 1},
        {"export --game 0 --out \"" + dir_.string() + "\"", 2},
        {"export --game 7" + project + " --out \"" + dir_.string() + "\"", 2},
        {"export" + project + " --out \"" + dir_.string() + "\"", 2},
    };
    for (const auto& [args, code] : cases) {
        EXPECT_EQ(runCli(pd + args, out, err), code) << args;
        if (code == 1) {
            const std::string message = readFile(err).value_or("");
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        }
    }
}

// ---------------------------------------------------------------------------
// Attribute values

TEST(ExportXml, AttributeValuesEscapeWhatXmlCannotHoldAndKeepReferences) {
    // XmlAttributeValue escapes <, >, quotes and "&". It keeps whole any reference to one of the
    // five predefined entities, or any numeric reference naming a character XML allows. When Expat
    // is built in, each written form is parsed back, and readsAs is the value the parser returns.
    struct Case {
        std::string in, written, readsAs;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Nav 1 (north)", "Nav 1 (north)", "Nav 1 (north)"},
        {"x<y>z", "x&lt;y&gt;z", "x<y>z"},
        {"Say \"hi\"", "Say &quot;hi&quot;", "Say \"hi\""},
        {"R&D", "R&amp;D", "R&D"},
        {"&", "&amp;", "&"},
        // References stay whole: a text holds "&#124;" for its bars.
        {"a&#124;b&#xA;", "a&#124;b&#xA;", "a|b\n"},
        {"&#9;&#0065;&#x1F600;", "&#9;&#0065;&#x1F600;", "\tA\xF0\x9F\x98\x80"},
        {"&amp;&lt;&gt;&quot;&apos;", "&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        // Anything else that starts with "&" is no reference.
        {"&foo;", "&amp;foo;", "&foo;"},
        {"&AMP;", "&amp;AMP;", "&AMP;"},
        {"&#0;&#8;", "&amp;#0;&amp;#8;", "&#0;&#8;"},
        {"&#x41", "&amp;#x41", "&#x41"},
        {"&#X41;", "&amp;#X41;", "&#X41;"},
        {"&#;&#x;", "&amp;#;&amp;#x;", "&#;&#x;"},
        {"&#xD800;&#xFFFE;&#x110000;", "&amp;#xD800;&amp;#xFFFE;&amp;#x110000;",
         "&#xD800;&#xFFFE;&#x110000;"},
        {"&#99999999999999999999;", "&amp;#99999999999999999999;", "&#99999999999999999999;"},
        {"&#65;&", "&#65;&amp;", "A&"},
        {"Eight by eight, then \"<&>\" past the eighth byte",
         "Eight by eight, then &quot;&lt;&amp;&gt;&quot; past the eighth byte",
         "Eight by eight, then \"<&>\" past the eighth byte"},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA & co",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA &amp; co",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA & co"},
    };
    // The "&" of &#0;, &#8;, surrogates, &#xFFFE;, values past 0x10FFFF, references without ";",
    // an uppercase X, empty numbers and an over-long number is always escaped, so the parser reads
    // these back as plain text.
    for (const Case& c : cases) {
        EXPECT_EQ(XmlAttributeValue(c.in), c.written) << c.in;
#if SLMED_HAVE_EXPAT
        const ParsedXml doc = parseXml("<a v=\"" + c.written + "\" />");
        ASSERT_TRUE(doc.wellFormed) << c.written << ": " << doc.error;
        EXPECT_EQ(doc.values.at("a@v"), std::vector<std::string>{c.readsAs}) << c.written;
#endif
    }
}

#if SLMED_HAVE_EXPAT

namespace {

// Names and texts as a designer might type them, with references whole and broken.
const std::vector<std::string> kHostileTexts = {
    "x<y>z",        "Say \"hi\" & bye", "&foo; &#0; &#x41 &#X41; &#; &", "Bar &#124; break &#xA; less &lt;",
    "<!-- ]]> -->", "\"\"&&<<>>",       "R&D $NEW_LINE done <b>"};

// Every text field in use holds a hostile text.
void fillHostile(Project& p) {
    // Texts are taken round robin from the list, so neighbouring fields get different texts and
    // every text is used.
    const Limits& l = p.limits();
    size_t i = 0;
    const auto next = [&] { return kHostileTexts[i++ % kHostileTexts.size()]; };
    for (int s = 0; s <= l.MaxSystem; ++s) {
        p.module->Systems[static_cast<size_t>(s)].Header.Name = next();
        for (int m = 0; m <= l.MaxMission; ++m) {
            Mission& mission = p.module->mission(s, m);
            mission.Info.WingName = next();
            for (int n = 0; n <= l.MaxWeypoint; ++n)
                mission.Spheres[static_cast<size_t>(n)].Name = next();
            for (int e = 0; e <= l.MaxFlightPlan; ++e)
                mission.FlightPath[static_cast<size_t>(e)].Text = next();
            for (int k = 0; k <= l.MaxShipSlot; ++k)
                mission.Ships[static_cast<size_t>(k)].Name = next();
            for (MissionMapItem& q : mission.Map)
                q.Label = next();
            for (int c = 0; c <= l.MaxBriefing; ++c) {
                ConversionBlock& conv = p.briefing->conversation(s, m, c);
                // Conversation 0 of each mission is forced active so that every mission writes a
                // briefing block with lines. The other conversations keep their own flag.
                conv.Active = conv.Active || c == 0;
                // Lines are filled up to index 3 at most, or fewer when MaxBriefingConversation is
                // lower.
                for (int k = 0; k <= std::min(l.MaxBriefingConversation, 3); ++k) {
                    DialogLine& d = conv.Lines[static_cast<size_t>(k)];
                    d.Active = true;
                    d.Commands = next();
                    d.Text = next();
                    d.LipSyncText = next();
                    d.FacialExpressions = next();
                }
            }
        }
    }
}

} // namespace

// What the tool writes for every bundled game, as it comes and with hostile texts
// everywhere (the schema namespaces included), reads as well-formed XML, and the
// parser reads the plain values back as the project holds them.
TEST_F(ExportXmlTest, CliDocumentsParseForBundledAndHostileProjects) {
    if (!fs::exists(kCli))
        GTEST_SKIP() << "slmed-cli is not built";
    const fs::path prog = dir_ / "prog";
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const fs::path gamesIni = prog / "Data" / "games.ini";
    std::string config = readFile(gamesIni).value_or("");
    // A hostile suffix is inserted right after each namespace key's "=", so the namespace URIs
    // written into every document must be escaped too.
    for (const char* key : {"Sl1Namespace=", "Sl2Namespace="}) {
        const size_t at = config.find(key);
        ASSERT_NE(at, std::string::npos);
        // No bar: the parser here uses it to separate namespace and name.
        config.insert(at + std::string_view(key).size(), "a&b<\"c\">&#x41;&lt;");
    }
    writeFileAtomic(gamesIni, config);
    const GamesConfig games = LoadGamesConfig(prog);
    LoadContext ctx;
    ctx.programDir = prog;
    ctx.games = &games;
    const fs::path stdoutFile = dir_ / "stdout", err = dir_ / "stderr";
    // Saves the project, exports it with the tool and reads every document back.
    const auto check = [&](int game, const Project& project, const std::string& name) {
        SCOPED_TRACE(name);
        const fs::path file = dir_ / (name + ".ini"), out = dir_ / ("export_" + name);
        SaveProject(file, project);
        ASSERT_EQ(runCli("--program-dir \"" + prog.string() + "\" export --game " + std::to_string(game) +
                             " \"" + file.string() + "\" --out \"" + out.string() + "\"",
                         stdoutFile, err),
                  0)
            << readFile(err).value_or("");
        const auto saved = OpenProject(ctx, game, file);
        size_t documents = 0;
        for (const auto& entry : fs::directory_iterator(out)) {
            ++documents;
            const ParsedXml doc = parseXml(readFile(entry.path()).value_or(""));
            ASSERT_TRUE(doc.wellFormed) << entry.path().filename() << ": " << doc.error;
            if (!entry.path().filename().string().starts_with(saved->profile.File1))
                continue;
            // The document is expected to hold one SystemNameItem name per non-empty system name,
            // in system order.
            std::vector<std::string> systems;
            for (int s = 0; s <= saved->limits().MaxSystem; ++s) {
                const std::string& n = saved->module->Systems[static_cast<size_t>(s)].Header.Name;
                if (!n.empty())
                    systems.push_back(n);
            }
            const std::vector<std::string>& read = doc.values.at("SystemNameItem@Name");
            ASSERT_EQ(read.size(), systems.size());
            for (size_t i = 0; i < read.size(); ++i) {
                if (systems[i].find('&') == std::string::npos) { // a reference reads as its character
                    EXPECT_EQ(read[i], systems[i]);
                }
            }
        }
        // A second-family game writes one document, a first-family game three.
        EXPECT_EQ(documents, saved->family() == GameFamily::Sl2 ? 1u : 3u);
    };
    bool hostileDone[2] = {false, false}; // the games of a family share their templates
    for (int game : games.offeredGames()) {
        auto project = NewProject(ctx, game);
        check(game, *project, std::to_string(game));
        // The bool indexes the array: false for the first family, true for Sl2.
        bool& done = hostileDone[project->family() == GameFamily::Sl2];
        if (!done) {
            fillHostile(*project);
            check(game, *project, std::to_string(game) + "_hostile");
            done = true;
        }
    }
}

#endif

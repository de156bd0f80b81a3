/*
 * Tests the dialogue text export and import: turning names into file-name parts, the layouts of
 * mission, block and dialog text files, the full set projectTextFiles builds for a project,
 * writeTextFiles replacing a directory's files all or nothing, splitting text into lines, and
 * importTexts writing lines back into a conversation. The helpers activate and texts set up and
 * read a ConversionBlock, whose lines both the layouts and the import read. The last tests run the
 * built slmed-cli through the shell on a copy of the data directory, checking its files against
 * projectTextFiles, its exit codes, a low open-file limit and the export that follows a killed
 * one.
 */
#include "core/export/DialogueText.h"
#include "core/project/Project.h"
#include "core/project/ProjectLoader.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include "CliRun.h"
#include "TempDir.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

using namespace sl;
using testtext::crlf;

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Marks the block and each listed line active with its text; lines not listed keep their state.
void activate(ConversionBlock& block, std::initializer_list<std::pair<int, const char*>> lines) {
    block.Active = true;
    for (auto [k, text] : lines) {
        block.Lines[static_cast<size_t>(k)].Active = true;
        block.Lines[static_cast<size_t>(k)].Text = text;
    }
}

Lines texts(const ConversionBlock& block, int last) {
    Lines out;
    for (int k = 0; k <= last; ++k)
        out.push_back((block.Lines[static_cast<size_t>(k)].Active ? "+" : "-") +
                      block.Lines[static_cast<size_t>(k)].Text);
    return out;
}

} // namespace

TEST(DialogueText, FileNamePartsCannotLeaveTheDirectory) {
    // Slashes, backslashes, the characters :*?"<>| and control characters such as tab and 0x1f
    // become "_"; dots and non-ASCII letters stay, so "../../etc/x" becomes a single name without
    // a directory in it.
    const std::pair<const char*, const char*> cases[] = {
        {"Kappa Drift", "Kappa Drift"},
        {"../../etc/x", ".._.._etc_x"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"tab\there\x1f", "tab_here_"},
        {"Układ Ōmega", "Układ Ōmega"},
        {"", ""},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(safeFileNamePart(name), safe) << name;
}

TEST(DialogueText, MissionAndBlockLayouts) {
    // missionTextFile gives each conversation 0 to 6 an empty line, a heading for the first five,
    // then its active lines; the last two have no heading.
    auto briefing = makeBriefing();
    const Limits l; // MaxBriefing 6
    // A mission without active conversations: five headings and two empty lines.
    EXPECT_EQ(missionTextFile(*briefing, l, 2, 1),
              crlf({"", "MISSION BRIEFING", "", "MISSION DEBRIEFING", "", "TALK TO TUMBLER", "",
                    "TALK TO CHARACTER 1 (RIGHT SEAT)", "", "TALK TO CHARACTER 2 (LEFT SEAT)", "", ""}));

    activate(briefing->conversation(2, 1, 1), {{0, "Well flown."}, {3, "$N, report $NEW_LINE now &#124;"}});
    activate(briefing->conversation(2, 1, 6), {{1, "Six"}});
    briefing->conversation(2, 1, 2).Lines[0] = {true, 0, 0, 0, 0, "", "inactive conversation", "", ""};
    briefing->conversation(2, 1, 1).Lines[101 - 1] = {true, 0, 0, 0, 0, "", "beyond the line limit", "", ""};
    Limits few = l;
    few.MaxBriefingConversation = 50;
    EXPECT_EQ(
        missionTextFile(*briefing, few, 2, 1),
        crlf({"", "MISSION BRIEFING", "", "MISSION DEBRIEFING", "Well flown.",
              "$N, report $NEW_LINE now &#124;", "", "TALK TO TUMBLER", "",
              "TALK TO CHARACTER 1 (RIGHT SEAT)", "", "TALK TO CHARACTER 2 (LEFT SEAT)", "", "", "Six"}));

    // Every conversation of a block is named, inactive ones included.
    activate(briefing->conversation(0, 2, 3), {{0, "Salute."}, {1, "At ease."}});
    // blockTextFile names all seven conversations "CONVERSATIONk" after an empty line; block 2
    // reads mission 2 of system 0, where conversation 3 was filled.
    EXPECT_EQ(blockTextFile(*briefing, l, 2),
              crlf({"", "CONVERSATION0", "", "CONVERSATION1", "", "CONVERSATION2", "", "CONVERSATION3",
                    "Salute.", "At ease.", "", "CONVERSATION4", "", "CONVERSATION5", "", "CONVERSATION6"}));
    // The limits built here cut the list to conversations 0 and 1.
    EXPECT_EQ(blockTextFile(*briefing, testtext::limits(15, 3, 1), 0),
              crlf({"", "CONVERSATION0", "", "CONVERSATION1"}));
    // A block past the last mission still names its conversations, and holds no texts.
    EXPECT_EQ(blockTextFile(*briefing, testtext::limits(15, 1, 1), 2),
              crlf({"", "CONVERSATION0", "", "CONVERSATION1"}));
}

TEST(DialogueText, MissionDialogTextNamesTheListedConversations) {
    auto briefing = makeBriefing();
    const Limits l;
    activate(briefing->conversation(3, 0, 0), {{0, "Brief."}});
    activate(briefing->conversation(3, 0, 2), {{0, "Bar."}, {4, "More."}});
    activate(briefing->conversation(3, 0, 4), {{2, "Not listed: line 0 is inactive."}});
    activate(briefing->conversation(3, 0, 5), {{0, "Five has no entry."}});
    EXPECT_EQ(missionDialogTextFile(*briefing, l, 3, 0),
              crlf({"", "MISSION BRIEFING", "Brief.", "", "", "TALK TO TUMBLER", "Bar.", "More.", "", "",
                    "Not listed: line 0 is inactive.", "", "Five has no entry.", ""}));
    activate(briefing->conversation(0, 1, 2), {{0, "Office."}});
    // Mission 1 of system 0 names its conversation 2 "CONVERSATION 1"; the other six give only
    // their empty line.
    EXPECT_EQ(missionDialogTextFile(*briefing, l, 0, 1),
              crlf({"", "", "", "CONVERSATION 1", "Office.", "", "", "", ""}));
    // System 16 is past MaxSystem 15 and gives an empty file.
    EXPECT_EQ(missionDialogTextFile(*briefing, l, 16, 0), "");
}

TEST(DialogueText, ProjectFilesAreNamedAfterTheirOwnSystem) {
    Project p; // MaxSystem 15, MaxMission 3
    for (int s = 0; s <= 15; ++s)
        p.module->Systems[static_cast<size_t>(s)].Header.Name = "Sys" + std::to_string(s);
    p.module->Systems[1].Header.Name = "../Out";
    p.module->Systems[3].Header.Name = "";
    activate(p.briefing->conversation(1, 0, 0), {{0, "First system, first mission."}});
    // Three block files come first, then one file for each mission 0 to 3 of systems 1 to 15, 3 +
    // 15 × 4 = 63, named by system number, cleaned system name and mission number counted from 1;
    // system 0 gets no file.
    const std::vector<TextFile> files =
        projectTextFiles(p, {"Funeral Conversation", "Biuro/Office", "Ceremony Conversation"});
    ASSERT_EQ(files.size(), 3u + 60u);
    EXPECT_EQ(files[0].name, "Funeral Conversation.txt");
    EXPECT_EQ(files[1].name, "Biuro_Office.txt");
    EXPECT_EQ(files[3].name, "1_.._Out_mission_1.txt");
    EXPECT_EQ(files[3].content, missionTextFile(*p.briefing, p.limits(), 1, 0));
    EXPECT_NE(files[3].content.find("First system, first mission.\r\n"), std::string::npos);
    EXPECT_EQ(files[6].name, "1_.._Out_mission_4.txt");
    EXPECT_EQ(files[7].name, "2_Sys2_mission_1.txt");
    // An empty system name leaves two underscores side by side.
    EXPECT_EQ(files[11].name, "3__mission_1.txt");
    EXPECT_EQ(files.back().name, "15_Sys15_mission_4.txt");
    EXPECT_EQ(files[2].content, blockTextFile(*p.briefing, p.limits(), 2));
}

TEST(DialogueText, WritingReplacesAllOrNothing) {
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path text = dir / "Export/Text";
    const std::vector<TextFile> files = {{"a.txt", "one\r\n"}, {"b.txt", ""}, {"c.txt", "three\r\n"}};
    // writeTextFiles creates the missing Export/Text directories and returns one entry per file,
    // the empty file included.
    const auto written = writeTextFiles(text, files);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(readFile(text / "a.txt"), "one\r\n");
    EXPECT_EQ(readFile(text / "b.txt"), "");

    // A target that cannot be replaced stops the write before any file changed.
    fs::remove(text / "c.txt");
    // c.txt is now a directory the second write cannot replace; a.txt, listed before it, must keep
    // its old text and no name starting with ".slmed-" may be left.
    fs::create_directory(text / "c.txt");
    EXPECT_THROW(writeTextFiles(text, {{"a.txt", "new\r\n"}, {"c.txt", "x"}}), SaveError);
    EXPECT_EQ(readFile(text / "a.txt"), "one\r\n");
    for (const auto& e : fs::directory_iterator(text))
        EXPECT_EQ(e.path().filename().string().rfind(".slmed-", 0), std::string::npos) << e.path();

    // "Text" that is a file: a message, nothing written.
    writeFileAtomic(dir / "Other", "keep");
    // dir/Other is a file, so nothing can be written under it and its content stays.
    EXPECT_THROW(writeTextFiles(dir / "Other", files), SaveError);
    EXPECT_EQ(readFile(dir / "Other"), "keep");

    // A failed write into folders it made leaves none of them behind.
    EXPECT_THROW(writeTextFiles(dir / "made/deeper", {{"a.txt", "x"}, {"gone/b.txt", "y"}}), SaveError);
    // dir/made/deeper did not exist; "gone/b.txt" cannot be written there, and the folders the
    // call created are removed again.
    EXPECT_FALSE(fs::exists(dir / "made"));
}

TEST(DialogueText, ReadingLines) {
    // \r\n, \n and a lone \r each end a line, so "a\n\r" is "a" and an empty line; a final
    // terminator adds no empty line, and a byte-order mark is dropped only at the very start.
    const std::pair<std::string, Lines> cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\r", {"a", ""}},
        {"\r", {""}},
        {"", {}},
        {"\xEF\xBB\xBFx\r\ny", {"x", "y"}},
        {"x\xEF\xBB\xBF|\t ", {"x\xEF\xBB\xBF|\t "}},
    };
    for (const auto& [content, lines] : cases)
        EXPECT_EQ(readTextLines(content), lines) << content;
    EXPECT_EQ(readTextLines(textLinesFile({"a", "", "c"})), (Lines{"a", "", "c"}));
}

TEST(DialogueText, ImportIntoTheActiveLines) {
    const Limits l = testtext::limits(15, 3, 6, 6);
    struct Case {
        const char* what;
        Lines file;
        TextImport mode;
        Lines expected; // lines 0..6, "+" active
        bool changed;
    } cases[] = {
        {"longer, all",
         {"L0", "L1", "L2", "L3", "L4"},
         TextImport::All,
         {"+L0", "+L3", "+L1", "+L4", "-", "+L2", "-"},
         true},
        {"longer, cut",
         {"L0", "L1", "L2", "L3", "L4"},
         TextImport::Cut,
         {"+L0", "-", "+L1", "-old", "-", "+L2", "-"},
         true},
        {"shorter", {"L0", "L1"}, TextImport::All, {"+L0", "-", "+L1", "-old", "-", "+C", "-"}, true},
        {"beyond the limit",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
         TextImport::All,
         {"+0", "+3", "+1", "+4", "+5", "+2", "+6"},
         true},
        {"the same texts", {"A", "B"}, TextImport::Cut, {"+A", "-", "+B", "-old", "-", "+C", "-"}, false},
        {"empty file", {}, TextImport::All, {"+A", "-", "+B", "-old", "-", "+C", "-"}, false},
    };
    for (const Case& c : cases) {
        auto block = std::make_unique<ConversionBlock>();
        activate(*block, {{0, "A"}, {2, "B"}, {5, "C"}});
        block->Lines[3].Text = "old";
        block->Lines[7] = {true, 0, 0, 0, 0, "", "past the limit", "", ""};
        // The result is true only if a text or state changed: the same texts, or an empty file,
        // give false.
        EXPECT_EQ(importTexts(*block, l, c.file, c.mode), c.changed) << c.what;
        EXPECT_EQ(texts(*block, 6), c.expected) << c.what;
        EXPECT_EQ(block->Lines[7].Text, "past the limit") << c.what;
    }
    // An inactive conversation takes the lines with "all" and becomes active.
    auto block = std::make_unique<ConversionBlock>();
    // Cut has no active line to write into here, so it changes nothing.
    EXPECT_FALSE(importTexts(*block, l, {"x"}, TextImport::Cut));
    EXPECT_TRUE(importTexts(*block, l, {"x"}, TextImport::All));
    EXPECT_TRUE(block->Active);
    EXPECT_EQ(texts(*block, 1), (Lines{"+x", "-"}));
}

namespace {

#ifdef SLMED_CLI
// SLMED_CLI, when defined, is the built program's path; otherwise the program is looked for in
// SLMED_BIN_DIR.
const fs::path kCli = SLMED_CLI;
#else
const fs::path kCli = fs::path(SLMED_BIN_DIR) / "slmed-cli";
#endif

// Discards standard output; the error stream goes to err, which the failure messages print.
int runCli(const std::string& args, const fs::path& err) {
    return testtext::runCli(args, "/dev/null", err);
}

} // namespace

TEST(DialogueText, CliWritesTheProjectFiles) {
    if (!fs::exists(kCli))
        GTEST_SKIP() << "slmed-cli is not built";
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path prog = dir / "prog";
    // Each CLI test works on a copy of the data directory, since export writes under the program
    // directory by default.
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const fs::path err = dir / "stderr";
    const std::string pd = "--program-dir \"" + prog.string() + "\" ";
    const fs::path project = dir / "p1.ini";
    ASSERT_EQ(runCli(pd + "new --game 0 \"" + project.string() + "\"", err), 0) << *readFile(err);

    // Without --out the export goes to Export/Text under the program directory.
    ASSERT_EQ(runCli(pd + "text export --game 0 \"" + project.string() + "\"", err), 0) << *readFile(err);
    GamesConfig games = LoadGamesConfig(prog);
    LoadContext ctx;
    ctx.programDir = prog;
    ctx.games = &games;
    const auto p = OpenProject(ctx, 0, project);
    // The expected set is built in this process from the same project with the default block
    // names; the directory must hold exactly these files.
    const std::vector<TextFile> files = projectTextFiles(*p, kDefaultBlockNames);
    for (const TextFile& f : files)
        EXPECT_EQ(readFile(prog / "Export/Text" / f.name), f.content) << f.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(prog / "Export/Text"), fs::directory_iterator()),
              static_cast<long>(files.size()));

    // --out names the directory and creates it.
    ASSERT_EQ(runCli(pd + "text export --game 0 \"" + project.string() + "\" --out \"" +
                         (dir / "o/t").string() + "\"",
                     err),
              0);
    EXPECT_EQ(readFile(dir / "o/t/Funeral Conversation.txt"), files[0].content);

    // The second family has no briefing: a message and not even the directory.
    const fs::path second = dir / "p2.ini";
    ASSERT_EQ(runCli(pd + "new --game 3 \"" + second.string() + "\"", err), 0) << *readFile(err);
    // Exit 1, with the one-line message checked below on standard error.
    EXPECT_EQ(runCli(pd + "text export --game 3 \"" + second.string() + "\" --out \"" +
                         (dir / "none").string() + "\"",
                     err),
              1);
    EXPECT_EQ(readFile(err), "Tylko Starlance 1!\n");
    EXPECT_FALSE(fs::exists(dir / "none"));

    // Usage errors.
    for (const std::string& args :
         {std::string("text --game 0 \"") + project.string() + "\"",
          std::string("text import --game 0 \"") + project.string() + "\"",
          std::string("text export --game 0"),
          std::string("text export --game 0 \"") + project.string() + "\" --system 1"})
        EXPECT_EQ(runCli(pd + args, err), 2) << args;
    // A directory that cannot be made: exit 1, one line.
    writeFileAtomic(dir / "file", "x");
    EXPECT_EQ(runCli(pd + "text export --game 0 \"" + project.string() + "\" --out \"" +
                         (dir / "file").string() + "\"",
                     err),
              1);
    // The file that --out pointed at keeps its content.
    EXPECT_EQ(readFile(dir / "file"), "x");
}

// A capacity project (three block files and one per mission of 30 systems of
// 12 missions) written by a process that may hold only 64 files open.
TEST(DialogueText, CliExportsACapacityProjectUnderALowDescriptorLimit) {
    if (!fs::exists(kCli))
        GTEST_SKIP() << "slmed-cli is not built";
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path prog = dir / "prog";
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const fs::path profile = prog / "Data/Profiles/sl1.ini";
    std::string text = *readFile(profile);
    // The copied profile's limits are raised to MaxSystem 30 and MaxMission 11, so the new project
    // has 30 systems of 12 missions; a key not found fails the test instead of leaving the limits
    // as they were.
    for (auto [key, value] :
         {std::pair{"MaxSystem=15", "MaxSystem=30"}, std::pair{"MaxMission=3", "MaxMission=11"}}) {
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        text.replace(at, std::string(key).size(), value);
    }
    writeFileAtomic(profile, text);
    const fs::path err = dir / "stderr";
    const std::string pd = "--program-dir " + testtext::quoted(prog) + " ";
    const fs::path project = dir / "big.ini";
    ASSERT_EQ(runCli(pd + "new --game 0 " + testtext::quoted(project), err), 0) << *readFile(err);
    const fs::path out = dir / "texts";
    // ulimit needs a shell, so the command runs under sh -c, the limit holding for that shell and
    // the program it starts.
    const std::string cmd = "ulimit -n 64 && " + testtext::quoted(kCli) + " " + pd + "text export --game 0 " +
                            testtext::quoted(project) + " --out " + testtext::quoted(out) + " >/dev/null 2>" +
                            testtext::quoted(err);
    const int status = std::system(("sh -c '" + cmd + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << *readFile(err);
    // 3 block files plus 30 × 12 mission files make 363.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 363);
}

// slmed-cli text export killed (SIGKILL) while writing its temporary files
// and while renaming them: the next export of the folder removes every
// temporary file the killed one left and writes the whole set.
TEST(DialogueText, AnExportAfterAKilledOneLeavesNoTemporaryFilesAndTheWholeSet) {
    if (!fs::exists(kCli))
        GTEST_SKIP() << "slmed-cli is not built";
    testtext::TempDir dir(testtext::currentTestName());
    const fs::path prog = dir / "prog";
    fs::copy(SLMED_DATA_DIR, prog, fs::copy_options::recursive);
    const fs::path err = dir / "stderr", out = dir / "text";
    const std::string pd = "--program-dir \"" + prog.string() + "\" ";
    // The sample project in the copied data directory.
    const std::string project = prog.string() + "/Data/Projects/sl1_module.ini";

    GamesConfig games = LoadGamesConfig(prog);
    LoadContext ctx;
    ctx.programDir = prog;
    ctx.games = &games;
    const std::vector<TextFile> files = projectTextFiles(*OpenProject(ctx, 0, project), kDefaultBlockNames);
    const size_t n = files.size();
    // The next export is of the project with a system renamed: its files have
    // other names than the temporary files the killed export left.
    const std::string renamed = (dir / "renamed.ini").string();
    // replace writes the project with Cessaly changed to Ostrava into renamed.ini, from which the
    // expected set of the next export is built.
    ASSERT_EQ(runCli(pd + "replace --game 0 \"" + project + "\" Cessaly Ostrava \"" + renamed + "\"", err), 0)
        << *readFile(err);
    const std::vector<TextFile> next = projectTextFiles(*OpenProject(ctx, 0, renamed), kDefaultBlockNames);
    // With more than four files the kill points 1, n/2, n and n + n/2 are distinct and increasing.
    ASSERT_GT(n, 4u);
    // Counts entries of the output folder whose names start with ".slmed-", the prefix of the
    // export's temporary files.
    auto temporaries = [&] {
        long count = 0;
        for (const auto& e : fs::directory_iterator(out))
            count += e.path().filename().string().starts_with(".slmed-");
        return count;
    };
    for (const size_t killAt : {size_t{1}, n / 2, n, n + n / 2}) {
        SCOPED_TRACE(killAt);
        // The set of an earlier export, which the killed one has half replaced.
        fs::remove_all(out);
        fs::create_directories(out);
        for (const TextFile& f : files)
            writeFileAtomic(out / f.name, "old\r\n");
        const std::string into = " --out \"" + out.string() + "\"";
        // SLMED_TEST_KILL_TEXT_EXPORT gives the point at which the export is killed; all its
        // output is discarded.
        const int killed =
            std::system(("SLMED_TEST_KILL_TEXT_EXPORT=" + std::to_string(killAt) + " \"" + kCli.string() +
                         "\" " + pd + "text export --game 0 \"" + project + "\"" + into + " >/dev/null 2>&1")
                            .c_str());
        EXPECT_FALSE(WIFEXITED(killed) && WEXITSTATUS(killed) == 0)
            << "a killed export never reports success";
        // Below n the kill must have left temporary files for the next export to clear; at n and
        // past it no count is checked.
        if (killAt < n) {
            EXPECT_GT(temporaries(), 0) << "the kill left temporary files";
        }

        // The export of the renamed project into the same folder must end with no temporary file
        // and every file of its own set written.
        ASSERT_EQ(runCli(pd + "text export --game 0 \"" + renamed + "\"" + into, err), 0) << *readFile(err);
        EXPECT_EQ(temporaries(), 0);
        for (const TextFile& f : next)
            EXPECT_EQ(readFile(out / f.name), f.content) << f.name;
    }
}

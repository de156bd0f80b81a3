#include "core/editing/ExeViewerLines.h"
#include "core/ini/IniDocument.h"
#include "core/projectfiles/ExecutableSettingsFile.h"

#include <gtest/gtest.h>

using namespace sl;

namespace {

using Lines = std::vector<std::string>;

// Table 0 of each kind is "A", table 1 is "B"; the file's sections decide the rest.
ExecutableSettings read(const std::string& text) {
    ExecutableSettings exe;
    LoadExecutableSettings(IniDocument::parse(text), "exe.ini", {"TextA", "TextB"}, {"PosA", "PosB"}, false,
                           exe);
    return exe;
}

Lines eightSlots(int filled, const std::string& values) {
    Lines out;
    for (int k = 0; k < 8; ++k)
        out.push_back("Slot" + std::to_string(k + 1) + " = " + (k == filled ? values : "X:0,Y:0,Z:0"));
    return out;
}

} // namespace

TEST(ExeViewerLines, TextTables) {
    struct Case {
        const char* file;
        int table;
        Lines lines;
    } cases[] = {
        {"[TextA]\n5=five\n2=two\n", 0, {"two", "five"}}, // key order, the text alone
        {"[TextA]\n0=\n1= x y \n", 0, {"", "x y"}},       // a present empty text is an empty line
        {"[TextA]\n255=last\n256=beyond\n-1=below\n", 0, {"last"}},
        {"[TextA]\n0=a\n", 1, {}}, // section of table 1 missing
        {"[TextA]\n0=a\n[TextB]\n3=b\n", 1, {"b"}},
        {"[TextA]\n0=a\n", -1, {}}, // no selection
        {"[TextA]\n0=a\n", 31, {}}, // past the last table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " table " + std::to_string(c.table));
        EXPECT_EQ(textTableLines(read(c.file), c.table), c.lines);
    }
}

TEST(ExeViewerLines, PositionTables) {
    struct Case {
        const char* file;
        int table;
        Lines lines;
    } cases[] = {
        {"[PosA]\n3=7,-25,100\n", 0, eightSlots(3, "X:7,Y:-25,Z:100")},
        {"[PosA]\n0=[-2147483648, 2147483647,0]\n", 0, eightSlots(0, "X:-2147483648,Y:2147483647,Z:0")},
        {"[PosA]\n8=1,2,3\n", 0, {}}, // only keys past slot 7: the table was not read
        {"[PosA]\n0=1,2,3\n", 1, {}}, // section missing: no lines, not eight zero lines
        {"[PosA]\n0=1,2,3\n", -1, {}},
        {"[PosA]\n0=1,2,3\n", 31, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " table " + std::to_string(c.table));
        EXPECT_EQ(positionTableLines(read(c.file), c.table), c.lines);
    }
    // The first slot as the viewer shows it, spelled out once.
    EXPECT_EQ(positionTableLines(read("[PosB]\n0=0,-25,100\n"), 1).front(), "Slot1 = X:0,Y:-25,Z:100");
}

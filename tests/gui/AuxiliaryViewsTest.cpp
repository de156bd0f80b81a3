/*
 * Tests the window that lists tables read from the family's exe settings file, and the paint view.
 * SetUp writes a small sl1_exe.ini before each test makes its project. The fixture's helpers look
 * up controls by name inside the viewer dialog, make a combo box pick through its activated
 * signal, and read out a list's lines. The tests check the lines each table gives, the order in
 * which the lists fill when the viewer opens, a profile with blank table names, and pixels of the
 * paint view's figure.
 */
#include "GuiFixture.h"

#include "core/ini/IniEditor.h"
#include "core/util/FileIO.h"
#include "gui/app/ExeSettingsViewer.h"

#include <QImage>
#include <QToolButton>

namespace {

// The viewer's controls share names with the main window's, so look inside it.
class AuxiliaryViewsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        window->setModalRunDialog(false);
        // Table 0 of each list holds data, table 1 has no section.
        sl::writeFileAtomic(dir / "Data" / "Projects" / "sl1_exe.ini",
                            "[RankNames]\r\n5=five\r\n2=two\r\n[Line abreast]\r\n3=7,-25,100\r\n");
    }

    QDialog* viewer() const { return window->exeSettingsViewer(); }
    // On a missing control, EXPECT_NE records a failure naming it but still returns the null
    // pointer to the caller.
    template <typename T> T* inViewer(const char* name) const {
        T* w = viewer()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // In Qt, setCurrentIndex does not emit activated, which fires only on a user's choice, so the
    // signal is emitted by hand for the viewer to react as to a real pick.
    void pick(const char* combo, int index) {
        auto* box = inViewer<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QStringList lines(const char* list) const {
        QStringList out;
        auto* w = inViewer<QListWidget>(list);
        for (int i = 0; i < w->count(); ++i)
            out << w->item(i)->text();
        return out;
    }
};

// Expected lines of an eight-slot table: only slot index `filled` (0-based) shows `values`, the
// rest show zeros. For example, eightSlots(3, v) puts v on "Slot4".
QStringList eightSlots(int filled, const QString& values) {
    QStringList out;
    for (int k = 0; k < 8; ++k)
        out << QStringLiteral("Slot%1 = %2")
                   .arg(k + 1)
                   .arg(k == filled ? values : QStringLiteral("X:0,Y:0,Z:0"));
    return out;
}

} // namespace

TEST_F(AuxiliaryViewsTest, ViewerListsTheChosenTable) {
    newProject(0);
    EXPECT_EQ(inViewer<QComboBox>("ComboBox1")->itemText(0), "RankNames");
    EXPECT_EQ(inViewer<QComboBox>("ComboBox2")->itemText(0), "Line abreast");
    struct Case {
        const char* combo;
        int index;
        const char* list;
        QStringList lines;
    } cases[] = {
        {"ComboBox1", 0, "ListBox1", {"two", "five"}}, // key order
        {"ComboBox1", 1, "ListBox1", {}},              // no section
        {"ComboBox2", 0, "ListBox2", eightSlots(3, "X:7,Y:-25,Z:100")},
        {"ComboBox2", 1, "ListBox2", {}}, // no section: not eight zero lines
    };
    // All cases act on one viewer in turn, so each pick must replace what the previous pick
    // listed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.combo) + " " + std::to_string(c.index));
        pick(c.combo, c.index);
        EXPECT_EQ(lines(c.list), c.lines);
    }
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(AuxiliaryViewsTest, OpeningFillsPositionsThenTextsFromTheFirstTablesThenShows) {
    newProject(0);
    // Choosing table 1, which has no section, empties both lists first, so the rows recorded on
    // opening come only from the refill.
    pick("ComboBox1", 1);
    pick("ComboBox2", 1);
    QStringList filled;
    // Each insertion of rows into a list's model records the list's name, with " shown" added if
    // the viewer was already visible. The expected {"ListBox2", "ListBox1"} thus means positions
    // fill before texts, and both fill before the viewer shows.
    for (const char* list : {"ListBox1", "ListBox2"})
        QObject::connect(inViewer<QListWidget>(list)->model(), &QAbstractItemModel::rowsInserted, viewer(),
                         [this, &filled, list] {
                             filled << QString::fromLatin1(list) + (viewer()->isVisible() ? " shown" : "");
                         });
    // The button opens the viewer, which must return both combos to their first table.
    find<QToolButton>("ToolButton8")->click();
    EXPECT_EQ(filled, (QStringList{"ListBox2", "ListBox1"}));
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_EQ(viewer()->windowTitle(), "Form13");
    EXPECT_EQ(inViewer<QComboBox>("ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(inViewer<QComboBox>("ComboBox2")->currentIndex(), 0);
    EXPECT_EQ(lines("ListBox1"), (QStringList{"two", "five"}));
    EXPECT_EQ(lines("ListBox2").size(), 8);
}

// The profile's Text and Formation keys 0 to 8 are blanked before the project is made, so the
// viewer gets no table names at all. It must still open, with empty combos and lists, and raise
// neither an error nor a message.
TEST_F(AuxiliaryViewsTest, EmptyTableNamesOpenAnEmptyViewer) {
    sl::IniEditor profile(dir / "Data" / "Profiles" / "sl1.ini");
    for (int k = 0; k <= 8; ++k) {
        profile.setValue("Text", std::to_string(k), "");
        profile.setValue("Formation", std::to_string(k), "");
    }
    profile.save();
    newProject(0);
    window->showExeSettings();
    EXPECT_TRUE(viewer()->isVisible());
    for (const char* combo : {"ComboBox1", "ComboBox2"})
        EXPECT_EQ(inViewer<QComboBox>(combo)->count(), 0) << combo;
    EXPECT_TRUE(lines("ListBox1").isEmpty());
    EXPECT_TRUE(lines("ListBox2").isEmpty());
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(AuxiliaryViewsTest, PaintViewShowsTheFigureDrawnOnOpening) {
    newProject(0);
    auto* button = find<QToolButton>("SpeedButton46");
    // In Qt, click() still fires on a hidden but enabled button, so the view is reached here
    // although a user cannot see the button.
    EXPECT_TRUE(button->isHidden());
    button->click();
    auto* paintView = window->findChild<QDialog*>(QStringLiteral("TForm14"));
    EXPECT_TRUE(paintView->isVisible());
    EXPECT_EQ(paintView->windowTitle(), "Form14");
    // The figure is the pixmap of the PaintBox1 label. (252, 192) is the centre of 505 × 384,
    // inside the ellipse; (5, 5) is a corner, outside it but inside the rectangle.
    const QImage figure = paintView->findChild<QLabel*>(QStringLiteral("PaintBox1"))->pixmap().toImage();
    EXPECT_EQ(figure.size(), QSize(505, 384));
    EXPECT_EQ(figure.pixelColor(252, 192), QColor(0, 0, 255));
    EXPECT_EQ(figure.pixelColor(5, 5), QColor(0, 0, 255)) << "the rectangle, outside the ellipse";
}

// The dialogs' conveniences: file dialogs that remember their folder per kind,
// import windows whose fields are named, and a reset that names its mission.
#include "GuiFixture.h"

#include "gui/document/ProjectDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace fs = std::filesystem;

namespace {

class FileFolders : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        newProject(0);
        window->resize(1024, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Clicks a button of the window as a user would, with the file dialog
    // answered by `answer` (cancelled when empty); gives the folder it
    // started in.
    QString dialogStart(const char* button, const fs::path& answer = {}) {
        auto* b = find<QAbstractButton>(button);
        if (!b)
            return {};
        const qsizetype before = prompts.fileDirs.size();
        prompts.fileAnswers = {answer.empty() ? QString() : QString::fromStdString(answer.string())};
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(prompts.fileDirs.size(), before + 1) << button;
        return prompts.fileDirs.value(before);
    }
    void showTab(int tab) {
        find<QTabWidget>("PageControl2")->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    QString folder(const fs::path& p) const { return QString::fromStdString(p.string()); }
};

} // namespace

// The second dialog of a kind opens where the first one ended, whatever other
// kinds did in between, also after a restart; a remembered folder that is gone
// leaves the dialog where it started before.
TEST_F(FileFolders, EachKindOpensWhereItsLastDialogEnded) {
    const fs::path camps = dir / "camps", talks = dir / "talks";
    fs::create_directories(camps);
    fs::create_directories(talks);
    const QString programDir = folder(dir);

    showTab(1);
    EXPECT_EQ(dialogStart("BitBtn3", camps / "camp.ini"), programDir); // Save camp ini
    ASSERT_TRUE(fs::exists(camps / "camp.ini")) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(dialogStart("BitBtn2"), folder(camps)) << "Load camp ini follows Save camp ini";

    showTab(2);
    EXPECT_EQ(dialogStart("Button1"), programDir) << "a briefing is not a camp";
    EXPECT_EQ(dialogStart("Button2", talks / "talk.ini"), programDir);
    EXPECT_EQ(dialogStart("Button1"), folder(talks));
    showTab(1);
    EXPECT_EQ(dialogStart("BitBtn2"), folder(camps)) << "the briefing left the camp's folder alone";

    // Kept with the window's settings for the next start.
    restart();
    window->show();
    ASSERT_TRUE(window->NewProject(0));
    showTab(1);
    EXPECT_EQ(dialogStart("BitBtn2"), folder(camps));

    fs::remove_all(camps);
    EXPECT_EQ(dialogStart("BitBtn2"), programDir) << "a vanished folder falls back";
    showTab(2);
    EXPECT_EQ(dialogStart("Button1"), folder(talks));
}

// Projects: Save as starts in the program directory until a project folder is
// known, then offers the project's name there; Open's "…" and Compare follow.
TEST_F(FileFolders, ProjectDialogsShareTheProjectsFolder) {
    const fs::path projects = dir / "projects", other = dir / "other";
    fs::create_directories(projects);
    fs::create_directories(other);

    prompts.fileAnswers = {folder(projects / "p.ini")};
    window->saveProject();
    ASSERT_EQ(prompts.fileDirs.size(), 1);
    EXPECT_EQ(prompts.fileDirs[0], folder(dir));
    ASSERT_TRUE(fs::exists(projects / "p.ini")) << prompts.errors.join('\n').toStdString();
    window->saveProject();
    EXPECT_EQ(prompts.fileDirs.value(1), folder(projects / "p.ini"));

    // Open's browse button, answered with a file in another folder.
    window->openProject(false);
    auto* open = window->openDialog();
    open->fileEdit()->clear();
    prompts.fileAnswers = {folder(other / "q.ini")};
    QTest::mouseClick(open->findChild<QToolButton*>(QStringLiteral("FileNameEdit1Button")), Qt::LeftButton);
    EXPECT_EQ(prompts.fileDirs.value(2), folder(projects));
    EXPECT_EQ(open->fileEdit()->text(), folder(other / "q.ini"));
    open->reject();
    window->compareWithFile();
    EXPECT_EQ(prompts.fileDirs.value(3), folder(other));

    // A project opened without a dialog (command line, recent list, drop)
    // moves the projects' folder too.
    fs::copy_file(projects / "p.ini", dir / "r.ini");
    ASSERT_TRUE(window->openFromCommandLine(folder(dir / "r.ini")));
    window->saveProject();
    EXPECT_EQ(prompts.fileDirs.value(4), folder(dir / "r.ini"));
}

// The import windows name each of their fields, and the briefing tab's two
// import buttons say what they import.
TEST_F(GuiTest, ImportWindowsNameTheirFields) {
    newProject(0);
    window->setModalRunDialog(false);
    choose("ComboBox16", 1);
    for (const char* language : {"pl", "en"}) {
        window->SetInterfaceLanguage(QString::fromLatin1(language));
        // Ships, mission, conversation and briefing import, each from its button.
        for (const auto& [button, form] :
             {std::pair{"SpeedButton11", "TForm5"}, std::pair{"SpeedButton12", "TForm5"},
              std::pair{"SpeedButton13", "TForm6"}, std::pair{"SpeedButton31", "TForm10"}}) {
            auto* b = find<QToolButton>(button);
            ASSERT_TRUE(b && b->isEnabled()) << button;
            b->click();
            auto* dialog = find<QDialog>(form);
            ASSERT_TRUE(dialog && dialog->isVisible()) << button;
            QApplication::processEvents();
            QList<QWidget*> fields;
            for (QWidget* w : dialog->findChildren<QWidget*>())
                if ((qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w)) && w->isVisible())
                    fields << w;
            EXPECT_GE(fields.size(), 2) << button;
            for (QWidget* field : fields) {
                QString caption;
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    if (label->buddy() == field && label->isVisible())
                        caption = label->text();
                EXPECT_FALSE(caption.isEmpty()) << button << " " << field->objectName().toStdString();
            }
            dialog->hide();
        }
    }
    const QString conversation = find<QToolButton>("SpeedButton13")->text();
    const QString briefing = find<QToolButton>("SpeedButton31")->text();
    EXPECT_EQ(conversation, QStringLiteral("Import conversation…"));
    EXPECT_EQ(briefing, QStringLiteral("Import briefing…"));
    window->SetInterfaceLanguage(QStringLiteral("pl"));
    EXPECT_NE(find<QToolButton>("SpeedButton13")->text(), find<QToolButton>("SpeedButton31")->text());
    EXPECT_NE(find<QToolButton>("SpeedButton13")->text(), conversation);
}

#include "GuiFixture.h"

#include "core/util/FileIO.h"
#include "gui/app/SettingsDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

struct Catalogue {
    // Source texts the English catalogue changes, with their English text.
    std::map<QString, QString> changed;
    QStringList unfinished;
    int messages = 0;
};

Catalogue readCatalogue(const QString& path) {
    Catalogue out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++out.messages;
            const QString type = xml.attributes().value("type").toString();
            QString text;
            // Plural forms: the first one stands for the whole message here.
            while (xml.readNext() != QXmlStreamReader::EndElement ||
                   xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform") &&
                    text.trimmed().isEmpty())
                    text = xml.readElementText();
            }
            if (!type.isEmpty() || text.isEmpty())
                out.unfinished << source;
            else if (text != source)
                out.changed[source] = text;
        }
    }
    return out;
}

// A source with placeholders matches the texts made from it.
bool madeFrom(const QString& shown, const QString& source) {
    if (shown == source)
        return true;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|i|s|n)"));
    if (!source.contains(placeholder))
        return false;
    QString pattern = QRegularExpression::escape(source);
    pattern.replace(QRegularExpression(QStringLiteral("%(\\d|i|s|n)")), QStringLiteral(".*"));
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(shown).hasMatch();
}

// Every text a window shows: captions, tooltips, titles, tabs, headers, menus.
QList<QPair<QString, QString>> shownTexts(QWidget* root) {
    QList<QPair<QString, QString>> out;
    auto add = [&](const QObject* o, const QString& text) {
        if (!text.trimmed().isEmpty())
            out << qMakePair(o->objectName(), text);
    };
    QList<QObject*> objects{root};
    objects += root->findChildren<QObject*>();
    for (QObject* o : objects) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            add(w, w->toolTip());
            if (w->isWindow() || qobject_cast<QDockWidget*>(w))
                add(w, w->windowTitle());
        }
        if (auto* l = qobject_cast<QLabel*>(o))
            add(l, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            add(b, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(o))
            add(g, g->title());
        if (auto* m = qobject_cast<QMenu*>(o))
            add(m, m->title());
        if (auto* a = qobject_cast<QAction*>(o)) {
            add(a, a->text());
            add(a, a->toolTip());
        }
        if (auto* t = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < t->count(); ++i)
                add(t, t->tabText(i));
        if (auto* tree = qobject_cast<QTreeWidget*>(o))
            for (int i = 0; i < tree->columnCount(); ++i)
                add(tree, tree->headerItem()->text(i));
    }
    return out;
}

} // namespace

// The English catalogue is complete, and after a switch no window shows a
// Polish source text the catalogue translates; back in Polish they return.
TEST_F(GuiTest, EnglishTranslatesEveryWindowAndBack) {
    const Catalogue en = readCatalogue(QStringLiteral(SLMED_SOURCE_DIR "/i18n/slmed_en.ts"));
    ASSERT_GT(en.messages, 100);
    EXPECT_TRUE(en.unfinished.isEmpty()) << en.unfinished.join(" | ").toStdString();
    ASSERT_EQ(en.changed.count("Opcje"), 1u);

    newProject(0);
    choose("ComboBox16", 2);
    window->SetInterfaceLanguage("en");
    EXPECT_EQ(window->windowTitle(), "Starlance 1 Mission Editor v1.2");
    QStringList polish;
    for (const auto& [name, text] : shownTexts(window.get()))
        for (const auto& [source, english] : en.changed)
            if (madeFrom(text, source) && !madeFrom(text, english))
                polish << name + ": " + text.left(60);
    EXPECT_TRUE(polish.isEmpty()) << polish.join("\n").toStdString();
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Options");
    EXPECT_EQ(find<QTabWidget>("PageControl1")->tabText(1), "Mission 1 Settings");
    EXPECT_EQ(items("ComboBox17").first(), "Mission 1");

    // Messages shown after the switch come in English too.
    choose("ComboBox16", 0);
    EXPECT_EQ(items("ComboBox17").first(), "Funeral Conversation");
    window->SetInterfaceLanguage("pl");
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Opcje");
    EXPECT_EQ(find<QTabWidget>("PageControl1")->tabText(1), "Misja 1 Ustawienia");
    EXPECT_EQ(window->windowTitle(), "Starlance 1 Mission Editor v1.2");
}

// The stored language at start: missing is Polish, any case of a known code
// selects it, an unknown one selects nothing and keeps the Polish texts.
TEST_F(GuiTest, StoredLanguageAtStart) {
    struct Case {
        const char* stored; // nullptr: no key
        const char* selected;
        const char* optionsCaption;
    };
    for (const Case& c :
         {Case{nullptr, "pl", "Opcje"}, Case{"EN", "en", "Options"}, Case{"de", "", "Opcje"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        const fs::path games = dir / "Data" / "games.ini";
        std::string text = sl::readFile(games).value();
        text = std::regex_replace(text, std::regex("\\[Language\\][^\\[]*"), "");
        if (c.stored)
            text += std::string("\r\n[Language]\r\nLang=") + c.stored + "\r\n";
        sl::writeFileAtomic(games, text);
        restart();
        EXPECT_EQ(window->settingsDialog()->languageBox()->currentText(), c.selected);
        EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), c.optionsCaption);
        EXPECT_EQ(window->windowTitle(), "Starlance 1 Mission Editor v1.2");
    }
    // OK with no language chosen writes nothing, not even the encoding.
    const std::string before = sl::readFile(dir / "Data" / "games.ini").value();
    window->settingsDialog()->encodingBox()->setText("koi8-r");
    window->settingsDialog()->onOkClicked();
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(sl::readFile(dir / "Data" / "games.ini").value(), before);
}

// "Save Lang": a section per window in order, ".Caption" only for a text that
// is neither empty nor "0", ".Hint" only for a tooltip; other keys are kept.
TEST_F(GuiTest, SaveLangDumpsCaptionsAndHints) {
    const fs::path file = dir / "Polish.ini";
    sl::writeFileAtomic(file, "[Form1]\r\nToolButton7.Caption=old\r\nKept.Caption=yes\r\n");
    window->saveLanguageDump();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
    const std::string text = sl::readFile(file).value();
    EXPECT_NE(text.find("ToolButton7.Caption=Opcje"), std::string::npos);
    EXPECT_NE(text.find("ToolButton7.Hint=Settings"), std::string::npos);
    EXPECT_NE(text.find("Kept.Caption=yes"), std::string::npos);
    EXPECT_EQ(text.find("=old"), std::string::npos);
    EXPECT_NE(text.find("Label100.Caption=System"), std::string::npos);
    EXPECT_EQ(text.find("Label100.Hint"), std::string::npos) << "no hint, no key";
    EXPECT_EQ(text.find("SpinEdit13.Caption"), std::string::npos) << "a spin box showing 0";
    // The command editor is made for the dump without being shown.
    const size_t form7 = text.find("[Form7]");
    ASSERT_NE(form7, std::string::npos);
    const std::string editor = text.substr(form7, text.find("\n[", form7 + 1) - form7);
    EXPECT_NE(editor.find("BitBtn1.Caption=OK"), std::string::npos) << editor;
    EXPECT_EQ(editor.find("SpinEdit1.Caption"), std::string::npos) << editor;
    size_t last = 0;
    for (const char* section : {"[Form1]", "[Form2]", "[Form3]", "[Form4]", "[Form5]", "[Form6]", "[Form7]",
                                "[Form10]", "[Form12]"}) {
        const size_t at = text.find(section);
        ASSERT_NE(at, std::string::npos) << section;
        EXPECT_GE(at, last) << section;
        last = at;
    }
}

// Load errors name their place the same way in both languages and say the
// rest in the interface's language; the command line keeps the English text.
TEST_F(GuiTest, LoadErrorsInTheInterfaceLanguage) {
    const fs::path bad = dir / "bad.ini";
    sl::writeFileAtomic(
        bad, "[Config]\r\nGame = sl1\r\n[S1M0]\r\nShip0=x|0|-1|0|0|0|0,0,0|0,0,0|0|0|0|0|0|0|0|-1|0|0\r\n");
    EXPECT_FALSE(openProject(0, bad));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QString::fromStdString(bad.string()) + ":4: [S1M0] Ship0: "))
        << prompts.errors[0].toStdString();
    EXPECT_TRUE(prompts.errors[0].contains("\"x\" nie jest poprawną liczbą całkowitą"))
        << prompts.errors[0].toStdString();

    window->SetInterfaceLanguage("en");
    EXPECT_FALSE(openProject(0, bad));
    ASSERT_EQ(prompts.errors.size(), 2);
    EXPECT_TRUE(prompts.errors[1].contains(":4: [S1M0] Ship0: \"x\" is an invalid integer"))
        << prompts.errors[1].toStdString();
}

// A catalogue installed from elsewhere while the editor runs: the windows
// follow the language change event.
TEST_F(GuiTest, WindowsFollowTheLanguageChangeEvent) {
    QTranslator english;
    ASSERT_TRUE(english.load("slmed_en", ":/i18n"));
    QApplication::installTranslator(&english);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window.get(), &change);
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Options");
    QApplication::removeTranslator(&english);
    QApplication::sendEvent(window.get(), &change);
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Opcje");
}

namespace {

struct Lookup {
    QString context, source;
    bool numerus = false;
};

// Every message of a catalogue source, as the program looks it up.
QList<Lookup> lookups(const QString& path) {
    QList<Lookup> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            out << Lookup{context, xml.readElementText(), numerus};
    }
    return out;
}

} // namespace

// A damaged catalogue in Lang/ is reported once, the built-in Polish texts
// stay, and no damage at any place of a real catalogue crashes the start, a
// language switch or a later lookup.
TEST_F(GuiTest, DamagedCatalogueNeverCrashesStart) {
    QFile qm(QStringLiteral(":/i18n/slmed_en.qm"));
    ASSERT_TRUE(qm.open(QIODevice::ReadOnly));
    const std::string good = qm.readAll().toStdString();
    const QList<Lookup> messages = lookups(QStringLiteral(SLMED_SOURCE_DIR "/i18n/slmed_en.ts"));
    ASSERT_GT(messages.size(), 100);
    fs::create_directories(dir / "Lang");
    const fs::path catalogue = dir / "Lang" / "slmed_xx.qm";

    // At start, a catalogue cut short.
    const fs::path games = dir / "Data" / "games.ini";
    std::string settings = sl::readFile(games).value();
    settings = std::regex_replace(settings, std::regex("\\[Language\\][^\\[]*"), "");
    sl::writeFileAtomic(games, settings + "\r\n[Language]\r\nLang=xx\r\n");
    sl::writeFileAtomic(catalogue, good.substr(0, good.size() / 2));
    restart();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QString::fromStdString(catalogue.string())))
        << prompts.errors[0].toStdString();
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Opcje");
    window->SetInterfaceLanguage("xx");
    EXPECT_EQ(prompts.errors.size(), 1);

    // The whole header and then every 61st byte, changed three ways.
    std::vector<size_t> offsets;
    for (size_t i = 0; i < good.size(); i += i < 64 ? 1 : 61)
        offsets.push_back(i);
    for (size_t at : offsets)
        for (unsigned char x : {0x01, 0x80, 0xFF}) {
            std::string bytes = good;
            bytes[at] = char(static_cast<unsigned char>(bytes[at]) ^ x);
            sl::writeFileAtomic(catalogue, bytes);
            window->SetInterfaceLanguage("xx");
            for (const Lookup& m : messages)
                (void)QCoreApplication::translate(m.context.toUtf8().constData(),
                                                  m.source.toUtf8().constData(), nullptr, m.numerus ? 2 : -1);
        }
    // The intact catalogue still loads.
    sl::writeFileAtomic(catalogue, good);
    window->SetInterfaceLanguage("xx");
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Options");
}

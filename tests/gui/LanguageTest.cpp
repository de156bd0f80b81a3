#include "GuiFixture.h"

#include "core/project/Recovery.h"
#include "core/util/FileIO.h"
#include "gui/app/Autosave.h"
#include "gui/app/ExportRunner.h"
#include "gui/app/SettingsDialog.h"
#include "gui/authoring/TemplateCommands.h"
#include "gui/authoring/TemplateDialogs.h"
#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/CommandEditor.h"
#include "gui/check/ProblemsPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include <regex>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One catalogue: each message's source and translation (the first form of a
// plural stands for the message), with its context.
struct Message {
    QString context, source, text;
    bool unfinished = false;
};

QList<Message> readCatalogue(const QString& path) {
    QList<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement ||
                   xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform") &&
                    text.trimmed().isEmpty())
                    text = xml.readElementText();
            }
            out << Message{context, source, text, !type.isEmpty() || text.isEmpty()};
        }
    }
    return out;
}

// A catalogue text and the texts made from it (its placeholders filled in).
// One that is mostly placeholders ("%1 (%2)") would match anything and
// stands only for itself here.
class Pattern {
public:
    explicit Pattern(const QString& text) : text_(text) {
        static const QRegularExpression placeholder(QStringLiteral("%(\\d|i|s|n)"));
        static const QRegularExpression letter(QStringLiteral("[A-Za-zÀ-ž]"));
        QString letters = text;
        letters.remove(placeholder);
        if (!text.contains(placeholder) || letters.count(letter) < 4)
            return;
        QString pattern = QRegularExpression::escape(text);
        pattern.replace(QRegularExpression(QStringLiteral("%(\\d|i|s|n)")), QStringLiteral(".*"));
        re_ = QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"),
                                 QRegularExpression::DotMatchesEverythingOption);
        re_.optimize();
        hasRe_ = true;
    }
    bool matches(const QString& shown) const {
        return shown == text_ || (hasRe_ && re_.match(shown).hasMatch());
    }
    const QString& text() const { return text_; }

private:
    QString text_;
    QRegularExpression re_;
    bool hasRe_ = false;
};

bool hasPolishLetters(const QString& text) {
    static const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return text.contains(polish);
}

struct Shown {
    QString where, text;
    bool item = false; // a list entry: may be data of the project or the profile
};

// Every text a window shows: captions, tips, titles, tabs, headers, menus, entries.
QList<Shown> shownTexts(QWidget* root) {
    QList<Shown> out;
    auto add = [&](const QObject* o, const QString& text, bool item = false) {
        if (!text.trimmed().isEmpty())
            out << Shown{o->objectName() + "@" + root->objectName(), text, item};
    };
    QList<QObject*> objects{root};
    objects += root->findChildren<QObject*>();
    for (QObject* o : objects) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            add(w, w->toolTip());
            add(w, w->statusTip());
            if (w->isWindow() || qobject_cast<QDockWidget*>(w))
                add(w, w->windowTitle());
        }
        if (auto* l = qobject_cast<QLabel*>(o))
            add(l, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            add(b, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(o))
            add(g, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(o))
            add(e, e->placeholderText());
        if (auto* m = qobject_cast<QMenu*>(o))
            add(m, m->title());
        if (auto* a = qobject_cast<QAction*>(o)) {
            add(a, a->text());
            add(a, a->toolTip());
            add(a, a->statusTip());
        }
        if (auto* t = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < t->count(); ++i) {
                add(t, t->tabText(i));
                add(t, t->tabToolTip(i));
            }
        if (auto* view = qobject_cast<QTreeView*>(o); view && view->model())
            for (int i = 0; i < view->model()->columnCount(); ++i)
                add(view, view->model()->headerData(i, Qt::Horizontal).toString());
        if (auto* c = qobject_cast<QComboBox*>(o))
            for (int i = 0; i < c->count(); ++i)
                add(c, c->itemText(i), true);
        if (auto* l = qobject_cast<QListWidget*>(o))
            for (int i = 0; i < l->count(); ++i)
                add(l, l->item(i)->text(), true);
    }
    return out;
}

// The texts the Polish interface keeps as they are: the given captions and
// the few of the editor's own that read the same in Polish.
QStringList keptTexts() {
    QStringList out;
    QFile file(QStringLiteral(SLMED_SOURCE_DIR "/i18n/kept_texts.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('[')))
            continue;
        line.replace(QStringLiteral("\\\\"), QStringLiteral("\x01"));
        line.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        line.replace(QStringLiteral("\x01"), QStringLiteral("\\"));
        out << line;
    }
    return out;
}

// What the interface must not show in each language: a source of the other
// language, a translation into the other language, and in English any Polish.
class LanguageRules {
public:
    LanguageRules() {
        const QList<Message> pl = readCatalogue(QStringLiteral(SLMED_SOURCE_DIR "/i18n/slmed_pl.ts"));
        const QList<Message> en = readCatalogue(QStringLiteral(SLMED_SOURCE_DIR "/i18n/slmed_en.ts"));
        for (const QString& text : keptTexts())
            kept_.emplace_back(text);
        QSet<QString> polishSources;
        for (const Message& m : en) {
            if (m.unfinished)
                unfinished << "en " + m.context + ": " + m.source;
            else if (m.text == m.source && hasPolishLetters(m.source))
                untranslated << "en " + m.context + ": " + m.source;
            else if (m.text != m.source) {
                englishOf_.push_back({Pattern(m.source), Pattern(m.text)});
                polishSources.insert(m.source);
            }
        }
        // The editor's own English texts: every source that is neither Polish,
        // nor kept, nor without words.
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        for (const Message& m : pl) {
            if (m.unfinished)
                unfinished << "pl " + m.context + ": " + m.source;
            QString words = m.source;
            words.remove(QRegularExpression(QStringLiteral("%(\\d|i|s|n)")));
            if (polishSources.contains(m.source) || isKept(m.source) || !words.contains(word))
                continue;
            if (m.text == m.source)
                untranslated << "pl " + m.context + ": " + m.source;
            own_.push_back({Pattern(m.source), Pattern(m.text), m.text == m.source});
        }
        messages = static_cast<int>(pl.size());
    }

    // Why the text must not show in that language; empty when it may.
    QString fault(const QString& text, bool item, bool english) const {
        if (english) {
            for (const auto& [source, translated] : englishOf_)
                if (source.matches(text) && !translated.matches(text))
                    return "untranslated source \"" + source.text() + "\"";
            for (const Own& o : own_)
                if (!o.same && o.polish.matches(text) && !o.source.matches(text))
                    return "the Polish text of \"" + o.source.text() + "\"";
            if (!item && hasPolishLetters(text))
                return QStringLiteral("Polish letters");
            return {};
        }
        if (isKept(text))
            return {};
        for (const Own& o : own_)
            if (o.source.matches(text) && (o.same || !o.polish.matches(text)))
                return o.same ? QStringLiteral("the editor's own English text, not in Polish")
                              : "the English source of \"" + o.polish.text() + "\"";
        for (const auto& [source, translated] : englishOf_)
            if (translated.matches(text) && !source.matches(text))
                return "the English text of \"" + source.text() + "\"";
        return {};
    }

    QStringList unfinished;
    // Polish left in the English catalogue, the editor's own English in the Polish one.
    QStringList untranslated;
    int messages = 0;

private:
    struct Own {
        Pattern source, polish;
        bool same; // the catalogue keeps it as it is
    };
    bool isKept(const QString& text) const {
        for (const Pattern& k : kept_)
            if (k.matches(text))
                return true;
        return false;
    }

    std::vector<Pattern> kept_;
    std::vector<Own> own_;
    std::vector<std::pair<Pattern, Pattern>> englishOf_; // a Polish (or mistyped) source, its English text
};

} // namespace

// The catalogues are complete. Switched to English and back to Polish, every
// window, dialog, menu, dock and prompt shows only texts of the chosen
// language: no Polish in the English interface, and in the Polish one none of
// the editor's own English texts (the given captions and the data aside).
TEST_F(GuiTest, EveryWindowSpeaksTheChosenLanguage) {
    const LanguageRules rules;
    ASSERT_GT(rules.messages, 300);
    EXPECT_TRUE(rules.unfinished.isEmpty()) << rules.unfinished.join("\n").toStdString();
    EXPECT_TRUE(rules.untranslated.isEmpty()) << rules.untranslated.join("\n").toStdString();

    newProject(0);
    choose("ComboBox16", 1);
    window->setModalRunDialog(false);
    window->templateCommands()->setModal(false);
    // Made once and kept open over both switches: they follow them too.
    slgui::CommandEditor editor(prompts, slgui::CommandEditor::Setup{}, window.get());
    editor.setObjectName("TForm7");
    editor.show();

    int round = 0;
    for (const char* language : {"en", "pl", "en", "pl"}) {
        SCOPED_TRACE(language);
        const bool english = QString(language) == "en";
        prompts = slgui::RecordingPrompts{};
        // Every question whether to save is answered Cancel.
        prompts.saveAnswers = QList<slgui::Prompts::SaveChoice>(8, slgui::Prompts::SaveChoice::Cancel);
        setSpin("SpinEdit13", ++round);
        window->SetInterfaceLanguage(language);

        // Every window and menu the editor has.
        window->createAllWindows();
        window->openSettings(false);
        window->newProject(false);
        window->openProject(false);
        window->showExeSettings();
        window->showPaintView();
        window->showAbout();
        emit window->missionTab()->missionImportRequested(false);
        emit window->briefingTab()->conversationImportRequested();
        emit window->briefingTab()->briefingImportRequested();
        emit window->briefingTab()->editTextRequested();
        window->templateCommands()->onAddRoute();
        window->templateCommands()->onLoadRoute();
        window->templateCommands()->onAddShipTemplate();
        window->templateCommands()->onLoadShipTemplate();
        window->templateCommands()->onNewSimpleMission();
        // The messages: the template name, the status bar, the guard before a
        // project is replaced, the recovery offer and a test run that cannot start.
        window->templateCommands()->routeNameDialog()->nameEdit()->setText("Bad[name");
        window->templateCommands()->routeNameDialog()->okButton()->click();
        EXPECT_FALSE(window->maybeSave());
        window->exportRunner()->testMission();
        const sl::RecoveryEntry copy =
            sl::writeRecovery(window->autosave()->dir(), "recovery-language", project(), dir / "lost.ini");
        window->offerRecovery();
        fs::remove(copy.note);
        fs::remove(copy.copy);
        window->problemsPanel()->refresh();
        QApplication::processEvents();

        QList<Shown> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += shownTexts(w);
        const QString status = window->statusBar()->currentMessage();
        for (const QStringList* said :
             {&prompts.messages, &prompts.errors, &prompts.questions, &prompts.saveQuestions,
              &prompts.taskTexts, &prompts.recoveryTexts, &prompts.fileDialogs})
            for (const QString& text : *said)
                shown << Shown{QStringLiteral("prompt"), text, false};
        shown << Shown{QStringLiteral("status bar"), status, false};
        EXPECT_GE(prompts.messages.size() + prompts.errors.size(), 2);
        EXPECT_GE(prompts.saveQuestions.size(), 1);
        EXPECT_EQ(prompts.recoveryTexts.size(), 1);

        QStringList wrong;
        QHash<QString, QString> verdicts; // each text judged once
        for (const Shown& s : shown) {
            const QString key = s.text + (s.item ? QStringLiteral("\x01") : QString());
            auto it = verdicts.find(key);
            if (it == verdicts.end())
                it = verdicts.insert(key, rules.fault(s.text, s.item, english));
            if (!it->isEmpty())
                wrong << s.where + ": \"" + s.text.left(70) + "\" (" + *it + ")";
        }
        wrong.removeDuplicates();
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " texts:\n" << wrong.join("\n").toStdString();

        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w != &editor && w->isVisible() && !qobject_cast<QMenu*>(w))
                w->hide();
    }
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Opcje");
    EXPECT_EQ(find<QTabWidget>("PageControl1")->tabText(1), "Misja 1 Ustawienia");
    window->SetInterfaceLanguage("en");
    EXPECT_EQ(find<QToolButton>("ToolButton7")->text(), "Options");
    EXPECT_EQ(find<QTabWidget>("PageControl1")->tabText(1), "Mission 1 Settings");
    EXPECT_EQ(window->findChild<QAction*>("ActionUndo")->text(), "Undo Wave");
    window->SetInterfaceLanguage("pl");
    EXPECT_EQ(window->findChild<QAction*>("ActionUndo")->text(), "Cofnij Fala");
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
        EXPECT_EQ(window->settingsDialog()->languageBox()->currentData().toString(), c.selected);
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

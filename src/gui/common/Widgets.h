#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QToolButton>

#include <cstdint>
#include <string>
#include <vector>

namespace sl {
struct Project;
}

namespace slgui {

inline QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string ss(const QString& s) {
    return s.toUtf8().toStdString();
}

// The project's own names of systems first..MaxSystem: every list that chooses
// a system shows them, so a renamed system reads the same everywhere.
QStringList systemNames(const sl::Project& project, int first = 0);

// "None" entries are recognised by their text, ASCII case ignored.
bool readsNone(const QString& text);
bool selectedReadsNone(const QComboBox* box);

template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Lists and spin boxes made here take the wheel only when focused; spin boxes
// clamp a typed number outside their range when the edit ends.
void guardWheel(QWidget* w);
// A frameless scroll area around a form, so the form scrolls rather than
// growing the window past the screen.
QWidget* scrolled(QWidget* content);
QComboBox* makeList(const char* name);
QSpinBox* makeSpin(const char* name, int minimum, int maximum, int step = 1);
QLabel* makeLabel(const char* name, const QString& caption);
QToolButton* makeHelpButton(const char* name);

// Sets a spin edit's value without its change signal and returns the value
// it shows (the stored value clamped to the range).
int showSpin(QSpinBox* spin, int64_t value);

// Selects an entry without running the change handler; an index below -1
// leaves the selection as it was.
void selectEntry(QComboBox* box, int index);

// Replaces a list's entries without running its change handler.
void refillList(QComboBox* box, const QStringList& items);
// Renames entries in place (same count), keeping the selection and running no handler.
void relabelList(QComboBox* box, const QStringList& items);

// Line edits for names and texts: a typed "|" is dropped (a pasted one is
// kept), and a double quote becomes an apostrophe, which the project files
// can carry. Emits textEdited as usual afterwards.
void guardTextEdit(QLineEdit* edit);

// Only a typed "|" is dropped (texts that may hold double quotes).
void guardBarOnly(QLineEdit* edit);
// Keeps only the characters `allowed` accepts, typed or pasted.
void filterCharacters(QLineEdit* edit, bool (*allowed)(QChar));

// Copy, Paste and Cut for a text box, named menuName and itemNames. Paste and
// cut go through the clipboard and then count as typing: the box emits
// textEdited with its whole text. A read-only box only copies. With quotesToApostrophes
// a pasted double quote becomes an apostrophe, as the record lines need.
void installEditMenu(QLineEdit* edit, const char* menuName, const std::vector<const char*>& itemNames,
                     bool quotesToApostrophes);

// The same guard for the line edit of an editable combo box.
void guardComboEdit(QComboBox* box);

} // namespace slgui

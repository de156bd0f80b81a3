#pragma once

#include "core/editing/Fields.h"
#include "gui/common/Captions.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace sl {
struct Mission;
struct Project;
} // namespace sl

namespace slgui {

class BindingTable;
class ProjectDocument;
class Prompts;

// What the three mission pages share: the document, the prompts, the shared
// lists of nav points and ship slots, and the small layout helpers.
class MissionPageBase : public QWidget {
    Q_OBJECT
public:
    MissionPageBase(ProjectDocument& doc, Prompts& prompts, QWidget* parent = nullptr);

    // Fills the lists for a freshly loaded project.
    virtual void fillLists() = 0;
    // Shows the selected record(s) of the current mission.
    virtual void showSelected() = 0;
    // Reacts to one changed field of the current mission.
    virtual void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key) = 0;

    // Nav point names and slot labels of the current mission in this page's lists.
    void renameNavPoints();
    void renameNavPoint(int index);
    void relabelSlots();
    // The same from names and labels worked out once for every page.
    void showNavPointNames(const QStringList& names);
    void showSlotLabels(const QStringList& labels);

protected:
    void changeEvent(QEvent* event) override;
    // Texts of the page in the interface language, from sources of the page's
    // own class (QT_TR_NOOP), set again when the language changes.
    QLabel* label(const char* name, const char* source);
    QGroupBox* group(const char* name, const char* source);
    // `text` may be null: the caption is a symbol.
    QToolButton* itemButton(const char* name, const char* text, const char* hint);
    QString translated(const char* source) const;

    sl::Project* project() const;
    bool hasMission() const;
    sl::ItemRef ref(sl::Scope scope) const;
    void help(QToolButton* button, const char* message);
    // Runs `edit` on a copy of the current mission's records and applies the
    // result as one undo step named `text`; an edit that returns false changes nothing.
    bool editMission(const QString& text, const std::function<bool(sl::Mission&)>& edit);

    ProjectDocument& doc_;
    Prompts& prompts_;
    Captions captions_;
    BindingTable* table_ = nullptr;
    // Entry i of these stands for nav point i / ship slot i.
    QListWidget* navPointListBox_ = nullptr;
    QListWidget* slotListBox_ = nullptr;
    std::vector<QComboBox*> navPointLists_;
    std::vector<QComboBox*> slotLists_;
};

// The labels of a mission's slots and the names of its nav points, as the lists show them.
QStringList slotLabels(const sl::Project& project, const sl::Mission& mission);
QStringList navPointNames(const sl::Project& project, const sl::Mission& mission);

// List filling shared by the pages.
void fillValueList(QComboBox* box, const std::vector<std::string>& items, bool withNone);
std::vector<std::string> numberedEntries(const char* prefix, int last);
QWidget* withHelp(QWidget* field, QToolButton* help);
// A list with small buttons above it: the clipboard's three on a row of
// their own when there are more, so the buttons never make the list wider
// than a small screen can spare.
QWidget* withButtons(QWidget* list, const std::vector<QToolButton*>& buttons);
QToolButton* makeItemButton(const char* name, const QString& text, const QString& hint);

} // namespace slgui

#pragma once

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class QObject;
class QWidget;

namespace slgui {

// Translates the windows built in code when the language changes. The texts a
// window shows when it is built are its source texts; each is looked up again
// in the installed catalogues under the classes of the objects that own it
// (the class whose tr() made it). A text the program has since replaced (a
// list refilled, a caption with a number) is left alone: its owner sets it
// again in the current language.
class Retranslator {
public:
    // Records every text of root and of the widgets, actions and menus below it
    // that was not recorded before.
    void record(QWidget* root);
    // Shows every recorded text in the installed language; returns how many changed.
    int apply();

    // The translation of a source text under the classes of object and its owners.
    static QString translate(const QObject* object, const QString& source);

private:
    enum class Kind {
        Text,
        ToolTip,
        WindowTitle,
        GroupTitle,
        TabText,
        TabToolTip,
        Placeholder,
        HeaderText,
        ActionText,
        ActionToolTip,
        MenuTitle,
        ItemText
    };
    struct Entry {
        QPointer<QObject> object;
        Kind kind;
        int index;
        QString source;
        QString shown;
    };
    void add(QObject* object, Kind kind, int index, const QString& text);
    static QString keyOf(const QObject* object, Kind kind, int index);
    static QString read(QObject* object, Kind kind, int index);
    static void write(QObject* object, Kind kind, int index, const QString& text);

    std::vector<Entry> entries_;
    QSet<QString> recorded_;
};

} // namespace slgui

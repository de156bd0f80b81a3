/*
 * Turns field keys and comparison ids into titles in the interface language. The kNames table only
 * marks its strings for translation extraction under the context FieldNames; the lookup happens at
 * run time. fieldTitle translates the catalogue's base name and appends the rest of the full name
 * untranslated, and fieldIdTitle does the same for extra values by finding their base in the
 * table. fieldNameSources hands the table's source strings out so they can be checked against the
 * catalogue.
 */
#include "gui/document/FieldNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace slgui {

namespace {

// Every name of the field catalogue, so that the catalogues of the interface
// carry them; a field added there needs its name here too.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("FieldNames", "Nav point name"),
    QT_TRANSLATE_NOOP("FieldNames", "Wave"),
    QT_TRANSLATE_NOOP("FieldNames", "Nav point position"),
    QT_TRANSLATE_NOOP("FieldNames", "Radius"),
    QT_TRANSLATE_NOOP("FieldNames", "Nav point ship type"),
    QT_TRANSLATE_NOOP("FieldNames", "Nav point ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Trigger"),
    QT_TRANSLATE_NOOP("FieldNames", "Trigger nav point"),
    QT_TRANSLATE_NOOP("FieldNames", "Flight plan text"),
    QT_TRANSLATE_NOOP("FieldNames", "Objective"),
    QT_TRANSLATE_NOOP("FieldNames", "Objective target"),
    QT_TRANSLATE_NOOP("FieldNames", "Initial nav point"),
    QT_TRANSLATE_NOOP("FieldNames", "Carrier"),
    QT_TRANSLATE_NOOP("FieldNames", "Mission unknown"),
    QT_TRANSLATE_NOOP("FieldNames", "Player ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Convoy ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Take-off ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Landing ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Wing name"),
    QT_TRANSLATE_NOOP("FieldNames", "Ship type"),
    QT_TRANSLATE_NOOP("FieldNames", "Order"),
    QT_TRANSLATE_NOOP("FieldNames", "Side"),
    QT_TRANSLATE_NOOP("FieldNames", "Pilot"),
    QT_TRANSLATE_NOOP("FieldNames", "Speed"),
    QT_TRANSLATE_NOOP("FieldNames", "Status"),
    QT_TRANSLATE_NOOP("FieldNames", "Wing leader"),
    QT_TRANSLATE_NOOP("FieldNames", "Flight leader"),
    QT_TRANSLATE_NOOP("FieldNames", "Ship position"),
    QT_TRANSLATE_NOOP("FieldNames", "Ship orientation"),
    QT_TRANSLATE_NOOP("FieldNames", "Ship nav point"),
    QT_TRANSLATE_NOOP("FieldNames", "Formation"),
    QT_TRANSLATE_NOOP("FieldNames", "Formation slot"),
    QT_TRANSLATE_NOOP("FieldNames", "Unknown 1"),
    QT_TRANSLATE_NOOP("FieldNames", "Unknown 3"),
    QT_TRANSLATE_NOOP("FieldNames", "Unknown 4"),
    QT_TRANSLATE_NOOP("FieldNames", "Unknown 5"),
    QT_TRANSLATE_NOOP("FieldNames", "Ship target"),
    QT_TRANSLATE_NOOP("FieldNames", "Ship name"),
    QT_TRANSLATE_NOOP("FieldNames", "Alternate ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Ship type number"),
    QT_TRANSLATE_NOOP("FieldNames", "Character"),
    QT_TRANSLATE_NOOP("FieldNames", "System name"),
    QT_TRANSLATE_NOOP("FieldNames", "Wingman"),
    QT_TRANSLATE_NOOP("FieldNames", "Cutscene"),
    QT_TRANSLATE_NOOP("FieldNames", "Missions active"),
    QT_TRANSLATE_NOOP("FieldNames", "Success score"),
    QT_TRANSLATE_NOOP("FieldNames", "Success system"),
    QT_TRANSLATE_NOOP("FieldNames", "Success ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Failure system"),
    QT_TRANSLATE_NOOP("FieldNames", "Failure ship"),
    QT_TRANSLATE_NOOP("FieldNames", "Left seat"),
    QT_TRANSLATE_NOOP("FieldNames", "Right seat"),
    QT_TRANSLATE_NOOP("FieldNames", "Background image"),
    QT_TRANSLATE_NOOP("FieldNames", "Background rotation"),
    QT_TRANSLATE_NOOP("FieldNames", "Medal"),
    QT_TRANSLATE_NOOP("FieldNames", "Medal score"),
    QT_TRANSLATE_NOOP("FieldNames", "Flight path score"),
    QT_TRANSLATE_NOOP("FieldNames", "Background"),
    QT_TRANSLATE_NOOP("FieldNames", "Foreground"),
    QT_TRANSLATE_NOOP("FieldNames", "Text colour"),
    QT_TRANSLATE_NOOP("FieldNames", "Delay"),
    QT_TRANSLATE_NOOP("FieldNames", "Commands"),
    QT_TRANSLATE_NOOP("FieldNames", "Dialog text"),
    QT_TRANSLATE_NOOP("FieldNames", "Lip sync text"),
    QT_TRANSLATE_NOOP("FieldNames", "Facial expressions"),
    QT_TRANSLATE_NOOP("FieldNames", "Map label"),
    // The values a comparison shows that no window edits.
    QT_TRANSLATE_NOOP("FieldNames", "Nav point unknown 1"),
    QT_TRANSLATE_NOOP("FieldNames", "Nav point unknown 2"),
    QT_TRANSLATE_NOOP("FieldNames", "Nav point unknowns"),
    QT_TRANSLATE_NOOP("FieldNames", "Nav point ship class"),
    QT_TRANSLATE_NOOP("FieldNames", "Nav point ship type number"),
    QT_TRANSLATE_NOOP("FieldNames", "Map unknown 1"),
    QT_TRANSLATE_NOOP("FieldNames", "Map position"),
    QT_TRANSLATE_NOOP("FieldNames", "Map unknowns"),
    QT_TRANSLATE_NOOP("FieldNames", "Map enabled"),
    QT_TRANSLATE_NOOP("FieldNames", "Conversation active"),
};

} // namespace

// A key whose field is Field::Count has no title and gives an empty string.
QString fieldTitle(sl::FieldKey key) {
    if (key.field == sl::Field::Count)
        return {};
    const char* base = sl::fieldBaseName(key.field);
    // A base name with no translation comes back as it stands, since QCoreApplication::translate
    // returns its source text then.
    const QString name = QCoreApplication::translate("FieldNames", base);
    // Flight path score gets its nav number through a translatable pattern: with sub 3 the English
    // title is "Flight path score (nav 3)".
    if (key.field == sl::Field::FlightPathScore)
        return QCoreApplication::translate("FieldNames", "%1 (nav %2)").arg(name).arg(key.sub);
    // The rest of the full name is an index or an axis: numbers and letters
    // that read the same in every language.
    const std::string full = sl::fieldName(key);
    // std::min keeps substr in range when the full name is shorter than the base, giving an empty
    // suffix instead of an exception; if fieldName gives the base plus " X", the result is the
    // translated base followed by " X".
    return name + QString::fromStdString(full.substr(std::min(full.size(), std::strlen(base))));
}

// Plain fields take fieldTitle's path; only extra values are matched against the table.
QString fieldIdTitle(const sl::FieldId& id) {
    if (id.extra == sl::ExtraField::None)
        return fieldTitle(id.key);
    // An extra value's name, whole or followed by its index or axis.
    const QString full = QString::fromStdString(sl::fieldIdName(id));
    // The first match in table order wins. The rest after the base and a space may not hold
    // another space, so a name such as "Nav point ship type number 2" is not taken by "Nav point
    // ship type", whose rest "number 2" has one.
    for (const char* name : kNames) {
        const QString base = QString::fromLatin1(name);
        // mid keeps the leading space, so the suffix joins the translated base exactly as it stood
        // in the full name.
        if (full == base || (full.startsWith(base + QLatin1Char(' ')) &&
                             !full.mid(base.size() + 1).contains(QLatin1Char(' '))))
            return QCoreApplication::translate("FieldNames", name) + full.mid(base.size());
    }
    // A name that fits no table entry is shown untranslated.
    return full;
}

// The untranslated Latin-1 source strings, in table order.
QStringList fieldNameSources() {
    QStringList out;
    for (const char* name : kNames)
        out << QString::fromLatin1(name);
    return out;
}

} // namespace slgui

#pragma once

#include "core/editing/Fields.h"
#include "core/search/ProjectFields.h"

#include <QString>
#include <QStringList>

namespace slgui {

// A field's name for people in the interface language: undo steps ("Undo Nav
// point name") and the problems panel. The names come from the field
// catalogue; their translations from the table in FieldNames.cpp.
QString fieldTitle(sl::FieldKey key);
// The same for every value a comparison lists, the project file's values no
// window edits included ("Map position X").
QString fieldIdTitle(const sl::FieldId& id);

// The catalogue's names the table holds (for checking that none is missing).
QStringList fieldNameSources();

} // namespace slgui

#pragma once

#include "core/editing/Fields.h"

#include <QString>
#include <QStringList>

namespace slgui {

// A field's name for people in the interface language: undo steps ("Undo Nav
// point name") and the problems panel. The names come from the field
// catalogue; their translations from the table in FieldNames.cpp.
QString fieldTitle(sl::FieldKey key);

// The catalogue's names the table holds (for checking that none is missing).
QStringList fieldNameSources();

} // namespace slgui

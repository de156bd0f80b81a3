#pragma once

#include <QString>

namespace slgui {

// The catalogue of the translatable messages, by their resource names
// ("messagelang28"). The Polish texts are the defaults; a loaded translation
// replaces them.
QString msg(const char* id);

// msg(id) with "%i" replaced by the number.
QString msgNumber(const char* id, int value);

// msg(id) with "%s" replaced by the text.
QString msgText(const char* id, const QString& text);

} // namespace slgui

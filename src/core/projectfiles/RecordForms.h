#pragma once

#include "core/model/GameFamily.h"
#include "core/model/Module.h"
#include "core/util/LoadError.h"

#include <string>
#include <string_view>
#include <vector>

namespace sl {

class LineWriter;

// The split rule of module record lines: the separator, CR and LF end a field;
// empty fields are dropped; a double quote or apostrophe opens a quoted run up
// to the next same character (doubled inside the run it does not end it), in
// which separators do not split; the quote characters stay in the field.
std::vector<std::string> splitRecord(std::string_view text, char separator);

// Where a text stands in its record line. The INI value trim takes the
// leading blanks of a line's first field and the trailing blanks of its last.
enum class TextField { First, Middle, Last };

// A text field as written into a record line: empty or blank text becomes
// "empty", "|" becomes "&#124;". A double quote cannot be read back by the
// split rule, so it is written as an apostrophe; line breaks become blanks.
// Only the end blanks the reader would lose anyway are dropped, so the line
// reads back to what it says.
std::string recordText(std::string_view text, TextField at);

// The load errors of a line or a list of numbers that ends too early: the list
// index error, then what is missing and how much was expected.
LoadError tooFewFields(std::string_view field, size_t found, size_t expected);
LoadError tooFewNumbers(std::string_view field, size_t found, size_t expected);

// Values of the record keys, written in the pipe form: appended to a writer,
// or as a string of their own.
void addSphereLine(LineWriter& out, const MissionSphereItem& item, GameFamily family);
void addShipLine(LineWriter& out, const MissionShipItem& item, GameFamily family);
void addFlightPlanLine(LineWriter& out, const MissionFlightPathItem& item);
void addMapLine(LineWriter& out, const MissionMapItem& item);
std::string writeSphereLine(const MissionSphereItem& item, GameFamily family);
std::string writeShipLine(const MissionShipItem& item, GameFamily family);
std::string writeFlightPlanLine(const MissionFlightPathItem& item);
std::string writeMapLine(const MissionMapItem& item);

// Readers of one record value, in the pipe form or, with labelled on, in the
// labelled form too. They set the fields of the family's form and leave the
// rest alone. Errors throw LoadError with the message a designer sees.
void readSphereLine(std::string_view value, GameFamily family, bool labelled, MissionSphereItem& item);
void readShipLine(std::string_view value, GameFamily family, bool labelled, MissionShipItem& item);
void readFlightPlanLine(std::string_view value, bool labelled, MissionFlightPathItem& item);
void readMapLine(std::string_view value, bool labelled, MissionMapItem& item);

// A label of the labelled form of a kind of record line that the text holds
// ("Name:", "Text:", ...), or empty: read with that form, each is removed
// from the line.
enum class RecordKind { Sphere, Ship, FlightPlan, Map };
std::string_view recordLabelIn(std::string_view text, RecordKind kind);

// The values a reader uses for a missing key.
std::string_view defaultSphereLine(GameFamily family);
std::string_view defaultShipLine(GameFamily family, bool labelled);
std::string_view defaultFlightPlanLine(bool labelled);
std::string_view defaultMapLine(bool labelled);

} // namespace sl

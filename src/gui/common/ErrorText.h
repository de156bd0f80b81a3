#pragma once

#include <QString>

#include <exception>

namespace sl {
class LoadError;
class SaveError;
} // namespace sl

namespace slgui {

// A load or save error in the interface's language: its place (file, line,
// section, key) and its message by kind. Reasons the system gives stay as
// the system words them.
QString errorText(const sl::LoadError& error);
QString errorText(const sl::SaveError& error);
// Either of the two, or the text of any other exception.
QString errorText(const std::exception& error);

} // namespace slgui

/*
 * Builds reader error messages from an ErrorKind and its string arguments, and puts the place
 * where the error was found in front of them. englishText turns each kind into an English
 * sentence, reading any argument missing from the list as an empty string. The LoadError
 * constructors store the kind, the arguments and that sentence. As the error travels up through
 * the readers, at() fills in the file, line, section and key. Each constructor and each at() call
 * ends in rebuild(), which joins place() and the message and escapes control bytes, so what()
 * shows the current place.
 */
#include "core/util/LoadError.h"

#include "core/util/Text.h"

namespace sl {

namespace {

std::string arg(const std::vector<std::string>& args, size_t i) {
    return i < args.size() ? args[i] : std::string();
}

// The plural comes from comparing the text with "1": "1" gives "1 field" and "3" gives "3 fields".
std::string counted(const std::string& n, const char* noun) {
    return n + " " + noun + (n == "1" ? "" : "s");
}

} // namespace

std::string englishText(ErrorKind kind, const std::vector<std::string>& a) {
    switch (kind) {
    case ErrorKind::Plain:
        return arg(a, 0);
    case ErrorKind::InvalidInteger:
        return "\"" + arg(a, 0) + "\" is an invalid integer";
    case ErrorKind::ListIndex:
        return "List index out of bounds (" + arg(a, 0) + ")";
    case ErrorKind::TooFewFields: {
        // The missing field is named by its 1-based number. With found "2", field "x" and expected
        // "4", the text is "List index out of bounds (2): field 3 "x" is missing; the line has 2
        // fields, 4 expected".
        const long found = std::stol(arg(a, 0).empty() ? "0" : arg(a, 0));
        return "List index out of bounds (" + arg(a, 0) + "): field " + std::to_string(found + 1) + " \"" +
               arg(a, 1) + "\" is missing; the line has " + counted(arg(a, 0), "field") + ", " + arg(a, 2) +
               " expected";
    }
    case ErrorKind::TooFewNumbers:
        return "List index out of bounds (" + arg(a, 0) + "): \"" + arg(a, 1) + "\" has " +
               counted(arg(a, 0), "number") + ", " + arg(a, 2) + " expected";
    case ErrorKind::FileNotFound:
        return "File not found.";
    case ErrorKind::CannotRead:
        return "The file cannot be read: " + arg(a, 0) + ".";
    case ErrorKind::NotAFile:
        return arg(a, 0).empty() ? "It is not a regular file."
                                 : "It is a " + arg(a, 0) + ", not a regular file.";
    case ErrorKind::TooLarge:
        return "The file is too large (" + arg(a, 0) + "; files above " + arg(a, 1) +
               " are refused, setting MaxFileSizeMB).";
    case ErrorKind::NoMemoryToRead:
        return arg(a, 0).empty() ? "Not enough memory to read the file."
                                 : "Not enough memory to read the file (" + arg(a, 0) + ").";
    case ErrorKind::NoMemoryToLoad:
        return "Not enough memory to load the project.";
    case ErrorKind::NoGame:
        return "No game is chosen.";
    case ErrorKind::GameLacks:
        return "The game has no " + arg(a, 0) + ".";
    case ErrorKind::CannotWrite:
        return "Cannot write \"" + arg(a, 0) + "\": " + arg(a, 1);
    case ErrorKind::CannotCreateDirectory:
        return "Cannot create the directory \"" + arg(a, 0) + "\": " + arg(a, 1);
    }
    // Reached only for a value outside the listed kinds; like Plain, it falls back to the first
    // argument.
    return arg(a, 0);
}

// A plain message is kept as the Plain kind's single argument, so a window can show it the same
// way as any other kind.
LoadError::LoadError(std::string message)
    : std::runtime_error(message), args_{message}, message_(std::move(message)) {
    rebuild();
}

LoadError::LoadError(ErrorKind kind, std::vector<std::string> args)
    : std::runtime_error(englishText(kind, args)), kind_(kind), args_(std::move(args)),
      message_(englishText(kind_, args_)) {
    rebuild();
}

LoadError LoadError::invalidInteger(const std::string& text) {
    return LoadError(ErrorKind::InvalidInteger, {text});
}

LoadError LoadError::listIndex(long index) {
    return LoadError(ErrorKind::ListIndex, {std::to_string(index)});
}

// Each part is set only while it is still empty or zero. The first caller to know a part keeps it,
// and later callers add only what is still missing.
LoadError& LoadError::at(const std::string& file, const std::string& section, const std::string& key,
                         unsigned line) {
    if (file_.empty())
        file_ = file;
    if (line_ == 0)
        line_ = line;
    if (section_.empty())
        section_ = section;
    if (key_.empty())
        key_ = key;
    rebuild();
    return *this;
}

std::string LoadError::place() const {
    std::string out;
    if (!file_.empty())
        out += file_;
    if (line_ != 0)
        out += (out.empty() ? "line " : ":") + std::to_string(line_);
    if (!section_.empty())
        out += (out.empty() ? "[" : ": [") + section_ + "]";
    if (!key_.empty())
        out += (section_.empty() && !out.empty() ? ": " : " ") + key_;
    if (!out.empty())
        out += ": ";
    return out;
}

void LoadError::rebuild() {
    full_ = printableText(place() + message_);
}

} // namespace sl

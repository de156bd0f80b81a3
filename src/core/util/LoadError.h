#pragma once

#include "core/util/Text.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace sl {

// What went wrong, as a kind and its arguments, so that a window can say it in
// its own language; the English text is what the command line prints.
enum class ErrorKind {
    Plain,                // {text}
    InvalidInteger,       // {text}
    ListIndex,            // {index}
    TooFewFields,         // {found, field, expected}: a record line
    TooFewNumbers,        // {found, field, expected}: a list of numbers in a field
    FileNotFound,         // {}
    CannotRead,           // {reason}
    NotAFile,             // {what it is: "directory", "FIFO", "device", "socket", ""}
    TooLarge,             // {size, limit}
    NoMemoryToRead,       // {size}
    NoMemoryToLoad,       // {}
    NoGame,               // {}
    GameLacks,            // {"game profile" or "project template"}
    CannotWrite,          // {path, reason}
    CannotCreateDirectory // {path, reason}
};

std::string englishText(ErrorKind kind, const std::vector<std::string>& args);

// The one error type of every reader: the message text plus where it was
// found. Low-level parsers throw it with the text only; the file readers add
// the file, line, section and key on the way up:
// "file:LINE: [section] key: text".
class LoadError : public std::runtime_error {
public:
    explicit LoadError(std::string message);
    LoadError(ErrorKind kind, std::vector<std::string> args);

    static LoadError invalidInteger(const std::string& text);
    static LoadError listIndex(long index);

    const std::string& message() const { return message_; }
    ErrorKind kind() const { return kind_; }
    const std::vector<std::string>& args() const { return args_; }
    // "file:LINE: [section] key: ", or empty when the place is unknown.
    std::string place() const;
    const std::string& file() const { return file_; }
    const std::string& section() const { return section_; }
    const std::string& key() const { return key_; }
    // The line of the file, from 1; 0 when unknown (a key that is absent).
    unsigned line() const { return line_; }

    // Fills in the parts of the place that are still unknown.
    LoadError& at(const std::string& file, const std::string& section = {}, const std::string& key = {},
                  unsigned line = 0);

    const char* what() const noexcept override { return full_.c_str(); }

private:
    void rebuild();

    ErrorKind kind_ = ErrorKind::Plain;
    std::vector<std::string> args_;
    std::string message_;
    std::string file_;
    std::string section_;
    std::string key_;
    unsigned line_ = 0;
    std::string full_;
};

// Writing errors (a file that cannot be created, a failed rename).
class SaveError : public std::runtime_error {
public:
    explicit SaveError(const std::string& message)
        : std::runtime_error(printableText(message)), kind_(ErrorKind::Plain), args_{message} {}
    SaveError(ErrorKind kind, std::vector<std::string> args)
        : std::runtime_error(printableText(englishText(kind, args))), kind_(kind), args_(std::move(args)) {}
    ErrorKind kind() const { return kind_; }
    const std::vector<std::string>& args() const { return args_; }

private:
    ErrorKind kind_;
    std::vector<std::string> args_;
};

} // namespace sl

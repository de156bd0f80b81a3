#pragma once

#include <stdexcept>
#include <string>

namespace sl {

// The one error type of every reader: the message text plus where it was
// found. Low-level parsers throw it with the text only; the file readers add
// the file, line, section and key on the way up:
// "file:LINE: [section] key: text".
class LoadError : public std::runtime_error {
public:
    explicit LoadError(std::string message);

    static LoadError invalidInteger(const std::string& text);
    static LoadError listIndex(long index);

    const std::string& message() const { return message_; }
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
    using std::runtime_error::runtime_error;
};

} // namespace sl

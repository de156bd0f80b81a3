#pragma once

#include <string>
#include <string_view>

namespace sl {

// Builds a text file line by line in memory, every line ending in CR LF.
class LineWriter {
public:
    void line(std::string_view text) {
        text_.append(text);
        text_.append("\r\n");
    }
    void empty() { text_.append("\r\n"); }
    void reserve(size_t bytes) { text_.reserve(bytes); }
    void append(std::string_view raw) { text_.append(raw); }
    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace sl

#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// A blank is any byte with a code below 33, everywhere in the project files.
inline bool isBlank(char c) {
    return static_cast<unsigned char>(c) < 33;
}

// Inline: the parsers call it for every key, value and field.
inline std::string_view trimView(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}
std::string trim(std::string_view s);
bool isAllBlank(std::string_view s);

// ASCII-only case folding: file formats compare A-Z case-insensitively and
// carry every other byte (UTF-8 included) unchanged.
std::string toLowerAscii(std::string_view s);
std::string toUpperAscii(std::string_view s);
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
std::string replaceAllIgnoreCase(std::string_view s, std::string_view from, std::string_view to);
std::string removeAll(std::string_view s, std::string_view what);
std::string removeChars(std::string_view s, std::string_view chars);

// Decimal integer: optional leading spaces, optional sign, digits, 32-bit range.
std::optional<int32_t> parseInt(std::string_view s);

// Splits at any of the separator bytes, drops empty pieces, no quoting.
std::vector<std::string> splitPlain(std::string_view s, char sep);

// The same split one piece at a time, as views into the text.
class PlainPieces {
public:
    PlainPieces(std::string_view text, char sep) : text_(text), sep_(sep) {}
    // Most pieces are a few bytes long, shorter than a library search pays off:
    // they are searched eight bytes at a time, without a branch per byte; past
    // the first sixteen bytes (a dialogue text) the library searches on.
    bool next(std::string_view& piece) {
        const size_t n = text_.size();
        while (pos_ < n) {
            const size_t start = pos_;
            size_t end = start;
            for (;;) {
                if (n - end < 8) {
                    while (end < n && text_[end] != sep_)
                        ++end;
                    break;
                }
                const size_t at = firstOfEight(text_.data() + end);
                end += at;
                if (at < 8)
                    break;
                if (end - start >= 16) {
                    const void* hit = std::memchr(text_.data() + end, sep_, n - end);
                    end = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text_.data()) : n;
                    break;
                }
            }
            pos_ = end + 1;
            if (end > start) {
                piece = text_.substr(start, end - start);
                return true;
            }
        }
        return false;
    }

private:
    // The place of the first separator among the eight bytes at p, 8 when none is.
    size_t firstOfEight(const char* p) const {
        if constexpr (std::endian::native != std::endian::little) {
            size_t i = 0;
            while (i < 8 && p[i] != sep_)
                ++i;
            return i;
        }
        constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        uint64_t word;
        std::memcpy(&word, p, 8);
        const uint64_t x = word ^ (ones * static_cast<unsigned char>(sep_));
        // A high bit for each zero byte; past the first one a borrow may mark more.
        const uint64_t zeros = (x - ones) & ~x & highs;
        // The lowest marked byte, the first in memory, is always a true one.
        return zeros ? static_cast<size_t>(std::countr_zero(zeros)) / 8 : 8;
    }

    std::string_view text_;
    size_t pos_ = 0;
    char sep_;
};

// Every CR and every LF becomes one blank: a stored text is one line of its file,
// whether it was typed, pasted or read.
std::string lineBreaksToBlanks(std::string_view s);
bool hasLineBreak(std::string_view s);

// A message safe for a terminal: every control byte (below 32, and 127) is
// written as \xNN, so a file's ESC or BEL reaches no terminal and a NUL cuts
// no message.
std::string printableText(std::string_view s);

// Valid UTF-8 is returned as it is; any other byte string is read as
// Windows-1250 (the game's Polish code page) and converted to UTF-8.
bool isValidUtf8(std::string_view s);
std::string validUtf8(std::string_view s);
// Every byte read as Windows-1250, whatever the text is.
std::string windows1250ToUtf8(std::string_view s);
// Appends `s` as a JSON string: quoted, escaped, made valid UTF-8 first.
void appendJsonString(std::string& out, std::string_view s);

std::string EscapeBar(std::string_view s);
std::string EscapeAngleBrackets(std::string_view s);
std::string ConvertPolishLetters(std::string_view s);

template <typename Range> std::string join(const Range& values, std::string_view sep) {
    std::string out;
    bool first = true;
    for (const auto& v : values) {
        if (!first)
            out += sep;
        first = false;
        if constexpr (std::is_integral_v<std::decay_t<decltype(v)>>)
            out += std::to_string(v);
        else
            out += v;
    }
    return out;
}

} // namespace sl

#include "core/util/Text.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace sl {

std::string_view trimView(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string trim(std::string_view s) {
    return std::string(trimView(s));
}

bool isAllBlank(std::string_view s) {
    return trimView(s).empty();
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string toUpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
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

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty())
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) {
            out.append(s.substr(pos));
            break;
        }
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    return out;
}

std::string replaceAllIgnoreCase(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty() || s.size() < from.size())
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (i + from.size() <= s.size() && equalsIgnoreCase(s.substr(i, from.size()), from)) {
            out.append(to);
            i += from.size();
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

std::string removeAll(std::string_view s, std::string_view what) {
    return replaceAll(s, what, {});
}

std::string removeChars(std::string_view s, std::string_view chars) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (chars.find(c) == std::string_view::npos)
            out.push_back(c);
    return out;
}

std::optional<int32_t> parseInt(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::vector<std::string> splitPlain(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            if (i > start)
                out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

namespace {

// Whether any of the eight bytes of x equals b: the writers test short texts a
// word at a time, where a library search per byte value costs more than the text.
bool wordHasByte(uint64_t x, unsigned char b) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    const uint64_t y = x ^ (ones * b);
    return ((y - ones) & ~y & (ones << 7)) != 0;
}

} // namespace

bool hasLineBreak(std::string_view s) {
    const char* p = s.data();
    const char* const end = p + s.size();
    for (; end - p >= 8; p += 8) {
        uint64_t x;
        std::memcpy(&x, p, 8);
        if (wordHasByte(x, '\r') || wordHasByte(x, '\n'))
            return true;
    }
    for (; p < end; ++p)
        if (*p == '\r' || *p == '\n')
            return true;
    return false;
}

std::string EscapeBar(std::string_view s) {
    return replaceAll(s, "|", "&#124;");
}

std::string EscapeAngleBrackets(std::string_view s) {
    return replaceAll(replaceAll(s, "<", "&lt;"), ">", "&gt;");
}

std::string ConvertPolishLetters(std::string_view s) {
    struct Pair {
        const char* utf8;
        char font;
    };
    static const Pair table[] = {
        {"\xC5\x81", '\x9B'}, {"\xC5\x83", '\x9C'}, {"\xC3\x93", '\x9D'}, {"\xC5\xBB", '\x9E'},
        {"\xC5\xB9", '\x9F'}, {"\xC4\x98", '\xA1'}, {"\xC4\x84", '\xA2'}, {"\xC5\x9A", '\xA3'},
        {"\xC4\x86", '\xA4'}, {"\xC5\x82", '\xA5'}, {"\xC5\x84", '\xA6'}, {"\xC3\xB3", '\xA7'},
        {"\xC5\xBC", '\xA8'}, {"\xC5\xBA", '\xA9'}, {"\xC4\x99", '\xAA'}, {"\xC4\x85", '\xAB'},
        {"\xC5\x9B", '\xAC'}, {"\xC4\x87", '\xAD'},
    };
    std::string out(s);
    for (const Pair& p : table)
        out = replaceAll(out, p.utf8, std::string(1, p.font));
    return out;
}

std::string lineBreaksToBlanks(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

} // namespace sl

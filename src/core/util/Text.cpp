/*
 * Text helpers shared by the readers and writers: ASCII-only case conversion and trimming,
 * substring replacement, integer parsing, splitting, output escaping and conversion of legacy
 * bytes to UTF-8. validUtf8 keeps text that checks as UTF-8 and otherwise reads every byte as
 * Windows-1250. appendJsonString goes through validUtf8, so its output is UTF-8 whatever the
 * input.
 */
#include "core/util/Text.h"

#include <cstdio>

#include <charconv>
#include <cstring>
#include <limits>

namespace sl {

std::string trim(std::string_view s) {
    return std::string(trimView(s));
}

bool isAllBlank(std::string_view s) {
    return trimView(s).empty();
}

// Only ASCII letters change; bytes from 0x80 up are left alone, so multi-byte and code page text
// is not disturbed.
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

// The scan resumes after each match, so matches never overlap and inserted text is not scanned
// again: replacing "aa" with "a" in "aaaa" gives "aa". An empty from returns the input unchanged
// instead of matching everywhere.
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

// Each position is compared case-insensitively, and one byte is copied when there is no match; the
// bounds test keeps substr from running past the end.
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
    // One or two digits: most numbers of these files.
    if (s.size() == 1 && s[0] >= '0' && s[0] <= '9')
        return s[0] - '0';
    if (s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9')
        return (s[0] - '0') * 10 + (s[1] - '0');
    // Leading blanks and one sign are allowed, trailing characters are not: " -12" gives -12,
    // while "12 " and "" give nullopt.
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Digits alone: an unsigned from_chars takes no sign of its own, so "+-1" stays invalid.
    const char* last = s.data() + s.size();
    uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(s.data() + i, last, magnitude);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    // The limit is one larger for negatives: "-2147483648" parses and "2147483648" does not. The
    // negation is done in 64 bits so the minimum does not overflow.
    if (magnitude > (negative ? uint32_t(1) << 31 : (uint32_t(1) << 31) - 1))
        return std::nullopt;
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                    : static_cast<int32_t>(magnitude);
}

std::vector<std::string> splitPlain(std::string_view s, char sep) {
    std::vector<std::string> out;
    PlainPieces pieces(s, sep);
    for (std::string_view piece; pieces.next(piece);)
        out.emplace_back(piece);
    return out;
}

namespace {

// Whether any of the eight bytes of x equals b: the writers test short texts a
// word at a time, where a library search per byte value costs more than the text.
bool wordHasByte(uint64_t x, unsigned char b) {
    // The result is nonzero exactly when some byte of y is zero, that is, where x holds b. For b =
    // '\n' and a byte 0x0A, that byte of y is 0x00; subtracting one borrows it to 0xFF, and the
    // high bit survives the mask with ~y.
    constexpr uint64_t ones = 0x0101010101010101ull;
    const uint64_t y = x ^ (ones * b);
    return ((y - ones) & ~y & (ones << 7)) != 0;
}

} // namespace

bool hasLineBreak(std::string_view s) {
    const char* p = s.data();
    const char* const end = p + s.size();
    // Whole 8-byte words are tested first, read with memcpy because the data need not be aligned;
    // the loop below handles the last 0 to 7 bytes.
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
    // Each two-byte sequence in the table is replaced throughout the text by its single byte, with
    // one full pass per pair, in table order.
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

// Bytes below 0x20 and 0x7F become \x followed by two uppercase hex digits, so a newline becomes
// \x0A. Bytes from 0x80 up pass unchanged, so UTF-8 text survives.
std::string printableText(std::string_view s) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

bool isValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and its n continuation bytes must all fit: at index i with n = 2, s.size()
        // - i must be at least 3.
        if (s.size() - i <= n)
            return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

namespace {

// Windows-1250, 0x80 to 0xFF; the five unassigned bytes become U+FFFD.
constexpr uint16_t kCp1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

// A single invalid sequence sends the whole text through the code page, including any parts that
// were valid UTF-8.
std::string validUtf8(std::string_view s) {
    if (isValidUtf8(s))
        return std::string(s);
    return windows1250ToUtf8(s);
}

std::string windows1250ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        const uint32_t cp = c < 0x80 ? c : kCp1250[c - 0x80];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (unsigned char c : validUtf8(s)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

} // namespace sl

#pragma once

#include "core/model/Module.h"
#include "core/util/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

// The attribute writers run millions of times per document; inlined, their
// constant attribute names become plain stores instead of library copies.
#if defined(__GNUC__) || defined(__clang__)
#define SL_XML_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define SL_XML_INLINE __forceinline
#else
#define SL_XML_INLINE inline
#endif

namespace sl {

// Attribute values must stay well-formed whatever a name or text holds: "<",
// ">" and the double quote are written as references, and so is an "&" that
// does not begin one. References already in a text ("&#124;", "&#xA;",
// "&lt;") stay as they are, and a value without these characters is written
// byte for byte.
SL_XML_INLINE bool isXmlSpecial(char c) {
    return c == '<' || c == '>' || c == '&' || c == '"';
}

// Whether any of the eight bytes of x lies in 0x22..0x26 ('"' '#' '$' '%' '&') or
// in 0x3C..0x3E ('<' '=' '>'): two range tests instead of a test per byte
// value. The few bytes it lets through in vain are copied on the slow path;
// the dialog text's "$" is among the ones it looks for.
SL_XML_INLINE bool wordMayHoldXmlSpecial(uint64_t x) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    const uint64_t low = x & (ones * 127); // bytes from 0x80 up never match
    const auto between = [&](uint64_t above, uint64_t below) {
        return ((ones * (127 + below) - low) & ~x & (low + ones * (127 - above))) & (ones * 128);
    };
    return (between(0x21, 0x27) | between(0x3B, 0x3F)) != 0;
}

// Whether v holds a byte that escapeXmlAttribute would change; eight bytes a
// step, as most values hold none.
SL_XML_INLINE bool needsXmlEscape(std::string_view v) {
    const char* s = v.data();
    const char* const end = s + v.size();
    for (; end - s >= 8; s += 8) {
        uint64_t x;
        std::memcpy(&x, s, 8);
        if (wordMayHoldXmlSpecial(x) && std::any_of(s, s + 8, isXmlSpecial))
            return true;
    }
    for (; s < end; ++s)
        if (isXmlSpecial(*s))
            return true;
    return false;
}

// The length of the reference that starts at s (an "&"), or 0 when it is none:
// "&#" decimal digits ";" or "&#x" hex digits ";" naming a character XML allows,
// or one of the five predefined entities.
size_t xmlReferenceLength(const char* s, const char* end);

// The longest escape, "&quot;", for one byte.
inline constexpr size_t kXmlEscapeGrowth = 6;

// Writes the escape of the special byte at s (see isXmlSpecial) at out, or the
// reference that starts there as it stands; advances s past what it took.
SL_XML_INLINE char* escapeXmlSpecial(char* out, const char*& s, const char* end) {
    std::string_view put;
    switch (*s) {
    case '<':
        put = "&lt;";
        break;
    case '>':
        put = "&gt;";
        break;
    case '"':
        put = "&quot;";
        break;
    default: { // '&'
        const size_t reference = xmlReferenceLength(s, end);
        put = reference ? std::string_view(s, reference) : std::string_view("&amp;");
        s += reference ? reference - 1 : 0;
    }
    }
    ++s;
    std::memcpy(out, put.data(), put.size());
    return out + put.size();
}

// Writes v escaped at out (room for kXmlEscapeGrowth * v.size()) and returns the end.
char* escapeXmlAttribute(char* out, std::string_view v);

// v as an attribute value (without the quotes).
std::string XmlAttributeValue(std::string_view v);

// Builds the packing tool's documents: one element per line, CR LF ends,
// numbers as they stand and texts escaped where they must be. Each call
// appends one piece, so an item line is a chain of attribute calls between an
// opening and a closing piece.
//
// The pieces go through a small buffer that stays in cache and is handed on
// whenever it fills: to a file (documents run to tens of megabytes, and
// streaming them is several times faster than faulting in a fresh buffer of
// that size) or, without a file, to the text that take() returns. The buffer is
// written through a cursor with one room check per piece, as the pieces are many
// and short.
class XmlLines {
public:
    XmlLines() { grow(kChunk); }
    explicit XmlLines(std::FILE* sink) : sink_(sink) { grow(kChunk); }

    // Expected size of the whole text, when it collects in memory.
    void reserve(size_t bytes) { text_.reserve(bytes); }

    // Hands on what is left; false when any write to the file failed.
    bool finish() {
        flush();
        return ok_;
    }
    std::string take() {
        flush();
        return std::move(text_);
    }

    SL_XML_INLINE XmlLines& raw(std::string_view s) {
        room(s.size());
        put(s);
        return *this;
    }
    SL_XML_INLINE XmlLines& raw(char c) {
        room(1);
        *p_++ = c;
        return *this;
    }
    XmlLines& line(std::string_view s) {
        room(s.size() + 2);
        put(s);
        put("\r\n");
        return *this;
    }
    // An indented tag line: indent, open ("<" or "</"), prefix, name, suffix (">", ".Items>", " />"), CR LF.
    XmlLines& tag(std::string_view indent, std::string_view open, std::string_view prefix,
                  std::string_view name, std::string_view suffix) {
        room(indent.size() + open.size() + prefix.size() + name.size() + suffix.size() + 2);
        put(indent);
        put(open);
        put(prefix);
        put(name);
        put(suffix);
        put("\r\n");
        return *this;
    }

    // lead is the blank, the name, '=' and the opening quote: ` Radius="`.
    SL_XML_INLINE XmlLines& num(std::string_view lead, int32_t v) {
        room(lead.size() + kNumber + 1);
        put(lead);
        number(v);
        *p_++ = '"';
        return *this;
    }
    // A text value, escaped where it must be.
    SL_XML_INLINE XmlLines& text(std::string_view lead, std::string_view v) {
        if (needsXmlEscape(v)) {
            room(lead.size() + kXmlEscapeGrowth * v.size() + 1);
            put(lead);
            p_ = escapeXmlAttribute(p_, v);
        } else {
            room(lead.size() + v.size() + 1);
            put(lead);
            put(v);
        }
        *p_++ = '"';
        return *this;
    }
    // An escaped value without lead or closing quote.
    XmlLines& escaped(std::string_view v) {
        room(kXmlEscapeGrowth * v.size());
        p_ = escapeXmlAttribute(p_, v);
        return *this;
    }
    SL_XML_INLINE XmlLines& vec3(std::string_view lead, const Vec3& v) {
        room(lead.size() + 3 * (kNumber + 1));
        put(lead);
        number(v.X);
        *p_++ = ',';
        number(v.Y);
        *p_++ = ',';
        number(v.Z);
        *p_++ = '"';
        return *this;
    }
    // The first `count` values, separated by single blanks.
    template <typename Array>
    SL_XML_INLINE XmlLines& list(std::string_view lead, const Array& values, size_t count) {
        room(lead.size() + count * (kNumber + 1) + 1);
        put(lead);
        for (size_t i = 0; i < count; ++i) {
            if (i)
                *p_++ = ' ';
            number(values[i]);
        }
        *p_++ = '"';
        return *this;
    }
    template <typename Array> XmlLines& list(std::string_view lead, const Array& values) {
        return list(lead, values, values.size());
    }

    // The element close of an item line.
    SL_XML_INLINE XmlLines& closeEmpty() { return raw(" />\r\n"); }
    SL_XML_INLINE XmlLines& closeOpen() { return raw(">\r\n"); }

    // Direct writing for escapers: room for n bytes at the returned cursor, then advance(n).
    SL_XML_INLINE char* room(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n)
            makeRoom(n);
        return p_;
    }
    void advance(size_t n) { p_ += n; }

private:
    static constexpr size_t kChunk = 256 * 1024;
    static constexpr size_t kNumber = 11; // "-2147483648"

    size_t used() const { return p_ ? static_cast<size_t>(p_ - buf_.data()) : 0; }

    SL_XML_INLINE void put(std::string_view s) {
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    // Decimal like std::to_chars, two digits a step from a table; the documents are
    // mostly numbers, so this is where the time goes.
    SL_XML_INLINE void number(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        if (v < 0) {
            *p_++ = '-';
            u = 0u - u;
        }
        const int digits = u < 10           ? 1
                           : u < 100        ? 2
                           : u < 1000       ? 3
                           : u < 10000      ? 4
                           : u < 100000     ? 5
                           : u < 1000000    ? 6
                           : u < 10000000   ? 7
                           : u < 100000000  ? 8
                           : u < 1000000000 ? 9
                                            : 10;
        char* const end = p_ + digits;
        char* q = end;
        while (u >= 100) {
            const uint32_t r = (u % 100) * 2;
            u /= 100;
            q -= 2;
            q[0] = kDigitPairs[r];
            q[1] = kDigitPairs[r + 1];
        }
        if (u >= 10) {
            q[-2] = kDigitPairs[u * 2];
            q[-1] = kDigitPairs[u * 2 + 1];
        } else {
            q[-1] = static_cast<char>('0' + u);
        }
        p_ = end;
    }

    static constexpr char kDigitPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";

    void makeRoom(size_t n) {
        flush();
        if (buf_.size() < n)
            grow(n);
    }
    void grow(size_t n) {
        const size_t at = used();
        buf_.resize(std::max(buf_.size() * 2, at + n));
        p_ = buf_.data() + at;
        end_ = buf_.data() + buf_.size();
    }

    void flush() {
        const size_t n = used();
        if (sink_) {
            if (ok_ && n > 0)
                ok_ = std::fwrite(buf_.data(), 1, n, sink_) == n;
        } else {
            text_.append(buf_.data(), n);
        }
        p_ = buf_.data();
    }

    std::string buf_; // raw storage: its size is the capacity, the cursor marks the end of the text
    char* p_ = nullptr;
    char* end_ = nullptr;
    std::FILE* sink_ = nullptr;
    std::string text_;
    bool ok_ = true;
};

inline constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

} // namespace sl

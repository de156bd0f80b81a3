/*
 * Escapes attribute values for the packing tool's XML and recognizes references already present,
 * so they pass through unchanged. escapeXmlAttribute copies plain eight-byte runs at once and
 * hands special bytes to escapeXmlSpecial, which calls xmlReferenceLength for each "&".
 */
#include "core/export/XmlLines.h"

namespace sl {

namespace {

// These are the ranges of XML 1.0's Char production, so surrogates, 0xFFFE, 0xFFFF and most
// control bytes do not count as valid reference targets.
bool isXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

size_t xmlReferenceLength(const char* s, const char* end) {
    const size_t left = static_cast<size_t>(end - s);
    const std::string_view rest(s, left);
    if (left >= 2 && s[1] == '#') {
        // Only a lowercase "x" selects hex. For example, "&#65;" reads 6 then 5 for 65, finds ';'
        // at index 4 and returns 5.
        const bool hex = left >= 3 && s[2] == 'x';
        size_t i = hex ? 3 : 2;
        const size_t first = i;
        uint32_t value = 0;
        for (; i < left; ++i) {
            const int d = digitValue(s[i], hex);
            if (d < 0)
                break;
            value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
            if (value > 0x10FFFF) // past every character; more digits cannot help
                return 0;
        }
        // "&#;", a reference cut off by end, and a missing ';' all give 0.
        if (i == first || i == left || s[i] != ';' || !isXmlChar(value))
            return 0;
        return i + 1;
    }
    // Named entities match case-sensitively and in full.
    for (std::string_view entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
        if (rest.starts_with(entity))
            return entity.size();
    return 0;
}

char* escapeXmlAttribute(char* out, std::string_view v) {
    const char* s = v.data();
    const char* const end = s + v.size();
    while (s < end) {
        // Runs of eight plain bytes are copied whole.
        if (end - s >= 8) {
            uint64_t x;
            std::memcpy(&x, s, 8);
            // When the word may hold a special byte, only one byte takes the slow path; the next
            // iteration tries a whole word again.
            if (!wordMayHoldXmlSpecial(x)) {
                std::memcpy(out, s, 8);
                out += 8;
                s += 8;
                continue;
            }
        }
        if (isXmlSpecial(*s))
            out = escapeXmlSpecial(out, s, end);
        else
            *out++ = *s++;
    }
    return out;
}

std::string XmlAttributeValue(std::string_view v) {
    // The buffer is sized for the worst case, every byte growing to six, then cut to what was
    // written.
    std::string out(kXmlEscapeGrowth * v.size(), '\0');
    out.resize(static_cast<size_t>(escapeXmlAttribute(out.data(), v) - out.data()));
    return out;
}

} // namespace sl

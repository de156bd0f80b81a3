/*
 * Checks a translation catalogue's bytes and returns the first problem found, with its file
 * offset, or nothing. checkCatalogue checks the magic and then reads sections, each a tag byte and
 * a big-endian 32-bit length. It keeps the last non-empty context, hash and message sections and
 * refuses a file with dependencies. Then it checks the context table with checkContexts and
 * follows every hash entry's offset into the messages, where checkRecord walks that one record.
 */
#include "core/util/CatalogueCheck.h"

#include <cstdint>
#include <vector>

namespace sl {

namespace {

// The sixteen bytes a catalogue must begin with, compared as a whole.
constexpr unsigned char kMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                      0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

// Section tags of the file and tags of a message record, as the translator reads them.
enum : unsigned char {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};
enum : unsigned char {
    kEnd = 1,
    kTranslation = 3,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};

// present is set only for a non-empty section; begin is just past its five-byte header.
struct Section {
    std::size_t begin = 0; // offset of the data in the file
    std::size_t size = 0;
    bool present = false;
};

// Big-endian, and the caller must already have checked that four bytes remain: the bytes 00 00 01
// 02 read as 258.
std::uint32_t read32(std::string_view b, std::size_t at) {
    return (std::uint32_t(static_cast<unsigned char>(b[at])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 8) |
           std::uint32_t(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t read16(std::string_view b, std::size_t at) {
    return (std::uint32_t(static_cast<unsigned char>(b[at])) << 8) |
           std::uint32_t(static_cast<unsigned char>(b[at + 1]));
}

CatalogueProblem problem(std::size_t offset, std::string what) {
    return {offset, std::move(what)};
}

// One message record from `at` (relative to the messages) up to its end tag.
std::optional<CatalogueProblem> checkRecord(std::string_view file, const Section& messages, std::size_t at) {
    const std::string_view m = file.substr(messages.begin, messages.size);
    for (;;) {
        if (at >= m.size())
            return problem(messages.begin + at, "message runs past the end of the messages");
        const unsigned char tag = static_cast<unsigned char>(m[at++]);
        switch (tag) {
        case kEnd:
            return std::nullopt;
        case kObsolete1:
            if (m.size() - at < 4)
                return problem(messages.begin + at, "message runs past the end of the messages");
            at += 4;
            break;
        case kTranslation:
        case kSourceText:
        case kContext:
        case kComment: {
            if (m.size() - at < 4)
                return problem(messages.begin + at, "message runs past the end of the messages");
            const std::uint32_t len = read32(m, at);
            // An odd translation length ends the lookup before anything is read
            // (0xFFFFFFFF is the empty translation).
            if (tag == kTranslation && (len & 1u))
                return std::nullopt;
            at += 4;
            // A length such as 0xFFFFFFFF on a non-translation tag is caught here, because it
            // exceeds the bytes that remain.
            if (len > m.size() - at)
                return problem(messages.begin + at - 4, "message text runs past the end of the messages");
            at += len;
            break;
        }
        default:
            return problem(messages.begin + at - 1, "unknown message tag " + std::to_string(tag));
        }
    }
}

// The table is a 16-bit slot count, then a 16-bit offset per slot, counted in two-byte units from
// the end of the slot table; a zero slot is empty. Each slot leads to a chain of length-prefixed
// names that ends with a zero length.
std::optional<CatalogueProblem> checkContexts(std::string_view file, const Section& s) {
    const std::string_view c = file.substr(s.begin, s.size);
    if (c.size() < 2)
        return problem(s.begin, "context table too short");
    const std::size_t slots = read16(c, 0);
    if (slots == 0)
        return problem(s.begin, "context table without slots");
    if (2 + 2 * slots > c.size())
        return problem(s.begin, "context table runs past its section");
    for (std::size_t i = 0; i < slots; ++i) {
        const std::size_t off = read16(c, 2 + 2 * i);
        if (off == 0)
            continue;
        // With 3 slots and an offset of 5, the chain starts at 2 + 6 + 10 = 18 within the section.
        std::size_t at = 2 + 2 * slots + 2 * off;
        if (at > c.size())
            return problem(s.begin + 2 + 2 * i, "context name outside its section");
        // The release tool ends the last chain at the end of the section
        // without its zero; the loader pads the bytes it hands over.
        while (at < c.size()) {
            const std::size_t len = static_cast<unsigned char>(c[at++]);
            if (len == 0)
                break;
            if (len > c.size() - at)
                return problem(s.begin + at - 1, "context name runs past its section");
            at += len;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<CatalogueProblem> checkCatalogue(std::string_view bytes) {
    if (bytes.size() < sizeof kMagic ||
        bytes.substr(0, sizeof kMagic) !=
            std::string_view(reinterpret_cast<const char*>(kMagic), sizeof kMagic))
        return problem(0, "not a catalogue (wrong magic number)");
    Section contexts, hashes, messages;
    std::size_t at = sizeof kMagic;
    while (at < bytes.size()) {
        if (bytes.size() - at < 5)
            return problem(at, "section header runs past the end of the file");
        const unsigned char tag = static_cast<unsigned char>(bytes[at]);
        const std::uint32_t len = read32(bytes, at + 1);
        // Five bytes are known to remain here, so this subtraction cannot wrap.
        if (len > bytes.size() - at - 5)
            return problem(at, "section runs past the end of the file");
        const Section s{at + 5, len, true};
        at += 5 + len;
        // The translator skips empty sections; an earlier one of the tag stays.
        if (tag == 0 || len == 0)
            continue;
        switch (tag) {
        case kContexts:
            contexts = s;
            break;
        case kHashes:
            hashes = s;
            break;
        case kMessages:
            messages = s;
            break;
        case kDependencies:
            // Reported at the section's header rather than at its data.
            return problem(s.begin - 5, "depends on other catalogues");
        case kLanguage:
        case kNumerusRules:
        default: // read-only data or ignored by the translator
            break;
        }
    }
    if (contexts.present)
        if (auto p = checkContexts(bytes, contexts))
            return p;
    // Each hash entry is eight bytes, and its second four bytes are an offset into the messages: a
    // 24-byte table holds three entries, whose offsets sit at 4, 12 and 20.
    if (hashes.present && hashes.size % 8 != 0)
        return problem(hashes.begin, "hash table of a partial entry");
    for (std::size_t h = 0; hashes.present && h + 8 <= hashes.size; h += 8) {
        const std::uint32_t offset = read32(bytes, hashes.begin + h + 4);
        // The messages must exist and contain the offset before checkRecord indexes into them.
        if (!messages.present || offset >= messages.size)
            return problem(hashes.begin + h + 4, "message offset outside the messages");
        if (auto p = checkRecord(bytes, messages, offset))
            return p;
    }
    return std::nullopt;
}

} // namespace sl

// The check of a compiled language catalogue before the translator reads it.
#include "core/util/CatalogueCheck.h"

#include "core/util/FileIO.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

// Reads a fixture from the catalogue folder under SLMED_FIXTURES through readFileChecked.
std::string fixture(const char* name) {
    return sl::readFileChecked(std::string(SLMED_FIXTURES "/catalogue/") + name);
}

// Offset of the header (tag, length) of the first section with this tag.
size_t sectionHeader(const std::string& b, unsigned char tag) {
    // Sections start after the 16-byte file header; each has a one-byte tag, a 32-bit big-endian
    // length, then that many body bytes.
    size_t at = 16;
    // The loop needs all five header bytes in range; with length bytes 00 00 01 02 (258), the next
    // header is at at + 5 + 258.
    while (at + 5 <= b.size()) {
        const uint32_t len = (uint32_t(uint8_t(b[at + 1])) << 24) | (uint32_t(uint8_t(b[at + 2])) << 16) |
                             (uint32_t(uint8_t(b[at + 3])) << 8) | uint32_t(uint8_t(b[at + 4]));
        if (uint8_t(b[at]) == tag)
            return at;
        at += 5 + len;
    }
    // Records a test failure and returns 0 rather than an offset.
    ADD_FAILURE() << "no section " << int(tag);
    return 0;
}

// Writes v big-endian, most significant byte first, into b[at]..b[at + 3], which must lie inside
// b.
void set32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xff);
}

// Writes the low 16 bits of v big-endian into b[at] and b[at + 1].
void set16(std::string& b, size_t at, uint32_t v) {
    b[at] = char((v >> 8) & 0xff);
    b[at + 1] = char(v & 0xff);
}

// Section tags the damage cases look up with sectionHeader.
constexpr unsigned char kContexts = 0x2f, kHashes = 0x42, kMessages = 0x69;

} // namespace

TEST(CatalogueCheck, CataloguesOfTheReleaseToolPass) {
    for (const char* name : {"small.qm", "compressed.qm"}) {
        SCOPED_TRACE(name);
        const auto problem = sl::checkCatalogue(fixture(name));
        // The message is streamed only when the expectation fails, that is, when problem holds a
        // value.
        EXPECT_FALSE(problem) << problem->what;
    }
}

TEST(CatalogueCheck, DamageIsFoundWhereItIs) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(std::string&)> damage;
        bool refused;
    };
    // Offsets used: header + 1 is a section's length, and header + 5 its first body byte. Hash + 5
    // + 4 is the second word of the hash body, and message + 5 + 1 the word after the first
    // message tag. Appended bytes add a new section or a cut header at the end.
    const Case cases[] = {
        {"magic", "small.qm", [](std::string& b) { b[3] = char(b[3] ^ 1); }, true},
        {"empty file", "small.qm", [](std::string& b) { b.clear(); }, true},
        {"section past the end", "small.qm",
         [](std::string& b) { set32(b, sectionHeader(b, kHashes) + 1, 0xFFFFFF00u); }, true},
        {"header cut", "small.qm", [](std::string& b) { b += std::string("\x42\0\0", 3); }, true},
        {"hash offset outside the messages", "small.qm",
         [](std::string& b) { set32(b, sectionHeader(b, kHashes) + 5 + 4, 0x7FFFFFFFu); }, true},
        {"message text past the messages", "small.qm",
         [](std::string& b) { set32(b, sectionHeader(b, kMessages) + 5 + 1, 0x00FFFFF0u); }, true},
        {"unknown message tag", "small.qm", [](std::string& b) { b[sectionHeader(b, kMessages) + 5] = 0x55; },
         true},
        {"dependencies", "small.qm", [](std::string& b) { b += std::string("\x96\0\0\0\x01\0", 6); }, true},
        {"context table without slots", "compressed.qm",
         [](std::string& b) { set16(b, sectionHeader(b, kContexts) + 5, 0); }, true},
        {"context table past its section", "compressed.qm",
         [](std::string& b) { set16(b, sectionHeader(b, kContexts) + 5, 0xFFFF); }, true},
        // The translator skips an empty section and keeps the one before.
        {"empty section after a real one", "small.qm",
         [](std::string& b) { b += std::string("\x42\0\0\0\0", 5); }, false},
        // An odd translation length ends the lookup before anything is read.
        {"empty translation", "small.qm",
         [](std::string& b) { set32(b, sectionHeader(b, kMessages) + 5 + 1, 0xFFFFFFFFu); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = fixture(c.file);
        c.damage(bytes);
        const auto problem = sl::checkCatalogue(bytes);
        // Refusal must match the case, and a reported offset may not point past the damaged bytes.
        EXPECT_EQ(problem.has_value(), c.refused);
        if (problem) {
            EXPECT_LE(problem->offset, bytes.size());
        }
    }
}

// Every byte changed and every length cut: the check itself stays inside the bytes.
TEST(CatalogueCheck, EveryByteChangedAndEveryLengthCut) {
    for (const char* name : {"small.qm", "compressed.qm"}) {
        const std::string good = fixture(name);
        for (size_t i = 0; i < good.size(); ++i) {
            // Three masks flip the low bit, the high bit and all bits of byte i.
            for (unsigned char x : {0x01, 0x80, 0xFF}) {
                std::string b = good;
                b[i] = char(uint8_t(b[i]) ^ x);
                if (const auto p = sl::checkCatalogue(b)) {
                    EXPECT_LE(p->offset, b.size());
                }
            }
            // Prefixes of each length below the full size; a cut file's problem offset must stay
            // within the prefix.
            if (const auto p = sl::checkCatalogue(std::string_view(good).substr(0, i))) {
                EXPECT_LE(p->offset, i);
            }
        }
    }
}

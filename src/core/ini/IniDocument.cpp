/*
 * Parses INI text into sections of key/value views over one owned buffer and answers lookups on
 * them. A parse takes the text over, skips leading byte-order marks and walks it line by line.
 * Headers pick or create a section through a case-insensitive name index, and key lines are
 * appended as views. Sections the raw filter accepts are skipped at search speed and kept only as
 * stretches of text. After the walk, each section removes duplicate entries and builds a small
 * open-addressing table, hashed with a per-run keyed case-folding hash, which find and lineOf
 * probe. Line numbers are counted on demand from a view's address within the whole text.
 */
#include "core/ini/IniDocument.h"

#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

#include <chrono>
#include <cstring>
#include <new>
#include <random>

namespace sl {

namespace {

// Two words mixed into every hash: k0 seeds the state, and k1 is xored into each folded word.
struct HashKey {
    uint64_t k0, k1;
};

const HashKey& hashKey() {
    // Built once, on first use, by a function-local static, so every hash in the run uses the same
    // key and the tables stay consistent.
    static const HashKey key = [] {
        const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // The clock seeds both words, so the key still varies per run if random_device throws. Its
        // draws are then xored on top, two 32-bit draws per word.
        HashKey k{now * 0x9E3779B97F4A7C15ull, ~now};
        try {
            std::random_device rd;
            k.k0 ^= (uint64_t(rd()) << 32) ^ rd();
            k.k1 ^= (uint64_t(rd()) << 32) ^ rd();
        } catch (...) {
            // The clock alone is still unknown to whoever wrote the file.
        }
        return k;
    }();
    return key;
}

// Eight bytes at once with A-Z turned into a-z; other bytes stay as they are.
inline uint64_t foldWord(uint64_t x) {
    constexpr uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
    const uint64_t low7 = x & ~high;
    // Clearing each byte's high bit first keeps every per-byte sum below 0x100, so no carry
    // crosses into the next byte. A byte's high bit then ends up set in atLeastA exactly when the
    // byte is at least 'A', and set in aboveZ when it is above 'Z'.
    const uint64_t atLeastA = low7 + ones * (0x80 - 'A');
    const uint64_t aboveZ = low7 + ones * (0x80 - 'Z' - 1);
    // A byte that is in range and had its own high bit clear gains 0x80 >> 2, the 0x20 case bit.
    // For 'G' (0x47), 0x47+0x3F=0x86 raises the flag and 0x47+0x25=0x6C does not, giving 0x67,
    // 'g'.
    return x | (((atLeastA & ~aboveZ & ~x) & high) >> 2);
}

// memcpy reads unaligned bytes without breaking aliasing rules; the word takes the machine's byte
// order.
inline uint64_t load8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline uint64_t load4(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// Both halves of the 128-bit product folded into one word.
inline uint64_t mix(uint64_t a, uint64_t b) {
#if defined(__SIZEOF_INT128__)
    __extension__ using Wide = unsigned __int128;
    const Wide r = static_cast<Wide>(a) * b;
    return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
#else
    // Builds the product from 32-bit halves. cross gathers the middle terms plus the carry out of
    // lo to form the low word, and the high word adds the remaining carries.
    const uint64_t aLo = a & 0xffffffffu, aHi = a >> 32, bLo = b & 0xffffffffu, bHi = b >> 32;
    const uint64_t lo = aLo * bLo, mid1 = aHi * bLo, mid2 = aLo * bHi, hi = aHi * bHi;
    const uint64_t cross = (lo >> 32) + (mid1 & 0xffffffffu) + mid2;
    return ((cross << 32) | (lo & 0xffffffffu)) ^ (hi + (mid1 >> 32) + (cross >> 32));
#endif
}

} // namespace

// A keyed multiply-and-fold hash of the folded bytes, sixteen at a time (the
// scheme of the wyhash family, as Go's maps use it against the same attack).
size_t CaseInsensitiveHash::operator()(std::string_view s) const noexcept {
    constexpr uint64_t m1 = 0xa0761d6478bd642full, m2 = 0xe7037ed1a0b428dbull;
    const HashKey& k = hashKey();
    const char* p = s.data();
    size_t n = s.size();
    // The length enters the seed here and the final mix again, so inputs that differ only in
    // length start from different states.
    uint64_t h = k.k0 ^ (n * m1);
    for (; n > 16; p += 16, n -= 16)
        h = mix(foldWord(load8(p)) ^ k.k1, foldWord(load8(p + 8)) ^ h);
    uint64_t a = 0, b = 0;
    // The tail is read as two words from its start and its end, which may overlap. For 12 bytes, a
    // holds bytes 0-7 and b holds bytes 4-11; 4 to 7 bytes use 4-byte loads in the same way.
    if (n >= 8) {
        a = load8(p);
        b = load8(p + n - 8);
    } else if (n >= 4) {
        a = load4(p);
        b = load4(p + n - 4);
    } else if (n > 0) {
        a = (uint64_t(static_cast<unsigned char>(p[0])) << 16) |
            (uint64_t(static_cast<unsigned char>(p[n >> 1])) << 8) | static_cast<unsigned char>(p[n - 1]);
    }
    // Folding before keying makes strings that differ only in A-Z case hash alike, as the
    // case-insensitive equality used with this hash requires.
    return static_cast<size_t>(mix(m2 ^ s.size(), mix(foldWord(a) ^ k.k1, foldWord(b) ^ h)));
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return equalsIgnoreCase(a, b);
}

namespace {

// Uses linear probing from hash & mask. slots must have a power-of-two size with at least one -1
// slot, which buildIndex provides; otherwise a missing key would never stop the loop. Returns the
// entry index or -1, and a section with no slots always misses.
int32_t probe(const std::vector<int32_t>& slots, const std::vector<IniDocument::Entry>& entries,
              std::string_view key, size_t hash) {
    if (slots.empty())
        return -1;
    const size_t mask = slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int32_t at = slots[i];
        if (at < 0 || equalsIgnoreCase(entries[static_cast<size_t>(at)].key, key))
            return at;
    }
}

} // namespace

void IniDocument::Section::buildIndex() {
    // The size is the smallest power of two that is at least 8 and at least twice the entry count,
    // counted before duplicates are removed. For example, 5 entries give 16 slots, so the table is
    // at most half full.
    size_t size = 8;
    while (size < entries.size() * 2)
        size *= 2;
    slots_.assign(size, -1);
    std::vector<Entry> unique;
    unique.reserve(entries.size());
    const CaseInsensitiveHash hash;
    const size_t mask = size - 1;
    // Probes against unique, whose indices the slots hold, so a repeat is caught once its first
    // occurrence is in. entries ends with first occurrences only, in file order, and the slots
    // point into it.
    for (const Entry& e : entries) {
        size_t i = hash(e.key) & mask;
        bool seen = false;
        for (; slots_[i] >= 0; i = (i + 1) & mask) {
            if (equalsIgnoreCase(unique[static_cast<size_t>(slots_[i])].key, e.key)) {
                seen = true; // the first occurrence wins
                break;
            }
        }
        if (seen)
            continue;
        slots_[i] = static_cast<int32_t>(unique.size());
        unique.push_back(e);
    }
    entries = std::move(unique);
}

// The hash is taken as a parameter so a caller computes it only once.
int32_t IniDocument::Section::lookup(std::string_view key, size_t hash) const {
    return probe(slots_, entries, key, hash);
}

const std::string_view* IniDocument::Section::find(std::string_view key) const {
    const int32_t at = lookup(key, CaseInsensitiveHash{}(key));
    return at < 0 ? nullptr : &entries[static_cast<size_t>(at)].value;
}

namespace {

// Counted only when asked (an error message), so the parse stays as fast as without.
uint32_t lineFrom(std::string_view text, const char* end) {
    uint32_t line = 1;
    for (const char* p = text.data(); p < end; ++p)
        if (*p == '\n' || (*p == '\r' && p[1] != '\n'))
            ++line;
    return line;
}

// The start of the first line from `from` (a line start) whose first
// non-blank byte is "[", or the end of the text. A search for the bracket
// skips the lines between, most of a raw section, at the library's pace.
size_t nextHeaderLine(std::string_view text, size_t from) {
    const char* const base = text.data();
    const size_t n = text.size();
    // memchr finds the next bracket. Walking back over blanks until a CR, an LF or from tells
    // whether the bracket is the line's first non-blank byte. A bracket after other text, as in
    // "k=[x]", resumes the search just past it.
    for (size_t search = from; search < n;) {
        const void* found = std::memchr(base + search, '[', n - search);
        if (!found)
            return n;
        const size_t bracket = static_cast<size_t>(static_cast<const char*>(found) - base);
        size_t start = bracket;
        while (start > from && isBlank(base[start - 1]) && base[start - 1] != '\r' && base[start - 1] != '\n')
            --start;
        if (start == from || base[start - 1] == '\r' || base[start - 1] == '\n')
            return start;
        search = bracket + 1;
    }
    return n;
}

} // namespace

uint32_t IniDocument::Section::lineOf(std::string_view key) const {
    const int32_t at = lookup(key, CaseInsensitiveHash{}(key));
    // Keys are views into text_, the whole text, so the key's address locates its line.
    return at < 0 ? 0 : lineFrom(text_, entries[static_cast<size_t>(at)].key.data());
}

uint32_t IniDocument::lineAt(const char* p) const {
    return lineFrom(all_, p);
}

size_t IniDocument::RawSection::size() const {
    size_t bytes = 0;
    for (std::string_view stretch : stretches)
        bytes += stretch.size();
    return bytes;
}

// Splits at the first "=", so " a = b=c " gives key "a" and value "b=c". An empty value is
// accepted; an empty key is not.
bool IniDocument::splitEntry(std::string_view rawLine, std::string_view& key, std::string_view& value) {
    const std::string_view line = trimView(rawLine);
    if (line.empty() || line.front() == ';' || line.front() == '[')
        return false;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = trimView(line.substr(0, eq));
    if (key.empty())
        return false;
    value = trimView(line.substr(eq + 1));
    return true;
}

IniDocument IniDocument::parse(std::string input) {
    return parse(std::move(input), nullptr);
}

// The string is held through a unique_ptr so its bytes keep their address when the document moves.
// A short string moved directly could carry its bytes inside the object and leave every view
// dangling.
IniDocument IniDocument::parse(std::string input, RawFilter raw) {
    IniDocument doc;
    doc.text_ = std::make_unique<std::string>(std::move(input));
    doc.all_ = *doc.text_;
    doc.parseText(raw);
    return doc;
}

IniDocument IniDocument::parse(FileBytes bytes, RawFilter raw) {
    IniDocument doc;
    doc.bytes_ = std::move(bytes);
    doc.all_ = doc.bytes_.view();
    doc.parseText(raw);
    return doc;
}

void IniDocument::parseText(RawFilter raw) {
    IniDocument& doc = *this;
    doc.exists_ = true;
    std::string_view text = all_;
    // A file saved twice by a tool that adds a byte-order mark may carry several.
    while (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    // current is the section that receives key lines. It is SIZE_MAX before any header, so keys
    // above the first header are dropped.
    size_t current = SIZE_MAX;
    // The raw section being read and where its stretch began.
    size_t currentRaw = SIZE_MAX;
    size_t rawStart = 0;
    // Closes the open raw stretch, if any, at end. It is called at every header and once at the
    // end of the text, so a raw section that runs to the end is kept.
    auto endStretch = [&](size_t end) {
        if (currentRaw != SIZE_MAX)
            doc.rawSections_[currentRaw].stretches.push_back(text.substr(rawStart, end - rawStart));
        currentRaw = SIZE_MAX;
    };
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n) {
        // Inside a raw section only the next header matters.
        if (currentRaw != SIZE_MAX) {
            // Jumps to the start of the next header line; the code below then reads that header.
            pos = nextHeaderLine(text, pos);
            if (pos == n)
                break;
        }
        const size_t lineStart = pos;
        const std::string_view line = trimView(nextLine(text, pos));
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // Any header, raw or not, ends the running raw stretch just before its own line.
            endStretch(lineStart);
            const size_t close = line.find(']');
            std::string_view name =
                close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
            name = trimView(name);
            // A name seen again reuses its raw section, adding one stretch per header. The stretch
            // starts after the header line.
            if (raw && raw(name)) {
                auto it = doc.rawIndex_.find(name);
                if (it == doc.rawIndex_.end()) {
                    doc.rawSections_.emplace_back();
                    doc.rawSections_.back().name = std::string(name);
                    it = doc.rawIndex_.emplace(std::string(name), doc.rawSections_.size() - 1).first;
                }
                currentRaw = it->second;
                rawStart = pos;
                current = SIZE_MAX;
                continue;
            }
            // Repeated headers of one name resolve to the same section, so their keys merge;
            // buildIndex later drops the duplicate keys.
            auto it = doc.index_.find(name);
            if (it == doc.index_.end()) {
                doc.sections_.emplace_back();
                doc.sections_.back().name = std::string(name);
                doc.sections_.back().text_ = all_;
                it = doc.index_.emplace(std::string(name), doc.sections_.size() - 1).first;
            }
            current = it->second;
            continue;
        }
        if (current == SIZE_MAX)
            continue;
        std::string_view key, value;
        if (splitEntry(line, key, value))
            doc.sections_[current].entries.push_back({key, value});
    }
    endStretch(n);
    // Indexing waits for the whole text, because a later header of the same name can still add
    // keys.
    for (Section& s : doc.sections_)
        s.buildIndex();
}

IniDocument IniDocument::load(const std::filesystem::path& path, std::uint64_t maxBytes, RawFilter raw) {
    // An empty result means there is no file: the document stays default, with exists() false.
    auto data = readFileBytesIfPresent(path, maxBytes);
    if (!data)
        return IniDocument{};
    try {
        return parse(std::move(*data), raw);
    } catch (const std::bad_alloc&) {
        throw LoadError(ErrorKind::NoMemoryToRead, {}).at(path.string());
    }
}

const IniDocument::Section* IniDocument::findSection(std::string_view section) const {
    // index_ is transparent, so the view is looked up without building a string.
    auto it = index_.find(section);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const IniDocument::RawSection* IniDocument::rawSection(std::string_view name) const {
    auto it = rawIndex_.find(name);
    return it == rawIndex_.end() ? nullptr : &rawSections_[it->second];
}

const std::string_view* IniDocument::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    return s ? s->find(key) : nullptr;
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    const std::string_view* v = find(section, key);
    return std::string(v ? *v : def);
}

int32_t IniDocument::readInt(std::string_view section, std::string_view key, int32_t def) const {
    const std::string_view* v = find(section, key);
    if (!v || v->empty())
        return def;
    // An invalid number makes parseInt give no value, which falls back to def.
    return parseInt(*v).value_or(def);
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool def) const {
    const std::string_view* v = find(section, key);
    if (!v || v->empty())
        return def;
    // Only the first byte counts: "1", "10" and "1abc" are true, while "0" and "yes" are false.
    return v->front() == '1';
}

std::vector<std::string> IniDocument::sectionNames() const {
    // Names come in the order of their first headers; raw sections are not included.
    std::vector<std::string> out;
    out.reserve(sections_.size());
    for (const Section& s : sections_)
        out.push_back(s.name);
    return out;
}

} // namespace sl

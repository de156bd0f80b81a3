#pragma once

#include "core/util/FileIO.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sl {

// Keyed with a value drawn once per run, so that keys crafted to collide
// cannot aim at the slots of an index and turn a load into minutes of probing.
struct CaseInsensitiveHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept;
};

struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

template <typename V>
using CaseInsensitiveMap = std::unordered_map<std::string, V, CaseInsensitiveHash, CaseInsensitiveEqual>;

// An INI file parsed once: sections and keys compare case-insensitively (A-Z),
// values are trimmed and not unquoted, the first occurrence of a key wins and
// sections of the same name are merged. Lines end at CR LF, LF or CR; a UTF-8
// byte-order mark is skipped; lines starting with ";" are comments.
//
// The document keeps the file's bytes; keys and values are views into them,
// so a parse allocates per section, not per key.
class IniDocument {
public:
    struct Entry {
        std::string_view key;
        std::string_view value;
    };

    class Section {
    public:
        std::string name;
        // First occurrences in file order.
        std::vector<Entry> entries;

        const std::string_view* find(std::string_view key) const;
        bool contains(std::string_view key) const { return find(key) != nullptr; }
        // The line of the key in the file (from 1), 0 when it is absent.
        uint32_t lineOf(std::string_view key) const;

    private:
        friend class IniDocument;
        void buildIndex();
        int32_t lookup(std::string_view key, size_t hash) const;
        std::vector<int32_t> slots_; // open addressing over entries, -1 empty
        std::string_view text_;      // the whole file, for line numbers
    };

    // A section kept as the stretches of text it covers (one per header of
    // its name, in file order), for a reader that walks its keys once and
    // needs no lookup: it costs no entry or index. Its keys come with
    // forEachEntry, repeats included; the reader keeps the first.
    class RawSection {
    public:
        std::string name;
        std::vector<std::string_view> stretches;

        // Every key line in file order as (key, value), trimmed as entries are.
        template <typename F> void forEachEntry(F&& f) const {
            for (std::string_view stretch : stretches)
                for (size_t pos = 0; pos < stretch.size();) {
                    std::string_view key, value;
                    if (splitEntry(nextLine(stretch, pos), key, value))
                        f(key, value);
                }
        }
        // The bytes of all stretches: an upper bound on anything read from them.
        size_t size() const;
    };
    // Which sections a parse keeps raw, by name.
    using RawFilter = bool (*)(std::string_view sectionName);

    // The line that starts at `pos` (up to CR LF, LF or CR, not trimmed);
    // `pos` moves past its end.
    static std::string_view nextLine(std::string_view text, size_t& pos) {
        const size_t start = pos, n = text.size();
        // The library's searches: the first LF, then a CR before it.
        const char* const from = text.data() + start;
        const void* lf = std::memchr(from, '\n', n - start);
        size_t end = lf ? start + static_cast<size_t>(static_cast<const char*>(lf) - from) : n;
        if (const void* cr = std::memchr(from, '\r', end - start))
            end = start + static_cast<size_t>(static_cast<const char*>(cr) - from);
        pos = end;
        if (pos < n && text[pos] == '\r') {
            ++pos;
            if (pos < n && text[pos] == '\n')
                ++pos;
        } else if (pos < n) {
            ++pos;
        }
        return text.substr(start, end - start);
    }
    // A key line inside a section: false for blanks, comments, headers, lines
    // without "=" and empty keys.
    static bool splitEntry(std::string_view rawLine, std::string_view& key, std::string_view& value);

    IniDocument() = default;
    IniDocument(IniDocument&&) = default;
    IniDocument& operator=(IniDocument&&) = default;
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    static IniDocument parse(std::string text);
    // Sections whose name `raw` accepts are kept raw: findSection, find and
    // sections() do not see them, rawSection does.
    static IniDocument parse(std::string text, RawFilter raw);
    // A file's bytes as read, taken over without a copy.
    static IniDocument parse(FileBytes bytes, RawFilter raw = nullptr);
    static IniDocument parse(std::string_view text) { return parse(std::string(text)); }
    static IniDocument parse(const char* text) { return parse(std::string(text)); }
    // A missing file gives an empty document (exists() false); one that cannot
    // be read (not a regular file, above maxBytes, ...) throws LoadError.
    static IniDocument load(const std::filesystem::path& path, std::uint64_t maxBytes = kDefaultMaxFileBytes,
                            RawFilter raw = nullptr);

    bool exists() const { return exists_; }

    bool hasSection(std::string_view section) const { return findSection(section) != nullptr; }
    bool hasKey(std::string_view section, std::string_view key) const {
        return find(section, key) != nullptr;
    }
    const Section* findSection(std::string_view section) const;
    const std::string_view* find(std::string_view section, std::string_view key) const;
    // The line of the key in the file, 0 when the section or key is absent.
    static uint32_t lineOf(const Section* section, std::string_view key) {
        return section ? section->lineOf(key) : 0;
    }

    std::string readString(std::string_view section, std::string_view key, std::string_view def = {}) const;
    // A missing, empty or invalid value gives the default.
    int32_t readInt(std::string_view section, std::string_view key, int32_t def) const;
    // "1..." is true, any other non-empty value false, missing or empty: default.
    bool readBool(std::string_view section, std::string_view key, bool def) const;

    std::vector<std::string> sectionNames() const;
    const std::vector<Section>& sections() const { return sections_; }
    const RawSection* rawSection(std::string_view name) const;
    const std::vector<RawSection>& rawSections() const { return rawSections_; }
    // The line in the file (from 1) of a byte of its text.
    uint32_t lineAt(const char* p) const;

private:
    // The bytes, in one of the two: stable addresses for the views.
    std::unique_ptr<std::string> text_;
    FileBytes bytes_;
    std::string_view all_; // the whole text, whichever holds it
    void parseText(RawFilter raw);
    std::vector<Section> sections_;
    CaseInsensitiveMap<size_t> index_;
    std::vector<RawSection> rawSections_;
    CaseInsensitiveMap<size_t> rawIndex_;
    bool exists_ = false;
};

} // namespace sl

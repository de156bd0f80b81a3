#include "core/ini/IniDocument.h"

#include "core/util/FileIO.h"
#include "core/util/Text.h"

namespace sl {

namespace {

inline unsigned char foldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

} // namespace

size_t CaseInsensitiveHash::operator()(std::string_view s) const noexcept {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) {
        h ^= foldAscii(static_cast<unsigned char>(c));
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h ^ (h >> 29));
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return equalsIgnoreCase(a, b);
}

namespace {

int32_t probe(const std::vector<int32_t>& slots, const std::vector<IniDocument::Entry>& entries, std::string_view key,
              size_t hash) {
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
    size_t size = 8;
    while (size < entries.size() * 2)
        size *= 2;
    slots_.assign(size, -1);
    std::vector<Entry> unique;
    unique.reserve(entries.size());
    const CaseInsensitiveHash hash;
    const size_t mask = size - 1;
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

int32_t IniDocument::Section::lookup(std::string_view key, size_t hash) const {
    return probe(slots_, entries, key, hash);
}

const std::string_view* IniDocument::Section::find(std::string_view key) const {
    const int32_t at = lookup(key, CaseInsensitiveHash{}(key));
    return at < 0 ? nullptr : &entries[static_cast<size_t>(at)].value;
}

IniDocument IniDocument::parse(std::string input) {
    IniDocument doc;
    doc.exists_ = true;
    doc.text_ = std::make_unique<std::string>(std::move(input));
    std::string_view text = *doc.text_;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    size_t current = SIZE_MAX;
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n) {
        size_t end = pos;
        while (end < n && text[end] != '\r' && text[end] != '\n')
            ++end;
        std::string_view line = trimView(text.substr(pos, end - pos));
        pos = end;
        if (pos < n && text[pos] == '\r') {
            ++pos;
            if (pos < n && text[pos] == '\n')
                ++pos;
        } else if (pos < n) {
            ++pos;
        }

        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            std::string_view name = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
            name = trimView(name);
            auto it = doc.index_.find(name);
            if (it == doc.index_.end()) {
                doc.sections_.emplace_back();
                doc.sections_.back().name = std::string(name);
                it = doc.index_.emplace(std::string(name), doc.sections_.size() - 1).first;
            }
            current = it->second;
            continue;
        }
        if (current == SIZE_MAX)
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        std::string_view key = trimView(line.substr(0, eq));
        if (key.empty())
            continue;
        doc.sections_[current].entries.push_back({key, trimView(line.substr(eq + 1))});
    }
    for (Section& s : doc.sections_)
        s.buildIndex();
    return doc;
}

IniDocument IniDocument::load(const std::filesystem::path& path) {
    auto data = readFile(path);
    if (!data)
        return IniDocument{};
    return parse(std::move(*data));
}

const IniDocument::Section* IniDocument::findSection(std::string_view section) const {
    auto it = index_.find(section);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const std::string_view* IniDocument::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    return s ? s->find(key) : nullptr;
}

std::string IniDocument::readString(std::string_view section, std::string_view key, std::string_view def) const {
    const std::string_view* v = find(section, key);
    return std::string(v ? *v : def);
}

int32_t IniDocument::readInt(std::string_view section, std::string_view key, int32_t def) const {
    const std::string_view* v = find(section, key);
    if (!v || v->empty())
        return def;
    return parseInt(*v).value_or(def);
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool def) const {
    const std::string_view* v = find(section, key);
    if (!v || v->empty())
        return def;
    return v->front() == '1';
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> out;
    out.reserve(sections_.size());
    for (const Section& s : sections_)
        out.push_back(s.name);
    return out;
}

} // namespace sl

#include "ini/IniDocument.h"

#include "util/FileIO.h"
#include "util/Text.h"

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
    return static_cast<size_t>(h);
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return equalsIgnoreCase(a, b);
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    doc.exists_ = true;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    Section* current = nullptr;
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
                doc.sections_.push_back(Section{std::string(name), {}, {}});
                it = doc.index_.emplace(std::string(name), doc.sections_.size() - 1).first;
            }
            current = &doc.sections_[it->second];
            continue;
        }
        if (!current)
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        std::string_view key = trimView(line.substr(0, eq));
        if (key.empty())
            continue;
        auto [it, inserted] = current->values.try_emplace(std::string(key), trimView(line.substr(eq + 1)));
        if (inserted)
            current->keys.emplace_back(key);
    }
    return doc;
}

IniDocument IniDocument::load(const std::filesystem::path& path) {
    auto data = readFile(path);
    if (!data)
        return IniDocument{};
    return parse(*data);
}

const IniDocument::Section* IniDocument::findSection(std::string_view section) const {
    auto it = index_.find(section);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    auto it = s->values.find(key);
    return it == s->values.end() ? nullptr : &it->second;
}

std::string IniDocument::readString(std::string_view section, std::string_view key, std::string_view def) const {
    const std::string* v = find(section, key);
    return v ? *v : std::string(def);
}

int32_t IniDocument::readInt(std::string_view section, std::string_view key, int32_t def) const {
    const std::string* v = find(section, key);
    if (!v || v->empty())
        return def;
    return parseInt(*v).value_or(def);
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool def) const {
    const std::string* v = find(section, key);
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

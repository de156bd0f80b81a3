#include "core/ini/IniEditor.h"

#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

namespace sl {

namespace {

std::string_view sectionName(std::string_view line) {
    line = trimView(line);
    if (line.empty() || line.front() != '[')
        return {};
    const size_t close = line.find(']');
    return trimView(close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1));
}

bool isSectionLine(std::string_view line) {
    line = trimView(line);
    return !line.empty() && line.front() == '[';
}

} // namespace

IniEditor::IniEditor(std::filesystem::path path) : path_(std::move(path)) {
    std::optional<std::string> data;
    try {
        data = readFileIfPresent(path_);
    } catch (const LoadError& e) {
        readError_ = e.message();
        return;
    }
    if (!data)
        return;
    std::string_view text = *data;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines_.emplace_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r') {
            ++pos;
            if (pos < text.size() && text[pos] == '\n')
                ++pos;
        } else if (pos < text.size()) {
            ++pos;
        }
    }
}

std::vector<IniEditor::SectionRange> IniEditor::findSections(std::string_view section) const {
    std::vector<SectionRange> out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!isSectionLine(lines_[i]) || !equalsIgnoreCase(sectionName(lines_[i]), section))
            continue;
        size_t end = i + 1;
        while (end < lines_.size() && !isSectionLine(lines_[end]))
            ++end;
        out.push_back({i, end});
    }
    return out;
}

long IniEditor::findKey(const SectionRange& range, std::string_view key) const {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        std::string_view line = trimView(lines_[i]);
        if (line.empty() || line.front() == ';')
            continue;
        const size_t eq = line.find('=');
        if (eq != std::string_view::npos && equalsIgnoreCase(trimView(line.substr(0, eq)), key))
            return static_cast<long>(i);
    }
    return -1;
}

void IniEditor::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    auto ranges = findSections(section);
    for (const SectionRange& r : ranges) {
        long at = findKey(r, key);
        if (at >= 0) {
            lines_[static_cast<size_t>(at)] = entry;
            return;
        }
    }
    if (ranges.empty()) {
        if (!lines_.empty() && !trimView(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(entry);
        return;
    }
    // After the last non-empty line of the first section of that name.
    size_t insert = ranges.front().end;
    while (insert > ranges.front().header + 1 && trimView(lines_[insert - 1]).empty())
        --insert;
    lines_.insert(lines_.begin() + static_cast<long>(insert), entry);
}

void IniEditor::eraseKey(std::string_view section, std::string_view key) {
    auto ranges = findSections(section);
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        long at;
        while ((at = findKey(*it, key)) >= 0) {
            lines_.erase(lines_.begin() + at);
            --it->end;
        }
    }
}

void IniEditor::eraseSection(std::string_view section) {
    auto ranges = findSections(section);
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        lines_.erase(lines_.begin() + static_cast<long>(it->header),
                     lines_.begin() + static_cast<long>(it->end));
}

std::string IniEditor::text() const {
    std::string out;
    for (const std::string& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

void IniEditor::save() const {
    // Saving what was not read would replace the file with the edited keys alone.
    if (!readError_.empty())
        throw cannotWrite(path_, readError_);
    writeFileAtomic(path_, text());
}

} // namespace sl

/*
 * Edits an INI file as a list of lines, each stored with its own line end, with any leading
 * byte-order marks kept apart, so text() rebuilds every untouched byte exactly. The constructor
 * splits the file once. setValue, eraseKey and eraseSection find sections by scanning header lines
 * with findSections and keys with findKey, then change lines_ and ends_ together through
 * insertLine and eraseLines. save writes text() atomically, but only when the read succeeded.
 */
#include "core/ini/IniEditor.h"

#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Text.h"

namespace sl {

namespace {

// Gives empty for a line that is not a header; otherwise the trimmed text between "[" and the
// first "]", or up to the line's end when there is no "]".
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

IniEditor::IniEditor(std::filesystem::path path, std::uint64_t maxBytes) : path_(std::move(path)) {
    std::optional<std::string> data;
    try {
        // A read failure is stored rather than thrown, so the editor is still built; save checks
        // it before writing.
        data = readFileIfPresent(path_, maxBytes);
    } catch (const LoadError& e) {
        readError_ = e.message();
        return;
    }
    if (!data)
        return;
    std::string_view text = *data;
    // Every leading mark goes into bom_, so text() writes all of them back.
    while (text.substr(0, 3) == "\xEF\xBB\xBF") {
        bom_ += text.substr(0, 3);
        text.remove_prefix(3);
    }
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
        // The line end is recorded as read: CR LF, LF, CR, or empty for a last line without one.
        // This keeps lines_ and ends_ the same length.
        ends_.emplace_back(text.substr(end, pos - end));
    }
}

void IniEditor::insertLine(size_t at, std::string text) {
    // A last line without a line end gets one before anything follows it.
    if (at > 0 && at == lines_.size() && ends_.back().empty())
        ends_.back() = "\r\n";
    lines_.insert(lines_.begin() + static_cast<long>(at), std::move(text));
    ends_.insert(ends_.begin() + static_cast<long>(at), "\r\n");
}

void IniEditor::eraseLines(size_t from, size_t to) {
    lines_.erase(lines_.begin() + static_cast<long>(from), lines_.begin() + static_cast<long>(to));
    ends_.erase(ends_.begin() + static_cast<long>(from), ends_.begin() + static_cast<long>(to));
}

std::vector<IniEditor::SectionRange> IniEditor::findSections(std::string_view section) const {
    std::vector<SectionRange> out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!isSectionLine(lines_[i]) || !equalsIgnoreCase(sectionName(lines_[i]), section))
            continue;
        // A range runs to the next header of any name, so trailing blank lines and comments belong
        // to it.
        size_t end = i + 1;
        while (end < lines_.size() && !isSectionLine(lines_[end]))
            ++end;
        out.push_back({i, end});
    }
    return out;
}

// Only lines containing "=" can match. Returns the index of the first matching line, or -1.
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
    const auto ranges = findSections(section);
    if (ranges.empty()) {
        if (!lines_.empty() && !trimView(lines_.back()).empty())
            insertLine(lines_.size(), std::string());
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        insertLine(lines_.size(), std::move(entry));
        return;
    }
    const SectionRange& first = ranges.front();
    if (const long at = findKey(first, key); at >= 0) {
        lines_[static_cast<size_t>(at)] = std::move(entry);
        return;
    }
    size_t insert = first.end;
    // Steps back over trailing blank lines. With header 0, then "a=1", "", "" and end 4, the new
    // key goes in at index 2.
    while (insert > first.header + 1 && trimView(lines_[insert - 1]).empty())
        --insert;
    insertLine(insert, std::move(entry));
}

void IniEditor::eraseKey(std::string_view section, std::string_view key) {
    auto ranges = findSections(section);
    // Works back to front, so erasing lines in a later range leaves the indices of earlier ranges
    // valid. Every line of the key is removed, and the range's end shrinks with each one.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        long at;
        while ((at = findKey(*it, key)) >= 0) {
            eraseLines(static_cast<size_t>(at), static_cast<size_t>(at) + 1);
            --it->end;
        }
    }
}

void IniEditor::eraseSection(std::string_view section) {
    auto ranges = findSections(section);
    // Works back to front for the same reason as eraseKey. Each range runs from its header up to
    // the next header, comments included.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        eraseLines(it->header, it->end);
}

std::string IniEditor::text() const {
    // Writes the marks, then each line followed by its own recorded line end.
    std::string out = bom_;
    for (size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        out += ends_[i];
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

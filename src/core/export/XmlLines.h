#pragma once

#include "model/Module.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace sl {

// Builds the packing tool's documents: one element per line, CR LF ends, values
// written as they stand. Each call appends one piece, so an item line is a chain
// of attribute calls between an opening and a closing piece.
//
// Without a sink the whole document collects in memory. With a sink the text
// goes out in chunks at item boundaries (itemDone): documents run to tens of
// megabytes, and a small buffer that stays in cache is several times faster than
// faulting in a fresh one of that size. The buffer is written through a cursor
// with one room check per piece, as the pieces are many and short.
class XmlLines {
public:
    XmlLines() = default;
    explicit XmlLines(std::FILE* sink) : sink_(sink) { reserve(kChunk + kChunk / 4); }

    void reserve(size_t bytes) {
        if (bytes > buf_.size())
            grow(bytes - used());
    }

    void itemDone() {
        if (sink_ && used() >= kChunk)
            flush();
    }
    // Writes what is left; false when any write to the sink failed.
    bool finish() {
        flush();
        return ok_;
    }

    XmlLines& raw(std::string_view s) {
        room(s.size());
        put(s);
        return *this;
    }
    XmlLines& raw(char c) {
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
    XmlLines& tag(std::string_view indent, std::string_view open, std::string_view prefix, std::string_view name,
                  std::string_view suffix) {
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
    XmlLines& num(std::string_view lead, int32_t v) {
        room(lead.size() + kNumber + 1);
        put(lead);
        number(v);
        *p_++ = '"';
        return *this;
    }
    XmlLines& text(std::string_view lead, std::string_view v) {
        room(lead.size() + v.size() + 1);
        put(lead);
        put(v);
        *p_++ = '"';
        return *this;
    }
    XmlLines& vec3(std::string_view lead, const Vec3& v) {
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
    template <typename Array> XmlLines& list(std::string_view lead, const Array& values, size_t count) {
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
    XmlLines& closeEmpty() { return raw(" />\r\n"); }
    XmlLines& closeOpen() { return raw(">\r\n"); }

    // Direct writing for escapers: make room for n bytes, write them at cursor(), then advance(n).
    char* room(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n)
            grow(n);
        return p_;
    }
    void advance(size_t n) { p_ += n; }

    std::string take() {
        buf_.resize(used());
        p_ = end_ = nullptr;
        return std::move(buf_);
    }

private:
    static constexpr size_t kChunk = 256 * 1024;
    static constexpr size_t kNumber = 11; // "-2147483648"

    size_t used() const { return p_ ? static_cast<size_t>(p_ - buf_.data()) : 0; }

    void put(std::string_view s) {
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    void number(int32_t v) { p_ = std::to_chars(p_, p_ + kNumber, v).ptr; }

    void grow(size_t n) {
        const size_t at = used();
        buf_.resize(std::max(buf_.size() * 2, at + n + 4096));
        p_ = buf_.data() + at;
        end_ = buf_.data() + buf_.size();
    }

    void flush() {
        if (!sink_)
            return;
        const size_t n = used();
        if (ok_ && n > 0)
            ok_ = std::fwrite(buf_.data(), 1, n, sink_) == n;
        p_ = buf_.data();
    }

    std::string buf_; // raw storage: its size is the capacity, the cursor marks the end of the text
    char* p_ = nullptr;
    char* end_ = nullptr;
    std::FILE* sink_ = nullptr;
    bool ok_ = true;
};

inline constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

} // namespace sl

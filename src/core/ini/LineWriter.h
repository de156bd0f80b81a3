#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace sl {

// Builds a text file line by line, every line ending in CR LF, either in memory
// or streamed to an open file. Streaming goes through two buffers that stay in
// cache: while one fills, a second thread writes the other to the file, so the
// writing overlaps the building of the text, and no buffer of the whole file's
// size (tens of megabytes) is ever faulted in. A line is a whole string,
// or pieces added one by one and closed with endLine(), which spares building
// each line in a string first.
class LineWriter {
public:
    LineWriter();
    explicit LineWriter(std::FILE* sink);
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void line(std::string_view text) {
        add(text);
        endLine();
    }
    void empty() { endLine(); }

    LineWriter& add(std::string_view text) {
        room(text.size());
        std::memcpy(buf_.data() + used_, text.data(), text.size());
        used_ += text.size();
        return *this;
    }
    LineWriter& add(char c) {
        room(1);
        buf_[used_++] = c;
        return *this;
    }
    LineWriter& add(int32_t value) {
        if (value >= 0 && value < 100) { // most numbers in these files
            room(2);
            if (value >= 10)
                buf_[used_++] = static_cast<char>('0' + value / 10);
            buf_[used_++] = static_cast<char>('0' + value % 10);
            return *this;
        }
        room(11);
        char* at = buf_.data() + used_;
        used_ += static_cast<size_t>(std::to_chars(at, at + 11, value).ptr - at);
        return *this;
    }
    LineWriter& endLine() { return add(std::string_view("\r\n")); }

    // Expected size of the whole text, when it is built in memory.
    void reserve(size_t bytes) {
        if (!sink_ && buf_.size() < bytes)
            buf_.resize(bytes);
    }
    void append(std::string_view raw) { add(raw); }

    // The text built in memory.
    std::string take() {
        buf_.resize(used_);
        used_ = 0;
        return std::move(buf_);
    }
    // Writes what is left to the file and waits for every write; false when
    // any failed, with errno set to the failed write's cause.
    bool finish();

private:
    static constexpr size_t kChunk = size_t(1) << 18;

    void room(size_t n) {
        if (buf_.size() - used_ < n)
            makeRoom(n);
    }
    // Out of line, so that the pieces' fast path stays small enough to inline.
    void makeRoom(size_t n);
    void flush();

    class Writer;

    std::string buf_; // its size is the room; used_ marks the end of the text in it
    size_t used_ = 0;
    std::FILE* sink_ = nullptr;
    std::unique_ptr<Writer> writer_; // writes the buffer handed on while buf_ fills
    bool ok_ = true;
    int error_ = 0; // the cause of the first failed write
};

} // namespace sl

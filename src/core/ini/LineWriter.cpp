#include "core/ini/LineWriter.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace sl {

// One thread that writes the chunks handed to it, one at a time, in order.
// A chunk is swapped in, so the writing thread fills the buffer it got back.
class LineWriter::Writer {
public:
    explicit Writer(std::FILE* sink) : sink_(sink), thread_([this] { run(); }) {}

    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Waits for the chunk before, then takes `chunk` (bytes [0, used)) and
    // leaves the previous, written buffer in its place.
    void hand(std::string& chunk, size_t used) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !pending_; });
        pending_ = true;
        size_ = used;
        chunk.swap(buffer_);
        lock.unlock();
        wake_.notify_one();
    }

    // Waits until every handed chunk is written; false when a write failed.
    bool wait(int& error) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !pending_; });
        error = error_;
        return ok_;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stop_; });
            if (!pending_)
                return;
            const size_t size = size_;
            lock.unlock();
            // After a failed write the file is given up; the rest is not written.
            bool ok = ok_;
            int error = 0;
            if (ok) {
                errno = 0;
                ok = std::fwrite(buffer_.data(), 1, size, sink_) == size;
                error = errno;
            }
            lock.lock();
            if (!ok && ok_) {
                ok_ = false;
                error_ = error;
            }
            pending_ = false;
            idle_.notify_all();
        }
    }

    std::FILE* sink_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::string buffer_;
    size_t size_ = 0;
    bool pending_ = false;
    bool stop_ = false;
    bool ok_ = true;
    int error_ = 0;
    std::thread thread_; // last, so it starts once the members above exist
};

LineWriter::LineWriter(std::FILE* sink) : sink_(sink) {
    buf_.resize(kChunk);
    try {
        writer_ = std::make_unique<Writer>(sink);
    } catch (const std::system_error&) {
        // No thread to be had: the chunks are written in turn on this one.
    }
}

LineWriter::LineWriter() = default;
LineWriter::~LineWriter() = default;

void LineWriter::makeRoom(size_t n) {
    if (sink_) {
        flush();
        if (buf_.size() >= n)
            return;
    }
    buf_.resize(std::max({buf_.size() * 2, used_ + n, size_t(256)}));
}

void LineWriter::flush() {
    if (!sink_ || used_ == 0)
        return;
    if (writer_) {
        writer_->hand(buf_, used_);
        if (buf_.size() < kChunk)
            buf_.resize(kChunk);
    } else if (ok_) {
        ok_ = std::fwrite(buf_.data(), 1, used_, sink_) == used_;
        if (!ok_)
            error_ = errno;
    }
    used_ = 0;
}

bool LineWriter::finish() {
    flush();
    if (writer_) {
        int error = 0;
        if (!writer_->wait(error) && ok_) {
            ok_ = false;
            error_ = error;
        }
    }
    if (!ok_)
        errno = error_;
    return ok_;
}

} // namespace sl

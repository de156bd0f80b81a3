#include "core/ini/LineWriter.h"

#include <algorithm>

namespace sl {

void LineWriter::makeRoom(size_t n) {
    if (sink_) {
        flush();
        if (buf_.size() >= n)
            return;
    }
    buf_.resize(std::max({buf_.size() * 2, used_ + n, size_t(256)}));
}

void LineWriter::flush() {
    if (!sink_)
        return;
    ok_ = ok_ && std::fwrite(buf_.data(), 1, used_, sink_) == used_;
    used_ = 0;
}

} // namespace sl

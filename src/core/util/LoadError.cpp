#include "core/util/LoadError.h"

namespace sl {

LoadError::LoadError(std::string message) : std::runtime_error(message), message_(std::move(message)) {
    rebuild();
}

LoadError LoadError::invalidInteger(const std::string& text) {
    return LoadError("\"" + text + "\" is an invalid integer");
}

LoadError LoadError::listIndex(long index) {
    return LoadError("List index out of bounds (" + std::to_string(index) + ")");
}

LoadError& LoadError::at(const std::string& file, const std::string& section, const std::string& key,
                         unsigned line) {
    if (file_.empty())
        file_ = file;
    if (line_ == 0)
        line_ = line;
    if (section_.empty())
        section_ = section;
    if (key_.empty())
        key_ = key;
    rebuild();
    return *this;
}

void LoadError::rebuild() {
    full_.clear();
    if (!file_.empty())
        full_ += file_;
    if (line_ != 0)
        full_ += (full_.empty() ? "line " : ":") + std::to_string(line_);
    if (!section_.empty())
        full_ += (full_.empty() ? "[" : ": [") + section_ + "]";
    if (!key_.empty())
        full_ += (section_.empty() && !full_.empty() ? ": " : " ") + key_;
    if (!full_.empty())
        full_ += ": ";
    full_ += message_;
}

} // namespace sl

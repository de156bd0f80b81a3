#pragma once

#include <filesystem>
#include <string>

namespace bench {

// A scratch directory for the generated benchmark inputs, made once per run.
inline std::filesystem::path scratchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "slmed_bench";
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

} // namespace bench

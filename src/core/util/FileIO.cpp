#include "core/util/FileIO.h"

#include "core/util/LoadError.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

namespace sl {

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string data;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size > 0) {
        data.resize(static_cast<size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(data.data(), size);
        data.resize(static_cast<size_t>(in.gcount()));
    }
    return data;
}

namespace {

std::string describe(const std::filesystem::path& path, const std::string& what) {
    return "Cannot write \"" + path.string() + "\": " + what;
}

} // namespace

void writeFileAtomic(const std::filesystem::path& path, std::string_view content) {
    writeFileAtomic(path, [content](std::FILE* f) {
        return std::fwrite(content.data(), 1, content.size(), f) == content.size();
    });
}

void writeFileAtomic(const std::filesystem::path& path, const std::function<bool(std::FILE*)>& produce) {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path tmp = path.string() + ".tmp" + std::to_string(rd() % 100000);
    std::FILE* f = std::fopen(tmp.string().c_str(), "wb");
    if (!f)
        throw SaveError(describe(path, "the file cannot be created"));
    bool ok = false;
    try {
        ok = produce(f) && std::fflush(f) == 0;
    } catch (...) {
        std::fclose(f);
        std::error_code ec;
        fs::remove(tmp, ec);
        throw;
    }
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        std::error_code ec;
        fs::remove(tmp, ec);
        throw SaveError(describe(path, "writing failed"));
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        throw SaveError(describe(path, ec.message()));
    }
}

void appendFile(const std::filesystem::path& path, std::string_view content) {
    std::FILE* f = std::fopen(path.string().c_str(), "ab");
    if (!f)
        throw SaveError(describe(path, "the file cannot be opened"));
    const bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    if (std::fclose(f) != 0 || !ok)
        throw SaveError(describe(path, "writing failed"));
}

} // namespace sl

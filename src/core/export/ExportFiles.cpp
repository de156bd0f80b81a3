#include "core/export/ExportFiles.h"

#include "core/util/LoadError.h"
#include "core/util/Paths.h"

#include <random>
#include <string>
#include <system_error>

namespace sl {

namespace fs = std::filesystem;

fs::path ExportDirectory(const fs::path& programDir) {
    return resolvePath(programDir, "Export");
}

fs::path ExportDocumentPath(const fs::path& exportDir, std::string_view fileName) {
    return resolvePath(exportDir, std::string(fileName) + ".xml");
}

namespace {

SaveError cannotWrite(const fs::path& path, const std::string& what) {
    return SaveError("Cannot write \"" + path.string() + "\": " + what);
}

} // namespace

ExportDocumentFile::ExportDocumentFile(const fs::path& exportDir, std::string_view fileName)
    : path_(ExportDocumentPath(exportDir, fileName)) {
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    if (ec)
        throw SaveError("Cannot create the directory \"" + path_.parent_path().string() +
                        "\": " + ec.message());
    std::random_device rd;
    tmp_ = path_.string() + ".tmp" + std::to_string(rd() % 100000);
    file_ = std::fopen(tmp_.string().c_str(), "wb");
    if (!file_)
        throw cannotWrite(path_, "the file cannot be created");
}

ExportDocumentFile::~ExportDocumentFile() {
    if (file_) {
        std::fclose(file_);
        std::error_code ec;
        fs::remove(tmp_, ec);
    }
}

fs::path ExportDocumentFile::commit(bool writtenOk) {
    const bool flushed = std::fflush(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    if (!writtenOk || !flushed || !closed) {
        fs::remove(tmp_, ec);
        throw cannotWrite(path_, "writing failed");
    }
    fs::rename(tmp_, path_, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp_, ignored);
        throw cannotWrite(path_, ec.message());
    }
    return path_;
}

} // namespace sl

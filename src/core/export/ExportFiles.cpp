#include "core/export/ExportFiles.h"

#include "core/util/LoadError.h"
#include "core/util/Paths.h"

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

// The document's directory exists before its temporary file is made there.
const fs::path& withDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        throw SaveError(ErrorKind::CannotCreateDirectory, {path.parent_path().string(), ec.message()});
    return path;
}

} // namespace

ExportDocumentFile::ExportDocumentFile(const fs::path& exportDir, std::string_view fileName)
    : path_(ExportDocumentPath(exportDir, fileName)), file_(withDirectory(path_)) {}

fs::path ExportDocumentFile::commit(bool writtenOk) {
    file_.commit(writtenOk);
    return path_;
}

} // namespace sl

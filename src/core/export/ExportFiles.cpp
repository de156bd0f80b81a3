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
    const fs::path dir = path.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        // A link to a folder that is gone: "File exists" would say nothing; name the link.
        std::error_code linkEc;
        if (fs::is_symlink(fs::symlink_status(dir, linkEc)) && !fs::exists(dir, linkEc))
            throw SaveError(ErrorKind::CannotCreateDirectory,
                            {dir.string(), "it is a symbolic link to " +
                                               fs::read_symlink(dir, linkEc).string() +
                                               ", which does not exist"});
        throw SaveError(ErrorKind::CannotCreateDirectory, {dir.string(), ec.message()});
    }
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

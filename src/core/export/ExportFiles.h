#pragma once

#include "core/export/XmlLines.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace sl {

// The program directory's "Export" directory (an existing one in any letter case).
std::filesystem::path ExportDirectory(const std::filesystem::path& programDir);

// exportDir / (fileName + ".xml"), taking an existing file that differs only in letter case.
std::filesystem::path ExportDocumentPath(const std::filesystem::path& exportDir, std::string_view fileName);

// A document written into a temporary file beside its target and renamed over
// the target on commit, so the packing tool never sees half a document. Without
// a commit the temporary file is removed and any earlier document stays.
class ExportDocumentFile {
public:
    // Creates exportDir with its parents and opens the temporary file. Throws SaveError.
    ExportDocumentFile(const std::filesystem::path& exportDir, std::string_view fileName);
    ~ExportDocumentFile();
    ExportDocumentFile(const ExportDocumentFile&) = delete;
    ExportDocumentFile& operator=(const ExportDocumentFile&) = delete;

    std::FILE* file() const { return file_; }
    // Closes and renames; writtenOk false (a failed write) or any failure here throws SaveError.
    std::filesystem::path commit(bool writtenOk);

private:
    std::filesystem::path path_;
    std::filesystem::path tmp_;
    std::FILE* file_ = nullptr;
};

// Streams the lines that build(XmlLines&) produces into the document. Returns the path; throws SaveError.
template <typename Build>
std::filesystem::path WriteExportDocument(const std::filesystem::path& exportDir, std::string_view fileName,
                                          Build&& build) {
    ExportDocumentFile doc(exportDir, fileName);
    XmlLines w(doc.file());
    build(w);
    return doc.commit(w.finish());
}

} // namespace sl

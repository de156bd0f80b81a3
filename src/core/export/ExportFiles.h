#pragma once

#include "core/export/XmlLines.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <string_view>

namespace sl {

// The program directory's "Export" directory (an existing one in any letter case).
std::filesystem::path ExportDirectory(const std::filesystem::path& programDir);

// exportDir / (fileName + ".xml"): "\" and "/" both separate, and an existing
// entry that differs only in letter case is taken. The exporter writes there
// and the packing run is given the same path.
std::filesystem::path ExportDocumentPath(const std::filesystem::path& exportDir, std::string_view fileName);

// A document written through an AtomicFile, so the packing tool never sees half
// a document. Without a commit any earlier document stays.
class ExportDocumentFile {
public:
    // Creates the document's directory with its parents and opens the temporary file. Throws SaveError.
    ExportDocumentFile(const std::filesystem::path& exportDir, std::string_view fileName);

    std::FILE* file() const { return file_.file(); }
    const std::filesystem::path& path() const { return path_; }
    // Closes and renames; writtenOk false (a failed write) or any failure here
    // throws SaveError naming the document and the cause.
    std::filesystem::path commit(bool writtenOk);

private:
    std::filesystem::path path_;
    AtomicFile file_;
};

// Streams the lines that build(XmlLines&) produces into the document. Returns
// the path; throws SaveError naming the document.
template <typename Build>
std::filesystem::path WriteExportDocument(const std::filesystem::path& exportDir, std::string_view fileName,
                                          Build&& build) {
    ExportDocumentFile doc(exportDir, fileName);
    XmlLines w(doc.file());
    try {
        build(w);
    } catch (const std::bad_alloc&) {
        throw cannotWrite(doc.path(), "not enough memory");
    }
    return doc.commit(w.finish());
}

} // namespace sl

/*
 * Loads a language catalogue into the translator only after reading it within a size cap and
 * passing the core's catalogue check. The translator is handed the bytes kept in data_. A missing
 * file gives Missing; every other failure fills problem and gives Refused.
 */
#include "gui/common/CheckedTranslator.h"

#include "core/util/CatalogueCheck.h"
#include "core/util/FileIO.h"
#include "gui/common/ErrorText.h"

#include <limits>

namespace slgui {

CheckedTranslator::Result CheckedTranslator::loadChecked(const std::filesystem::path& file,
                                                         std::uint64_t maxBytes, QString& problem) {
    const QString name = QString::fromStdString(file.string());
    std::optional<std::string> bytes;
    try {
        bytes = sl::readFileIfPresent(file, maxBytes);
    } catch (const std::exception& e) {
        problem = errorText(e);
        return Result::Refused;
    }
    if (!bytes)
        return Result::Missing;
    // load takes an int length, so a file beyond int's range is refused before the cast below.
    if (bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        problem = tr("The language catalogue %1 is too large.").arg(name);
        return Result::Refused;
    }
    if (const auto bad = sl::checkCatalogue(*bytes)) {
        problem = tr("The language catalogue %1 is damaged at byte %2 (%3).")
                      .arg(name)
                      .arg(bad->offset)
                      .arg(QString::fromStdString(bad->what));
        return Result::Refused;
    }
    const auto size = static_cast<int>(bytes->size());
    data_ = std::move(*bytes);
    // Padding is appended after the checked bytes, while load is still given only the original
    // size.
    data_.append(sl::kCataloguePadding, '\0');
    if (!load(reinterpret_cast<const uchar*>(data_.data()), size)) {
        // On failure the buffer is emptied, so data_ holds bytes only for a catalogue that loaded.
        data_.clear();
        problem = tr("The language catalogue %1 cannot be loaded.").arg(name);
        return Result::Refused;
    }
    return Result::Loaded;
}

} // namespace slgui

#pragma once

#include <QString>
#include <QTranslator>

#include <cstdint>
#include <filesystem>
#include <string>

namespace slgui {

// A translator over a catalogue file that was checked before the translator
// saw it: the translator trusts every length in a catalogue, and a damaged one
// would crash each lookup. The checked bytes are the ones it reads (it keeps
// no copy of its own).
class CheckedTranslator : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    enum class Result { Loaded, Missing, Refused };
    // Refused: `problem` says why, naming the file.
    Result loadChecked(const std::filesystem::path& file, std::uint64_t maxBytes, QString& problem);

private:
    std::string data_;
};

} // namespace slgui

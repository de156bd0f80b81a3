#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// Why a compiled language catalogue (.qm) cannot be handed to the translator,
// which trusts every length and offset in it and reads past the end of a
// damaged one.
struct CatalogueProblem {
    std::size_t offset = 0; // byte of the file where the fault was found
    std::string what;       // English, for the message
};

// Checks the structure the translator relies on: the magic number, every
// section's tag and length inside the file, the hash table's offsets inside the
// messages, every message record (tags and lengths) inside the messages, and
// the context table's chains inside their section (the last may end with the
// section: the translator reads on past it, so the caller hands it the bytes
// followed by kCataloguePadding zero bytes). A catalogue that depends on
// other catalogues is refused: those files would be loaded unchecked.
// nullopt when the catalogue is safe to load.
std::optional<CatalogueProblem> checkCatalogue(std::string_view bytes);

// Zero bytes after a catalogue's end that stop any chain the translator follows
// past it: a length byte is at most 255.
inline constexpr std::size_t kCataloguePadding = 512;

} // namespace sl

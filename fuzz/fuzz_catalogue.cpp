/*
 * Feeds raw bytes to the catalogue check and traps if a reported problem's offset points past the
 * input's end.
 */
#include "core/util/CatalogueCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto problem = sl::checkCatalogue(bytes);
    // A fault is found inside the file.
    if (problem && problem->offset > size)
        __builtin_trap();
    return 0;
}

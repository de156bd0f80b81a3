#include "ini/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    sl::IniDocument doc = sl::IniDocument::parse(text);
    for (const auto& section : doc.sections())
        for (const auto& key : section.keys) {
            (void)doc.readInt(section.name, key, 0);
            (void)doc.readBool(section.name, key, false);
        }
    return 0;
}

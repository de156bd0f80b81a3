/*
 * Parses arbitrary bytes as an INI document and, for every parsed entry, traps unless its section
 * finds the key, then reads it as integer and boolean.
 */
#include "core/ini/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    sl::IniDocument doc = sl::IniDocument::parse(std::move(text));
    for (const auto& section : doc.sections())
        for (const auto& entry : section.entries) {
            // Every kept key finds its own first value.
            if (section.find(entry.key) == nullptr)
                __builtin_trap();
            (void)doc.readInt(section.name, entry.key, 0);
            (void)doc.readBool(section.name, entry.key, false);
        }
    return 0;
}

#include "core/editing/CommandStrings.h"
#include "core/export/DialogueText.h"
#include "core/ini/IniDocument.h"
#include "core/model/Briefing.h"
#include "core/model/Limits.h"
#include "core/util/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// Command strings as the editor reads them, the catalogue of a profile and a
// text file imported into a conversation: a bad piece is an error, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& entry : sl::splitCommandString(text)) {
        try {
            const sl::ParsedEntry parsed = sl::parseCommandEntry(entry);
            if (parsed.parameters.size() > 2)
                std::abort();
            if (const auto view = sl::viewOfEntry(parsed)) {
                const std::string built =
                    sl::buildCommandEntry({parsed.command, view->wingmanEnabled, view->wingman,
                                           view->valueEnabled, view->value, view->jump});
                // What the editor builds it reads back.
                (void)sl::parseCommandEntry(built);
            }
        } catch (const sl::LoadError&) {
        }
    }
    const sl::CommandCatalogue catalogue = sl::readCommandCatalogue(sl::IniDocument::parse(text));
    for (const sl::CatalogueEntry& e : catalogue.commands)
        (void)sl::catalogueText(e, 3);

    static auto block = std::make_unique<sl::ConversionBlock>();
    *block = {};
    block->Lines[1].Active = true;
    sl::Limits limits;
    limits.MaxBriefingConversation = 20;
    sl::importTexts(*block, limits, sl::readTextLines(text),
                    size % 2 ? sl::TextImport::All : sl::TextImport::Cut);
    (void)sl::jumpList(*block, limits);
    return 0;
}

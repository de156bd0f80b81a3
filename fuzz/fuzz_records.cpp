/*
 * Reads one record line of a kind chosen by the selector byte and writes it back, with load errors
 * as the only expected failure.
 */
#include "core/projectfiles/RecordForms.h"
#include "core/util/LoadError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The first byte picks the record kind, family and switch state; the rest is the value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    // The value excludes the selector byte, so a one-byte input gives an empty value.
    std::string_view value(reinterpret_cast<const char*>(data + 1), size - 1);
    const sl::GameFamily family = (selector & 1) ? sl::GameFamily::Sl2 : sl::GameFamily::Sl1;
    const bool labelled = (selector & 2) != 0;
    try {
        // Bits 2 and 3 pick the kind: selector 11 gives kind 2, a flight plan line, read labelled,
        // with the second family.
        switch ((selector >> 2) % 4) {
        case 0: {
            sl::MissionSphereItem item;
            sl::readSphereLine(value, family, labelled, item);
            (void)sl::writeSphereLine(item, family);
            break;
        }
        case 1: {
            sl::MissionShipItem item;
            sl::readShipLine(value, family, labelled, item);
            (void)sl::writeShipLine(item, family);
            break;
        }
        case 2: {
            sl::MissionFlightPathItem item;
            // Flight plan and map lines take no family.
            sl::readFlightPlanLine(value, labelled, item);
            (void)sl::writeFlightPlanLine(item);
            break;
        }
        default: {
            sl::MissionMapItem item;
            sl::readMapLine(value, labelled, item);
            (void)sl::writeMapLine(item);
            break;
        }
        }
    } catch (const sl::LoadError&) {
    }
    return 0;
}

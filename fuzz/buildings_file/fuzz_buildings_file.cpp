// Feeds arbitrary bytes to the layout file's reader. Whatever the bytes, the reader
// returns a layout or a reason; a layout it returns formats and reads back to itself,
// and the same text with a member added in front (which the reader ignores, and which
// takes the text out of the written shape the reader reads by a shorter way) reads to
// the same records, kept texts and refusals.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/construction/building_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BuildingsParse parsed = parseBuildings(text);
    if (!parsed.list) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    for (const BuildingData& record : parsed.list->buildings) {
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(record.position[i])) std::abort();
        }
    }
    const BuildingsParse again = parseBuildings(formatBuildings(*parsed.list));
    if (!again.list || !(*again.list == *parsed.list) || !again.skipped.empty()) std::abort();

    const std::size_t open = text.find_first_not_of(" \t\n\r");
    if (open == std::string_view::npos || text[open] != '{') return 0;
    std::string other(text);
    other.insert(open + 1, "\"~\":0,");
    const BuildingsParse full = parseBuildings(other);
    if (!full.list || !(*full.list == *parsed.list) || full.skipped != parsed.skipped) std::abort();
    for (std::size_t i = 0; i < parsed.list->buildings.size(); ++i) {
        if (full.list->buildings[i].kept != parsed.list->buildings[i].kept) std::abort();
    }
    if (parsed.list->planeData && full.list->planeData->kept != parsed.list->planeData->kept)
        std::abort();
    return 0;
}

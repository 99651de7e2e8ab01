// Feeds arbitrary bytes to the layout file's reader. Whatever the bytes, the reader
// returns a layout or a reason; a layout it returns formats and reads back to itself.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    return 0;
}

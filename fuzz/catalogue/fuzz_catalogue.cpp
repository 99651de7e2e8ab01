// Feeds arbitrary bytes to the content catalogue's reader. Whatever the bytes, it
// returns at least one level and one bomb kind within the catalogue's limits (a level's
// own title texts too), and
// error lines that are one printable line each, naming the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/flow/content_catalogue.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CatalogueLoad load = parseCatalogue(text, "Game/catalogue.json");
    for (const std::string& line : load.errors) {
        check(line.rfind("Game/catalogue.json: ", 0) == 0);
        check(line.size() < 2000);
        for (char c : line) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    const ContentCatalogue& c = load.catalogue;
    check(!c.levels.empty() && c.levels.size() <= catalogueLimits::maxLevels);
    for (const CatalogueLevel& level : c.levels) {
        check(!level.scene.empty() && level.scene.size() <= levelLimits::maxNameBytes);
        check(!level.file.empty() && level.file.find("..") == std::string::npos);
        check(level.file.front() != '/');
        check(level.unlocks.empty() || level.unlocks.rfind("Level", 0) == 0);
        for (const auto* texts : {&level.titleTexts, &level.subtitleTexts}) {
            check(texts->size() <= catalogueLimits::maxLanguages);
            for (const auto& [code, shown] : *texts)
                check(!code.empty() && shown.size() <= levelLimits::maxNameBytes);
        }
        check(level.titleTexts.empty() || !level.title.empty());
        check(level.subtitleTexts.empty() || !level.subtitle.empty());
    }
    check(!c.bombs.empty() && c.bombs.size() <= levelLimits::maxBombKinds);
    check(c.bombs.front().price == 0);
    for (const BombKind& kind : c.bombs) {
        check(kind.price >= 0 && kind.description.size() <= levelLimits::maxNameBytes);
    }
    return 0;
}

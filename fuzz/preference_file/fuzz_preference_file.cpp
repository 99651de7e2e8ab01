// The preference file on any bytes, decoded and then loaded by the store from disk.
//
// Checked on every input: readable entries survive writing and reading again
// unchanged; a file that cannot be read is moved aside byte for byte and the store
// starts empty; a file with some unreadable entries keeps the others and is copied
// aside byte for byte; the store then saves, and a second start reads what it saved.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_codec.h"
#include "engine/prefs/preference_store.h"

namespace {

namespace fs = std::filesystem;

void require(bool condition) {
    if (!condition) std::abort();
}

// Floats compare bitwise, so that NaN equals NaN and -0 differs from 0.
template <class Map>
bool sameEntries(const Map& a, const engine::PreferenceEntries& b) {
    if (a.size() != b.size()) return false;
    auto left = a.begin();
    for (auto right = b.begin(); right != b.end(); ++left, ++right) {
        if (left->first != right->first || left->second.index() != right->second.index())
            return false;
        if (const auto* x = std::get_if<float>(&left->second)) {
            const float y = std::get<float>(right->second);
            if (std::memcmp(x, &y, sizeof y) != 0) return false;
        } else if (left->second != right->second) {
            return false;
        }
    }
    return true;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of this process's own, in memory where the system offers that.
const fs::path& workFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("boomtown-fuzz-prefs-" + std::to_string(::getpid()));
    }();
    return folder;
}

// Every file of the folder except `file`.
std::vector<fs::path> othersThan(const fs::path& file) {
    std::vector<fs::path> others;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path() != file) others.push_back(entry.path());
    }
    return others;
}

void checkCodec(const std::string& text, const engine::PreferenceDecodeResult& decoded) {
    if (!decoded.error.empty()) {
        require(decoded.entries.empty());
        return;
    }
    const engine::PreferenceDecodeResult again =
        engine::decodePreferences(engine::encodePreferences(decoded.entries));
    require(again.error.empty() && again.dropped.empty());
    require(sameEntries(again.entries, decoded.entries));
    (void)text;
}

void checkStore(const std::string& text, const engine::PreferenceDecodeResult& decoded) {
    const fs::path folder = workFolder();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const fs::path file = folder / "preferences.json";
    std::ofstream(file, std::ios::binary) << text;

    engine::Log log;
    log.setEcho(false);
    engine::PreferenceStore store(log, file);
    const std::vector<fs::path> kept = othersThan(file);
    if (!decoded.error.empty()) {
        require(store.entries().empty());
        require(!fs::exists(file));
        require(kept.size() == 1 && readFile(kept[0]) == text);
    } else {
        require(sameEntries(store.entries(), decoded.entries));
        require(kept.size() == (decoded.dropped.empty() ? 0u : 1u));
        if (!kept.empty()) require(readFile(kept[0]) == text);
    }

    store.setInt("fuzz-marker", 7);
    require(store.save());
    engine::PreferenceStore reloaded(log, file);
    engine::PreferenceEntries saved(store.entries().begin(), store.entries().end());
    require(sameEntries(reloaded.entries(), saved));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::PreferenceDecodeResult decoded = engine::decodePreferences(text);
    checkCodec(text, decoded);
    checkStore(text, decoded);
    return 0;
}

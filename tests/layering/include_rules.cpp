#include "tests/layering/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>

namespace layering {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The first `count` '/'-separated parts of a path ("engine/scene/x.h", 2 -> "engine/scene").
std::string leading(const std::string& path, int count) {
    std::size_t end = std::string::npos;
    for (int i = 0; i < count; ++i) {
        end = path.find('/', end == std::string::npos ? 0 : end + 1);
        if (end == std::string::npos) return path;
    }
    return path.substr(0, end);
}

std::string layerOf(const std::string& path) {
    return leading(path, 1);
}

// The ad-network kit's interface: the headers directly in kits/adnetwork/ (its
// desktop network lives in a folder below).
bool isAdNetworkInterface(const std::string& path) {
    const std::string folder = "kits/adnetwork/";
    return startsWith(path, folder) && path.find('/', folder.size()) == std::string::npos;
}

// The engine-free test network that the SDK's package installs for samples and games.
bool isInstalledTestNetwork(const std::string& path) {
    static const std::array<const char*, 5> kHeaders = {
        "kits/adnetwork/desktop/test_network.h", "kits/adnetwork/desktop/desktop_network_core.h",
        "kits/adnetwork/desktop/desktop_network_model.h",
        "kits/adnetwork/desktop/desktop_network_settings.h",
        "kits/adnetwork/desktop/callback_thread.h"};
    return std::find(kHeaders.begin(), kHeaders.end(), path) != kHeaders.end();
}

struct EngineEdge {
    const char* fromModule;
    const char* includedPrefix;
    const char* reason;
};
// Upward includes inside the engine core.
constexpr std::array<EngineEdge, 3> kEngineEdges = {{
    {"engine/time", "engine/scene/engine.h",
     "the sequencer takes the log and the clock, not the Engine"},
    {"engine/scene", "engine/audio/", "the scene layer does not know the audio module"},
    {"engine/physics", "engine/render/", "physics does not know rendering"},
}};

}  // namespace

std::optional<std::string> forbiddenReason(const std::string& from, const std::string& included) {
    const std::string fromLayer = layerOf(from);
    const std::string toLayer = layerOf(included);
    if (std::find(kCheckedFolders.begin(), kCheckedFolders.end(), toLayer) ==
        kCheckedFolders.end()) {
        return std::nullopt;  // not a project path
    }
    if (toLayer == "apps" && fromLayer != "apps") return "nothing outside apps/ includes apps/";
    if (toLayer == "game" && fromLayer != "game" && fromLayer != "apps")
        return "only apps/ and game/ include game/";

    if (fromLayer == "foundation") {
        if (toLayer != "foundation") return "foundation/ includes only itself";
    } else if (fromLayer == "sdk") {
        if (toLayer == "engine")
            return "sdk/ never includes engine/: the SDK reaches the engine through its host "
                   "interfaces (sdk/host/)";
        if (startsWith(from, "sdk/host/") && toLayer == "sdk" && !startsWith(included, "sdk/host/"))
            return "the host interfaces include only themselves and foundation/";
        if (toLayer == "kits") {
            // A sample is a game of its own: it may use the installed test network.
            const bool sampleUsesTestNetwork =
                startsWith(from, "sdk/samples/") && isInstalledTestNetwork(included);
            if (!isAdNetworkInterface(included) && !sampleUsesTestNetwork)
                return "sdk/ sees only the ad-network kit's interface";
        }
        if (startsWith(from, "sdk/core/") && startsWith(included, "sdk/bootstrap/"))
            return "the SDK core does not include its bootstrap";
    } else if (fromLayer == "kits") {
        if (toLayer == "sdk") {
            if (leading(from, 2) == "kits/quorvi_host" && startsWith(included, "sdk/host/"))
                return std::nullopt;
            return leading(from, 2) == "kits/quorvi_host"
                       ? "the SDK's host sees only the SDK's host interfaces (sdk/host/)"
                       : "kits/ include only engine/";
        }
        if (toLayer == "kits" && leading(included, 2) != leading(from, 2))
            return "a kit includes only engine/ and itself";
    } else if (fromLayer == "engine") {
        if (toLayer != "engine" && toLayer != "foundation")
            return "engine/ includes only engine/ and foundation/";
        const bool fromBackend = startsWith(from, "engine/backends/");
        if (!fromBackend && startsWith(included, "engine/backends/"))
            return "the engine core never includes a back-end";
        for (const EngineEdge& edge : kEngineEdges) {
            if (leading(from, 2) == edge.fromModule && startsWith(included, edge.includedPrefix))
                return edge.reason;
        }
    }
    return std::nullopt;
}

std::string Violation::describe() const {
    return file + ":" + std::to_string(line) + ": includes \"" + included + "\": " + reason;
}

std::vector<Violation> findViolations(const std::filesystem::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<Violation> found;
    for (const std::string& folder : kCheckedFolders) {
        const std::filesystem::path base = root / folder;
        if (!std::filesystem::is_directory(base)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp"))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            const std::string relative = std::filesystem::relative(path, root).generic_string();
            std::ifstream in(path);
            std::string text;
            int number = 0;
            std::smatch match;
            while (std::getline(in, text)) {
                ++number;
                if (!std::regex_search(text, match, includeLine)) continue;
                if (auto reason = forbiddenReason(relative, match[1].str()))
                    found.push_back({relative, number, match[1].str(), *reason});
            }
        }
    }
    return found;
}

}  // namespace layering

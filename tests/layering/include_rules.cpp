/*
 * Judges includes by their path text alone: the leading folders of the including file and of the
 * included path are held against a fixed set of rules. findViolations puts the #include lines of a
 * source tree through that judgement; findUnitCycles draws a graph from such lines and looks for
 * loops in it. Files are read line by line without a preprocessor, so an include inside an
 * inactive #if counts too. Paths are compared as written and must start at the root: "ammo.h"
 * beside its user belongs to no checked folder and passes.
 */
#include "tests/layering/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace layering {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The first `count` '/'-separated parts of a path ("engine/scene/x.h", 2 -> "engine/scene").
std::string leading(const std::string& path, int count) {
    std::size_t end = std::string::npos;
    for (int i = 0; i < count; ++i) {
        // For "engine/scene/x.h" and 2 the slashes at 6 and 12 are found in turn, giving the first
        // 12 characters. A path with fewer slashes comes back whole, so "engine/x.h" equals no
        // two-part module name.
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
    // A folder further down shows as one more slash after the prefix: desktop/test_network.h has
    // one, ad_network.h none.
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

// The first rule that applies decides. The bans on apps/ and game/ come first because they hold
// whatever the including layer is; after them the lower layers have a branch each, while a file of
// apps/ or game/ falls through to the end and is allowed the rest.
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
            // Whole two-part names are compared, so a kit whose name merely starts with
            // quorvi_host gets no exception. Every include of sdk/ from a kit is settled in this
            // block.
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
            // A prefix can name one header or a whole folder: engine/time is kept from
            // engine/scene/engine.h alone, engine/scene from all of engine/audio/.
            if (leading(from, 2) == edge.fromModule && startsWith(included, edge.includedPrefix))
                return edge.reason;
        }
    }
    return std::nullopt;
}

std::string Violation::describe() const {
    return file + ":" + std::to_string(line) + ": includes \"" + included + "\": " + reason;
}

namespace {

// The C++ sources and headers under `base`, in path order.
std::vector<std::filesystem::path> sourcesUnder(const std::filesystem::path& base) {
    std::vector<std::filesystem::path> files;
    // A tree need not have every checked folder; the iterator would throw on a missing one.
    if (!std::filesystem::is_directory(base)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Calls `visit(line, includedPath)` for each #include line of the file.
void forEachInclude(const std::filesystem::path& file,
                    const std::function<void(int, const std::string&)>& visit) {
    // Blanks may stand before and after the '#', and both quote forms match; the path is group 1.
    // An include behind // does not match, since only blanks may come before the '#'. Being
    // static, the pattern is built once.
    static const std::regex includeLine(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::ifstream in(file);
    std::string text;
    int number = 0;
    std::smatch match;
    while (std::getline(in, text)) {
        ++number;
        if (std::regex_search(text, match, includeLine)) visit(number, match[1].str());
    }
}

std::string unitOf(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace

std::vector<Violation> findViolations(const std::filesystem::path& root) {
    std::vector<Violation> found;
    for (const std::string& folder : kCheckedFolders) {
        for (const auto& path : sourcesUnder(root / folder)) {
            // generic_string gives '/' on every platform, which the prefix rules rely on.
            const std::string relative = std::filesystem::relative(path, root).generic_string();
            forEachInclude(path, [&](int line, const std::string& included) {
                if (auto reason = forbiddenReason(relative, included))
                    found.push_back({relative, line, included, *reason});
            });
        }
    }
    return found;
}

std::vector<std::vector<std::string>> findUnitCycles(const std::filesystem::path& root,
                                                     const std::string& folder) {
    // The unit graph: each unit of the folder and the other units of it that it includes.
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& path : sourcesUnder(root / folder)) {
        const std::string unit = unitOf(std::filesystem::relative(path, root).generic_string());
        // The entry is made even for a file without includes, so its unit is visited too. A header
        // and its source share one entry and add to the same set.
        auto& out = edges[unit];
        forEachInclude(path, [&](int, const std::string& included) {
            if (!startsWith(included, folder + "/")) return;
            const std::string target = unitOf(included);
            if (target != unit) out.insert(target);
        });
    }

    // Tarjan's strongly connected components; a component of two or more units is a cycle.
    struct Mark {
        // -1 means not visited yet; afterwards the number tells the order of visiting.
        int index = -1;
        // The smallest index known to be reachable from this unit through units still on the
        // stack.
        int low = 0;
        bool onStack = false;
    };
    std::map<std::string, Mark> marks;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> cycles;
    int next = 0;
    std::function<void(const std::string&)> connect = [&](const std::string& unit) {
        // References into a std::map stay valid while the recursion adds entries, so mark and the
        // set walked below hold.
        Mark& mark = marks[unit];
        mark.index = mark.low = next++;
        mark.onStack = true;
        stack.push_back(unit);
        for (const std::string& target : edges[unit]) {
            if (marks[target].index < 0) {
                connect(target);
                marks[unit].low = std::min(marks[unit].low, marks[target].low);
            } else if (marks[target].onStack) {
                // A visited unit off the stack belongs to a finished component and must not lower
                // low, or units outside a loop would be taken for part of one.
                marks[unit].low = std::min(marks[unit].low, marks[target].index);
            }
        }
        // Only the unit visited first in its component pops it. With one including two and two
        // including one, they get 0 and 1; two sees one on the stack, its low falls to 0 and it
        // returns, then one, with 0 and 0, pops both.
        if (marks[unit].low != marks[unit].index) return;
        std::vector<std::string> component;
        std::string popped;
        do {
            popped = stack.back();
            stack.pop_back();
            marks[popped].onStack = false;
            component.push_back(popped);
        } while (popped != unit);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            cycles.push_back(std::move(component));
        }
    };
    // The names are copied first, because edges[...] inside connect adds an entry for an included
    // unit that has no file here.
    std::vector<std::string> units;
    for (const auto& [unit, out] : edges) units.push_back(unit);
    for (const std::string& unit : units) {
        if (marks[unit].index < 0) connect(unit);
    }
    std::sort(cycles.begin(), cycles.end());
    return cycles;
}

}  // namespace layering

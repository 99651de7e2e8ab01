/*
 * Checks how resource paths become files: reading and listing JSON assets across several root
 * folders, refusing paths that leave a root, and finding the roots that belong to an executable.
 * Each test builds its own tree through TempResources, whose destructor removes it. Roots are
 * searched in the order given, and the first one that has an entry decides, even when that entry
 * cannot be read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

// Holds one good asset, one nested asset, one with broken JSON and one text file that listing must
// leave out. A test must keep it alive while it uses the paths.
struct TempResources {
    fs::path root = fs::temp_directory_path() / ("bt-res-" + std::to_string(::getpid()));
    TempResources() {
        fs::create_directories(root / "QuorviSDK" / "Styles");
        write("QuorviSDK/BootstrapSettings.json", R"({"AndroidAdsProvider": "Appodeal"})");
        write("QuorviSDK/Styles/Shadow.json", "{}");
        write("QuorviSDK/Broken.json", "{ not json");
        write("QuorviSDK/readme.txt", "not an asset");
    }
    ~TempResources() { fs::remove_all(root); }
    void write(const std::string& relative, const std::string& text) {
        // The stream does not create folders, so the parent folder has to exist before this is
        // called.
        std::ofstream(root / relative) << text;
    }
};

TEST(Resources, LoadsJsonByResourcePath) {
    TempResources t;
    engine::Resources resources({t.root});
    auto json = resources.loadJson("QuorviSDK/BootstrapSettings");
    EXPECT_EQ(json["AndroidAdsProvider"], "Appodeal");
}

TEST(Resources, MissingAndMalformedAssetsNameTheirPath) {
    TempResources t;
    engine::Resources resources({t.root});
    for (const char* path : {"QuorviSDK/Missing", "QuorviSDK/Broken"}) {
        try {
            resources.loadJson(path);
            // Reached only if loadJson did not throw; FAIL then ends the test.
            FAIL() << path;
        } catch (const engine::ResourceError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST(Resources, PathsThatLeaveTheFolderAreRefused) {
    TempResources t;
    // The root is the inner folder, so the first path below leads out of it to a file that does
    // exist and is refused for its form, not for being missing.
    engine::Resources resources({t.root / "QuorviSDK"});
    for (const char* path : {"../QuorviSDK/BootstrapSettings", "/etc/passwd", "",
                             "Styles/../Shadow", "./Styles/Shadow"}) {
        EXPECT_FALSE(engine::Resources::isSafeResourcePath(path)) << path;
        EXPECT_THROW(resources.loadJson(path), engine::ResourceError) << path;
    }
    // The same asset that was refused with a leading "./" is found under its plain path.
    EXPECT_TRUE(resources.exists("Styles/Shadow"));
}

TEST(Resources, ListsEveryJsonAssetUnderAFolderAndEarlierRootsWin) {
    TempResources t;
    fs::path second = t.root / "second";
    fs::create_directories(second / "QuorviSDK");
    std::ofstream(second / "QuorviSDK" / "Extra.json") << "{}";
    std::ofstream(second / "QuorviSDK" / "BootstrapSettings.json")
        << R"({"AndroidAdsProvider": "None"})";
    engine::Resources resources({t.root, second});
    // Names come back sorted, without extension and merged over both roots. BootstrapSettings lies
    // in both but is listed once, and the broken file is listed because listing does not parse.
    EXPECT_EQ(resources.list("QuorviSDK"),
              (std::vector<std::string>{"QuorviSDK/BootstrapSettings", "QuorviSDK/Broken",
                                        "QuorviSDK/Extra", "QuorviSDK/Styles/Shadow"}));
    EXPECT_EQ(resources.loadJson("QuorviSDK/BootstrapSettings")["AndroidAdsProvider"], "Appodeal");
}

TEST(Resources, AnEntryThatIsNotARegularFileIsAnErrorNamingItAndNoLaterFolderIsRead) {
    TempResources t;
    fs::path second = t.root / "second";
    fs::create_directories(second / "Levels");
    std::ofstream(second / "Levels" / "Level1.json") << "{}";
    std::ofstream(second / "Levels" / "Level2.json") << "{}";
    // A folder that bears the asset's file name blocks the good file of the same name in the
    // second root.
    fs::create_directories(t.root / "Levels" / "Level1.json");
    ASSERT_EQ(::mkfifo((t.root / "Levels" / "Level2.json").c_str(), 0644), 0);
    engine::Resources resources({t.root, second});
    for (const char* path : {"Levels/Level1", "Levels/Level2"}) {
        SCOPED_TRACE(path);
        // Locating already settles on the first root's entry, without looking at what kind of
        // entry it is.
        EXPECT_EQ(resources.locate(path)->parent_path(), t.root / "Levels");
        try {
            resources.loadText(path, ".json");
            FAIL() << "read the next folder's file";
        } catch (const engine::ResourceError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find((t.root / "Levels").string()), std::string::npos) << what;
            EXPECT_NE(what.find(std::string(path) == "Levels/Level1" ? "is a folder"
                                                                     : "is not a regular file"),
                      std::string::npos)
                << what;
        }
    }
}

TEST(Resources, ACopiedExecutableFindsItsOwnResourcesAndNeverTheSourceTree) {
    TempResources t;
    const fs::path prefix = t.root / "prefix";
    const fs::path exe = prefix / "bin" / "boomtown";
    fs::create_directories(exe.parent_path());
    // An empty file is enough, since only its location matters and it is never run.
    std::ofstream(exe) << "";
    EXPECT_TRUE(engine::Resources::defaultRoots(exe).empty()) << "no source path compiled in";

    fs::create_directories(prefix / "share" / "boomtown" / "resources");
    // The result is compared in canonical form because the temporary folder may itself be reached
    // through a link. The folder must exist first, or canonical throws.
    const fs::path installed = fs::canonical(prefix / "share" / "boomtown" / "resources");
    EXPECT_EQ(engine::Resources::defaultRoots(exe), std::vector<fs::path>{installed});
    // Started through a link, the same folder is found.
    fs::create_symlink(exe, t.root / "boomtown-link");
    EXPECT_EQ(engine::Resources::defaultRoots(t.root / "boomtown-link"),
              std::vector<fs::path>{installed});
    // A resources folder beside the executable (a copied-out game) comes first, alone.
    fs::create_directories(prefix / "bin" / "resources");
    // The share folder from the step above still exists, yet only the one beside the executable is
    // returned.
    EXPECT_EQ(engine::Resources::defaultRoots(exe),
              std::vector<fs::path>{fs::canonical(prefix / "bin" / "resources")});

    // This test's own executable lies in the build tree, whose share/boomtown/resources
    // links to the source tree's folder, as an installed game's holds its copy.
    const auto own = engine::Resources::defaultRoots("/proc/self/exe");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.front().filename(), "resources");
    EXPECT_EQ(own.front().parent_path().filename(), "boomtown");
    // The returned path keeps the names from the build tree, as the two checks above show, so both
    // sides are resolved before they are compared.
    EXPECT_EQ(fs::canonical(own.front()), fs::canonical(BOOMTOWN_SOURCE_RESOURCES));
}

}  // namespace

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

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
            FAIL() << path;
        } catch (const engine::ResourceError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST(Resources, PathsThatLeaveTheFolderAreRefused) {
    TempResources t;
    engine::Resources resources({t.root / "QuorviSDK"});
    for (const char* path : {"../QuorviSDK/BootstrapSettings", "/etc/passwd", "",
                             "Styles/../Shadow", "./Styles/Shadow"}) {
        EXPECT_FALSE(engine::Resources::isSafeResourcePath(path)) << path;
        EXPECT_THROW(resources.loadJson(path), engine::ResourceError) << path;
    }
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
    EXPECT_EQ(resources.list("QuorviSDK"),
              (std::vector<std::string>{"QuorviSDK/BootstrapSettings", "QuorviSDK/Broken",
                                        "QuorviSDK/Extra", "QuorviSDK/Styles/Shadow"}));
    EXPECT_EQ(resources.loadJson("QuorviSDK/BootstrapSettings")["AndroidAdsProvider"], "Appodeal");
}

}  // namespace

// The default folders depend only on where the executable is: an installed game
// (<prefix>/bin/boomtown, data in <prefix>/share/boomtown/resources) and a copied-out
// game with its resources beside it both find their data, the copy's first.
TEST(Resources, DefaultRootsAreFoundRelativeToTheExecutable) {
    TempResources t;
    const fs::path prefix = t.root / "prefix";
    const fs::path exe = prefix / "bin" / "boomtown";
    fs::create_directories(exe.parent_path());
    std::ofstream(exe) << "";
    EXPECT_TRUE(engine::Resources::defaultRoots(exe).empty());

    fs::create_directories(prefix / "share" / "boomtown" / "resources");
    const fs::path installed = fs::canonical(prefix / "share" / "boomtown" / "resources");
    EXPECT_EQ(engine::Resources::defaultRoots(exe), std::vector<fs::path>{installed});

    fs::create_directories(prefix / "bin" / "resources");
    const fs::path beside = fs::canonical(prefix / "bin" / "resources");
    EXPECT_EQ(engine::Resources::defaultRoots(exe), (std::vector<fs::path>{beside, installed}));
    // Started through a relative path or a link, the same folders are found.
    const fs::path link = t.root / "boomtown-link";
    fs::create_symlink(exe, link);
    EXPECT_EQ(engine::Resources::defaultRoots(link), (std::vector<fs::path>{beside, installed}));
}

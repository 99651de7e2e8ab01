// Every settings asset reader of the SDK on any bytes, as if they were the asset's
// file: bootstrap settings, runtime assets (with the shipped assets they reference),
// runtime settings, platform profiles, element styles, the text table with its fonts,
// the overlay's assets, and the default pause and rewards templates.
//
// Checked on every input: a text that is not a usable asset fails with a
// SettingsAssetError (never another exception, never a crash), and its message is
// one bounded line with every outside value escaped.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"
#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/ads/rewards/default_rewards_template.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/platform_mapping.h"
#include "sdk/bootstrap/runtime_assets.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/bootstrap/settings_asset_error.h"
#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/modules/pause/default_pause_template.h"
#include "sdk/overlay/element_style.h"
#include "sdk/overlay/localization.h"
#include "sdk/overlay/overlay_assets.h"

namespace {

using namespace vendrik::QuorviGames::CoreModules;
using vendrik::QuorviGames::OverlayService::OverlayAssets;

void require(bool condition) {
    if (!condition) std::abort();
}

engine::Engine& headlessEngine() {
    static engine::Engine engine([] {
        engine::EngineOptions options;
        options.echoLog = false;
        return options;
    }());
    return engine;
}

// Every font is "installed", so the fonts' fall-back is not what decides the outcome.
bool anyFontExists(const std::filesystem::path&) {
    return true;
}

void ignoreWarning(const std::string&) {}

// The error of an unusable asset: one line, bounded, outside values escaped.
void checkMessage(const SettingsAssetError& error) {
    const std::string_view message = error.what();
    require(!message.empty() && message.size() <= 4096);
    for (const char byte : message) require(static_cast<unsigned char>(byte) >= 0x20);
}

// Runs one reader; a SettingsAssetError is the only way it may refuse the asset.
void attempt(const std::function<void()>& read) {
    try {
        read();
    } catch (const SettingsAssetError& error) {
        checkMessage(error);
    }
}

void readEveryWay(const SettingsAssetReader& asset) {
    engine::Engine& engine = headlessEngine();
    quorvi_host::EngineHost& host = quorvi_host::hostOf(engine);
    const vendrik::QuorviGames::Host::IResources& resources = host.Resources();
    attempt([&] { RuntimeSettings::FromAsset(asset); });
    attempt([&] { PlatformMapping::FromAsset(asset); });
    attempt([&] { ElementStyle::FromAsset(asset); });
    attempt([&] {
        const Localization localization =
            Localization::FromAsset(asset, ignoreWarning, anyFontExists);
        for (const LocalizationText& text : localization.Table().Texts()) {
            require(localization.Table()[text.Key()] != nullptr);
        }
    });
    attempt([&] { LocalizationTable::FromAsset(asset); });
    attempt([&] {
        BootstrapSettings settings = BootstrapSettings::FromAsset(asset, resources);
        settings.GetActiveMapping();
    });
    attempt([&] {
        RuntimeAssets assets = RuntimeAssets::FromAsset(asset, resources);
        assets.GetPlatformMapping(vendrik::QuorviGames::Interfaces::PlatformType::Android_Generic);
        OverlayAssets overlay(assets, resources, ignoreWarning, anyFontExists);
    });
    attempt([&] { DefaultPauseTemplate::DefaultAssetTypes().Create(host, asset); });
    attempt([&] { DefaultRewardsTemplate::DefaultAssetTypes().Create(host, asset); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As Resources::loadJson reads an asset file.
    engine::JsonRead read = engine::readJson(text);
    if (!read.value) return 0;
    try {
        const SettingsAssetReader asset("Fuzz/Asset", std::move(*read.value));
        readEveryWay(asset);
    } catch (const SettingsAssetError& error) {
        checkMessage(error);
    }
    return 0;
}

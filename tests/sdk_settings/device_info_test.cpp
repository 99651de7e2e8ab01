// The device-info module: the device type of each runtime platform, and the editor's
// values taken from the runtime settings.

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/modules/engine/engine_device_info.h"
#include "tests/sdk_settings/quiet_engine.h"

namespace {

using namespace vendrik::QuorviGames;
using EngineModules::EngineDeviceInfo;
using foundation::RuntimePlatform;
using Interfaces::DeviceType;

// Checks how a device type is chosen, first through the static platform-and-model table, then
// through EngineDeviceInfo objects built on a live engine. Outside the editor the answers come
// from the host device, which reflects the engine's app state at the moment of the call. Inside
// the editor they come from RuntimeSettings instead. The tests change either source after the
// object is built, so the object must read through to its sources and not keep copies.
TEST(ResolveDeviceType, ByRuntimePlatformAndModel) {
    const struct {
        RuntimePlatform platform;
        const char* model;
        DeviceType expected;
    } cases[] = {
        {RuntimePlatform::LinuxPlayer, "Linux desktop", DeviceType::Computer_Linux},
        {RuntimePlatform::LinuxEditor, "Linux desktop", DeviceType::Computer_Linux},
        {RuntimePlatform::WindowsPlayer, "PC", DeviceType::Computer_Windows},
        {RuntimePlatform::WindowsEditor, "PC", DeviceType::Computer_Windows},
        {RuntimePlatform::OSXPlayer, "MacBookPro18,1", DeviceType::Computer_Mac},
        {RuntimePlatform::OSXEditor, "MacBookPro18,1", DeviceType::Computer_Mac},
        {RuntimePlatform::Android, "Pixel 7", DeviceType::Mobile_Android},
        // The model test only matters on iOS, and is case-sensitive.
        {RuntimePlatform::Android, "iPad look-alike", DeviceType::Mobile_Android},
        {RuntimePlatform::IPhonePlayer, "iPad13,4", DeviceType::Mobile_IPad},
        {RuntimePlatform::IPhonePlayer, "Apple iPad Pro", DeviceType::Mobile_IPad},
        {RuntimePlatform::IPhonePlayer, "iPhone14,2", DeviceType::Mobile_IPhone},
        {RuntimePlatform::IPhonePlayer, "ipad", DeviceType::Mobile_IPhone},
        {RuntimePlatform::IPhonePlayer, "IPAD", DeviceType::Mobile_IPhone},
        {RuntimePlatform::IPhonePlayer, "", DeviceType::Mobile_IPhone},
        {RuntimePlatform::WebGLPlayer, "iPad13,4", DeviceType::Unknown},
        {RuntimePlatform::WebGLPlayer, "", DeviceType::Unknown},
    };
    // The model decides only between the two iOS results: "iPad" found anywhere in it, as in
    // "Apple iPad Pro", gives Mobile_IPad, and anything else, the empty model included, gives
    // Mobile_IPhone.
    for (const auto& c : cases) {
        EXPECT_EQ(EngineDeviceInfo::ResolveDeviceType(c.platform, c.model), c.expected)
            << engine::toString(c.platform) << " / " << c.model;
    }
}

// The settings are left at their defaults, and the expected Linux type holds only where the tests
// themselves run on Linux.
TEST(EngineDeviceInfo, OnLinuxTheHeadlessEngineIsAComputer) {
    engine::Engine engine(sdk_settings_test::QuietEngineOptions());
    const CoreModules::RuntimeSettings settings;
    const EngineDeviceInfo info(settings, quorvi_host::hostOf(engine).Device());
    EXPECT_EQ(info.Type(), DeviceType::Computer_Linux);
    EXPECT_FALSE(info.IsMobile());
}

TEST(EngineDeviceInfo, OutsideTheEditorTheEngineDecides) {
    engine::Engine engine(sdk_settings_test::QuietEngineOptions());
    CoreModules::RuntimeSettings settings;
    // The settings are made to contradict what the engine will report, so an answer taken from
    // them would be Computer_Mac and not mobile, and both checks below would fail.
    settings.SetEditorDeviceType(DeviceType::Computer_Mac);
    settings.SetEditorDeviceIsMobile(false);
    const EngineDeviceInfo info(settings, quorvi_host::hostOf(engine).Device());

    // The info object already exists when these change, so the checks pass only if Type and
    // IsMobile ask the device on each call.
    engine.app().platform = RuntimePlatform::Android;
    engine.app().isMobilePlatform = true;
    EXPECT_EQ(info.Type(), DeviceType::Mobile_Android);
    EXPECT_TRUE(info.IsMobile());

    // Read afresh each time: a web player is Unknown.
    engine.app().platform = RuntimePlatform::WebGLPlayer;
    engine.app().isMobilePlatform = false;
    EXPECT_EQ(info.Type(), DeviceType::Unknown);
    EXPECT_FALSE(info.IsMobile());
}

TEST(EngineDeviceInfo, InsideTheEditorTheSettingsDecide) {
    // The argument true asks for an engine in editor mode, which is what moves the decision from
    // the host to the settings.
    engine::Engine engine(sdk_settings_test::QuietEngineOptions(true));
    CoreModules::RuntimeSettings settings;
    settings.SetEditorDeviceType(DeviceType::Mobile_IPhone);
    settings.SetEditorDeviceIsMobile(true);
    // The object is built after the settings are filled, but it must keep a reference to them: the
    // later setter calls are expected to show through it.
    const EngineDeviceInfo info(settings, quorvi_host::hostOf(engine).Device());
    EXPECT_EQ(info.Type(), DeviceType::Mobile_IPhone);
    EXPECT_TRUE(info.IsMobile());

    // Whatever the host: even an editor reported as running on Android.
    engine.app().platform = RuntimePlatform::Android;
    engine.app().isMobilePlatform = true;
    // Again the two sources disagree: the engine says Android and mobile, the settings say Unknown
    // and not mobile. Only the settings' pair may come back.
    settings.SetEditorDeviceIsMobile(false);
    settings.SetEditorDeviceType(DeviceType::Unknown);
    EXPECT_EQ(info.Type(), DeviceType::Unknown);
    EXPECT_FALSE(info.IsMobile());
}

}  // namespace

/*
 * Tells the game what device it runs on, from the runtime settings inside the editor and from the
 * application's data elsewhere. Both queries test isEditor on each call; outside the editor Type
 * goes on to ResolveDeviceType, which works from its arguments alone.
 */
#include "sdk/modules/engine/engine_device_info.h"

#include "engine/scene/engine.h"

namespace vendrik::QuorviGames::EngineModules {

using Interfaces::DeviceType;

EngineDeviceInfo::EngineDeviceInfo(const CoreModules::RuntimeSettings& runtimeSettings,
                                   engine::Engine& engine)
    : runtimeSettings_(runtimeSettings), application_(engine.app()) {}

// Outside the editor this is the application's own flag and is not derived from Type, so a mobile
// platform without a case below is still mobile while its type is Unknown.
bool EngineDeviceInfo::IsMobile() const {
    return application_.isEditor ? runtimeSettings_.EditorDeviceIsMobile()
                                 : application_.isMobilePlatform;
}

DeviceType EngineDeviceInfo::Type() const {
    return application_.isEditor
               ? runtimeSettings_.EditorDeviceType()
               : ResolveDeviceType(application_.platform, application_.deviceModel);
}

DeviceType EngineDeviceInfo::ResolveDeviceType(engine::RuntimePlatform platform,
                                               std::string_view deviceModel) {
    using engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::OSXEditor:
            return DeviceType::Computer_Mac;
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return DeviceType::Computer_Windows;
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
            return DeviceType::Computer_Linux;
        case RuntimePlatform::Android:
            return DeviceType::Mobile_Android;
        case RuntimePlatform::IPhonePlayer:
            // Both device families arrive as IPhonePlayer, so the model text decides: "iPad8,1"
            // gives Mobile_IPad, while "iPhone12,1" or an empty model gives Mobile_IPhone. The
            // match is case-sensitive.
            return deviceModel.find("iPad") != std::string_view::npos ? DeviceType::Mobile_IPad
                                                                      : DeviceType::Mobile_IPhone;
        default:
            return DeviceType::Unknown;
    }
}

}  // namespace vendrik::QuorviGames::EngineModules

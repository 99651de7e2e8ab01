/*
 * Answers two device questions, each by choosing its source at the time of the call: the runtime
 * settings when the host says it is the editor, the host's own facts otherwise. Nothing is cached,
 * and both references must outlive this object.
 */
#include "sdk/modules/engine/engine_device_info.h"

namespace vendrik::QuorviGames::EngineModules {

using Interfaces::DeviceType;

EngineDeviceInfo::EngineDeviceInfo(const CoreModules::RuntimeSettings& runtimeSettings,
                                   const Host::IDeviceFacts& device)
    : runtimeSettings_(runtimeSettings), device_(device) {}

bool EngineDeviceInfo::IsMobile() const {
    return device_.IsEditor() ? runtimeSettings_.EditorDeviceIsMobile()
                              : device_.IsMobilePlatform();
}

// Taken from the platform, not from the mobile flag IsMobile() reads, so the two answers are
// independent: a mobile device may still be Unknown here.
DeviceType EngineDeviceInfo::Type() const {
    return device_.IsEditor() ? runtimeSettings_.EditorDeviceType()
                              : ResolveDeviceType(device_.Platform(), device_.DeviceModel());
}

DeviceType EngineDeviceInfo::ResolveDeviceType(Host::RuntimePlatform platform,
                                               std::string_view deviceModel) {
    using Host::RuntimePlatform;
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
            // IPhonePlayer with model "iPad8,1" gives Mobile_IPad; "iPhone12,1" or an empty model
            // gives Mobile_IPhone.
            return deviceModel.find("iPad") != std::string_view::npos ? DeviceType::Mobile_IPad
                                                                      : DeviceType::Mobile_IPhone;
        default:
            return DeviceType::Unknown;
    }
}

}  // namespace vendrik::QuorviGames::EngineModules

#pragma once
// The device-info part of the device module: whether the game runs on a phone, and
// which device it is. Inside the editor both come from the runtime settings
// (EditorDeviceIsMobile, EditorDeviceType), whatever the host machine is; otherwise
// from the host's mobile-platform flag and ResolveDeviceType.

#include <string_view>

#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/host/device_facts.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineDeviceInfo final : public Interfaces::IDeviceInfoState {
  public:
    EngineDeviceInfo(const CoreModules::RuntimeSettings& runtimeSettings,
                     const Host::IDeviceFacts& device);

    bool IsMobile() const override;
    Interfaces::DeviceType Type() const override;

    // The device type of a runtime platform: the desktop platforms by system (player
    // or editor alike), Android, iOS as Mobile_IPad when the model text contains
    // "iPad" (exact case) and Mobile_IPhone otherwise, anything else (a web browser)
    // Unknown.
    static Interfaces::DeviceType ResolveDeviceType(Host::RuntimePlatform platform,
                                                    std::string_view deviceModel);

  private:
    const CoreModules::RuntimeSettings& runtimeSettings_;
    const Host::IDeviceFacts& device_;
};

}  // namespace vendrik::QuorviGames::EngineModules

#pragma once
// The device as one module: device info, cursor and browser parts behind IDevice.
// The parts are owned by the module factory and live as long as the SDK.

#include "sdk/bootstrap/interfaces/idevice.h"

namespace vendrik::QuorviGames::CommonModules {

class DeviceFacade final : public Interfaces::IDevice {
  public:
    DeviceFacade(Interfaces::IDeviceInfoState& deviceInfoState,
                 Interfaces::IDeviceCursorState& deviceCursorState,
                 Interfaces::IDeviceBrowser& deviceBrowser)
        : deviceInfoState_(deviceInfoState),
          deviceCursorState_(deviceCursorState),
          deviceBrowser_(deviceBrowser) {}

    bool IsMobile() const override { return deviceInfoState_.IsMobile(); }
    Interfaces::DeviceType Type() const override { return deviceInfoState_.Type(); }

    Interfaces::IDeviceCursorState& DeviceCursorState() const { return deviceCursorState_; }
    Interfaces::IDeviceBrowser& DeviceBrowser() const { return deviceBrowser_; }

  private:
    Interfaces::IDeviceInfoState& deviceInfoState_;
    Interfaces::IDeviceCursorState& deviceCursorState_;
    Interfaces::IDeviceBrowser& deviceBrowser_;
};

}  // namespace vendrik::QuorviGames::CommonModules

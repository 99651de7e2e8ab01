/*
 * Splits the device interface into info, cursor and browser parts and joins them in IDevice, so
 * that code needing one part can depend on that base alone. Of the three, the info part alone
 * declares queries.
 */
#pragma once
// The device, as the game reaches it through QuorviSDK::Device().

#include <string_view>

#include "sdk/bootstrap/interfaces/device_type.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IDeviceInfoState {
  public:
    virtual ~IDeviceInfoState() = default;

    // A friend defined inside the class is hidden from ordinary lookup; a call finds it through
    // its TypeTag argument.
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IDeviceInfoState>) {
        return "vendrik::QuorviGames::Interfaces::IDeviceInfoState";
    }

    // Phone behaviour rather than desktop behaviour.
    virtual bool IsMobile() const = 0;
    virtual DeviceType Type() const = 0;
};

class IDeviceCursorState {
  public:
    virtual ~IDeviceCursorState() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IDeviceCursorState>) {
        return "vendrik::QuorviGames::Interfaces::IDeviceCursorState";
    }
};

class IDeviceBrowser {
  public:
    virtual ~IDeviceBrowser() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IDeviceBrowser>) {
        return "vendrik::QuorviGames::Interfaces::IDeviceBrowser";
    }
};

// The three bases are unrelated, so an IDevice converts to any of them without ambiguity, though
// the resulting addresses may differ.
class IDevice : public IDeviceInfoState, public IDeviceCursorState, public IDeviceBrowser {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IDevice>) {
        return "vendrik::QuorviGames::Interfaces::IDevice";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces

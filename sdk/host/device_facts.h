#pragma once
// Host: what the application knows about the device it runs on: the runtime
// platform, whether that is a mobile platform, the system language, the device model
// text and whether it runs inside the engine's editor (where the SDK simulates
// adverts with pop-ups and takes device facts from its settings).
//
//   if (host.Device().Platform() == Host::RuntimePlatform::Android) ...

#include <string>

#include "foundation/device_facts.h"

namespace vendrik::QuorviGames::Host {

using foundation::RuntimePlatform;
using foundation::SystemLanguage;

class IDeviceFacts {
  public:
    virtual ~IDeviceFacts() = default;
    virtual RuntimePlatform Platform() const = 0;
    virtual bool IsMobilePlatform() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual bool IsEditor() const = 0;
};

}  // namespace vendrik::QuorviGames::Host

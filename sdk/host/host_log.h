#pragma once
// Host: the engine log the SDK writes its lines to, with an informational, a warning
// and an error severity. The SDK hands over finished lines ("QuorviSDK: Version is
// 3.17.13."); the host writes each unchanged.
//
//   host.Log().Write(Host::LogSeverity::Warning, "AppodealAds: Interstitial is not ready.");

#include <string_view>

namespace vendrik::QuorviGames::Host {

enum class LogSeverity { Info, Warning, Error };

class IHostLog {
  public:
    virtual ~IHostLog() = default;
    virtual void Write(LogSeverity severity, std::string_view line) = 0;
};

}  // namespace vendrik::QuorviGames::Host

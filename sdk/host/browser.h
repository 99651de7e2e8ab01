#pragma once
// Host: opening an address in the system browser. Only http and https addresses are
// opened; false when the address was refused or could not be opened.
//
//   host.Browser().OpenUrl("https://example.com/privacy");

#include <string_view>

namespace vendrik::QuorviGames::Host {

class IBrowser {
  public:
    virtual ~IBrowser() = default;
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace vendrik::QuorviGames::Host

#pragma once
// Host: the named receiver a hosting web page calls. The page calls methods by name
// with one text argument on the object "JSCallbacks" (in this engine:
// Engine::sendMessage, from the page's boomtown.send); the host hands each call to the
// receiver the SDK attached.
//
//   bridge.Attach("JSCallbacks", receiver);   // the SDK's web callbacks
//
// Attach makes the named object, kept across scene loads. Receive returns false for
// a method the receiver lacks; an exception it throws becomes one error line and
// the receiver stays usable. Detach removes the object again.

#include <string>
#include <string_view>

namespace vendrik::QuorviGames::Host {

class IWebBridgeReceiver {
  public:
    virtual ~IWebBridgeReceiver() = default;
    virtual bool Receive(std::string_view method, const std::string& argument) = 0;
};

class IWebBridge {
  public:
    virtual ~IWebBridge() = default;
    virtual void Attach(std::string_view objectName, IWebBridgeReceiver& receiver) = 0;
    virtual void Detach(std::string_view objectName) = 0;
};

}  // namespace vendrik::QuorviGames::Host

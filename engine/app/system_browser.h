#pragma once
// Opening an address in the system browser of a desktop: the opener program
// (`xdg-open` on Linux) is started with the address as its one argument, found on the
// PATH and run directly, never through a shell, so nothing in the address is
// interpreted. The program runs on its own; it is not waited for.
//
// Application::openUrl decides which addresses are passed on (http and https only);
// desktop runs set Application::urlOpener to openInSystemBrowser.

#include <string>

namespace engine {

// False when the opener could not be started (or on a platform without one).
bool openInSystemBrowser(const std::string& address, const std::string& opener = "xdg-open");

}  // namespace engine

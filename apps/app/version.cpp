/*
 * Hands out BOOMTOWN_VERSION as a string, so the header's users need no macro.
 */
#include "apps/app/version.h"

namespace boomtown {

std::string gameVersion() {
    return BOOMTOWN_VERSION;
}

}  // namespace boomtown

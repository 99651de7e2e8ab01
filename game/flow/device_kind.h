#pragma once
// The device kind, always asked of the SDK: phone behaviour (touch controls, a free
// cursor) or desktop behaviour (mouse look with a locked, hidden cursor).

#include "sdk/bootstrap/quorvi_sdk.h"

inline bool IsMobileDevice() {
    return vendrik::QuorviGames::QuorviSDK::Device().IsMobile();
}

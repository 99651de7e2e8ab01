#pragma once
// Host: the mouse cursor, its visibility and lock state (None 0, Locked 1, Confined 2).
//
//   bool shown = host.Cursor().Visible();

#include "foundation/device_facts.h"

namespace vendrik::QuorviGames::Host {

using CursorLockMode = foundation::CursorLockMode;

class ICursor {
  public:
    virtual ~ICursor() = default;
    virtual bool Visible() const = 0;
    virtual CursorLockMode LockState() const = 0;
};

}  // namespace vendrik::QuorviGames::Host

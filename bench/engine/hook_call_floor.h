#pragma once
// The floor of any walk that calls one hook per component: a plain loop over a list
// of pointers calling a virtual update through the base, compiled apart from the
// types it calls (as the engine's walk is), so that the compiler cannot see which
// override runs and turn the call into inlined code.
//
//   struct Mine : bench::FloorHook { void update() override { ... } };
//   std::vector<bench::FloorHook*> list = ...;
//   bench::floorPass(list);   // list[i]->update() for each i, in order

#include <vector>

namespace bench {

struct FloorHook {
    FloorHook() = default;
    FloorHook(const FloorHook&) = default;
    FloorHook& operator=(const FloorHook&) = default;
    virtual ~FloorHook();
    virtual void update();
};

// Calls update() of every object of `list` in order.
void floorPass(const std::vector<FloorHook*>& list);

}  // namespace bench

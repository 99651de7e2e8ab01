#include "hook_call_floor.h"

namespace bench {

FloorHook::~FloorHook() = default;

void FloorHook::update() {}

void floorPass(const std::vector<FloorHook*>& list) {
    // By index, the list's size read again after each call: of the plain loops
    // measured on the development machine (a range-for, a list of pointer and flag),
    // the fastest.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->update();
}

}  // namespace bench

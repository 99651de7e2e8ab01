/*
 * Keeps the addresses of a copied tree in a hash set and looks for them in the raw memory of each
 * copied component. The addresses must go in through addOriginal first, since report compares only
 * with what the set holds by then. typeNameOf gives the error line a readable form of the
 * component's runtime type.
 */
#include "engine/scene/copy_check.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

void CopyCheck::addOriginal(const GameObject& object) {
    originals_.insert(&object);
    originals_.insert(&object.transform());
    for (const auto& component : object.components()) originals_.insert(component.get());
}

bool CopyCheck::holdsOriginal(const Component& copy) const {
    // Word by word through the component's storage: a Ref keeps its target's address
    // in place, and components are aligned to a word at least.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&copy);
    // The division drops a tail shorter than a pointer: with 8-byte pointers, 44 bytes give 5
    // words.
    const std::size_t words = copy.storageSize() / sizeof(const void*);
    for (std::size_t i = 0; i < words; ++i) {
        const void* word = nullptr;
        // memcpy reads the bytes as a pointer whatever the field's real type, which a cast and
        // dereference may not do.
        std::memcpy(&word, bytes + i * sizeof(word), sizeof(word));
        if (word != nullptr && originals_.count(word) != 0) return true;
    }
    return false;
}

int CopyCheck::report(Log& log, const std::string& originalName,
                      const std::vector<Component*>& copies) const {
    int found = 0;
    for (const Component* copy : copies) {
        if (!holdsOriginal(*copy)) continue;
        ++found;
        log.error("Copy of '" + originalName + "': " + typeNameOf(*copy) + " on '" +
                  copy->objectName() +
                  "' still points into the template (declare its reference fields with "
                  "refField, or remap them in remapRefs)");
    }
    return found;
}

std::string typeNameOf(const Component& component) {
    const char* raw = typeid(component).name();
    int status = 0;
    // The demangled name is a malloc'd buffer, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

}  // namespace engine

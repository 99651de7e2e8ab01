#pragma once
// The check that a spawned copy cannot point at its template: after a copy's
// references are remapped, no component of the copy may still hold the address of
// an object, transform or component of the copied tree. One that does has a
// reference field that was neither declared with refField nor passed to the
// remapper in remapRefs (or a raw pointer into the scene), and would keep acting
// on the template. Each such component is one error line:
//
//   [error] Copy of 'Tower': Door on 'Door' still points into the template (declare
//           its reference fields with refField, or remap them in remapRefs)
//
// The check reads the bytes of each copied component (its own storage, as large as
// its Cloneable type; references kept in containers on the heap are not seen). It
// runs when EngineOptions::checkCopies is on: in debug builds by default, and in
// the tests.

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Log;

class CopyCheck {
  public:
    // An object of the copied tree: itself, its transform and its components.
    void addOriginal(const GameObject& object);
    // Logs an error for each component of `copies` that still holds an address of
    // the copied tree; returns how many did.
    int report(Log& log, const std::string& originalName,
               const std::vector<Component*>& copies) const;

  private:
    bool holdsOriginal(const Component& copy) const;

    std::unordered_set<const void*> originals_;
};

// The component's type as written in code (namespaces included).
std::string typeNameOf(const Component& component);

}  // namespace engine

#pragma once
// PlacementPreview: what the sandbox's other panels ask of the placing component:
// dropping the half-placed object so that it does not stay in front of a panel.
//
//   if (preview) preview->CancelPreviewObject();
//
// BuildingSystems (building_systems.h) implements it; the sandbox score panel keeps a
// reference of this type, so the score controller and the placing component, which
// reach each other through the blast's freeing path, need not include each other.

#include "engine/scene/component.h"

class PlacementPreview : public engine::Component {
  public:
    // Destroys the preview, if any, and hides the install buttons.
    virtual void CancelPreviewObject() = 0;
};

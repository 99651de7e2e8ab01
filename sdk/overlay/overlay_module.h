#pragma once
// An element of the SDK overlay: something the overlay localizes, lays out from the
// screen size every frame and draws during the GUI pass. Elements start hidden; a
// hidden element draws nothing.

#include <memory>

#include "sdk/core/language_type.h"
#include "sdk/host/immediate_gui.h"
#include "sdk/overlay/responsive_values.h"

namespace engine {
class ImmediateGui;
}

namespace vendrik::QuorviGames::OverlayService {

// Elements draw with the shared style objects of the settings assets, not copies:
// font, size and padding set by an element change the style everyone sees.
using SharedStyle = std::shared_ptr<foundation::GuiStyle>;

// A style of its own that nobody else shares: the engine's empty style, which an
// element draws with until it is localized.
inline SharedStyle EmptyStyle() {
    return std::make_shared<foundation::GuiStyle>();
}

class OverlayModule {
  public:
    virtual ~OverlayModule() = default;
    OverlayModule(const OverlayModule&) = delete;
    OverlayModule& operator=(const OverlayModule&) = delete;

    bool Visible() const { return visible_; }
    // For the overlay service and the elements themselves.
    void SetVisible(bool visible) { visible_ = visible; }

    // Picks texts, styles and fonts for a language.
    virtual void Localize(Interfaces::LanguageType languageType) = 0;
    // Computes rectangles and font sizes for this frame's screen.
    virtual void Recalculate(ResponsiveValues responsiveValues) = 0;
    // Draws during a GUI pass; does nothing while hidden.
    virtual void Draw(Host::IImmediateGui& gui) = 0;

  protected:
    OverlayModule() = default;

  private:
    bool visible_ = false;
};

}  // namespace vendrik::QuorviGames::OverlayService

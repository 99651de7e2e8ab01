#pragma once
// The overlay's layout numbers for one screen size. The overlay is designed on a
// 1080 x 1920 screen; every other screen scales that design by the smaller of its two
// ratios to it, so the design always fits. Rebuilt every frame from the screen size.

#include "sdk/host/immediate_gui.h"

namespace vendrik::QuorviGames::OverlayService {

class ResponsiveValues {
  public:
    static constexpr float designWidth = 1080.0f;
    static constexpr float designHeight = 1920.0f;

    ResponsiveValues() : ResponsiveValues(0.0f, 0.0f) {}
    ResponsiveValues(float screenWidth, float screenHeight);

    float screenWidth() const { return screenWidth_; }
    float screenHeight() const { return screenHeight_; }
    float screenCenterX() const { return screenCenterX_; }
    float screenCenterY() const { return screenCenterY_; }
    float scaleRatio() const { return scaleRatio_; }
    int defaultPadding() const { return defaultPadding_; }
    // Padding on the left, right and bottom; none on top. A new value each call.
    foundation::RectOffset defaultPaddingRect() const {
        return {defaultPadding_, defaultPadding_, 0, defaultPadding_};
    }
    int defaultFontSize() const { return defaultFontSize_; }
    int headerFontSize() const { return headerFontSize_; }
    float baseWidth() const { return baseWidth_; }
    float halfBaseWidth() const { return halfBaseWidth_; }
    float baseHeight() const { return baseHeight_; }
    float baseLeft() const { return baseLeft_; }
    float baseSpacing() const { return baseSpacing_; }

  private:
    float screenWidth_;
    float screenHeight_;
    float screenCenterX_;
    float screenCenterY_;
    float scaleRatio_;
    int defaultPadding_;
    int defaultFontSize_;
    int headerFontSize_;
    float baseWidth_;
    float halfBaseWidth_;
    float baseHeight_;
    float baseLeft_;
    float baseSpacing_;
};

}  // namespace vendrik::QuorviGames::OverlayService

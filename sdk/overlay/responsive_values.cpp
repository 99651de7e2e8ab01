#include "sdk/overlay/responsive_values.h"

#include <algorithm>
#include <cmath>

namespace vendrik::QuorviGames::OverlayService {

// All arithmetic stays in 32-bit floats; padding truncates, font sizes round up.
ResponsiveValues::ResponsiveValues(float screenWidth, float screenHeight)
    : screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      screenCenterX_(screenWidth * 0.5f),
      screenCenterY_(screenHeight * 0.5f),
      scaleRatio_(std::min(screenWidth / designWidth, screenHeight / designHeight)),
      defaultPadding_(static_cast<int>(scaleRatio_ * 25.0f)),
      defaultFontSize_(static_cast<int>(std::ceil(scaleRatio_ * 55.0f))),
      headerFontSize_(static_cast<int>(std::ceil(scaleRatio_ * 75.0f))),
      baseWidth_(scaleRatio_ * 800.0f),
      halfBaseWidth_(baseWidth_ * 0.5f),
      baseHeight_(scaleRatio_ * 200.0f),
      baseLeft_(screenCenterX_ - halfBaseWidth_),
      baseSpacing_(scaleRatio_ * 50.0f) {}

}  // namespace vendrik::QuorviGames::OverlayService

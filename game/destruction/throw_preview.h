#pragma once
// ThrowPreview: shows a new player what letting go of the carried bomb now would do.
//
// While the grab controller carries a body, a dotted line follows the path the body
// would really take if let go now (predictThrow, throw_path.h: straight along the view
// for a body without gravity, which is what a bought bomb is; an arc for a body with
// gravity, which is what a dropped bomb gets), up to a marker where it would first
// hit. A throw too weak to throw (a release that would drop the bomb) shows the drop.
//
// The strength meter shows the speed the throw would give (the impulse over the body's
// mass) against the bomb's contact-speed threshold (ExplosionCol::forceThreshold),
// marked on it; its line says whether the bomb would set off, bounce off, or is not
// armed. The marker, the dots and the meter's fill turn to the armed colour exactly
// when an armed bomb would hit faster than its threshold (the speed at the hit, after
// the flight's damping).
//
// A straight throw flies along the line of sight, so its line and marker lie behind
// the carried bomb: the interface's target frame (brackets with the distance) is drawn
// over the hit point on screen as well, in the marker's colour.
//
// Nothing is shown while nothing is carried. The dots and the marker are made once,
// when the component starts (no allocation per frame).

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/destruction/throw_path.h"

namespace engine {
class Canvas;
class Image;
class Text;
class UiRect;
}  // namespace engine
class ExplosionCol;
class RaycastController;

class ThrowPreview : public engine::Cloneable<ThrowPreview> {
  public:
    static constexpr int kDots = 32;
    static constexpr float kDotSpacing = 0.75f;
    static constexpr float kDotSize = 0.09f;
    static constexpr float kMarkerSize = 0.4f;

    engine::Ref<RaycastController> grab;
    // The meter: its object (shown while carrying), the fill bar (its width follows
    // the speed, up to meterWidth), the threshold mark and the line of text.
    engine::ObjectRef meter;
    engine::Ref<engine::UiRect> meterFill;
    engine::Ref<engine::Image> meterFillImage;
    engine::Ref<engine::UiRect> meterMark;
    engine::Ref<engine::Text> meterLabel;
    float meterWidth = 560;
    // The target frame over the hit point: its rectangle (placed in the canvas's
    // reference pixels), the images tinted with the marker's colour and the distance.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::UiRect> target;
    std::vector<engine::Ref<engine::Image>> targetParts;
    engine::Ref<engine::Text> targetDistance;
    engine::Color armedColor{1.0f, 0.3f, 0.1f, 1};
    engine::Color slowColor{0.85f, 0.9f, 1.0f, 1};

    // What is shown now (for tests and the HUD).
    bool Shown() const { return shown_; }
    const ThrowPath& Path() const { return path_; }
    bool MarkerShown() const;
    engine::Vec3 MarkerPosition() const;
    // The marker shows the armed colour: an armed bomb that would set off.
    bool MarkerArmed() const { return willExplode_; }
    // The meter's value (m/s), its full scale and the threshold marked on it.
    float MeterValue() const { return speed_; }
    float MeterFullScale() const { return fullScale_; }
    float MeterThreshold() const { return threshold_; }
    // The number of path dots shown now.
    int DotsShown() const { return dotsShown_; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void hide();
    void placeDots();
    void paint(engine::Color color);
    void updateMeter(const ExplosionCol* bomb);
    void updateTarget();

    engine::ObjectRef root_;
    std::vector<engine::ObjectRef> dots_;
    engine::ObjectRef marker_;
    ThrowPath path_;
    bool shown_ = false;
    bool willExplode_ = false;
    bool painted_ = false;
    bool paintedArmed_ = false;
    int dotsShown_ = 0;
    float speed_ = 0;
    float fullScale_ = 0;
    float threshold_ = 0;
    // What the label says, so it is rewritten only when it changes.
    int labelSpeed_ = -1;
    int labelState_ = -1;
    int targetMetres_ = -1;
};

/*
 * Each late update turns the carried body's state into a predicted flight and draws it as dots, a
 * marker, a strength meter and a screen frame. The prediction and the decision whether the bomb
 * would explode are stored in members first, because the drawing methods read them from there. The
 * scene objects are created once at start and afterwards only moved, recoloured or switched on and
 * off. When no body is carried, everything is hidden instead.
 */
#include "game/destruction/throw_preview.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/raycast_controller.h"
#include "kits/localization/localization.h"

namespace {

// Stored as an int in labelState_, whose initial -1 matches none of these values, so the first
// label is written whatever the state.
enum LabelState { kDrop, kUnarmed, kTooSlow, kWillExplode };

// Returns the sphere inactive, so nothing shows until a path has been placed. The colour given
// here is a placeholder that paint() replaces.
engine::GameObject& glowingSphere(engine::Engine& engine, const char* name,
                                  engine::GameObject& parent, float size) {
    engine::GameObject& object = engine.createObject(name, &parent);
    object.transform().setLocalScale(engine::Vec3(size));
    engine::Material look = engine::Material::colored(name, engine::Color{1, 1, 1, 1});
    look.emission = 1.0f;  // drawn in its own colour, easy to see in shade and light
    auto& renderer = object.addComponent<engine::MeshRenderer>(engine::MeshKind::Sphere, look);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    object.setActive(false);
    return object;
}

}  // namespace

void ThrowPreview::start() {
    engine::GameObject& root = engine().createObject("ThrowPreview");
    root_ = root;
    dots_.reserve(kDots);
    // dots_ holds exactly kDots entries from here on; placeDots() and hide() index it relying on
    // that.
    for (int i = 0; i < kDots; ++i)
        dots_.emplace_back(glowingSphere(engine(), "Dot", root, kDotSize));
    marker_ = glowingSphere(engine(), "Marker", root, kMarkerSize);
    // Four seconds, the default limit, at a step of 0.02 make 200 steps plus the start point, 201
    // points, which fit without growing.
    path_.points.reserve(static_cast<std::size_t>(256));
    // Nothing counts as shown yet, so this takes the early branch of hide(), which still switches
    // off a meter or target frame that was active in the scene.
    hide();
}

void ThrowPreview::onDestroy() {
    if (engine::GameObject* root = root_.get()) engine().destroy(*root);
}

bool ThrowPreview::MarkerShown() const {
    const engine::GameObject* marker = marker_.get();
    return marker != nullptr && marker->activeSelf();
}

// The marker moves only on a hit, so while it is hidden this still gives its last place. Check
// MarkerShown() before using it.
engine::Vec3 ThrowPreview::MarkerPosition() const {
    const engine::GameObject* marker = marker_.get();
    return marker != nullptr ? marker->transform().position() : engine::Vec3(0);
}

// Cheap to call every frame while nothing is carried: once all is off, only the active flags are
// checked. The label and colour caches are kept, since the texts and materials they describe stay
// as they are.
void ThrowPreview::hide() {
    if (!shown_ && dotsShown_ == 0 && !MarkerShown()) {
        if (engine::GameObject* m = meter.get(); m != nullptr && m->activeSelf())
            m->setActive(false);
        if (engine::UiRect* frame = target.get();
            frame != nullptr && frame->gameObject().activeSelf())
            frame->gameObject().setActive(false);
        return;
    }
    shown_ = false;
    willExplode_ = false;
    // Active dots are always the first dotsShown_ ones, so the rest need no visit.
    for (int i = 0; i < dotsShown_; ++i) dots_[static_cast<std::size_t>(i)]->setActive(false);
    dotsShown_ = 0;
    if (engine::GameObject* marker = marker_.get()) marker->setActive(false);
    if (engine::GameObject* m = meter.get()) m->setActive(false);
    if (engine::UiRect* frame = target.get()) frame->gameObject().setActive(false);
}

void ThrowPreview::lateUpdate() {
    RaycastController* hands = grab.get();
    engine::Rigidbody* body = hands != nullptr ? hands->SelectedRigidbody() : nullptr;
    if (body == nullptr) {
        hide();
        return;
    }
    shown_ = true;
    const ExplosionCol* bomb = body->gameObject().getComponent<ExplosionCol>();
    speed_ = hands->ThrowSpeed();
    // A throw speed of zero means letting go would drop the body, which is then predicted from
    // rest.
    const bool thrown = speed_ > 0;

    ThrowStart from;
    from.position = body->position();
    // Impulse over mass gives the release velocity: an impulse of 30 on a mass of 2 leaves at 15
    // m/s.
    from.velocity = thrown ? hands->ThrowImpulse() / body->mass() : engine::Vec3(0);
    // A thrown body keeps its gravity setting; a dropped one gets gravity.
    from.useGravity = thrown ? body->useGravity() : true;
    engine::PhysicsWorld& physics = engine().system<engine::PhysicsWorld>();
    from.gravity = physics.gravity();
    from.linearDamping = body->linearDamping();
    from.step = engine().time().fixedDeltaTime;
    if (const auto* sphere = body->gameObject().getComponent<engine::SphereCollider>()) {
        const engine::Vec3 scale = body->gameObject().transform().lossyScale();
        // The largest scale axis sets the radius: 0.5 under a scale of (1, 2, 1) becomes 1.
        // Without a sphere collider the radius stays 0 and only the centre's path counts.
        from.radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
    }
    predictThrow(physics, from, path_);

    threshold_ = bomb != nullptr ? bomb->forceThreshold : 0;
    // Compares the speed at the hit, not at release: with a threshold of 8, a throw leaving at 9
    // but arriving at 7.5 does not explode. This must be set before the painting and meter calls
    // below, which read it.
    willExplode_ =
        bomb != nullptr && bomb->isActivate && path_.hit && path_.speedAtEnd > bomb->forceThreshold;

    placeDots();
    if (engine::GameObject* marker = marker_.get()) {
        marker->setActive(path_.hit);
        if (path_.hit) marker->transform().setPosition(path_.hitPoint);
    }
    paint(willExplode_ ? armedColor : slowColor);
    updateMeter(bomb);
    updateTarget();
}

void ThrowPreview::updateTarget() {
    engine::UiRect* frame = target.get();
    if (frame == nullptr) return;
    const engine::Camera* eye = engine::Camera::main(engine());
    const engine::Screen& screen = engine().screen();
    const engine::Vec3 onScreen =
        eye != nullptr && path_.hit ? eye->worldToScreenPoint(path_.hitPoint) : engine::Vec3(0);
    // A depth of zero or less hides the frame. That covers points behind the camera and also the
    // zero vector used when there is no camera or no hit.
    const bool visible = onScreen.z > 0;
    if (frame->gameObject().activeSelf() != visible) frame->gameObject().setActive(visible);
    if (!visible) return;
    const engine::Canvas* layout = canvas.get();
    const float scale = layout != nullptr ? layout->scaleFor(screen.width, screen.height) : 1.0f;
    // Screen pixels become canvas units: at a scale of 2, x = 960 is placed at 480.
    frame->anchoredPosition = engine::Vec2(onScreen.x, onScreen.y) / scale;
    const engine::Color color = willExplode_ ? armedColor : slowColor;
    for (const auto& part : targetParts) {
        if (engine::Image* image = part.get()) image->color = color;
    }
    // The straight distance from the body to the hit, not the length of the arc, rounded to whole
    // metres: 7.6 shows as 8. The first point exists because predictThrow adds the start before
    // anything else.
    const int metres =
        static_cast<int>(std::lround(glm::length(path_.hitPoint - path_.points.front())));
    if (engine::Text* text = targetDistance.get(); text != nullptr && metres != targetMetres_) {
        targetMetres_ = metres;
        text->text = std::to_string(metres) + " m";
    }
    // Set outside the check above, as the colour can change while the distance stays the same.
    if (engine::Text* text = targetDistance.get()) text->color = color;
}

void ThrowPreview::placeDots() {
    // The path's length, then dots at equal spacing along it (wider for long paths).
    float length = 0;
    for (std::size_t i = 1; i < path_.points.size(); ++i)
        length += glm::length(path_.points[i] - path_.points[i - 1]);
    // A path of 48 m gets a spacing of 1.5 and 31 dots; one of 3 m keeps 0.75 and gets three, at
    // 0.75, 1.5 and 2.25.
    const float spacing = std::max(kDotSpacing, length / static_cast<float>(kDots));
    int shown = 0;
    float nextAt = spacing;
    float walked = 0;
    for (std::size_t i = 1; i < path_.points.size() && shown < kDots; ++i) {
        const engine::Vec3 a = path_.points[i - 1];
        const engine::Vec3 b = path_.points[i];
        const float segment = glm::length(b - a);
        // The last dot stops short of the marker, which stands for the hit itself.
        while (segment > 0 && nextAt <= walked + segment && nextAt < length - spacing * 0.5f &&
               shown < kDots) {
            // walked is the path length up to a, so the fraction is how far into this segment the
            // dot lies: 0.6 walked, a segment of 0.3 and a dot due at 0.75 give 0.5. nextAt
            // carries over between segments, which keeps the spacing even across short ones.
            const engine::Vec3 at = a + (b - a) * ((nextAt - walked) / segment);
            engine::GameObject& dot = *dots_[static_cast<std::size_t>(shown)];
            dot.transform().setPosition(at);
            if (!dot.activeSelf()) dot.setActive(true);
            ++shown;
            nextAt += spacing;
        }
        walked += segment;
    }
    // Switches off what the previous, longer path left on; a path with more dots than before skips
    // this loop.
    for (int i = shown; i < dotsShown_; ++i) dots_[static_cast<std::size_t>(i)]->setActive(false);
    dotsShown_ = shown;
}

void ThrowPreview::paint(engine::Color color) {
    const bool armed = willExplode_;
    // Materials are touched only when the armed state flips, or on the first call through
    // painted_. A colour changed while the state stays the same is not picked up until the next
    // flip.
    if (painted_ && paintedArmed_ == armed) return;
    painted_ = true;
    paintedArmed_ = armed;
    for (const auto& dot : dots_) {
        if (auto* r = dot->getComponent<engine::MeshRenderer>()) r->material.color = color;
    }
    if (engine::GameObject* marker = marker_.get()) {
        if (auto* r = marker->getComponent<engine::MeshRenderer>()) r->material.color = color;
    }
}

void ThrowPreview::updateMeter(const ExplosionCol* bomb) {
    // The phone's strength has an upper bound; the desktop's does not, so its meter
    // runs to twice the threshold (a faster throw fills it).
    const float bound = grab ? grab->MaxThrowSpeed() : 0;
    // An unbounded throw with a threshold of 12 gets a scale of 24, so the mark sits in the
    // middle. The minimum of 1 keeps the divisions below valid when the threshold is 0, as it is
    // for a body that is no bomb.
    fullScale_ = bound > 0 ? bound : std::max(1.0f, threshold_ * 2);
    engine::GameObject* box = meter.get();
    if (box == nullptr) return;
    if (!box->activeSelf()) box->setActive(true);
    const float fraction = std::clamp(speed_ / fullScale_, 0.0f, 1.0f);
    if (engine::UiRect* fill = meterFill.get()) fill->sizeDelta.x = meterWidth * fraction;
    if (engine::Image* image = meterFillImage.get())
        image->color = speed_ > threshold_ ? armedColor : slowColor;
    if (engine::UiRect* mark = meterMark.get()) {
        const float at = std::clamp(threshold_ / fullScale_, 0.0f, 1.0f);
        mark->anchoredPosition.x = meterWidth * at;
    }

    LabelState state = kDrop;
    if (speed_ > 0) {
        if (bomb != nullptr && !bomb->isActivate) {
            state = kUnarmed;
        } else {
            state = willExplode_ ? kWillExplode : kTooSlow;
        }
    }
    const int rounded = static_cast<int>(std::lround(speed_));
    engine::Text* label = meterLabel.get();
    // Compares the rounded speed, so small changes within the same whole number do not rebuild the
    // text.
    if (label == nullptr || (rounded == labelSpeed_ && state == labelState_)) return;
    labelSpeed_ = rounded;
    labelState_ = state;
    auto& words = kits::localization::Localization::of(engine());
    const bool phone = grab && grab->isMobile;
    switch (state) {
        case kDrop:
            label->text =
                words.translation(phone ? "LevelThrowDropPhone" : "LevelThrowDropDesktop");
            break;
        case kUnarmed:
            label->text =
                std::to_string(rounded) + " m/s  " + words.translation("LevelThrowUnarmed");
            break;
        case kTooSlow:
            label->text =
                std::to_string(rounded) + " m/s  " + words.translation("LevelThrowTooSlow");
            break;
        case kWillExplode:
            label->text =
                std::to_string(rounded) + " m/s  " + words.translation("LevelThrowExplodes");
            break;
    }
}

// Lists the references that are set from outside; a new one must be added here too. root_, dots_
// and marker_ are left out because start() fills them.
void ThrowPreview::remapRefs(const engine::RefRemapper& remap) {
    remap(grab);
    remap(meter);
    remap(meterFill);
    remap(meterFillImage);
    remap(meterMark);
    remap(meterLabel);
    remap(canvas);
    remap(target);
    remap(targetParts);
    remap(targetDistance);
}

#pragma once
// Camera: a perspective view from its object's transform, looking along the
// object's forward (+z) direction with its up (+y) direction up and its right (+x)
// direction to the right of the picture.
//
//   auto& cam = engine.createObject("Main Camera").addComponent<engine::Camera>();
//   cam.gameObject().setTag(engine::Camera::kMainCameraTag);
//   engine::Camera* main = engine::Camera::main(engine);   // may be nullptr
//   engine::Ray ray = main->screenPointToRay(engine.input().mousePosition());
//
// Screen points are in pixels with the origin at the top left and y growing down,
// the same convention as Input::mousePosition() and the interface.
//
// A camera shaker moves the picture, not the object: it writes shakeOffset (in the
// camera's own axes) and shakeEulerDegrees, which the view, the rays and the
// projections below all include, so what is clicked is what is seen.

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Engine;

class Camera : public Cloneable<Camera> {
  public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    // The scene's look (colours in sRGB). The sky drawn behind the scene: zenith and
    // horizon colours, with the main light's sun in it.
    Color skyTop{0.32f, 0.52f, 0.85f, 1};
    Color skyHorizon{0.80f, 0.87f, 0.95f, 1};
    // Distance fog into the sky behind each surface (so far ground melts into the
    // horizon), easing in from fogStart (none) to fogEnd (only fog), in metres;
    // fogEnd <= fogStart: no fog.
    float fogStart = 40.0f;
    float fogEnd = 320.0f;
    // Brightness of the whole picture before it is encoded for the screen.
    float exposure = 1.0f;
    // Written by a camera shaker; zero when the camera is still.
    Vec3 shakeOffset{0};
    Vec3 shakeEulerDegrees{0};

    // The main camera: the first enabled camera on an active object tagged
    // "MainCamera"; when none is tagged, the first enabled camera; else nullptr.
    static Camera* main(Engine& engine);

    // Where the picture is taken from, shake included.
    Vec3 viewPosition() const;
    Quat viewRotation() const;
    // World to eye space (OpenGL convention: the eye looks down its -z axis).
    Mat4 viewMatrix() const;
    // Eye to clip space for a picture `aspect` = width / height wide.
    Mat4 projectionMatrix(float aspect) const;

    // A ray from the near plane through a screen point, for a screen of the given
    // size or of the engine's current screen.
    Ray screenPointToRay(Vec2 pixel, Vec2 screenSize) const;
    Ray screenPointToRay(Vec2 pixel) const;
    // A world point on the screen: x and y in pixels (top-left origin), z the
    // distance in front of the camera along its forward direction (negative: behind).
    Vec3 worldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    Vec3 worldToScreenPoint(Vec3 world) const;

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

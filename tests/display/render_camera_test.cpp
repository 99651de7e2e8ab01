/*
 * Checks which camera counts as the main one and that picture and picking rays describe the same
 * view. The fixture builds an engine with a 1280 by 720 screen, and each test adds cameras to it
 * and compares their matrices, rays and screen points. Rays turn pixels into world directions and
 * worldToScreenPoint goes the other way, so several tests send a point through both. Shake has to
 * enter both paths alike while the object's transform stays as it was.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace {

using engine::Camera;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() {
        engine::EngineOptions options;
        options.echoLog = false;
        options.width = 1280;
        options.height = 720;
        engine_ = std::make_unique<engine::Engine>(options);
    }
    Camera& makeCamera(const std::string& name, bool tagged) {
        engine::GameObject& o = engine_->createObject(name);
        if (tagged) o.setTag(std::string(Camera::kMainCameraTag));
        return o.addComponent<Camera>();
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(CameraTest, MainCameraPrefersTheTaggedOneAndSkipsDisabledCameras) {
    EXPECT_EQ(Camera::main(*engine_), nullptr);
    Camera& first = makeCamera("First", false);
    EXPECT_EQ(Camera::main(*engine_), &first);  // untagged, but the only one
    Camera& tagged = makeCamera("Tagged", true);
    EXPECT_EQ(Camera::main(*engine_), &tagged);
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(*engine_), &first);
    tagged.setEnabled(true);
    tagged.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(*engine_), &first);
    // Active again before it is destroyed, so that the fallback to the first camera can only come
    // from the destruction.
    tagged.gameObject().setActive(true);
    engine_->destroy(tagged.gameObject());
    engine_->step();
    EXPECT_EQ(Camera::main(*engine_), &first);
}

TEST_F(CameraTest, ScreenRaysAndScreenPointsAreInverse) {
    Camera& cam = makeCamera("Cam", true);
    cam.transform().setPosition(Vec3(3, 5, -7));
    cam.transform().lookAt(Vec3(0, 1, 2));
    const Vec2 screen(1280, 720);
    // The centre alone would pass even with a flipped or swapped axis; the corners and the
    // lopsided points would not.
    const Vec2 pixels[] = {{640, 360}, {0, 0}, {1279, 719}, {100, 650}, {1200, 20}};
    for (Vec2 p : pixels) {
        engine::Ray ray = cam.screenPointToRay(p, screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Every point along one ray belongs to the same pixel, so the distance may change back.z
        // but not x or y.
        for (float d : {1.0f, 10.0f, 250.0f}) {
            Vec3 back = cam.worldToScreenPoint(ray.getPoint(d), screen);
            EXPECT_NEAR(back.x, p.x, 0.05f) << "pixel " << p.x << "," << p.y << " at " << d;
            EXPECT_NEAR(back.y, p.y, 0.05f) << "pixel " << p.x << "," << p.y << " at " << d;
            EXPECT_GT(back.z, 0.0f);
        }
    }
    engine::Ray centre = cam.screenPointToRay(screen * 0.5f, screen);
    EXPECT_NEAR(glm::dot(centre.direction, cam.transform().forward()), 1.0f, 1e-5f);
    // Pixels grow right and down: the top-left ray leans up and to the camera's left.
    engine::Ray corner = cam.screenPointToRay(Vec2(0, 0), screen);
    EXPECT_LT(glm::dot(corner.direction, cam.transform().right()), 0.0f);
    EXPECT_GT(glm::dot(corner.direction, cam.transform().up()), 0.0f);
}

TEST_F(CameraTest, ViewAndProjectionPutTheCameraRightOnTheRightOfThePicture) {
    Camera& cam = makeCamera("Cam", true);
    cam.transform().setPosition(Vec3(0, 2, -10));
    // A turned camera keeps its right and forward apart from the world axes, so mixing up the two
    // would show.
    cam.transform().setEulerAngles(Vec3(0, 30, 0));
    const Mat4 viewProjection = cam.projectionMatrix(16.0f / 9.0f) * cam.viewMatrix();
    auto ndc = [&](Vec3 world) {
        glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        // The perspective divide: dividing by w brings visible points into the range -1 to 1.
        return Vec3(clip) / clip.w;
    };
    Vec3 ahead = cam.transform().position() + cam.transform().forward() * 5.0f;
    Vec3 centre = ndc(ahead);
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    // One unit aside at distance 5 lands at about 1 / (5 * tan 30° * 16/9) = 0.19 across, and one
    // unit up at about 0.35, both clear of the 0.1 limit.
    EXPECT_GT(ndc(ahead + cam.transform().right()).x, 0.1f);
    EXPECT_GT(ndc(ahead + cam.transform().up()).y, 0.1f);
    // Nearer points get smaller depth values.
    EXPECT_LT(ndc(cam.transform().position() + cam.transform().forward() * 2.0f).z, centre.z);
}

TEST_F(CameraTest, ShakeMovesThePictureAndTheRaysButNotTheObject) {
    Camera& cam = makeCamera("Cam", true);
    cam.transform().setPosition(Vec3(0, 1, 0));
    const Vec2 screen(1280, 720);
    engine::Ray still = cam.screenPointToRay(screen * 0.5f, screen);
    cam.shakeOffset = Vec3(0.5f, 0, 0);
    cam.shakeEulerDegrees = Vec3(0, 10, 0);
    engine::Ray shaken = cam.screenPointToRay(screen * 0.5f, screen);
    EXPECT_NEAR(shaken.origin.x - still.origin.x, 0.5f, 0.05f);
    // The unshaken camera looks along +z, so a yaw of 10 degrees gives x = sin 10° = 0.17.
    EXPECT_GT(shaken.direction.x, 0.1f);  // yawed 10 degrees to the right
    EXPECT_EQ(cam.transform().position(), Vec3(0, 1, 0));
    EXPECT_NE(cam.viewMatrix(), glm::inverse(cam.transform().localToWorldMatrix()));
    // The shaken picture and the shaken rays agree.
    Vec3 p = shaken.getPoint(20.0f);
    // If the rays shook but the picture did not, this point would land more than 100 pixels right
    // of the centre.
    Vec3 s = cam.worldToScreenPoint(p, screen);
    EXPECT_NEAR(s.x, 640, 0.05f);
    EXPECT_NEAR(s.y, 360, 0.05f);
}

TEST_F(CameraTest, RaysFollowTheEngineScreenSize) {
    Camera& cam = makeCamera("Cam", true);
    engine_->screen().width = 400;
    engine_->screen().height = 400;
    // Without a size argument the ray uses the engine's current screen. Were 1280 still in use, x
    // = 400 would lie left of the centre and the angle would be negative.
    engine::Ray right = cam.screenPointToRay(Vec2(400, 200));
    // Square screen, 60 degrees vertical: the right edge is 30 degrees off the axis.
    EXPECT_NEAR(glm::degrees(std::atan2(right.direction.x, right.direction.z)), 30.0f, 0.01f);
}

}  // namespace

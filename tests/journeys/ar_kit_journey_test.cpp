#include <chrono>
#include <filesystem>
#include <memory>

#include "journey.h"
#include "platform/ar/camera_image_renderer.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// The AR kit in the real app, on the baked camera film: a box stands on the globe page where
// the camera picture shows it, at every screen shape.
class ArKitJourney : public Journey {
 protected:
  static void Build(Scene& scene) {
    Object& eye = scene.Create("ARCamera");
    Camera& camera = eye.Add<Camera>();
    Object& root = scene.Create("ARSession");
    Session& session = root.Add<Session>();
    session.arCamera = &camera;
    ImageTracker& images = scene.Create("ImageTracker", &root).Add<ImageTracker>();
    scene.Create("Sun").Add<Light>();
    Object& page = scene.Create("Globe");
    auto& target = page.Add<ImageTargetController>();
    target.resource = "Textures/AR/Globe";
    target.SetTracker(&images);
    // A box on the page, its bottom on the paper (the printed side faces −z).
    Object& box = scene.Create("Box", &page);
    box.transform().SetLocalPosition({0, 0, -0.1f});
    auto& drawn = box.Add<MeshRenderer>();
    drawn.mesh = std::make_shared<Mesh>(Box({0.3f, 0.3f, 0.2f}));
    drawn.material = Material::Make(MaterialKind::Lit);
    drawn.material->SetColor(Color::Hex(0xFFC43D));
    BuildCameraBackground(scene, session);
  }
};

TEST_F(ArKitJourney, ABoxStandsOnThePictureWhereTheCameraShowsIt) {
  if (!std::filesystem::exists("ar/sample.mp4")) GTEST_SKIP() << "the AR film is not baked";
  for (auto [size, name] : {std::pair{"1920x1080", "16x9"}, std::pair{"1600x1200", "4x3"},
                            std::pair{"2400x1080", "20x9"}}) {
    SCOPED_TRACE(size);
    settings.camera = "ar/sample.mp4";
    Open(size);
    app->world().RegisterScene("ARKitCheck", Build);
    Do("load ARKitCheck");
    auto* target = app->world().FindFirst<ImageTargetController>();
    auto* session = app->world().FindFirst<Session>();
    ASSERT_TRUE(target && session);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!target->isTracked() && std::chrono::steady_clock::now() < deadline) Do("wait 0.05");
    ASSERT_TRUE(target->isTracked());
    Do("wait 1");
    // Stop the film and let the tracker catch up, so that the picture and the pose agree.
    session->SetPaused(true);
    while (!session->settled() && std::chrono::steady_clock::now() < deadline) Do("wait 0.02");
    ASSERT_TRUE(session->settled());
    ASSERT_TRUE(target->isTracked());
    Shot("ar-kit-box-on-globe-page-" + std::string(name));

    // The page's centre in the camera picture, taken to the screen as the backdrop crops it
    // (where its diagonals cross: perspective moves it off the corners' mean)...
    const auto& c = target->lastSighting().corners;
    Vec2 d1 = c[2] - c[0], d2 = c[3] - c[1], gap = c[1] - c[0];
    float along = (gap.x * d2.y - gap.y * d2.x) / (d1.x * d2.y - d1.y * d2.x);
    Vec2 centre = c[0] + d1 * along;
    Vec2 screen = app->world().screenSize();
    Vec2 frame{static_cast<float>(session->pinhole().width),
               static_cast<float>(session->pinhole().height)};
    float scale = std::max(screen.x / frame.x, screen.y / frame.y);
    Vec2 on_screen{(centre.x - frame.x / 2) * scale + screen.x / 2,
                   screen.y / 2 - (centre.y - frame.y / 2) * scale};
    // ... is where the scene camera draws the page's centre.
    Camera* camera = app->world().FindFirst<Camera>();
    Vec3 drawn = camera->WorldToScreenPoint(target->transform().position());
    EXPECT_GT(drawn.z, 0);
    EXPECT_LT(glm::length(Vec2(drawn) - on_screen), 3.f * scale);
    driver.reset();
    app.reset();
  }
}

}  // namespace
}  // namespace geo

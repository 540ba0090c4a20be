// A small scene drawn through the world's drawing system and read back. With GEO_SCENE_DEMO set
// to a file name the picture is saved there as PNG, for a person to look at.
#include "platform/render/scene_renderer.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

constexpr int kWidth = 640, kHeight = 360;  // a canvas scale of 1/3
const Color kBackground = Color::Hex(0x0A1630);
const Color kCard = Color::Hex(0x1A335E);
const Color kAccent = Color::Hex(0xFFC43D);

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }
bool Near(Color a, Color b, float tolerance = 0.04f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// x and y from the bottom left, as drawing counts them.
Color PixelAt(const Picture& picture, float x, float y) {
  return picture.Get(static_cast<int>(x), picture.height - 1 - static_cast<int>(y));
}

class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = Window::Open({.width = kWidth, .height = kHeight, .vsync = false});
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
    world_ = std::make_unique<World>();
    const PixelSize size = window_->DrawableSize();
    world_->SetScreenSize({size.width, size.height});
    drawing_ = &world_->Service<SceneRenderer>();
    drawing_->SetWindow(window_.get());
    // A red picture by resource path, with its mips baked beside it.
    folders_.Put("assets/Resources/Textures/Red.png",
                 EncodePng(Picture(8, 8, Color::Hex(0xE04030))));
    folders_.Put("assets/Resources/Textures/Red.mips.png",
                 EncodePng(Picture(7, 4, Color::Hex(0xE04030))));
    Build();
  }

  void TearDown() override {
    world_.reset();
    window_.reset();
  }

  Object& Make(std::string name, Object* parent = nullptr) {
    return world_->activeScene().Create(std::move(name), parent);
  }

  Object& Panel(std::string name, Object& parent, Vec2 size, Vec2 position, Color color) {
    Object& object = Make(std::move(name), &parent);
    object.MakeRect().Place({0, 0}, size, position);
    object.rect()->pivot = {0, 0};
    object.Add<Image>().color = color;
    return object;
  }

  void Build() {
    Object& camera_object = Make("Main Camera");
    camera_object.transform().SetPosition({0, 0, -5});
    camera = &camera_object.Add<Camera>();
    camera->cullingMask = ~(1u << 5);

    Object& sun = Make("Sun");  // shining along +z, from behind the camera
    sun.Add<Light>();

    sphere = &Make("Sphere");
    sphere->transform().SetPosition({2.5f, -0.5f, 0});
    auto& globe = sphere->Add<MeshRenderer>();
    globe.mesh = std::make_shared<Mesh>(UvSphere(32, 48));
    globe.material = Material::Make(MaterialKind::Lit);
    globe.material->SetTexture("Textures/Red");

    hidden = &Make("Hidden");
    hidden->layer = 5;
    hidden->transform().SetPosition({2.5f, 1.8f, 0});
    auto& box = hidden->Add<MeshRenderer>();
    box.mesh = std::make_shared<Mesh>(Box({0.8f, 0.8f, 0.8f}));
    box.material = Material::Make(MaterialKind::Unlit);
    box.material->SetColor(Color::Hex(0x3DCB7F));

    Object& root = Make("Canvas");
    root.Add<Canvas>();
    // In canvas units of 1/3 pixel: the card is 300 × 210 pixels with 32-pixel corners.
    card = &Panel("Card", root, {900, 630}, {96, 150}, kCard);
    auto& card_image = *card->Get<Image>();
    card_image.SetRadius(96);
    card_image.borderWidth = 6;
    card_image.borderColor = Color::Hex(0x2F5590);
    card->Add<Mask>();
    // Runs out past the card's right edge, where the card's clip must hide it.
    stripe = &Panel("Stripe", *card, {1200, 60}, {300, 60}, kAccent);
    Object& button = Panel("Button", *card, {360, 132}, {60, 420}, Color::Hex(0x22406F));
    button.Add<Button>();
    label = &Make("Label", &button);
    label->MakeRect().Fill();
    auto& text = label->Add<Text>();
    text.text = "开始学习";
    text.fontSize = 54;
    text.bold = true;
    text.color = Color::Hex(0xF4F8FF);
    text.alignment = TextAlign::Centre;
    missing = &Panel("Missing", *card, {120, 120}, {600, 420}, Color::White());
    missing->Get<Image>()->source.path = "Icons/no-such-icon";
  }

  // An unlit square facing the camera, blending at half strength.
  Object& Pane(std::string name, Vec3 position, Color color) {
    Object& object = Make(std::move(name));
    object.transform().SetPosition(position);
    auto& pane = object.Add<MeshRenderer>();
    pane.mesh = std::make_shared<Mesh>(Quad({0.8f, 0.8f}));
    pane.material = Material::Make(MaterialKind::Unlit);
    pane.material->SetColor(color.WithAlpha(0.5f));
    pane.material->SetState(AlphaState());
    return object;
  }
  Vec2 PixelOf(Vec3 world) { return Vec2(camera->WorldToScreenPoint(world)); }

  // A frame, and another once the pictures it asked for are decoded.
  Picture Draw() {
    world_->Step(1 / 60.f);
    if (drawing_->FinishLoading()) world_->Step(1 / 60.f);
    return drawing_->Screenshot();
  }
  Rect PixelsOf(const Object& object) { return world_->Service<UiSystem>().NodeOf(object)->pixels; }

  testing::ScratchFolders folders_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<World> world_;
  SceneRenderer* drawing_ = nullptr;
  Camera* camera = nullptr;
  Object *sphere = nullptr, *hidden = nullptr, *card = nullptr, *stripe = nullptr, *label = nullptr,
         *missing = nullptr;
};

TEST_F(SceneRendererTest, DrawsTheSphereWhereTheCameraProjectsIt) {
  const Picture shot = Draw();
  if (const char* file = std::getenv("GEO_SCENE_DEMO")) {
    ASSERT_TRUE(drawing_->SaveScreenshot(file));
  }
  const Vec3 centre = camera->WorldToScreenPoint(sphere->transform().position());
  const Vec3 rim = camera->WorldToScreenPoint(sphere->transform().position() + Vec3(1, 0, 0));
  const float radius = rim.x - centre.x;
  ASSERT_GT(radius, 20);
  // Lit from the camera's side and red from its picture in the middle; the backdrop just
  // outside its rim, on both sides.
  const Color middle = PixelAt(shot, centre.x, centre.y);
  EXPECT_GT(middle.r, 0.6f);
  EXPECT_GT(middle.r, middle.g * 2);
  // Off the axis, perspective stretches it sideways a little.
  EXPECT_TRUE(Near(PixelAt(shot, centre.x + radius * 1.4f, centre.y), kBackground));
  EXPECT_TRUE(Near(PixelAt(shot, centre.x - radius * 1.4f, centre.y), kBackground));
  EXPECT_TRUE(Near(PixelAt(shot, centre.x, centre.y + radius * 1.2f), kBackground));
  EXPECT_FALSE(Near(PixelAt(shot, centre.x + radius * 0.85f, centre.y), kBackground));
}

TEST_F(SceneRendererTest, ABackdropCanvasLiesUnderTheSceneAndTheOthersOverIt) {
  Object& back = Make("Backdrop");
  back.Add<Canvas>().sortingOrder = -1;
  Image& backdrop = back.Add<Image>();
  backdrop.color = Color::Hex(0x14305C);
  backdrop.gradient = true;
  backdrop.bottomColor = Color::Hex(0x0A1630);
  const Picture shot = Draw();
  EXPECT_TRUE(Near(PixelAt(shot, 2, kHeight - 2), Color::Hex(0x14305C)));
  EXPECT_TRUE(Near(PixelAt(shot, 2, 1), Color::Hex(0x0A1630)));
  const Vec3 centre = camera->WorldToScreenPoint(sphere->transform().position());
  EXPECT_GT(PixelAt(shot, centre.x, centre.y).r, 0.6f);
  const Rect c = PixelsOf(*card);
  EXPECT_TRUE(Near(PixelAt(shot, c.x + 40, c.y + 100), kCard));
}

TEST_F(SceneRendererTest, ASurfaceWaitsForItsPictureAndShowsOnTheFrameAfterItIsDecoded) {
  world_->Step(1 / 60.f);
  const Vec3 centre = camera->WorldToScreenPoint(sphere->transform().position());
  const Color before = PixelAt(drawing_->Screenshot(), centre.x, centre.y);
  EXPECT_LT(before.g, 0.3f);  // no picture yet: the background shows, not a white sphere
  ASSERT_TRUE(drawing_->FinishLoading());
  EXPECT_TRUE(world_->changed());
  world_->Step(1 / 60.f);
  const Color after = PixelAt(drawing_->Screenshot(), centre.x, centre.y);
  EXPECT_GT(after.r, after.g * 2);
}

// The globe's kinds of material through the scene: the sun from the left lights the day side,
// city lights show on the night side, the atmosphere brightens the rim, stars fill the sky.
TEST_F(SceneRendererTest, TheGlobeIsLitByTheSunWithNightLightsAnAtmosphereAndStars) {
  world_->FindObject("Sun")->transform().SetEulerAngles({0, 90, 0});  // shining along +x
  auto picture = [](std::uint32_t rgb) {
    return std::make_shared<Texture>(Picture(8, 4, Color::Hex(rgb)));
  };
  auto earth = Material::Make(MaterialKind::Earth);
  earth->SetTexture(picture(0x1B4F8C));
  earth->SetTexture(picture(0xFFD27A), TextureSlot::Night);
  sphere->Get<MeshRenderer>()->material = earth;
  Object& air = Make("Atmosphere", sphere);
  air.transform().SetLocalScale(1.06f);
  auto& halo = air.Add<MeshRenderer>();
  halo.mesh = sphere->Get<MeshRenderer>()->mesh;
  halo.material = Material::Make(MaterialKind::Atmosphere);
  halo.material->SetFloat("strength", 2);

  const Vec3 star_direction = Normalized({-0.3f, 0.4f, 1});
  MeshData sky;
  sky.vertices.push_back({.position = star_direction * 50.f, .uv = {8, 0}});
  auto& stars = Make("Stars").Add<MeshRenderer>();
  stars.mesh = std::make_shared<Mesh>(sky);
  stars.material = Material::Make(MaterialKind::Stars);

  const Picture shot = Draw();
  if (const char* file = std::getenv("GEO_GLOBE_DEMO")) {
    ASSERT_TRUE(drawing_->SaveScreenshot(file));
  }
  const Vec3 centre = camera->WorldToScreenPoint(sphere->transform().position());
  const float r =
      camera->WorldToScreenPoint(sphere->transform().position() + Vec3(0, 1, 0)).y - centre.y;
  const Color day = PixelAt(shot, centre.x - r * 0.5f, centre.y);
  const Color night = PixelAt(shot, centre.x + r * 0.6f, centre.y);
  EXPECT_GT(day.b, day.r + 0.1f);
  EXPECT_GT(night.r, night.b + 0.2f);

  const Vec2 sky_point = PixelOf(camera->transform().position() + star_direction * 100.f);
  EXPECT_GT(Brightness(PixelAt(shot, sky_point.x, sky_point.y)), 0.7f);

  // Near the sunlit top edge of the planet, the atmosphere adds light.
  const Vec2 above{centre.x - r * 0.3f, centre.y + r * 0.9f};
  halo.SetEnabled(false);
  const Color bare = PixelAt(Draw(), above.x, above.y);
  EXPECT_GT(Brightness(PixelAt(shot, above.x, above.y)), Brightness(bare) + 0.2f);
}

TEST_F(SceneRendererTest, MeshesOutsideTheViewAreNotDrawnAtAll) {
  (void)Draw();
  const int calls = drawing_->lastDrawCalls();
  const MeshRenderer& globe = *sphere->Get<MeshRenderer>();
  auto another = [&](Vec3 position, float scale) {
    Object& object = Make("Another");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& copy = object.Add<MeshRenderer>();
    copy.mesh = globe.mesh;
    copy.material = globe.material;
  };
  // Behind the camera, and far off to the side.
  another({0, 0, -10}, 1);
  another({40, 0, 0}, 1);
  (void)Draw();
  EXPECT_EQ(drawing_->lastDrawCalls(), calls);
  // Its middle is off screen, but its edge reaches into it.
  another({9, 0, 0}, 5);
  (void)Draw();
  EXPECT_EQ(drawing_->lastDrawCalls(), calls + 1);
}

TEST_F(SceneRendererTest, ALayerOutsideTheCullingMaskIsNotDrawn) {
  const Vec3 at = camera->WorldToScreenPoint(hidden->transform().position());
  EXPECT_TRUE(Near(PixelAt(Draw(), at.x, at.y), kBackground));
  camera->cullingMask = ~0u;
  world_->MarkChanged();
  EXPECT_TRUE(Near(PixelAt(Draw(), at.x, at.y), Color::Hex(0x3DCB7F)));
}

TEST_F(SceneRendererTest, TheCardIsRoundedItsLabelLightAndItsClipHidesWhatRunsOut) {
  const Picture shot = Draw();
  const Rect c = PixelsOf(*card);
  EXPECT_TRUE(Near(PixelAt(shot, c.x + 40, c.y + 100), kCard));
  // The corner's own pixel is backdrop; a corner radius in along the edge it is card.
  EXPECT_TRUE(Near(PixelAt(shot, c.x + 2, c.y + 2), kBackground));
  EXPECT_TRUE(Near(PixelAt(shot, c.x + c.width - 3, c.y + c.height - 3), kBackground));
  EXPECT_TRUE(Near(PixelAt(shot, c.x + 33, c.y + 5), kCard, 0.08f));

  const Rect l = PixelsOf(*label);
  float lightest = 0;
  for (float y = l.y; y < l.y + l.height; ++y) {
    for (float x = l.x; x < l.x + l.width; ++x) {
      lightest = std::max(lightest, Brightness(PixelAt(shot, x, y)));
    }
  }
  EXPECT_GT(lightest, 0.9f);

  const Rect s = PixelsOf(*stripe);
  const float mid_y = s.y + s.height / 2;
  EXPECT_TRUE(Near(PixelAt(shot, c.x + c.width - 20, mid_y), kAccent));
  EXPECT_TRUE(Near(PixelAt(shot, c.x + c.width + 20, mid_y), kBackground));
}

TEST_F(SceneRendererTest, SeeThroughMeshesBlendBackToFront) {
  // Made near first, so that the order of creation alone would draw them the wrong way round.
  // The far one is where the near one's centre looks through: 4 and 6 units from the camera.
  Pane("Near", {0.6f, 1.6f, -1}, Color::Hex(0xFF0000));
  Pane("Far", {0.9f, 2.4f, 1}, Color::Hex(0x0000FF));
  const Vec2 at = PixelOf({0.6f, 1.6f, -1});
  const Color seen = PixelAt(Draw(), at.x, at.y);
  EXPECT_GT(seen.b, 0.1f);  // both are there
  EXPECT_GT(seen.r, seen.b * 1.5f);
}

TEST_F(SceneRendererTest, LinesAndParticlesDrawWhereTheirPointsProject) {
  auto& line = Make("Line").Add<LineRenderer>();
  line.width = 6;
  line.SetPoints({{-4.5f, -2.5f, 0}, {4.5f, -2.5f, 0}});
  line.SetColor(kAccent);
  auto& sparks = Make("Sparks").Add<ParticleRenderer>();
  sparks.source = [](std::vector<ParticleSprite>& out) {
    out.push_back({.position = {0.8f, 1, 0}, .size = 0.6f, .color = Color::White()});
  };
  const Picture shot = Draw();
  const Vec2 on_line = PixelOf({0.6f, -2.5f, 0});
  EXPECT_TRUE(Near(PixelAt(shot, on_line.x, on_line.y), kAccent));
  EXPECT_TRUE(Near(PixelAt(shot, on_line.x, on_line.y + 8), kBackground));
  const Vec2 spark = PixelOf({0.8f, 1, 0});
  EXPECT_GT(Brightness(PixelAt(shot, spark.x, spark.y)), 0.5f);
}

TEST_F(SceneRendererTest, ACameraDrawsIntoItsTargetTextureForTheUiToShow) {
  auto target = std::make_shared<Texture>(Texture::RenderTarget(32, 32));
  Object& second = Make("Map Camera");
  Camera& map_camera = second.Add<Camera>();
  map_camera.depth = -1;
  map_camera.backgroundColor = Color::Hex(0x3DCB7F);
  map_camera.targetTexture = target;
  missing->Get<Image>()->SetSource({.texture = target});
  const Picture shot = Draw();
  const Rect m = PixelsOf(*missing);
  EXPECT_TRUE(Near(PixelAt(shot, m.x + m.width / 2, m.y + m.height / 2), Color::Hex(0x3DCB7F)));
  // The screen's camera still draws the screen.
  const Vec3 centre = camera->WorldToScreenPoint(sphere->transform().position());
  EXPECT_GT(PixelAt(shot, centre.x, centre.y).r, 0.6f);
}

TEST_F(SceneRendererTest, AMissingPictureDrawsNothingAndIsReportedOnce) {
  int reports = 0;
  Log::Subscription listen([&](Log::Level, std::string_view message) {
    if (message.find("no-such-icon") != std::string_view::npos) ++reports;
  });
  const Picture shot = Draw();
  world_->MarkChanged();
  (void)Draw();
  const Rect m = PixelsOf(*missing);
  EXPECT_TRUE(Near(PixelAt(shot, m.x + m.width / 2, m.y + m.height / 2), kCard));
  EXPECT_EQ(reports, 1);
}

TEST_F(SceneRendererTest, ARunTimePictureUploadsAgainWhenItsVersionGrows) {
  auto picture = std::make_shared<Picture>(4, 4, Color::Hex(0xF2645A));
  Image& image = *missing->Get<Image>();
  image.SetSource({.picture = picture, .version = 1});
  Picture shot = Draw();
  const Rect at = PixelsOf(*missing);
  EXPECT_TRUE(Near(PixelAt(shot, at.x + at.width / 2, at.y + at.height / 2), Color::Hex(0xF2645A)));
  *picture = Picture(4, 4, Color::Hex(0x3DCB7F));
  image.SetSource({.picture = picture, .version = 2});
  shot = Draw();
  EXPECT_TRUE(Near(PixelAt(shot, at.x + at.width / 2, at.y + at.height / 2), Color::Hex(0x3DCB7F)));
}

TEST_F(SceneRendererTest, AStillScreenIsNotDrawnAgainAndAShotOfItMatches) {
  const Picture first = Draw();
  const int frames = drawing_->framesDrawn();
  ASSERT_TRUE(drawing_->Present());
  EXPECT_FALSE(world_->changed());
  world_->Step(1 / 60.f);
  world_->Step(1 / 60.f);
  EXPECT_EQ(drawing_->framesDrawn(), frames);
  // Once shown, the frame is drawn again for the shot, the same as before.
  EXPECT_EQ(drawing_->Screenshot().rgba, first.rgba);

  // An animator driving a material by name is a change; a name the kind lacks is none.
  const int shot_frames = drawing_->framesDrawn();
  Material& material = *sphere->Get<MeshRenderer>()->material;
  EXPECT_FALSE(material.SetFloat("cloud_offset", 0.5f));
  world_->Step(1 / 60.f);
  EXPECT_EQ(drawing_->framesDrawn(), shot_frames);
  EXPECT_TRUE(material.SetFloat("alpha", 0.5f));
  world_->Step(1 / 60.f);
  EXPECT_EQ(drawing_->framesDrawn(), shot_frames + 1);
}

}  // namespace
}  // namespace geo

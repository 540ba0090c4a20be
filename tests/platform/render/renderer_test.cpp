#include "platform/render/renderer.h"

#include <gmock/gmock.h>

#include "platform/render/mesh_shapes.h"
#include "render_fixture.h"

namespace geo {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

CameraMatrices FrontCamera(float aspect) {
  return {.view = LookAt({0, 0, -3}, {0, 0, 0}), .projection = Perspective(40, aspect, 0.1f, 10)};
}

// An equirectangular picture: blue sea, a red mark at 90° E on the equator, the top rows
// (north) green.
TEST_F(RenderTest, SphereShowsItsPictureUnmirroredWithNorthUp) {
  Picture map = Filled(72, 36, kBlue);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 72; ++x) Paint(map, x, y, kGreen);
  }
  // 90° E is u = 0.75.
  for (int y = 14; y < 22; ++y) {
    for (int x = 50; x < 58; ++x) Paint(map, x, y, kRed);
  }
  const Texture texture(map, {.linear = false});
  const Mesh sphere(UvSphere(32, 64));
  // Turned 60° so that 90° E comes round towards the camera on -z, on its right; seen from
  // a little above, so that the north cap shows.
  const CameraMatrices camera{.view = LookAt({0, 1.2f, -3}, {0, 0, 0}),
                              .projection = Perspective(40, float(kWidth) / kHeight, 0.1f, 10)};
  renderer_->Draw(sphere, UnlitMaterial{.texture = &texture},
                  Compose({0, 0, 0}, Euler({0, 60, 0}), Vec3(1)), camera);
  const Picture shot = renderer_->ReadPixels();

  int red_left = 0, red_right = 0, green_top = 0, green_bottom = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color c = PixelAt(shot, x, y);
      if (c.r > 0.8f && c.g < 0.2f) (x < kWidth / 2 ? red_left : red_right)++;
      if (c.g > 0.8f && c.r < 0.2f) (y < kHeight / 2 ? green_bottom : green_top)++;
    }
  }
  EXPECT_GT(red_right, 0);
  EXPECT_EQ(red_left, 0);
  EXPECT_GT(green_top, 0);
  EXPECT_EQ(green_bottom, 0);
}

// A picture red on its left half, blue on its right, repeating: half a turn of u swaps them,
// for the unlit, lit and earth shaders alike.
TEST_F(RenderTest, UvOffsetScrollsARepeatingPicture) {
  Picture halves = Filled(2, 1, kRed);
  Paint(halves, 1, 0, kBlue);
  const Texture texture(halves, {.linear = false, .repeat = true});
  const Mesh quad(Quad({2, 2}));
  const CameraMatrices camera = FrontCamera(float(kWidth) / kHeight);
  const UvTransform half_turn{.offset = {0.5f, 0}};
  auto left_and_right = [&] {
    const Picture shot = renderer_->ReadPixels();
    renderer_->Clear(Color::Black());
    return std::pair{PixelAt(shot, kWidth / 2 - 10, kHeight / 2),
                     PixelAt(shot, kWidth / 2 + 10, kHeight / 2)};
  };
  renderer_->Draw(quad, UnlitMaterial{.texture = &texture}, Mat4(1), camera);
  auto [left, right] = left_and_right();
  EXPECT_THAT(left, IsColor(kRed, 0.01f));
  EXPECT_THAT(right, IsColor(kBlue, 0.01f));

  renderer_->Draw(quad, UnlitMaterial{.texture = &texture, .uv = half_turn}, Mat4(1), camera);
  std::tie(left, right) = left_and_right();
  EXPECT_THAT(left, IsColor(kBlue, 0.01f));
  EXPECT_THAT(right, IsColor(kRed, 0.01f));

  renderer_->Draw(quad,
                  LitMaterial{.texture = &texture,
                              .light_direction = {0, 0, -1},
                              .ambient = Color::Black(),
                              .uv = half_turn},
                  Mat4(1), camera);
  std::tie(left, right) = left_and_right();
  EXPECT_GT(left.b, 0.8f);
  EXPECT_LT(left.r, 0.1f);

  renderer_->Draw(quad,
                  EarthMaterial{.day = &texture, .sun_direction = {0, 0, -1}, .uv = half_turn},
                  Mat4(1), camera);
  std::tie(left, right) = left_and_right();
  EXPECT_GT(left.b, left.r);
}

TEST_F(RenderTest, CullingKeepsTheOutsideOfEveryShape) {
  const CameraMatrices camera = FrontCamera(float(kWidth) / kHeight);
  // The large sphere has more vertices than 16-bit indices reach.
  const MeshData shapes[] = {
      UvSphere(8, 16),   Quad(), Box(), GridPlane({1, 1}, 2, 2), Ring(0.3f, 0.6f, 16),
      UvSphere(300, 300)};
  for (const MeshData& shape : shapes) {
    renderer_->Clear(Color::Black());
    // Flat shapes that face +y are tipped towards the camera.
    const bool flat = shape.vertices[0].normal == kUp;
    const Mat4 model = Compose({0, 0, 0}, Euler({flat ? -90.f : 20.f, 30, 0}), Vec3(1));
    const Mesh mesh(shape);
    EXPECT_EQ(mesh.wide_indices(), shape.vertices.size() > 65536);
    // Lit from the camera: a closed shape turned inside out would show its dark far side.
    const LitMaterial lit{.color = kRed, .light_direction = {0, 0, -1}, .ambient = Color::Black()};
    renderer_->Draw(mesh, lit, model, camera, {.cull = CullMode::Back});
    const Picture shot = renderer_->ReadPixels();
    // Off the middle, where the ring has its hole.
    EXPECT_GT(PixelAt(shot, kWidth / 2 + 12, kHeight / 2 + 2).r, 0.3f)
        << "shape " << (&shape - shapes);
  }
}

TEST_F(RenderTest, DepthHidesTheFartherAndBlendingMixes) {
  const CameraMatrices camera = FrontCamera(float(kWidth) / kHeight);
  const Mesh quad(Quad({2, 2}));
  // The near one first: the far one must not overwrite it.
  renderer_->Draw(quad, UnlitMaterial{.color = kBlue}, Compose({0, 0, -0.5f}, kNoRotation, Vec3(1)),
                  camera);
  renderer_->Draw(quad, UnlitMaterial{.color = kRed}, Compose({0, 0, 0.5f}, kNoRotation, Vec3(1)),
                  camera);
  EXPECT_THAT(PixelAt(renderer_->ReadPixels(), kWidth / 2, kHeight / 2), IsColor(kBlue, 0.01f));

  renderer_->Clear(Color::Black());
  renderer_->Draw(quad, UnlitMaterial{.color = kRed.WithAlpha(0.5f)}, Mat4(1), camera,
                  AlphaState());
  EXPECT_THAT(PixelAt(renderer_->ReadPixels(), kWidth / 2, kHeight / 2),
              IsColor((Color{0.5f, 0, 0, 1}), 0.02f));
  renderer_->Draw(quad, UnlitMaterial{.color = Color{0, 0.25f, 0, 1}}, Mat4(1), camera,
                  AdditiveState());
  EXPECT_THAT(PixelAt(renderer_->ReadPixels(), kWidth / 2, kHeight / 2),
              IsColor((Color{0.5f, 0.25f, 0, 1}), 0.02f));
}

TEST_F(RenderTest, BakedMipLevelsAreReadFromTheirPlaces) {
  // Level 0 red, 16 x 8; the baked strip holds level 1 (8 x 4), 2 (4 x 2), 3 (2 x 1), 4 (1 x 1).
  const Picture level0 = Filled(16, 8, kRed);
  Picture strip = Filled(15, 4, Color::Black());
  const int starts[] = {0, 8, 12, 14, 15};
  const Color colours[] = {kGreen, kBlue, kGreen, kBlue};
  for (int level = 0; level < 4; ++level) {
    const int w = std::max(1, 8 >> level), h = std::max(1, 4 >> level);
    for (int y = 0; y < h; ++y) {
      for (int x = starts[level]; x < starts[level] + w; ++x) Paint(strip, x, y, colours[level]);
    }
  }
  EXPECT_FALSE(Texture::WithBakedMips(level0, Filled(10, 4, kGreen)));
  auto texture = Texture::WithBakedMips(level0, strip, {.linear = false});
  ASSERT_TRUE(texture) << texture.error();

  // Drawn 8 pixels wide the GPU picks level 1; 4 pixels wide, level 2.
  const CameraMatrices flat{.projection = Orthographic(0, kWidth, 0, kHeight, -1, 1)};
  const Mesh quad(Quad({1, 1}));
  for (const auto& [size, expected] : {std::pair{8.f, kGreen}, std::pair{4.f, kBlue}}) {
    renderer_->Clear(Color::Black());
    renderer_->Draw(quad, UnlitMaterial{.texture = &*texture},
                    Compose({20, 20, 0}, kNoRotation, Vec3(size, size / 2, 1)), flat,
                    {.cull = CullMode::None});
    EXPECT_THAT(PixelAt(renderer_->ReadPixels(), 20, 20), IsColor(expected, 0.01f)) << size;
  }
}

TEST_F(RenderTest, UpdateAndRenderTargetKeepTheirOrientation) {
  Texture texture(Filled(4, 4, kBlue), {.linear = false});
  texture.Update(0, 0, Filled(4, 1, kRed));  // the top row
  const CameraMatrices flat{.projection = Orthographic(0, kWidth, 0, kHeight, -1, 1)};
  renderer_->Draw(Mesh(Quad({1, 1})), UnlitMaterial{.texture = &texture},
                  Compose({32, 32, 0}, kNoRotation, Vec3(64, 64, 1)), flat,
                  {.cull = CullMode::None});
  const Picture shot = renderer_->ReadPixels();
  EXPECT_THAT(PixelAt(shot, 32, 60), IsColor(kRed, 0.01f));
  EXPECT_THAT(PixelAt(shot, 32, 10), IsColor(kBlue, 0.01f));

  // What is drawn in a target's bottom half reads back at v > 0.5.
  const Texture target = Texture::RenderTarget(32, 32);
  renderer_->SetTarget(&target);
  renderer_->Clear(kBlue);
  renderer_->Draw(Mesh(Quad({32, 16})), UnlitMaterial{.color = kGreen},
                  Compose({16, 8, 0}, kNoRotation, Vec3(1)),
                  {.projection = Orthographic(0, 32, 0, 32, -1, 1)}, {.cull = CullMode::None});
  const Picture inside = renderer_->ReadPixels();
  EXPECT_EQ(inside.width, 32);
  EXPECT_THAT(PixelAt(inside, 16, 4), IsColor(kGreen, 0.01f));
  EXPECT_THAT(PixelAt(inside, 16, 28), IsColor(kBlue, 0.01f));
}

TEST_F(RenderTest, LinesAreAsWideAsAskedWithTheirCaps) {
  const CameraMatrices flat{.projection = Orthographic(0, kWidth, 0, kHeight, -1, 1)};
  const LinePoint points[] = {{{20, 30, 0}, kRed}, {{100, 30, 0}, kRed}};
  for (const LineCap cap : {LineCap::Flat, LineCap::Round}) {
    renderer_->Clear(Color::Black());
    renderer_->DrawLine(points, {.width = 10, .cap = cap}, Mat4(1), flat);
    const Picture shot = renderer_->ReadPixels();
    EXPECT_THAT(PixelAt(shot, 60, 30), IsColor(kRed, 0.01f));
    EXPECT_THAT(PixelAt(shot, 60, 34), IsColor(kRed, 0.01f));
    EXPECT_THAT(PixelAt(shot, 60, 37), IsColor(Color::Black(), 0.01f));
    // A round end reaches half the width past the last point, a flat one stops there.
    const Color beyond = PixelAt(shot, 17, 30);
    EXPECT_THAT(beyond, IsColor(cap == LineCap::Round ? kRed : Color::Black(), 0.01f));
    EXPECT_THAT(PixelAt(shot, 16, 34), IsColor(Color::Black(), 0.1f));  // the round corner
  }
}

TEST_F(RenderTest, StarsAndParticlesShowAsSoftRoundPoints) {
  const CameraMatrices camera = FrontCamera(float(kWidth) / kHeight);
  MeshData stars;
  stars.vertices.push_back({.position = {0, 0, 1}, .uv = {12, 0}, .color = kGreen});
  renderer_->Draw(Mesh(stars), StarsMaterial{}, Mat4(1), camera);
  const ParticleSprite particle{.position = {0.8f, 0, 0}, .size = 0.4f, .color = kRed};
  renderer_->DrawParticles({&particle, 1}, nullptr, camera);
  const Picture shot = renderer_->ReadPixels();
  // At infinity the star sits in the middle, whatever the camera's place.
  EXPECT_GT(PixelAt(shot, kWidth / 2, kHeight / 2).g, 0.5f);
  EXPECT_LT(PixelAt(shot, kWidth / 2 + 5, kHeight / 2 + 5).g, 0.2f);
  int red = 0;
  for (int x = kWidth / 2; x < kWidth; ++x) red += PixelAt(shot, x, kHeight / 2).r > 0.3f;
  EXPECT_GT(red, 2);
}

}  // namespace
}  // namespace geo

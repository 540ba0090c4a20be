// Draws the demo picture and the reference frame at full size. With GEO_RENDER_DEMO set to a
// file name the demo is saved there as PNG, for a person to look at.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/render/mesh_shapes.h"
#include "platform/render/painter_2d.h"
#include "platform/render/reference_frame.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

// Land where a few waves over the sphere add up high enough; cold near the poles.
float Landness(float lon, float lat) {
  // The waves take longitude in whole multiples, so the value at -180 degrees equals the one at
  // 180 and the map closes without a seam. Results stay between -2.35 and 1.65; above zero is
  // land.
  const float x = glm::radians(lon), y = glm::radians(lat);
  return std::sin(x * 2 + 1) * std::cos(y * 3) + 0.6f * std::sin(x * 5 + y * 4) +
         0.4f * std::cos(x * 9 - y * 7 + 2) - 0.35f;
}

struct EarthPictures {
  Picture day, night, clouds;
};

// Fills the three maps in one pass, so cities fall on land in both the day and the night picture.
// Rows run from north to south and columns from west to east, sampled at pixel centres: with 512
// rows the first lies at about 89.8 degrees.
EarthPictures MakeEarth(int width, int height) {
  EarthPictures earth;
  for (Picture* p : {&earth.day, &earth.night, &earth.clouds}) {
    p->width = width;
    p->height = height;
    // Four bytes a pixel; the buffer must have its full size before the loop below writes through
    // At.
    p->rgba.assign(static_cast<size_t>(width) * height * 4, 255);
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> chance(0, 1);
  for (int y = 0; y < height; ++y) {
    const float lat = 90 - (y + 0.5f) * 180.f / height;
    for (int x = 0; x < width; ++x) {
      const float lon = (x + 0.5f) * 360.f / width - 180;
      const float land = Landness(lon, lat);
      // The height above or below zero picks the shade, clamped because it can pass 1 either way.
      Color day = land > 0 ? Mix(Color::Hex(0x3C7A3A), Color::Hex(0xB49A64), Clamp01(land))
                           : Mix(Color::Hex(0x1B4F8C), Color::Hex(0x0B2350), Clamp01(-land));
      if (std::abs(lat) > 72) day = Color::Hex(0xEEF4FA);
      // A random number is drawn only where the land and latitude tests pass. Changing either test
      // therefore moves the cities that come after it, even with the same seed.
      const bool city = land > 0.1f && std::abs(lat) < 60 && chance(random) < 0.04f;
      const Color night = city ? Color::Hex(0xFFD27A) : Color::Black();
      // Cloud cover goes into alpha over plain white. Taking off 0.3 leaves clear gaps and keeps
      // the cover at 0.7 or less.
      const float cloud =
          Clamp01(std::sin(glm::radians(lon) * 7 + std::sin(glm::radians(lat) * 9) * 3) *
                      std::cos(glm::radians(lat) * 5) -
                  0.3f);
      const Color c = Color{1, 1, 1, cloud};
      for (auto [picture, colour] :
           {std::pair{&earth.day, day}, {&earth.night, night}, {&earth.clouds, c}}) {
        std::uint8_t* p = picture->At(x, y);
        p[0] = ToByte(colour.r);
        p[1] = ToByte(colour.g);
        p[2] = ToByte(colour.b);
        p[3] = ToByte(colour.a);
      }
    }
  }
  return earth;
}

MeshData RandomStars(int count) {
  std::mt19937 random(3);
  std::normal_distribution<float> normal;
  std::uniform_real_distribution<float> chance(0, 1);
  MeshData stars;
  for (int i = 0; i < count; ++i) {
    // Three normally distributed numbers, normalized, spread directions evenly over the sphere;
    // evenly distributed ones would crowd towards the corners of a cube.
    const Vec3 direction = Normalized({normal(random), normal(random), normal(random)});
    // The fourth power keeps most stars small: sizes run from 1.5 to 5.5, yet a draw of 0.5 gives
    // only 1.75.
    const float size = 1.5f + 4 * std::pow(chance(random), 4.f);
    const Color colour = Mix(Color::Hex(0xA9C0E4), Color::White(), chance(random));
    // The point size travels in the first texture coordinate. A distance of 50 lies inside the
    // camera's far plane of 100.
    stars.vertices.push_back({.position = direction * 50.f, .uv = {size, 0}, .color = colour});
  }
  return stars;
}

// Draws from back to front: backdrop, stars, globe with its atmosphere and route, then the flat
// panels and a line over them. The painter is ended before the 3D draws and begun again after
// them. Textures and meshes are local, so they last until the final draw call, as the material's
// pointers need.
void DrawDemo(Renderer& renderer, Painter2D& painter, int width, int height) {
  const EarthPictures pictures = MakeEarth(1024, 512);
  const Texture day(pictures.day, {.mipmaps = true});
  const Texture night(pictures.night, {.mipmaps = true});
  const Texture clouds(pictures.clouds, {.mipmaps = true, .repeat = true});
  const Mesh sphere(UvSphere(96, 192));
  const Mesh stars(RandomStars(1500));
  const float w = static_cast<float>(width), h = static_cast<float>(height);

  renderer.Clear(Color::Black());
  painter.Begin(width, height);
  painter.Box(
      {0, 0, w, h},
      {.fill = Color::Hex(0x14305C), .fill_bottom = Color::Hex(0x0A1630), .gradient = true});
  painter.End();

  // Aiming at x = -0.6 while the globe stays at the origin moves it right of the middle and leaves
  // the left side for the panel.
  const CameraMatrices camera{.view = LookAt({0, 0.6f, -3.4f}, {-0.6f, 0, 0}),
                              .projection = Perspective(40, w / h, 0.1f, 100)};
  const Vec3 sun = Normalized({-1, 0.3f, -0.6f});
  renderer.Draw(stars, StarsMaterial{}, Mat4(1), camera);
  const Mat4 earth = Compose({0, 0, 0}, Euler({0, 20, 23.4f}), Vec3(1));
  renderer.Draw(
      sphere, EarthMaterial{.day = &day, .night = &night, .clouds = &clouds, .sun_direction = sun},
      earth, camera);
  // The same sphere again, 6 percent larger and not turned, drawn after the globe it surrounds.
  renderer.Draw(sphere, AtmosphereMaterial{.sun_direction = sun},
                Compose({0, 0, 0}, kNoRotation, Vec3(1.06f)), camera);
  // A great circle around the globe, as a route would be drawn.
  std::vector<LinePoint> route;
  // Sixty-one points run from longitude -60 to 60 while the latitude makes one full wave; point 15
  // is at -30, 20. The factor 1.01 lifts the line off the surface so the globe does not swallow
  // it, and the globe's own matrix turns the route with it.
  for (int i = 0; i <= 60; ++i) {
    const Vec3 p = OnSphere({-60.f + i * 2.f, 20 * std::sin(glm::radians(i * 6.f))}) * 1.01f;
    route.push_back({p, Color::Hex(0xFFC43D)});
  }
  renderer.DrawLine(route, {.width = 4}, earth, camera,
                    {.depth_write = false, .blend = BlendMode::Alpha});

  painter.Begin(width, height);
  const BoxStyle card{.fill = Color::Hex(0x1A335E, 0.92f),
                      .corners = Corners::All(32),
                      .border_width = 2,
                      .border_color = Color::Hex(0x2F5590),
                      .shadow = true};
  painter.Box({48, 48, 520, h - 96}, card);
  for (int i = 0; i < 3; ++i) {
    // Rows are 120 high with gaps of 32, counted down from the panel's upper end: at a height of
    // 1080 they start at 816, 664 and 512.
    const float y = h - 96 - 48 - 120.f * (i + 1) - 32.f * i;
    painter.Box({80, y, 456, 120}, {.fill = Color::Hex(0x22406F),
                                    .corners = Corners::All(24),
                                    .border_width = 2,
                                    .border_color = Color::Hex(0x2F5590)});
    painter.Circle({140, y + 60}, 36, Color::Hex(i == 0 ? 0xFFC43D : 0x3DCB7F));
    painter.Box({200, y + 70, 280, 18}, {.fill = Color::Hex(0xF4F8FF), .corners = Corners::All(9)});
    painter.Box({200, y + 36, 200, 14}, {.fill = Color::Hex(0xA9C0E4), .corners = Corners::All(7)});
  }
  // Corners of half the height round the ends fully.
  painter.Box({80, 80, 456, 96}, {.fill = Color::Hex(0xFFD66B),
                                  .fill_bottom = Color::Hex(0xF0A81E),
                                  .gradient = true,
                                  .corners = Corners::All(48),
                                  .shadow = true});
  // A radius of 44 on a square of 88 makes a circle.
  painter.Box({w - 48 - 88, h - 48 - 88, 88, 88}, {.fill = Color::Hex(0x22406F),
                                                   .corners = Corners::All(44),
                                                   .border_width = 2,
                                                   .border_color = Color::Hex(0x2F5590)});
  painter.End();
  // Given in pixels: the projection maps the window's width and height directly. With the depth
  // test off the line stays on top of what was drawn before.
  const LinePoint underline[] = {{{200, 190, 0}, Color::Hex(0xFFC43D)},
                                 {{420, 190, 0}, Color::Hex(0xFFC43D)}};
  renderer.DrawLine(underline, {.width = 6}, Mat4(1),
                    {.projection = Orthographic(0, w, 0, h, -1, 1)},
                    {.depth_test = false, .depth_write = false, .blend = BlendMode::Alpha});
}

// Opens a 1920 by 1080 window and points the renderer at it for each test; the pixel positions in
// the tests below depend on that size.
class FullSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the window opens, as SDL chooses its video driver when video starts.
    // The offscreen driver needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Vertical sync is off, or the frame times below would include waiting for the screen.
    auto opened = Window::Open({.width = 1920, .height = 1080, .vsync = false});
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
    renderer_ = std::make_unique<Renderer>();
    renderer_->SetTarget(nullptr, window_->DrawableSize());
  }
  void TearDown() override {
    // The renderer goes first, because it was made on top of the window and draws into it.
    renderer_.reset();
    window_.reset();
  }
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(FullSizeTest, DemoShowsTheGlobeLitFromTheSunSide) {
  // Local to the test body, so it is gone before TearDown takes the renderer and window away.
  Painter2D painter;
  DrawDemo(*renderer_, painter, 1920, 1080);
  const Picture shot = renderer_->ReadPixels();
  if (const char* file = std::getenv("GEO_RENDER_DEMO")) {
    ASSERT_TRUE(WriteFileAtomic(file, EncodePng(shot)));
  }
  // The globe stands right of the middle with the sun on its left: brighter there.
  auto brightness = [&](int x, int y) {
    const std::uint8_t* p = shot.At(x, y);
    return p[0] + p[1] + p[2];
  };
  int left = 0, right = 0;
  // Sums 21 points in each of two columns, so that a single city, cloud or coastline does not
  // decide the result.
  for (int dy = -100; dy <= 100; dy += 10) {
    left += brightness(1180, 540 + dy);
    right += brightness(1660, 540 + dy);
  }
  EXPECT_GT(left, right);
}

// Reports the reference frame's time, with the GPU's work finished; asserts only what it draws.
TEST_F(FullSizeTest, ReferenceFrame) {
  // This untimed frame also takes the one-time cost of first use, which keeps it out of the
  // measurements.
  DrawReferenceFrame(*renderer_, 1920, 1080);
  const Picture first = renderer_->ReadPixels();
  // Row 0 is the top of the picture; 0x5C is 92, so blue may lie between 88 and 96.
  EXPECT_NEAR(first.At(1919, 0)[2], 0x5C, 4);  // the backdrop's top colour
  EXPECT_NEAR(first.At(960, 540)[3], 255, 1);  // the sphere in the middle

  std::vector<double> times;
  for (int i = 0; i < 30; ++i) {
    const auto start = std::chrono::steady_clock::now();
    DrawReferenceFrame(*renderer_, 1920, 1080);
    window_->Swap();
    // Reading a pixel back waits for the frame to be drawn.
    renderer_->SetViewport(0, 0, 1, 1);
    (void)renderer_->ReadPixels();
    // Taken after the pixel has been read, so the time covers drawing, the swap and the GPU's
    // work, not just the issuing of commands.
    const auto took = std::chrono::steady_clock::now() - start;
    times.push_back(std::chrono::duration<double, std::milli>(took).count());
  }
  std::sort(times.begin(), times.end());
  // Entry 15 of 30 sorted times, the upper of the two middle ones; a few slow frames hardly move
  // it. Nothing is asserted about it, since it depends on the machine.
  std::printf("reference frame at 1920x1080: median %.2f ms\n", times[times.size() / 2]);
}

}  // namespace
}  // namespace geo

/*
 * Draws one fixed frame in three layers: a gradient backdrop, a lit sphere, then a grid of
 * translucent boxes. The GPU objects sit in a function-level static, so repeated calls measure
 * drawing and not set-up. The painter runs twice, since its boxes must fall on both sides of the
 * sphere in draw order.
 */
#include "platform/render/reference_frame.h"

#include <memory>

#include "platform/render/mesh_shapes.h"
#include "platform/render/painter_2d.h"

namespace geo {
namespace {

// A 1024 x 512 checker of two blues, standing in for a globe's picture.
Picture Checker() {
  Picture picture;
  picture.width = 1024;
  picture.height = 512;
  picture.rgba.resize(1024 * 512 * 4);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Squares are 64 pixels wide, 16 across and 8 down. Pixel (70, 10) gives 1 + 0 = 1, so it is
      // dark.
      const bool light = ((x / 64) + (y / 64)) % 2 == 0;
      std::uint8_t* p = picture.At(x, y);
      p[0] = light ? 80 : 20;
      p[1] = light ? 150 : 60;
      p[2] = light ? 220 : 120;
      p[3] = 255;
    }
  }
  return picture;
}

struct ReferenceScene {
  std::uint64_t owner = 0;  // the renderer's serial: its GPU objects die with it
  Mesh sphere{UvSphere(128, 128)};
  Texture texture{Checker(), {.mipmaps = true}};
  Painter2D painter;
};

}  // namespace

void DrawReferenceFrame(Renderer& renderer, int width, int height) {
  static std::unique_ptr<ReferenceScene> scene;
  // Compares serials because a new renderer can land at a destroyed one's address. Serials start
  // at 1, so the default owner 0 matches none.
  if (scene == nullptr || scene->owner != renderer.serial()) {
    scene = std::make_unique<ReferenceScene>();
    scene->owner = renderer.serial();
  }
  Painter2D& painter = scene->painter;
  renderer.SetViewport(0, 0, width, height);
  renderer.Clear(Color::Black());

  painter.Begin(width, height);
  painter.Box(
      {0, 0, static_cast<float>(width), static_cast<float>(height)},
      {.fill = Color::Hex(0x14305C), .fill_bottom = Color::Hex(0x0A1630), .gradient = true});
  // Ends the batch here so that the backdrop is drawn before the sphere and lies under it.
  painter.End();

  // Seen from 3 units away with a 45° view, a unit sphere is about half the screen high.
  const CameraMatrices camera{
      .view = LookAt({0, 0, -3.2f}, {0, 0, 0}),
      .projection = Perspective(45, float(width) / float(height), 0.1f, 100)};
  renderer.Draw(scene->sphere,
                LitMaterial{.texture = &scene->texture, .light_direction = {-0.5f, 0.4f, -1}},
                Compose({0, 0, 0}, Euler({0, 30, 0}), Vec3(1)), camera);

  painter.Begin(width, height);
  for (int i = 0; i < 100; ++i) {
    // At width 1280, box 13 is in column 3: 3 * 1280 / 10 + 20 = 404. Columns are 128 apart and
    // boxes about 91 wide, so they don't overlap.
    const float x = static_cast<float>((i % 10) * width / 10 + 20);
    const float y = static_cast<float>((i / 10) * height / 10 + 20);
    painter.Box({x, y, width / 14.f, height / 14.f}, {.fill = Color::Hex(0x1A335E, 0.6f),
                                                      .corners = Corners::All(12),
                                                      .border_width = 2,
                                                      .border_color = Color::Hex(0x2F5590)});
  }
  painter.End();
}

}  // namespace geo

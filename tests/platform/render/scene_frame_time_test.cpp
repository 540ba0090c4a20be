// Reports the time of a frame drawn through the world's drawing system that matches the
// reference frame (a backdrop, a textured sphere over half the screen, 100 blended cards), beside
// the reference frame itself drawn straight through the renderer. Asserts only what it draws.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/reference_frame.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace geo {
namespace {

// Takes the middle of 30 sorted times, index 15, so a few slow frames, such as the first, hardly
// move it. The frame must itself wait for the GPU, or only the issuing of its commands is timed.
double MedianMilliseconds(const std::function<void()>& frame) {
  std::vector<double> times;
  for (int i = 0; i < 30; ++i) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

TEST(SceneFrameTime, MatchesTheReferenceFrame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto opened = Window::Open({.width = 1920, .height = 1080, .vsync = false});
  ASSERT_TRUE(opened) << opened.error();
  std::unique_ptr<Window> window = std::move(*opened);
  // Declared after the window, so the world and its drawing service are destroyed before it.
  World world;
  world.SetScreenSize({1920, 1080});
  SceneRenderer& drawing = world.Service<SceneRenderer>();
  drawing.SetWindow(window.get());

  Object& camera_object = world.activeScene().Create("Main Camera");
  camera_object.transform().SetPosition({0, 0, -3.2f});
  Camera& camera = camera_object.Add<Camera>();
  camera.fieldOfView = 45;
  world.activeScene().Create("Sun").Add<Light>();
  Object& globe = world.activeScene().Create("Globe");
  globe.transform().SetEulerAngles({0, 30, 0});
  auto& mesh = globe.Add<MeshRenderer>();
  mesh.mesh = std::make_shared<Mesh>(UvSphere(128, 128));
  mesh.material = Material::Make(MaterialKind::Lit);
  mesh.material->SetTexture(std::make_shared<Texture>(Picture(1024, 512, Color::Hex(0x3C6EA8)),
                                                      TextureOptions{.mipmaps = true}));

  Object& back = world.activeScene().Create("Backdrop");
  back.Add<Canvas>().sortingOrder = -1;
  Image& backdrop = back.Add<Image>();
  backdrop.color = Color::Hex(0x14305C);
  backdrop.gradient = true;
  backdrop.bottomColor = Color::Hex(0x0A1630);
  Object& front = world.activeScene().Create("Cards");
  front.Add<Canvas>();
  for (int i = 0; i < 100; ++i) {
    Object& card = world.activeScene().Create("Card", &front);
    // Ten columns and ten rows: card 57 is in column 7, row 5, at (1364, 560). The steps of 192 by
    // 108 exceed the card's size of about 137 by 77, so no card overlaps another.
    card.MakeRect().Place({0, 0}, {1920 / 14.f, 1080 / 14.f},
                          {(i % 10) * 192.f + 20, (i / 10) * 108.f + 20});
    Image& image = card.Add<Image>();
    image.color = Color::Hex(0x1A335E, 0.6f);
    image.SetRadius(12);
    image.borderWidth = 2;
    image.borderColor = Color::Hex(0x2F5590);
  }
  // One step is enough: the globe's texture is handed over ready made, not by path, so no decoding
  // has to be waited for.
  world.Step(1 / 60.f);
  // The backdrop canvas lies under the globe, the cards over both.
  const Picture shot = drawing.Screenshot();
  // At counts rows from the top, so row 5 is where the gradient is still close to its upper
  // colour. Byte 2 is blue.
  EXPECT_NEAR(shot.At(1900, 5)[2], 0x5C, 4);
  // The backdrop's blue is at most 0x5C, so a value above 0x80 shows that something brighter was
  // drawn over it.
  EXPECT_GT(shot.At(960, 540)[2], 0x80);
  if (const char* file = std::getenv("GEO_SCENE_FRAME")) ASSERT_TRUE(drawing.SaveScreenshot(file));

  Renderer renderer;
  const double reference = MedianMilliseconds([&] {
    DrawReferenceFrame(renderer, 1920, 1080);
    window->Swap();
    // Reading back waits for the GPU, as glFinish does below. The viewport is cut to one pixel
    // first to keep the copy small.
    renderer.SetViewport(0, 0, 1, 1);
    (void)renderer.ReadPixels();
  });
  const double scene = MedianMilliseconds([&] {
    // Called directly because a Step of an unchanged world draws nothing, which would leave no
    // frame to time.
    drawing.DrawFrame();
    drawing.Present();
    glFinish();  // waits for the frame to be drawn
  });
  // The draw calls are those of the last timed scene frame.
  std::printf(
      "at 1920x1080, median: reference frame %.2f ms, the same through the scene %.2f ms "
      "(%d draw calls)\n",
      reference, scene, drawing.lastDrawCalls());
}

}  // namespace
}  // namespace geo

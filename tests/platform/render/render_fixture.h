/*
 * Gives each test an offscreen window and a renderer, and helpers to make pictures and read pixels
 * back. SetUp makes the window first and the renderer over it, and TearDown undoes them in
 * reverse. Paint and Filled count rows from the top, as pictures store them, while PixelAt counts
 * from the bottom.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace geo {

// A small offscreen window and a renderer over it, cleared to black.
class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 128, kHeight = 96;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto opened = Window::Open({.width = kWidth, .height = kHeight, .vsync = false});
    // A failure here skips the test body, but TearDown still runs, with both pointers null.
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
    renderer_ = std::make_unique<Renderer>();
    renderer_->SetTarget(nullptr, window_->DrawableSize());
    renderer_->Clear(Color::Black());
  }

  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  // x and y from the bottom left, as drawing counts them.
  static Color PixelAt(const Picture& picture, int x, int y) {
    // At a height of 96, y = 0 reads row 95 and y = 95 reads row 0.
    const std::uint8_t* p = picture.At(x, picture.height - 1 - y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  }

  static Picture Filled(int width, int height, Color color) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) Paint(picture, x, y, color);
    }
    return picture;
  }

  static void Paint(Picture& picture, int x, int y, Color color) {
    std::uint8_t* p = picture.At(x, y);
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

// Alpha is not compared. A tolerance of 0.01 lets a channel be 2 steps of 1/255 off, not 3.
MATCHER_P2(IsColor, expected, tolerance, "") {
  return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
         std::abs(arg.b - expected.b) <= tolerance;
}

}  // namespace geo

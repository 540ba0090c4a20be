#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace geo {

// A canvas on a screen of half the design size (0.5 pixels a unit), and a pupil's mouse.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() {
    world.SetScreenSize({960, 540});
    canvas = &world.activeScene().Create("Canvas");
    canvas->Add<Canvas>();
  }
  Object& Box(std::string name, Object& parent, Vec2 size, Vec2 position = {0, 0}) {
    Object& box = world.activeScene().Create(std::move(name), &parent);
    box.MakeRect().Place({0.5f, 0.5f}, size, position);
    box.Add<Image>();
    return box;
  }
  void Start() {
    world.WakePending();
    Frame();
  }
  void Frame(float seconds = 1 / 60.f) { world.Step(seconds); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Press(Vec2 at) {
    world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    world.input().Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    Frame();
  }
  void MoveTo(Vec2 at) {
    world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    Frame();
  }
  void Release(Vec2 at) {
    world.input().Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    Frame();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Presses at from, moves to to in even steps of one frame each, and keeps it held there.
  void DragHeld(Vec2 from, Vec2 to, int steps = 10) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / steps));
  }
  void Drag(Vec2 from, Vec2 to, int steps = 10) {
    DragHeld(from, to, steps);
    Release(to);
  }

  World world;
  Object* canvas = nullptr;
};

}  // namespace geo

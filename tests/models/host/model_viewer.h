#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/core/global.h"
#include "foundation/shell/shell_templates.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_manager.h"
#include "models/host/model_scene.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "support/scratch_folders.h"

namespace geo::testing {

// The scene "3DModel" on the placeholder globe at 1920 x 1080, with "Home" and "ExploreMenu"
// to leave for, driven through the window's events.
struct ModelViewer {
  // `resources`: more files under the assets' Resources/, by path, before the scene loads.
  explicit ModelViewer(std::string model = "Globe",
                       std::vector<std::pair<std::string, std::string>> resources = {}) {
    scratch.Put("assets/Resources/Text/GuideJson.json",
                R"({"SolarSystem": ["点一点行星，看看它的样子。", "太阳系有八大行星。"]})");
    for (const auto& [path, bytes] : resources) scratch.Put("assets/Resources/" + path, bytes);
    Global::ModelName = std::move(model);
    world.SetScreenSize({1920, 1080});
    RegisterShellTemplates(world);
    RegisterModelScenes(world);
    for (const char* name : {"Home", "ExploreMenu"}) {
      world.RegisterScene(name, [](Scene& scene) { scene.Create("ground"); });
    }
    world.LoadScene("3DModel");
    Wait(0.5f);  // the model is loaded and its preset applied
  }
  ~ModelViewer() { Global::ModelName = "SolarSystem"; }

  void Frame() { world.Step(1 / 60.f); }
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  void Send(WindowEvent event) {
    world.input().Feed(std::move(event));
    Frame();
  }
  void Mouse(WindowEvent::Type type, Vec2 at, int button = 0) {
    Send({.type = type, .position = at, .button = button});
  }
  // Presses at `from`, moves by `step` pixels `moves` times, a frame each, and lets go.
  void Drag(Vec2 from, Vec2 step, int moves, int button = 0) {
    Mouse(WindowEvent::Type::MouseMove, from);
    Mouse(WindowEvent::Type::MouseDown, from, button);
    Vec2 at = from;
    for (int i = 0; i < moves; ++i) {
      at += step;
      Mouse(WindowEvent::Type::MouseMove, at);
    }
    Mouse(WindowEvent::Type::MouseUp, at, button);
  }
  void Key(geo::Key key, bool down) {
    Send({.type = down ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp, .key = key});
  }
  Vec2 CentreOf(const Object& object) {
    UiSystem& ui = world.Service<UiSystem>();
    ui.Layout();
    const UiNode* node = ui.NodeOf(object);
    return node ? node->pixels.center() : Vec2(-1, -1);
  }
  void Tap(const Object& object) {
    const Vec2 at = CentreOf(object);
    Mouse(WindowEvent::Type::MouseMove, at);
    Mouse(WindowEvent::Type::MouseDown, at);
    Mouse(WindowEvent::Type::MouseUp, at);
  }

  ModelCameraController& camera() { return *ModelCameraController::Instance(); }
  ModelManager& host() { return *ModelManager::Instance(); }
  ModelMainUICtrl& controls() { return *ModelMainUICtrl::Instance(); }

  ScratchFolders scratch;
  World world;
  static constexpr Vec2 kMiddle{960, 540};
};

}  // namespace geo::testing

#pragma once

#include <chrono>
#include <thread>

#include <filesystem>
#include <string>

#include "foundation/core/global.h"
#include "foundation/shell/shell_templates.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/host/model_manager.h"
#include "models/host/model_scene.h"
#include "models/maps/terrain_map_faces.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "support/scratch_folders.h"

namespace geo::testing {

// The model viewer on one relief map at 1920 x 1080, driven through the window's events.
// Without baked content the relief is flat and the info panel has no texts.
struct MapViewer {
  // With a window, it draws there, from the content baked beside the test program; `baked`
  // takes that content without a window.
  explicit MapViewer(std::string model, Window* window = nullptr, bool baked = false)
      : content(window != nullptr || baked) {
    Global::ModelName = std::move(model);
    world.SetScreenSize({1920, 1080});
    if (window) world.Service<SceneRenderer>().SetWindow(window);
    RegisterShellTemplates(world);
    RegisterModelScenes(world);
    for (const char* name : {"Home", "ExploreMenu"}) {
      world.RegisterScene(name, [](Scene& scene) { scene.Create("ground"); });
    }
    world.LoadScene("3DModel");
    Wait(1.2f);  // the map is made and its first mode animation has ended
  }
  ~MapViewer() { Global::ModelName = "SolarSystem"; }

  void Frame() { world.Step(1 / 60.f); }
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  // Steps until the info panel's load has ended, with real time between the frames, as the
  // bundle is read on the worker.
  void UntilCardLoaded() {
    Object* panel = Find("InfoPanel");
    auto* card = panel ? panel->Get<Globe_LoadAssetControl>() : nullptr;
    for (int i = 0; card && i < 3000 && !card->isload; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Mouse(WindowEvent::Type type, Vec2 at) {
    world.input().Feed({.type = type, .position = at, .button = 0});
    Frame();
  }
  Vec2 CentreOf(const Object& object) {
    UiSystem& ui = world.Service<UiSystem>();
    ui.Layout();
    const UiNode* node = ui.NodeOf(object);
    return node ? node->pixels.center() : Vec2(-1, -1);
  }
  // Presses at the object's centre and lets go `slide` pixels to the side.
  void Tap(const Object& object, float slide = 0) {
    const Vec2 at = CentreOf(object);
    Mouse(WindowEvent::Type::MouseMove, at);
    Mouse(WindowEvent::Type::MouseDown, at);
    Mouse(WindowEvent::Type::MouseMove, at + Vec2{slide, 0});
    Mouse(WindowEvent::Type::MouseUp, at + Vec2{slide, 0});
  }
  void Tap(const char* name, float slide = 0) {
    Object* object = Find(name);
    if (object) Tap(*object, slide);
  }
  Object* Find(const char* name) { return world.FindObject(name); }
  Object& map() { return *ModelManager::Instance()->crrent_Select_Obj; }

  // The baked content's folder, or empty when the relief maps are not baked.
  static std::string BakedAssets() {
    const auto beside = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
    return std::filesystem::exists(beside / "Resources/Data/Relief/China.heights") ? beside.string()
                                                                                   : "";
  }

  // Points the resources at the baked content before the world starts.
  struct Content {
    explicit Content(bool baked) {
      if (!baked || BakedAssets().empty()) return;
      Folders folders = GetFolders();
      folders.streaming_assets = BakedAssets();
      SetFolders(folders);
    }
  };

  ScratchFolders scratch;
  Content content;
  World world;
};

}  // namespace geo::testing

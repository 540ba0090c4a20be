#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../host/model_viewer.h"
#include "models/rig/around_camera_controller.h"
#include "models/solar/solar_main_control.h"
#include "models/solar/solar_menu.h"
#include "models/solar/solar_motion.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/slider.h"

namespace geo::testing {

// A file of the project's content, found by walking up from the test program.
inline std::string ProjectContent(const std::string& relative) {
  namespace fs = std::filesystem;
  for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();;
       folder = folder.parent_path()) {
    const fs::path file = folder / "content" / relative;
    if (fs::exists(file)) {
      std::ifstream in(file);
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    }
    if (folder == folder.root_path()) return {};
  }
}

// The model viewer on the solar system with the course's own camera data and figures.
struct SolarViewer {
  explicit SolarViewer(bool with_data = true)
      : viewer("SolarSystem", with_data ? Resources() : decltype(Resources()){}) {}

  static std::vector<std::pair<std::string, std::string>> Resources() {
    return {{"models/SolarCamera.json", ProjectContent("models/SolarCamera.json")},
            {"models/SolarSystemData.json", ProjectContent("models/SolarSystemData.json")}};
  }

  Globe_SolarSystemMainControl& control() { return *Globe_SolarSystemMainControl::instance; }
  AroundCameraController& rig() { return *control().rig(); }
  Camera& camera() { return *control().rayCamera; }
  // An object of the model by name (the planet list's buttons carry the same names).
  Object& Body(const char* name) {
    Object* found = Under(control().object(), name);
    if (!found) throw std::runtime_error(std::string("no body ") + name);
    return *found;
  }
  static Object* Under(Object& object, std::string_view name) {
    if (object.name == name) return &object;
    for (Object* child : object.children()) {
      if (Object* found = Under(*child, name)) return found;
    }
    return nullptr;
  }
  Slider& slider() { return *viewer.world.FindFirst<Model_SolarSystem_Ctrl>()->slider; }
  Vec2 ScreenOf(const Object& object) {
    return Vec2(camera().WorldToScreenPoint(object.transform().position()));
  }
  // Presses at one pixel and lets go at another, a frame each.
  void PressRelease(Vec2 down, Vec2 up) {
    viewer.Mouse(WindowEvent::Type::MouseMove, down);
    viewer.Mouse(WindowEvent::Type::MouseDown, down);
    viewer.Mouse(WindowEvent::Type::MouseMove, up);
    viewer.Mouse(WindowEvent::Type::MouseUp, up);
  }
  void TapBody(const char* name) {
    const Vec2 at = ScreenOf(Body(name));
    PressRelease(at, at);
  }
  void Wheel(float notches) {
    viewer.Send(
        {.type = WindowEvent::Type::Wheel, .position = ModelViewer::kMiddle, .wheel = notches});
  }

  ModelViewer viewer;
};

}  // namespace geo::testing

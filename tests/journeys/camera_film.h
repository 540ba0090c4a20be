#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "models/ar/ar_ctrl.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

// The AR scene's camera film (ar/sample.mp4, whose timeline is ar/sample.json) played one
// picture at a time: the film holds while the tracker reads the pictures, and at each of its
// pictures until the tracker has seen it, so that a journey sees the film's moments in order on
// any machine. `run` is the journey's driver command.
class CameraFilm {
 public:
  using Command = std::function<void(const std::string&)>;
  CameraFilm(World& world, Command run) : world_(world), run_(std::move(run)) {
    session_ = world_.FindFirst<Session>();
  }

  Session* session() const { return session_; }
  double Seconds() const { return session_->cameraPictureNumber() / kPicturesPerSecond; }

  // Every target has read its picture; false when they have not within 20 real seconds.
  bool WaitForTargets() {
    session_->SetPaused(true);
    for (int i = 0; i < 4000 && !Loaded(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      run_("wait 0.001");
    }
    session_->SetPaused(false);
    return Loaded();
  }

  // One picture on, then the tracker catches up with it.
  void Step() {
    const std::uint64_t before = session_->cameraPictureNumber();
    run_("wait 0.04");
    Until([&] { return session_->cameraPictureNumber() != before; }, 40);
    session_->SetPaused(true);
    Until([&] { return session_->trackedPictureNumber() >= session_->cameraPictureNumber(); }, 2);
    session_->SetPaused(false);
  }

  // Steps until the film has reached `seconds`; false when it stopped short.
  bool StepTo(double seconds) {
    for (int i = 0; i < 4000 && Seconds() < seconds; ++i) Step();
    return Seconds() >= seconds;
  }

  // The name of the target the AR host has chosen, or empty.
  static std::string Chosen() {
    AR_Ctrl* host = AR_Ctrl::Instance();
    return host && host->crrent_Select_Obj ? host->crrent_Select_Obj->name : std::string();
  }

 private:
  static constexpr double kPicturesPerSecond = 25;

  bool Loaded() const {
    for (TargetController* target : world_.FindAll<TargetController>()) {
      if (!target->loadedTarget()) return false;
    }
    return true;
  }
  // Runs frames until `done`, for at most 3 real seconds, `pause` ms apart.
  void Until(const std::function<bool()>& done, int pause) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      run_("wait 0.001");
    }
  }

  World& world_;
  Command run_;
  Session* session_ = nullptr;
};

}  // namespace geo

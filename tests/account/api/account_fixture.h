#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "account/api/user.h"
#include "fake_api.h"
#include "foundation/core/build_settings.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "support/scratch_folders.h"

namespace geo::testing {

// A world with the tips canvas, fresh folders, the stand-in API and the log's lines. Each test
// runs in a process of its own, so the account's static state starts empty.
class AccountTest : public ::testing::Test {
 protected:
  AccountTest()
      : heard_([this](Log::Level, std::string_view line) {
          std::lock_guard lock(mutex_);
          lines_.emplace_back(line);
        }) {
    RegisterShellTemplates(world);
    world.RegisterScene("Login", [](Scene& scene) { scene.Create("ground"); });
    world.LoadScene("Login");
    Step();
  }

  void Step(int frames = 3) {
    for (int i = 0; i < frames; ++i) world.Step(1 / 60.f);
  }
  User& user() { return User::Instance(); }
  std::string RecordPath() const { return scratch.Path("data/User/user.data"); }

  bool OverlayShown() { return LoadingPanel::Instance().panel->activeInHierarchy(); }
  // The toast's text while it shows, else "".
  std::string Toast() {
    Messages& toast = Messages::Instance();
    return toast.group->object().activeInHierarchy() ? toast.text->text : "";
  }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool LogMentions(const std::string& text) {
    for (const std::string& line : Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Logs in through the phone login and the stand-in's reply.
  void LogIn(int id, const std::string& token, int level = -1) {
    user().Login("13812345678", "1234", {});
    api.AnswerLast(200, LoginReply(id, token, level));
    Step();
  }

  ScratchFolders scratch;
  World world;
  FakeApi api;

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  Log::Subscription heard_;
};

}  // namespace geo::testing

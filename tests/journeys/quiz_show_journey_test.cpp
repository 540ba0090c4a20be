/*
 * Plays the quiz show through real taps against a server process of its own, alone or beside a
 * second app that runs in another process. Settings must point at the server before Open, and the
 * pupil is signed in before the show's scene loads. From there StepUntil carries the tests: it
 * polls a condition while giving both apps short turns, so that neither stands still while the
 * other plays. PlayToTheRanking builds on it to answer questions until the ranking shows, and
 * RankNames reads the rows back from a dump for comparison.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "account/api/user.h"
#include "account/api/user_helper.h"
#include "account/api/user_info.h"
#include "drive_process.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/global.h"
#include "journey.h"
#include "platform/base/json.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/show/game_manager.h"
#include "server_process.h"

namespace geo {
namespace {

using QA::GameManager;
using QA::GameState;

// A fatal assertion in a void helper returns only from that helper, so a test that must not go on
// after one wraps the call in ASSERT_NO_FATAL_FAILURE.
class QuizShowJourney : public Journey {
 protected:
  // Signs a pupil in on the server and gives the app his account, as the login screen would.
  void SignInHere(ServerProcess& server) {
    auto pupil = SignInPupil(server, "13800000001", "小明");
    ASSERT_TRUE(pupil) << pupil.error();
    pupil->Level = 0;
    User::Instance();
    User::SetCurrentUser(*pupil);
    User::SaveData();
  }

  // A second pupil's app in its own process, signed in through its record.
  std::unique_ptr<DriveProcess> OpenSecondApp(ServerProcess& server, const std::string& phone,
                                              const std::string& nickname) {
    auto pupil = SignInPupil(server, phone, nickname);
    EXPECT_TRUE(pupil) << pupil.error();
    // ASSERT_TRUE needs a function returning void, so the failure is recorded with EXPECT_TRUE and
    // the caller asserts on the null pointer.
    if (!pupil) return nullptr;
    pupil->Level = 0;
    auto sealed = UserHelper::Encrypt(UserInfoToJson(*pupil));
    EXPECT_TRUE(sealed);
    // The phone number is part of the data directory and of the log name, so apps of different
    // pupils share neither.
    const std::string data = scratch->Path("data-" + phone);
    // The record must be on disk before the process starts, since the app gets its pupil from this
    // directory and no login is played.
    scratch->Put("data-" + phone + "/User/user.data", *sealed);
    auto app = std::make_unique<DriveProcess>(
        std::vector<std::string>{"--data-dir", data, "--api", server.url(), "--content",
                                 server.url(), "--quiz", server.quiz(), "--size", "1280x720"},
        scratch->Path("drive-" + phone + ".log"));
    EXPECT_TRUE(app->Ok("load Zorbix"));
    EXPECT_TRUE(app->Ok("until btn_Math"));
    return app;
  }

  GameManager& Game() {
    GameManager* game = GameManager::instance.get();
    EXPECT_NE(game, nullptr);
    return *game;
  }
  // An object that does not exist yet counts as not shown, so this can be polled before its panel
  // is built. An inactive parent hides it too.
  bool Shown(const std::string& path) {
    Object* found = app->world().FindObject(path);
    return found && found->activeInHierarchy();
  }
  // Stricter than Shown: the object must also carry a button that accepts input. Waits before a
  // tap use it, and its turning false tells that an answer or a confirmation was taken.
  bool Usable(const std::string& path) {
    Object* found = app->world().FindObject(path);
    auto* button = found ? found->Get<Button>() : nullptr;
    return button && found->activeInHierarchy() && button->IsInteractable();
  }

  // Steps this app and the other one (when there is one) side by side until `done`, at most
  // `seconds` of real time.
  void StepUntil(const std::function<bool()>& done, const char* what, DriveProcess* other,
                 int seconds = 60) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is tested before the deadline, so one that already holds passes without a step
    // in either app.
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "still waiting for " << what;
      Do("wait 0.05");
      // A process that has ended gets no command, and a failed step of the other app does not end
      // the wait here.
      if (other && other->alive()) other->Ok("wait 0.05");
    }
  }

  // The names of the ranking's rows, best first, as a dump of either app shows them.
  static std::vector<std::string> RankNames(const Json& dump) {
    std::vector<std::string> names;
    for (const Json& object : dump["objects"]) {
      const std::string path = StringAt(object, "path");
      // Both ends of the path are checked, so other texts within a row and user names outside the
      // ranking are left out.
      if (path.find("rankListRoot/") != std::string::npos && path.ends_with("/text_UserName")) {
        names.push_back(StringAt(object, "text"));
      }
    }
    return names;
  }

  // Plays the questions as they come: the pupil here answers each, the first one right.
  void PlayToTheRanking(DriveProcess* other, const char* shots) {
    int answered = 0;
    // Each pass answers one question. The number of questions is not assumed: the ranking ends the
    // loop, whether it is up at the start of a pass or comes during the wait.
    while (!Shown("RoomRankPanel/card/rankListRoot")) {
      StepUntil(
          [&] {
            return Usable("QuestionPanel/optionsPanel/option0") ||
                   Shown("RoomRankPanel/card/rankListRoot");
          },
          "a question or the ranking", other, 90);
      if (Shown("RoomRankPanel/card/rankListRoot")) break;
      // Read only once the options are usable, so that the index belongs to the question on
      // screen.
      const int index = GlobalInfo::currentQuestionIndex;
      const auto& question = Game().list_questions.at(index);
      if (answered == 0 && shots) Shot(std::string(shots) + "-question");
      const int options = static_cast<int>(question.option.size());
      // The first answer is right and later ones are the option after the right one, wrapping
      // round: with four options and correct_index 3 the choice is (3 + 1) % 4 = 0.
      const int choice =
          answered == 0 ? question.correct_index : (question.correct_index + 1) % options;
      Do("tap QuestionPanel/optionsPanel/option" + std::to_string(choice));
      ++answered;
      // Without this wait the next pass could take the same, still usable options for a new
      // question.
      StepUntil([&] { return !Usable("QuestionPanel/optionsPanel/option0"); }, "the answer taken",
                other);
      // The result lights the seats and marks the right option.
      StepUntil(
          [&] {
            Object* tag =
                app->world().FindObject("QuestionPanel/optionsPanel/option" +
                                        std::to_string(question.correct_index) + "/correctTag");
            // A closed question panel also ends the wait, in case the result came and went between
            // two polls.
            return (tag && tag->activeInHierarchy()) || !Shown("QuestionPanel");
          },
          "the result", other, 90);
      if (answered == 1 && shots) Shot(std::string(shots) + "-result");
    }
    EXPECT_GE(answered, 1);
  }
};

TEST_F(QuizShowJourney, TwoPupilsAndRobotsFinishOneGameWithTheSameRanking) {
  ServerProcess server(scratch->Path("server"));
  ASSERT_FALSE(server.quiz().empty());
  auto other = OpenSecondApp(server, "13800000002", "小红");
  ASSERT_TRUE(other);

  settings.api = settings.content = server.url();
  settings.quiz = server.quiz();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(SignInHere(server));
  Do("load Zorbix");
  Do("until btn_Math");
  Do("wait 1");
  Shot("show-start");

  // The other pupil is first in the room, so his app plays the robots.
  ASSERT_TRUE(other->Ok("tap btn_Math"));
  // The other app must be in the room before this one taps, or the order of joining, and with it
  // the IsMaster check below, would hang on timing.
  ASSERT_TRUE(other->Ok("until MatchPanel/room"));
  Do("tap btn_Math");
  StepUntil([&] { return Shown("MatchPanel/room"); }, "the room", other.get());
  Do("wait 0.5");
  Shot("show-matching");

  StepUntil([&] { return Usable("confirmPanel/confirmPanelInfos/btn_Confirm"); }, "the confirm box",
            other.get());
  Do("wait 1");
  Shot("show-confirm");
  ASSERT_TRUE(other->Ok("until btn_Confirm"));
  ASSERT_TRUE(other->Ok("wait 1"));
  ASSERT_TRUE(other->Ok("tap btn_Confirm"));
  Do("tap btn_Confirm");
  // No wait comes between the tap and this check: confirming must itself switch the button off.
  EXPECT_FALSE(Usable("confirmPanel/confirmPanelInfos/btn_Confirm"));

  StepUntil([&] { return Game().gameState == GameState::Gaming; }, "the game", other.get());
  EXPECT_FALSE(Game().IsMaster());
  Do("wait 3");
  Shot("show-opening");

  ASSERT_NO_FATAL_FAILURE(PlayToTheRanking(other.get(), "show"));
  EXPECT_EQ(Game().gameState, GameState::End);
  Do("wait 1.5");
  Shot("show-ranking");

  auto here = driver->Dump();
  const auto names = RankNames(here);
  // A full room of six: the two pupils and four robots.
  EXPECT_EQ(names.size(), 6u);
  // The other app may be behind, so it is brought to its own finished ranking before its dump is
  // taken. The comparison of the lists then covers the order as well as the names.
  ASSERT_TRUE(other->Ok("until RoomRankPanel/card/btn_Restart"));
  ASSERT_TRUE(other->Ok("wait 2"));
  auto there = other->Do("dump");
  ASSERT_TRUE(there);
  EXPECT_EQ(RankNames(*there), names);
}

// The master's process is killed during the first question. This app must take over his role and
// bring the game to its end, though its own pupil never answers.
TEST_F(QuizShowJourney, TheOtherPupilPlaysTheRobotsWhenTheMasterIsKilled) {
  ServerProcess server(scratch->Path("server"));
  auto other = OpenSecondApp(server, "13800000003", "小刚");
  ASSERT_TRUE(other);
  settings.api = settings.content = server.url();
  settings.quiz = server.quiz();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(SignInHere(server));
  Do("load Zorbix");
  Do("until btn_Math");

  ASSERT_TRUE(other->Ok("tap btn_Math"));
  ASSERT_TRUE(other->Ok("until MatchPanel/room"));
  Do("tap btn_Math");
  StepUntil([&] { return Usable("confirmPanel/confirmPanelInfos/btn_Confirm"); }, "the confirm box",
            other.get());
  // The box scales in over 0.9 s before its buttons can be hit.
  ASSERT_TRUE(other->Ok("until btn_Confirm"));
  ASSERT_TRUE(other->Ok("wait 1"));
  ASSERT_TRUE(other->Ok("tap btn_Confirm"));
  Do("wait 1");
  Do("tap btn_Confirm");
  StepUntil([&] { return Usable("QuestionPanel/optionsPanel/option0"); }, "the first question",
            other.get(), 90);
  EXPECT_FALSE(Game().IsMaster());

  other->Kill();
  // From here on there is no second process to step, hence the null pointer.
  StepUntil([&] { return Game().IsMaster(); }, "the master's place", nullptr, 60);
  // The robots answer from here on; the killed pupil loses his seat and his row. The server
  // paces each question by its spoken lines, about 30 s of real time.
  StepUntil([&] { return Game().gameState == GameState::End; }, "the game's end", nullptr, 300);
  // The End state can come well before the rows are on screen, so they are polled for: six seats
  // less the killed pupil make five.
  StepUntil([&] { return RankNames(driver->Dump()).size() == 5; }, "the ranking", nullptr, 60);
  const auto names = RankNames(driver->Dump());
  EXPECT_NE(std::find(names.begin(), names.end(), "小明"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "小刚"), names.end());
}

TEST_F(QuizShowJourney, ADropGivesTheDialogAndANewMatchThenWorks) {
  // Held by pointer so that the server can be replaced in the middle of the test.
  auto server = std::make_unique<ServerProcess>(scratch->Path("server"));
  settings.api = settings.content = server->url();
  settings.quiz = server->quiz();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(SignInHere(*server));
  Do("load Zorbix");
  Do("until btn_Math");
  Do("tap btn_Math");
  StepUntil([&] { return Shown("MatchPanel/room"); }, "the room", nullptr);

  server->Stop();
  Do("until \"与服务器断开连接！\"");
  Do("wait 0.5");
  Shot("show-dropped");
  Do("tap BtnOK");
  Do("until btn_Math");
  // OK brings the start panel back but leaves the state as it is; only the next match changes it
  // to Matching.
  EXPECT_EQ(Game().gameState, GameState::DisConnected);

  // The same server back, on new ports: the pupil's token still stands.
  server = std::make_unique<ServerProcess>(scratch->Path("server"));
  ASSERT_FALSE(server->quiz().empty());
  // The app is already open, so the port goes into Settings() and not into the fixture's settings,
  // which are filled before Open. Searching from the right finds the colon before the port even if
  // the address has an earlier one.
  Settings().quiz_port = std::stoi(server->quiz().substr(server->quiz().rfind(':') + 1));
  Do("tap btn_Math");
  StepUntil([&] { return Shown("MatchPanel/room"); }, "the room again", nullptr);
  EXPECT_EQ(Game().gameState, GameState::Matching);
}

}  // namespace
}  // namespace geo

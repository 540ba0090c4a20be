#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "account/api/user.h"
#include "account/api/user_info.h"
#include "foundation/core/wall_clock.h"
#include "journey.h"
#include "platform/base/json.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "quiz/single/course_catalogue.h"
#include "quiz/single/course_video.h"
#include "quiz/single/download_assets.h"
#include "quiz/single/kuzo_gavo.h"
#include "quiz/single/quiz_model.h"
#include "server_process.h"

namespace geo {
namespace {

constexpr const char* kCourse = "earth_globe";

class CourseQuizJourney : public Journey {
 protected:
  // The chapters and the first course's package from the bake. The package starts damaged
  // (its first half), as a broken transfer leaves it; Mend puts the whole one in its place.
  std::string MakeSite() {
    site_ = scratch->Path("site");
    EXPECT_TRUE(MakeFolders(site_ + "/course/packages"));
    const std::string copy = "cp site/course/*.json " + site_ + "/course/";
    EXPECT_EQ(std::system(copy.c_str()), 0);
    auto whole = ReadFile(std::string("site/course/packages/") + kCourse + ".zip");
    EXPECT_TRUE(whole) << "bake the site first";
    if (whole) {
      whole_ = *whole;
      EXPECT_TRUE(WriteFileAtomic(Package(), whole_.substr(0, whole_.size() / 2)));
    }
    return site_;
  }
  std::string Package() const { return site_ + "/course/packages/" + kCourse + ".zip"; }
  void Mend() { EXPECT_TRUE(WriteFileAtomic(Package(), whole_)); }

  // Whether a text is on screen now, without stepping.
  bool Shows(const std::string& text) { return bool(driver->Find("\"" + text + "\"", true)); }
  void UntilGone(const std::string& text) {
    StepUntil([&] { return !Shows(text); }, text.c_str());
  }

  std::string site_, whole_;

  void StepUntil(const std::function<bool()>& done, const char* what) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "still waiting for " << what;
      Do("wait 0.05");
    }
  }

  // Signs in over the API as the login screen would, and keeps the account as the app does.
  void SignIn(ServerProcess& server) {
    httplib::Client client(server.url());
    const std::string phone = "13812340000";
    ASSERT_TRUE(client.Post("/api/smsCode", httplib::Params{{"phone", phone}}));
    const std::string code = server.NextCode();
    auto reply = client.Post("/api/login", httplib::Params{{"phone", phone},
                                                           {"code", code},
                                                           {"deviceId", "journey"},
                                                           {"deviceModel", "journey"},
                                                           {"storeChannel", "0"},
                                                           {"appVersion", "1"}});
    ASSERT_TRUE(reply);
    auto json = ParseJson(reply->body);
    ASSERT_TRUE(json);
    auto user = UserInfoFromReply((*json)["data"]);
    ASSERT_TRUE(user);
    user->Level = 0;
    User::Instance();  // reads the device and the record's place first
    User::SetCurrentUser(*user);
    User::SaveData();
    ASSERT_TRUE(User::CurrentUser());
    ASSERT_FALSE(User::CurrentUser()->Api_token.empty()) << reply->body.substr(0, 80);
  }

  ISingelQAModel& Model() { return *KuzoGavo::Interface()->GetModel<ISingelQAModel>(); }
  int RightOption() {
    const QuestionInfo* question = Model().Current();
    for (int i = 0; question && i < static_cast<int>(question->Options.size()); ++i) {
      if (question->Options[i].IsCorrect) return i;
    }
    return -1;
  }
  void Answer(bool right) {
    const int index = Model().Index.Value();
    const int good = RightOption();
    ASSERT_GE(good, 0);
    Do("tap QAPanel/options/option" + std::to_string(right ? good : (good + 1) % 4));
    StepUntil([&] { return Model().Index.Value() == index + 1; }, "the answer");
  }
  void WaitForQuestion(int index) {
    StepUntil(
        [&] {
          auto* panel = app->world().FindObject("QAPanel/options/option0");
          return Model().Index.Value() == index && panel && panel->Get<Button>()->interactable;
        },
        "the next question");
  }
};

TEST_F(CourseQuizJourney, DownloadsWatchesAnswersReviewsAndKeepsItsStars) {
  ServerProcess server(scratch->Path("server"), MakeSite());
  ASSERT_FALSE(server.url().empty());
  settings.api = settings.content = server.url();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(SignIn(server));
  // The quiz's clock reads the wall clock: here it follows the driven time.
  SetWallClock([this, start = WallNow()] {
    if (!app) return start;
    return start + std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::duration<double>(app->world().clock().unscaledTime()));
  });

  Do("load SingelQA");
  Do("until \"地球和地球仪\"");
  Do("wait 1");
  Shot("quiz-menu");

  // The package first. The server goes down under the offer: the download fails with a toast
  // and the offer comes back.
  Do("tap course_earth_globe");
  Do("until \"下载当前课程所有资源\"");
  Shot("quiz-download-offer");
  const std::string port = server.port();
  server.Stop();
  Do("tap Btn_DownLoad");
  Do("until \"资源下载失败\"");
  Do("until \"下载当前课程所有资源\"");
  Do("wait 0.4");  // the toast's fade-in
  Shot("quiz-download-failed");
  UntilGone("资源下载失败");

  // Back on the same port, with the damaged package: it downloads, fails to unpack, is deleted,
  // and the offer comes back again.
  ServerProcess again(scratch->Path("server"), site_, port);
  ASSERT_EQ(again.url(), server.url());
  Do("tap Btn_DownLoad");
  Do("until \"资源下载失败\"");
  Do("until \"下载当前课程所有资源\"");
  EXPECT_FALSE(FileExists(scratch->Path("data/_Assets/earth_globe.zip")));
  EXPECT_FALSE(FolderExists(scratch->Path("data/_Assets/earth_globe")) &&
               FileExists(scratch->Path("data/_Assets/earth_globe/earth_globe_shape.mp4")));
  UntilGone("资源下载失败");

  // The whole package: the bar, then the course page with the videos unpacked.
  Mend();
  Do("tap Btn_DownLoad");
  auto* packages = DownLoadAssets::instance.get();
  ASSERT_NE(packages, nullptr);
  if (packages->panel_Progress && packages->panel_Progress->activeSelf()) {
    packages->DownBack(0.42f, 0);  // the bar as it stands part of the way, for its picture
    Shot("quiz-download-progress");
  }
  StepUntil([&] { return app->world().FindObject("CoursePanel/info/btnStart") != nullptr; },
            "the course page");
  Do("wait 0.6");
  Shot("quiz-course");
  EXPECT_TRUE(FileExists(scratch->Path("data/_Assets/earth_globe/earth_globe_shape.mp4")));
  EXPECT_FALSE(FileExists(scratch->Path("data/_Assets/earth_globe.zip")));

  // A video: it plays, seeks to the middle, and closes.
  Do("tap btnPlay");
  Do("until Btn_Close");
  auto* player = app->world().FindObject("VideoPanel/screen")->Get<VideoPlayer>();
  // The driven frames outrun the decoder: wait for its pictures, not for a time.
  auto* screen = app->world().FindObject("VideoPanel/screen")->Get<RawImage>();
  StepUntil([&] { return player->positionMs() > 500 && screen->source.picture; },
            "the video's first picture");
  Shot("quiz-video");
  // The bars hide after some real seconds without input, however fast the frames run, and a
  // loaded machine may spend those waiting for the first picture. So: wait for them to hide,
  // and bring them back with a tap, as a pupil would; that gives the seek its full seconds.
  auto* page = app->world().FindObject("VideoPanel")->Get<CourseVideoController>();
  const auto wait_for_hidden_bars = [&] {
    // Frames at about real speed, so that the video does not run to its end meanwhile.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(page->isHide && page->canAnimate)) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "still waiting for the bars to hide";
      Do("wait 0.02");
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  };
  const auto bring_bars_back = [&] {
    Do("tap 640,360");
    Do("until Btn_Close");
    StepUntil([&] { return !page->isHide && page->canAnimate; }, "the bars to come back");
  };
  wait_for_hidden_bars();
  bring_bars_back();
  Do("tap videoSlider");
  const std::uint64_t before_seek = screen->source.version;
  StepUntil([&] { return player->positionMs() > 9000 && screen->source.version > before_seek; },
            "a picture after the seek");
  Shot("quiz-video-seeked");
  wait_for_hidden_bars();
  Shot("quiz-video-bars-hidden");
  bring_bars_back();
  Do("tap Btn_Close");

  // The quiz: right, wrong, then no answer at all, then right to the end.
  Do("tap \"开始答题\"");
  WaitForQuestion(0);
  Shot("quiz-question");
  ASSERT_NO_FATAL_FAILURE(Answer(true));
  Shot("quiz-answered-right");
  WaitForQuestion(1);
  ASSERT_NO_FATAL_FAILURE(Answer(false));
  Shot("quiz-answered-wrong");
  WaitForQuestion(2);
  Do("wait 15.2");
  Shot("quiz-timed-out");
  Do("wait 0.8");
  EXPECT_EQ(Model().Index.Value(), 3);
  EXPECT_EQ(Model().Questions[2].State, QuestionState::Wrong);
  WaitForQuestion(3);
  ASSERT_NO_FATAL_FAILURE(Answer(true));
  WaitForQuestion(4);
  ASSERT_NO_FATAL_FAILURE(Answer(true));
  Do("until \"答题完成\"");
  StepUntil(
      [&] {
        Object* score = app->world().FindObject("FinishPanel/card/info_Score");
        return score && score->Get<Text>()->text != "—";
      },
      "the saved score");
  EXPECT_EQ(CourseAchievement::Stars(1), 3);
  Do("wait 0.5");
  Shot("quiz-finish");
  EXPECT_EQ(Model().Correct.Value(), 3);
  EXPECT_EQ(Model().Wrong.Value(), 2);

  // The review: every question with its analysis; the next button stops at the last.
  Do("tap btnLook");
  Do("until \"答题解析\"");
  Shot("quiz-review");
  Do("tap 1634,845");  // the first question's arrow (pixels from the bottom left)
  Do("wait 0.7");
  Do("tap btnAnalysis");
  Object* choice = app->world().FindObject("item0/option/choice0");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->Get<Text>()->text, "A.4万千米");
  Shot("quiz-review-open");
  for (int k = 0; k < 6; ++k) {
    Do("tap btnNext");
    if (k == 1) {
      Do("wait 0.3");
      Shot("quiz-review-middle");
    }
  }
  Do("until \"纬线指示的是什么方向？\"");  // the last question: the next button stops there
  Shot("quiz-review-last");
  Do("tap btnArrow");
  Do("wait 0.7");
  Do("tap LookPanel/btnClose");

  // A new process finds the stars again, from the server's record.
  driver.reset();
  app.reset();
  User::ResetProcessState();
  ChapterInfoManager::isLoad = false;
  ChapterInfoManager::dic_ChapterInfo.clear();
  CourseAchievement::dic_stars.clear();
  CourseAchievement::dic_times.clear();
  ASSERT_NO_FATAL_FAILURE(Open("1440x1080"));
  User::Instance();
  ASSERT_TRUE(User::CurrentUser());
  Do("load SingelQA");
  Do("until \"地球和地球仪\"");
  StepUntil([&] { return CourseAchievement::Stars(1) == 3; }, "the record");
  Do("wait 1");
  Shot("quiz-menu-after-restart-4x3");
  // The other screens at 4:3: the course page and a question (the package is installed).
  Do("tap course_earth_globe");
  Do("until \"开始答题\"");
  Do("wait 0.6");
  Shot("quiz-course-4x3");
  Do("tap \"开始答题\"");
  WaitForQuestion(0);
  Shot("quiz-question-4x3");
  // To the end with the server gone before the last answer: the result stays here, with a toast.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NO_FATAL_FAILURE(Answer(true));
    WaitForQuestion(i + 1);
  }
  again.Stop();
  ASSERT_NO_FATAL_FAILURE(Answer(true));
  Do("until \"答题完成\"");
  Do("until \"数据上传失败\"");
  EXPECT_EQ(Model().Correct.Value(), 5);
  EXPECT_EQ(CourseAchievement::Stars(1), 5);  // the record keeps the best count of right answers
  Do("wait 0.5");
  Shot("quiz-finish-unsaved-4x3");
  ServerProcess third(scratch->Path("server"), site_, port);
  ASSERT_EQ(third.url(), server.url());

  driver.reset();
  app.reset();
  User::ResetProcessState();
  ChapterInfoManager::isLoad = false;
  ASSERT_NO_FATAL_FAILURE(Open("2400x1080"));
  User::Instance();
  Do("load SingelQA");
  Do("until \"地球和地球仪\"");
  Do("wait 1");
  Shot("quiz-menu-20x9");
  Do("tap course_earth_globe");
  Do("until \"开始答题\"");
  Do("wait 0.6");
  Shot("quiz-course-20x9");
  Do("tap \"开始答题\"");
  WaitForQuestion(0);
  Shot("quiz-question-20x9");
  SetWallClock({});
}

}  // namespace
}  // namespace geo

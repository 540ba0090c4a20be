// The climate lesson and the globe's exercises, played as a pupil plays them at three screen
// shapes from the home screen: the carousel through several types and their charts, the
// animation, the quiz with right and wrong answers, the lesson video, the map scale with its
// bad inputs, and the mountain ranges in the rhymes' order. Shots at several moments.

#include <string>

#include "account/api/user.h"
#include "foundation/shell/tips_canvas.h"
#include "journey.h"
#include "models/climate/climate_chart.h"
#include "models/climate/climate_lesson.h"
#include "models/climate/climate_quiz.h"
#include "models/globe/globe_menu.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/practice/lesson_video.h"
#include "models/practice/map_scale.h"
#include "models/practice/mountain_game.h"
#include "platform/audio/audio_listener.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "server_process.h"

namespace geo {
namespace {

class ClimateJourney : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server = std::make_unique<ServerProcess>(scratch->Path("server"));
    ASSERT_FALSE(server->url().empty());
    settings.api = settings.content = server->url();
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    User::SetCurrentUser({.Id = 7,
                          .NickName = "小林",
                          .MobilePhone = "13812345678",
                          .Gender = 0,
                          .Api_token = "t",
                          .Level = 0});
    // From the home screen to the globe's teaching menu, by taps.
    Preferences::SetString("Home", "True");  // not the first visit: a short guide line
    Do("load Home");
    Do("until btnSingle");
    Do("tap btnSingle");
    Do("until btnEarth");
    Do("tap btnEarth");
    Do("until btn_Teach");
    // The menu answers only once its opening slide is over: the pupil taps again if need be.
    for (int tries = 0; tries < 5 && !TeachingMenuOpen(); ++tries) {
      TapWhenUncovered("btn_Teach");
      Do("wait 1.5");  // the teaching menu slides in
    }
    ASSERT_TRUE(TeachingMenuOpen());
    Shot(Name("0_teaching_menu"));
  }
  bool TeachingMenuOpen() {
    auto* menu = Globe_MainUIControl::instance.get();
    return menu && menu->firstLevelUI && menu->firstLevelUI->rect()->anchoredPosition.x == 0;
  }
  // The home screen's guide bubble stays a few seconds over the menu: a pupil waits for it.
  void TapWhenUncovered(const std::string& target) {
    std::string answer;
    for (int i = 0; i < 60; ++i) {
      answer = driver->Execute("tap " + target);
      if (answer.find("\"ok\":true") != std::string::npos) return;
      Do("wait 0.5");
    }
    ADD_FAILURE() << target << " stayed covered: " << answer;
  }
  World& world() { return app->world(); }
  std::string Name(const std::string& moment) {
    return std::string("climate_") + GetParam() + "_" + moment;
  }
  std::string Toast() {
    Messages& toast = Messages::Instance();
    return toast.group && toast.group->object().activeInHierarchy() ? toast.text->text : "";
  }
  ClimateChart& Chart() { return *world().FindFirst<ClimateChart>(); }
  // Steps until the region's picture is painted on the worker thread.
  void UntilPainted(const std::string& key) {
    for (int i = 0; i < 600; ++i) {
      Object* region = world().FindObject(key);
      auto* face = region ? region->Get<ClimateRegion>() : nullptr;
      if (face && face->painted()) return;
      Do("wait 0.1");
    }
    ADD_FAILURE() << key << " was never painted";
  }
  std::unique_ptr<ServerProcess> server;
};

TEST_P(ClimateJourney, TheCarouselTheAnimationAndTheQuiz) {
  TapWhenUncovered("btn_Climate");
  Do("until btn_Quiz");
  auto* lesson = world().FindFirst<Gavo_ClimateControl>();
  ASSERT_NE(lesson, nullptr);
  UntilPainted("redaiyulin");
  Do("wait 3.5");  // the region has flashed and stays lit
  EXPECT_EQ(Chart().title->text, "新加坡");
  Shot(Name("1_rainforest"));
  // Through several types both ways, each with its region and its city's chart.
  const struct {
    const char* arrow;
    const char* key;
    const char* city;
  } steps[] = {{"btn_Next", "redaicaoyuan", "达尔文（澳大利亚）"},
               {"btn_Next", "redaishamo", "开罗（埃及）"},
               {"btn_Previous", "redaicaoyuan", "达尔文（澳大利亚）"},
               {"btn_Previous", "redaiyulin", "新加坡"},
               {"btn_Previous", "gaoyuanshandi", "拉萨"},
               {"btn_Previous", "handai", "巴罗（美国阿拉斯加）"}};
  int step = 0;
  for (const auto& s : steps) {
    Do(std::string("tap ") + s.arrow);
    Do("wait 1.5");
    EXPECT_EQ(Chart().shown, s.key);
    EXPECT_EQ(Chart().title->text, s.city);
    EXPECT_TRUE(world().FindObject(s.key)->activeSelf());
    if (step == 1 || step == 5) {
      UntilPainted(s.key);
      Do("wait 3");
      Shot(Name(std::string("2_") + s.key));
    }
    ++step;
  }

  // The animation: its intro skipped, paused with its words, then run to its end.
  Do("tap btn_Play");
  Do("until \"世界各地的气候\"");
  Do("wait 2");
  Shot(Name("3_intro"));
  auto& controls = *ModelMainUICtrl::Instance();
  Do("tap skipBtn");
  Do("until \"气温和降水，是气候\"");
  Do("until \"纬度位置决定热量\"");
  Do("wait 3");
  Shot(Name("4_latitude"));
  Do("tap button_Pause");
  EXPECT_FLOAT_EQ(world().clock().scale(), 0);
  EXPECT_TRUE(AudioListener::pause());
  Do("wait 1");
  Do("tap button_Pause");
  Do("until \"折线表示各月平均气温\"");
  Do("wait 3");
  Shot(Name("5_reading"));
  Do("until btn_Quiz");  // the animation ends by itself and the carousel comes back
  EXPECT_FALSE(lesson->aim->activeInHierarchy());
  EXPECT_FALSE(controls.button_Pause->object().activeSelf());

  // The quiz: a wrong answer, the right one, and the ends of the ten.
  Do("tap btn_Quiz");
  Do("until btn_EndQuiz");
  Do("wait 1.6");
  auto* quiz = Gavo_ClimateHuDongControl::instance.get();
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(Chart().subtitle->text, "这是哪种气候？");
  const std::string now = quiz->nowAnswer;
  const std::string other = now == "handai" ? "redaiyulin" : "handai";
  Do("tap btnMenu/" + other);
  Do("wait 0.1");
  Object* wrong = world().FindObject("errorEffect");
  ASSERT_NE(wrong, nullptr);  // shown on the button pressed
  Shot(Name("6_quiz_wrong"));
  Do("tap btnMenu/" + now);
  Do("wait 0.2");
  EXPECT_FALSE(wrong->activeSelf());
  EXPECT_FALSE(quiz->text_Answer->text.empty());
  Shot(Name("7_quiz_right"));
  Do("tap btn_Last");
  EXPECT_EQ(quiz->text_Number->text, "1/10");
  for (int i = 0; i < 10; ++i) Do("tap btn_NextQuestion");
  EXPECT_EQ(quiz->text_Number->text, "10/10");
  Do("wait 2.2");
  Shot(Name("8_quiz_last"));
  Do("tap btn_EndQuiz");
  Do("until btn_Quiz");

  // Leaving in mid-lesson leaves the host as it was.
  Do("tap btn_Play");
  Do("wait 1");
  Do("tap btn_TeachBack");
  Do("wait 1.5");
  Do("tap btn_Earth");
  Do("wait 0.5");
  EXPECT_FLOAT_EQ(world().clock().scale(), 1);
  EXPECT_FALSE(controls.button_Pause->object().activeSelf());
  EXPECT_FALSE(controls.skipBtn->object().activeSelf());
}

TEST_P(ClimateJourney, TheLessonVideoPlaysPausesAndSeeks) {
  TapWhenUncovered("btn_Climate");
  Do("until btn_Video");
  Do("tap btn_Video");
  auto* movie = world().FindFirst<Gavo_HuDongMovieController>();
  ASSERT_NE(movie, nullptr);
  Do("wait 4");  // its subtitles are in its picture
  EXPECT_TRUE(movie->mediaPlayer->isPlaying());
  EXPECT_GT(movie->mediaPlayer->lengthMs(), 20000);
  EXPECT_EQ(movie->timeAll_Fen->text, "00");
  Shot(Name("video_1_playing"));
  TapWhenUncovered("bnt_Play");  // the globe's guide line may still lie over the bar
  EXPECT_FALSE(movie->mediaPlayer->isPlaying());
  const std::string paused_at = movie->timeMiao->text;
  Do("wait 1");
  EXPECT_EQ(movie->timeMiao->text, paused_at);
  Do("tap videoSlider");  // the middle of the bar
  Do("wait 0.5");
  EXPECT_NEAR(movie->mediaPlayer->positionMs(), movie->mediaPlayer->lengthMs() / 2, 3000);
  Shot(Name("video_2_seeked"));
  Do("tap bnt_Play");
  Do("wait 1");
  EXPECT_TRUE(movie->mediaPlayer->isPlaying());
  Do("tap btn_CloseVideo");
  Do("until btn_Quiz");
}

TEST_P(ClimateJourney, TheMapScaleAndItsBadInputs) {
  TapWhenUncovered("btn_BiLiChi");
  Do("until InputField");
  Shot(Name("scale_1_empty"));
  auto* scale = world().FindFirst<Gavo_HuDongBiLiChiControl>();
  ASSERT_NE(scale, nullptr);
  Do("tap InputField");
  Do("type 1");
  Do("wait 0.2");
  EXPECT_EQ(scale->text_shuzi0->text, "1:100");
  EXPECT_EQ(scale->text_xianduan->text, "100厘米");
  Do("type 250");
  Do("wait 0.2");
  EXPECT_EQ(scale->text_shuzi0->text, "1:125000");
  Shot(Name("scale_2_figures"));
  Do("type abc");  // the field takes digits only
  EXPECT_EQ(scale->InputField->text(), "1250");
  scale->InputField->SetText("");
  Do("type 0");
  Do("until \"不能为0\"");
  Shot(Name("scale_3_zero"));
  scale->InputField->SetText("");
  Do("type 12345678");
  Do("until \"数字太大,超出限制\"");
  EXPECT_EQ(scale->text_shuzi0->text, "1:125000");
  Shot(Name("scale_4_too_big"));
}

TEST_P(ClimateJourney, TheMountainRangesInTheRhymesOrder) {
  TapWhenUncovered("btn_ShanMai");
  Do("until \"大、太、巫\"");
  auto* game = world().FindFirst<Gavo_MountainsMainControl>();
  ASSERT_NE(game, nullptr);
  Shot(Name("mountains_1_start"));
  Do("tap patent/9");  // 昆仑山 is not first
  EXPECT_EQ(game->currentIndex, 0);
  Do("wait 0.1");
  Shot(Name("mountains_2_wrong"));
  for (int i = 0; i < 16; ++i) {
    Do("tap patent/" + std::to_string(i));
    EXPECT_EQ(game->currentIndex, i + 1);
    if (i == 6) {
      Do("wait 0.6");
      EXPECT_EQ(game->title->text, game->title_1);
      Shot(Name("mountains_3_first_rhyme"));
    }
  }
  Do("wait 0.6");
  EXPECT_EQ(game->title->text, "");
  Shot(Name("mountains_4_all"));
  Do("tap btn_Rest");
  EXPECT_EQ(game->title->text, game->title_0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClimateJourney,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('x')) + "wide";
                         });

}  // namespace
}  // namespace geo

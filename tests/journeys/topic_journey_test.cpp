// The special topics' player on a cached video, played to a pause point, its exercise solved
// and the video resumed; every pause point's effect; drawing on the world map and the map
// folding into a globe, reached from the game menu. Shots at three screen shapes.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "foundation/core/path_info.h"
#include "foundation/kit/draw_line_tool.h"
#include "journey.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "platform/video/video_player.h"
#include "topics/exercises/plane_to_sphere.h"
#include "topics/exercises/terrain_cards.h"
#include "topics/video/special_video_control.h"
#include "topics/video/special_video_event.h"
#include "topics/video/topic_templates.h"

namespace geo {
namespace {

class TopicJourney : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Journey::SetUp();
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
  }
  World& world() { return app->world(); }
  std::string Name(const std::string& moment) {
    return std::string("topic_") + GetParam() + "_" + moment;
  }

  // The topic's baked video, put in the cache folder where a finished download leaves it.
  static std::string FixtureVideo(const std::string& stem = "DiXingDiShi") {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "site/topics/videos" / (stem + ".mp4")).string();
  }
  void CacheVideo(const std::string& stem) {
    const std::string folder = PathInfo::persistentAssetPath() + "/data";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(FixtureVideo(stem), folder + "/" + stem + ".mp4",
                               std::filesystem::copy_options::overwrite_existing);
  }
  Gavo_SpecialVideoControl* OpenTopic(const std::string& stem) {
    CacheVideo(stem);
    Object* topic = world().Instantiate("JiaoFu/" + stem);
    if (!topic) return nullptr;
    Do("wait 0.1");
    return topic->Get<Gavo_SpecialVideoControl>();
  }
  // The decoder works in real time beside the driver's quick frames.
  bool Until(const std::function<bool()>& done, int seconds = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Do("wait 0.05");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  std::string At(const Object& object) {
    const UiNode* node = world().Service<UiSystem>().NodeOf(object);
    const Vec2 c = node ? node->pixels.center() : Vec2{-1, -1};
    return std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y));
  }
};

TEST_P(TopicJourney, ATopicPausesAtItsPointTheCardsTurnAndTheVideoGoesOn) {
  if (!std::filesystem::exists(FixtureVideo())) GTEST_SKIP() << "the topic videos are not baked";
  Do("until scene Login");
  Gavo_SpecialVideoControl* player = OpenTopic("DiXingDiShi");
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(Until([&] { return player->mediaPlayer->positionMs() > 1000; }));
  Shot(Name("1_playing"));
  // Close before the first pause point (23 s), then let it run into it.
  player->mediaPlayer->SeekTo(21500);
  ASSERT_TRUE(Until([&] { return player->menuState; }));
  EXPECT_FALSE(player->mediaPlayer->isPlaying());
  EXPECT_EQ(player->mediaPlayer->positionMs() / 1000, 23);
  Do("wait 0.8");
  EXPECT_TRUE(player->effects[0]->activeSelf());
  Shot(Name("2_pause_point"));
  Do("tap \"盆地平原\"");
  Do("wait 0.7");
  Object* card = world().FindObject("itemPatent/card6");
  ASSERT_NE(card, nullptr);
  Do("tap " + At(*card));
  Do("wait 1.2");
  EXPECT_EQ(card->child(0).transform().localScale().x, 1);
  Shot(Name("3_card_turned"));
  Do("tap btn_Continue");
  ASSERT_TRUE(Until([&] { return player->mediaPlayer->positionMs() > 24500; }));
  EXPECT_FALSE(player->menuState);
  EXPECT_TRUE(player->mediaPlayer->isPlaying()) << "resumed in its second, it does not stop again";
  // Sought back into the second more than 1 s later, it stops there again.
  player->mediaPlayer->SeekTo(22800);
  ASSERT_TRUE(Until([&] { return player->menuState; }));
  // Ten seconds without a press: the bars and the menu slide away; the video stays paused.
  Do("wait 11");
  EXPECT_FALSE(player->upAndDownPanelIsShow);
  EXPECT_FALSE(player->menuState);
  EXPECT_FALSE(player->mediaPlayer->isPlaying());
  Shot(Name("4_bars_hidden"));
  const Vec2 screen = world().screenSize();
  Do("tap " + std::to_string(static_cast<int>(screen.x / 5)) + "," +
     std::to_string(static_cast<int>(screen.y / 2)));  // the picture, beside the big button
  Do("wait 0.6");
  EXPECT_TRUE(player->upAndDownPanelIsShow);
  Do("tap playBtn");
  ASSERT_TRUE(Until([&] { return player->mediaPlayer->positionMs() > 24500; }));
  Do("tap btn_Close");
  Do("wait 0.2");
  EXPECT_EQ(world().FindObject("JiaoFu/DiXingDiShi(Clone)"), nullptr);
}

TEST_P(TopicJourney, ADamagedVideoShowsWhyAndStillCloses) {
  Do("until scene Login");
  const std::string folder = PathInfo::persistentAssetPath() + "/data";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/TieLu.mp4", std::ios::binary) << "no video here";
  Object* topic = world().Instantiate("JiaoFu/TieLu");
  ASSERT_NE(topic, nullptr);
  Do("until \"视频无法播放\"");
  auto* player = topic->Get<Gavo_SpecialVideoControl>();
  EXPECT_FALSE(player->btn_Menu->interactable);
  Shot(Name("damaged"));
  Do("tap btn_Close");
  Do("wait 0.2");
  EXPECT_EQ(world().FindObject("JiaoFu/TieLu(Clone)"), nullptr);
}

TEST_P(TopicJourney, EveryPausePointShowsItsEffect) {
  if (!std::filesystem::exists(FixtureVideo())) GTEST_SKIP() << "the topic videos are not baked";
  Do("until scene Login");
  for (const SpecialTopic& topic : SpecialTopics()) {
    Gavo_SpecialVideoControl* player = OpenTopic(topic.stem);
    ASSERT_NE(player, nullptr) << topic.stem;
    ASSERT_EQ(player->effects.size(), PausePointsOf(topic.type).size()) << topic.stem;
    ASSERT_TRUE(Until([&] { return player->mediaPlayer->lengthMs() > 0; }));
    const auto points = PausePointsOf(topic.type);
    for (std::size_t k = 0; k < player->effects.size(); ++k) {
      // Two seconds before the point (a resume guards its second for one), then the video runs
      // into it and stops there.
      player->mediaPlayer->SeekTo(points[k].second * 1000 - 2000);
      player->PlayVideo();
      ASSERT_TRUE(Until([&] { return player->menuState; })) << topic.stem << " " << k;
      EXPECT_EQ(player->mediaPlayer->positionMs() / 1000, points[k].second) << topic.stem;
      EXPECT_TRUE(player->effects[points[k].effect]->activeSelf()) << topic.stem << " " << k;
      Do("wait 1");
      Shot(Name("effect_" + topic.stem + "_" + std::to_string(k)));
      // On a map to draw on: a stroke across it, then the answer.
      Object* answer = world().FindObject("btn_Answer");
      Object* view = world().FindObject("map/view");
      if (answer && view) {
        auto* tool = world().FindFirst<DrawLineTool>();
        ASSERT_NE(tool, nullptr);
        const UiNode* node = world().Service<UiSystem>().NodeOf(*view);
        ASSERT_NE(node, nullptr);
        const Rect r = node->pixels;
        const auto at = [&](float x, float y) {
          return std::to_string(static_cast<int>(r.x + r.width * x)) + "," +
                 std::to_string(static_cast<int>(r.y + r.height * y));
        };
        const std::size_t before = tool->lines.size();
        Do("drag " + at(0.3f, 0.6f) + " " + at(0.7f, 0.4f));
        EXPECT_EQ(tool->lines.size(), before + 1) << topic.stem;
        Do("tap btn_Answer");
        Do("wait 0.3");
        EXPECT_EQ(tool->lines.size(), before + 1) << "the answer button keeps the pupil's stroke";
        Shot(Name("effect_" + topic.stem + "_" + std::to_string(k) + "_answer"));
      }
      // Go on: by the menu's button, or by the play button once ten idle seconds have slid the
      // bars and the menu away.
      if (player->menuState) {
        player->ShowSpecialMenu();
      } else {
        player->OnPlayButton();
      }
    }
    player->CloseVideo();
    Do("wait 0.1");
  }
}

TEST_P(TopicJourney, DrawingOnTheWorldAndFoldingTheMapFromTheGameMenu) {
  Do("load ExploreMenu");
  Do("until btnGame");
  Do("tap btnGame");
  Do("until scene GameMenu");
  Do("until btn_game2");
  Do("tap btn_game2");
  Do("until scene SimpleDrawWorld");
  Do("wait 11");  // the guide's first hint goes
  auto* tool = world().FindFirst<DrawLineTool>();
  ASSERT_NE(tool, nullptr);
  const Vec2 screen = world().screenSize();
  const auto point = [&](float x, float y) {
    return std::to_string(static_cast<int>(screen.x * x)) + "," +
           std::to_string(static_cast<int>(screen.y * y));
  };
  Do("drag " + point(0.3f, 0.5f) + " " + point(0.5f, 0.6f));
  Do("drag " + point(0.6f, 0.4f) + " " + point(0.7f, 0.7f));
  Do("drag " + point(0.2f, 0.3f) + " " + point(0.25f, 0.7f));
  Do("wait 0.2");
  EXPECT_EQ(tool->lines.size(), 3u);
  Do("tap green");
  Do("wait 0.2");
  EXPECT_EQ(tool->lines.size(), 3u) << "picking a colour keeps the pupil's strokes";
  Do("drag " + point(0.4f, 0.35f) + " " + point(0.8f, 0.35f));
  Do("wait 0.2");
  Shot(Name("draw_world"));
  Do("tap undo");
  Do("wait 0.2");
  EXPECT_EQ(tool->lines.size(), 3u);
  Do("tap btn_Explain");
  Do("wait 0.2");
  Shot(Name("draw_world_explain"));
  Do("tap btn_Explain");
  Do("tap back");
  Do("until scene GameMenu");
  Do("until btn_game3");
  Do("tap btn_game3");
  Do("until scene PlaneToSphere");
  Do("wait 1.5");
  Shot(Name("plane_to_sphere_folding"));
  Do("wait 2.5");
  Shot(Name("plane_to_sphere_globe"));
  Do("tap reset");
  Do("wait 0.3");
  Shot(Name("plane_to_sphere_flat"));
  Do("tap back");
  Do("until scene GameMenu");
}

INSTANTIATE_TEST_SUITE_P(Shapes, TopicJourney,
                         ::testing::Values("1920x1080", "1440x1080", "2400x1080"));

}  // namespace
}  // namespace geo

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "account/downloads/https_download.h"
#include "foundation/ui/widgets.h"
#include "journey.h"
#include "platform/base/digest.h"
#include "platform/base/json.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "server_process.h"
#include "topics/menu/special_video_menu.h"
#include "topics/movies/load_video_manager.h"
#include "topics/movies/movie_list.h"
#include "topics/movies/movie_list_reader.h"

namespace geo {
namespace {

constexpr const char* kList = "/text/gavo-kuzo/movieInfo/ZhuanTi.txt";
constexpr const char* kPlay = "Icons/play";
constexpr const char* kDown = "Icons/download";

std::string ButtonPath(const std::string& stem) { return stem + "/Panel/Image_TopBG/Btn_Video"; }

// Stands in for a topic's template until the player's templates are in the course: the cached
// video on a picture, and a close button that brings the menu back.
void BuildStandInTopic(Object& root, const std::string& stem) {
  root.MakeRect();
  root.Add<Canvas>().sortingOrder = 5;
  ui::MakeBackdrop(root);
  Object& picture = ui::Child(root, "video");
  ui::Fill(picture, 200, 100, 200, 100);
  auto& image = picture.Add<RawImage>();
  auto& player = picture.Add<VideoPlayer>();
  player.targetImage = image;
  player.Open(GetFolders().persistent_data + "/data/" + stem + ".mp4", true);
}

class TopicMenuJourney : public Journey {
 protected:
  // A site of the journey's own: the movie list and the videos it names. A video is the baked
  // one when the bake has made it, otherwise the explanation clip padded to `pad_mb`, so that a
  // transfer lasts long enough to be caught.
  void MakeSite(const std::vector<std::string>& world, const std::vector<std::string>& china,
                int pad_mb = 0) {
    site_ = scratch->Path("site");
    ASSERT_TRUE(MakeFolders(site_ + "/topics/videos"));
    ASSERT_TRUE(MakeFolders(site_ + "/text/gavo-kuzo/movieInfo"));
    Json list = {{"World", Json::array()}, {"China", Json::array()}};
    for (const auto& [grade, stems] : {std::pair{"World", world}, std::pair{"China", china}}) {
      for (const std::string& stem : stems) {
        auto baked = ReadFile("site/topics/videos/" + stem + ".mp4");
        auto clip = ReadFile("assets/Movies/ZhuanTi/World1.mp4");
        ASSERT_TRUE(baked || clip) << "bake the content first";
        std::string bytes = baked ? *baked : *clip;
        bytes.append(static_cast<size_t>(pad_mb) << 20, '\0');
        videos_[stem] = bytes;
        ASSERT_TRUE(WriteFileAtomic(site_ + "/topics/videos/" + stem + ".mp4", bytes));
        list[grade].push_back({{"name", stem},
                               {"cname", stem},
                               {"url", "/topics/videos/" + stem + ".mp4"},
                               {"size", SizeText(bytes.size())},
                               {"writeTime", Md5Hex(bytes).substr(0, 16)}});
      }
    }
    WriteList(ToText(list));
  }
  void WriteList(const std::string& text) { ASSERT_TRUE(WriteFileAtomic(site_ + kList, text)); }
  static std::string SizeText(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1fMB", static_cast<double>(bytes) / (1 << 20));
    return text;
  }

  void OpenMenu(const std::string& size) {
    Gavo_ReadeSpecialMovieJson::Reset();  // the list lasts for the process
    ASSERT_NO_FATAL_FAILURE(Open(size));
    RegisterStandIns();
    Do("load ExploreMenu");
    Do("until btnExtend");
    Do("tap btnExtend");
    Do("until scene ZhuanTiScene");
  }
  void RegisterStandIns() {
    for (const auto& [stem, bytes] : videos_) {
      const std::string name = "JiaoFu/" + stem;
      if (app->world().HasTemplate(name)) continue;
      app->world().RegisterTemplate(name, [stem](Object& root) { BuildStandInTopic(root, stem); });
    }
  }

  Object* Find(const std::string& path) { return app->world().FindObject(path); }
  LoadVideoManager& Panel() { return *Gavo_SpecialVideoMainControl::instance->movieLoader; }
  std::string StateOf(const std::string& stem) {
    Object* state = Find(ButtonPath(stem) + "/Image_State");
    return state && state->activeSelf() ? state->Get<Image>()->source.path : "";
  }
  std::string TextOf(const std::string& path) {
    Object* found = Find(path);
    return found && found->Get<Text>() ? found->Get<Text>()->text : "";
  }
  std::string Cached(const std::string& stem, const char* extension = ".mp4") {
    return settings.data_dir + "/data/" + stem + extension;
  }

  void StepUntil(const std::function<bool()>& done, const char* what) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "still waiting for " << what;
      Do("wait 0.05");
    }
  }
  void UntilButtonShows(const std::string& stem, const char* icon) {
    StepUntil([&] { return StateOf(stem) == icon; }, icon);
  }

  std::string site_;
  std::map<std::string, std::string> videos_;
};

TEST_F(TopicMenuJourney, DownloadsStopsWithTheServerResumesAndPlays) {
  ASSERT_NO_FATAL_FAILURE(MakeSite({"DaZhouDaYang", "JingWeiWang"}, {"JiangYu"}, 96));
  auto server = std::make_unique<ServerProcess>(scratch->Path("server"), site_);
  ASSERT_FALSE(server->url().empty());
  settings.api = settings.content = server->url();
  ASSERT_NO_FATAL_FAILURE(OpenMenu("1920x1080"));

  // The first visit shows the World guide with the pointing hand; a tap closes it.
  Do("until \"专题小向导\"");
  Do("wait 0.6");
  Shot("topics-guide-world");
  EXPECT_TRUE(Find("ZhuanTiGuide/shou"));
  Do("tap ZhuanTiGuide");
  UntilButtonShows("DaZhouDaYang", kDown);
  Do("wait 0.6");
  Shot("topics-menu-world");

  Do("tap " + ButtonPath("DaZhouDaYang"));
  Do("until \"确认下载?\"");
  EXPECT_EQ(TextOf("movieLoader/card/tipsPanel/textSzieInfo"),
            "下载当前篇所有视频内容(" + SizeWithoutUnit(SizeText(videos_["DaZhouDaYang"].size())) +
                "MB)");
  Shot("topics-panel-offer");

  // The server stands still under the transfer, then goes down: the toast, the panel closes,
  // and the partial file stays.
  Do("tap Btn_Start");
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!Panel().http || Panel().http->progress < 0.02f) {
    ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the transfer never began";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::kill(server->pid(), SIGSTOP);
  Do("wait 0.3");
  EXPECT_EQ(TextOf("movieLoader/card/progressPanel/text_LoadOrDeCompress"), "正在下载...");
  EXPECT_NE(TextOf("movieLoader/card/progressPanel/text_downloading"), "0.00%");
  Shot("topics-panel-progress");
  ::kill(server->pid(), SIGKILL);
  const std::string port = server->port();
  server.reset();
  Do("until \"网络连接失败\"");
  Do("wait 0.5");  // the toast's fade
  Shot("topics-download-failed");
  StepUntil([&] { return !Panel().object().activeSelf(); }, "the panel to close");
  auto partial = ReadFile(Cached("DaZhouDaYang", ".data"));
  ASSERT_TRUE(partial);
  EXPECT_GT(partial->size(), 0u);
  EXPECT_LT(partial->size(), videos_["DaZhouDaYang"].size());
  EXPECT_FALSE(FileExists(Cached("DaZhouDaYang")));
  EXPECT_EQ(StateOf("DaZhouDaYang"), kDown);

  // Back on the same address, the download goes on from the partial file.
  server = std::make_unique<ServerProcess>(scratch->Path("server"), site_, port);
  ASSERT_FALSE(server->url().empty());
  Do("tap " + ButtonPath("DaZhouDaYang"));
  Do("until \"确认下载?\"");
  Do("tap Btn_Start");
  Do("until \"正在处理，请稍候...\"");
  Shot("topics-panel-finishing");
  // Closed in the closing pause, the download still completes.
  Do("tap Btn_Close");
  UntilButtonShows("DaZhouDaYang", kPlay);
  EXPECT_FALSE(Panel().object().activeSelf());
  auto whole = ReadFile(Cached("DaZhouDaYang"));
  ASSERT_TRUE(whole);
  EXPECT_TRUE(*whole == videos_["DaZhouDaYang"]);
  EXPECT_FALSE(FileExists(Cached("DaZhouDaYang", ".data")));
  EXPECT_EQ(Preferences::GetString("DaZhouDaYang", ""),
            Md5Hex(videos_["DaZhouDaYang"]).substr(0, 16));

  // The next tap opens the topic over the hidden menu, and its video plays.
  Do("tap " + ButtonPath("DaZhouDaYang"));
  StepUntil(
      [&] {
        for (Object* root : app->world().activeScene().roots()) {
          if (root->name == "DaZhouDaYang(Clone)") return true;
        }
        return false;
      },
      "the topic");
  EXPECT_FALSE(Gavo_SpecialVideoMainControl::instance->mainMenu->activeSelf());
  StepUntil(
      [&] {
        for (Object* root : app->world().activeScene().roots()) {
          auto* player = root->GetInChildren<VideoPlayer>();
          // Playing, with its picture on the screen.
          if (player && player->isPlaying() && root->name.find("(Clone)") != std::string::npos &&
              player->targetImage && player->targetImage->source.picture) {
            return true;
          }
        }
        return false;
      },
      "the topic's video to play");
  Do("wait 1");
  Shot("topics-playing");
}

// A video that changed on the server is offered as an update, and the old file is gone at once;
// a partial file begun for another version is started again, not continued.
TEST_F(TopicMenuJourney, OffersTheUpdateAndRemovesTheOldFile) {
  ASSERT_NO_FATAL_FAILURE(MakeSite({"DaZhouDaYang", "JingWeiWang"}, {"JiangYu"}));
  ServerProcess server(scratch->Path("server"), site_);
  ASSERT_FALSE(server.url().empty());
  settings.api = settings.content = server.url();
  ASSERT_NO_FATAL_FAILURE(Open("1440x1080"));
  RegisterStandIns();
  // The pupil had this video at an earlier version, and had begun another version after it.
  ASSERT_TRUE(MakeFolders(settings.data_dir + "/data"));
  ASSERT_TRUE(WriteFileAtomic(Cached("JingWeiWang"), "the old video"));
  ASSERT_TRUE(WriteFileAtomic(Cached("JingWeiWang", ".data"), std::string(4096, 'x')));
  Preferences::SetString("JingWeiWang", "old");
  Preferences::SetString("Partial_JingWeiWang", "older");
  Preferences::SetString("ZhuanTiGuide_World", "ZhuanTiGuide_World");
  Preferences::Save();
  Gavo_ReadeSpecialMovieJson::Reset();
  Do("load ExploreMenu");
  Do("tap btnExtend");
  Do("until scene ZhuanTiScene");

  UntilButtonShows("JingWeiWang", kDown);
  EXPECT_FALSE(FileExists(Cached("JingWeiWang")));  // removed at set-up, before any choice
  Do("tap right");
  StepUntil(
      [&] {
        return Find(ButtonPath("JingWeiWang"))->Get<Button>()->interactable &&
               Find("JingWeiWang/Panel/Image_TopBG/Btn_Cheats")->Get<Button>()->interactable;
      },
      "the next tile at the centre");
  Do("wait 0.6");
  Shot("topics-menu-world-4x3");
  Do("tap " + ButtonPath("JingWeiWang"));
  Do("until \"确认更新?\"");
  EXPECT_EQ(
      TextOf("movieLoader/card/tipsPanel/textSzieInfo"),
      "更新当前篇所有视频内容(" + SizeWithoutUnit(SizeText(videos_["JingWeiWang"].size())) + "MB)");
  Shot("topics-panel-update-4x3");
  Do("tap Btn_Start");
  UntilButtonShows("JingWeiWang", kPlay);
  auto whole = ReadFile(Cached("JingWeiWang"));
  ASSERT_TRUE(whole);
  EXPECT_TRUE(*whole == videos_["JingWeiWang"]) << "the stale partial file was continued";
  EXPECT_EQ(Preferences::GetString("JingWeiWang", ""),
            Md5Hex(videos_["JingWeiWang"]).substr(0, 16));

  // The China grade, and its explanation panel.
  Do("tap btn_China");
  Do("until \"专题小向导\"");
  EXPECT_FALSE(Find("ZhuanTiGuide/RoleImage/China/Skip"));  // hidden at the first showing
  Do("tap ZhuanTiGuide");
  Do("until JiangYu/Panel/Image_TopBG/Btn_Cheats");
  StepUntil(
      [&] { return Find("JiangYu/Panel/Image_TopBG/Btn_Cheats")->Get<Button>()->interactable; },
      "the cheat-sheet button");
  Do("tap JiangYu/Panel/Image_TopBG/Btn_Cheats");
  Do("until \"专题学习窍门\"");
  StepUntil(
      [&] {
        Object* clip = Find("ZhuanTiExplain/card/column2/clip/picture");
        return clip && clip->Get<RawImage>()->source.picture != nullptr;
      },
      "the second clip's picture");
  Do("wait 1");
  Shot("topics-explain-china-4x3");
  Do("tap Btn_CloseExplain");
  Do("back");
  Do("until \"确 定\"");
  Do("tap \"确 定\"");
  Do("until scene ExploreMenu");
}

// A broken list, a list without a topic or with a size too short to read, and no server at all
// leave the other tiles and the way back working.
TEST_F(TopicMenuJourney, BrokenListsLeaveTheWayBack) {
  ASSERT_NO_FATAL_FAILURE(MakeSite({"JingWeiWang"}, {}));
  WriteList(R"({"World": [{"name": "JingWeiWang", "url": "/topics/videos/JingWeiWang.mp4",
      "size": "M", "writeTime": "1"}, {"name": "../../prefs", "url": "/x.mp4"}], "China": []})");
  auto server = std::make_unique<ServerProcess>(scratch->Path("server"), site_);
  ASSERT_FALSE(server->url().empty());
  settings.api = settings.content = server->url();
  ASSERT_NO_FATAL_FAILURE(OpenMenu("2400x1080"));
  Do("tap ZhuanTiGuide");
  UntilButtonShows("DaZhouDaYang", "");
  StepUntil([&] { return !StateOf("JingWeiWang").empty(); }, "the listed topic's state");
  EXPECT_FALSE(Find(ButtonPath("DaZhouDaYang"))->Get<Button>()->interactable);  // not listed
  Do("wait 0.6");
  Shot("topics-menu-missing-20x9");
  Do("tap right");
  Do("wait 1");
  Do("tap " + ButtonPath("JingWeiWang"));
  Do("until \"确认下载?\"");
  EXPECT_EQ(TextOf("movieLoader/card/tipsPanel/textSzieInfo"), "下载当前篇所有视频内容");
  Shot("topics-panel-nosize-20x9");
  Do("tap Btn_Cancel");

  // Not JSON: no tile has a state, and the back button still leads out.
  WriteList("{\"World\": [");
  Gavo_ReadeSpecialMovieJson::Reset();
  Do("tap back");
  Do("until scene ExploreMenu");
  Do("tap btnExtend");
  Do("until scene ZhuanTiScene");
  Do("wait 1");
  EXPECT_FALSE(Gavo_ReadeSpecialMovieJson::isReadMovieJson);
  EXPECT_EQ(StateOf("DaZhouDaYang"), "");
  Shot("topics-menu-broken-20x9");
  Do("tap back");
  Do("until scene ExploreMenu");

  // No server: the toast, and the way back.
  server.reset();
  Do("tap btnExtend");
  Do("until scene ZhuanTiScene");
  Do("until \"网络连接失败\"");
  Do("wait 0.5");
  Shot("topics-menu-offline-20x9");
  Do("tap back");
  Do("until scene ExploreMenu");
}

}  // namespace
}  // namespace geo

#include <httplib.h>

#include <string>

#include "account/api/user.h"
#include "account/api/user_info.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/widgets.h"
#include "journey.h"
#include "platform/base/json.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "server_process.h"
#include "topics/puzzles/puzzle_faces.h"
#include "topics/rankings/jiaofu_rank_control.h"
#include "topics/rankings/ranking_list.h"
#include "topics/rankings/ranking_scenes.h"

namespace geo {
namespace {

// A ranking reply of `count` pupils, best first, as the server gives it.
std::string RankingOf(int count, int mine) {
  Json rows = Json::array();
  for (int i = 0; i < count; ++i) {
    rows.push_back({{"nickname", "同学" + std::to_string(i + 1)},
                    {"img", ""},
                    {"score", 150000 - i * 3217},
                    {"time", 20.5 + i * 1.75},
                    {"maxCombo", 34 - i}});
  }
  return ToText(Json{{"code", 0}, {"msg", "成功"}, {"data", {{"myRank", mine}, {"rank", rows}}}});
}

class PuzzleScreens : public Journey {
 protected:
  void TearDown() override {
    Journey::TearDown();
    User::ResetProcessState();
  }
  MapPuzzle& Game() { return *app->world().activeScene().Find("Canvas")->Get<MapPuzzle>(); }
  Vec2 CentreOf(const Object& object) {
    const UiNode* node = app->world().Service<UiSystem>().NodeOf(object);
    return node ? node->pixels.center() : Vec2{-1, -1};
  }
};

// The puzzles' screens at the three shapes: the level choice, practice with the outline off
// (flags and cards), and a long ranking list with its medals.
TEST_F(PuzzleScreens, EveryScreenAtEveryShape) {
  for (const char* size : {"1920x1080", "1440x1080", "2400x1080"}) {
    SCOPED_TRACE(size);
    driver.reset();
    app.reset();
    ASSERT_NO_FATAL_FAILURE(Open(size));
    for (const char* scene : {"Gavo_ProvincesGame", "Gavo_NeighboursGame"}) {
      const std::string name = std::string(scene).substr(5) + "-" + size;
      Do(std::string("load ") + scene);
      Do("until Button01");
      Shot(name + "-levels");
      Do("tap practice");
      Do("wait 4");
      Do("tap outline");
      Do("tap type");
      Do("wait 0.5");
      Shot(name + "-practice-outline-off");
      Game().CallBack_GetRankList(RankingOf(20, 4));
      Do("wait 1");
      Shot(name + "-ranking");
      Do("tap close");
    }
  }
}

// The provinces list shows 15 rows, and 15 more each time it is dragged to its end.
TEST_F(PuzzleScreens, TheProvincesListGrowsPageByPage) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("load Gavo_ProvincesGame");
  Do("until Button01");
  Game().CallBack_GetRankList(RankingOf(40, 0));
  Do("wait 1");
  Object& rows = *Game().rankingList->listRoot;
  EXPECT_EQ(rows.childCount(), 15);
  const Vec2 centre = CentreOf(*rows.parent());
  // Up the view, one drag at a time, until a page is added or ten drags went by.
  const auto drag_to_end = [&] {
    const int before = rows.childCount();
    for (int i = 0; i < 10 && rows.childCount() == before; ++i) {
      Do(fmt::format("drag {},{} {},{}", centre.x, centre.y - 280, centre.x, centre.y + 280));
      Do("wait 1");
    }
  };
  drag_to_end();
  EXPECT_EQ(rows.childCount(), 30);
  drag_to_end();
  EXPECT_EQ(rows.childCount(), 40);
  Shot("provinces-ranking-paged");
  drag_to_end();
  EXPECT_EQ(rows.childCount(), 40);  // nothing more to build
  EXPECT_EQ(rows.child(39).Get<RankingListItem>()->index->text, "40");
  EXPECT_TRUE(Game().canGetListButton);
}

// The server's reply decides the list, and any reply that is no list closes the overlay.
TEST_F(PuzzleScreens, RefusedOrBrokenRepliesCloseTheOverlay) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("load Gavo_NeighboursGame");
  Do("until Button01");
  const struct {
    const char *reply, *toast;
  } cases[] = {{R"({"code":2,"msg":"排行数据有误"})", "排行数据有误"},
               {"<html>busy</html>", "排行获取失败"}};
  for (const auto& c : cases) {
    LoadingPanel::Show("正在获取排行");
    Game().CallBack_GetRankList(c.reply);
    Do(fmt::format("until \"{}\"", c.toast));
    EXPECT_FALSE(LoadingPanel::Instance().panel->activeInHierarchy()) << c.reply;
    EXPECT_FALSE(Game().rankingListPanel->activeSelf()) << c.reply;
  }
}

// The teaching aid on a screen of its own: played to the end by drags, then replayed in place
// from nothing; and the teaching list of the server under it.
TEST_F(PuzzleScreens, ATeachingAidPlaysAndReplaysInPlace) {
  ServerProcess server(scratch->Path("server"));
  ASSERT_FALSE(server.url().empty());
  settings.api = settings.content = server.url();
  ASSERT_NO_FATAL_FAILURE(Open());
  app->world().RegisterScene("TeachingAidTest", [](Scene& scene) {
    Object& canvas = ui::MakeCanvas(scene, "Canvas");
    ui::MakeBackdrop(canvas);
    scene.world().Instantiate("JiaoFu/Neighbours", &canvas);
  });
  Do("load TeachingAidTest");
  Do("wait 4");
  MapPuzzle* game = JiaoFu_Neighbours::instance.get();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->gameStart);
  Shot("teaching-neighbours-play");
  int guard = 0;
  while (game->num() < 24 && ++guard < 200) {
    auto waiting = game->WaitingPieces();
    if (waiting.empty()) {
      Do("wait 0.1");
      continue;
    }
    PuzzlePiece& piece = *waiting.front();
    Object* place = game->targetImages->Find(piece.object().name);
    ASSERT_NE(place, nullptr);
    const Vec2 from = CentreOf(*piece.img_Transfrom);
    const Vec2 to = CentreOf(*place);
    Do(fmt::format("drag {},{} {},{}", from.x, from.y, to.x, to.y));
    Do("wait 0.45");
  }
  Do("until scorePanel");
  Do("wait 3");
  Shot("teaching-neighbours-score");
  EXPECT_EQ(game->maxComboValue, 24);
  Do("tap buttonBack");
  Do("wait 0.2");
  EXPECT_EQ(game->num(), 0);
  EXPECT_EQ(game->maxComboValue, 0);
  // The next round deals at once from the whole list again: only what the slots hold is out.
  EXPECT_EQ(game->preProvince.size() + game->provinceProList.size(), 24u);
  EXPECT_LE(game->provinceObjList.size(), 4u);
  Do("wait 4");
  EXPECT_TRUE(game->gameStart);

  // The teaching list: the server counts the pupils' stars of a block.
  auto me = SignInPupil(server, "13800000009", "小刚");
  ASSERT_TRUE(me) << me.error();
  User::Instance();
  User::SetCurrentUser(*me);
  httplib::Client client(server.url());
  for (const char* tag : {"earth_1", "earth_2"}) {
    ASSERT_TRUE(
        client.Post("/api/trainingRecord/save", httplib::Params{{"api_token", me->Api_token},
                                                                {"level", "0"},
                                                                {"tag", tag},
                                                                {"star_count", "3"},
                                                                {"time", "30"}}));
  }
  Object* list =
      app->world().Instantiate(kTeachingRankList, app->world().activeScene().Find("Canvas"));
  ASSERT_NE(list, nullptr);
  auto* control = list->Get<JiaoFuRankControl>();
  std::string answer;
  control->GetRankList(me->Api_token, "earth", [&answer, control](const std::string& reply) {
    answer = reply;
    control->CallBack_GetRankList(reply);
  });
  Do("until \"小刚\"");
  Do("wait 0.5");
  EXPECT_NE(answer.find("\"score\":60"), std::string::npos) << answer;
  EXPECT_NE(control->myRanking->text.find(">1<"), std::string::npos);
  Shot("teaching-rank-list");
}

}  // namespace
}  // namespace geo

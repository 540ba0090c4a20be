#include <functional>
#include <string>

#include "account/api/user.h"
#include "account/api/user_info.h"
#include "journey.h"
#include "platform/base/json.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "server_process.h"
#include "topics/puzzles/puzzle_faces.h"
#include "topics/rankings/ranking_list.h"

namespace geo {
namespace {

// The map puzzles played to the end by real drags against the real server, one drop on a wrong
// place among them; the score is the formula's, and the ranking then lists it.
class PuzzleJourney : public Journey {
 protected:
  void TearDown() override {
    Journey::TearDown();
    User::ResetProcessState();
  }

  // A pupil signed in on the server under the nickname, made the app's current pupil.
  void SignIn(ServerProcess& server, const std::string& phone, const std::string& nickname) {
    auto user = SignInPupil(server, phone, nickname);
    ASSERT_TRUE(user) << user.error();
    User::Instance();
    User::SetCurrentUser(*user);
    User::isLogin = true;
  }

  Vec2 CentreOf(const Object& object) {
    const UiNode* node = app->world().Service<UiSystem>().NodeOf(object);
    return node ? node->pixels.center() : Vec2{-1, -1};
  }
  static std::string Point(Vec2 at) { return fmt::format("{:.1f},{:.1f}", at.x, at.y); }

  // Drags every piece to its place as the slots deal them; the drop numbered `miss` (from 1)
  // goes first onto `wrongPlace`, or onto `otherPlace` for the piece of that name.
  void PlaceAll(MapPuzzle& game, int miss, const std::string& wrongPlace,
                const std::string& otherPlace) {
    int drops = 0;
    while (game.num() < game.rules().pieceCount) {
      ASSERT_LT(drops, 200) << "the pieces do not go in";
      std::vector<PuzzlePiece*> waiting = game.WaitingPieces();
      if (waiting.empty()) {
        Do("wait 0.1");
        continue;
      }
      PuzzlePiece& piece = *waiting.front();
      const std::string name = piece.object().name;
      Object* place = game.targetImages->Find(name);
      ASSERT_NE(place, nullptr) << name;
      const Vec2 from = CentreOf(*piece.img_Transfrom);
      ++drops;
      if (drops == miss) {
        Object* wrong = game.targetImages->Find(name == wrongPlace ? otherPlace : wrongPlace);
        ASSERT_NE(wrong, nullptr);
        Do("drag " + Point(from) + " " + Point(CentreOf(*wrong)));
        Do("wait 0.5");
        ASSERT_FALSE(piece.placed()) << "a drop on the wrong place counted";
        Shot(shots_ + "-wrong-drop");
        continue;
      }
      const int before = game.num();
      Do("drag " + Point(from) + " " + Point(CentreOf(*place)));
      Do("wait 0.45");
      ASSERT_EQ(game.num(), before + 1) << name << " did not go in";
      if (game.comboValue == 3) Shot(shots_ + "-combo-3");
      if (game.comboValue == 12) Shot(shots_ + "-combo-12");
    }
  }

  // From the level choice through a ranked game of the first level to its ranking.
  void PlayRanked(const char* scene, MapPuzzle*& game_out, int miss, const std::string& wrong,
                  const std::string& other) {
    Do(std::string("load ") + scene);
    Do("until Button01");
    Shot(shots_ + "-levels");
    Object* canvas = app->world().activeScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    MapPuzzle* game = canvas->Get<MapPuzzle>();
    ASSERT_NE(game, nullptr);
    game_out = game;
    Do("tap Button01");
    Do("wait 0.6");
    Shot(shots_ + "-ready");
    Do("wait 2.2");
    Shot(shots_ + "-go");
    Do("wait 1");
    ASSERT_TRUE(game->gameStart);
    Shot(shots_ + "-play");
    ASSERT_NO_FATAL_FAILURE(PlaceAll(*game, miss, wrong, other));
    Do("until scorePanel");
    Do("wait 3");
    Shot(shots_ + "-score");
  }

  std::string shots_;
};

struct Expected {
  int score;
  std::string text;
};

Expected FormulaScore(const MapPuzzle& game, int bestRun) {
  const int score = puzzle::FinalScore(game.rules().score, game.rules().pieceCount * 1000,
                                       game.usedTime_Server, bestRun);
  return {score, std::to_string(score)};
}

// The ranking's first row, once the list has its rows.
RankingListItem* FirstRow(World& world) {
  Object* root = world.activeScene().Find("Canvas/rankingListPanel/card/view/listRoot");
  if (!root || root->childCount() == 0) return nullptr;
  return root->child(0).Get<RankingListItem>();
}

TEST_F(PuzzleJourney, ProvincesRankedWithAMissScoresByTheFormulaAndIsRanked) {
  ServerProcess server(scratch->Path("server"));
  ASSERT_FALSE(server.url().empty());
  settings.api = settings.content = server.url();
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string nickname = "小明😀<b>a&b</b>";
  ASSERT_NO_FATAL_FAILURE(SignIn(server, "13800000001", nickname));
  shots_ = "provinces";

  MapPuzzle* game = nullptr;
  // The sixth drop misses: a run of 5, then the other 29 in one run.
  ASSERT_NO_FATAL_FAILURE(PlayRanked("Gavo_ProvincesGame", game, 6, "Xinjiang", "Taiwan"));
  EXPECT_EQ(game->maxComboValue, 29);
  EXPECT_GT(game->usedTime_Server, 0);
  const Expected expected = FormulaScore(*game, 29);
  EXPECT_EQ(game->scorePanel->Find("card/scoreText")->Get<Text>()->text, expected.text);

  Do("tap buttonCom");
  Do("until \"我的排名\"");
  Do("wait 1");
  RankingListItem* row = FirstRow(app->world());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->userName->text, nickname);
  EXPECT_EQ(row->score->text, expected.text);
  EXPECT_EQ(row->maxCombo->text, "x 29");
  EXPECT_EQ(row->index->text, "");
  EXPECT_NE(game->rankingList->myRanking->text.find(">1<"), std::string::npos)
      << game->rankingList->myRanking->text;
  Shot("provinces-ranking");
}

TEST_F(PuzzleJourney, NeighboursRankedScoresByTheFormulaThenTheServerGoesDown) {
  ServerProcess server(scratch->Path("server"));
  ASSERT_FALSE(server.url().empty());
  settings.api = settings.content = server.url();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(SignIn(server, "13800000002", "小红"));
  shots_ = "neighbours";

  MapPuzzle* game = nullptr;
  // The first drop misses: the best run is then all 24.
  ASSERT_NO_FATAL_FAILURE(PlayRanked("Gavo_NeighboursGame", game, 1, "RUS", "IDN"));
  EXPECT_EQ(game->maxComboValue, 24);
  const Expected expected = FormulaScore(*game, 24);
  EXPECT_EQ(game->scorePanel->Find("card/scoreText")->Get<Text>()->text, expected.text);

  Do("tap buttonCom");
  Do("until \"我的排名\"");
  Do("wait 1");
  RankingListItem* row = FirstRow(app->world());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->userName->text, "小红");
  EXPECT_EQ(row->score->text, expected.text);
  Shot("neighbours-ranking");

  // With the server gone the list cannot come: the overlay closes and the pupil is told.
  server.Stop();
  Do("tap close");
  game->GetRankList();
  Do("until \"网络连接失败\"");
  Do("wait 0.5");
  Shot("neighbours-ranking-offline");
}

}  // namespace
}  // namespace geo

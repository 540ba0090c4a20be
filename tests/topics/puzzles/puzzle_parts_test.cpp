/*
 * Tries the puzzle pieces, the run display, the score panel, the end of a game and a ranking row
 * on a bare canvas. Bench holds the world and steps it; ComboBench and CountBench add parts that
 * are wired before they are woken. SetScore, SetInfo and the run counters are read back at once,
 * while the score count and the game's clock need frames to pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/shell/shell_templates.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "topics/puzzles/puzzle_faces.h"
#include "topics/rankings/ranking_list.h"

namespace geo {
namespace {

struct Bench {
  Bench() {
    world.SetScreenSize({1920, 1080});
    canvas = &ui::MakeCanvas(world.activeScene(), "Canvas");
  }
  // The tests move time by hand, a sixtieth of a second a frame, so Frames(30) is half a second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1 / 60.f);
  }
  World world;
  // Belongs to the world and is good only as long as the world is.
  Object* canvas = nullptr;
};

// Every text a piece of the class shows for the kind, over many draws.
template <class Piece>
std::set<std::string> TextsOf(Bench& bench, TypeName kind) {
  Object& object = ui::Child(*bench.canvas, "piece");
  auto& piece = object.Add<Piece>();
  // Three different texts, so that each one seen tells which field it came from.
  piece.province = "name";
  piece.provinceCenter = "centre";
  piece.shortName = "short";
  std::set<std::string> seen;
  // If the three were equally likely, the chance of missing one in 300 draws would be about 3 ×
  // (2/3)^300, far below 10^-50, so the sets can be compared exactly.
  for (int i = 0; i < 300; ++i) seen.insert(piece.GetTypeName(kind));
  // One bench serves the whole table, so each piece is removed before the next is made.
  bench.world.Destroy(object);
  return seen;
}

TEST(PuzzlePieces, EachClassTurnsAKindIntoItsTexts) {
  Bench bench;
  using Texts = std::set<std::string>;
  // The same kind can give different texts in different classes: Null draws from all three for the
  // countries, but only from the name and the short name for teaching provinces.
  const Texts all{"name", "centre", "short"};
  const struct {
    const char* what;
    // An instance of TextsOf with its piece class fixed, so that one table can cover four classes.
    Texts (*texts)(Bench&, TypeName);
    TypeName kind;
    Texts expected;
  } cases[] = {
      {"provinces 0", TextsOf<DragableImage>, TypeName::Province, {"name"}},
      {"provinces 1", TextsOf<DragableImage>, TypeName::ProvineCenter, {"centre"}},
      {"provinces 2", TextsOf<DragableImage>, TypeName::ShortName, {"short"}},
      {"provinces random", TextsOf<DragableImage>, TypeName::Random, all},
      {"provinces level 2", TextsOf<DragableImage>, TypeName::Neighbours2, all},
      {"countries 5", TextsOf<DragableImageNeighbours>, TypeName::Neighbours0, {"name"}},
      {"countries 6", TextsOf<DragableImageNeighbours>, TypeName::Neighbours1, {"name", "centre"}},
      {"countries 7", TextsOf<DragableImageNeighbours>, TypeName::Neighbours2, all},
      {"countries null", TextsOf<DragableImageNeighbours>, TypeName::Null, all},
      {"teaching countries 5",
       TextsOf<JiaoFu_DragableImageNeighbours>,
       TypeName::Neighbours0,
       {"name"}},
      // A teaching-aid province never shows its centre.
      {"teaching provinces 1",
       TextsOf<JiaoFu_DragableImage>,
       TypeName::ProvineCenter,
       {"name", "short"}},
      {"teaching provinces null", TextsOf<JiaoFu_DragableImage>, TypeName::Null, {"name", "short"}},
      {"teaching provinces random",
       TextsOf<JiaoFu_DragableImage>,
       TypeName::Random,
       {"name", "short"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.texts(bench, c.kind), c.expected) << c.what;
}

struct ComboBench : Bench {
  ComboBench() {
    Object& root = ui::Child(*canvas, "combo");
    combo = &root.Add<GameComboPanel_Provinces>();
    combo->lianji = &ui::Child(root, "lianji");
    combo->lianji->Add<Image>();
    combo->Num = &ui::Child(root, "Num");
    combo->Num->Add<CanvasGroup>();
    combo->Num0 = &ui::Child(*combo->Num, "Num0").Add<Image>();
    combo->Num1 = &ui::Child(*combo->Num, "Num1").Add<Image>();
    auto& digits = root.Add<GetImageNumber>();
    // Digit i gets the path "d" and i, so the number on show can be read back from the sprites.
    for (int i = 0; i < 10; ++i) digits.numImg[i] = "d" + std::to_string(i);
    combo->numImg = &digits;
    // Woken only now that every reference is set.
    world.WakePending();
    Frames(1);
  }
  ComboDisplay* combo = nullptr;
};

// Num0 is the tens and Num1 the ones: 12 gives d1 and d2. Going from 7 to 12 also proves that the
// hidden tens come back.
TEST(PuzzleCombo, OneDigitHidesTheTensAndTwoShowBoth) {
  ComboBench bench;
  ComboDisplay& combo = *bench.combo;
  combo.SetScore(7);
  EXPECT_FALSE(combo.Num0->object().activeSelf());
  EXPECT_EQ(combo.Num1->source.path, "d7");
  combo.SetScore(12);
  EXPECT_TRUE(combo.Num0->object().activeSelf());
  EXPECT_EQ(combo.Num0->source.path, "d1");
  EXPECT_EQ(combo.Num1->source.path, "d2");
  EXPECT_TRUE(combo.isComboShow);
  combo.ResetScore();
  EXPECT_FALSE(combo.isComboShow);
}

// The run display shows from the third right drop; a miss folds the run into the best.
TEST(PuzzleCombo, RunsShowFromTheThirdAndAMissKeepsTheBest) {
  ComboBench bench;
  auto& game = bench.canvas->Add<GameManager_Provinces>();
  game.comboPanel = bench.combo;
  game.ComboTextAdd();
  game.ComboTextAdd();
  EXPECT_FALSE(bench.combo->isComboShow);
  game.ComboTextAdd();
  EXPECT_TRUE(bench.combo->isComboShow);
  EXPECT_EQ(bench.combo->Num1->source.path, "d3");
  game.ComboTextAdd();
  game.ComboTextAdd();
  // Five adds have been made, so the best becomes 5 and the run returns to 0. The run of 1 that
  // follows must not lower the best.
  game.ComboTextReset();
  EXPECT_EQ(game.maxComboValue, 5);
  EXPECT_EQ(game.comboValue, 0);
  game.ComboTextAdd();
  game.ComboTextReset();
  EXPECT_EQ(game.maxComboValue, 5);
}

struct CountBench : Bench {
  template <class Game, class Panel>
  void Make() {
    // The concrete types matter only here; the members keep them as MapPuzzle and ScoreCountUp, so
    // Count works for either pair.
    game = &canvas->Add<Game>();
    Object& panel_object = ui::Child(*canvas, "scorePanel");
    panel = &panel_object.Add<Panel>();
    panel->game = game;
    panel->scoreText = &ui::MakeLabel(panel_object, "scoreText", "");
    // Off before it is woken, so that the count starts when Count() switches the panel on.
    panel_object.SetActive(false);
    world.WakePending();
    Frames(1);
  }
  // Shows the panel and gives every text the count shows, until it ends.
  std::vector<std::string> Count() {
    panel->object().SetActive(true);
    std::vector<std::string> shown;
    // At most ten seconds: a count that never ends leaves counting() true for the test to catch,
    // rather than hanging it.
    for (int frame = 0; frame < 600; ++frame) {
      Frames(1);
      const std::string& text = panel->scoreText->text;
      // Only changes are kept, and the text is taken before the check for the end, so the last
      // entry is the final one.
      if (shown.empty() || shown.back() != text) shown.push_back(text);
      if (!panel->counting()) break;
    }
    panel->object().SetActive(false);
    return shown;
  }
  MapPuzzle* game = nullptr;
  ScoreCountUp* panel = nullptr;
};

TEST(PuzzleScorePanel, CountsInHundredthsPastTheScoreThenShowsIt) {
  CountBench bench;
  bench.Make<GameManager_Provinces, GameScorePanel_Provinces>();
  // 34000 for the hits, times 1.9 for 40 seconds, times 2 for a run of 34, makes 129200.
  bench.game->score = 34000;
  bench.game->usedTime_Server = 40;
  bench.game->maxComboValue = 34;
  const std::vector<std::string> shown = bench.Count();
  // A step is a hundredth of the total, 129200 / 100 = 1292. The count goes on until it is past
  // the total, at 101 × 1292 = 130492, and then the exact total replaces it.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.back(), "129200");
  EXPECT_EQ(shown[shown.size() - 2], "130492");  // 101 steps of 1,292
  EXPECT_FALSE(bench.panel->counting());
}

// A teaching aid replays in place: each round counts from 0, and a score of 0 still ends.
TEST(PuzzleScorePanel, ATeachingReplayCountsFromZeroAndZeroEnds) {
  CountBench bench;
  bench.Make<JiaoFu_Provinces, JiaoFu_GameScorePanel_Provinces>();
  bench.game->score = 34000;
  // At 100 seconds and with no run both factors are 1, so the total equals the score in all three
  // rounds.
  bench.game->usedTime_Server = 100;
  bench.game->maxComboValue = 0;
  EXPECT_EQ(bench.Count().back(), "34000");
  // A hundredth of 0 is a step of 0, which never gets past the score, so this count cannot end by
  // overshooting.
  bench.game->score = 0;
  const std::vector<std::string> zero = bench.Count();
  EXPECT_EQ(zero.back(), "0");
  EXPECT_FALSE(bench.panel->counting());
  bench.game->score = 1000;
  // The step is now 1000 / 100 = 10. A count that went on from an earlier round's value would not
  // show 10 as its second text.
  const std::vector<std::string> again = bench.Count();
  ASSERT_GE(again.size(), 2u);
  EXPECT_EQ(again[1], "10");  // the first step of the new count, from 0
  EXPECT_EQ(again.back(), "1000");
}

// The last two pieces may land within one deal's wait: each deal then ends the game, and only
// the first counts.
TEST(PuzzleEnd, AGameEndsOnce) {
  Bench bench;
  RegisterShellTemplates(bench.world);  // the end closes the loading overlay
  auto& game = bench.canvas->Add<GameManager_Provinces>();
  bench.world.WakePending();
  bench.Frames(1);
  game.SetTime({});
  game.SetNum(34);
  bench.Frames(30);
  game.GameOver();
  const double ended = game.timeServer_End;
  const float scored = game.usedTime_Server;
  EXPECT_FALSE(game.itemCanDrag());
  // A tenth of a second passes between the two calls, so a second ending that counted would change
  // both values.
  bench.Frames(6);
  game.GameOver();
  EXPECT_EQ(game.timeServer_End, ended);
  EXPECT_EQ(game.usedTime_Server, scored);
  // The 30 frames are 0.5 s, and 2.8 is taken off, so this very short game ends near -2.3: the
  // time is not held at 0. The tolerance is a little more than one frame, 0.0167 s.
  EXPECT_NEAR(scored, 0.5f - 2.8f, 0.02f);
}

TEST(RankingRow, MedalsNumbersShadingAndTexts) {
  Bench bench;
  Object& root = ui::Child(*bench.canvas, "row");
  auto& row = root.Add<RankingListItem>();
  row.imageBG = &root.Add<Image>();
  row.index = &ui::MakeLabel(root, "index", "");
  row.indexSprite = &ui::Child(root, "medal").Add<Image>();
  row.userName = &ui::MakeLabel(root, "userName", "");
  row.score = &ui::MakeLabel(root, "score", "");
  row.time = &ui::MakeLabel(root, "time", "");
  row.maxCombo = &ui::MakeLabel(root, "maxCombo", "");
  row.icon = &ui::Child(root, "icon").Add<Image>();
  bench.world.WakePending();
  const ScoreInfo info{.score = 129200, .userName = "<b>小明</b>😀", .time = 45.5f, .maxCombo = 34};
  // SetInfo takes a place counted from 0: the first three get a medal and no number, and from 3 on
  // the row shows i + 1. Odd rows have the fainter background.
  const struct {
    int i;
    const char* place;
    const char* medal;  // "" for none
    float back;
  } cases[] = {{0, "", "Texture/Game/Rank0", 1},
               {1, "", "Texture/Game/Rank1", 0.3f},
               {2, "", "Texture/Game/Rank2", 1},
               {3, "4", "", 0.3f},
               {10, "11", "", 1}};
  for (const auto& c : cases) {
    row.SetInfo(info, c.i);
    EXPECT_EQ(row.index->text, c.place) << c.i;
    // A row without a medal keeps the image but makes it clear. As one row is reused, the step
    // from 2 to 3 proves that the old medal goes.
    EXPECT_FLOAT_EQ(row.indexSprite->color.a, *c.medal ? 1.f : 0.f) << c.i;
    if (*c.medal) EXPECT_EQ(row.indexSprite->source.path, c.medal) << c.i;
    EXPECT_FLOAT_EQ(row.imageBG->color.a, c.back) << c.i;
  }
  EXPECT_EQ(row.userName->text, "<b>小明</b>😀");
  // With rich text off, the tags in a user's name show as plain characters instead of styling the
  // row.
  EXPECT_FALSE(row.userName->richText);
  EXPECT_EQ(row.score->text, "129200");
  EXPECT_EQ(row.time->text, "45.50 秒");
  EXPECT_EQ(row.maxCombo->text, "x 34");
  // The info names no icon, so the default one is used.
  EXPECT_EQ(row.icon->source.path, "Texture/Game/DefautIcon");
  row.Clear();
  EXPECT_EQ(row.userName->text, "");
  EXPECT_FALSE(row.icon->object().activeSelf());
}

}  // namespace
}  // namespace geo

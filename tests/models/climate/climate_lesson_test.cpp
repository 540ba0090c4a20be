// The climate lesson: its book of types and normals, the quiz's draws and answers, the bars that
// grow to their figures, and the module in the model viewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "../host/model_viewer.h"
#include "models/climate/climate_book.h"
#include "models/climate/climate_chart.h"
#include "models/climate/climate_lesson.h"
#include "models/climate/climate_quiz.h"
#include "models/globe/globe_controls.h"
#include "platform/audio/audio_listener.h"
#include "platform/motion/clock.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

// The course's own book, as the bake copies it into the assets.
std::string BookText() {
  // The two paths fit a run from a build folder beside content and a run from the folder that
  // holds content. The first one that opens is read whole.
  for (const char* path : {"../content/maps/climates.json", "content/maps/climates.json"}) {
    std::ifstream file(path);
    if (!file) continue;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // ADD_FAILURE marks the test as failed but goes on, which suits a function that must return a
  // string. The empty object still gives the caller valid JSON to parse.
  ADD_FAILURE() << "content/maps/climates.json is not found from " << "the build folder";
  return "{}";
}

// Runs against the real book, so a change to a region's outline or a city's place in the JSON can
// break it without any change to the code.
TEST(ClimateBook, EachTypesCityLiesInItsOwnRegionAndEveryKeyIsShown) {
  auto book = ParseClimateBook(BookText());
  ASSERT_TRUE(book) << book.error();
  EXPECT_EQ(book->types.size(), 11u);
  EXPECT_EQ(book->order.size(), book->types.size());
  for (const ClimateType& type : book->types) {
    const CityNormals* city = book->City(type.city);
    ASSERT_NE(city, nullptr) << type.key;
    // The chart's city must lie where the globe paints the type, or the pupil sees a
    // contradiction.
    EXPECT_EQ(book->KeyAt(city->at), type.key) << city->place;
    // Two fields name the climate: KeyAt gives the type's key, while the city carries the type's
    // display name. Both must agree with the same type.
    EXPECT_EQ(city->climate, type.name) << city->place;
  }
  EXPECT_EQ(book->KeyAt({-30, 0}), "");  // the Atlantic is no region
}

// Each case spoils one thing in an otherwise small book and looks for a fragment of the message,
// so the wording may change as long as the fragment stays.
TEST(ClimateBook, DamagedEntriesAreNamed) {
  const std::string city =
      R"({"place": "甲", "at": [0, 0], "climate": "x", "temperature": [1,2,3,4,5,6,7,8,9,10,11,12],
          "precipitation": [1,2,3,4,5,6,7,8,9,10,11,12]})";
  // The region is a triangle with corners (0,0), (1,0) and (0,1). The KeyAt checks at the end of
  // the test depend on this shape.
  const std::string type =
      R"({"key": "k", "name": "n", "color": "#102030", "city": "甲", "regions": [[[0,0],[1,0],[0,1]]]})";
  struct Case {
    std::string json, error;
  } cases[] = {
      {R"({"cities": [{"place": "甲", "at": [0, 0], "temperature": [1], "precipitation": []}]})",
       "temperature"},
      {R"({"cities": [)" + city.substr(0, city.find("\"precipitation\"")) +
           R"("precipitation": [1,2,3,4,5,6,7,8,9,10,11,-1]}]})",
       "below 0"},
      {R"({"cities": [)" + city +
           R"(], "types": [{"key": "k", "name": "n", "color": "#102030", "city": "乙"}]})",
       "no city"},
      {R"({"cities": [)" + city +
           R"(], "types": [{"key": "k", "name": "n", "color": "blue", "city": "甲"}]})",
       "colour"},
      {R"({"cities": [)" + city +
           R"(], "types": [{"key": "k", "name": "n", "color": "#102030", "city": "甲", "regions": [[[0,0],[1]]]}]})",
       "[lon, lat]"},
      {R"({"cities": [)" + city + R"(], "types": [)" + type + R"(], "order": ["k", "z"]})",
       "order"},
  };
  for (const Case& c : cases) {
    auto parsed = ParseClimateBook(c.json);
    ASSERT_FALSE(parsed) << c.json;
    EXPECT_NE(parsed.error().find(c.error), std::string::npos) << parsed.error();
  }
  // The same city and type parse when nothing is spoilt, so the failures above come from the
  // damage. The point (0.2, 0.2) lies inside the triangle, its sum 0.4 being below 1; (0.8, 0.8)
  // sums to 1.6 and lies beyond the slanting side.
  auto good = ParseClimateBook(R"({"cities": [)" + city + R"(], "types": [)" + type +
                               R"(], "order": ["k"]})");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->KeyAt({0.2f, 0.2f}), "k");
  EXPECT_EQ(good->KeyAt({0.8f, 0.8f}), "");
}

// A quiz over answer buttons, one a climate, without the lesson around it.
struct QuizFixture {
  // One more than the ten a quiz draws, so each draw must leave exactly one climate out.
  static constexpr int kClimates = 11;
  QuizFixture() {
    world.RegisterScene("quiz", [](Scene&) {});
    world.LoadScene("quiz");
    world.Step(1 / 60.f);
    Scene& scene = world.activeScene();
    Object& root = scene.Create("quiz");
    quiz = &root.Add<Gavo_ClimateHuDongControl>();
    Object& menu = scene.Create("btnMenu", &root);
    // One wrong mark serves the whole menu: the buttons share this object, and a wrong press moves
    // it under the pressed button.
    wrong = &scene.Create("errorEffect", &root);
    for (int i = 0; i < kClimates; ++i) {
      const std::string key = "c" + std::to_string(i);
      Object& button = scene.Create(key, &menu);
      button.MakeRect();
      button.Add<Image>();
      button.Add<Button>();
      // The label must be made before Image_Correct: the tests read the button's text through
      // child(0).
      Object& label = scene.Create("label", &button);
      label.MakeRect();
      label.Add<Text>().text = "气候" + std::to_string(i);
      scene.Create("Image_Correct", &button).SetActive(false);
      auto& answer = button.Add<Gavo_ClimateHuDongBtnControl>();
      answer.str_Answer = key;
      answer.errorEffect = wrong;
      // The same key is the object's name, the button's answer and the list entry. ButtonFor finds
      // the button by name, so the three must stay equal.
      quiz->climate_List.push_back(key);
    }
    quiz->btnMenu = &menu;
    number = &scene.Create("number", &root).Add<Text>();
    answer = &scene.Create("answer", &root).Add<Text>();
    quiz->text_Number = number;
    quiz->text_Answer = answer;
    // No frame runs between adding the components and this step, so their first update finds the
    // list, the menu and both texts already set.
    world.Step(1 / 60.f);
  }
  // Takes a key from c0 to c10. Any other finds no object, and the result is used without a check.
  Gavo_ClimateHuDongBtnControl& ButtonFor(const std::string& key) {
    return *world.FindObject(key)->Get<Gavo_ClimateHuDongBtnControl>();
  }
  World world;
  Gavo_ClimateHuDongControl* quiz = nullptr;
  Object* wrong = nullptr;
  Text *number = nullptr, *answer = nullptr;
};

// Six rounds on one quiz also test that Reset returns the earlier draw to the list before it draws
// again.
TEST(ClimateQuiz, EveryDrawTakesTenDifferentClimatesFromTheWholeList) {
  QuizFixture f;
  std::set<std::string> seen;
  for (int round = 0; round < 6; ++round) {
    f.quiz->Reset();
    ASSERT_EQ(f.quiz->random_List.size(), 10u) << round;
    const std::set<std::string> drawn(f.quiz->random_List.begin(), f.quiz->random_List.end());
    EXPECT_EQ(drawn.size(), 10u);
    // A draw moves keys from climate_List to random_List: ten drawn and one left make 11. A sum
    // below that would mean keys were lost between rounds.
    EXPECT_EQ(f.quiz->climate_List.size() + f.quiz->random_List.size(), 11u);
    EXPECT_EQ(f.quiz->nowAnswer, f.quiz->random_List[0]);
    // What remains in climate_List is the climate left out this round. If draws are even and
    // independent, six rounds leave out the same one about once in 11^5 = 161051 runs.
    seen.insert(f.quiz->climate_List.begin(), f.quiz->climate_List.end());
  }
  EXPECT_GT(seen.size(), 1u);  // a different climate is left out now and then
  EXPECT_EQ(f.number->text, "1/10");
}

TEST(ClimateQuiz, OnlyTheShownClimatesButtonIsRightAndTheEndsHold) {
  QuizFixture f;
  f.quiz->Reset();
  // Copies, not references: nowAnswer changes as the quiz moves on, and the first climate's key is
  // needed again at the end.
  const std::string now = f.quiz->nowAnswer, later = f.quiz->random_List[1];
  // Right for a later climate is wrong now: the wrong mark moves onto it.
  f.ButtonFor(later).AnswerBtnOnClick();
  EXPECT_TRUE(f.wrong->activeSelf());
  EXPECT_EQ(f.wrong->parent(), &f.ButtonFor(later).object());
  EXPECT_TRUE(f.quiz->dic_Answer.empty());
  f.ButtonFor(now).AnswerBtnOnClick();
  EXPECT_FALSE(f.wrong->activeSelf());
  EXPECT_FALSE(f.ButtonFor(now).object().Get<Button>()->interactable);
  EXPECT_TRUE(f.ButtonFor(now).object().Find("Image_Correct")->activeSelf());
  EXPECT_EQ(f.answer->text, f.ButtonFor(now).object().child(0).Get<Text>()->text);

  f.quiz->ChangeClimate(false);  // previous on the first stays there
  EXPECT_EQ(f.quiz->climateIndex, 0);
  // From index 0 nine steps reach index 9; the other three push against the end.
  for (int i = 0; i < 12; ++i) f.quiz->ChangeClimate(true);
  EXPECT_EQ(f.quiz->climateIndex, 9);  // next on the tenth stays there
  EXPECT_EQ(f.number->text, "10/10");
  EXPECT_EQ(f.answer->text, "");
  while (f.quiz->climateIndex > 0) f.quiz->ChangeClimate(false);
  EXPECT_EQ(f.answer->text, f.ButtonFor(now).object().child(0).Get<Text>()->text);  // remembered
  // A new quiz must undo the marks of the last one, or a climate answered before would give itself
  // away and refuse the press.
  f.quiz->Reset();
  EXPECT_TRUE(f.ButtonFor(now).object().Get<Button>()->interactable);
  EXPECT_FALSE(f.ButtonFor(now).object().Find("Image_Correct")->activeSelf());
}

// The heights sit on the bars object and the growing on its parent, joined by jiangshuizhuzi. A
// height is the month's millimetres divided by 600, so 840 mm gives 1.4: heights may pass 1.
TEST(PrecipitationBars, GrowOverTheirTimeToTheFullFigures) {
  World world;
  world.RegisterScene("bars", [](Scene&) {});
  world.LoadScene("bars");
  world.Step(1 / 60.f);
  Scene& scene = world.activeScene();
  Object& chart = scene.Create("chart");
  Object& bars = scene.Create("bars", &chart);
  auto& heights = bars.Add<PrecipitationBars>();
  auto& grow = chart.Add<TX_JiangShuiLiang>();
  grow.jiangshuizhuzi = &bars;
  const std::array<float, 12> mm = {1, 0, 0, 1, 12, 520, 840, 560, 330, 70, 15, 4};
  grow.SetValues(mm);
  for (int frame = 0; frame < 60; ++frame) world.Step(1 / 60.f);  // half of the 2 s
  // Half way July stands at 1.4 * 0.5 = 0.7. One frame of 120 adds about 0.012, so the tolerance
  // allows for being a frame off.
  EXPECT_NEAR(heights.GetFloat("_JiangShui7"), 840 / 600.f * 0.5f, 0.02f);
  // With the 60 frames before, 150 frames or 2.5 s have passed, beyond the 2 s of growth, so the
  // heights must be exact and isopen false.
  for (int frame = 0; frame < 90; ++frame) world.Step(1 / 60.f);
  EXPECT_FALSE(grow.isopen);
  // Months count from 0 in the array but from 1 in the property names; the name ending in 13 must
  // be refused.
  for (int m = 0; m < 12; ++m) {
    EXPECT_FLOAT_EQ(heights.GetFloat("_JiangShui" + std::to_string(m + 1)), mm[m] / 600) << m;
  }
  EXPECT_FALSE(heights.SetFloat("_JiangShui13", 1));
  // After a reset one frame may already have grown the bars a little, hence a bound of 0.05 and
  // not an exact 0.
  grow.TXReset();
  world.Step(1 / 60.f);
  EXPECT_LT(heights.GetFloat("_JiangShui7"), 0.05f);
}

struct ClimateModule : testing::ModelViewer {
  ClimateModule() {
    // The book must be in the scratch assets before the module is loaded, since the module takes
    // its climates from there.
    scratch.Put("assets/Resources/maps/climates.json", BookText());
    Globe_MainControl::instance->LoadTargetModularResource("Prefabs/Globe/Earth_Climate");
    Wait(0.5f);
    lesson = world.FindFirst<Gavo_ClimateControl>();
    chart = world.FindFirst<ClimateChart>();
  }
  // An empty handle counts as not shown. activeInHierarchy also takes in the parents, so an active
  // object under a hidden one is not shown.
  bool Shown(const Handle<Object>& object) { return object && object->activeInHierarchy(); }
  Gavo_ClimateControl* lesson = nullptr;
  ClimateChart* chart = nullptr;
};

TEST(ClimateLessonModule, TheCarouselSetsTheTitleChartAndTheOneRegion) {
  ClimateModule m;
  ASSERT_NE(m.lesson, nullptr);
  ASSERT_NE(m.chart, nullptr);
  EXPECT_EQ(m.chart->shown, "redaiyulin");
  EXPECT_EQ(m.chart->title->text, "新加坡");
  m.Tap(*m.world.FindObject("btn_Next"));
  // Gives the carousel time to finish its move before the title, chart and regions are read.
  m.Wait(1.5f);
  EXPECT_EQ(m.chart->shown, "redaicaoyuan");
  EXPECT_EQ(m.chart->title->text, "达尔文（澳大利亚）");
  EXPECT_EQ(m.world.FindObject("lessonTitle")->Get<Text>()->text, "热带草原气候");
  int shown = 0;
  for (auto& region : m.lesson->climateRegions) shown += region->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(m.world.FindObject("redaicaoyuan")->activeSelf());
}

// The chart still draws the asked climate, so its subtitle must become the question and the
// regions must go dark; either would tell the answer.
TEST(ClimateLessonModule, TheQuizHidesTheAnswerAndClosingBringsTheCarouselBack) {
  ClimateModule m;
  m.Tap(*m.world.FindObject("btn_Quiz"));
  m.Wait(0.2f);
  auto* quiz = Gavo_ClimateHuDongControl::instance.get();
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->random_List.size(), 10u);
  EXPECT_EQ(m.chart->shown, quiz->nowAnswer);
  EXPECT_EQ(m.chart->subtitle->text, "这是哪种气候？");
  for (auto& region : m.lesson->climateRegions) EXPECT_FALSE(region->activeSelf());
  m.Tap(*m.world.FindObject("btn_EndQuiz"));
  m.Wait(0.2f);
  // The carousel stood on its first type when the quiz opened, and closing returns there,
  // whichever climate the quiz was asking.
  EXPECT_EQ(m.chart->shown, "redaiyulin");
  EXPECT_EQ(m.chart->subtitle->text, "热带雨林气候");
}

// Leaves the module while it is paused. The clock's scale and the listener's pause outlive the
// module, so if they were not restored the rest of the program would stay frozen and silent.
TEST(ClimateLessonModule, LeavingInMidAnimationLeavesNothingBehind) {
  ClimateModule m;
  m.Tap(*m.world.FindObject("btn_Play"));
  m.Wait(0.5f);
  EXPECT_TRUE(m.Shown(m.lesson->qianyanAni));
  EXPECT_TRUE(m.controls().skipBtn->object().activeSelf());
  m.Tap(m.controls().skipBtn->object());
  EXPECT_TRUE(m.Shown(m.lesson->aim));
  m.Tap(m.controls().button_Pause->object());
  EXPECT_FLOAT_EQ(m.world.clock().scale(), 0);
  Globe_MainControl::instance->DeleteSelectModular();
  m.Wait(0.2f);
  EXPECT_FLOAT_EQ(m.world.clock().scale(), 1);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_FALSE(m.controls().button_Pause->object().activeSelf());
  EXPECT_FALSE(m.controls().skipBtn->object().activeSelf());
}

}  // namespace
}  // namespace geo

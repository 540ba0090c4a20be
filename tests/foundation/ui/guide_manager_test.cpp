#include "foundation/ui/guide_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "foundation/shell/shell_templates.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_template.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// 39 and 40 characters of three bytes each: counted by bytes, both would wrap.
const std::string k39 = [] {
  std::string text;
  for (int i = 0; i < 39; ++i) text += "地";
  return text;
}();
const std::string k40 = k39 + "球";
const std::string k80 = k40 + k40;

const std::string kLines = R"({
  "Home": ["欢迎来到地理课！", "点一点地球，看看它怎样转。", "主页第三句", "主页第四句", "主页第五句"],
  "GameMenu": ["选一个游戏吧", "游戏第二句", "游戏第三句", "游戏第四句"],
  "Short": [")" + k39 + R"(", "x"],
  "Wide": [")" + k40 + R"(", "x"],
  "Long": [")" + k80 + R"(", "x"]
})";

class GuideTest : public ::testing::Test {
 protected:
  GuideTest() {
    scratch.Put("assets/Resources/Text/GuideJson.json", kLines);
    Start();
  }

  // A launch of the app: a new world whose scene has a full-screen button under the guide.
  void Start() {
    world.reset();  // the old world's objects go before the next one is current
    world = std::make_unique<World>();
    world->SetScreenSize({1920, 1080});
    RegisterShellTemplates(*world);
    world->RegisterScene("Home", [this](Scene& scene) {
      Object& canvas = ui::MakeCanvas(scene, "Canvas");
      Button& below = ui::MakeButton(canvas, "below", {.label = "下面的按钮"});
      ui::Fill(below.object());
      below.onClick.Add([this] { ++clicks_below; });
      PlaceGuide(scene);
    });
    world->LoadScene("Home");
    world->Step(1 / 60.f);
  }

  GuideManager& guide() { return GuideManager::Instance(); }
  const std::vector<std::string>& LinesOf(const std::string& tag) {
    return guide().guidejson.at(tag);
  }
  // The text on screen, empty while no bubble is up.
  std::string Shown() { return guide().bubbleShown() ? guide().content->text : ""; }

  void Run(float seconds) {
    for (int frame = std::lround(seconds * 60); frame > 0; --frame) world->Step(1 / 60.f);
  }
  void Tap(Vec2 at) {
    world->input().Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    world->input().Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    world->Step(1 / 60.f);
    world->input().Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    world->Step(1 / 60.f);
  }
  // Where the UI laid the object out; a zero rectangle when it is not on screen.
  UiNode NodeOf(const Object& object) {
    const UiNode* node = world->Service<UiSystem>().NodeOf(object);
    EXPECT_NE(node, nullptr) << object.name;
    return node ? *node : UiNode{};
  }

  testing::ScratchFolders scratch;
  std::unique_ptr<World> world;
  int clicks_below = 0;
};

TEST_F(GuideTest, HomeSaysTwoLinesOnTheFirstStartAndARandomLaterOneAfter) {
  guide().SetShow("Home");
  EXPECT_EQ(Shown(), LinesOf("Home")[0]);
  Run(0.5f);
  EXPECT_FLOAT_EQ(guide().rectPanel->rect()->anchoredPosition.x, GuideManager::kShownX);
  Run(9.4f);
  EXPECT_EQ(Shown(), LinesOf("Home")[0]);
  Run(0.2f);
  EXPECT_EQ(Shown(), LinesOf("Home")[1]);
  Run(9.7f);
  EXPECT_EQ(Shown(), LinesOf("Home")[1]);
  Run(0.2f);
  EXPECT_EQ(Shown(), "");
  Run(0.5f);
  EXPECT_FLOAT_EQ(guide().rectPanel->rect()->anchoredPosition.x, GuideManager::kHiddenX);

  // The visit is stored: the next launch reads it back from the file.
  Preferences::Save();
  Preferences::Load();
  Start();
  guide().SetShow("Home");
  const std::string later = Shown();
  const auto& lines = LinesOf("Home");
  EXPECT_NE(std::find(lines.begin() + 2, lines.end(), later), lines.end()) << later;
  Run(2.9f);
  EXPECT_EQ(Shown(), later);
  Run(0.2f);
  EXPECT_EQ(Shown(), "");
}

TEST_F(GuideTest, AVisitedTagDrawsEveryLaterLineAndNeverTheFirstAgain) {
  guide().SetShow("GameMenu");
  EXPECT_EQ(Preferences::GetString("GameMenu"), "True");
  std::set<std::string> seen;
  for (int visit = 0; visit < 60; ++visit) {
    guide().SetShow("GameMenu");
    seen.insert(Shown());
  }
  const auto& lines = LinesOf("GameMenu");
  EXPECT_EQ(seen, std::set<std::string>(lines.begin() + 1, lines.end()));
}

TEST_F(GuideTest, ShortHintsKeepOneLineAndLongOnesWrapAtTheFixedWidths) {
  struct Case {
    const char* tag;
    bool fixed;
    int lines;
  };
  guide().SetShow("GameMenu");  // shows the container
  for (const Case& c : {Case{"Long", true, 2}, Case{"Short", false, 1}, Case{"Wide", true, 1},
                        Case{"Long", true, 2}, Case{"Short", false, 1}}) {
    guide().Show(c.tag, true);  // no frame in between: the layout is done at once
    const Rect bubble = NodeOf(*guide().panel).rect, text = NodeOf(guide().content->object()).rect;
    const Vec2 one_line = guide().content->PreferredSize(0);
    if (c.fixed) {
      EXPECT_FLOAT_EQ(bubble.width, GuideManager::kWrappedBubbleWidth) << c.tag;
      EXPECT_FLOAT_EQ(text.width, GuideManager::kWrappedTextWidth) << c.tag;
    } else {
      EXPECT_FLOAT_EQ(text.width, one_line.x) << c.tag;
      EXPECT_FLOAT_EQ(bubble.width, one_line.x + 40) << c.tag;
    }
    EXPECT_NEAR(text.height / one_line.y, c.lines, 0.3) << c.tag;
    EXPECT_GT(bubble.height, text.height) << c.tag;  // the height follows the text
    EXPECT_LT(bubble.height, text.height + 60) << c.tag;
  }
}

TEST_F(GuideTest, ANewHintReplacesTextAndTimerAndTheOldTimerNeverFires) {
  guide().SetShow("Home");  // a first visit: its timer would move on to line 1 at 10 s
  Run(5);
  guide().SetShow("GameMenu");
  EXPECT_EQ(Shown(), LinesOf("GameMenu")[0]);
  Run(9.9f);  // past the old timer's end
  EXPECT_EQ(Shown(), LinesOf("GameMenu")[0]);
  Run(0.2f);
  EXPECT_EQ(Shown(), "");

  // Hidden by hand during a first visit: its timer does not bring the bubble back.
  Preferences::DeleteKey("Home");
  guide().SetShow("Home");
  Run(2);
  guide().Hide();
  Run(12);
  EXPECT_EQ(Shown(), "");

  // Disabled for a scene, it stays off until the next SetShow.
  guide().SetShow("GameMenu");
  guide().Disable();
  EXPECT_EQ(Shown(), "");
  guide().SetShow("GameMenu");
  EXPECT_NE(Shown(), "");

  // A hint that replaces one still fading in is opaque at once.
  guide().Hide();
  guide().SetShow("GameMenu");
  Run(0.1f);
  guide().SetShow("GameMenu");
  EXPECT_EQ(guide().panel->Get<CanvasGroup>()->alpha, 1);
}

TEST_F(GuideTest, ATapOnTheBubbleActsAsTheTimeOutAndNothingBelowHearsIt) {
  guide().SetShow("Home");
  world->Step(1 / 60.f);
  Run(4);
  Tap(NodeOf(*guide().panel).pixels.center());
  EXPECT_EQ(Shown(), LinesOf("Home")[1]);
  Run(9.8f);  // the second line has a fresh 10 s
  EXPECT_EQ(Shown(), LinesOf("Home")[1]);
  Tap(NodeOf(*guide().panel->Find("mascot")).pixels.center());  // the mascot is part of it
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(clicks_below, 0);

  // A dialog on the tips canvas covers the bubble.
  guide().SetShow("GameMenu");
  MessagesPanel::Show("　　对话框盖住提示");
  world->Step(1 / 60.f);
  Tap(NodeOf(*guide().panel).pixels.center());
  EXPECT_EQ(Shown(), LinesOf("GameMenu")[0]);

  // The guide outlives the scene: a reload keeps the one guide and its state.
  GuideManager* first = &guide();
  world->LoadScene("Home");
  world->Step(1 / 60.f);
  EXPECT_EQ(world->FindAll<GuideManager>().size(), 1u);
  EXPECT_EQ(&guide(), first);
}

TEST(GuideLinesTest, RefusesWhatIsNotAnObjectOfTextLists) {
  for (const char* bad : {"", "{", "[]", R"({"Home": "你好"})", R"({"Home": ["a", 1]})"}) {
    EXPECT_FALSE(ParseGuideLines(bad)) << bad;
  }
  const auto lines = ParseGuideLines(R"({"Home": ["a", "b"], "Empty": []})");
  ASSERT_TRUE(lines) << lines.error();
  EXPECT_EQ(lines->at("Home"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(lines->at("Empty").empty());
}

TEST(GuideWithoutLines, AMissingResourceShowsNothing) {
  testing::ScratchFolders scratch;
  World world;
  world.RegisterScene("Home", [](Scene& scene) { PlaceGuide(scene); });
  world.LoadScene("Home");
  GuideManager::Instance().SetShow("Home");
  world.Step(1 / 60.f);
  EXPECT_FALSE(GuideManager::Instance().bubbleShown());
}

}  // namespace
}  // namespace geo

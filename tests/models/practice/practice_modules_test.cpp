// The globe's two exercises in the model viewer: the map scale from what the pupil types, and
// the mountain ranges tapped in the rhymes' order.

#include <gtest/gtest.h>

#include "../host/model_viewer.h"
#include "foundation/shell/tips_canvas.h"
#include "models/globe/globe_controls.h"
#include "models/practice/map_scale.h"
#include "models/practice/mountain_game.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

struct Exercise : testing::ModelViewer {
  explicit Exercise(const char* module) {
    Globe_MainControl::instance->LoadTargetModularResource(std::string("Prefabs/Globe/") + module);
    Wait(0.3f);
  }
  // The toast on screen, or empty.
  std::string Toast() {
    Messages& toast = Messages::Instance();
    return toast.group && toast.group->object().activeInHierarchy() ? toast.text->text : "";
  }
};

TEST(MapScale, TheNumberBecomesOneToAHundredTimesItAndBadInputsAreToastedOnce) {
  Exercise e("Earth_BiLiChi");
  auto* scale = e.world.FindFirst<Gavo_HuDongBiLiChiControl>();
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->InputField->contentType, ContentType::Phone);  // digits only
  EXPECT_FALSE(scale->shuzi->activeSelf());
  scale->InputField->SetText("1");
  e.Wait(0.1f);
  EXPECT_EQ(scale->text_shuzi0->text, "1:100");
  EXPECT_EQ(scale->text_shuzi1->text, "1\n————\n100");
  EXPECT_EQ(scale->text_xianduan->text, "100厘米");
  EXPECT_TRUE(scale->shuzi->activeSelf() && scale->xianduan->activeSelf() &&
              scale->jiantou->activeSelf());

  struct Case {
    const char* typed;
    const char* toast;
  } cases[] = {{"0", "不能为0"}, {"00", ""}, {"12345678", "数字太大,超出限制"}};
  // Each warning once for its input; another warning still comes after it.
  scale->InputField->SetText("0");
  e.Wait(0.2f);
  EXPECT_EQ(e.Toast(), cases[0].toast);
  Messages::Close();
  e.Wait(0.6f);
  scale->InputField->SetText("00");  // still nothing but 0: no second toast
  e.Wait(0.2f);
  EXPECT_EQ(e.Toast(), cases[1].toast);
  scale->InputField->SetText("12345678");
  e.Wait(0.2f);
  EXPECT_EQ(e.Toast(), cases[2].toast);
  EXPECT_EQ(scale->text_shuzi0->text, "1:100");  // the last that fitted stays
  scale->InputField->SetText("");
  e.Wait(0.1f);
  EXPECT_FALSE(scale->shuzi->activeSelf());
}

TEST(MountainGame, AWrongTapFlashesAndHoldsARightOneAdvancesAndLocks) {
  Exercise e("Earth_ShanMai");
  auto* game = e.world.FindFirst<Gavo_MountainsMainControl>();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->list.size(), 16u);
  EXPECT_EQ(game->title->text, game->title_0);
  // The scratch assets have no map of China, so the rings stand together: the game is played
  // through its buttons' handler here, and by taps in the journey.
  Object& taihang = game->list[1]->object();
  game->OnClick(taihang);
  EXPECT_EQ(game->currentIndex, 0);
  EXPECT_TRUE(taihang.child(1).activeSelf());  // its wrong mark, for half a second
  e.Wait(0.6f);
  EXPECT_FALSE(taihang.child(1).activeSelf());
  for (int i = 0; i < 16; ++i) {
    game->OnClick(game->list[i]->object());
    EXPECT_EQ(game->currentIndex, i + 1);
    EXPECT_FALSE(game->list[i]->interactable) << i;
    if (i == 6) EXPECT_EQ(game->title->text, game->title_1);
    if (i == 11) EXPECT_EQ(game->title->text, game->title_2);
  }
  EXPECT_EQ(game->title->text, "");
  e.Wait(0.6f);
  EXPECT_FLOAT_EQ(game->list[15]->object().child(0).transform().localScale().y, 1);  // grown
  game->Rest();
  EXPECT_EQ(game->currentIndex, 0);
  EXPECT_TRUE(game->list[3]->interactable);
  EXPECT_FLOAT_EQ(game->list[3]->object().child(0).transform().localScale().y, 0);
  EXPECT_EQ(game->title->text, game->title_0);
}

}  // namespace
}  // namespace geo

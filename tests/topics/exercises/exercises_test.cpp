/*
 * Runs three exercises in a World: the longitude and latitude sliders, the terrain cards and the
 * orbiting camera. Each scene is built first, its objects put in the control's public fields, and
 * the world woken only then. Waits and turns move on with World::Step, so the tests pass time by
 * stepping frames of 1/60 second. The sliders and cards are worked by calling the control's
 * handlers, the camera by feeding finger events to the input.
 */
#include <gtest/gtest.h>

#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/widgets.h"
#include "platform/input/window_event.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "topics/exercises/jingwei_exercise.h"
#include "topics/exercises/range_around_camera.h"
#include "topics/exercises/terrain_cards.h"

namespace geo {
namespace {

TEST(JingWei, PlacesParseAsWholeDegreesAndLabelTheirHemisphere) {
  // Degrees may come as text or as numbers; an entry with a part that isn't a number is left out,
  // so two of three remain.
  const auto points = ParseJingWeiPoints(
      R"([{"JingDu": "120", "WeiDu": "30"}, {"JingDu": -75, "WeiDu": "0"}, {"JingDu": "x", "WeiDu": "1"}])");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].JingDu, -75);
  EXPECT_EQ(JingWeiLabel(-75, true), "75° W");
  // Zero gets no letter but keeps the space before it.
  EXPECT_EQ(JingWeiLabel(0, false), "0° ");
  EXPECT_EQ(JingWeiLabel(30, false), "30° N");
  EXPECT_TRUE(ParseJingWeiPoints("not json").empty());
}

// The slider exercise, wired up and standing at the first of two places: 120 and 30, then -75 and
// 0.
struct Exercise {
  Exercise() {
    world.SetScreenSize({1920, 1080});
    Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
    control = &canvas.Add<Gavo_SpecialJingWeiMainControl>();
    control->resource = "Text/NoSuchPoints";
    lon = &ui::MakeSlider(canvas, "lon", 400);
    lon->minValue = -180;
    lon->maxValue = 180;
    lat = &ui::MakeSlider(canvas, "lat", 400);
    lat->minValue = -90;
    lat->maxValue = 90;
    for (Slider* slider : {lon, lat}) {
      Object& frame = ui::Child(slider->object(), "frame");
      Text& text = ui::MakeLabel(frame, "text", "");
      (slider == lon ? control->text_JingXian : control->text_WeiXian) = &text;
    }
    Object& frame = ui::Child(canvas, "answer");
    control->text_Answer = &ui::MakeLabel(frame, "text", "");
    control->slider_X = lon;
    control->slider_Y = lat;
    world.WakePending();
    world.Step(1 / 60.f);
    // Set once the control has woken and run a frame, then taken up by the restart.
    control->jsonData = {{120, 30}, {-75, 0}};
    control->RestartBtnClickEvent();
  }
  // Acts as a finger letting go: the value is set silently, then the handler for that axis runs
  // once.
  void Let(Slider* slider, float value) {
    slider->SetValueWithoutNotify(value);
    if (slider == lon)
      control->JingXianEvent();
    else
      control->WeiXianEvent();
  }
  World world;
  Gavo_SpecialJingWeiMainControl* control = nullptr;
  Slider *lon = nullptr, *lat = nullptr;
};

TEST(JingWei, ALetGoWithinFiveDegreesSnapsAndBothRightAnswersThenMovesOn) {
  Exercise e;
  e.Let(e.lon, 115);
  EXPECT_EQ(e.lon->value(), 115);  // five off stays
  // Four off is near enough, so it snaps to 120; below, 27 snaps to 30 in the same way.
  e.Let(e.lon, 116);
  EXPECT_EQ(e.lon->value(), 120);
  EXPECT_EQ(e.control->text_JingXian->text, "120° E");
  EXPECT_FALSE(e.control->isWaitTime);
  e.Let(e.lat, 27);
  EXPECT_EQ(e.control->text_Answer->text, "120° E,30° N");
  EXPECT_TRUE(e.control->isWaitTime);
  EXPECT_FALSE(e.lon->interactable);
  // 190 frames are about 3.2 seconds, enough for the wait to end and the next place to come up.
  for (int i = 0; i < 190; ++i) e.world.Step(1 / 60.f);
  EXPECT_EQ(e.control->pointIndex, 1);
  EXPECT_EQ(e.control->x, -75);
  EXPECT_FALSE(e.control->isWaitTime);
  EXPECT_TRUE(e.lon->interactable);
  e.Let(e.lon, -75);
  e.Let(e.lat, 0);
  EXPECT_EQ(e.control->text_Answer->text, "75° W,0° ");
}

TEST(JingWei, RestartDuringTheWaitGoesBackToTheFirstPlace) {
  Exercise e;
  e.Let(e.lon, 120);
  e.Let(e.lat, 30);
  ASSERT_TRUE(e.control->isWaitTime);
  e.world.Step(1);
  e.control->RestartBtnClickEvent();
  // More than the 190 frames that see a wait out, so one left running from before the restart
  // would show as index 1.
  for (int i = 0; i < 200; ++i) e.world.Step(1 / 60.f);
  EXPECT_EQ(e.control->pointIndex, 0);
  EXPECT_EQ(e.lon->value(), 0);
  e.Let(e.lon, 120);
  e.Let(e.lat, 30);
  for (int i = 0; i < 190; ++i) e.world.Step(1 / 60.f);
  EXPECT_EQ(e.control->pointIndex, 1);
}

TEST(TerrainCards, ACategoryBringsItsCardsAndATurnedCardShowsItsBackAgain) {
  World world;
  Object& root = world.activeScene().Create("cards");
  auto& control = root.Add<Gavo_TerrainMainControl>();
  Object& buttons = world.activeScene().Create("buttons", &root);
  for (int i = 0; i < 8; ++i) world.activeScene().Create(std::to_string(i), &buttons);
  Object& items = world.activeScene().Create("items", &root);
  // Cards begin with an x scale of 0, which hides them; 1 is fully shown.
  for (int i = 0; i < 12; ++i) {
    Object& card = world.activeScene().Create("card", &items);
    world.activeScene().Create("face", &card);
    card.Add<Button>();
    card.transform().SetLocalScale({0, 1, 1});
  }
  control.btnsPatent = buttons;
  control.itemPatent = items;
  world.WakePending();
  // 40 frames, two thirds of a second, let the cards finish scaling; the turn below is given twice
  // that.
  const auto settle = [&] {
    for (int i = 0; i < 40; ++i) world.Step(1 / 60.f);
  };
  control.OnClick(buttons.child(1));
  settle();
  EXPECT_EQ(items.child(10).transform().localScale().x, 1);
  EXPECT_EQ(items.child(0).transform().localScale().x, 0);
  control.OnClickBtn(items.child(10).transform());
  settle();
  settle();
  EXPECT_EQ(items.child(10).child(0).transform().localScale().x, 1);  // its face shows
  EXPECT_FALSE(items.child(10).Get<Button>()->interactable);
  // Bringing a card in again also undoes its turn: the face goes back to 0 and the button works
  // again.
  control.OnClick(buttons.child(0));
  settle();
  for (int i = 0; i < 12; ++i) EXPECT_EQ(items.child(i).transform().localScale().x, 1) << i;
  EXPECT_EQ(items.child(10).child(0).transform().localScale().x, 0);  // face down again
  EXPECT_TRUE(items.child(10).Get<Button>()->interactable);
  control.OnClick(buttons.child(5));
  EXPECT_EQ(control.showIndexList, std::vector<int>{3});
  // Not one of the eight buttons, so the earlier list is cleared rather than kept.
  Object& odd = world.activeScene().Create("x9");
  control.OnClick(odd);
  EXPECT_TRUE(control.showIndexList.empty());
}

TEST(RangeAroundCamera, APinchApartComesFivePercentNearerAFrameWithinItsRange) {
  World world;
  world.SetScreenSize({1000, 800});
  Object& target = world.activeScene().Create("target");
  Object& eye = world.activeScene().Create("eye");
  eye.transform().SetPosition({0, 0, -5});
  auto& orbit = eye.Add<RangeAroundCameraController>();
  orbit.cameraTarget = target;
  world.WakePending();
  world.Step(1 / 60.f);
  ASSERT_NEAR(orbit.targetDistance, 5, 1e-4f);
  using T = WindowEvent::Type;
  world.input().Feed({.type = T::FingerDown, .position = {400, 400}, .finger = 1});
  world.input().Feed({.type = T::FingerDown, .position = {600, 400}, .finger = 2});
  world.Step(1 / 60.f);
  // The second finger's x counted from 500; the first stays at 400, so the gap is spread + 100 and
  // grows with each move.
  float spread = 100;
  // Three moves apart bring the distance from 5 to 4.75, 4.5125 and 4.2869.
  for (int i = 0; i < 3; ++i) {
    spread += 20;
    world.input().Feed({.type = T::FingerMove, .position = {500 + spread, 400}, .finger = 2});
    world.Step(1 / 60.f);
  }
  EXPECT_NEAR(orbit.targetDistance, 5 * 0.95f * 0.95f * 0.95f, 1e-3f);
  // At the same 5 percent a move, 80 more would reach about 0.07; the limit of 1 stops it.
  for (int i = 0; i < 80; ++i) {
    spread += 5;
    world.input().Feed({.type = T::FingerMove, .position = {500 + spread, 400}, .finger = 2});
    world.Step(1 / 60.f);
  }
  EXPECT_FLOAT_EQ(orbit.targetDistance, 1);
}

}  // namespace
}  // namespace geo

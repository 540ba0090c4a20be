#include "foundation/ui/scroll_flow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/ui/demo_carousel.h"
#include "foundation/ui/scroll_flow_faces.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace geo {
namespace {

// The demo's five cards at 1920 x 1080 (a canvas scale of 1), driven by the mouse. The cards
// rest at 0.1, 0.3, 0.5, 0.7, 0.9; a pixel of drag moves the row 0.5 / 600 in v.
constexpr float kPixelsPerV = 1200;  // Width 600, and a drag moves the row by half its pixels

struct DemoRow {
  explicit DemoRow(Vec2 screen = {1920, 1080}) {
    world.SetScreenSize(screen);
    canvas = &ui::MakeCanvas(world.activeScene(), "Canvas");
    carousel = &ui::BuildDemoCarousel(*canvas);
    carousel->MoveEnd.Add([this](UI_Control_ScrollFlow_Item_new* card) {
      ends.push_back(card ? card->object().name : "none");
    });
    world.WakePending();
    Frame();
  }
  void Frame() { world.Step(1 / 60.f); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Send(WindowEvent::Type type, Vec2 at) {
    world.input().Feed({.type = type, .position = at});
    Frame();
  }
  // Presses at the centre, moves by dx pixels in moves of at most step, and lets go.
  void Drag(float dx, float step = 1000, bool release = true) {
    Vec2 at = world.screenSize() / 2.f;
    Send(WindowEvent::Type::MouseMove, at);
    Send(WindowEvent::Type::MouseDown, at);
    for (float done = 0; std::abs(done) < std::abs(dx);) {
      const float move = std::copysign(std::min(std::abs(step), std::abs(dx - done)), dx);
      done += move;
      at.x += move;
      Send(WindowEvent::Type::MouseMove, at);
    }
    if (release) Send(WindowEvent::Type::MouseUp, at);
  }
  void Tap(Vec2 at) {
    Send(WindowEvent::Type::MouseMove, at);
    Send(WindowEvent::Type::MouseDown, at);
    Send(WindowEvent::Type::MouseUp, at);
  }
  float V(const std::string& card) {
    return canvas->Find("carousel/cards/" + card)->Get<UI_Control_ScrollFlow_Item_new>()->v;
  }
  void ExpectSlots() {
    std::vector<float> values = Values();
    ASSERT_EQ(values.size(), 5u);
    for (size_t i = 0; i < values.size(); ++i) {
      EXPECT_NEAR(values[i], 0.1f + 0.2f * static_cast<float>(i), 1e-4f) << i;
    }
  }
  std::vector<float> Values() {
    std::vector<float> values;
    for (auto& card : carousel->Items) values.push_back(card->v);
    return values;
  }

  World world;
  Object* canvas = nullptr;
  UI_Control_ScrollFlow_new* carousel = nullptr;
  std::vector<std::string> ends;
};

class ScrollFlowTest : public ::testing::Test, public DemoRow {};

TEST_F(ScrollFlowTest, StartsInTheSlotsWithTheCentreCardLargestAndOnTop) {
  ExpectSlots();
  EXPECT_EQ(ends, std::vector<std::string>{"card3"});
  EXPECT_FLOAT_EQ(carousel->VMax, 0.9f);
  Object& centre = *canvas->Find("carousel/cards/card3");
  EXPECT_EQ(centre.siblingIndex(), 4);  // drawn over the smaller cards
  EXPECT_FLOAT_EQ(centre.rect()->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(canvas->Find("carousel/cards/card1")->rect()->anchoredPosition.x, -504);
  EXPECT_FLOAT_EQ(centre.Get<UI_Control_ScrollFlow_Item_new>()->_canvasGroup->alpha, 1);
}

TEST_F(ScrollFlowTest, AReleasedRowMovesOnToTheNextSlotInTheDirectionItWasPulled) {
  struct Case {
    float pulled;        // v
    float card1;         // where the first card ends
    const char* centre;  // the card MoveEnd reports
    float step = 1;      // v of the largest single move
  } cases[] = {
      {0.05f, 0.3f, "card2"},         // right, then 0.15 more
      {-0.05f, 0.9f, "card4"},        // left, then 0.15 more: the first card wraps to the end
      {0.2f, 0.5f, "card1"},          // exactly on the slots, pulled right: one whole slot more
      {0.2f, 0.5f, "card1", 0.011f},  // in small moves that add up to a hair off a slot
      {0.2f, 0.5f, "card1", 0.019f},  // the snap ends with the last card right on the limit
      {-0.2f, 0.9f, "card4"},         // exactly on the slots, pulled left: it stays and reports
      {0.01f, 0.3f, "card2"},         // just past the drag threshold
  };
  for (const Case& c : cases) {
    DemoRow fresh;
    fresh.Drag(c.pulled * kPixelsPerV, c.step * kPixelsPerV);
    fresh.Frames(60);
    EXPECT_NEAR(fresh.V("card1"), c.card1, 1e-4f) << c.pulled;
    EXPECT_EQ(fresh.ends, (std::vector<std::string>{"card3", c.centre})) << c.pulled;
    fresh.ExpectSlots();
  }
}

TEST_F(ScrollFlowTest, DraggingFarLeftKeepsEveryCardOnTheTrackAndShownWhereItStands) {
  Drag(-1.7f * kPixelsPerV, -0.1f * kPixelsPerV, false);
  std::vector<float> values = Values();
  ASSERT_EQ(values.size(), 5u);
  EXPECT_GE(values.front(), 0);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_NEAR(values[i] - values[i - 1], 0.2f, 1e-4f);
  for (auto& card : carousel->Items) {
    EXPECT_NEAR(card->rect->anchoredPosition.x, carousel->GetPosition(card->v), 1e-3f);
  }
  EXPECT_FALSE(carousel->middle_bg->activeSelf());  // hidden while the row moves
  Send(WindowEvent::Type::MouseUp, {960 - 1.7f * kPixelsPerV, 540});
  Frames(60);
  EXPECT_TRUE(carousel->middle_bg->activeSelf());  // the demo shows it again at MoveEnd
  EXPECT_NEAR(V("card1"), 0.3f, 1e-4f);            // 0.1 - 1.7 - 0.1, two rounds of the track on
}

TEST_F(ScrollFlowTest, ArrowPressesLessThanSevenTenthsOfASecondApartMakeOneStep) {
  const Vec2 left_arrow{960 - 700 + 44, 540};
  Tap(left_arrow);
  Tap(left_arrow);  // 2 frames later: dropped
  Frames(60);
  EXPECT_NEAR(V("card1"), 0.3f, 1e-4f);
  EXPECT_EQ(ends.size(), 2u);
  Tap(left_arrow);  // more than 0.7 s after the first
  Frames(60);
  EXPECT_NEAR(V("card1"), 0.5f, 1e-4f);
  EXPECT_EQ(ends.back(), "card1");
}

TEST_F(ScrollFlowTest, ANewDragStopsASnapWhereItIs) {
  Drag(0.05f * kPixelsPerV);
  Frames(3);  // the snap has begun
  Send(WindowEvent::Type::MouseDown, {960, 540});
  const float stopped = V("card1");  // the press alone does not stop it, the drag does
  EXPECT_GT(stopped, 0.15f);
  Send(WindowEvent::Type::MouseMove, {960 + 0.02f * kPixelsPerV, 540});
  Frames(30);
  EXPECT_NEAR(V("card1"), stopped + 0.02f, 1e-4f);  // held: no snap runs
  EXPECT_EQ(ends.size(), 1u);
}

TEST(ScrollFlowScaleTest, TheRowFollowsTheFingerInCanvasUnitsOnAnyScreen) {
  DemoRow half({960, 540});  // a canvas scale of 0.5: a pixel is two canvas units
  half.Drag(0.05f * kPixelsPerV / 2, 1000, false);
  EXPECT_NEAR(half.V("card1"), 0.15f, 1e-4f);
}

// The lesson's carousel: pictures fade by colour, and a drag holds the orbit camera.
TEST(OldScrollFlowTest, FadesThePicturesAndHoldsTheCameraWhileDragged) {
  World world;
  world.SetScreenSize({1920, 1080});
  Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
  Object& root = ui::Child(canvas, "months");
  ui::Place(root, ui::Anchor::Center, {1400, 400});
  root.Add<Image>().color = Color::Clear();
  auto& carousel = root.Add<UI_Control_ScrollFlow>();
  carousel.Rect = root;
  carousel.PositionCurve = ui::DemoPositionCurve();
  carousel.ScaleCurve = ui::DemoScaleCurve();
  carousel.ApaCurve = ui::DemoApaCurve();
  Object& holder = ui::Child(root, "cards");
  ui::Fill(holder);
  for (int i = 0; i < 6; ++i) {
    Object& card = ui::Child(holder, "month" + std::to_string(i + 1));
    ui::Place(card, ui::Anchor::Center, {300, 300});
    card.Add<Image>().color = Color::Hex(0x1A335E);
    ui::Child(card, "mark").Add<Image>().color = Color::Hex(0xFFC43D, 0.5f);
    card.Add<UI_Control_ScrollFlow_Item>();
  }
  std::vector<bool> holds;
  Connection hold =
      UI_Control_ScrollFlow::cameraHold().Connect([&holds](bool held) { holds.push_back(held); });
  world.WakePending();
  world.Step(1 / 60.f);

  Object& first = *holder.Find("month1");
  EXPECT_FLOAT_EQ(first.Get<Image>()->color.a, 0.55f);
  EXPECT_EQ(first.Get<Image>()->color.WithAlpha(1), Color::Hex(0x1A335E));
  EXPECT_FLOAT_EQ(first.child(0).Get<Image>()->color.a, 0.55f);
  EXPECT_FLOAT_EQ(carousel.current()->v, 0.5f);

  auto send = [&](WindowEvent::Type type, Vec2 at) {
    world.input().Feed({.type = type, .position = at});
    world.Step(1 / 60.f);
  };
  send(WindowEvent::Type::MouseDown, {960, 540});
  send(WindowEvent::Type::MouseMove, {1060, 540});
  EXPECT_EQ(holds, std::vector<bool>{true});
  send(WindowEvent::Type::MouseUp, {1060, 540});
  EXPECT_EQ(holds, (std::vector<bool>{true, false}));

  send(WindowEvent::Type::MouseDown, {960, 540});
  send(WindowEvent::Type::MouseMove, {860, 540});
  root.SetActive(false);  // gone mid-drag: the camera must not stay held
  EXPECT_EQ(holds, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace geo

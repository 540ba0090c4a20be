#include "platform/ui/slider.h"

#include "pointer_fixture.h"

namespace geo {
namespace {

class SliderTest : public PointerTest {
 protected:
  // A bar of 800 × 40 units in the middle: 400 × 20 pixels from x 280 to 680 (or upright,
  // from y 70 to 470), from 0 to 10.
  Slider& MakeSlider(SlideDirection direction = SlideDirection::LeftToRight) {
    const bool across = direction == SlideDirection::LeftToRight;
    Object& bar = Box("slider", *canvas, across ? Vec2(800, 40) : Vec2(40, 800));
    Slider& slider = bar.Add<Slider>();
    slider.maxValue = 10;
    slider.direction = direction;
    slider.fillRect = &Box("fillRect", bar, {0, 0});
    slider.handleRect = &Box("handleRect", bar, {40, 40});
    slider.targetGraphic = slider.handleRect->Get<Image>();
    slider.onValueChanged.Add([this](float value) { reported.push_back(value); });
    return slider;
  }
  std::vector<float> reported;
};

struct SlideCase {
  SlideDirection direction;
  bool whole;
  Vec2 from, to;  // pixels
  float expected;
};

TEST_F(SliderTest, ADragSetsTheValueFromWhereThePointerIs) {
  const SlideCase cases[] = {
      // Dragged to the middle it reads (min + max) / 2.
      {SlideDirection::LeftToRight, false, {300, 270}, {480, 270}, 5},
      // A drag that wanders off the bar still follows along it.
      {SlideDirection::LeftToRight, false, {300, 270}, {464, 320}, 4.6f},
      {SlideDirection::LeftToRight, true, {300, 270}, {464, 270}, 5},
      {SlideDirection::LeftToRight, true, {600, 270}, {900, 270}, 10},
      {SlideDirection::BottomToTop, false, {480, 100}, {480, 370}, 7.5f},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to " << c.to.x << "," << c.to.y);
    reported.clear();
    Slider& slider = MakeSlider(c.direction);
    slider.wholeNumbers = c.whole;
    Start();
    Drag(c.from, c.to);
    EXPECT_NEAR(slider.value(), c.expected, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), c.expected, 1e-4f);
    // The fill runs from the start to the value and the handle sits on it.
    const int axis = c.direction == SlideDirection::LeftToRight ? 0 : 1;
    EXPECT_NEAR(slider.fillRect->rect()->anchorMax[axis], c.expected / 10, 1e-4f);
    EXPECT_NEAR(slider.handleRect->rect()->anchorMin[axis], c.expected / 10, 1e-4f);
    world.Destroy(slider.object());
    Frame();
  }
}

TEST_F(SliderTest, APressJumpsToThePointAndShowsPressed) {
  Slider& slider = MakeSlider();
  Start();
  Press({380, 270});
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  EXPECT_EQ(slider.handleRect->Get<Image>()->stateTint(), slider.pressedTint);
  Release({380, 270});
  EXPECT_EQ(slider.handleRect->Get<Image>()->stateTint(), Color::White());
  // A press on the handle itself moves the slider too.
  Drag({380, 270}, {580, 270});
  EXPECT_FLOAT_EQ(slider.value(), 7.5f);
}

TEST_F(SliderTest, ADisabledSliderDoesNotMove) {
  Slider& slider = MakeSlider();
  slider.SetValueWithoutNotify(3);
  slider.SetInteractable(false);
  Start();
  Drag({300, 270}, {600, 270});
  EXPECT_FLOAT_EQ(slider.value(), 3);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(slider.handleRect->Get<Image>()->stateTint(), slider.disabledTint);
}

}  // namespace
}  // namespace geo

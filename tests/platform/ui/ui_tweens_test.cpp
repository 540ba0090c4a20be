/*
 * Runs tweens of alpha, colour, fill, position and size side by side, and checks their values
 * midway and at the end. All are linear, so a value midway is a plain average of its start and
 * target.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "pointer_fixture.h"

namespace geo {
namespace {

class UiTweenTest : public PointerTest {};

TEST_F(UiTweenTest, EachTweenReachesItsTargetFromWhereItWasAtItsStart) {
  Object& box = Box("box", *canvas, {100, 100});
  Image& image = *box.Get<Image>();
  image.type = ImageType::Filled;
  CanvasGroup& group = box.Add<CanvasGroup>();
  Image& faded = *Box("faded", *canvas, {100, 100}).Get<Image>();
  Start();
  FadeTo(group, 0, 1).SetEase(Ease::Linear);
  ColorTo(image, Color::Hex(0xFFC43D), 1).SetEase(Ease::Linear);
  FillTo(image, 0.5f, 1).SetEase(Ease::Linear);
  AnchorPosTo(box, {200, -100}, 1).SetEase(Ease::Linear);
  SizeTo(box, {300, 50}, 1).SetEase(Ease::Linear);
  // Read when it starts, after its delay: a fade from what the alpha is by then.
  FadeTo(faded, 0.2f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  // Set after the tween was made but before its delay ends, so the fade must start from 0.6. At
  // 0.75 s it is halfway to 0.2, which gives 0.4; a start of 1 would give 0.6.
  faded.SetAlpha(0.6f);
  Frame(0.5f);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(image.fillAmount, 0.75f, 1e-4f);
  EXPECT_NEAR(box.rect()->anchoredPosition.x, 100, 1e-3f);
  Frame(0.25f);
  EXPECT_NEAR(faded.color.a, 0.4f, 1e-4f);
  // The steps 0.5, 0.25 and 0.25 add up to 1 without rounding in binary, so every tween ends on
  // this frame.
  Frame(0.25f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FLOAT_EQ(faded.color.a, 0.2f);
  const Color accent = Color::Hex(0xFFC43D);
  EXPECT_FLOAT_EQ(image.color.g, accent.g);
  EXPECT_FLOAT_EQ(image.color.b, accent.b);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
  EXPECT_EQ(box.rect()->anchoredPosition, Vec2(200, -100));
  EXPECT_EQ(box.rect()->sizeDelta, Vec2(300, 50));
  // The picture shows where the tweens left it.
  EXPECT_EQ(world.Service<UiSystem>().NodeOf(box)->rect.size(), Vec2(300, 50));
}

}  // namespace
}  // namespace geo

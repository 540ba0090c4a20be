#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/demo_carousel.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/guide_template.h"
#include "foundation/ui/widgets.h"
#include "journey.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// The feedback every screen uses, over the real title screen, and both carousels dragged by
// the pointer; each state saved as a picture when shots are wanted.
TEST_F(Journey, TheFeedbackPiecesShowOverTheTitle) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("until \"地理课堂\"");

  LoadingPanel::Show("正在加载地球...");
  Do("until \"正在加载地球...\"");
  Shot("loading-overlay");
  LoadingPanel::ShowProgress(0.42f);
  Do("until \"42.00%\"");
  Shot("loading-progress");
  EXPECT_NE(Fails("tap title").find("covered"), std::string::npos);  // the overlay holds taps
  LoadingPanel::Close();

  Messages::Show("网络连接失败");
  Do("wait 0.4");
  Do("until \"网络连接失败\"");
  Shot("toast");
  Do("wait 3");
  EXPECT_FALSE(driver->Find("\"网络连接失败\"", true));  // gone 3 s after it began

  PlaceGuide(app->world().activeScene());
  Do("wait 0.1");
  GuideManager::Instance().SetShow("Home");
  Do("wait 0.6");
  Shot("guide-bubble");
  Do("tap rectPanel/panel");  // a tap on the bubble moves on to Home's second line
  Do("wait 0.6");
  Shot("guide-bubble-second");
}

TEST_F(Journey, BothCarouselsFollowTheFinger) {
  ASSERT_NO_FATAL_FAILURE(Open());
  World& world = app->world();
  world.RegisterScene("CarouselDemo", [](Scene& scene) {
    Object& canvas = ui::MakeCanvas(scene, "Canvas");
    ui::MakeBackdrop(canvas);
    Object& top = ui::Child(canvas, "top");
    ui::Place(top, ui::Anchor::Top, {1400, 520}, {0, -60});
    ui::BuildDemoCarousel(top);
    Object& bottom = ui::Child(canvas, "bottom");
    ui::Place(bottom, ui::Anchor::Bottom, {1400, 360}, {0, 60});
    ui::BuildDemoMonthCarousel(bottom);
  });
  Do("load CarouselDemo");
  Do("until \"太阳系\"");
  Shot("carousels");
  Do("drag 1200,680 800,680");  // the upper row, pulled left
  Do("drag 1200,240 900,240");  // the months, pulled left
  Do("wait 1");
  Shot("carousels-dragged");
  Do("tap right");
  Do("wait 1");
  Do("dump");
}

}  // namespace
}  // namespace geo

#include "foundation/ui/show_log.h"
#include "journey.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// A developer's log window over the login screen, tapped by its visible text like any control.
TEST_F(Journey, TheLogOverlayOpensEmptiesAndClosesByItsVisibleTexts) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("until scene Login");
  World& world = app->world();
  ShowLog& log = world.activeScene().Create("ShowLog").Add<ShowLog>();
  world.WakePending();
  Log::Info("一行日志");
  Do("until \"显示日志\"");
  Do("tap \"显示日志\"");
  EXPECT_TRUE(log.mShowLog);
  Do("until \"一行日志\"");
  Shot("log-window");
  Do("tap \"清空日志\"");
  EXPECT_TRUE(log.mLogEntity.empty());
  Do("tap \"关闭窗口\"");
  Do("wait 0.1");
  EXPECT_FALSE(log.mShowLog);
  EXPECT_NE(Fails("tap \"关闭窗口\""), "");
}

}  // namespace
}  // namespace geo

/*
 * Checks how the latency label picks its colour, shows the time and repeats its ping, with a
 * loopback server standing as the quiz host. Each scene builds a PingManager with a text label and
 * a replaced network check. The host and port come from the global settings, so they are set
 * before the scene loads.
 */
#include "quiz/net/ping_manager.h"

#include <gtest/gtest.h>

#include "foundation/core/build_settings.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/ui/widgets.h"
#include "net_harness.h"
#include "platform/net/tcp.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace geo::QA {
namespace {

using testing::NetHarness;

TEST(PingManager, ColourByTime) {
  struct Case {
    float ms;
    Color want;
  };
  // The values sit on both sides of each border: below 100 ms is green, from 100 yellow, from 200
  // red.
  const Case cases[] = {{0, {0, 1, 0, 0.5f}},   {99, {0, 1, 0, 0.5f}},  {100, {1, 1, 0, 0.5f}},
                        {199, {1, 1, 0, 0.5f}}, {200, {1, 0, 0, 0.5f}}, {5000, {1, 0, 0, 0.5f}}};
  for (const auto& c : cases) {
    Color got = PingManager::SetColor(c.ms);
    EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a),
              std::tie(c.want.r, c.want.g, c.want.b, c.want.a))
        << c.ms;
  }
}

// The label pings the quiz host, here on loopback, and pings again after the interval.
TEST(PingManager, LabelShowsMillisecondsAndKeepsPinging) {
  NetHarness harness;
  TcpServer quiz(harness.Poster(), {});
  auto bound = quiz.Listen("127.0.0.1", 0);
  ASSERT_TRUE(bound);
  // A name instead of an address, so that the ping has to look it up; ip is filled by then.
  Settings().quiz_host = "localhost";
  Settings().quiz_port = bound->port;
  Handle<PingManager> ping;
  harness.world->RegisterScene("Zorbix", [&](Scene& scene) {
    Object& canvas = ui::MakeCanvas(scene, "Canvas");
    Text& label = ui::MakeLabel(canvas, "text", "");
    ping = &canvas.Add<PingManager>();
    ping->text = &label;
    ping->interval = 0.5f;
    ping->hasNetwork = [] { return true; };  // loopback is all a test machine may have
  });
  harness.world->LoadScene("Zorbix");
  // Steps of 1/60 s let simulated time pass; with the default of 0 the interval would not run out.
  ASSERT_TRUE(
      harness.StepUntil([&] { return ping && ping->text->text.ends_with("ms"); }, 1 / 60.f));
  EXPECT_FALSE(ping->ip.empty());
  EXPECT_GT(ping->text->color.g, 2 * ping->text->color.r);  // green: well within 100 ms
  // With the text cleared, the next "ms" can only come from another ping.
  ping->text->SetText("");
  ASSERT_TRUE(harness.StepUntil([&] { return ping->text->text.ends_with("ms"); }, 1 / 60.f));
  ping->StopPing();
  ping->text->SetText("");
  // Two seconds are four intervals, enough for a ping that had not stopped to write again.
  harness.Run(2);
  EXPECT_EQ(ping->text->text, "");
  // The settings are shared by the whole program, so later tests need the defaults back.
  Settings() = BuildSettings{};
}

TEST(PingManager, NoNetworkIsShownInRedAndTriedAgain) {
  NetHarness harness;
  RegisterShellTemplates(*harness.world);
  Handle<PingManager> ping;
  int asked = 0;
  harness.world->RegisterScene("Zorbix", [&](Scene& scene) {
    Object& canvas = ui::MakeCanvas(scene, "Canvas");
    ping = &canvas.Add<PingManager>();
    ping->text = &ui::MakeLabel(canvas, "text", "");
    // Counts the question and answers no.
    ping->hasNetwork = [&] { return ++asked, false; };
  });
  harness.world->LoadScene("Zorbix");
  harness.Run(0.2f);
  EXPECT_EQ(ping->text->text, "无网络");
  EXPECT_GT(ping->text->color.r, 2 * ping->text->color.g);  // red
  harness.Run(3.2f);
  // In 3.4 s altogether the check is made once at the start and once more after the wait.
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace geo::QA

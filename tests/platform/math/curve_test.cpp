#include "platform/math/curve.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(CurveTest, LinearKeysJoinByStraightLinesAndHoldTheEndsOutside) {
  const Curve curve = Curve::Linear({{1, 10}, {0, 0}, {2, 0}});  // unsorted on purpose
  struct Case {
    float time, value;
  } cases[] = {{-5, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {1.5f, 5}, {2, 0}, {9, 0}};
  for (auto [time, value] : cases) EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << time;
}

TEST(CurveTest, SmoothKeysPassThroughEachPointAndLeaveTheEndsFlat) {
  const Curve curve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_NEAR(curve.Evaluate(0.5f), 1, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-6f);  // symmetric pieces meet halfway
  EXPECT_LT(curve.Evaluate(0.01f), 0.002f);         // flat start: a straight line gives 0.02
  EXPECT_GT(curve.Evaluate(0.4f), curve.Evaluate(0.3f));
  EXPECT_EQ(Curve().Evaluate(3), 0);
  EXPECT_EQ(Curve::Constant(4).Evaluate(-1), 4);
}

TEST(CurveTest, TangentsAreSlopesPerUnitOfTime) {
  // A straight line written as two keys with its slope: stays straight over any span.
  const Curve curve({{0, 0, 0, 3}, {4, 12, 3, 0}});
  for (float t : {0.5f, 1.f, 2.f, 3.5f}) EXPECT_NEAR(curve.Evaluate(t), 3 * t, 1e-4f) << t;
}

}  // namespace
}  // namespace geo

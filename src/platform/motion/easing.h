#pragma once

namespace geo {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack,
  OutElastic,
  OutBounce,
  OutExpo,    // fast, then settling: the pagers' page moves
  InOutExpo,  // slow, fast, slow: rows that sweep in
};

// Eased progress for t in 0..1; OutBack and OutElastic overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace geo

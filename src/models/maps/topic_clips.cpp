/*
 * Builds two animator controllers from clips that are plain functions of time: one changes a
 * material's brightness and picture, the other redraws a topic's lines. The line clips read
 * TopicLine, which keeps the whole line, and write the visible part to the LineRenderer on the
 * same object. They work each frame out from the time alone, so a drawing can restart at any
 * moment.
 */
#include "models/maps/topic_clips.h"

#include <algorithm>
#include <cmath>

#include "models/maps/terrain_map_content.h"
#include "platform/motion/animation_clip.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace geo {
namespace {

constexpr float kModeSeconds = 0.8f;

AnimationClip ModeClip(std::shared_ptr<Material> material, std::string to_path,
                       std::string unlocks) {
  // The clip does not keep the material alive; once its owners let go, the frames do nothing.
  std::weak_ptr<Material> weak = material;
  AnimationClip clip = AnimationClip::Function(
      to_path, kModeSeconds, false, [weak, to_path](Object&, float seconds) {
        auto m = weak.lock();
        if (!m) return;
        const float half = kModeSeconds / 2;
        // Dims to 35 %, changes the picture in the dark, and brightens again.
        const float dim =
            seconds < half ? 1 - 0.65f * seconds / half : 0.35f + 0.65f * (seconds - half) / half;
        m->SetColor(Color{dim, dim, dim, 1});
        // The path test avoids setting the same picture again on each frame of the second half.
        if (seconds >= half && m->texture().path != to_path) m->SetTexture(to_path);
      });
  clip.Event(kModeSeconds, [unlocks](Object& animated) {
    if (auto* aim = animated.Get<TerrainMapAim>()) aim->ModeBtnStateChange(unlocks);
  });
  return clip;
}

// The first `fraction` of a polyline, ending part way along a segment.
std::vector<Vec3> Prefix(const std::vector<Vec3>& points, float fraction) {
  if (points.size() < 2 || fraction >= 1) return points;
  if (fraction <= 0) return {};
  // Progress counts segments, not length: with 5 points and a fraction of 0.6, `along` is 2.4,
  // giving points 0 to 2 and one more 0.4 of the way to point 3.
  const float along = fraction * static_cast<float>(points.size() - 1);
  const size_t whole = static_cast<size_t>(along);
  std::vector<Vec3> part(points.begin(), points.begin() + static_cast<long>(whole) + 1);
  const float rest = along - static_cast<float>(whole);
  if (whole + 1 < points.size() && rest > 0) {
    part.push_back(points[whole] + (points[whole + 1] - points[whole]) * rest);
  }
  return part;
}

void ShowLines(Object& animated, float fraction, float glow) {
  std::vector<Object*> lines;
  for (Object* child : animated.children()) {
    if (child->Get<TopicLine>() && child->Get<LineRenderer>()) lines.push_back(child);
  }
  const float count = static_cast<float>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const TopicLine& line = *lines[i]->Get<TopicLine>();
    LineRenderer& renderer = *lines[i]->Get<LineRenderer>();
    // Each line gets an equal share of the time: with 4 lines at 0.625, two are whole, the third
    // is half drawn and the fourth is empty.
    const float own = std::clamp(fraction * count - static_cast<float>(i), 0.f, 1.f);
    renderer.SetPoints(Prefix(line.points, own));
    renderer.SetColor(line.colour.WithAlpha(std::clamp(0.75f + 0.25f * glow, 0.f, 1.f)));
    renderer.width = line.width * (1 + 0.35f * glow);
  }
}

}  // namespace

AnimatorController ModeController(std::shared_ptr<Material> material, std::string colour_path,
                                  std::string grey_path) {
  // In colour the grey button is the one to press, and the reverse.
  AnimatorController controller;
  controller.State("Color", ModeClip(material, colour_path, "Gray"))
      .State("Gray", ModeClip(material, grey_path, "Color"))
      .Parameter("Color", ParameterType::Trigger)
      .Parameter("Gray", ParameterType::Trigger)
      .FromAny("Color", {Condition::Trigger("Color")})
      .FromAny("Gray", {Condition::Trigger("Gray")});
  return controller;
}

AnimatorController TopicController(float seconds) {
  constexpr float kGlow = 2;  // seconds of one glow after the drawing
  AnimationClip idle = AnimationClip::Function(
      "Idle", 1, true, [](Object& animated, float) { ShowLines(animated, 1, 0); });
  AnimationClip play =
      AnimationClip::Function("Play", seconds + kGlow, false, [seconds](Object& animated, float t) {
        // Half a sine wave: with 3 seconds of drawing, the glow starts at 3, peaks at 4 and is
        // gone at 5.
        const float glow = t > seconds ? std::sin((t - seconds) / kGlow * 3.14159265f) : 0;
        ShowLines(animated, t / seconds, glow);
      });
  AnimatorController controller;
  // Nothing leads back from Play to Idle: Play ends with whole lines and no glow, which is Idle's
  // picture. With to_self, the trigger can restart a drawing under way.
  controller.State("Idle", std::move(idle))
      .State("Play", std::move(play))
      .Parameter("Play", ParameterType::Trigger)
      .Transition({.to = "Play", .conditions = {Condition::Trigger("Play")}, .to_self = true});
  return controller;
}

}  // namespace geo

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/motion/animator_controller.h"
#include "platform/scene/component.h"

namespace geo {

class Material;

// The whole of one highlight line, in its object's space; the clips show part of it.
class TopicLine : public Component {
 public:
  std::vector<Vec3> points;
  Color colour = Color::White();
  float width = 4;  // pixels
};

// The relief's modes: "Color" and "Gray" triggers cross-fade its picture through a dimmed
// middle (0.8 s); each ends with the event that lets the other mode's button be pressed.
AnimatorController ModeController(std::shared_ptr<Material> material, std::string colour_path,
                                  std::string grey_path);

// A topic's highlight: "Idle" shows every line whole and still; "Play" (trigger "Play")
// draws the lines one after another over `seconds`, then makes them glow.
AnimatorController TopicController(float seconds);

}  // namespace geo

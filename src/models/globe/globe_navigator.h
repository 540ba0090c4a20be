#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

// The three great voyages, one shown at a time: the children of navigators are the routes.
class Globe_NavigatorControl : public Component {
 public:
  static inline Handle<Globe_NavigatorControl> instance;
  Handle<Object> navigators;

  void ShowTargetNavigator(int index);

 protected:
  void OnCreate() override;
};

// One voyage as the textbooks draw it: its route through the places it touched, lon/lat
// degrees, in the order sailed.
struct Voyage {
  std::string name;   // the button's name: btn_GeLunBu, btn_ZhengHe, btn_MaiZheLun
  std::string title;  // "哥伦布" …
  std::string info;   // the panel's words
  Color color;
  float facing;  // the longitude turned to the front while it shows, degrees east
  std::vector<LonLat> route;
};
const std::vector<Voyage>& Voyages();

}  // namespace geo

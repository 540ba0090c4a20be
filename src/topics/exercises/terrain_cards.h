#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;
class Transform;

// The cards a terrain category shows, by the category's number; none for any other number.
std::span<const int> TerrainCategoryCards(int category);

// The terrain cards: category buttons each bring in a fixed set of face-down cards (the others
// fold away); a tapped card turns over once, showing its face, until its category is chosen
// again. A card is a button whose first child is its face; the width scale is the fold.
class Gavo_TerrainMainControl : public Component {
 public:
  Handle<Object> btnsPatent;     // one child a category, named by its number
  Handle<Object> itemPatent;     // one child a card
  std::string btn_down, btn_up;  // the chosen and the other category buttons' pictures
  std::vector<int> showIndexList;

  static constexpr float kTurn = 0.5f;  // seconds of each half of a turn

  void OnClick(Object& button);
  void OnClickBtn(Transform& card);

 private:
  void UpdateCards();
};

}  // namespace geo

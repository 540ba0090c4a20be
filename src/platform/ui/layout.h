#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace geo {

class Object;

// A component whose content has a size of its own (a text, a layout group). Canvas units;
// a width limit of 0 or less means none.
struct LayoutSource {
  virtual ~LayoutSource() = default;
  virtual Vec2 PreferredSize(float width_limit) const = 0;
};

// A component that places its object's children once the object's rectangle is known.
struct LayoutArranger {
  virtual ~LayoutArranger() = default;
  virtual void ArrangeChildren(Object& self, const Rect& rect) = 0;
};

// Overrides what a layout group reads of its object. Negative values mean "not set".
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1, preferredHeight = -1;
  float minWidth = -1, minHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment { Start, Center, End };

// Lays the active children in a row (x, left to right) or a column (y, top to bottom).
class LinearLayoutGroup : public Component, public LayoutSource, public LayoutArranger {
 public:
  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::Start;  // across the line
  Alignment lineAlignment = Alignment::Start;   // along the line, when the children leave room
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  Vec2 PreferredSize(float width_limit) const override;
  void ArrangeChildren(Object& self, const Rect& rect) override;

 protected:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  bool horizontal_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public Component, public LayoutSource, public LayoutArranger {
 public:
  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int constraintCount = 0;  // columns; 0: as many as fit

  Vec2 PreferredSize(float width_limit) const override;
  void ArrangeChildren(Object& self, const Rect& rect) override;

 private:
  int Columns(float width) const;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own object to its content's preferred size, before the layout reads it.
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit(const Rect& parent);
};

// What the object asks of a layout, in canvas units.
Vec2 PreferredSizeOf(const Object& object, float width_limit = 0);

}  // namespace geo

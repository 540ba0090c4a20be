/*
 * Measures objects and writes the rectangles of laid-out children, as a line or as a grid.
 * PreferredSizeOf asks an object's layout source for its size, and a group answers by measuring
 * its own children the same way, so sizes are gathered recursively through nested groups.
 * Arranging goes the other way: a group is given its final rectangle, measures its children again
 * and pins each to the top left corner with PlaceTopLeft. Measuring and arranging share
 * LaidOutChildren, so both work on the same set of children.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace geo {
namespace {

struct Item {
  Object* object;
  Vec2 preferred;
  Vec2 flexible;
};

std::vector<Item> LaidOutChildren(const Object& self, float width_limit) {
  std::vector<Item> items;
  for (Object* child : self.children()) {
    // Inactive children, those without a rectangle and those that opt out take no space and no
    // spacing, and their rectangles are left alone.
    if (!child->activeSelf() || !child->rect()) continue;
    const auto* element = child->Get<LayoutElement>();
    if (element && element->ignoreLayout) continue;
    Vec2 flexible{0, 0};
    // An unset flexible size is -1, which would take away from the sum of the weights, so it
    // counts as 0.
    if (element)
      flexible = {std::max(0.f, element->flexibleWidth), std::max(0.f, element->flexibleHeight)};
    items.push_back({child, PreferredSizeOf(*child, width_limit), flexible});
  }
  return items;
}

// Pins a child's rectangle to the top left of its parent, at the given offset and size.
void PlaceTopLeft(Object& child, Vec2 offset, Vec2 size) {
  RectTransform& rect = *child.rect();
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.sizeDelta = size;
  // Offsets grow downwards but anchored positions grow upwards, hence the minus signs. At offset
  // (10, 20), a 100 by 40 child with its pivot in the middle gets (60, -40).
  rect.anchoredPosition = {offset.x + size.x * rect.pivot.x,
                           -offset.y - size.y * (1 - rect.pivot.y)};
}

// A negative room, from a child wider than the group, makes Center overhang both sides equally:
// -20 gives -10.
float Aligned(Alignment alignment, float room) {
  switch (alignment) {
    case Alignment::Start:
      return 0;
    case Alignment::Center:
      return room / 2;
    case Alignment::End:
      return room;
  }
  return 0;
}

}  // namespace

Vec2 PreferredSizeOf(const Object& object, float width_limit) {
  Vec2 size{0, 0};
  bool known = false;
  // The first enabled layout source in component order decides, and later ones are not asked.
  for (auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (auto* source = dynamic_cast<const LayoutSource*>(component.get())) {
      size = source->PreferredSize(width_limit);
      known = true;
      break;
    }
  }
  // With no source, the rectangle's sizeDelta stands in for the size.
  if (!known && object.rect()) size = object.rect()->sizeDelta;
  if (const auto* element = object.Get<LayoutElement>()) {
    // A preferred size of 0 counts as set. The minimum is applied afterwards and wins: preferred
    // 50 with minimum 80 gives 80.
    if (element->preferredWidth >= 0) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    if (element->minWidth >= 0) size.x = std::max(size.x, element->minWidth);
    if (element->minHeight >= 0) size.y = std::max(size.y, element->minHeight);
  }
  return size;
}

Vec2 LinearLayoutGroup::PreferredSize(float width_limit) const {
  const float inner_limit =
      width_limit > 0 ? std::max(0.f, width_limit - padding.left - padding.right) : 0;
  // A row passes no limit on, since its children share the width; in a column each child has the
  // whole inner width to wrap in.
  const auto items = LaidOutChildren(object(), horizontal_ ? 0 : inner_limit);
  float along = 0, across = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 size = items[i].preferred;
    // Spacing falls only between children: widths 30 and 50 with spacing 10 make 90 before
    // padding.
    along += (horizontal_ ? size.x : size.y) + (i > 0 ? spacing : 0);
    across = std::max(across, horizontal_ ? size.y : size.x);
  }
  const Vec2 content = horizontal_ ? Vec2(along, across) : Vec2(across, along);
  return content + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::ArrangeChildren(Object& self, const Rect& rect) {
  const Vec2 inner{rect.width - padding.left - padding.right,
                   rect.height - padding.top - padding.bottom};
  auto items = LaidOutChildren(self, horizontal_ ? 0 : inner.x);
  // Also keeps the unsigned size() - 1 below from wrapping round.
  if (items.empty()) return;
  const int axis = horizontal_ ? 0 : 1, cross = 1 - axis;
  const bool control_along = horizontal_ ? childControlWidth : childControlHeight;
  const bool control_across = horizontal_ ? childControlHeight : childControlWidth;
  const bool expand_along = horizontal_ ? childForceExpandWidth : childForceExpandHeight;
  const bool expand_across = horizontal_ ? childForceExpandHeight : childForceExpandWidth;

  float used = spacing * static_cast<float>(items.size() - 1), flexible = 0;
  for (auto& item : items) {
    // A child whose length the group does not control keeps its sizeDelta, so that is what must be
    // counted as used.
    if (!control_along) item.preferred[axis] = item.object->rect()->sizeDelta[axis];
    used += item.preferred[axis];
    flexible += expand_along ? 1 : item.flexible[axis];
  }
  // Children that need more than the group has are not shrunk; they start at the padding and run
  // past the far end.
  const float room = std::max(0.f, inner[axis] - used);
  // Any flexible weight turns line alignment off, even when the group does not control the lengths
  // and so nothing grows.
  float at = flexible > 0 ? 0 : Aligned(lineAlignment, room);
  for (auto& item : items) {
    Vec2 size = item.preferred;
    if (control_along && flexible > 0) {
      // Room is shared by weight. In 300 units, children of 50 and 100 with spacing 10 leave 140;
      // weights 1 and 3 add 35 and 105, giving 85 and 205. Forced expansion gives every child
      // weight 1 instead.
      size[axis] += room * (expand_along ? 1 : item.flexible[axis]) / flexible;
    }
    if (!control_across) size[cross] = item.object->rect()->sizeDelta[cross];
    // Across the line nothing is shared out, so a flexible child simply fills the inner size,
    // whatever its weight.
    if (control_across && (expand_across || item.flexible[cross] > 0)) size[cross] = inner[cross];
    Vec2 offset{padding.left, padding.top};
    offset[axis] += at;
    offset[cross] += Aligned(childAlignment, inner[cross] - size[cross]);
    PlaceTopLeft(*item.object, offset, size);
    at += size[axis] + spacing;
  }
}

int GridLayoutGroup::Columns(float width) const {
  if (constraintCount > 0) return constraintCount;
  const float inner = width - padding.left - padding.right;
  // n cells have n - 1 gaps, so one spacing is added to the width first: 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The least is 1, as callers divide by the result.
  return std::max(1, static_cast<int>((inner + spacing.x) / (cellSize.x + spacing.x)));
}

Vec2 GridLayoutGroup::PreferredSize(float width_limit) const {
  const auto items = LaidOutChildren(object(), 0);
  // With neither a width limit nor a fixed count, the grid measures as a single column.
  const int columns =
      width_limit > 0 ? Columns(width_limit) : (constraintCount > 0 ? constraintCount : 1);
  const int count = static_cast<int>(items.size());
  const int used_columns = std::min(columns, std::max(count, 1));
  // Rounds up: 7 cells in 3 columns need 3 rows. An empty grid has 0 rows but still measures one
  // cell wide.
  const int rows = (count + columns - 1) / columns;
  return {padding.left + padding.right + used_columns * cellSize.x +
              std::max(0, used_columns - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::ArrangeChildren(Object& self, const Rect& rect) {
  const auto items = LaidOutChildren(self, 0);
  const int columns = Columns(rect.width);
  for (size_t i = 0; i < items.size(); ++i) {
    // In 3 columns, the child at index 4 lands in column 1 of row 1, both counted from 0.
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    PlaceTopLeft(*items[i].object,
                 {padding.left + column * (cellSize.x + spacing.x),
                  padding.top + row * (cellSize.y + spacing.y)},
                 cellSize);
  }
}

void ContentSizeFitter::Fit(const Rect& parent) {
  RectTransform* rect = object().rect();
  if (!rect) return;
  // When the width is not fitted, the present width is the limit, so wrapping content reports the
  // height it needs at that width.
  const float width_limit = horizontalFit == FitMode::Unconstrained ? rect->size(parent).x : 0;
  const Vec2 preferred = PreferredSizeOf(object(), width_limit);
  const Vec2 span = (rect->anchorMax - rect->anchorMin) * parent.size();
  // sizeDelta is added to the span between the anchors, so that span comes off. Stretched over a
  // 400 wide parent, a preferred 300 gives -100.
  if (horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = preferred.x - span.x;
  if (verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = preferred.y - span.y;
}

}  // namespace geo

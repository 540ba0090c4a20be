#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/events.h"

namespace geo {

class Image;
class Object;
class ScrollRect;

// A horizontal scroll view that snaps to whole pages: a drag of more than 4 % of the scroll
// range turns one page. It sits on the scroll view's object; the content's children are the
// pages, each as wide as the view.
class PagedScroll : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  static constexpr float kTurn = 0.04f;  // of the normalised position, to turn a page

  float time = 0.8f;  // seconds a page takes to slide in
  Ease ease = Ease::OutCubic;
  Handle<ScrollRect> scrollRect;
  Tween tweener;
  Handle<Object> m_SC;    // its own rectangle's object
  int width = 0;          // its width, whole canvas units
  Handle<Object> child;   // its first child
  Handle<Image> imgText;  // shows sprite[index] when set
  std::vector<ImageSource> sprite;
  bool scaleFade = true;  // dims the pages other than the current one
  float beginposition = 0, endposition = 0;
  int index = 0;

  void OnBeginDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  void Reset();
  // The normalised position along the view's axis.
  float ScrollValue() const;
  void SetScrollValue(float value);
  void Set(int i);  // only logs
  int pageCount() const;
  // Fades the current page to 1 and the others to 0.4 over the seconds.
  void SetProperty(float seconds);

 protected:
  void OnCreate() override;
  void OnBegin() override;

 private:
  Object* content() const;
  void SlideTo(int page);
};

// The dots under a pager, 'width' units apart and centred, the current one highlighted.
class ScrollViewPointManager : public Component {
 public:
  static constexpr const char* kDotTemplate = "Prefabs/point";

  Handle<Object> grid;  // the pager's page container
  int width = 20;       // spacing of the dots
  int count = 0;
  float y = 0;
  int start = 0;  // x of the first dot
  Handle<PagedScroll> center;
  Handle<Object> uiPanel;  // the grid's parent, the viewport
  Color color_back = Color::Hex(0x2F5590);
  Color color_up = Color::Hex(0xFFC43D);
  ImageSource pointBack, point;  // empty: the dot's colours show instead

  void SetColor();
  std::vector<Object*> dots() const;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
};

// The dot that ScrollViewPointManager places: a small round shape.
void BuildPagerDot(Object& root);

}  // namespace geo

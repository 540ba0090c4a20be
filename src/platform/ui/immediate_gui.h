#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/ui/draw_list.h"

namespace geo {

class UiSystem;
class World;

// A rectangle of the immediate-mode GUI in drawable pixels from the TOP left, y growing down:
// the convention in which the debug overlays give their numbers. Unlike the canvases, nothing
// here scales with the screen.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  bool operator==(const GuiRect&) const = default;
};

struct GuiTextStyle {
  float size = 18;  // pixels
  Color colour = Color::White();
};

// How the controls look; sizes in pixels. A component may set its own at the start of its pass.
struct GuiSkin {
  GuiTextStyle text;
  Color control = Color::Hex(0x404040);
  Color control_pressed = Color::Hex(0x606060);
  Color edge = Color::Hex(0x808080);
  Color window = Color::Hex(0x202020, 0.94f);
  Color title = Color::Hex(0x303030);
  Color scrollbar = Color{1, 1, 1, 0.35f};
  float corner = 6;
  float padding = 8;  // inside controls and windows
  float spacing = 6;  // between laid-out controls
  float title_height = 40;
  float button_height = 56;  // the least height of a laid-out button
  float wheel_step = 60;     // pixels a wheel notch scrolls
};

class Gui;

// A component that draws with the immediate-mode GUI: once a frame, after every OnLateFrame,
// OnGui runs on each shown one in order of creation. It builds its controls afresh each time.
class GuiComponent : public Component {
 public:
  virtual void OnGui(Gui& gui) = 0;

 protected:
  void OnCreate() override;
};

// An immediate-mode GUI, drawn above every canvas through the UI's overlay list. Controls read
// the real pointer of the frame: touches, and the primary mouse button as touch 0.
//
// A button fires on the frame its press ends over it, when the press also began over it and was
// not taken by a drag. Windows lie above the controls outside any window, in the order they are
// called; a press goes to the topmost window (as drawn last frame) under it. Windows and buttons
// take the pointer from the canvases below; labels do not.
class Gui {
 public:
  explicit Gui(World& world);
  ~Gui();
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  GuiSkin skin;

  // Controls at a given place. A label wraps at its rectangle's width and is clipped to it.
  void Label(const GuiRect& rect, std::string_view text, const GuiTextStyle& style);
  void Label(const GuiRect& rect, std::string_view text) { Label(rect, text, skin.text); }
  bool Button(const GuiRect& rect, std::string_view text);

  // A window: a card with a title bar that the pointer drags about. The body lays its controls
  // out top down inside it. Gives the rectangle where the window now is, so a caller keeps it:
  //   logWindow = gui.Window(1, logWindow, "Log", [&](Gui& gui) { ... });
  // id tells windows apart from frame to frame.
  GuiRect Window(int id, const GuiRect& rect, std::string_view title,
                 const std::function<void(Gui&)>& body);

  // Controls that take the next place inside a window: top down, or left to right between
  // BeginHorizontal and EndHorizontal. A laid-out label wraps at the width left to it.
  void Label(std::string_view text, const GuiTextStyle& style);
  void Label(std::string_view text) { Label(text, skin.text); }
  bool Button(std::string_view text);
  void BeginHorizontal();
  void EndHorizontal();

  // A view over the controls up to EndScrollView that fills the rest of the window's height and
  // scrolls by the wheel or by dragging. Takes the scroll position (pixels the content has moved
  // up and left) and gives it back after this frame's input, kept within the content.
  Vec2 BeginScrollView(Vec2 scroll);
  void EndScrollView();

  // What the last pass showed, in drawing order, for tests and the driver: each visible button
  // and label with its text and rectangle.
  struct Shown {
    std::string text;
    GuiRect rect;
    bool button = false;
  };
  const std::vector<Shown>& shown() const { return shown_; }
  const Shown* FindShown(std::string_view text) const;

  // The pass that the UI system asks for once a frame.
  void RunPass();

 private:
  struct Finger {
    Vec2 press{0, 0};     // top-left pixels
    Vec2 position{0, 0};  // now
    Vec2 delta{0, 0};     // this frame, y down
    bool began = false, ended = false;
    int layer = 0;  // the window under the press (0: none), as drawn last frame
    // What took the press from the buttons: a window being dragged, a scroll view.
    enum class Taken { None, Window, Scroll } taken = Taken::None;
    std::int64_t taker = 0;
  };
  struct Area {
    GuiRect rect;       // where laid-out controls go; its height may be unbounded
    Vec2 cursor{0, 0};  // the next control's top left
    bool horizontal = false;
    float row_height = 0;  // in a horizontal row, the tallest control so far
  };
  // A laid-out label's size as measured before, so that a long list measures only new lines.
  struct LabelSize {
    std::size_t hash = 0;
    float text_size = 0, wrap = 0;
    Vec2 size{0, 0};
  };
  struct ScrollState {
    float content_height = 0, view_height = 0;  // from the last frame
    std::vector<LabelSize> labels;              // in order of the labels in the view
    std::size_t next_label = 0;
  };
  struct ScrollFrame {
    std::int64_t key;
    GuiRect view;
    Vec2 scroll;
    float content_top;
  };
  struct TextEntry {
    std::shared_ptr<const Picture> picture;
    std::uint64_t key = 0;
    bool used = false;
  };

  void ReadPointer();
  int LayerAt(Vec2 point) const;
  bool Reachable(const Finger& finger) const;  // may the current layer and clip take it
  GuiRect NextPlace(Vec2 size);
  float AreaWidthLeft() const;
  Vec2 LabelSizeOf(std::string_view text, const GuiTextStyle& style, float wrap);
  const TextEntry& TextPicture(std::string_view text, const GuiTextStyle& style, float wrap);
  void DrawBox(const GuiRect& rect, Color fill, Color edge, float corner);
  void DrawText(const GuiRect& rect, std::string_view text, const GuiTextStyle& style,
                bool centred);
  void PushClip(const GuiRect& rect);
  void PopClip();
  UiDrawList& Out();
  Rect ToPixels(const GuiRect& rect) const;
  bool Visible(const GuiRect& rect) const;

  World& world_;
  UiSystem& ui_;
  Connection pass_;
  std::map<int, Finger> fingers_;
  Vec2 screen_{0, 0};
  Vec2 mouse_{0, 0};
  float wheel_ = 0;  // notches this frame

  // This frame's drawing: outside windows, then each window in call order.
  UiDrawList base_;
  std::vector<std::pair<int, UiDrawList>> windows_;
  std::vector<std::pair<int, GuiRect>> window_rects_, last_window_rects_;
  std::vector<GuiRect> blocks_;
  int layer_ = 0;
  std::vector<Area> areas_;
  std::vector<GuiRect> clips_;
  std::vector<ScrollFrame> scroll_frames_;
  std::unordered_map<std::int64_t, ScrollState> scrolls_;
  int scroll_count_ = 0;  // scroll views in the current window so far
  std::unordered_map<std::string, TextEntry> texts_;
  std::vector<Shown> shown_;
};

}  // namespace geo

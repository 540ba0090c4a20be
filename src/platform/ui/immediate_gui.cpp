/*
 * Rebuilds a whole GUI on every overlay pass: RunPass reads the pointer, calls OnGui on the shown
 * components, and hands the collected drawing and blocking rectangles to the UI system. Controls
 * test the fingers and draw themselves in the same call, so a button's result is known as it is
 * drawn. Layer 0 is the base and a window's id is its layer; areas, clips and scroll frames are
 * stacks that nested calls push and pop. What must outlast a pass is kept aside: fingers, scroll
 * states, text pictures and the last window rectangles. Positions here run from the top left and
 * are flipped by ToPixels on the way out.
 */
#include "platform/ui/immediate_gui.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

// A quarter of the largest float, so that adding a position to it stays finite.
constexpr float kUnbounded = std::numeric_limits<float>::max() / 4;
constexpr float kDragStart = 10;  // pixels a press moves before a scroll view takes it
constexpr float kScrollbarWidth = 6;
constexpr float kWindowGrip = 40;  // pixels of a window kept on screen when dragged away
constexpr float kEdgeWidth = 2;    // of buttons and windows, pixels

// Rectangles that don't meet give a size of zero, not a negative one: spans 0..10 and 20..30 give
// left 20 and width max(0, 10 - 20) = 0.
GuiRect Intersect(const GuiRect& a, const GuiRect& b) {
  const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap.
bool Overlaps(const GuiRect& a, const GuiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void GuiComponent::OnCreate() { world().Service<Gui>(); }

Gui::Gui(World& world) : world_(world), ui_(world.Service<UiSystem>()) {
  pass_ = ui_.overlayPass.Connect([this] { RunPass(); });
}

// The UI system may go first when the world ends: the connection lets go on its own.
Gui::~Gui() = default;

void Gui::RunPass() {
  screen_ = world_.screenSize();
  // Kept for LayerAt: the pointer is read before this pass has placed its windows, so a press is
  // matched against the windows of the pass before.
  last_window_rects_ = std::move(window_rects_);
  window_rects_.clear();
  ReadPointer();
  base_.clear();
  windows_.clear();
  blocks_.clear();
  shown_.clear();
  scroll_count_ = 0;
  // Text pictures are marked and swept: TextPicture sets the flag again on use, and entries still
  // unmarked after the components have run are erased below.
  for (auto& [text, entry] : texts_) entry.used = false;

  for (GuiComponent* component : world_.FindAll<GuiComponent>()) {
    if (!component->isShown()) continue;
    try {
      component->OnGui(*this);
    } catch (const std::exception& error) {
      Log::Error("the GUI of \"{}\" failed: {}", component->name(), error.what());
    }
    // A pass that threw or forgot an End leaves its clips balanced all the same.
    while (!clips_.empty()) PopClip();
    areas_.clear();
    scroll_frames_.clear();
    // Reset after the pops above, not before: while layer_ is still a window's, Out() sends them
    // to the window's list, where their pushes went.
    layer_ = 0;
  }
  std::erase_if(texts_, [](const auto& entry) { return !entry.second.used; });

  // Windows follow the base in the order they were opened, so a later one draws on top. LayerAt
  // searches backwards to match.
  ui_.overlay = std::move(base_);
  for (auto& [id, draws] : windows_) {
    ui_.overlay.insert(ui_.overlay.end(), draws.begin(), draws.end());
  }
  ui_.overlayBlocks.clear();
  for (const GuiRect& block : blocks_) ui_.overlayBlocks.push_back(ToPixels(block));
}

void Gui::ReadPointer() {
  // A finger that ended stays for one pass, in which Button can see the release, and goes at the
  // start of the next.
  std::erase_if(fingers_, [](const auto& entry) { return entry.second.ended; });
  for (auto& [id, finger] : fingers_) {
    finger.began = false;
    finger.delta = {0, 0};
  }
  const Input& input = world_.input();
  // Input counts y from the bottom, the GUI from the top: on a screen 1080 high, y 100 becomes
  // 980. Deltas are taken from flipped positions, so a positive y means downwards.
  auto flip = [this](Vec2 pixel) { return Vec2(pixel.x, screen_.y - pixel.y); };
  for (const Touch& touch : input.touches()) {
    const Vec2 at = flip(touch.position);
    auto found = fingers_.find(touch.fingerId);
    if (touch.phase == TouchPhase::Began || found == fingers_.end()) {
      Finger& finger = fingers_[touch.fingerId];
      finger = {};
      finger.position = at;
      if (touch.phase == TouchPhase::Began) {
        finger.press = at;
        finger.began = true;
        // The layer is fixed at the press, so a finger that slides over another window still
        // belongs to the one it started on.
        finger.layer = LayerAt(at);
      } else {
        finger.press = {-kUnbounded, -kUnbounded};  // pressed before the GUI looked: no control's
      }
      finger.ended = touch.phase == TouchPhase::Ended;
      continue;
    }
    Finger& finger = found->second;
    finger.delta = at - finger.position;
    finger.position = at;
    finger.ended = touch.phase == TouchPhase::Ended;
  }
  mouse_ = flip(input.mousePosition());
  wheel_ = input.scrollDelta() * 10;
}

// Gives the first match in the order shown. The pointer is good at most until the next pass clears
// shown_.
const Gui::Shown* Gui::FindShown(std::string_view text) const {
  for (const Shown& shown : shown_) {
    if (shown.text == text) return &shown;
  }
  return nullptr;
}

int Gui::LayerAt(Vec2 point) const {
  for (auto at = last_window_rects_.rbegin(); at != last_window_rects_.rend(); ++at) {
    if (at->second.Contains(point)) return at->first;
  }
  return 0;
}

// The press, not the present position, must lie inside the current clip, so a button scrolled out
// of view can't be pressed through its view's edge. A finger taken by a window drag or a scroll
// view no longer counts for buttons.
bool Gui::Reachable(const Finger& finger) const {
  return finger.layer == layer_ && finger.taken == Finger::Taken::None &&
         (clips_.empty() || clips_.back().Contains(finger.press));
}

void Gui::Label(const GuiRect& rect, std::string_view text, const GuiTextStyle& style) {
  if (text.empty() || !Visible(rect)) return;
  shown_.push_back({std::string(text), rect, false});
  PushClip(rect);
  DrawText(rect, text, style, false);
  PopClip();
}

// Fires in the pass where the finger lifts, if both the press and the release lie on the button;
// sliding off before lifting cancels it.
bool Gui::Button(const GuiRect& rect, std::string_view text) {
  bool pressed = false, fired = false;
  for (auto& [id, finger] : fingers_) {
    if (!Reachable(finger) || !rect.Contains(finger.press)) continue;
    if (!rect.Contains(finger.position)) continue;
    if (finger.ended) {
      fired = true;
    } else {
      pressed = true;
    }
  }
  // Inside a window this isn't needed, since Window adds its whole rectangle. Here the clip cuts
  // off the part of the button that can't be seen.
  if (layer_ == 0) blocks_.push_back(clips_.empty() ? rect : Intersect(rect, clips_.back()));
  if (Visible(rect)) {
    shown_.push_back({std::string(text), rect, true});
    DrawBox(rect, pressed ? skin.control_pressed : skin.control, skin.edge, skin.corner);
    PushClip(rect);
    DrawText(rect, text, skin.text, true);
    PopClip();
  }
  return fired;
}

// The window's position is kept by the caller: the returned rectangle has the drag added and must
// be passed in again next pass, or the window springs back.
GuiRect Gui::Window(int id, const GuiRect& rect, std::string_view title,
                    const std::function<void(Gui&)>& body) {
  GuiRect at = rect;
  const GuiRect bar{rect.x, rect.y, rect.width, skin.title_height};
  for (auto& [finger_id, finger] : fingers_) {
    // A drag can start only in the pass of the press, so a finger that slides onto the title later
    // doesn't pick the window up.
    if (finger.began && finger.layer == id && finger.taken == Finger::Taken::None &&
        bar.Contains(finger.press)) {
      finger.taken = Finger::Taken::Window;
      finger.taker = id;
    }
    if (finger.taken == Finger::Taken::Window && finger.taker == id) {
      at.x += finger.delta.x;
      at.y += finger.delta.y;
    }
  }
  // With a width of 300 on a screen 1920 wide, x may run from -260 to 1880, leaving 40 pixels to
  // grab at either side. The line below keeps the title bar between the top and bottom of the
  // screen.
  at.x = std::clamp(at.x, kWindowGrip - at.width, std::max(0.f, screen_.x - kWindowGrip));
  at.y = std::clamp(at.y, 0.f, std::max(0.f, screen_.y - skin.title_height));

  const int outer_layer = layer_;
  layer_ = id;
  // Added before the first drawing call, because Out() draws into the last entry of windows_ while
  // a window's layer is set.
  windows_.push_back({id, {}});
  window_rects_.push_back({id, at});
  blocks_.push_back(at);
  DrawBox(at, skin.window, skin.edge, skin.corner);
  // The title band lies inside the window's edge.
  const float edge = skin.edge.a > 0 ? kEdgeWidth : 0;
  // The band sits inside the edge, so its radius shrinks by as much: a corner of 8 with an edge of
  // 2 gives 6. Only the two top corners are rounded.
  const float inner_corner = std::max(0.f, skin.corner - edge);
  UiDraw band{
      .kind = UiDraw::Kind::Shape,
      .rect = ToPixels({at.x + edge, at.y + edge, at.width - 2 * edge, skin.title_height - edge}),
      .color = skin.title,
      .bottom_color = skin.title,
      .radii = {0, 0, inner_corner, inner_corner}};
  Out().push_back(band);
  PushClip(at);
  DrawText({at.x, at.y, at.width, skin.title_height}, title, skin.text, true);

  const float pad = skin.padding;
  const GuiRect inside{at.x + pad, at.y + skin.title_height + pad, at.width - 2 * pad,
                       at.height - skin.title_height - 2 * pad};
  areas_.push_back({.rect = inside, .cursor = {inside.x, inside.y}});
  const int outer_scrolls = scroll_count_;
  scroll_count_ = 0;  // scroll views are told apart by their window and their order in it
  body(*this);
  // A balanced body leaves just the window's own area. After an unbalanced one the leftovers are
  // dropped here, so they don't reach the next window.
  if (areas_.size() != 1) Log::Error("the window \"{}\" left a row or scroll view open", title);
  areas_.clear();
  scroll_frames_.clear();
  while (clips_.size() > 1) PopClip();
  PopClip();
  layer_ = outer_layer;
  scroll_count_ = outer_scrolls;
  return at;
}

// Hands out the next rectangle and moves the cursor past it. A row uses the size asked for and
// remembers its tallest control; a column gives its full width and ignores size.x. With a spacing
// of 4, a control 100 wide at x 10 puts the next one at 114.
GuiRect Gui::NextPlace(Vec2 size) {
  if (areas_.empty()) {
    Log::Error("a laid-out GUI control outside any window");
    return {0, 0, size.x, size.y};
  }
  Area& area = areas_.back();
  if (area.horizontal) {
    const GuiRect place{area.cursor.x, area.cursor.y, size.x, size.y};
    area.cursor.x += size.x + skin.spacing;
    area.row_height = std::max(area.row_height, size.y);
    return place;
  }
  const GuiRect place{area.cursor.x, area.cursor.y, area.rect.width, size.y};
  area.cursor.y += size.y + skin.spacing;
  return place;
}

float Gui::AreaWidthLeft() const {
  if (areas_.empty()) return screen_.x;
  const Area& area = areas_.back();
  return std::max(
      0.f, area.horizontal ? area.rect.x + area.rect.width - area.cursor.x : area.rect.width);
}

void Gui::Label(std::string_view text, const GuiTextStyle& style) {
  const bool row = !areas_.empty() && areas_.back().horizontal;
  // In a row a label keeps its own width, passed on as a wrap of 0; in a column it wraps at the
  // area's width.
  const float wrap = row ? 0 : AreaWidthLeft();
  Vec2 size = LabelSizeOf(text, style, wrap);
  size.y = std::max(size.y, style.size * 1.2f);  // an empty line keeps its height
  // The place is taken even when the label can't be seen, since EndScrollView works out the
  // content's height from the cursor.
  const GuiRect place = NextPlace(size);
  if (!text.empty() && Visible(place)) {
    shown_.push_back({std::string(text), place, false});
    DrawText(place, text, style, false);
  }
}

// Within a scroll view the lines out of sight are sized too, so sizes are remembered from pass to
// pass by the label's order in the view. The text's hash, text size and wrap tell whether a slot
// still fits; a line inserted at the top shifts the rest, and those whose slot no longer matches
// are measured again.
Vec2 Gui::LabelSizeOf(std::string_view text, const GuiTextStyle& style, float wrap) {
  // Returns before a slot is counted, so empty lines take none.
  if (text.empty()) return {0, 0};
  auto measure = [&] { return MeasureText(text, {.size = style.size, .wrap_width = wrap}); };
  if (scroll_frames_.empty()) return measure();
  ScrollState& state = scrolls_[scroll_frames_.back().key];
  const std::size_t index = state.next_label++;
  if (state.labels.size() <= index) state.labels.resize(index + 1);
  LabelSize& known = state.labels[index];
  const std::size_t hash = std::hash<std::string_view>{}(text);
  if (known.hash != hash || known.text_size != style.size || known.wrap != wrap) {
    known = {hash, style.size, wrap, measure()};
  }
  return known.size;
}

bool Gui::Button(std::string_view text) {
  const Vec2 measured = MeasureText(text, {.size = skin.text.size});
  const Vec2 size{measured.x + 4 * skin.padding,
                  std::max(skin.button_height, measured.y + 2 * skin.padding)};
  return Button(NextPlace(size), text);
}

void Gui::BeginHorizontal() {
  if (areas_.empty()) {
    Log::Error("a GUI row outside any window");
    // A stand-by outer area, so that the matching EndHorizontal finds the two areas it checks for.
    areas_.push_back({.rect = {0, 0, screen_.x, kUnbounded}});
  }
  const Area& outer = areas_.back();
  // The height is open because the row's tallest control isn't known yet. The outer cursor stays
  // put until EndHorizontal passes the finished size to NextPlace.
  const GuiRect row{outer.cursor.x, outer.cursor.y, AreaWidthLeft(), kUnbounded};
  areas_.push_back({.rect = row, .cursor = outer.cursor, .horizontal = true});
}

void Gui::EndHorizontal() {
  if (areas_.size() < 2 || !areas_.back().horizontal) {
    Log::Error("EndHorizontal without BeginHorizontal");
    return;
  }
  // A copy, since pop_back destroys the area it came from.
  const Area row = areas_.back();
  areas_.pop_back();
  // The last control's trailing spacing is taken off: controls 100 and 50 wide with a spacing of 4
  // move the cursor 158, so the row is 154 wide. The max keeps an empty row from going negative.
  NextPlace({std::max(0.f, row.cursor.x - row.rect.x - skin.spacing), row.row_height});
}

// The scroll position belongs to the caller, who passes it in and keeps the returned, clamped one.
// The view takes the rest of the enclosing area's height.
Vec2 Gui::BeginScrollView(Vec2 scroll) {
  if (areas_.empty()) {
    Log::Error("a GUI scroll view outside any window");
    areas_.push_back({.rect = {0, 0, screen_.x, screen_.y}});
  }
  const Area& outer = areas_.back();
  // The layer and the view's order within it form the key, so the second view of window 3 gets 3 *
  // 65536 + 1 = 196609. A view added ahead of another in the same window shifts the later one onto
  // a different state.
  const std::int64_t key = (static_cast<std::int64_t>(layer_) << 16) | scroll_count_++;
  const GuiRect view{outer.cursor.x, outer.cursor.y, AreaWidthLeft(),
                     std::max(0.f, outer.rect.y + outer.rect.height - outer.cursor.y)};
  ScrollState& state = scrolls_[key];
  state.next_label = 0;

  if (wheel_ != 0 && view.Contains(mouse_) && LayerAt(mouse_) == layer_) {
    scroll.y -= wheel_ * skin.wheel_step;  // a notch away from the user shows what lies above
  }
  for (auto& [id, finger] : fingers_) {
    const bool mine = finger.taken == Finger::Taken::Scroll && finger.taker == key;
    // Runs before the view's buttons are asked, so a press that has become a scroll no longer
    // fires the button it began on. Scrolling uses this pass's delta, not the whole way from the
    // press.
    if (!mine && Reachable(finger) && view.Contains(finger.press) && !finger.ended &&
        glm::distance(finger.position, finger.press) >= kDragStart) {
      finger.taken = Finger::Taken::Scroll;
      finger.taker = key;
    }
    if (finger.taken == Finger::Taken::Scroll && finger.taker == key) scroll.y -= finger.delta.y;
  }
  // The content hasn't been laid out yet in this pass, so the limit rests on the height the last
  // EndScrollView stored: content of 1000 in a view of 300 scrolls up to 700.
  const float most = std::max(0.f, state.content_height - view.height);
  scroll = {0, std::clamp(scroll.y, 0.f, most)};

  if (layer_ == 0) blocks_.push_back(view);
  scroll_frames_.push_back({key, view, scroll, view.y - scroll.y});
  PushClip(view);
  // Content starts above the view by the amount scrolled, and leaves room at the right for the
  // scrollbar and a gap of 2.
  const GuiRect content{view.x, view.y - scroll.y, view.width - kScrollbarWidth - 2, kUnbounded};
  areas_.push_back({.rect = content, .cursor = {content.x, content.y}});
  return scroll;
}

void Gui::EndScrollView() {
  if (scroll_frames_.empty() || areas_.size() < 2) {
    Log::Error("EndScrollView without BeginScrollView");
    return;
  }
  const Area content = areas_.back();
  areas_.pop_back();
  const ScrollFrame frame = scroll_frames_.back();
  scroll_frames_.pop_back();
  ScrollState& state = scrolls_[frame.key];
  // Both the cursor and content_top include the scroll offset, so it cancels out and the height
  // doesn't depend on the position.
  state.content_height = std::max(0.f, content.cursor.y - frame.content_top - skin.spacing);
  state.view_height = frame.view.height;
  state.labels.resize(state.next_label);  // lines gone from the list
  if (state.content_height > frame.view.height && frame.view.height > 0) {
    // The thumb is to the view as the view is to the content, but at least 24 high. A view of 300
    // over 1200 gives a thumb of 75 and a travel of 225; scrolled 450 of 900, it sits 112.5 below
    // the top.
    const float thumb =
        std::max(24.f, frame.view.height * frame.view.height / state.content_height);
    const float travel = frame.view.height - thumb;
    const float most = state.content_height - frame.view.height;
    const float top = frame.view.y + travel * std::clamp(frame.scroll.y / most, 0.f, 1.f);
    DrawBox({frame.view.x + frame.view.width - kScrollbarWidth, top, kScrollbarWidth, thumb},
            skin.scrollbar, Color::Clear(), kScrollbarWidth / 2);
  }
  PopClip();
  Area& outer = areas_.back();
  outer.cursor.y += frame.view.height + skin.spacing;
}

const Gui::TextEntry& Gui::TextPicture(std::string_view text, const GuiTextStyle& style,
                                       float wrap) {
  const Color c = style.colour;
  // Alpha is left out of the key: the picture is made opaque and DrawText applies the alpha, so a
  // fading label reuses one picture.
  std::string key = fmt::format("{}|{}|{},{},{}|{}", style.size, wrap, ToByte(c.r), ToByte(c.g),
                                ToByte(c.b), text);
  auto [at, made] = texts_.try_emplace(key);
  TextEntry& entry = at->second;
  if (made) {
    const TextStyle drawn{.size = style.size, .colour = c.WithAlpha(1), .wrap_width = wrap};
    entry.picture = std::make_shared<const Picture>(MakeTextLayout(text, drawn).Rasterise(1));
    entry.key = std::hash<std::string>{}(key);
  }
  entry.used = true;
  return entry;
}

void Gui::DrawText(const GuiRect& rect, std::string_view text, const GuiTextStyle& style,
                   bool centred) {
  // Centred text is passed a wrap of 0 and may be larger than its rectangle; Button and Window set
  // a clip before drawing it.
  const TextEntry& entry = TextPicture(text, style, centred ? 0 : rect.width);
  const Picture& picture = *entry.picture;
  if (picture.empty()) return;
  const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  Vec2 at{rect.x, rect.y};
  if (centred) at += (Vec2(rect.width, rect.height) - size) / 2.f;
  // Whole pixels keep the glyphs as sharp as they were rasterised.
  const GuiRect place{std::round(at.x), std::round(at.y), size.x, size.y};
  Out().push_back({.kind = UiDraw::Kind::Text,
                   .rect = ToPixels(place),
                   .color = Color::White().WithAlpha(style.colour.a),
                   .text = entry.picture,
                   .text_key = entry.key});
}

void Gui::DrawBox(const GuiRect& rect, Color fill, Color edge, float corner) {
  Out().push_back({.kind = UiDraw::Kind::Shape,
                   .rect = ToPixels(rect),
                   .color = fill,
                   .bottom_color = fill,
                   .radii = {corner, corner, corner, corner},
                   .border_width = edge.a > 0 ? kEdgeWidth : 0.f,
                   .border_color = edge});
}

void Gui::PushClip(const GuiRect& rect) {
  // The clip stored is already cut by those around it, so Reachable and Visible need to look only
  // at the top of the stack.
  const GuiRect clip = clips_.empty() ? rect : Intersect(rect, clips_.back());
  clips_.push_back(clip);
  Out().push_back({.kind = UiDraw::Kind::PushClip, .rect = ToPixels(clip)});
}

void Gui::PopClip() {
  // With nothing to pop no draw is added either, which keeps PushClip and PopClip draws paired.
  if (clips_.empty()) return;
  clips_.pop_back();
  Out().push_back({.kind = UiDraw::Kind::PopClip});
}

UiDrawList& Gui::Out() { return layer_ == 0 || windows_.empty() ? base_ : windows_.back().second; }

Rect Gui::ToPixels(const GuiRect& rect) const {
  // The result's y is the rectangle's bottom edge counted from below: y 100 and height 50 on a
  // screen 1080 high give 930.
  return {rect.x, screen_.y - rect.y - rect.height, rect.width, rect.height};
}

bool Gui::Visible(const GuiRect& rect) const {
  if (!Overlaps(rect, {0, 0, screen_.x, screen_.y})) return false;
  return clips_.empty() || Overlaps(rect, clips_.back());
}

}  // namespace geo

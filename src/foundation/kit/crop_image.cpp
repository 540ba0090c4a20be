/*
 * Lets the user place a picture under a fixed square frame and hands the framed square to a
 * callback as a new picture. CropImage opens the canvas and sizes the picture, OnLateFrame holds
 * it over the frame while it is moved or pinched, and submit turns the frame back into source
 * pixels through FramedPart. The size factor, the zoom and the anchored position together decide
 * what is cut out. Submit and cancel both end in Btn_CloseEvent, which drops the request.
 */
#include "foundation/kit/crop_image.h"

#include <algorithm>
#include <cmath>

#include "foundation/kit/pinch_zoom.h"
#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr float kFrame = 640;                             // the frame's side, canvas units
constexpr int kCropCanvasOrder = kGuideCanvasOrder + 10;  // over the screens, under the tips

}  // namespace

// Uses the stored handle if there is one, else instantiates the template. The search takes in
// inactive objects too, because BuildCropCanvas leaves its root inactive.
CropImageManager& CropImageManager::Instance() {
  if (m_instance) return *m_instance;
  World& world = World::Current();
  Object* made = world.Instantiate(kTemplate);
  CropImageManager* manager = made ? made->GetInChildren<CropImageManager>(true) : nullptr;
  if (!manager) {
    // The template is ours: its absence is a mistake of the program.
    Log::Error("{} is not registered", kTemplate);
    Object& root = world.activeScene().Create(kTemplate);
    BuildCropCanvas(root);
    manager = root.Get<CropImageManager>();
  }
  m_instance = manager;
  return *manager;
}

void CropImageManager::OnCreate() {
  if (!m_instance) m_instance = this;
  if (btnSubmit) btnSubmit->onClick.Add([this] { Btn_SumbitEvent(); });
  if (btnClose) btnClose->onClick.Add([this] { Btn_CloseEvent(); });
}

float CropImageManager::FrameSide() const {
  return cropArea && cropArea->rect() ? cropArea->rect()->sizeDelta.x : kFrame;
}

// Reading x alone relies on the zoom being equal on both axes.
float CropImageManager::UnitsPerSourcePixel() const {
  const float zoom = image ? image->object().transform().localScale().x : 1;
  return fit_ * zoom;
}

void CropImageManager::CropImage(std::shared_ptr<const Picture> picture,
                                 std::function<void(Picture)> callback) {
  // Opened before the picture is checked: with a null or empty one the canvas still shows, and
  // submit then closes it without calling back.
  object().root().SetActive(true);
  object().SetActive(true);
  actionResult = std::move(callback);
  source_ = std::move(picture);
  if (!image || !source_ || source_->empty()) return;
  const float frame = FrameSide();
  const float w = static_cast<float>(source_->width), h = static_cast<float>(source_->height);
  // The shorter side decides: 1000 x 500 gives 640 / 500 = 1.28, so the picture is laid out 1280 x
  // 640 and overhangs the frame only sideways.
  fit_ = w > h ? frame / h : frame / w;
  ImageSource shown;
  shown.picture = source_;
  shown.version = image->source.version + 1;
  image->SetSource(shown);
  Object& pic = image->object();
  pic.rect()->sizeDelta = {w * fit_, h * fit_};
  // The canvas is reused, so without this reset a new picture would start at the place and zoom of
  // the last one.
  pic.rect()->anchoredPosition = {0, 0};
  pic.transform().SetLocalScale(1);
  world().MarkChanged();
}

// The frame must stay on the picture: the picture is held so that it covers the frame.
void CropImageManager::OnLateFrame() {
  if (!image || !source_) return;
  Object& pic = image->object();
  const float zoom = pic.transform().localScale().x;
  const Vec2 shown = pic.rect()->sizeDelta * zoom;
  const float frame = FrameSide();
  Vec2& at = pic.rect()->anchoredPosition;
  // How far the centre may move each way before an edge enters the frame: 1280 x 640 leaves 320
  // sideways and 0 upwards at zoom 1, 960 and 320 at zoom 2. The floor of 0 keeps the clamp's
  // limits in order if rounding leaves the picture a hair smaller than the frame.
  const Vec2 room = glm::max((shown - Vec2(frame)) / 2.f, Vec2(0));
  const Vec2 held = glm::clamp(at, -room, room);
  if (held != at) {
    at = held;
    world().MarkChanged();
  }
}

CropImageManager::Square CropImageManager::FramedPart() const {
  if (!image || !source_ || source_->empty()) return {};
  const float w = static_cast<float>(source_->width), h = static_cast<float>(source_->height);
  const float units = UnitsPerSourcePixel();
  const float frame = FrameSide();
  const Vec2 at = image->object().rect()->anchoredPosition;
  // The frame's edges in the picture's pixels, from its top-left corner.
  const float side = std::min({frame / units, w, h});
  // Dividing by units turns canvas offsets from the picture's centre into pixels. For 1000 x 500
  // centred at zoom 2, units is 2.56 and the side 250, so left is -125 + 500 = 375 and top 250 -
  // 125 = 125. Canvas y grows upwards but rows count downwards, hence the subtraction for top.
  const float left = (-frame / 2 - at.x) / units + w / 2;
  const float top = h / 2 - (frame / 2 - at.y) / units;
  Square part;
  // The side is rounded first because the limits of x and y depend on it. It stays between 1 and
  // the shorter side, so neither upper limit falls below 0.
  part.side = std::max(1, static_cast<int>(std::lround(side)));
  part.x = std::clamp(static_cast<int>(std::lround(left)), 0, source_->width - part.side);
  part.y = std::clamp(static_cast<int>(std::lround(top)), 0, source_->height - part.side);
  return part;
}

void CropImageManager::Btn_SumbitEvent() {
  // Moved out before it runs, so a request is answered at most once. The explicit reset is needed
  // because a moved-from std::function has an unspecified value.
  auto done = std::move(actionResult);
  actionResult = {};
  if (done && source_ && !source_->empty()) {
    // The cut has to come before Btn_CloseEvent, which lets go of the source.
    const Square part = FramedPart();
    done(Cropped(*source_, part.x, part.y, part.side, part.side));
  }
  Btn_CloseEvent();
}

// Serves cancel as well: the callback is dropped uncalled, so the caller hears nothing of a
// cancelled crop.
void CropImageManager::Btn_CloseEvent() {
  actionResult = {};
  source_.reset();
  if (image) image->SetSource({});
  object().root().SetActive(false);
  world().MarkChanged();
}

void BuildCropCanvas(Object& root) {
  root.MakeRect();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = kCropCanvasOrder;
  root.Add<CanvasMatch>();
  auto& manager = root.Add<CropImageManager>();

  Object& shade_root = ui::Child(root, "stage");
  ui::Fill(shade_root);
  Image& back = shade_root.Add<Image>();
  back.color = Color::Hex(0x050B18);  // the picture shows against near-black

  Object& pic = ui::Child(shade_root, "image");
  ui::Place(pic, ui::Anchor::Center, {kFrame, kFrame});
  auto& raw = pic.Add<RawImage>();
  raw.raycastTarget = false;
  auto& zoom = pic.Add<PinchZoom>();
  zoom.MinScale = 1;  // never smaller than the frame
  zoom.MaxScale = 6;
  manager.image = raw;

  // Shade around the frame, so that what is kept is what is bright.
  const Color shade = theme::kShade;
  struct Side {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot;
    Vec2 position;
  };
  const float half = kFrame / 2;
  // Each band is pinned by its inner edge to an edge of the frame and runs 2000 units outwards.
  for (const Side& side : {
           Side{"shadeTop", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, half}},
           Side{"shadeBottom", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -half}},
       }) {
    Object& band = ui::Child(shade_root, side.name);
    RectTransform& rect = *band.rect();
    rect.anchorMin = side.anchorMin;
    rect.anchorMax = side.anchorMax;
    rect.pivot = side.pivot;
    rect.anchoredPosition = side.position;
    rect.sizeDelta = {0, 2000};
    Image& fill = band.Add<Image>();
    fill.color = shade;
    fill.raycastTarget = false;
  }
  for (const Side& side : {
           Side{"shadeLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {-half, 0}},
           Side{"shadeRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {half, 0}},
       }) {
    Object& band = ui::Child(shade_root, side.name);
    RectTransform& rect = *band.rect();
    rect.anchorMin = side.anchorMin;
    rect.anchorMax = side.anchorMax;
    rect.pivot = side.pivot;
    rect.anchoredPosition = side.position;
    // Just as high as the frame, so the side bands meet the upper and lower ones without
    // overlapping and shading twice.
    rect.sizeDelta = {2000, kFrame};
    Image& fill = band.Add<Image>();
    fill.color = shade;
    fill.raycastTarget = false;
  }

  Object& frame = ui::Child(shade_root, "cropArea");
  // With the pivot in the corner, a position of -320, -320 puts the frame's middle at the centre
  // of the stage.
  frame.rect()->pivot = {0, 0};
  frame.rect()->sizeDelta = {kFrame, kFrame};
  frame.rect()->anchoredPosition = {-half, -half};
  Image& edge = frame.Add<Image>();
  edge.color = Color::Clear();
  edge.borderWidth = 4;
  edge.borderColor = theme::kAccent;
  edge.raycastTarget = false;
  manager.cropArea = frame;
  Object& top_left = ui::Child(frame, "point_TL");
  top_left.rect()->anchorMin = top_left.rect()->anchorMax = {0, 1};
  top_left.rect()->sizeDelta = {0, 0};
  manager.point_TL = top_left;
  Object& bottom_right = ui::Child(frame, "point_BR");
  bottom_right.rect()->anchorMin = bottom_right.rect()->anchorMax = {1, 0};
  bottom_right.rect()->sizeDelta = {0, 0};
  manager.point_BR = bottom_right;

  Text& title = ui::MakeLabel(
      shade_root, "title", "拖动、双指缩放，把头像放进方框",
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(title.object(), ui::Anchor::Top, {1400, 100}, {0, -theme::kMargin});

  Button& close = ui::MakeButton(shade_root, "btnClose", {.label = "取消"});
  ui::Place(close.object(), ui::Anchor::Bottom, {280, theme::kTouch}, {-180, theme::kMargin});
  Button& submit =
      ui::MakeButton(shade_root, "btnSubmit", {.label = "确定", .kind = ui::ButtonKind::Primary});
  ui::Place(submit.object(), ui::Anchor::Bottom, {280, theme::kTouch}, {180, theme::kMargin});
  manager.btnClose = close;
  manager.btnSubmit = submit;
  root.SetActive(false);
}

}  // namespace geo

/*
 * Panel clicks, surface labels and arc sampling for the globe's net. The panel's handlers keep
 * their state in the component's flags and in the active state of the scene objects, so each click
 * flips what the last one left. Labels work on their own, following their anchor through the main
 * camera every late frame. SphereArc holds no state and only turns two places into points.
 */
#include "models/globe/globe_net.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

void ToggleAll(std::vector<Handle<Object>>& labels) {
  // The first label decides for the whole list, so labels that had drifted apart come back into
  // step. If the first one is gone, nothing changes.
  if (labels.empty() || !labels.front()) return;
  const bool show = !labels.front()->activeSelf();
  for (auto& label : labels) {
    if (label) label->SetActive(show);
  }
}

}  // namespace

void Globe_JingWeiWangControl::OnCreate() {
  // The callbacks hold a handle, not a bare pointer, so a click after this component is destroyed
  // does nothing.
  Handle<Globe_JingWeiWangControl> self = this;
  if (btn_wxName)
    btn_wxName->onClick.Add([self] {
      if (self) ToggleAll(self->weiXianNames);
    });
  if (btn_jxName)
    btn_jxName->onClick.Add([self] {
      if (self) ToggleAll(self->jingXianNames);
    });
  if (auto* source = Get<AudioSource>()) source->Stop();
}

void Globe_JingWeiWangControl::BtnArrowClickEvent() {
  if (!btn_Arrow || !mainUIPanel) return;
  // The button stays off until the slide completes, so a second click can't start an opposite
  // slide halfway. isShow flips at once and picks both the arrow face and the end position.
  btn_Arrow->SetInteractable(false);
  isShow = !isShow;
  Object& arrow = btn_Arrow->object();
  if (arrow.childCount() >= 2) {
    arrow.child(0).SetActive(!isShow);
    arrow.child(1).SetActive(isShow);
  }
  Handle<Button> button = btn_Arrow;
  AnchorPosTo(*mainUIPanel, {isShow ? -112.5f : 112.5f, 30}, 1).OnComplete([button] {
    if (button) button->SetInteractable(true);
  });
}

void Globe_JingWeiWangControl::OptionClickEvent(Object& target) {
  target.SetActive(!target.activeSelf());
}

void Globe_JingWeiWangControl::OptionStateControl(Button& button) {
  Image* face = button.object().Get<Image>();
  if (!face) return;
  // The face's colour is the option's only record of its state. Any colour other than btn_OptionUp
  // counts as on and goes back to btn_OptionUp.
  const bool turning_on = face->color == btn_OptionUp;
  face->SetColor(turning_on ? btn_OptionDown : btn_OptionUp);
  if (button.object().childCount() > 0) {
    if (Text* label = button.object().child(0).Get<Text>()) {
      label->SetColor(turning_on ? Color::Black() : Color::White());
    }
  }
}

void Globe_JingWeiWangControl::WXBtnActiveControl() {
  showWX = !showWX;
  // Only the names button is enabled or disabled here; names already showing stay as they are.
  if (btn_wxName) btn_wxName->SetInteractable(showWX);
}

void Globe_JingWeiWangControl::JXBtnActiveControl() {
  showJX = !showJX;
  if (btn_jxName) btn_jxName->SetInteractable(showJX);
}

void Globe_JingWeiWangControl::PlayAudio(std::shared_ptr<AudioClip> clip) {
  auto* source = Get<AudioSource>();
  if (!source || !clip) return;
  source->Stop();
  source->PlayOneShot(std::move(clip));
}

void GlobeSurfaceLabel::OnLateFrame() {
  Camera* camera = Camera::main();
  Object* label = &object();
  if (!camera || !anchor || !label->rect()) return;
  const Vec3 at = anchor->transform().position();
  const Vec3 outward = Normalized(anchor->transform().TransformDirection(normal));
  const Vec3 to_camera = Normalized(camera->transform().position() - at);
  const Vec3 screen = camera->WorldToScreenPoint(at);
  // Near the rim the label would crowd the edge: it shows only where the surface faces us.
  const bool facing = glm::dot(outward, to_camera) > 0.4f && screen.z > 0;
  for (Graphic* graphic : label->GetAllInChildren<Graphic>(true)) {
    const float alpha = facing ? 1.f : 0.f;
    // Graphics with an alpha between 0 and 1 are left alone, since writing 0 or 1 would lose their
    // own translucency.
    if (graphic->color.a != alpha && (graphic->color.a == 0 || graphic->color.a == 1)) {
      graphic->SetAlpha(alpha);
    }
  }
  label->rect()->anchoredPosition = {screen.x, screen.y};
}

std::vector<Vec3> SphereArc(LonLat from, LonLat to, float radius, float step, bool alongParallel) {
  std::vector<Vec3> points;
  if (alongParallel) {
    const float span = to.lon - from.lon;
    // Rounding up keeps the gaps within step: a span of 45 with step 10 gives 5 pieces of 9
    // degrees, so 6 points. The span keeps its sign, so points run from first to last place.
    const int count = std::max(1, static_cast<int>(std::ceil(std::abs(span) / step)));
    for (int i = 0; i <= count; ++i) {
      points.push_back(OnSphere({from.lon + span * i / count, from.lat}) * radius);
    }
    return points;
  }
  const Vec3 a = OnSphere(from), b = OnSphere(to);
  const float angle = AngleBetween(a, b);
  const int count = std::max(1, static_cast<int>(std::ceil(angle / step)));
  const float theta = glm::radians(angle);
  for (int i = 0; i <= count; ++i) {
    const float t = static_cast<float>(i) / count;
    // Spherical interpolation gives even angles along the arc. Nearly equal places would divide by
    // a sine close to zero, so they all take the first point.
    Vec3 p = theta < 1e-4f
                 ? a
                 : (a * std::sin((1 - t) * theta) + b * std::sin(t * theta)) / std::sin(theta);
    points.push_back(Normalized(p) * radius);
  }
  return points;
}

}  // namespace geo

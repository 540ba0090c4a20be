/*
 * Turns list clicks and 3D taps into camera moves, and opens a planet model when a move that came
 * from the list has ended. Both inputs meet in ChangeStar, which hands the body to the
 * solar-system controller when there is one and to Glide otherwise. A list choice leaves its name
 * in pending_, and OpenChosen takes it from there and passes it to the host. A tap passes isLoad
 * as false, so the camera moves and nothing opens. On the Glide route selectStar holds the body
 * that OnFrame keeps the viewer's camera on.
 */
#include "models/solar/solar_menu.h"

#include "models/host/model_camera_controller.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_manager.h"
#include "models/solar/solar_main_control.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

constexpr float kTapPixels = 10;
constexpr float kGlideSeconds = 0.5f;
constexpr float kCloseDistance = 0.2f;  // clamped by the preset's distance range

Globe_SolarSystemMainControl* MainControl() { return Globe_SolarSystemMainControl::instance.get(); }

}  // namespace

void Model_SolarSystem_Ctrl::OnBegin() {
  Handle<Model_SolarSystem_Ctrl> self = this;
  if (buttonParent) {
    for (Object* child : buttonParent->children()) {
      Button* button = child->Get<Button>();
      if (!button) continue;
      const std::string name = child->name;
      button->onClick.Add([self, name] {
        if (self) self->SelectModel(name);
      });
    }
  }
  if (btnCollect) {
    btnCollect->onClick.Add([self] {
      if (self) self->TogOpen();
    });
  }
  // The controller's instance must be set by now for its flights to be heard here. The signal
  // carries true at the start of a flight and false at its end, and only the end may open a model.
  if (Globe_SolarSystemMainControl* control = MainControl()) {
    flying_ = control->flying.Connect([self](bool started) {
      if (self && !started) self->OpenChosen();
    });
  }
}

void Model_SolarSystem_Ctrl::OnShown() {
  if (ModelCameraController* orbit = ModelCameraController::Instance()) {
    rayCamera = orbit->Get<Camera>();
  }
  // Once: the menu is shown again each time the pupil comes back from a planet.
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  // Leaving without setting the flag lets a later showing try again when the button is not there
  // yet.
  if (reset_bound_ || !ui || !ui->button_Reset) return;
  reset_bound_ = true;
  Handle<Model_SolarSystem_Ctrl> self = this;
  ui->button_Reset->onClick.Add([self] {
    if (self) self->Reset();
  });
}

// The name's index picks the body: "EarthTarget" is entry 3, so list_trans[3] is flown to.
// modelTag is set first because ChangeStar copies it into pending_. An unknown name or an empty
// slot moves nothing.
void Model_SolarSystem_Ctrl::SelectModel(const std::string& modelName) {
  modelTag = modelName;
  for (size_t i = 0; i < std::size(kBodyNames); ++i) {
    if (modelName != kBodyNames[i]) continue;
    if (i < list_trans.size() && list_trans[i]) ChangeStar(*list_trans[i], true);
    return;
  }
}

void Model_SolarSystem_Ctrl::ChangeStar(Object& body, bool isLoad) {
  Globe_SolarSystemMainControl* control = MainControl();
  if (!control) {
    Glide(body, isLoad);
    return;
  }
  // Set before the controller is called: with no pivot to move, its flight ends inside that call
  // and OpenChosen runs at once. A tap empties it, which cancels a model still waiting to open.
  pending_ = isLoad ? modelTag : std::string();
  if (control->selectStar.get() == &body && !control->inFlight()) {
    OpenChosen();  // followed already: its model at once, without a new flight
    return;
  }
  if (slider) slider->SetValue(0);
  if (control->selectStar.get() == &body) return;  // the flight under way ends there
  control->ChangeStar(body);
}

// The viewer's own orbit camera glides to the body and follows it: the model without its
// controller.
void Model_SolarSystem_Ctrl::Glide(Object& body, bool isLoad) {
  ModelCameraController* orbit = ModelCameraController::Instance();
  if (selectStar.get() == &body) {
    if (isLoad) {
      pending_ = modelTag;
      OpenChosen();
    }
    return;
  }
  // Cleared for the length of the glide, or OnFrame would overwrite targetPosition each frame and
  // defeat the tween. The completion sets it again, and following starts there.
  selectStar = {};
  if (slider) slider->SetValue(0);
  tween.Kill();
  if (!orbit) return;
  Handle<ModelCameraController> camera = orbit;
  Handle<Object> chosen = &body;
  Handle<Model_SolarSystem_Ctrl> self = this;
  const Vec3 from = orbit->targetPosition, to = body.transform().position();
  tween = Tween::Run(orbit->life(), kGlideSeconds, [camera, from, to](float t) {
    if (camera) camera->targetPosition = glm::mix(from, to, t);
  });
  tween.OnComplete([self, chosen, isLoad] {
    if (!self) return;
    self->selectStar = chosen;
    if (isLoad) {
      self->pending_ = self->modelTag;
      self->OpenChosen();
    }
  });
  const float start = orbit->targetDistance;
  Tween::Float(orbit->life(), start, kCloseDistance, kGlideSeconds, [camera](float d) {
    if (camera) camera->targetDistance = d;
  });
}

// Opens the planet model that the list chose, if its template is there.
void Model_SolarSystem_Ctrl::OpenChosen() {
  if (pending_.empty()) return;
  const std::string name = std::move(pending_);
  // A moved-from string has no guaranteed content, so it is emptied explicitly; the end of a later
  // flight then finds nothing to open.
  pending_.clear();
  ModelManager* host = ModelManager::Instance();
  if (!host) return;
  if (!world().HasTemplate(std::string(ModelManager::kTemplateFolder) + name)) {
    Log::Warning("no planet model {}: the solar system stays", name);
    return;
  }
  selectStar = {};
  host->SelectPlanet(name);
}

void Model_SolarSystem_Ctrl::OnFrame() {
  if (!clickUI) {
    const Input& input = world().input();
    const UiSystem* ui = world().FindService<UiSystem>();
    const Vec2 pointer = input.mousePosition();
    const bool on_ui = ui && (ui->PressStartedOverUi(0) || ui->IsPointerOverUi(pointer));
    if (!on_ui && input.GetMouseButtonUp(0)) {
      upPos = {pointer, 0};
      auto hit = rayCamera ? Physics::Raycast(world(), rayCamera->ScreenPointToRay(pointer))
                           : std::nullopt;
      // The limit is strict: a press at (100, 100) released at (106, 108) is exactly 10 pixels
      // away and picks nothing.
      if (hit && hit->collider && glm::distance(Vec2(downPos), Vec2(upPos)) < kTapPixels) {
        ChangeStar(hit->collider->object(), false);
      }
    }
    if (!on_ui && input.GetMouseButtonDown(0)) downPos = {pointer, 0};
  }
  // Outside the clickUI test, so following goes on while taps are ignored.
  if (selectStar) {
    if (ModelCameraController* orbit = ModelCameraController::Instance()) {
      orbit->targetPosition = selectStar->transform().position();
    }
  }
}

void Model_SolarSystem_Ctrl::TogOpen() {
  isOpen = !isOpen;
  if (btnCollect && btnCollect->object().childCount() > 0) {
    arrow_.Kill();
    Transform& arrow = btnCollect->object().child(0).transform();
    const Vec3 scale = arrow.localScale();
    // The target is a fixed 1 or −1, not the current x negated, so a toggle in mid-turn still ends
    // at full size.
    arrow_ = Tween::ScaleTo(arrow, {isOpen ? 1.f : -1.f, scale.y, scale.z}, 0.2f);
  }
  if (listPanel) {
    slide_.Kill();
    slide_ = AnchorPosTo(*listPanel,
                         {isOpen ? 0.f : closedX, listPanel->rect()->anchoredPosition.y}, 0.5f);
  }
}

void Model_SolarSystem_Ctrl::Reset() {
  selectStar = {};
  // The flight back to the Sun raises the same end signal, which would otherwise open the planet
  // chosen before.
  pending_.clear();
  if (Globe_SolarSystemMainControl* control = MainControl()) {
    control->ReturnSolarSystemCenter(1.5f);
  }
}

}  // namespace geo

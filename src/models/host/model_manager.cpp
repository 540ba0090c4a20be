/*
 * Drives the model viewer's scene from start to exit. OnBegin wires the buttons, sets the title
 * and starts LoadModel, whose routine ends in SelectLoadModel making the main model. SelectPlanet
 * and BackEvent then swap that model and a planet by hiding and showing them instead of destroying
 * them. CloseEvent stops what still runs before it asks for the next scene, and OnDestroyed
 * restores time and sound for exits that bypass it.
 */
#include "models/host/model_manager.h"

#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_manager.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_parameter.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

void SetShown(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The click captures a Handle, not the raw host, so a button that outlives the host calls nothing.
void Bind(const Handle<Button>& button, ModelManager& host, void (ModelManager::*action)()) {
  if (!button) return;
  Handle<ModelManager> self = &host;
  button->onClick.Add([self, action] {
    if (self) (self.get()->*action)();
  });
}

}  // namespace

void ModelManager::OnCreate() { ClaimInstance(); }

void ModelManager::OnBegin() {
  if (Instance() != this) return;  // a second host, on its way out
  if (ModelMainUICtrl* ui = ModelMainUICtrl::Instance()) {
    Bind(ui->button_Close, *this, &ModelManager::CloseEvent);
    Bind(ui->button_Back, *this, &ModelManager::BackEvent);
    Bind(ui->button_Pause, *this, &ModelManager::PauseOfAni);
    Bind(ui->button_Reset, *this, &ModelManager::ResetModel);
  }
  StartRoutine(LoadModel());
  SetTitle();
}

// The name must match exactly: "Globe" gives 地球仪, while a name outside the table leaves the title
// as it was. The solar system's guide comes up even without a title label.
void ModelManager::SetTitle() {
  static constexpr struct {
    const char* model;
    const char* title;
  } kTitles[] = {
      {"SolarSystem", "穿越太阳系"},
      {"Globe", "地球仪"},
      {"ChineseMap", "中国地形图"},
      {"WorldMap", "世界地形图"},
  };
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  for (const auto& entry : kTitles) {
    if (Global::ModelName != entry.model) continue;
    if (ui && ui->titleText) ui->titleText->SetText(entry.title);
    if (Global::ModelName == "SolarSystem") GuideManager::Instance().SetShow("SolarSystem");
    return;
  }
}

// Load makes the model in one go, so the wait gives the panel time to appear first. The name is
// read after the wait, so a change made meanwhile counts.
Routine ModelManager::LoadModel() {
  LoadingPanel::Show();
  co_await WaitSeconds(0.1);
  SelectLoadModel(Global::ModelName);
}

void ModelManager::SelectLoadModel(std::string_view name) {
  if (name.empty()) return;
  Object* model = Load(std::string(kTemplateFolder) + std::string(name), ModelParent.get());
  Log::Info("model: {}", model ? model->name : std::string("none"));
  // After a failed load this handle is empty, which SetShown passes over, and the close button
  // below still appears so that the scene can be left.
  crrent_Select_Obj = model;
  LoadingPanel::Close();
  if (ModelMainUICtrl* ui = ModelMainUICtrl::Instance()) ui->ShowCloseButton(true);
}

void ModelManager::SelectPlanet(std::string_view name) {
  if (name.empty()) return;
  SetShown(crrent_Select_Obj, false);
  LoadingPanel::Show();
  Handle<Object> shown;
  // The first visit makes the planet and stores it by name; later visits show the stored instance
  // again.
  if (auto cached = dic_Starts.find(name); cached != dic_Starts.end()) {
    shown = cached->second;
    SetShown(shown, true);
  } else {
    shown = Load(std::string(kTemplateFolder) + std::string(name), ModelParent.get());
    Log::Info("planet: {}", shown ? shown->name : std::string("none"));
    dic_Starts.emplace(std::string(name), shown);
  }
  planet = shown;
  LoadingPanel::Close();
  if (ModelMainUICtrl* ui = ModelMainUICtrl::Instance()) ui->ShowBackButton(true);
}

// The planet is only hidden and stays in dic_Starts for its next visit. Showing the main model
// again also lets the ModelParameter on its root reapply the camera preset.
void ModelManager::BackEvent() {
  Log::Info("返回");
  SetShown(planet, false);
  SetShown(crrent_Select_Obj, true);
  if (ModelMainUICtrl* ui = ModelMainUICtrl::Instance()) ui->ShowCloseButton(true);
}

// The preset registers itself through ModelParameter::Set_Parameter, so until one has been applied
// the button does nothing.
void ModelManager::ResetModel() {
  if (modelParameter) modelParameter->Set_Parameter();
}

const char* ModelManager::LeaveTo() {
  return Global::ModelName == "SolarSystem" ? SceneName::Home : SceneName::ExploreMenu;
}

void ModelManager::CloseEvent() {
  // This comes first because a LoadModel still in its wait would otherwise put a model into the
  // scene being left.
  StopAllRoutines();
  if (myAudio && myAudio->IsPlaying()) {
    myAudio->Stop();
    myAudio->clip.reset();
  }
  world().clock().SetScale(1);
  if (ModelCameraController* camera = ModelCameraController::Instance()) {
    camera->canControl = false;
  }
  SceneLoader::Instance().LoadAsyncScene(LeaveTo());
  Pause(false);
}

void ModelManager::OnDestroyed() {
  // The back key's dialog loads the next scene without the close button; a paused lesson must
  // not leave that scene standing still and silent.
  world().clock().SetScale(1);
  if (AudioSystem* audio = world().FindService<AudioSystem>()) audio->mixer().SetPaused(false);
}

Object* ModelManager::Load(std::string_view path, Object* parent) {
  if (!world().HasTemplate(path)) return nullptr;
  return world().Instantiate(path, parent);
}

// The icon shows what the next press will do: BuildControls gives start the play picture and stop
// the pause picture. Without a child named "icon" nothing changes.
void ModelManager::ShowPaused(bool paused) {
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  if (!ui || !ui->button_Pause) return;
  Object* icon = ui->button_Pause->object().Find("icon");
  Image* image = icon ? icon->Get<Image>() : nullptr;
  if (image) image->SetSource(paused ? ui->start : ui->stop);
}

// Null when the controls or the button are absent, so callers test the result, as
// Gavo_JingWeiWangControl::OpenAni does.
Object* ModelManager::pauseControl() const {
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  return ui && ui->button_Pause ? &ui->button_Pause->object() : nullptr;
}

Object* ModelManager::backControl() const {
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  return ui && ui->button_Back ? &ui->button_Back->object() : nullptr;
}

Button* ModelManager::skipButton() const {
  ModelMainUICtrl* ui = ModelMainUICtrl::Instance();
  return ui ? ui->skipBtn.get() : nullptr;
}

}  // namespace geo

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/core/scene_singleton.h"
#include "models/host/lesson_host.h"
#include "models/host/resource_load.h"
#include "platform/motion/routine.h"
#include "platform/scene/handle.h"
#include "platform/scene/world.h"
#include "platform/storage/background_work.h"

namespace geo {

class AudioClip;
class AudioSource;
class ModelParameter;

// The host of the scene "3DModel": it loads the model that Global::ModelName names from the
// templates "Prefabs/3DModel/<name>", sets the title, wires the four host buttons, swaps the
// solar system for one planet and back, and leaves for "Home" (from the solar system) or
// "ExploreMenu". It is also the lessons' host in this scene (LessonHost), with the controls of
// ModelMainUICtrl.
//
// However the scene is left, by the close button, the back key or a load from elsewhere, the
// next scene starts with time at scale 1 and the listener running.
class ModelManager : public SingletonMono<ModelManager>, public LessonHost {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/3DModel/";

  Handle<Object> ModelParent;   // where models and planets are made
  Handle<AudioSource> myAudio;  // the lessons' clips and the click
  std::shared_ptr<AudioClip> btnClick;
  Handle<Object> crrent_Select_Obj;       // the main model
  bool needTimeScale = false;             // whether pausing stops game time
  Handle<ModelParameter> modelParameter;  // the preset applied last; reset applies it again
  Handle<Object> planet;                  // the planet shown instead of the main model, if any
  // Planet instances by template name, made once and then hidden and shown.
  std::map<std::string, Handle<Object>, std::less<>> dic_Starts;

  // Shows the loading overlay, waits 0.1 s of game time, then loads Global::ModelName.
  Routine LoadModel();
  // Makes the main model from its template; nothing for an empty name.
  void SelectLoadModel(std::string_view name);
  // Hides the main model and shows the planet, made on its first visit.
  void SelectPlanet(std::string_view name);
  void ResetModel();
  // The close button: stops the host's work and sound and loads the next scene.
  void CloseEvent();
  // The back button: from the planet back to the main model.
  void BackEvent();
  // The template's instance under the parent (the scene root when none); none when the path
  // names no template.
  Object* Load(std::string_view path, Object* parent);
  // The same for any kind: Load<Object> makes the template's instance, Load<Picture>,
  // Load<AudioClip> and Load<TextAsset> read the resource; none when the path holds no T.
  template <class T>
  Loaded<T> Load(std::string_view path, Object* parent = nullptr);
  // Starts ResLoadAsync on the host.
  template <class T>
  void LoadAsync(std::string path, std::function<void(Loaded<T>)> callback) {
    StartRoutine(ResLoadAsync<T>(std::move(path), std::move(callback)));
  }
  // Loads without holding up the frame, then hands the callback the template's instance, made
  // at the scene root, or the asset, read and decoded on the worker thread; none when the path
  // holds no T. Ends unanswered when the host goes, or when CloseEvent stops its routines.
  template <class T>
  Routine ResLoadAsync(std::string path, std::function<void(Loaded<T>)> callback);

  // The next scene: "Home" for the solar system, else "ExploreMenu".
  static const char* LeaveTo();

  Object* pauseControl() const override;
  Object* backControl() const override;
  Button* skipButton() const override;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnDestroyed() override;

  bool stopsTime() const override { return needTimeScale; }
  void ShowPaused(bool paused) override;
  AudioSource* lessonAudio() const override { return myAudio.get(); }
  std::shared_ptr<AudioClip> clickClip() const override { return btnClick; }
  Component& hostComponent() override { return *this; }

 private:
  void SetTitle();
};

template <class T>
Loaded<T> ModelManager::Load(std::string_view path, Object* parent) {
  if constexpr (std::is_same_v<T, Object>) {
    return Load(path, parent);
  } else {
    if (world().HasTemplate(path)) return nullptr;  // a template is no asset
    return ReadResource<T>(path);
  }
}

template <class T>
Routine ModelManager::ResLoadAsync(std::string path, std::function<void(Loaded<T>)> callback) {
  if constexpr (std::is_same_v<T, Object>) {
    co_await NextFrame();  // answered later, as every load is, never from within the call
    Object* instance = Load(path, nullptr);
    if (callback) callback(instance);
  } else {
    if (world().HasTemplate(path)) {
      co_await NextFrame();
      if (callback) callback(nullptr);
      co_return;
    }
    Pending<std::shared_ptr<T>> pending = RunInBackground<std::shared_ptr<T>>(
        [path]() -> Result<std::shared_ptr<T>> { return ReadResource<T>(path); });
    co_await pending.Wait();
    std::shared_ptr<T> asset = pending.result() ? *pending.result() : nullptr;
    if (callback) callback(std::move(asset));
  }
}

}  // namespace geo

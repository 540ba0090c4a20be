#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/input/input.h"
#include "platform/motion/clock.h"
#include "platform/motion/routine_runner.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/signal.h"

namespace geo {

using SceneBuilder = std::function<void(Scene&)>;
// Fills a template's root object, which the world made and named.
using TemplateBuilder = std::function<void(Object& root)>;

// A scene change under way; done once the new scene is active.
struct SceneLoad {
  std::string name;
  bool done = false;
};

// The frame's stages that the engine's own systems join: the UI's events, the animators after
// the tweens, layout after every hook (it runs each frame and may mark the picture changed),
// and drawing (only when something changed).
enum class Stage { Events, Animate, Layout, Draw };

// The one place that runs scenes: the table of scenes and templates, the active scene and the
// objects kept across scenes, and the frame loop's order of work:
// input and UI events, fixed steps of 0.02 s, OnBegin, OnFrame, routines, timed calls, tweens,
// animators, OnLateFrame, drawing, end-of-frame waits, destruction and scene changes.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that is running. The newest world is current; MakeCurrent switches.
  static World& Current();
  static World* CurrentOrNull();
  void MakeCurrent();

  // Scenes and templates are C++ builders registered by name.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // The template's instance, named after it with "(Clone)"; none (logged) when unknown.
  Object* Instantiate(std::string_view path, Object* parent = nullptr);

  // Replaces the active scene at the end of this frame (at once when no engine work runs).
  std::shared_ptr<SceneLoad> LoadScene(std::string name);
  Scene& activeScene() { return *active_; }
  Scene& keptScene() { return *kept_; }
  Signal<const std::string&> activeSceneChanged;
  // Moves the object's root into the scene that survives scene changes.
  void KeepAcrossScenes(Object& object);

  // Takes effect at the end of the frame; the target reads as present until then.
  void Destroy(Object& object);
  void Destroy(Component& component);

  // The first enabled component of the type on an active object, in order of creation.
  template <class T>
  T* FindFirst() const {
    for (Component* component : components_) {
      if (!component || !Usable(*component)) continue;
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Component* component : components_) {
      if (!component || !Usable(*component)) continue;
      if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
  }
  // An active object by name or by the end of its path, in the active scene, then the kept one.
  Object* FindObject(std::string_view name_or_path) const;

  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  std::mt19937& random() { return random_; }
  RoutineRunner& routines() { return routines_; }
  TweenRunner& tweens() { return tweens_; }

  // The drawable size in pixels; the signal tells of each change.
  Vec2 screenSize() const { return screen_; }
  void SetScreenSize(Vec2 size);
  Signal<Vec2> screenResized;

  // One frame of the given real length.
  void Step(float real_seconds);
  // True while a frame, a scene change or a wake-up runs: destruction and scene changes wait
  // for it to end.
  bool busy() const { return busy_ > 0; }
  // Something on screen changed: the next frame draws.
  void MarkChanged() { changed_ = true; }
  bool changed() const { return changed_; }
  // Drawing runs only when something changed, unless forced; the driver turns it off.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  void DrawNow();

  // Adds work to one of the frame's stages, in order of joining.
  [[nodiscard]] Connection Join(Stage stage, std::function<void()> work);

  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_ || input_.quitRequested(); }

  // Timed calls of components, on scaled time.
  void AddTimedCall(Component& owner, std::string name, float delay, float interval,
                    std::function<void()> call);
  void CancelTimedCalls(const Component& owner, std::string_view name);
  bool HasTimedCall(const Component& owner, std::string_view name) const;

  // Wakes objects made since the last hook: their components' hooks run now.
  void WakePending();

  // One engine system of a kind for this world (the UI, physics, animators…), made on first
  // use from the world and kept until the world ends, after its objects.
  template <class T>
  T& Service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>(*this);
    return *static_cast<T*>(slot.get());
  }
  template <class T>
  T* FindService() const {
    auto found = services_.find(std::type_index(typeid(T)));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
  }

 private:
  friend class Object;
  friend class Component;
  friend class Scene;

  struct TimedCall {
    LifeHandle owner;
    const Component* key;
    std::string name;
    double due;
    float interval;  // 0: once
    std::function<void()> call;
  };

  // Marks engine work under way; the outermost one to end does what waited for it.
  class Busy {
   public:
    explicit Busy(World& world) : world_(world) { ++world_.busy_; }
    ~Busy() { world_.Leave(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    World& world_;
  };
  void Leave();

  static bool Usable(const Component& component);
  void Register(Component& component);
  void Unregister(Component& component);
  void RunStage(Stage stage);
  void ForEachComponent(const std::function<void(Component&)>& hook);
  void RunTimedCalls();
  void FinishFrame();
  void DestroyQueued();
  void SwitchScene();
  void SwitchOnce();
  void Teardown(Object& object);
  void TeardownComponent(Component& component);
  void RemoveObject(Object& object);

  Clock clock_;
  Input input_;
  std::mt19937 random_{12345};
  RoutineRunner routines_{clock_};
  TweenRunner tweens_{clock_};
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::unique_ptr<Scene> active_, kept_;
  std::shared_ptr<SceneLoad> pending_load_;
  std::vector<Component*> components_;  // in order of creation; holes until the frame ends
  std::vector<Handle<Object>> destroy_objects_;
  std::vector<Handle<Component>> destroy_components_;
  std::vector<Handle<Object>> pending_wake_;
  std::vector<TimedCall> timed_calls_;
  std::map<Stage, std::vector<std::shared_ptr<std::function<void()>>>> stages_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  Vec2 screen_{1920, 1080};
  double fixed_time_ = 0;
  int busy_ = 0;
  bool in_frame_ = false, changed_ = true, drawing_ = true, quit_ = false;
};

// The drawable size of the running world, in pixels.
namespace Screen {
int width();
int height();
}  // namespace Screen

}  // namespace geo

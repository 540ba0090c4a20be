/*
 * Runs the frame loop and owns the scenes, the lists of live components and the work waiting for
 * them. Step takes a frame through its stages; hooks may create, destroy or load at any point, but
 * destruction and scene changes are queued while the world is busy and carried out when the frame
 * or the outermost work ends. Teardown runs the hooks first and memory is freed afterwards.
 * Components sit in a list with holes, which is closed up only when no pass is walking it.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/guard.h"
#include "platform/base/log.h"
#include "platform/scene/rect_transform.h"

namespace geo {
namespace {

World* current_world = nullptr;

}  // namespace

World::World()
    : active_(std::make_unique<Scene>(*this, "")),
      kept_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
  current_world = this;
}

World::~World() {
  // Every object goes, with its hooks, before the runners that its hooks may use.
  for (Scene* scene : {active_.get(), kept_.get()}) {
    // Hooks of both scenes run while all their objects still exist; the roots are freed only after
    // that, and the services last.
    for (Object* root : scene->roots()) Teardown(*root);
  }
  active_->roots_.clear();
  kept_->roots_.clear();
  services_.clear();
  // Another world may have become current since, and it must stay so.
  if (current_world == this) current_world = nullptr;
}

World& World::Current() {
  if (!current_world) {
    Log::Error("no world is running");
    std::abort();
  }
  return *current_world;
}

World* World::CurrentOrNull() { return current_world; }
void World::MakeCurrent() { current_world = this; }

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return scenes_.contains(name); }

void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
  templates_[std::move(path)] = std::move(builder);
}

bool World::HasTemplate(std::string_view path) const { return templates_.contains(path); }

Object* World::Instantiate(std::string_view path, Object* parent) {
  auto found = templates_.find(path);
  if (found == templates_.end()) {
    Log::Error("no template \"{}\"", path);
    return nullptr;
  }
  const size_t slash = path.rfind('/');
  // Only the last part of the path names the instance: "ui/Button" gives "Button(Clone)".
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  Scene& scene = parent ? parent->scene() : *active_;
  Object& root = scene.Create(name + "(Clone)", parent);
  // The builder fills the root before Awaken, so that the hooks find the whole template in place.
  Guarded(fmt::format("the template \"{}\"", path), [&] { found->second(root); });
  root.Awaken();
  return &root;
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string name) {
  // A load replaced before it began is over too, so that nobody waits for it for ever.
  if (pending_load_) pending_load_->done = true;
  pending_load_ = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
  // SwitchScene moves pending_load_ away, so the handle to return is copied first. When the world
  // isn't busy, the load is already done on return.
  auto load = pending_load_;
  if (!busy()) SwitchScene();
  return load;
}

void World::KeepAcrossScenes(Object& object) {
  Object& root = object.root();
  if (&root.scene() == kept_.get()) return;
  Scene& from = root.scene();
  auto at = std::find_if(from.roots_.begin(), from.roots_.end(),
                         [&](auto& held) { return held.get() == &root; });
  if (at == from.roots_.end()) return;
  // Ownership leaves the list before the erase, which would otherwise delete the object.
  std::unique_ptr<Object> moved = std::move(*at);
  from.roots_.erase(at);
  moved->scene_ = kept_.get();
  std::vector<Object*> todo{moved.get()};
  while (!todo.empty()) {
    Object* next = todo.back();
    todo.pop_back();
    // Each object holds its own scene pointer, so the whole subtree is changed, not just the root.
    next->scene_ = kept_.get();
    for (auto& child : next->children_) todo.push_back(child.get());
  }
  kept_->roots_.push_back(std::move(moved));
}

void World::Destroy(Object& object) {
  if (object.destroying_) return;
  std::vector<Object*> todo{&object};
  while (!todo.empty()) {
    Object* next = todo.back();
    todo.pop_back();
    // The whole subtree is marked at once, so its components get no more frame hooks, but only the
    // top object is queued: freeing it frees its descendants. The mark also turns a second Destroy
    // into a no-op.
    next->destroying_ = true;
    for (auto& component : next->components_) component->destroying_ = true;
    for (auto& child : next->children_) todo.push_back(child.get());
  }
  destroy_objects_.push_back(&object);
  if (!busy()) DestroyQueued();
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  destroy_components_.push_back(&component);
  if (!busy()) DestroyQueued();
}

Object* World::FindObject(std::string_view name_or_path) const {
  for (Scene* scene : {active_.get(), kept_.get()}) {
    std::vector<Object*> todo = scene->roots();
    // Roots and children are pushed last to first, so that the stack yields them in hierarchy
    // order and the first match in that order wins.
    std::reverse(todo.begin(), todo.end());
    while (!todo.empty()) {
      Object* next = todo.back();
      todo.pop_back();
      // Skipping here also skips the children, which are pushed further down.
      if (!next->activeInHierarchy()) continue;
      const std::string path = next->path();
      // A partial path must start right after a slash. For the path "Canvas/Panel/Button" (19
      // characters), "Panel/Button" (12) is checked at index 19 - 12 - 1 = 6, which is the slash;
      // "anel/Button" meets a "P" and fails.
      if (next->name == name_or_path ||
          (path.size() > name_or_path.size() && path.ends_with(name_or_path) &&
           path[path.size() - name_or_path.size() - 1] == '/')) {
        return next;
      }
      for (int i = next->childCount() - 1; i >= 0; --i) todo.push_back(&next->child(i));
    }
  }
  return nullptr;
}

void World::SetScreenSize(Vec2 size) {
  if (size == screen_) return;
  screen_ = size;
  changed_ = true;
  screenResized.Emit(size);
}

Connection World::Join(Stage stage, std::function<void()> work) {
  // Functions can't be compared, so the shared pointer serves as the identity to erase by. The
  // connection holds this world's address and must not be used to disconnect after the world is
  // gone.
  auto entry = std::make_shared<std::function<void()>>(std::move(work));
  stages_[stage].push_back(entry);
  return Connection([this, stage, entry] { std::erase(stages_[stage], entry); });
}

void World::RunStage(Stage stage) {
  auto found = stages_.find(stage);
  if (found == stages_.end()) return;
  // Work may join or leave the stage while it runs. The copy keeps the loop valid and the work
  // alive, so work that leaves midway still runs this once.
  auto snapshot = found->second;
  for (auto& work : snapshot) Guarded("a frame stage", *work);
}

bool World::Usable(const Component& component) {
  return component.enabled_ && !component.destroying_ && component.object_->activeInHierarchy();
}

void World::Register(Component& component) {
  component.slot_ = static_cast<int>(components_.size());
  components_.push_back(&component);
}

void World::Unregister(Component& component) {
  if (component.slot_ >= 0 && component.slot_ < static_cast<int>(components_.size()) &&
      components_[component.slot_] == &component) {
    // Leaves a hole instead of erasing, so that a pass in progress and the slots of the other
    // components stay right.
    components_[component.slot_] = nullptr;
  }
  component.slot_ = -1;
}

void World::ForEachComponent(const std::function<void(Component&)>& hook) {
  // The count is taken once, so components added by a hook wait for the next pass. Access goes by
  // index because adding may move the vector's storage.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component && component->shown_ && !component->destroying_) hook(*component);
  }
}

void World::WakePending() {
  while (!pending_wake_.empty()) {
    // The list is taken whole, so objects made by these hooks collect in a fresh one and are woken
    // in the next round.
    auto pending = std::move(pending_wake_);
    for (auto& object : pending) {
      if (object) object->Awaken();
    }
  }
}

void World::Leave() {
  // Nested work only counts down. The SwitchScene call below has its own Busy, which brings the
  // count to 2, so its end returns here instead of starting the loop again.
  if (busy_ > 1 || in_frame_) {
    --busy_;
    return;
  }
  // The outermost work is ending: what waited for it runs now, still marked busy, since it may
  // queue more.
  while (!destroy_objects_.empty() || !destroy_components_.empty() || pending_load_) {
    DestroyQueued();
    if (pending_load_) SwitchScene();
  }
  --busy_;
}

void World::Step(float real_seconds) {
  // Hooks that reach the world through World::Current() must find the one being stepped.
  MakeCurrent();
  Busy busy(*this);
  in_frame_ = true;
  clock_.Advance(real_seconds);
  input_.BeginFrame(screen_);
  if (input_.resizedTo() != Vec2(0, 0)) SetScreenSize(input_.resizedTo());
  if (input_.redrawAsked()) changed_ = true;
  WakePending();
  RunStage(Stage::Events);
  WakePending();

  // What is left over carries to the next frame: with a step of 0.02 s, a delta of 0.05 s runs two
  // fixed steps and keeps 0.01 s.
  fixed_time_ += clock_.delta();
  while (fixed_time_ >= Clock::kFixedStep) {
    fixed_time_ -= Clock::kFixedStep;
    ForEachComponent([](Component& c) {
      if (c.begun_) Guarded("OnFixedFrame", [&] { c.OnFixedFrame(); });
    });
  }
  ForEachComponent([](Component& c) {
    if (c.begun_) return;
    // Set before the hook, so OnBegin is tried once only. A component that first appears after
    // this pass has no begun_ yet, and gets neither OnFrame nor OnLateFrame until the next frame.
    c.begun_ = true;
    Guarded("OnBegin", [&] { c.OnBegin(); });
  });
  WakePending();
  ForEachComponent([](Component& c) {
    if (c.begun_) Guarded("OnFrame", [&] { c.OnFrame(); });
  });
  WakePending();
  routines_.Step();
  RunTimedCalls();
  tweens_.Step();
  RunStage(Stage::Animate);
  WakePending();
  ForEachComponent([](Component& c) {
    if (c.begun_) Guarded("OnLateFrame", [&] { c.OnLateFrame(); });
  });
  WakePending();
  RunStage(Stage::Layout);
  if (drawing_ && changed_) DrawNow();
  routines_.StepEndOfFrame();
  FinishFrame();
  // Must be cleared before busy ends, or Leave would return early and strand work queued during
  // FinishFrame.
  in_frame_ = false;
}

void World::DrawNow() {
  // Cleared before the drawing, so that a change marked while drawing asks for another frame.
  changed_ = false;
  RunStage(Stage::Draw);
}

void World::AddTimedCall(Component& owner, std::string name, float delay, float interval,
                         std::function<void()> call) {
  timed_calls_.push_back(
      {owner.life(), &owner, std::move(name), clock_.time() + delay, interval, std::move(call)});
}

void World::CancelTimedCalls(const Component& owner, std::string_view name) {
  std::erase_if(timed_calls_, [&](const TimedCall& timed) {
    // The address tells the owner; an empty name matches all of its calls.
    return timed.key == &owner && (name.empty() || timed.name == name);
  });
}

bool World::HasTimedCall(const Component& owner, std::string_view name) const {
  return std::any_of(timed_calls_.begin(), timed_calls_.end(), [&](const TimedCall& timed) {
    return timed.key == &owner && IsAlive(timed.owner) && (name.empty() || timed.name == name);
  });
}

void World::RunTimedCalls() {
  std::erase_if(timed_calls_, [](const TimedCall& timed) { return !IsAlive(timed.owner); });
  // Calls added by a call wait for the next frame; each due call runs once a frame at most.
  const size_t count = timed_calls_.size();
  // Due calls are copied out and run last, when timed_calls_ is no longer being walked, since they
  // may add or cancel entries.
  std::vector<std::function<void()>> due;
  for (size_t i = 0; i < count; ++i) {
    TimedCall& timed = timed_calls_[i];
    if (timed.due > clock_.time()) continue;
    due.push_back(timed.call);
    if (timed.interval > 0) {
      // Counts from the due time, not from now, so that repeats don't drift: due at 1.0 with an
      // interval of 0.5 and run at 1.2, the next is due at 1.5.
      timed.due += timed.interval;
    } else {
      timed.owner = nullptr;  // spent
      timed.key = nullptr;
    }
  }
  std::erase_if(timed_calls_, [](const TimedCall& timed) { return timed.key == nullptr; });
  for (auto& call : due) Guarded("a timed call", call);
}

void World::FinishFrame() {
  DestroyQueued();
  if (pending_load_) SwitchScene();
  // The hooks run by the scene change may have queued more.
  DestroyQueued();
  std::erase(components_, nullptr);
  // Closing the holes shifts components down, so their slots are renumbered: in [A, null, B], B
  // goes from 2 to 1.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = static_cast<int>(i);
}

void World::DestroyQueued() {
  // Hooks may queue further destruction, so this repeats until both lists stay empty. An entry
  // whose target went earlier, such as with its parent, reads as null and is skipped.
  while (!destroy_objects_.empty() || !destroy_components_.empty()) {
    auto components = std::move(destroy_components_);
    for (auto& component : components) {
      if (!component) continue;
      Object& owner = component->object();
      TeardownComponent(*component);
      std::erase_if(owner.components_, [&](auto& held) { return held.get() == component.get(); });
    }
    auto objects = std::move(destroy_objects_);
    for (auto& object : objects) {
      if (!object) continue;
      Teardown(*object);
      RemoveObject(*object);
    }
  }
}

void World::RemoveObject(Object& object) {
  std::vector<std::unique_ptr<Object>>& siblings =
      object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto at = std::find_if(siblings.begin(), siblings.end(),
                         [&](auto& held) { return held.get() == &object; });
  if (at == siblings.end()) return;
  // The object is freed when this function returns, after the sibling list is whole again.
  std::unique_ptr<Object> gone = std::move(*at);
  siblings.erase(at);
  changed_ = true;
}

void World::TeardownComponent(Component& component) {
  if (component.torn_down_) return;  // an object queued for destruction may go with its scene
  component.torn_down_ = true;
  component.destroying_ = true;
  if (component.shown_) {
    component.shown_ = false;
    routines_.StopAllOf(&component);
    Guarded("OnHidden", [&] { component.OnHidden(); });
  }
  // Catches routines that OnHidden started, and those of a component that wasn't shown.
  routines_.StopAllOf(&component);
  CancelTimedCalls(component, {});
  // OnDestroyed answers an earlier creation, so a component that was never created doesn't get it.
  if (component.created_) Guarded("OnDestroyed", [&] { component.OnDestroyed(); });
}

// Runs the hooks of the children before those of the object itself, and frees nothing; the caller
// does that afterwards.
void World::Teardown(Object& object) {
  object.destroying_ = true;
  // Over copies: a hook may add children or components to what is being torn down.
  for (Object* child : object.children()) Teardown(*child);
  std::vector<Component*> components;
  for (auto& component : object.components_) components.push_back(component.get());
  for (Component* component : components) TeardownComponent(*component);
}

void World::SwitchScene() {
  // While this is held, a LoadScene made by a hook is only noted, and the loop below picks it up.
  Busy busy(*this);
  // A scene whose start loads another at once (a start-up scene) switches again after it.
  while (pending_load_) SwitchOnce();
}

void World::SwitchOnce() {
  // Taken out first, so that a load asked for by the hooks below becomes a new pending one and
  // doesn't mark this one as done.
  auto load = std::move(pending_load_);
  auto builder = scenes_.find(load->name);
  // An unknown name leaves the current scene running, and its load still counts as done, so that
  // waiting code goes on.
  if (builder == scenes_.end()) {
    Log::Error("no scene \"{}\"", load->name);
    load->done = true;
    return;
  }
  // The old scene stays active while its hooks run, so that they still find a scene; then the
  // new, empty one takes its place before the old one goes, for the hooks that run after.
  for (Object* root : active_->roots()) Teardown(*root);
  auto old = std::exchange(active_, std::make_unique<Scene>(*this, load->name));
  old.reset();
  // What the old scene's hooks queued for destruction is gone with it; what survives goes now.
  DestroyQueued();
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = static_cast<int>(i);

  Guarded(fmt::format("the scene \"{}\"", load->name), [&] { builder->second(*active_); });
  for (Object* root : active_->roots()) root->Awaken();
  WakePending();
  // Set before the signal, so that listeners already see the load as finished.
  load->done = true;
  changed_ = true;
  activeSceneChanged.Emit(load->name);
  WakePending();
}

namespace Screen {
// Needs a running world, since Current() aborts without one; fractions of a pixel are cut off.
int width() { return static_cast<int>(World::Current().screenSize().x); }
int height() { return static_cast<int>(World::Current().screenSize().y); }
}  // namespace Screen

}  // namespace geo

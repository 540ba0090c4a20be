/*
 * Helpers the lessons share for finding what was pressed, starting and checking animations, and
 * passing from intro to main. An animation made by AddLessonAnimation has a single state, which
 * RestartAnimation rewinds and whose progress AnimationFinished reads. Calls to the lesson host
 * look up the current one each time and do nothing when there is none.
 */
#include "models/lessons/lesson_common.h"

#include <algorithm>

#include "models/host/lesson_host.h"
#include "models/host/model_manager.h"
#include "platform/motion/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace geo {

bool HasTag(const Object& object, std::string_view tag) {
  const auto* mark = object.Get<LessonTag>();
  return mark && mark->tag == tag;
}

bool AnimationFinished(const Object* animation, const Animator* animator) {
  if (!animation || !animator || !animation->activeInHierarchy()) return false;
  return animator->GetCurrentStateInfo(0).normalizedTime > 0.999f;
}

// Gives an object only in the frame the button goes down, so a caller has to ask every frame and
// remember the answer itself, as Gavo_EarthMoveControl does with onDrag.
Object* PressedObject(World& world, float max_distance) {
  Input& input = world.input();
  if (!input.GetMouseButtonDown(0)) return nullptr;
  // A press on a control is the control's, not the scene's behind it.
  if (world.Service<UiSystem>().Raycast(input.mousePosition())) return nullptr;
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  auto hit = Physics::Raycast(world, camera->ScreenPointToRay(input.mousePosition()), max_distance);
  if (!hit || !hit->collider) return nullptr;
  return &hit->collider->object();
}

void RestartAnimation(Animator* animator) {
  // front() on an empty list is undefined behaviour, so a controller without states has to leave
  // here.
  if (!animator || !animator->controller || animator->controller->states().empty()) return;
  animator->Play(animator->controller->states().front().name, 0);
}

void HostAmbient(float intensity) {
  if (LessonHost* host = LessonHost::Current()) host->EnvironmentLightingSet(intensity);
}

// main may be null: the intro is still hidden and the ambient light still set.
void IntroEnded(Object& intro, Object* main, float ambient) {
  intro.SetActive(false);
  if (main) main->SetActive(true);
  if (LessonHost* host = LessonHost::Current(); host && host->skipButton()) {
    host->skipButton()->object().SetActive(false);
  }
  HostAmbient(ambient);
}

Animator& AddLessonAnimation(Object& object, float seconds,
                             std::function<void(Object& animated, float seconds)> play) {
  Animator& animator = object.Add<Animator>();
  AnimatorController controller;
  controller.State("Play", AnimationClip::Function("Play", seconds, false, std::move(play)));
  animator.SetController(std::move(controller));
  return animator;
}

float SmoothStep(float t) {
  // Outside 0..1 the cubic turns back on itself: t = 2 would give 4 * (3 - 4) = -4. Inside, 0.25
  // gives 0.0625 * 2.5 = 0.156.
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

void AlignToWorld::OnShown() {
  // On an AR picture the module stands as its target holds it: only the model viewer, whose
  // globe turns its modules, needs them put straight.
  if (!ModelManager::Instance()) return;
  transform().SetRotation(kNoRotation);
}

}  // namespace geo

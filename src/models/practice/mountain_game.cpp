/*
 * Runs a game in which buttons must be tapped in the order of their numbers. currentIndex is the
 * next button expected and also decides the title; a right tap advances it, a wrong one only
 * flashes a mark, and Rest returns everything to the start. A button's name must equal its place
 * among the children of `patent`, because OnClick turns the name into an index of the list.
 */
#include "models/practice/mountain_game.h"

#include <charconv>

#include "foundation/ui/audio_play_one_shot.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

Object* ChildAt(Button& button, int index) {
  return button.object().childCount() > index ? &button.object().child(index) : nullptr;
}

}  // namespace

void Gavo_MountainsMainControl::OnBegin() {
  list.clear();
  if (patent) {
    for (int i = 0; i < patent->childCount(); ++i) list.push_back(patent->child(i).Get<Button>());
  }
  currentIndex = 0;
  SetTitle();
}

void Gavo_MountainsMainControl::SetTitle() {
  if (!title) return;
  // The rhymes cover 7, 5 and 4 ranges, so they begin at steps 0, 7 and 12 and end at 16. At other
  // steps the title stays.
  switch (currentIndex) {
    case 0:
      title->SetText(title_0);
      break;
    case 7:
      title->SetText(title_1);
      break;
    case 12:
      title->SetText(title_2);
      break;
    case kSteps:
      title->SetText("");
      break;
    default:
      break;
  }
}

void Gavo_MountainsMainControl::OnClick(Object& obj) {
  int i = -1;
  const std::string& name = obj.name;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), i);
  if (error != std::errc() || end != name.data() + name.size() || i < 0 ||
      i >= static_cast<int>(list.size()) || !list[i]) {
    Log::Warning("mountain button \"{}\" is not one of the {}", name, list.size());
    return;
  }
  Button& button = *list[i];
  if (i == currentIndex) {
    AudioPlayOneShot::Instance().Play(rightClip);
    if (Object* bar = ChildAt(button, 0)) {
      bar->SetActive(true);
      const Vec3 scale = bar->transform().localScale();
      grows_.push_back(Tween::ScaleTo(bar->transform(), {scale.x, 1, scale.z}, kMarkSeconds));
    }
    if (Object* right = ChildAt(button, 2)) {
      right->SetActive(true);
      StartRoutine(HidObj(right));
    }
    ++currentIndex;
    // A found button is switched off, or a second tap on it would count as wrong.
    button.SetInteractable(false);
  } else {
    AudioPlayOneShot::Instance().Play(wrongClip);
    if (Object* wrong = ChildAt(button, 1)) {
      wrong->SetActive(true);
      StartRoutine(HidObj(wrong));
    }
  }
  SetTitle();
}

void Gavo_MountainsMainControl::Rest() {
  // Stopped first, since a growth still running would stretch a bar again after its reset below.
  for (Tween& grow : grows_) grow.Kill();
  grows_.clear();
  currentIndex = 0;
  for (auto& button : list) {
    if (!button) continue;
    if (Object* bar = ChildAt(*button, 0)) {
      bar->transform().SetLocalScale({1, 0, 1});
      bar->SetActive(false);
    }
    button->SetInteractable(true);
  }
  SetTitle();
}

Routine Gavo_MountainsMainControl::HidObj(Handle<Object> obj) {
  co_await WaitSeconds(kMarkSeconds);
  if (obj) obj->SetActive(false);
}

}  // namespace geo

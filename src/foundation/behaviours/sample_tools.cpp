/*
 * Steps through a list of characters and plays animation states by index or name. Both components
 * look for their button or animator on their own object and do without it if there is none.
 */
#include "foundation/behaviours/sample_tools.h"

#include "platform/base/log.h"
#include "platform/motion/animator.h"
#include "platform/ui/selectable.h"

namespace geo {

void ChangeCharacter::OnCreate() {
  if (auto* button = Get<Button>()) {
    Handle<ChangeCharacter> self = *this;
    // The callback holds a handle and tests it, since the button may still fire after this
    // component is gone.
    button->onClick.Add([self] {
      if (self) self->Next();
    });
  }
  ShowCurrent();
}

void ChangeCharacter::Next() {
  if (mCharacters.empty()) return;
  // With three characters, index 2 goes to 3 % 3 = 0. An empty entry still takes its turn, and
  // then nothing is shown.
  current = (current + 1) % static_cast<int>(mCharacters.size());
  ShowCurrent();
}

void ChangeCharacter::ShowCurrent() {
  for (int i = 0; i < static_cast<int>(mCharacters.size()); ++i) {
    if (mCharacters[i]) mCharacters[i]->SetActive(i == current);
  }
}

void PlayAnims::OnButtonClick(int index) {
  if (index < 0 || index >= static_cast<int>(mAnimNames.size())) {
    Log::Warning("\"{}\" has no animation {}", name(), index);
    return;
  }
  OnButtonClickWithAnimName(mAnimNames[index]);
}

void PlayAnims::OnButtonClickWithAnimName(std::string_view state) {
  if (auto* animator = Get<Animator>()) animator->Play(state);
}

}  // namespace geo

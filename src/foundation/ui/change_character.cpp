/*
 * Keeps one object of a list active and moves on by index with each click on its own object's
 * button.
 */
#include "foundation/ui/change_character.h"

#include "platform/ui/selectable.h"

namespace geo {

void ChangeCharacter::OnCreate() {
  if (auto* button = Get<Button>()) {
    Handle<ChangeCharacter> self = *this;
    button->onClick.Add([self] {
      if (self) self->Next();
    });
  }
  ShowCurrent();
}

void ChangeCharacter::Next() {
  if (mCharacters.empty()) return;
  // With three characters, 2 becomes 3 % 3 = 0; the empty list, which would divide by zero, has
  // already returned.
  current = (current + 1) % static_cast<int>(mCharacters.size());
  ShowCurrent();
}

void ChangeCharacter::ShowCurrent() {
  for (int i = 0; i < static_cast<int>(mCharacters.size()); ++i) {
    if (mCharacters[i]) mCharacters[i]->SetActive(i == current);
  }
}

}  // namespace geo

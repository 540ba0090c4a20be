/*
 * Lets the pupil choose between level 0 and level 1. Both tiles go through ChooseLevel, which
 * colours the labels and passes a changed level to User. The panel then hides itself, whichever
 * tile was tapped.
 */
#include "account/menus/select_level.h"

#include "account/api/user.h"
#include "foundation/ui/guide_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {

void ChooseLevel(int level, Text* simple, Text* difficulty, Color select, Color noSelect) {
  // Colours come first, so they are right even when the level stays the same.
  if (simple) simple->SetColor(level == 0 ? select : noSelect);
  if (difficulty) difficulty->SetColor(level == 1 ? select : noSelect);
  const auto& user = User::CurrentUser();
  // Choosing level 1 at level 1 ends here. Without a user the choice still goes on to SelectLevel.
  if (user && user->Level == level) return;
  User::Instance().SelectLevel(level);
}

void SelectLevel::OnCreate() {
  Handle<SelectLevel> self(this);
  if (toggle_Simple) {
    toggle_Simple->onClick.Add([self] {
      if (!self) return;
      self->ShowToggleSimple();
      self->object().SetActive(false);
    });
  }
  if (toggle_Difficulty) {
    toggle_Difficulty->onClick.Add([self] {
      if (!self) return;
      self->ShowToggleDifficulty();
      self->object().SetActive(false);
    });
  }
}

void SelectLevel::OnShown() {
  if (GuideManager::Exists()) GuideManager::Instance().Show("SelectLevel", true);
}

void SelectLevel::ShowToggleSimple() {
  ChooseLevel(0, text_Simple.get(), text_Difficulty.get(), select, noSelect);
}

void SelectLevel::ShowToggleDifficulty() {
  ChooseLevel(1, text_Simple.get(), text_Difficulty.get(), select, noSelect);
}

}  // namespace geo

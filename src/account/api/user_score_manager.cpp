/*
 * Writes the stored account's score to a label; without an account or label nothing changes.
 */
#include "account/api/user_score_manager.h"

#include <string>

#include "account/api/user.h"
#include "platform/ui/text.h"

namespace geo {

void UserScoreManager::Refurse() {
  if (!autoRefurse) {
    Write();
    return;
  }
  // The component may be gone before the reply comes.
  Handle<UserScoreManager> self(this);
  User::Instance().GetScore([self](const std::string&) {
    if (self) self->Write();
  });
}

void UserScoreManager::Write() {
  if (!User::CurrentUser() || !text_Score) return;
  text_Score->SetText(std::to_string(User::CurrentUser()->Score));
}

}  // namespace geo

/*
 * Fills the child labels with the pupil's code once, then moves the visible one about in an
 * endless routine.
 */
#include "account/profile/user_id_code.h"

#include "account/api/user.h"
#include "account/api/user_helper.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace geo {

void UserIdCode::OnBegin() {
  const auto& user = User::CurrentUser();
  if (!user) return;  // nobody logged in: the labels keep their texts
  // An account without a phone number shows the device id instead.
  const std::string code =
      user->MobilePhone.empty() ? User::deviceId : UserHelper::GetConvertPhoneNO(user->MobilePhone);
  for (Object* child : object().children()) {
    if (auto* label = child->Get<Text>()) label->SetText(code);
  }
}

void UserIdCode::OnShown() { StartRoutine(Roam()); }

Routine UserIdCode::Roam() {
  while (true) {
    // The children are read anew each round, and an empty list ends the routine before an index is
    // drawn. With three spots the index is 0, 1 or 2, so the same spot can come up twice running.
    const auto spots = object().children();
    if (spots.empty()) co_return;
    for (Object* spot : spots) spot->SetActive(false);
    spots[Random::Range(0, static_cast<int>(spots.size()))]->SetActive(true);
    co_await WaitSeconds(kEvery);
  }
}

}  // namespace geo

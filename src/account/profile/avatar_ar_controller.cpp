/*
 * Lets the pupil try random clothes on the AR avatar and saves them to the account after a
 * confirmation. ChangeBody alters just the figure; nothing reaches the server until Save is
 * confirmed.
 */
#include "account/profile/avatar_ar_controller.h"

#include "account/api/user.h"
#include "account/avatar/avatar_item.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/ui/selectable.h"

namespace geo {

void AvatarARController::OnCreate() {
  Handle<AvatarARController> self = *this;
  if (btnChange)
    btnChange->onClick.Add([self] {
      if (self) self->ChangeBody();
    });
  if (btnSave)
    btnSave->onClick.Add([self] {
      if (self) self->Save();
    });
}

void AvatarARController::ChangeBody() {
  // The upper bound is exclusive: the prefix "10" with 1 to 4 gives "101" to "104".
  if (avatar) avatar->SetBodyRandom("10", 1, 5);
}

void AvatarARController::Save() {
  Handle<AvatarARController> self = *this;
  MessagesPanel::Show(
      "确认保存", "确认保存当前形象？",
      [self] {
        const auto& user = User::CurrentUser();
        // The clothes are read when the pupil confirms, not when the dialog opens, so avatar and
        // user are checked here.
        if (!self || !self->avatar || !user) return;
        // The face stays as the account has it: only the clothes change here.
        User::Instance().EditUserInfo(user->NickName, user->Gender, user->Avatar_Face,
                                      self->avatar->avatar_clothes, std::nullopt,
                                      [] { Messages::Show("保存成功!"); });
      },
      [] { Log::Info("取消"); });
}

}  // namespace geo

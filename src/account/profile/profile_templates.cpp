/*
 * Registers the builders of the profile screens under their template names in one call, which must
 * come before those names are instantiated for the world to find them.
 */
#include "account/profile/profile_templates.h"

#include "account/avatar/avatar_stage.h"
#include "account/profile/avatar_ar_template.h"
#include "account/profile/notice_panel.h"
#include "account/profile/user_edit.h"
#include "account/profile/user_icon_manager.h"
#include "platform/scene/world.h"

namespace geo {

void RegisterProfileTemplates(World& world) {
  RegisterAvatarTemplates(world);
  RegisterGalleryPicker(world);
  RegisterAvatarARTemplate(world);
  world.RegisterTemplate(UserEdit::kTemplate, BuildUserEdit);
  world.RegisterTemplate(NoticePanelController::kTemplate, BuildNoticePanel);
}

}  // namespace geo

#include "account/profile/avatar_ar_template.h"

#include "account/avatar/avatar_item.h"
#include "account/avatar/avatar_stage.h"
#include "account/profile/avatar_ar_controller.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"

namespace geo {

void BuildAvatarAR(Object& root) {
  Scene& scene = root.scene();
  // On the oval stage in the picture's lower left: the picture is 1 wide and 0.75 high, its
  // middle the origin, and the content's z runs up the picture.
  // The figure stands on a plinth that leans back by 45° (its top up the picture, away from
  // the pupil), so that a pupil who looks down at the page sees the figure's face and clothes
  // rather than the top of its head. The figure sets its own turn, so the lean is the plinth's.
  Object& stand = scene.Create("AvatarStand", &root);
  stand.transform().SetLocalPosition({-0.15f, 0, -0.22f});
  stand.transform().SetLocalEulerAngles({45, 0, 0});
  Object& figure = scene.Create("Avatar", &stand);
  figure.transform().SetLocalScale(0.17f);
  BuildAvatarItem(figure);
  AvatarItem* avatar = figure.Get<AvatarItem>();
  if (avatar) avatar->autoSet = true;

  Object& canvas = ui::MakeCanvas(scene, "AvatarCanvas", {.sortingOrder = 1});
  canvas.SetParent(&root);
  canvas.Add<CanvasMatch>();
  AvatarARController& controller = canvas.Add<AvatarARController>();
  controller.avatar = avatar;
  Button& change =
      ui::MakeButton(canvas, "btnChange", {.label = "换装", .kind = ui::ButtonKind::Primary});
  ui::Place(change.object(), ui::Anchor::Bottom, {240, theme::kTouch}, {-140, theme::kMargin});
  Button& save = ui::MakeButton(canvas, "btnSave", {.label = "保存"});
  ui::Place(save.object(), ui::Anchor::Bottom, {240, theme::kTouch}, {140, theme::kMargin});
  controller.btnChange = &change;
  controller.btnSave = &save;
}

void RegisterAvatarARTemplate(World& world) {
  world.RegisterTemplate(kAvatarARTemplate, BuildAvatarAR);
}

}  // namespace geo

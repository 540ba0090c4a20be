/*
 * Fills the topic menu's explanation panel and runs its first-visit guide, both by the grade that
 * the menu holds. Becoming visible is what triggers the work: OnShown loads the clips and texts,
 * or chooses between hand and skip button. CheckGuide decides whether the guide appears, and keys
 * in Preferences remember what has been shown.
 */
#include "topics/menu/zhuanti_panels.h"

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"
#include "topics/menu/special_video_menu.h"

namespace geo {
namespace {

std::string CurrentGrade() {
  auto* menu = Gavo_SpecialVideoMainControl::instance.get();
  return menu ? menu->grade : "World";
}

void SetActiveAt(Object& root, const char* path, bool active) {
  if (Object* found = root.Find(path)) found->SetActive(active);
}

// The key doubles as its value; the checks here ask only HasKey.
void Remember(const char* key) { Preferences::SetString(key, key); }

}  // namespace

void ZhuanTiExplainControl::OnShown() {
  const std::string grade = CurrentGrade();
  // With a grade other than these two, the paths and texts of the last showing stay in use.
  if (grade == "World") {
    path1 = worldPath1;
    path2 = worldPath2;
    if (text1) text1->SetText(text_world_content1);
    if (text2) text2->SetText(text_world_content2);
  } else if (grade == "China") {
    path1 = chinaPath1;
    path2 = chinaPath2;
    if (text1) text1->SetText(text_china_content1);
    if (text2) text2->SetText(text_china_content2);
  }
  const std::string& streaming = GetFolders().streaming_assets;
  if (media1 && !path1.empty()) media1->Open(streaming + "/" + path1, true);
  if (media2 && !path2.empty()) media2->Open(streaming + "/" + path2, true);
  if (media1) media1->Play();
  if (media2) media2->Play();
}

void ZhuanTiExplainControl::OnHidden() {
  if (media1) media1->Stop();
  if (media2) media2->Stop();
}

void ZhuanTiGuideControl::OnShown() {
  const std::string grade = CurrentGrade();
  const char* skip = grade == "World"   ? "RoleImage/World/Skip"
                     : grade == "China" ? "RoleImage/China/Skip"
                                        : nullptr;
  // One key serves both grades: the first guide ever shown, whichever grade it is, has the hand
  // and no skip button, and later ones the reverse.
  const bool seen = Preferences::HasKey("ZhuanTiXinShou");
  if (!seen) Remember("ZhuanTiXinShou");
  if (shou) shou->SetActive(!seen);
  if (skip) SetActiveAt(object(), skip, seen);
}

void ZhuanTiGuideControl::CheckGuide() {
  const std::string grade = CurrentGrade();
  const bool world = grade == "World";
  if (!world && grade != "China") return;
  const char* key = world ? "ZhuanTiGuide_World" : "ZhuanTiGuide_China";
  if (Preferences::HasKey(key)) return;
  // Stored before the card is shown, so a guide left without Close does not come back.
  Remember(key);
  object().SetActive(true);
  SetActiveAt(object(), "RoleImage/World", world);
  SetActiveAt(object(), "RoleImage/China", !world);
  if (Object* role = object().Find("RoleImage")) {
    const Vec2 at = role->rect() ? role->rect()->anchoredPosition : Vec2{0, 0};
    // Only x moves; y keeps the value the scene gave it.
    AnchorPosTo(*role, {kShownX, at.y}, kSlideSeconds);
  }
}

void ZhuanTiGuideControl::Close() { object().SetActive(false); }

}  // namespace geo

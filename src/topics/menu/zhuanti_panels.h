#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;
class Text;
class VideoPlayer;

// The explanation panel: two short clips and two texts, those of the grade on show.
class ZhuanTiExplainControl : public Component {
 public:
  Handle<VideoPlayer> media1, media2;
  // Files under the streaming-assets folder.
  std::string worldPath1, worldPath2, chinaPath1, chinaPath2;
  Handle<Text> text1, text2;
  std::string text_world_content1, text_world_content2, text_china_content1, text_china_content2;
  std::string path1, path2;  // the paths in use

 protected:
  void OnShown() override;
  void OnHidden() override;
};

// The first-visit guide of each grade: a card that slides in with how to use the menu, once per
// grade and installation; the very first time with a pointing hand in place of the skip button.
class ZhuanTiGuideControl : public Component {
 public:
  static constexpr float kShownX = -202;  // RoleImage's anchored x once slid in, canvas units
  static constexpr float kSlideSeconds = 0.5f;

  Handle<Object> shou;  // the pointing hand

  // Shows the current grade's guide when it has not been shown yet.
  void CheckGuide();
  void Close();

 protected:
  void OnShown() override;
};

}  // namespace geo

#pragma once

#include <string>

namespace geo {

// The topic menu's words per grade, from the text resource "Text/ZhuanTiExplain": the two clips
// of the explanation panel (files under the streaming assets) with their texts, and the guide.
struct ExplainTexts {
  std::string worldClip1, worldClip2, chinaClip1, chinaClip2;
  std::string world1, world2, china1, china2;
  std::string worldGuide, chinaGuide;
};

// Read once; a missing or unreadable resource is logged and gives empty texts.
const ExplainTexts& TopicMenuExplainTexts();

}  // namespace geo

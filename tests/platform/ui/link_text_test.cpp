#include "platform/ui/link_text.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "pointer_fixture.h"

namespace geo {
namespace {

class LinkTextTest : public PointerTest {};

TEST_F(LinkTextTest, ATapOnALinkReportsItsIdAndATapBesideItNothing) {
  // 1000 × 200 units in the middle: pixels 230..730 by 220..320, the text from the top left.
  Object& box = world.activeScene().Create("links", canvas);
  box.MakeRect().Place({0.5f, 0.5f}, {1000, 200});
  Text& text = box.Add<Text>();
  text.richText = true;
  text.fontSize = 40;
  text.verticalAlignment = VerticalAlign::Top;
  text.text = "<link=\"map.china\">中国地图</link>和<link=\"map.world\">世界地图</link>";
  std::vector<std::string> clicked;
  box.Add<LinkText>().onLinkClicked.Add([&](const std::string& id) { clicked.push_back(id); });
  Start();
  // At 0.5 pixels a unit a character is about 20 pixels wide and the line about 30 tall.
  Tap({240, 310});                  // on 中
  Tap({350, 310});                  // on 世
  Tap({600, 310});                  // past the end of the line
  Tap({240, 230});                  // below the line
  Drag({240, 310}, {350, 310}, 1);  // from one link to the other
  EXPECT_EQ(clicked, (std::vector<std::string>{"map.china", "map.world"}));
  canvas->Add<CanvasGroup>().interactable = false;
  Tap({240, 310});
  EXPECT_EQ(clicked.size(), 2u);
}

}  // namespace
}  // namespace geo

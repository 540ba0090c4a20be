/*
 * Checks the menu's grade switch and the guide that depends on it. MenuBench wires both into one
 * small world, and the tests then call GradeChoose, CheckGuide and Close directly. CheckGuide is
 * given no grade, yet it shows the role of the grade the menu chose last. Showings are recorded in
 * Preferences, so the guide test has to begin with neither of its keys set.
 */
#include <gtest/gtest.h>

#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "topics/menu/special_video_menu.h"
#include "topics/menu/zhuanti_panels.h"

namespace geo {
namespace {

// The menu's grade switch and the guide on bare objects, without the scene's looks.
struct MenuBench {
  MenuBench() {
    world.SetScreenSize({1920, 1080});
    Object& canvas = ui::MakeCanvas(world.activeScene(), "Canvas");
    menu = &canvas.Add<Gavo_SpecialVideoMainControl>();
    // Each pair joins an object's name to the handle it fills, so both panels are made and wired
    // in one pass.
    for (auto [name, panel] : {std::pair{"world", &menu->worldChoosePanel},
                               std::pair{"china", &menu->chinaChoosePanel}}) {
      Object& object = ui::Child(canvas, name);
      *panel = object;
    }
    // World stays on and China goes off, which matches the grade the menu starts with.
    menu->chinaChoosePanel->SetActive(false);
    menu->btn_World = ui::MakeButton(canvas, "btn_World", {.label = "世界地理"});
    menu->btn_China = ui::MakeButton(canvas, "btn_China", {.label = "中国地理"});
    // The two paths only have to differ: Look reads them back to tell which sprite a button wears.
    menu->normalSprite = {.path = "normal"};
    menu->highLightSprite = {.path = "light"};

    Object& guide_root = ui::Child(canvas, "guide");
    Object& role = ui::Child(guide_root, "RoleImage");
    // Makes RoleImage/World/Skip and RoleImage/China/Skip, the paths that Shown looks up.
    for (const char* grade : {"World", "China"}) ui::Child(ui::Child(role, grade), "Skip");
    guide = &guide_root.Add<ZhuanTiGuideControl>();
    guide->shou = ui::Child(guide_root, "shou");
    // Off before the first frame, so that an active guide later on is CheckGuide's doing.
    guide_root.SetActive(false);
    world.Step(1 / 60.f);
  }
  std::string Look(const Handle<Button>& button) {
    return button->object().Get<Image>()->source.path;
  }
  // Reads the object's own flag, not its parents', and needs a path that exists, as the result of
  // Find is used unchecked.
  bool Shown(const char* path) { return guide->object().Find(path)->activeSelf(); }

  World world;
  Gavo_SpecialVideoMainControl* menu = nullptr;
  ZhuanTiGuideControl* guide = nullptr;
};

TEST(TopicMenu, TheShownGradeStaysAsItIs) {
  MenuBench bench;
  Gavo_SpecialVideoMainControl& menu = *bench.menu;
  EXPECT_EQ(Gavo_SpecialVideoMainControl::instance.get(), &menu);
  // The scene opens on World: choosing it again touches neither the looks nor the grade.
  EXPECT_EQ(bench.Look(menu.btn_World), "");
  menu.GradeChoose(true);
  EXPECT_EQ(bench.Look(menu.btn_World), "");
  EXPECT_EQ(menu.grade, "World");

  menu.GradeChoose(false);
  EXPECT_TRUE(menu.chinaChoosePanel->activeSelf());
  EXPECT_FALSE(menu.worldChoosePanel->activeSelf());
  EXPECT_EQ(bench.Look(menu.btn_China), "light");
  EXPECT_EQ(bench.Look(menu.btn_World), "normal");
  EXPECT_EQ(menu.grade, "China");
  // GradeChoose paints only "normal" or "light", so this path survives only if the repeated choice
  // of China paints nothing.
  menu.btn_World->object().Get<Image>()->source = {.path = "changed"};
  menu.GradeChoose(false);
  EXPECT_EQ(bench.Look(menu.btn_World), "changed");
  menu.GradeChoose(true);
  EXPECT_EQ(menu.grade, "World");
  EXPECT_EQ(bench.Look(menu.btn_World), "light");
}

// Each grade's guide comes once; the very first showing has the hand and no skip button, every
// later one the reverse.
TEST(TopicMenu, EachGradesGuideComesOnce) {
  MenuBench bench;
  ZhuanTiGuideControl& guide = *bench.guide;
  guide.CheckGuide();
  ASSERT_TRUE(guide.object().activeSelf());
  EXPECT_TRUE(bench.Shown("RoleImage/World"));
  EXPECT_FALSE(bench.Shown("RoleImage/China"));
  EXPECT_TRUE(bench.Shown("shou"));
  EXPECT_FALSE(bench.Shown("RoleImage/World/Skip"));
  EXPECT_TRUE(Preferences::HasKey("ZhuanTiGuide_World"));
  // This key carries no grade, unlike the one above. That is why China's first guide, further
  // down, already comes without the hand and with its skip button.
  EXPECT_TRUE(Preferences::HasKey("ZhuanTiXinShou"));

  // Closed first, so that the check after CheckGuide shows it did not open the guide again.
  guide.Close();
  guide.CheckGuide();
  EXPECT_FALSE(guide.object().activeSelf());  // World's was shown

  bench.menu->GradeChoose(false);
  guide.CheckGuide();
  ASSERT_TRUE(guide.object().activeSelf());
  EXPECT_TRUE(bench.Shown("RoleImage/China"));
  EXPECT_FALSE(bench.Shown("RoleImage/World"));
  EXPECT_FALSE(bench.Shown("shou"));
  EXPECT_TRUE(bench.Shown("RoleImage/China/Skip"));
  guide.Close();
  guide.CheckGuide();
  EXPECT_FALSE(guide.object().activeSelf());
}

}  // namespace
}  // namespace geo

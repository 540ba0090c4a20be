// Draws the relief maps from the baked content into maps3-*.png beside the test program (and
// under the folder named by GEOCOURSE_PICTURES, when set), for a person to look at: each map
// in colour, China in grey and stretched, and a few topics part way through their drawing. And
// checks that the topics' cards fill from the baked bundles.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "map_viewer.h"
#include "models/globe/globe_load_asset_control.h"
#include "platform/audio/audio_source.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/ui/slider.h"

namespace geo {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

struct Shot {
  const char* model;
  const char* file;
  std::function<void(testing::MapViewer&)> act;
};

void Save(World& world, SceneRenderer& drawing, const std::string& file) {
  drawing.FinishLoading();
  world.DrawNow();
  const auto beside = std::filesystem::canonical("/proc/self/exe").parent_path();
  ASSERT_TRUE(drawing.SaveScreenshot((beside / file).string()));
  if (const char* folder = std::getenv("GEOCOURSE_PICTURES")) {
    ASSERT_TRUE(drawing.SaveScreenshot((std::filesystem::path(folder) / file).string()));
  }
}

// A topic's card fills from its bundle: two pictures or more, and its narration ready on the
// narration button.
TEST(MapPictures, ATopicsCardShowsItsPicturesAndHoldsItsNarration) {
  if (testing::MapViewer::BakedAssets().empty()) GTEST_SKIP() << "the relief maps are not baked";
  struct Case {
    const char* model;
    const char* menu;  // the first-level button, or none for the expand menu
    const char* topic;
  } cases[] = {{"ChineseMap", "btn_1", "Himalaya"},
               {"ChineseMap", nullptr, "Four_geographic_Areas"},
               {"WorldMap", "btn_3", "Nile"},
               {"WorldMap", nullptr, "PlateStructure"}};
  for (const Case& c : cases) {
    testing::MapViewer viewer(c.model, nullptr, true);
    viewer.Tap(c.menu ? "btn_Teach" : "btn_Expand");
    viewer.Wait(1.1f);
    if (c.menu) {
      viewer.Tap(c.menu);
      viewer.Wait(1.1f);
    }
    viewer.Tap((std::string("btn_") + c.topic).c_str());
    viewer.UntilCardLoaded();
    Object* panel = viewer.Find("InfoPanel");
    ASSERT_NE(panel, nullptr);
    auto* card = panel->Get<Globe_LoadAssetControl>();
    ASSERT_TRUE(card->isload) << c.topic;
    EXPECT_EQ(card->loadTarget, c.topic);
    EXPECT_GE(card->pageCount(), 2) << c.topic;
    EXPECT_TRUE(panel->Get<AudioSource>()->clip) << c.topic;
  }
}

TEST(MapPictures, DrawsBothMapsAndSomeTopics) {
  if (testing::MapViewer::BakedAssets().empty()) GTEST_SKIP() << "the relief maps are not baked";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto window = Window::Open({.width = kWidth, .height = kHeight, .vsync = false});
  ASSERT_TRUE(window) << window.error();
  const Shot shots[] = {
      {"ChineseMap", "maps3-china.png", [](auto&) {}},
      {"ChineseMap", "maps3-china-ranges.png",
       [](testing::MapViewer& v) {
         v.Tap("btn_Teach");
         v.Wait(1.1f);
         v.Tap("btn_1");  // the main ranges
         v.Wait(1.1f);
         v.Tap("btn_Himalaya");
         v.UntilCardLoaded();  // the narration button waits for the voice
         v.Tap("btn_InfoPanelAudio");
         v.Wait(2);
       }},
      {"ChineseMap", "maps3-china-grey-tall.png",
       [](testing::MapViewer& v) {
         v.Tap("btn_Gray");
         v.Wait(1);
         ChineseMap_ScaleSliderControl::instance->slider->SetValue(6);
         v.Tap("btn_Expand");
         v.Wait(1.1f);
         v.Tap("btn_Four_geographic_Areas");
         v.Wait(0.2f);
         v.Tap("btn_QingZangArea");
         v.Tap("btn_PlayAim");
         v.Wait(3);
       }},
      {"WorldMap", "maps3-world.png", [](auto&) {}},
      {"WorldMap", "maps3-world-rivers.png",
       [](testing::MapViewer& v) {
         v.Tap("btn_Teach");
         v.Wait(1.1f);
         v.Tap("btn_3");  // the great rivers
         v.Wait(1.1f);
         v.Tap("btn_Nile");
         v.UntilCardLoaded();
         v.Tap("btn_InfoPanelAudio");
         v.Wait(3);
       }},
  };
  for (const Shot& shot : shots) {
    testing::MapViewer viewer(shot.model, window->get());
    SceneRenderer& drawing = viewer.world.Service<SceneRenderer>();
    shot.act(viewer);
    Save(viewer.world, drawing, shot.file);
  }
}

}  // namespace
}  // namespace geo

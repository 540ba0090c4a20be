// The relief maps' behaviour through the window's events: the height slider, selecting a
// topic again, the outline behind a menu button, a narration's end and the four-areas view.

#include <gtest/gtest.h>

#include <string>

#include "map_viewer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/ui/slider.h"

namespace geo {
namespace {

using testing::MapViewer;
using Type = WindowEvent::Type;

Rect PixelsOf(MapViewer& viewer, const Object& object) {
  UiSystem& ui = viewer.world.Service<UiSystem>();
  ui.Layout();
  return ui.NodeOf(object)->pixels;
}

// Presses the slider at its left or right end and lets go there.
void PressSliderEnd(MapViewer& viewer, Slider& slider, bool right) {
  const Rect pixels = PixelsOf(viewer, slider.object());
  const Vec2 at{right ? pixels.x + pixels.width - 2 : pixels.x + 2, pixels.y + pixels.height / 2};
  viewer.Mouse(Type::MouseMove, at);
  viewer.Mouse(Type::MouseDown, at);
  viewer.Mouse(Type::MouseUp, at);
}

AnimatorStateInfo StateOf(const Object& topic) {
  return topic.Get<Animator>()->GetCurrentStateInfo(0);
}

// Opens the first-level menu and the topic list at `group`.
void OpenGroup(MapViewer& viewer, int group) {
  viewer.Tap("btn_Teach");
  viewer.Wait(1.1f);
  viewer.Tap(("btn_" + std::to_string(group)).c_str());
  viewer.Wait(1.1f);
}

void OpenExpand(MapViewer& viewer) {
  viewer.Tap("btn_Expand");
  viewer.Wait(1.1f);
}

TEST(TerrainMap, TheSliderStretchesTheChinaReliefAndItsHighlights) {
  MapViewer viewer("ChineseMap");
  ChineseMap_ScaleSliderControl& height = *ChineseMap_ScaleSliderControl::instance;
  EXPECT_EQ(height.slider->maxValue, 8);
  Transform& plata = height.mapPlata->transform();
  Transform& effect = height.mapEffect->transform();

  PressSliderEnd(viewer, *height.slider, true);
  EXPECT_EQ(height.slider->value(), 8);
  EXPECT_NEAR(plata.localScale().y, 9, 1e-5f);
  EXPECT_NEAR(plata.localPosition().y, -0.1f, 1e-6f);
  EXPECT_NEAR(effect.localScale().y, 6, 1e-5f);
  EXPECT_EQ(plata.localScale().x, 1);
  EXPECT_EQ(plata.localScale().z, 1);

  PressSliderEnd(viewer, *height.slider, false);
  EXPECT_EQ(height.slider->value(), 0);
  EXPECT_EQ(plata.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(plata.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(effect.localScale(), Vec3(1, 1, 1));

  // A label follows the stretched surface: higher at 8 than at 0.
  Object* label = viewer.map().Find("Labels/青藏高原");
  ASSERT_NE(label, nullptr);
  const float low = label->transform().localPosition().y;
  PressSliderEnd(viewer, *height.slider, true);
  viewer.Frame();
  EXPECT_GT(label->transform().localPosition().y, low);
}

TEST(TerrainMap, TheWorldReliefStandsAlongItsOwnZ) {
  MapViewer viewer("WorldMap");
  WorldMap_ScaleSliderControl& height = *WorldMap_ScaleSliderControl::instance;
  PressSliderEnd(viewer, *height.slider, true);
  const float v = height.slider->value();
  EXPECT_GT(v, 0);
  EXPECT_NEAR(height.mapPlata->transform().localScale().x, 0.5840005f, 1e-6f);
  EXPECT_NEAR(height.mapPlata->transform().localScale().y, 0.5860001f, 1e-6f);
  EXPECT_NEAR(height.mapPlata->transform().localScale().z, v + 0.5860001f, 1e-5f);
  EXPECT_NEAR(height.mapEffect->transform().localScale().y, v * 1.8f + 1, 1e-5f);
}

TerrainMapUi& ui(std::string_view model) {
  if (model == "WorldMap") return *WorldMap_MainUIControl::instance;
  return *ChineseMap_MainUIControl::instance;
}

Object* Named(Object& root, std::string_view name) {
  if (root.name == name) return &root;
  for (Object* child : root.children()) {
    if (Object* found = Named(*child, name)) return found;
  }
  return nullptr;
}

// China: the shown topic goes on playing when chosen again. World: it starts over.
TEST(TerrainMap, ChoosingTheShownTopicAgainKeepsItInChinaAndRestartsItOnTheWorldMap) {
  struct Case {
    const char* model;
    const char* topic;
    bool restarts;
  } cases[] = {{"ChineseMap", "Himalaya", false}, {"WorldMap", "Andes", true}};
  for (const Case& c : cases) {
    MapViewer viewer(c.model);
    OpenGroup(viewer, 1);  // the main ranges
    const std::string button = std::string("btn_") + c.topic;
    viewer.Tap(button.c_str());
    Object* topic = Named(viewer.map(), c.topic);
    ASSERT_NE(topic, nullptr) << c.model;
    EXPECT_TRUE(topic->activeInHierarchy()) << c.model;
    // A narration of four seconds, in place of the baked one.
    ui(c.model).infoPanelAudio->clip =
        AudioClip::FromSamples(std::vector<float>(4 * 48000, 0.1f), 1, "four");
    viewer.Tap("btn_InfoPanelAudio");  // starts the drawing
    viewer.Wait(1);
    ASSERT_TRUE(StateOf(*topic).IsName("Play")) << c.model;
    const float before = StateOf(*topic).normalizedTime;

    viewer.Tap(button.c_str());
    EXPECT_TRUE(topic->activeInHierarchy()) << c.model;
    if (c.restarts) {
      EXPECT_TRUE(StateOf(*topic).IsName("Idle")) << c.model;
    } else {
      EXPECT_TRUE(StateOf(*topic).IsName("Play")) << c.model;
      EXPECT_GT(StateOf(*topic).normalizedTime, before) << c.model;
      EXPECT_TRUE(ChineseMap_MainConrol::instance->isPlay);
    }
  }
}

// A release less than 10 pixels from its press puts the outline behind that menu button.
TEST(TerrainMap, TheOutlineFollowsOnlyAReleaseCloseToItsPress) {
  struct Case {
    float slide;
    bool moves;
  } cases[] = {{0, true}, {9, true}, {-9, true}, {10, false}, {-10, false}, {40, false}};
  for (const Case& c : cases) {
    MapViewer viewer("ChineseMap");
    viewer.Tap("btn_Teach");
    viewer.Wait(1.1f);
    ChineseMap_MainUIControl& ui = *ChineseMap_MainUIControl::instance;
    Object* first = viewer.Find("btn_0");
    ASSERT_NE(first, nullptr);
    viewer.Tap(*first, c.slide);
    EXPECT_EQ(ui.btnOutLine->parent() == first, c.moves) << c.slide;
    EXPECT_EQ(ui.btnOutLine->activeSelf(), c.moves) << c.slide;
    if (c.moves) EXPECT_EQ(ui.btnOutLine->siblingIndex(), 0);  // drawn first, under the label
  }
}

// The narration's end puts the topic back at its first frame, except for the three that keep
// their last.
TEST(TerrainMap, ANarrationsEndRestartsTheTopicExceptTheThreeNamedOnes) {
  struct Case {
    const char* topic;
    bool expand;
    bool restarts;
  } cases[] = {{"Himalaya", false, true}, {"WuYue", true, false}, {"ZhongGuoZhiZui", true, false}};
  for (const Case& c : cases) {
    MapViewer viewer("ChineseMap");
    if (c.expand) {
      OpenExpand(viewer);
    } else {
      OpenGroup(viewer, 1);
    }
    viewer.Tap((std::string("btn_") + c.topic).c_str());
    ChineseMap_MainConrol& content = *ChineseMap_MainConrol::instance;
    ChineseMap_MainUIControl& ui = *ChineseMap_MainUIControl::instance;
    Object* topic = Named(viewer.map(), c.topic);
    ASSERT_NE(topic, nullptr);
    // A narration of half a second, in place of the baked one.
    ui.infoPanelAudio->clip = AudioClip::FromSamples(std::vector<float>(24000, 0.1f), 1, "half");
    if (c.restarts) {
      EXPECT_TRUE(ui.btn_InfoPanelAudio->object().activeSelf());  // it waits for the pupil
      viewer.Tap("btn_InfoPanelAudio");
    } else {
      EXPECT_FALSE(ui.btn_InfoPanelAudio->object().activeSelf());  // it plays at once
      content.isPlay = true;  // as its narration would play, from the animation
      ui.infoPanelAudio->Play();
    }
    viewer.Wait(0.3f);
    ASSERT_TRUE(StateOf(*topic).IsName("Play")) << c.topic;
    viewer.Wait(1);
    EXPECT_FALSE(content.isPlay) << c.topic;
    EXPECT_FALSE(ui.btn_InfoPanelCloseAim->object().activeSelf()) << c.topic;
    EXPECT_EQ(StateOf(*topic).IsName("Idle"), c.restarts) << c.topic;
    EXPECT_TRUE(topic->activeInHierarchy()) << c.topic;
  }
}

TEST(TerrainMap, TheFourAreasViewKeepsOneBindingOnItsPlayButton) {
  MapViewer viewer("ChineseMap");
  OpenExpand(viewer);
  ChineseMap_FourAreasControl* view = nullptr;
  for (int round = 0; round < 3; ++round) {
    viewer.Tap("btn_Four_geographic_Areas");
    view = viewer.map().GetInChildren<ChineseMap_FourAreasControl>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->btn_PlayAim->onClick.size(), 1) << round;
    viewer.Tap("btn_WuYue");  // another topic hides the view
    EXPECT_EQ(view->btn_PlayAim->onClick.size(), 0) << round;
  }
  // Shown again, its buttons choose one area and its play button plays it.
  viewer.Tap("btn_Four_geographic_Areas");
  viewer.Tap("btn_SouthArea");
  ASSERT_TRUE(view->selectObj);
  EXPECT_EQ(view->selectObj->name, "SouthArea");
  int shown = 0;
  for (const Handle<Object>& area : view->areasEffects) shown += area->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  viewer.Tap("btn_PlayAim");
  viewer.Wait(0.5f);
  EXPECT_TRUE(StateOf(*view->selectObj).IsName("Play"));
}

}  // namespace
}  // namespace geo

// The globe's shell without a window: the info loader's requests, the card's arrow, the menu's
// slides and a tap on something that is no country.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "bake/bundle_writer.h"
#include "foundation/ui/widgets.h"
#include "models/globe/globe_controls.h"
#include "models/globe/globe_info_panel.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/globe/globe_menu.h"
#include "models/globe/globe_pickers.h"
#include "models/globe/info_card.h"
#include "platform/audio/audio_source.h"
#include "platform/picture/picture.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "support/scratch_folders.h"
#include "support/wav_bytes.h"

namespace geo {
namespace {

// One flat colour, so a single pixel is enough to tell which picture a page holds.
std::string Png(Color color) { return EncodePng(Picture(8, 6, color)); }

// Writes the texts and bundles to scratch folders first, then builds a scene with one loader and
// steps it twice, so a test starts with the texts read and no item requested.
struct Shell {
  Shell() {
    // Asia comes twice with Europe after it: the repeated name ends the reading, so only Asia and
    // Africa are kept.
    scratch.Put("assets/Resources/models/GlobeInfo.json", R"({"Globe": [
      {"name": "Asia", "title": "亚洲", "info": "最大的大洲"},
      {"name": "Africa", "title": "非洲", "info": "第二大洲"},
      {"name": "Asia", "title": "重复", "info": "不该读到"},
      {"name": "Europe", "title": "欧洲", "info": "在重复之后"}]})");
    // The voice is the last asset, so a load ended early must never reach it. It is 48000 samples
    // at 48000 a second, one second of sound.
    Bundle("Asia", {{"1.png", Png(Color::Hex(0xFF0000))},
                    {"2.png", Png(Color::Hex(0x00FF00))},
                    {"3.png", Png(Color::Hex(0x0000FF))},
                    {"globe_Asia.ogg",
                     testing_audio::WavBytes(std::vector<float>(48000, 0.1f), 1, 48000)}});
    // The first picture cannot be decoded and the second can, so Africa yields one page. It has no
    // voice.
    Bundle("Africa", {{"1.png", "not a picture"}, {"2.png", Png(Color::Hex(0xFFFF00))}});
    // The loader makes its pages from the template named in its item field, so this name and that
    // field must match.
    world.RegisterTemplate("page", [](Object& root) {
      root.MakeRect();
      root.Add<RawImage>();
    });
    // Captures this to fill in loader, which is empty until the scene has been built; nothing may
    // use it before the frames below.
    world.RegisterScene("globe", [this](Scene& scene) {
      Object& canvas = ui::MakeCanvas(scene, "Canvas");
      Object& view = ui::Child(canvas, "view");
      Object& content = ui::Child(view, "content");
      ScrollRect& scroll = view.Add<ScrollRect>();
      scroll.content = &content;
      view.Add<Globe_PagedScroll>().scrollRect = &scroll;
      Text& title = ui::MakeLabel(canvas, "title", "");
      Text& text = ui::MakeLabel(canvas, "text", "");
      loader = &canvas.Add<Globe_LoadAssetControl>();
      loader->content = &content;
      loader->item = "page";
      loader->modlePath = "/globe/";
      loader->infoJsonPath = "models/GlobeInfo";
      loader->modleName = "Globe";
      loader->isGlobe = true;
      loader->clearsTitle = true;
      loader->features = &title;
      loader->infoText = &text;
    });
    world.LoadScene("globe");
    Frames(2);
  }
  // An item's bundle, as the bake packs it: its pictures, then its voice.
  void Bundle(const std::string& name, const std::vector<BundleAsset>& assets) {
    // A function of its own because ASSERT_TRUE returns from where it stands, which a constructor
    // does not allow. A failure here leaves the constructor running.
    ASSERT_TRUE(WriteBundle(scratch.Path("assets/AssetBundles/Android/globe"), name, assets));
  }
  // Steps frames until `done`, giving the worker, which reads the bundles, real time.
  bool Until(const std::function<bool()>& done) {
    // At least 1 ms of sleep a step gives the worker 2 real seconds or more before giving up. The
    // condition is asked once more at the end, so a success on the last step counts.
    for (int i = 0; i < 2000 && !done(); ++i) {
      world.Step(1 / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1 / 60.f);
  }
  std::string Title() const { return loader->features->text; }

  // Declared before the world, so the folders are still there while the world is destroyed.
  testing::ScratchFolders scratch;
  World world;
  Handle<Globe_LoadAssetControl> loader;
};

// Europe stands after the second Asia, so its absence shows that reading ended there, and the
// first Asia's title shows that the repeat did not overwrite it.
TEST(GlobeInfoLoader, ReadsTextsUpToARepeatedName) {
  Shell shell;
  EXPECT_EQ(shell.loader->titleDic.size(), 2u);
  EXPECT_EQ(shell.loader->titleDic["Asia"], "亚洲");
  EXPECT_FALSE(shell.loader->titleDic.contains("Europe"));
}

TEST(GlobeInfoLoader, ANewerRequestEndsTheOneBeforeIt) {
  Shell shell;
  AudioSource& voice = shell.loader->object().Add<AudioSource>();
  // With this off, a playing voice can only be the loader's doing.
  voice.playOnAwake = false;
  shell.loader->LoadAssetsRequest("Asia");
  // Some of Asia's three pictures are in.
  ASSERT_TRUE(shell.Until([&] { return shell.loader->pageCount() > 0; }));
  // Fails if the whole of Asia came in at once: the second request must arrive while the first is
  // still under way, or the test proves nothing.
  ASSERT_LT(shell.loader->pageCount(), 3);
  shell.loader->LoadAssetsRequest("Africa");
  ASSERT_TRUE(shell.Until([&] { return shell.loader->isload; }));
  // Extra frames give a late piece of Asia the chance to turn up before the panel is judged.
  shell.Frames(20);
  EXPECT_EQ(shell.Title(), "非洲");
  EXPECT_EQ(shell.loader->infoText->text, "第二大洲");
  // Africa's damaged first picture is skipped; none of Asia's comes after its title.
  ASSERT_EQ(shell.loader->pageCount(), 1);
  EXPECT_TRUE(shell.loader->isload);
  const Image* page = shell.loader->content->child(0).Get<Image>();
  // Yellow is the colour of Africa's second picture, so the single page is neither Asia's nor the
  // damaged one.
  EXPECT_EQ(page->source.picture->Get(0, 0), Color::Hex(0xFFFF00));
  // Nor does Asia's voice, its bundle's last asset, speak under Africa's title.
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_FALSE(voice.clip);
}

TEST(GlobeInfoLoader, ClearingEndsTheLoadAndEmptiesThePanel) {
  Shell shell;
  shell.loader->LoadAssetsRequest("Asia");
  // Two frames let the request start, so that the clearing meets a load in progress and not one
  // that has yet to begin.
  shell.Frames(2);
  shell.loader->ClearItems();
  shell.Frames(20);
  EXPECT_EQ(shell.Title(), "");
  EXPECT_EQ(shell.loader->pageCount(), 0);
  EXPECT_FALSE(shell.loader->isload);
  // The pager sits on the content's parent. Its page and timer must go back to 0 too, or the next
  // item would open on a later page or turn too soon.
  auto* pager = shell.loader->content->parent()->Get<Globe_PagedScroll>();
  EXPECT_EQ(pager->index, 0);
  EXPECT_EQ(pager->nowTime, 0);
}

// Stops at the clearing itself: the last check follows ClearItems with no frame between them.
TEST(GlobeInfoLoader, SpeaksTheItemOnTheGlobeAndStopsWhenCleared) {
  Shell shell;
  AudioSource& voice = shell.loader->object().Add<AudioSource>();
  voice.playOnAwake = false;
  shell.loader->LoadAssetsRequest("Asia");
  ASSERT_TRUE(shell.Until([&] { return shell.loader->isload; }));
  ASSERT_TRUE(voice.clip);
  EXPECT_TRUE(voice.IsPlaying());
  shell.loader->ClearItems();
  EXPECT_FALSE(voice.IsPlaying());
}

// A missing or damaged bundle leaves the title and text, and no pages.
TEST(GlobeInfoLoader, AMissingOrDamagedBundleKeepsTheTitleAndText) {
  // Covers no file, bytes of another kind, and a zip header with nothing usable after it. Each
  // gets a fresh shell, so no result carries over.
  for (const char* bundle : {"", "not a bundle", "PK\x03\x04 cut short"}) {
    Shell shell;
    if (*bundle != 0) shell.scratch.Put("assets/AssetBundles/Android/globe/CHN", bundle);
    // CHN is not in the JSON, so the title and text must be handed to the loader before the
    // request that shows them.
    shell.loader->SetItemText("CHN", "中国", "位于亚洲");
    shell.loader->LoadAssetsRequest("CHN");
    shell.Frames(10);
    EXPECT_EQ(shell.Title(), "中国") << bundle;
    EXPECT_EQ(shell.loader->infoText->text, "位于亚洲");
    EXPECT_EQ(shell.loader->pageCount(), 0);
    EXPECT_FALSE(shell.loader->isload);
  }
}

TEST(GlobeInfoLoader, ThePagerAdvancesByItselfAndStopsOnTheLastPage) {
  Shell shell;
  shell.loader->LoadAssetsRequest("Asia");
  ASSERT_TRUE(shell.Until([&] { return shell.loader->isload; }));
  ASSERT_EQ(shell.loader->pageCount(), 3);
  auto* pager = shell.loader->content->parent()->Get<Globe_PagedScroll>();
  // A page a second needs about 2 s to reach the last of three. The 8 s run on well beyond that,
  // so a pager that went round to the first page would be caught.
  pager->waitTime = 1;
  shell.Frames(60 * 8);
  EXPECT_EQ(pager->index, 2);
}

// A swipe of more than 0.04 of the strip turns one page, a shorter one snaps back, and the
// strip's ends hold: on the shared card, whose pages are laid out side by side.
TEST(GlobePager, ASwipeTurnsOnePageWithinTheEnds) {
  Shell shell;
  RegisterInfoCardTemplates(shell.world);
  Object& canvas = shell.loader->object();
  // The card brings its own loader and pager beside the shell's; the test uses the card's, since
  // its pages have a real layout for the strip to scroll over.
  InfoCard card = BuildInfoCard(canvas, {.size = {380, 500},
                                         .modlePath = "/globe/",
                                         .infoJsonPath = "models/GlobeInfo",
                                         .modleName = "Globe",
                                         .isGlobe = true});
  shell.Frames(2);
  card.loader->LoadAssetsRequest("Asia");
  ASSERT_TRUE(shell.Until([&] { return card.loader->isload; }));
  shell.Frames(2);
  ASSERT_EQ(card.loader->pageCount(), 3);
  auto* pager = card.loader->content->parent()->Get<Globe_PagedScroll>();
  ScrollRect& scroll = *pager->scrollRect;
  struct Case {
    int from;
    float swipe;  // of the strip's normalised position
    int to;
  } cases[] = {{0, 0.05f, 1}, {0, 0.04f, 0}, {1, -0.05f, 0}, {0, -0.05f, 0}, {2, 0.05f, 2}};
  for (const Case& c : cases) {
    // Set directly, so each case starts on its page whatever the one before left behind.
    pager->index = c.from;
    const float start = c.from / 2.f;  // three pages: 0, 0.5 and 1
    // The last page starts from 0.9 and not 1, which leaves room for its swipe of 0.05 to end at
    // 0.95, inside the strip.
    scroll.SetNormalizedPosition({std::min(start, 0.9f), 0});
    pager->OnBeginDrag();
    scroll.SetNormalizedPosition({std::min(start, 0.9f) + c.swipe, 0});
    pager->OnEndDrag();
    EXPECT_EQ(pager->index, c.to) << c.from << " by " << c.swipe;
    // A drag halts the turning by itself; its end must start it again with a full wait, or the
    // page would turn under the reader's finger.
    EXPECT_TRUE(pager->autoChange);
    EXPECT_EQ(pager->nowTime, 0);
  }
}

TEST(GlobeInfoPanel, TheArrowSlidesTheCardAndThenIgnoresPressesForHalfASecond) {
  World world;
  world.RegisterScene("card", [](Scene& scene) {
    Object& canvas = ui::MakeCanvas(scene, "Canvas");
    Object& card = ui::Child(canvas, "card");
    Button& arrow = ui::MakeButton(canvas, "arrow", {.label = ">"});
    auto& panel = canvas.Add<Globe_InfoPanelControl>();
    panel.infoPanel = &card;
    panel.btn_Arrow = &arrow;
    panel.posX = 233;
    // The card starts at posX, its hidden place; shown is the mirrored -posX.
    card.rect()->anchoredPosition = {233, 0};
  });
  world.LoadScene("card");
  world.Step(1 / 60.f);
  auto* panel = world.FindFirst<Globe_InfoPanelControl>();
  Button& arrow = *panel->btn_Arrow;
  arrow.Press();
  EXPECT_TRUE(panel->isShow);
  // 15 frames are 0.25 s, inside the half second in which presses are ignored.
  for (int i = 0; i < 15; ++i) world.Step(1 / 60.f);
  // Makes the button itself accept the press, so that what ignores it must be the panel's own
  // block.
  arrow.SetInteractable(true);
  arrow.Press();  // within the block: ignored
  EXPECT_TRUE(panel->isShow);
  // Together with the 15 frames before, 1.25 s have passed: the slide is over and the block
  // lifted, so the next press counts.
  for (int i = 0; i < 60; ++i) world.Step(1 / 60.f);
  EXPECT_FLOAT_EQ(panel->infoPanel->rect()->anchoredPosition.x, -233);
  arrow.Press();
  EXPECT_FALSE(panel->isShow);
  for (int i = 0; i < 65; ++i) world.Step(1 / 60.f);
  EXPECT_FLOAT_EQ(panel->infoPanel->rect()->anchoredPosition.x, 233);
}

TEST(GlobeMenu, ASlideHoldsTheButtonsItMovesUntilItEnds) {
  World world;
  world.RegisterScene("menu", [](Scene& scene) {
    Object& canvas = ui::MakeCanvas(scene, "Canvas");
    auto& menu = canvas.Add<Globe_MainUIControl>();
    Object& main = ui::Child(canvas, "mainMenu");
    Object& row = ui::Child(main, "buttons");
    ui::MakeButton(row, "btn_Country", {.label = "国家"});
    menu.btn_Teach = &ui::MakeButton(row, "btn_Teach", {.label = "教学"});
    Object& teach = ui::Child(canvas, "firstLevelUI");
    // The second menu waits off the screen; a slide moves both menus at once, one out and the
    // other in.
    teach.rect()->anchoredPosition = {Globe_MainUIControl::kOffScreen, 0};
    menu.btn_TeachBack = &ui::MakeButton(teach, "btn_TeachBack", {.label = "返回"});
    menu.mainMenu = &main;
    menu.firstLevelUI = &teach;
  });
  world.LoadScene("menu");
  world.Step(1 / 60.f);
  auto* menu = world.FindFirst<Globe_MainUIControl>();
  menu->btn_Teach->Press();
  world.Step(1 / 60.f);
  // Both sides are held during the slide, so a quick second press cannot start an opposite slide
  // half way.
  EXPECT_FALSE(menu->btn_Teach->interactable);
  EXPECT_FALSE(menu->btn_TeachBack->interactable);
  for (int i = 0; i < 65; ++i) world.Step(1 / 60.f);
  EXPECT_FLOAT_EQ(menu->mainMenu->rect()->anchoredPosition.x, -340);
  EXPECT_FLOAT_EQ(menu->firstLevelUI->rect()->anchoredPosition.x, 0);
  EXPECT_TRUE(menu->btn_TeachBack->interactable);
  // After the slide only the arrived menu's button is freed. The one that left stays held until
  // the way back has ended.
  EXPECT_FALSE(menu->btn_Teach->interactable);
  menu->btn_TeachBack->Press();
  for (int i = 0; i < 65; ++i) world.Step(1 / 60.f);
  EXPECT_FLOAT_EQ(menu->firstLevelUI->rect()->anchoredPosition.x, Globe_MainUIControl::kOffScreen);
  EXPECT_TRUE(menu->btn_Teach->interactable);
}

TEST(GlobeCountryPicker, ATapOnSomethingThatIsNoCountryDoesNothing) {
  World world;
  // The tap at (400, 300) is the middle of this screen, and the ball stands 5 units straight ahead
  // of the camera, so the ray does hit something.
  world.SetScreenSize({800, 600});
  world.RegisterScene("tap", [](Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    Object& ball = scene.Create("ball");
    ball.transform().SetLocalPosition({0, 0, 5});
    // The collider belongs to an object that is no country, so the test covers a hit that must be
    // refused and not a tap into empty space.
    ball.Add<SphereCollider>().radius = 1;
    scene.Create("picker").Add<Globe_CountryControl>();
  });
  world.LoadScene("tap");
  world.Step(1 / 60.f);
  for (auto type :
       {WindowEvent::Type::MouseMove, WindowEvent::Type::MouseDown, WindowEvent::Type::MouseUp}) {
    world.input().Feed({.type = type, .position = {400, 300}, .button = 0});
    world.Step(1 / 60.f);
  }
  auto* picker = world.FindFirst<Globe_CountryControl>();
  EXPECT_EQ(picker->selectCountry, "");
  EXPECT_FALSE(picker->selectCountryObj);
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

// A globe that is its own target, without a camera or UI. The handle is filled after the first
// step, when the scene's component can be found.
struct Spinner {
  Spinner() {
    world.RegisterScene("spin", [](Scene& scene) {
      Object& globe = scene.Create("globe");
      auto& move = globe.Add<Globe_Move>();
      move.target = &globe;
      move.scale = true;
      move.startScale = 1;
    });
    world.LoadScene("spin");
    world.Step(1 / 60.f);
    move = world.FindFirst<Globe_Move>();
  }
  World world;
  Handle<Globe_Move> move;
};

TEST(GlobeMove, TurnsByItselfFiveDegreesASecondWestward) {
  Spinner spinner;
  spinner.move->autoRotate = true;
  const float before = spinner.move->transform().eulerAngles().y;
  for (int i = 0; i < 60; ++i) spinner.world.Step(1 / 60.f);
  // DeltaAngle takes the shorter way round: a turn from 0 to 355 counts as -5 and not 355.
  EXPECT_NEAR(DeltaAngle(before, spinner.move->transform().eulerAngles().y), -5, 0.2f);
}

TEST(GlobeMove, APinchGrowsOrShrinksTheGlobeAStepAFrameWithinItsLimits) {
  Spinner spinner;
  Globe_Move& move = *spinner.move;
  auto finger = [&](WindowEvent::Type type, std::int64_t id, Vec2 at) {
    spinner.world.input().Feed({.type = type, .position = at, .finger = id});
  };
  using Type = WindowEvent::Type;
  finger(Type::FingerDown, 1, {400, 300});
  finger(Type::FingerDown, 2, {600, 300});
  spinner.world.Step(1 / 60.f);
  // The move compares each frame's finger spread with these stored places. Setting them to where
  // the fingers went down gives the next frame a known spread of 200.
  move.oldPosition1 = {400, 300};
  move.oldPosition2 = {600, 300};
  finger(Type::FingerMove, 1, {380, 300});  // apart: grows
  finger(Type::FingerMove, 2, {620, 300});
  spinner.world.Step(1 / 60.f);
  // The fingers are now 240 apart against 200 before, so the globe grows by one step of 0.05. The
  // step does not depend on how far they moved.
  EXPECT_NEAR(move.transform().localScale().y, 1.05f, 1e-4f);
  // Both fingers move down by 10 and stay 240 apart. A spread that has not grown counts as
  // shrinking, so the scale goes from 1.05 back to 1.
  finger(Type::FingerMove, 1, {380, 310});  // the same spread: shrinks, as the rule says
  finger(Type::FingerMove, 2, {620, 310});
  spinner.world.Step(1 / 60.f);
  EXPECT_NEAR(move.transform().localScale().y, 1.0f, 1e-4f);
  // One step from here would give 2.06. The spread jumps from 240 to 400, so the globe tries to
  // grow and must end exactly at maxScale.
  move.transform().SetLocalScale(2.01f);
  finger(Type::FingerMove, 1, {300, 310});
  finger(Type::FingerMove, 2, {700, 310});
  spinner.world.Step(1 / 60.f);
  EXPECT_FLOAT_EQ(move.transform().localScale().y, move.maxScale);
}

}  // namespace
}  // namespace geo

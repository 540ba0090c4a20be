/*
 * Presses the buttons of the home, settings and study menus in a simulated world and checks which
 * scene opens, what is sent and what is stored. Each test logs a pupil in at some level, opens a
 * scene and then lets time run, since a press leads to the next scene only after a while. Server
 * answers are delivered by hand, so a test can look at the state before and after a reply. Menu
 * objects belong to the loaded scene and are fetched again after each load.
 */
#include "../api/account_fixture.h"
#include "account/menus/explore_menu.h"
#include "account/menus/home_manager.h"
#include "account/menus/menu_scenes.h"
#include "account/menus/select_level.h"
#include "account/menus/setting_controller.h"
#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "platform/storage/preferences.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace geo::testing {
namespace {

class MenusTest : public AccountTest {
 protected:
  MenusTest() {
    RegisterAccountScenes(world);
    // One object is enough for these scenes, because the tests only ask whether they were opened.
    for (const char* name : {SceneName::Model, SceneName::AR, SceneName::Zorbix}) {
      world.RegisterScene(name, [](Scene& scene) { scene.Create("stand-in"); });
    }
  }
  void Open(const char* scene) {
    world.LoadScene(scene);
    Step();
  }
  void Run(float seconds) {
    // The small margin keeps rounding from adding a step: Run(0.5f) makes five steps even if five
    // times 0.1f adds up to slightly less than 0.5.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.Step(0.1f);
  }
  std::string SceneNow() { return world.activeScene().name(); }
  template <class T>
  T& Find() {
    T* found = world.FindFirst<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  SettingController& Settings() {
    Object* panel = world.activeScene().Find("Canvas/settingPanel");
    EXPECT_NE(panel, nullptr);
    return *panel->Get<SettingController>();
  }
};

TEST_F(MenusTest, WithoutALevelStudyAndArOpenTheChoiceAndTheOthersWork) {
  // Level -1 stands for no level chosen yet; 0 and 1 are real levels.
  LogIn(4, "t4", -1);
  Open(SceneName::Home);
  HomeManager& home = *HomeManager::instance;
  const int sent = api.count();
  for (Button* level_gated : {home.btnSingle.get(), home.btnAR.get()}) {
    // Closed before each press, so the panel opened by the first button cannot pass for the work
    // of the second.
    home.selectLevelPanel->SetActive(false);
    level_gated->Press();
    Run(0.5f);
    EXPECT_EQ(SceneNow(), SceneName::Home);
    EXPECT_TRUE(home.selectLevelPanel->activeSelf());
  }
  home.selectLevelPanel->SetActive(false);
  home.btnZorbix->Press();
  Run(0.5f);
  EXPECT_EQ(SceneNow(), SceneName::Zorbix);

  // Choosing a level sends it and closes the panel; the level follows the server's answer.
  Open(SceneName::Home);
  HomeManager::instance->btnSingle->Press();
  SelectLevel& choice = Find<SelectLevel>();
  choice.toggle_Difficulty->Press();
  EXPECT_FALSE(choice.object().activeSelf());
  EXPECT_EQ(api.Field("level"), "1");
  EXPECT_GT(api.count(), sent);
  api.AnswerLast(200, R"({"code":0,"msg":"","data":null})");
  Step();
  EXPECT_EQ(User::CurrentUser()->Level, 1);
  const int before = api.count();
  choice.ShowToggleDifficulty();  // the level already held: nothing is sent
  EXPECT_EQ(api.count(), before);
}

TEST_F(MenusTest, ArWithoutTheCameraAsksFirstAndLoadsWhateverTheAnswer) {
  // With a level set the choice panel stays out of the way, and the camera question is the only
  // thing between the press and the scene.
  LogIn(4, "t4", 0);
  Open(SceneName::Home);
  HomeManager::instance->btnAR->Press();
  ASSERT_TRUE(MessagesPanel::Instance().isShowing());
  EXPECT_EQ(MessagesPanel::Instance().content->text,
            "　　AR功能需要使用相机，请确认获取相机权限！");
  MessagesPanel::Instance().BtnOK->Press();
  Run(0.5f);
  EXPECT_EQ(SceneNow(), SceneName::AR);
}

TEST_F(MenusTest, SettingsShowTheLevelFlipTheSoundAndKeepTheVolume) {
  LogIn(4, "t4", -1);
  // Stored before the scene opens, to show that the settings take up a volume kept from earlier.
  Preferences::SetFloat(SettingController::kVolumeKey, 0.4f);
  Open(SceneName::Home);
  SettingController& settings = Settings();
  settings.Show();
  Step();
  EXPECT_FALSE(settings.toggle_Simple->isOn());
  EXPECT_FALSE(settings.toggle_Difficulty->isOn());
  EXPECT_FLOAT_EQ(Global::Volume, 0.4f);
  EXPECT_FLOAT_EQ(settings.volume->value(), 0.4f);

  EXPECT_TRUE(Global::IsOpenAudio);
  settings.btnSound->Press();
  // The switch is kept as the text "False" or "True", so code that reads the key has to compare
  // exactly these spellings.
  EXPECT_EQ(Preferences::GetString(SettingController::kSoundKey, ""), "False");
  EXPECT_FALSE(settings.imageSoundOpen->object().activeSelf());
  EXPECT_EQ(settings.textSoundClose->color, settings.select);
  settings.btnSound->Press();
  EXPECT_EQ(Preferences::GetString(SettingController::kSoundKey, ""), "True");
  EXPECT_TRUE(settings.imageSoundOpen->object().activeSelf());
  EXPECT_EQ(settings.textSoundOpen->color, settings.select);

  settings.volume->SetValue(0.7f);
  EXPECT_FLOAT_EQ(Preferences::GetFloat(SettingController::kVolumeKey), 0.7f);

  settings.btnLogOut->Press();
  Run(0.5f);
  EXPECT_FALSE(User::CurrentUser());
  EXPECT_EQ(SceneNow(), SceneName::Login);
}

TEST_F(MenusTest, TheStudyMenuShowsTheCoursesOfTheLevelAndOpensTheModels) {
  struct Case {
    int level;
    bool basics, elite;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}}) {
    SCOPED_TRACE(c.level);
    LogIn(4, "t4", c.level);
    Open(SceneName::ExploreMenu);
    auto& menu = Find<ExploreMenuController>();
    EXPECT_EQ(menu.btnBasics->object().activeSelf(), c.basics);
    EXPECT_EQ(menu.btnElite->object().activeSelf(), c.elite);
    // Elite and extend appear together, so both are compared with the same flag.
    EXPECT_EQ(menu.btnExtend->object().activeSelf(), c.elite);
    EXPECT_FALSE(menu.btnElite->IsInteractable());  // the course quiz is not in the course yet
  }
  // Each round loads the scene again and gets new buttons, so the table holds pointers to members
  // and applies them to the current menu. The pupil of level 1 from the loop above is still logged
  // in.
  for (const auto& [tile, model] : {std::pair{&ExploreMenuController::btnEarth, "Globe"},
                                    std::pair{&ExploreMenuController::btnChinaMap, "ChineseMap"},
                                    std::pair{&ExploreMenuController::btnWorldMap, "WorldMap"}}) {
    Open(SceneName::ExploreMenu);
    (Find<ExploreMenuController>().*tile)->Press();
    Run(0.5f);
    EXPECT_EQ(SceneNow(), SceneName::Model);
    // The three tiles open the same scene; only this name tells it which model to show.
    EXPECT_EQ(Global::ModelName, model);
  }
}

}  // namespace
}  // namespace geo::testing

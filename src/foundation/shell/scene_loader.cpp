/*
 * Changes scenes behind a loading panel and answers the back key with a confirmation or a quit
 * panel. EscapeManager's confirmed returns go through the shared SceneLoader, whose routine closes
 * the panel once the load is done.
 */
#include "foundation/shell/scene_loader.h"

#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "foundation/shell/shell_state.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

SceneLoader& SceneLoader::Instance() {
  if (!m_instance) {
    World& world = World::Current();
    Object& object = world.activeScene().Create("SceneLoader");
    m_instance = &object.Add<SceneLoader>();
    // The loader must outlive the scene it was created in, since its routine still has to close
    // the panel after the change.
    world.KeepAcrossScenes(object);
    object.Awaken();
  }
  return *m_instance;
}

void SceneLoader::LoadAsyncScene(std::string sceneName) {
  LoadingPanel::Show();
  StartRoutine(Load(std::move(sceneName)));
}

Routine SceneLoader::Load(std::string sceneName) {
  auto load = world().LoadScene(std::move(sceneName));
  co_await WaitUntil([load] { return load->done; });
  LoadingPanel::Close();
}

void SceneLoader::LoadScene(std::string sceneName) {
  LoadingPanel::Show();
  world().LoadScene(std::move(sceneName));
}

void EscapeManager::OnFrame() {
  if (!world().input().backKeyDown()) return;
  auto cancel = [] { Log::Info("取消"); };
  // The quit callback captures the world, not this component, so it does not need the component to
  // exist when the user answers.
  World* here = &world();
  int kind = type;
  // Kind 3 is settled by the current model: "SolarSystem" returns to Home, others to ExploreMenu.
  if (kind == 3) kind = Global::ModelName == "SolarSystem" ? 1 : 2;
  switch (kind) {
    case 0:
      // An open web page suppresses the quit question.
      if (Shell::webPageOpen) return;
      MessagesPanel::Show("确认退出？", "确认退出APP？", [here] { here->Quit(); }, cancel);
      break;
    case 1:
      MessagesPanel::Show(
          "确认返回？", "确认关闭并返回首页？",
          [] { SceneLoader::Instance().LoadAsyncScene(SceneName::Home); }, cancel);
      break;
    case 2:
      MessagesPanel::Show(
          "确认返回？", "确认关闭并返回 ？",
          [] { SceneLoader::Instance().LoadAsyncScene(SceneName::ExploreMenu); }, cancel);
      break;
    default:
      Log::Warning("the back key has no rule {} in this scene", type);
  }
}

void QuitPanel::OnFrame() {
  if (world().input().GetKeyUp(Key::Escape) && quitPanel) quitPanel->SetActive(true);
}

void QuitPanel::Quite() { world().Quit(); }

void QuitPanel::Back() {
  LoadingPanel::Show();
  world().LoadScene(SceneName::Login);
}

}  // namespace geo

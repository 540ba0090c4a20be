#pragma once

#include <string>

#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

// The one scene changer: it shows the loading overlay, loads the scene and closes the overlay
// when the new scene is active. It lives on its own object, kept across scenes.
class SceneLoader : public Component {
 public:
  static inline Handle<SceneLoader> m_instance;

  static SceneLoader& Instance();
  void LoadAsyncScene(std::string sceneName);
  // Shows the overlay and loads at once; the tips canvas closes the overlay at the change.
  void LoadScene(std::string sceneName);

 private:
  Routine Load(std::string sceneName);
};

// What the back key does in a scene: 0 quit the app, 1 back to "Home", 2 back to "ExploreMenu",
// 3 back from the model viewer ("Home" for the solar system, else "ExploreMenu"); each behind a
// confirmation dialog.
class EscapeManager : public Component {
 public:
  int type = 1;

 protected:
  void OnFrame() override;
};

// An older quit page: the back key's release shows it.
class QuitPanel : public Component {
 public:
  Handle<Object> quitPanel;

  void Quite();
  void Back();

 protected:
  void OnFrame() override;
};

}  // namespace geo

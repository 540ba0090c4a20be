#pragma once

#include <string>
#include <string_view>

#include "models/maps/terrain_map_rules.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class AudioSource;
class Object;
class TerrainMapUi;

// The content of a relief map: which topic object and which highlight are shown, the relief's
// colour or grey mode, and the play, pause and close of a topic's animation with its
// narration (the narration source and its buttons belong to the UI controller).
class TerrainMapContent : public Component {
 public:
  explicit TerrainMapContent(const TerrainMapRules& rules) : rules_(rules) {}

  Handle<Object> selectObj;     // the topic object now shown
  Handle<Animator> mapAim;      // the relief's animator: triggers "Color" and "Gray"
  Handle<Object> selectEffect;  // the highlight now shown
  bool isPlay = false;          // the topic's animation and narration are playing
  Handle<TerrainMapUi> ui;

  void ShowTargetObj(Object& object);
  void HideSelectObj();
  void ShowModularEffect(Object& effect);
  void ModeChange(std::string_view state);
  void PlayAim();
  void CloseAim();
  // World map: closes and hides the shown highlight.
  void HideSelectEffect();
  // World map: the plate structure plays its own sound, paused and resumed here.
  void PlayPlateAudio();

  const TerrainMapRules& rules() const { return rules_; }

  // The objects whose last frame stays when their narration ends (China).
  static bool KeepsItsEnd(std::string_view name);
  // Back to the first frame: hidden, shown, and its animator at its first state.
  static void Restart(Object& object);

 protected:
  void OnFrame() override;

 private:
  Object* played() const;
  bool IsPlate(const Object* object) const;
  void RestartPlayed();

  const TerrainMapRules& rules_;
};

// On the relief's animated object: the mode animation ends with ModeBtnStateChange, which
// lets the other mode's button be pressed. On the world map it also pins its object in place.
class TerrainMapAim : public Component {
 public:
  Handle<TerrainMapUi> ui;
  bool pinned = false;

  void ModeBtnStateChange(std::string_view state);

 protected:
  void OnLateFrame() override;
};

}  // namespace geo

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/motion/animator.h"
#include "platform/motion/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AudioClip;
class Gavo_DengGaoXianUI;
class Material;
class Text;

// The contour-line and mountain lesson: a 4 s opening, then the mountain model, whose layers
// (the mountain, its contour lines, the flat contour map, the heights) the pupil shows and
// hides, its parts (summit, ridge, valley, saddle, cliff), and the animation of how contour
// lines are drawn and read.
class Gavo_denggaoxian : public Component {
 public:
  static constexpr float kOpening = 4;  // seconds before the mountain shows
  static constexpr float kFlash = 1;    // seconds of one red-to-white pass of the lines
  static constexpr int kFlashes = 6;

  Handle<Object> shanmaiAni;   // the formation animation
  Handle<Object> shanmaiAR;    // the mountain model, holding its layers
  Handle<Object> backArBtn;    // the module's way out of the animation
  Handle<Object> arUpRightUi;  // the module's controls, hidden during the animation
  // The model's layers: 0 the mountain (shown at reset), 1 its contour lines; each layer's
  // children are its pieces.
  std::vector<Handle<Object>> shanmai;
  Handle<Object> shanmaiPart;       // the mountain's parts and their buttons
  std::vector<Handle<Text>> texts;  // the layer buttons' captions
  // Caption i while layer i is hidden, and while it is shown.
  std::vector<std::string> nameOpen, nameClose;
  Handle<Gavo_DengGaoXianUI> uiControl;
  Handle<Animator> kaichangAni;  // the opening
  AnimatorStateInfo shanmaiAniInfo;
  Handle<Animator> shanmaiAnimator;
  bool isKaichang = false;  // never used

  void OpenShanMaiAnimation();
  void CloseShanMaiAnimation();
  // Shows layer index, or hides it when it is shown; showing the contour lines flashes them.
  void ShanMaiControl(int index);
  void ShanMaiPartControl();
  void ResetMoutain();
  // Each contour line red, then back and forth to white, six times.
  void SetDengGaoxian();
  Routine Kaichang();

 protected:
  void OnShown() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  void SetCaption(int index, bool shown);

  std::vector<Tween> flashes_;
  bool backWasShown_ = false;  // the host's back control, as the lesson found it
};

// A part of the mountain that flashes orange while the host speaks its narration, then hides.
class Gavo_MountainPartControl : public Component {
 public:
  static constexpr int kSilentPasses = 3;  // seconds shown without a voice
  std::shared_ptr<AudioClip> clip;         // the narration
  Color closeColor, openColor;             // orange, clear and full
  std::shared_ptr<Material> material;      // the part's own

  void Shanshuo();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Tween flash_;
  bool speaking_ = false;
};

}  // namespace geo

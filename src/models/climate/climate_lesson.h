#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/scroll_flow_faces.h"
#include "platform/math/color.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/storage/background_work.h"

namespace geo {

class Material;
struct Picture;
class Text;
class Transform;

// A climate region on the globe: a see-through shell just over the earth whose picture is the
// region's land, painted on the worker thread the first time it is shown; its colour's alpha
// is what flashes.
class ClimateRegion : public Component {
 public:
  Color color = Color::White();
  std::function<Picture()> paint;

  Material* material() const;
  bool painted() const { return painted_; }

 protected:
  void OnShown() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  Pending<std::shared_ptr<const Picture>> pending_;
  bool painted_ = false;
};

// The climate-types lesson: a carousel of the types sets the title, the climate display's
// trigger and the region lit on the globe; the quiz opens over it; a narrated animation
// explains what makes the climates.
class Gavo_ClimateControl : public Component {
 public:
  static constexpr float kFlashSeconds = 1;
  static constexpr int kFlashLoops = 3;
  static constexpr float kQuizChartScale = 0.8f;  // the chart beside the quiz's buttons

  Handle<Animator> anim;  // the climate display: one trigger per climate key
  Handle<Object> Interaction, climateHistogram;
  std::vector<Handle<Object>> climateRegions;  // named after their climate keys
  Handle<Object> aim, backBtn, idle, openAimBtn;
  Handle<Object> qianyanAni;  // the intro before aim, which the host's skip button ends
  std::function<Object&(Object& parent)> climateUI;  // makes the quiz's panel
  Handle<Object> UICanvas;
  Color color = Color::White();  // never used
  Handle<Object> upRightPanel;
  AnimatorStateInfo aimInfo;
  Handle<Animator> aimAnimator, introAnimator;
  Handle<Object> UI;  // the quiz's panel while it is open

  void OpenAimation();
  void CloseAnimation();
  void ChangeState(const std::string& stateName);
  void ShowInteractionModle();
  // Back from the quiz to the carousel.
  void CloseInteraction();
  void ShowClimateRegion(const std::string& regionName);

 protected:
  void OnShown() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  void Flash(Object& region);
  std::vector<Tween> flashes_;
  Vec3 chartScale_{1, 1, 1};
  Tween chartTween_;
  bool backWasShown_ = false;
  float ambient_ = 1;
};

// Forwards the carousel's centred card to the lesson: the title, the trigger and the region.
class UI_Control_ScrollManager : public Component {
 public:
  Handle<Text> title;
  Handle<UI_Control_ScrollFlow> scroll;
  Handle<Gavo_ClimateControl> climateControl;

  void MoveEnd(UI_Control_ScrollFlow_Item* item);

 protected:
  void OnShown() override;
  void OnBegin() override;

 private:
  Connection moved_;
};

}  // namespace geo

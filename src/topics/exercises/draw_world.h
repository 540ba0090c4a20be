#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class DrawLineTool;
class Image;
class Object;
class Scene;
class World;

// The draw-on-map panel of "SimpleDrawWorld": drawing is on while it is shown, with the
// toolbar; the explain button opens and closes the explanation, the reset button clears.
class Gavo_SpecialDrawWorld : public Component {
 public:
  Handle<Button> btn_Explain;
  std::string image_ExplainNormal = "Icons/help-circle", image_ExplainDown = "Icons/x";
  Handle<Object> explainPanel;
  Handle<DrawLineTool> drawTool;
  Handle<Object> toolControl;
  Handle<Button> back;
  bool showExplain = false;

  void ExlainBtnOnClickEvent();
  void BtnResetOnClickEvent();

 protected:
  void OnBegin() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void SetExplainIcon(bool open);
};

// Keeps a 2 : 1 map of `height` world units whole in its orthographic camera's view.
class FitMapToView : public Component {
 public:
  float width = 20, height = 10;  // world units of the map
  float margin = 1.3f;            // room around it, for the title and the toolbar

 protected:
  void OnLateFrame() override;
};

void BuildSimpleDrawWorld(Scene& scene);

}  // namespace geo

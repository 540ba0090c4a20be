#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Object;

// The planet's information panel: a strip of pictures from the body's picture bundle, and two
// tabs, the figures ("数据", `panel_Date`) and the introduction (`panel_Introduce`). The arrow
// folds it to the screen's edge and back.
class Globe_StarLoadDataControl : public Component {
 public:
  Handle<Object> content;       // holds the picture pages; the template puts in the first
  std::string item;             // the page template: a raw image
  Handle<Object> pointManager;  // the page indicator, shown once the pictures are in
  std::string path;             // the body key
  Handle<Button> btn_Date, btn_Introduce;
  Handle<Button> btn_Arrow;  // its first child is the arrow's image
  Handle<Object> panel_Date, panel_Introduce;
  Color spr_Down, spr_Normal;  // the faces of the chosen and the other tab
  bool showDataPanel = true;
  bool isShow = true;

  // "AssetBundles/Android/solarsystem/<path in lower case>/tex" under the streaming assets.
  std::string BundlePath() const;
  void UpBtnOnClickEvent();  // the tab switch
  void BtnShowOnClickEvent();

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnBegin() override;

 private:
  Routine LoadPictures();
  void SetArrow(float degrees);
};

// A text panel that slides out from the right: the probes, and a satellite's text.
class Globe_StarDetectorInfoControl : public Component {
 public:
  Handle<Button> btn_Arrow;  // its first child is the arrow's image
  bool isShow = true;

  void BtnShowOnClickEvent();

 protected:
  void OnShown() override;
  void OnHidden() override;
};

// Folds or unfolds a sliding panel; shared by both panels.
void FoldPanel(Component& panel, bool& isShow, Button* arrow);

}  // namespace geo

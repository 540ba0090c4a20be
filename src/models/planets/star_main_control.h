#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/json_fwd.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AroundCameraController;
class Button;
class Object;
class Text;

// The controller of a planet model: one body of the solar system (a planet, the Moon or the
// Sun, by its key `dataPath`) with its mode menu: the information panel ("StarInfo"), a size
// comparison with the earth ("Compare"), a cut-away ("Profile"), the cloudless surface
// ("ChangeMat", Venus), its moons or spacecraft ("Satellite") and the probes that went there
// ("DetectorInfo"). Choosing a mode's button again leaves the mode; every change of mode goes
// through Reset. The model has an AR view (on its picture) and a 3D view, in which the orbit
// rig of `Globe_CameraControl::instance` is put on the body.
//
// Texts come from "StarDataText" (member `dataPath`: "introduce", "starinfo", "detectortitle",
// "detector") and "SatelliteInfo" (`dataPath`, then the satellite's name: "title", "content");
// a missing body or name leaves its panel empty, with a log line.
class Globe_StarMainControl : public Component {
 public:
  // The canvas places the panels' slides suit, in units of a 1334 x 750 canvas.
  static constexpr float kPanelIn = -213.5f, kPanelOut = 215, kProbeOut = 213.5f;
  static constexpr float kMenuIn = 70, kMenuOut = -70;
  static constexpr float kSlide = 0.6f, kShortSlide = 0.5f, kSatelliteDelay = 0.2f;

  Handle<Object> starBackgroud;       // the 3D view's stars
  Vec3 scale{1, 1, 1}, pos{0, 0, 0};  // the model's local scale and place, once the rig exists
  std::string dataPath;
  bool isNormalModle = false;         // the 3D view is shown
  Handle<Object> outLine;             // marks the chosen mode button
  Handle<Object> satelliteOutLine;    // marks the chosen satellite button
  Handle<Object> tags_Canvas;         // the body's label canvas, optional
  Handle<Button> btn_AR, btn_Normal;  // the views; the chosen one opaque
  Handle<Object> slider_Speed;
  std::array<std::string, 4> infoText;  // introduce, starinfo, detectortitle, detector
  // Mode buttons in menu order: 0 info, 1 compare, 2 profile, 3 satellites or probes, 4 probes
  // when the body has satellites.
  std::vector<Handle<Button>> btns;
  std::vector<Handle<Button>> satelliteBtns;
  std::string selectModel;       // the current mode; empty for none
  Handle<Object> starInfoPanel;  // carries Globe_StarLoadDataControl
  Handle<Object> detectorPanel;  // carries Globe_StarDetectorInfoControl
  Handle<Object> mainMenuPanel, satelliteMenuPanel;
  // Carries Globe_StarDetectorInfoControl; child 0 holds the title, "ScreenView/DetectorContent"
  // the content.
  Handle<Object> satelliteInfoPanel;
  Handle<Text> title;
  std::string titleText;       // the title while no mode is chosen
  float satelliteUIMoveX = 0;  // the satellite menu's anchored x while shown
  Handle<Object> starNormal, starProfile, starCompare, detector;
  std::vector<Handle<Object>> satellites;
  Handle<AroundCameraController> cameraControl;
  float timer = 1;              // the compare mode's 1-second camera move; 1 when still
  float distance = 0, now = 0;  // that move's start and end distance

  Globe_StarMainControl();
  ~Globe_StarMainControl() override;

  const Json& satelliteData() const;

  void NormalModel();
  void ARModel();
  void BtnInfoClickEvent();
  void BtnCompareClickEvent();
  void BtnProfileClickEvent();
  void BtnChangeMat();
  void BtnSatelliteClickEvent();
  void BtnSatelliteReturnClickEvent();
  void BtnDetectorClickEvent();
  void SelectSatellite(int index);
  void SatelliteSetOutLine(Object& button);
  void LoadSatelliteInfo(const std::string& name);
  static void ChangeBtnOnClickEvent(Object& target);
  void SetTitleContent(const std::string& text);
  void Reset();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void ReadTexts();
  void FillPanels();  // the texts into the info and probe panels
  void EnableMenu(bool on);
  void Mark(size_t index);
  void SetModeContent(bool shown_body);
  // Slides a panel's anchored x, then runs `done` (when the panel still exists).
  void SlideX(Object& panel, float x, float seconds, std::function<void()> done = {});
  void SlideY(Object& panel, float y, float seconds, std::function<void()> done = {});
  void ShowPanel(Object& panel);

  std::unique_ptr<Json> satellite_data_;
  std::string title_before_;  // the host's title before this body took it, put back on hiding
  std::string title_now_;     // the mode's title
};

}  // namespace geo

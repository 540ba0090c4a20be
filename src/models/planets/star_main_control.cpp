/*
 * Runs one body's mode menu, its panels and its switch between the AR picture and the 3D view.
 * OnBegin loads the texts, places the model and picks the first view; from then on a mode button's
 * handler checks whether its mode is already on, goes through Reset, and sets selectModel, the
 * title and the objects to show. selectModel ties the parts together: slide callbacks read it to
 * decide whether a panel may be hidden, and SetTitleContent reads it to choose the title. Slides
 * and delays finish later as tweens, so their callbacks hold handles and test them first.
 */
#include "models/planets/star_main_control.h"

#include "models/host/model_manager.h"
#include "models/host/resource_load.h"
#include "models/planets/planet_bodies.h"
#include "models/planets/star_panels.h"
#include "models/planets/star_parts.h"
#include "models/rig/around_camera_controller.h"
#include "models/rig/rig_controls.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/motion/clock.h"
#include "platform/motion/tween.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

constexpr Vec3 kRigAngles{6, 0, 0};  // the rig looks a little down onto the body
constexpr float kARScale = 2, kARTagScale = 0.5f;

void SetShown(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Changes the alpha and keeps the face's own colour, so the two view buttons can trade 0 and 1
// without losing their tint.
void SetFace(const Handle<Button>& button, float alpha) {
  if (!button) return;
  if (auto* face = button->object().Get<Image>()) face->SetColor(face->color.WithAlpha(alpha));
}

// Gives back a JSON object in all cases, so callers can look up members without a test. A missing
// resource yields an empty object silently; text that does not parse, or whose top level is not an
// object, yields one with a warning.
Json ReadJson(const char* path) {
  auto text = ReadResource<TextAsset>(path);
  if (!text) return Json::object();
  auto parsed = ParseJson(text->text);
  if (!parsed || !parsed->is_object()) {
    Log::Warning("the text resource {} is damaged", path);
    return Json::object();
  }
  return std::move(*parsed);
}

Globe_CameraControl* Views() { return Globe_CameraControl::instance.get(); }

}  // namespace

// Both are defined here because the header sees Json as a forward declaration, and the unique_ptr
// needs the full type to delete it.
Globe_StarMainControl::Globe_StarMainControl() = default;
Globe_StarMainControl::~Globe_StarMainControl() = default;

// Before OnCreate there is no data object yet; a shared empty one is returned then, so the
// reference is still valid.
const Json& Globe_StarMainControl::satelliteData() const {
  static const Json kEmpty = Json::object();
  return satellite_data_ ? *satellite_data_ : kEmpty;
}

void Globe_StarMainControl::OnCreate() { satellite_data_ = std::make_unique<Json>(Json::object()); }

void Globe_StarMainControl::OnBegin() {
  Object* parent = object().parent();
  if (!ModelManager::Instance() && parent) parent->transform().SetLocalScale(kARScale);
  if (tags_Canvas) tags_Canvas->transform().SetLocalScale(kARTagScale);
  ReadTexts();
  *satellite_data_ = ReadJson(kSatelliteInfo);
  // scale and pos have to be applied before the view is chosen below, since NormalModel puts the
  // rig at the position the model has by then.
  if (Object* center = world().FindObject("CameraCenter")) {
    cameraControl = center->Get<AroundCameraController>();
    transform().SetLocalScale(scale);
    transform().SetLocalPosition(pos);
  }
  // The host's title must be saved before the next call overwrites it; OnHidden puts it back.
  if (title) title_before_ = title->text;
  SetTitleContent("");
  // The model viewer has no camera picture: its planets open in the 3D view. On a picture, the
  // AR view comes first.
  if (ModelManager::Instance()) {
    NormalModel();
  } else {
    ARModel();
  }
}

void Globe_StarMainControl::ReadTexts() {
  const Json texts = ReadJson(kStarDataText);
  // body refers into texts, so texts must stay a named local until the strings have been taken
  // out.
  const Json& body = Member(texts, dataPath);
  if (!body.is_object()) {
    Log::Warning("{} has no entry \"{}\": its panels stay empty", kStarDataText, dataPath);
    return;
  }
  infoText = {StringAt(body, "introduce"), StringAt(body, "starinfo"),
              StringAt(body, "detectortitle"), StringAt(body, "detector")};
  FillPanels();
}

namespace {

void SetTextAt(const Handle<Object>& panel, std::string_view path, const std::string& text) {
  if (!panel) return;
  Object* at = panel->Find(path);
  Text* words = at ? at->GetInChildren<Text>(true) : nullptr;
  if (words) words->SetText(text);
}

}  // namespace

void Globe_StarMainControl::FillPanels() {
  SetTextAt(starInfoPanel, "panel_Introduce", infoText[0]);
  SetTextAt(starInfoPanel, "panel_Date", infoText[1]);
  // The heading is found as the panel's first child, not by name, so that child must keep its
  // place in the template.
  if (detectorPanel && detectorPanel->childCount() > 0) {
    if (Text* heading = detectorPanel->child(0).GetInChildren<Text>(true))
      heading->SetText(infoText[2]);
  }
  SetTextAt(detectorPanel, "ScreenView/DetectorContent", infoText[3]);
}

// Moves the camera distance evenly over one second. With distance 10, now 30 and timer at 0.25,
// the target is 10 + 20 × 0.25 = 15. The last step may push timer to 1.02, say; the clamp makes it
// land on 30, and the next frame returns at once.
void Globe_StarMainControl::OnFrame() {
  if (timer >= 1) return;
  timer += world().clock().delta();
  if (cameraControl)
    cameraControl->targetDistance = distance + (now - distance) * std::min(timer, 1.f);
}

// isNormalModle is false until NormalModel has run, so a showing before OnBegin, or one in the AR
// view, leaves the title and the cameras alone.
void Globe_StarMainControl::OnShown() {
  // Shown again (back from the Moon, or from the solar system): the rig draws and the title is
  // this body's once more.
  if (!isNormalModle) return;
  if (Globe_CameraControl* views = Views()) views->SetArCameraOn(false);
  if (title) title_before_ = title->text;
  // A mode that was on before hiding gets its stored title back; without one, SetTitleContent
  // falls back to titleText.
  SetTitleContent(selectModel.empty() ? "" : title_now_);
}

void Globe_StarMainControl::OnHidden() {
  // Back in the model viewer's solar system, its own camera draws again, under its own title.
  if (Globe_CameraControl* views = Views()) views->SetArCameraOn(true);
  if (title && !title_before_.empty()) title->SetText(title_before_);
}

void Globe_StarMainControl::NormalModel() {
  // The parent's scale is set before the rig is placed, because the model's world position depends
  // on it: a local x of 3 lies 6 from the parent at scale 2, but 3 at scale 1.
  if (Object* parent = object().parent()) parent->transform().SetLocalScale(1);
  if (tags_Canvas) tags_Canvas->transform().SetLocalScale(1);
  Globe_CameraControl* views = Views();
  if (views) views->CameraControl(false);
  SetShown(starBackgroud, true);
  if (views && views->normalCamera) {
    Object& rig = *views->normalCamera;
    rig.transform().SetPosition(transform().position());
    rig.transform().SetEulerAngles(kRigAngles);
    if (auto* around = rig.Get<AroundCameraController>()) {
      around->LoadData(dataPath);
      around->ResetCameraPos();
    }
    if (rig.childCount() > 0) rig.child(0).SetActive(true);
  }
  SetFace(btn_AR, 0);
  SetFace(btn_Normal, 1);
  isNormalModle = true;
  // Switching views keeps the mode, so a comparison that is on replays its move between the
  // distances stored by BtnCompareClickEvent.
  if (selectModel == "Compare") timer = 0;
}

// The counterpart of NormalModel. It leaves selectModel and the rig's place alone, so a mode
// chosen in one view is still on in the other.
void Globe_StarMainControl::ARModel() {
  if (Object* parent = object().parent()) parent->transform().SetLocalScale(kARScale);
  if (tags_Canvas) tags_Canvas->transform().SetLocalScale(kARTagScale);
  Globe_CameraControl* views = Views();
  if (views) views->CameraControl(true);
  SetShown(starBackgroud, false);
  if (views && views->normalCamera && views->normalCamera->childCount() > 0) {
    views->normalCamera->child(0).SetActive(false);
  }
  SetFace(btn_AR, 1);
  SetFace(btn_Normal, 0);
  isNormalModle = false;
}

// Handlers that slide a panel in lock the menu first and unlock it when the slide ends. A path
// that starts no slide has to unlock it itself, or the buttons stay disabled.
void Globe_StarMainControl::EnableMenu(bool on) {
  for (const Handle<Button>& button : btns) {
    if (button) button->SetEnabled(on);
  }
}

// An index past the end or an empty button leaves the outline as Reset left it, hidden. The
// offsets are zeroed after the change of parent, so its place under the previous button does not
// carry over.
void Globe_StarMainControl::Mark(size_t index) {
  if (!outLine || index >= btns.size() || !btns[index]) return;
  outLine->SetParent(&btns[index]->object());
  outLine->SetAsFirstSibling();  // under the label
  if (outLine->rect()) outLine->rect()->anchoredPosition = {0, 0};
  outLine->transform().SetLocalPosition({0, 0, 0});
  outLine->SetActive(true);
}

// The tween takes both coordinates, so y is read once at the start and held; a panel without a
// rect uses 0. A SlideY running on the same panel would compete with it.
void Globe_StarMainControl::SlideX(Object& panel, float x, float seconds,
                                   std::function<void()> done) {
  const float y = panel.rect() ? panel.rect()->anchoredPosition.y : 0;
  Tween tween = AnchorPosTo(panel, {x, y}, seconds);
  if (done) tween.OnComplete(std::move(done));
}

void Globe_StarMainControl::SlideY(Object& panel, float y, float seconds,
                                   std::function<void()> done) {
  const float x = panel.rect() ? panel.rect()->anchoredPosition.x : 0;
  Tween tween = AnchorPosTo(panel, {x, y}, seconds);
  if (done) tween.OnComplete(std::move(done));
}

// A panel that Reset is still sliding out is already active; the slide that follows this call
// brings it back in.
void Globe_StarMainControl::ShowPanel(Object& panel) {
  if (!panel.activeSelf()) panel.SetActive(true);
}

void Globe_StarMainControl::SetModeContent(bool shown_body) {
  SetShown(starNormal, shown_body);
  SetShown(slider_Speed, shown_body);
}

void Globe_StarMainControl::BtnInfoClickEvent() {
  // The mode is read before Reset, which clears selectModel; read afterwards, a second click would
  // open the panel again instead of leaving the mode.
  const bool was = selectModel == "StarInfo";
  Reset();
  if (was) return;
  EnableMenu(false);
  Mark(0);
  selectModel = "StarInfo";
  SetTitleContent(titleText + " · 信息");
  Handle<Globe_StarMainControl> self = this;
  if (!starInfoPanel) return EnableMenu(true);
  ShowPanel(*starInfoPanel);
  SlideX(*starInfoPanel, kPanelIn, kSlide, [self] {
    if (self) self->EnableMenu(true);
  });
}

void Globe_StarMainControl::BtnCompareClickEvent() {
  if (selectModel == "Compare") {
    timer = 1;  // the camera stays where the move has brought it
    Reset();
    return;
  }
  Reset();
  Mark(1);
  selectModel = "Compare";
  SetTitleContent(titleText + " · 大小对比");
  SetShown(starCompare, true);
  SetModeContent(false);
  if (cameraControl) {
    // The move starts from the current camera target, not from a fixed default. Reset does not
    // restore targetDistance, so entering again after a full move gives equal ends and no travel,
    // unless something else has changed it.
    distance = cameraControl->targetDistance;
    now = cameraControl->compareDistance;
  }
  timer = 0;
}

void Globe_StarMainControl::BtnProfileClickEvent() {
  const bool was = selectModel == "Profile";
  Reset();
  if (was) return;
  Mark(2);
  selectModel = "Profile";
  SetTitleContent(titleText + " · 内部结构");
  SetShown(starProfile, true);
  SetModeContent(false);
}

// Does not call SetModeContent(false), unlike the comparison and the cut-away: this mode works on
// starNormal itself, which must stay visible. The VenusReset call in Reset ends it.
void Globe_StarMainControl::BtnChangeMat() {
  const bool was = selectModel == "ChangeMat";
  Reset();
  if (was) return;
  SetShown(outLine, false);
  if (starNormal) {
    if (auto* venus = starNormal->Get<Globe_StarVenusControl>()) venus->RemoveCloud();
  }
  selectModel = "ChangeMat";
  SetTitleContent(titleText + " · 云层下的地表（示意）");
}

void Globe_StarMainControl::BtnSatelliteClickEvent() {
  // A second click needs more than Reset, since both menus and the satellite's text panel have to
  // slide back.
  if (selectModel == "Satellite") {
    BtnSatelliteReturnClickEvent();
    return;
  }
  Reset();
  EnableMenu(false);
  Mark(3);
  selectModel = "Satellite";
  SetTitleContent(titleText + (dataPath == "Sun" ? " · 太阳探测卫星" : " · 卫星"));
  Handle<Globe_StarMainControl> self = this;
  if (mainMenuPanel) {
    SlideY(*mainMenuPanel, kMenuOut, kSlide, [self] {
      if (self) self->EnableMenu(true);
    });
  } else {
    EnableMenu(true);
  }
  if (satelliteMenuPanel) {
    Handle<Object> menu = satelliteMenuPanel;
    const float x = satelliteUIMoveX;
    Tween::Delay(kSatelliteDelay, [self, menu, x] {
      if (self && menu) self->SlideX(*menu, x, kSlide);
    });
  }
  SelectSatellite(0);
  SetModeContent(false);
  if (!satelliteBtns.empty() && satelliteBtns[0]) SatelliteSetOutLine(satelliteBtns[0]->object());
  if (!satelliteBtns.empty() && satelliteBtns[0]) {
    // The button object's name is the key into the satellite texts, so a renamed button needs the
    // same change in the data.
    LoadSatelliteInfo(satelliteBtns[0]->object().name);
  }
}

// Reset does not touch the satellite menu, its outline or its text panel, so they are put away
// here. The main menu is back in place 0.2 + 0.6 = 0.8 seconds after the click.
void Globe_StarMainControl::BtnSatelliteReturnClickEvent() {
  Reset();
  SetShown(satelliteOutLine, false);
  Handle<Globe_StarMainControl> self = this;
  if (mainMenuPanel) {
    Handle<Object> menu = mainMenuPanel;
    Tween::Delay(kSatelliteDelay, [self, menu] {
      if (!self || !menu) return;
      self->SlideY(*menu, kMenuIn, kSlide, [self] {
        if (self) self->EnableMenu(true);
      });
    });
  }
  // The hidden place mirrors the shown one: with satelliteUIMoveX at 60 the menu slides to -60.
  if (satelliteMenuPanel) SlideX(*satelliteMenuPanel, -satelliteUIMoveX, kSlide);
  if (!satelliteInfoPanel) return;
  auto* info = satelliteInfoPanel->Get<Globe_StarDetectorInfoControl>();
  if (info && info->isShow && satelliteInfoPanel->activeSelf()) {
    Handle<Object> panel = satelliteInfoPanel;
    SlideX(*satelliteInfoPanel, kProbeOut, kSlide, [self, panel] {
      // A satellite chosen again meanwhile keeps its panel.
      if (self && panel && self->selectModel != "Satellite") panel->SetActive(false);
    });
  } else {
    satelliteInfoPanel->SetActive(false);
  }
}

void Globe_StarMainControl::BtnDetectorClickEvent() {
  const bool was = selectModel == "DetectorInfo";
  Reset();
  if (was) return;
  EnableMenu(false);
  // Without a satellite button the probes sit at index 3, otherwise at 4: Venus marks 3, Mars
  // marks 4. The Sun marks 4 too, because its spacecraft take the satellite slot.
  const bool no_moons = dataPath == "Mercury" || dataPath == "Venus" || dataPath == "Moon";
  Mark(no_moons ? 3 : 4);
  selectModel = "DetectorInfo";
  SetTitleContent(titleText + " · 探测历程");
  Handle<Globe_StarMainControl> self = this;
  if (detectorPanel) {
    ShowPanel(*detectorPanel);
    SlideX(*detectorPanel, kPanelIn, kSlide, [self] {
      if (self) self->EnableMenu(true);
    });
  } else {
    EnableMenu(true);
  }
  SetShown(detector, true);
  SetModeContent(false);
}

// An index outside the list hides all satellites and shows none, without an error.
void Globe_StarMainControl::SelectSatellite(int index) {
  for (const Handle<Object>& satellite : satellites) SetShown(satellite, false);
  if (index >= 0 && index < static_cast<int>(satellites.size())) SetShown(satellites[index], true);
}

void Globe_StarMainControl::SatelliteSetOutLine(Object& button) {
  if (!satelliteOutLine) return;
  satelliteOutLine->SetParent(&button);
  satelliteOutLine->SetAsFirstSibling();
  if (satelliteOutLine->rect()) satelliteOutLine->rect()->anchoredPosition = {0, 0};
  satelliteOutLine->SetActive(true);
}

void Globe_StarMainControl::LoadSatelliteInfo(const std::string& name) {
  if (!satelliteInfoPanel) return;
  ShowPanel(*satelliteInfoPanel);
  Handle<Globe_StarMainControl> self = this;
  SlideX(*satelliteInfoPanel, kPanelIn, kSlide, [self] {
    if (self) self->EnableMenu(true);
  });
  // entry refers into the controller's own data, so it stays valid here. A missing name is logged
  // but does not return: the texts are still written below, so the previous satellite's words do
  // not stay.
  const Json& entry = Member(Member(satelliteData(), dataPath), name);
  if (!entry.is_object()) {
    Log::Warning("{} has no entry \"{}\" / \"{}\"", kSatelliteInfo, dataPath, name);
  }
  if (satelliteInfoPanel->childCount() > 0) {
    if (auto* heading = satelliteInfoPanel->child(0).GetInChildren<Text>(true)) {
      heading->SetText(StringAt(entry, "title"));
    }
  }
  if (Object* words = satelliteInfoPanel->Find("ScreenView/DetectorContent")) {
    if (auto* text = words->GetInChildren<Text>(true)) text->SetText(StringAt(entry, "content"));
  }
}

void Globe_StarMainControl::ChangeBtnOnClickEvent(Object& target) { target.SetAsLastSibling(); }

// With selectModel empty, titleText is shown whatever the text is. A handler must therefore set
// selectModel before calling this, and Reset must clear it first.
void Globe_StarMainControl::SetTitleContent(const std::string& text) {
  title_now_ = text;
  if (title) title->SetText(selectModel.empty() ? titleText : text);
}

// Returns to the state without a mode. The slides started here end after the calling handler has
// set its new mode, so their callbacks compare against the mode current at that time.
void Globe_StarMainControl::Reset() {
  selectModel.clear();
  SetShown(outLine, false);
  Handle<Globe_StarMainControl> self = this;
  if (starInfoPanel) {
    auto* info = starInfoPanel->Get<Globe_StarLoadDataControl>();
    // isShow is false when the arrow has folded the panel: it is already at the edge, so it is
    // hidden at once instead of slid out.
    if (info && info->isShow && starInfoPanel->activeSelf()) {
      Handle<Object> panel = starInfoPanel;
      SlideX(*starInfoPanel, kPanelOut, kShortSlide, [self, panel] {
        if (!self) return;
        self->EnableMenu(true);
        // When the mode is left and chosen again within the half second of this slide, selectModel
        // is "StarInfo" once more and the reopened panel must not be hidden.
        if (panel && self->selectModel != "StarInfo") panel->SetActive(false);
      });
    } else {
      starInfoPanel->SetActive(false);
    }
  }
  if (detectorPanel) {
    auto* probes = detectorPanel->Get<Globe_StarDetectorInfoControl>();
    if (probes && probes->isShow && detectorPanel->activeSelf()) {
      Handle<Object> panel = detectorPanel;
      SlideX(*detectorPanel, kProbeOut, kSlide, [self, panel] {
        if (!self) return;
        self->EnableMenu(true);
        if (panel && self->selectModel != "DetectorInfo") panel->SetActive(false);
      });
    } else {
      detectorPanel->SetActive(false);
    }
  }
  SetShown(starProfile, false);
  SetShown(starCompare, false);
  SetShown(detector, false);
  SetModeContent(true);
  if (starNormal) {
    if (auto* venus = starNormal->Get<Globe_StarVenusControl>()) venus->VenusReset();
  }
  for (const Handle<Object>& satellite : satellites) SetShown(satellite, false);
  // Undoes any turning of the rig, so the next mode starts from the same tilt; its position is not
  // changed here.
  if (Globe_CameraControl* views = Views(); views && views->normalCamera) {
    views->normalCamera->transform().SetEulerAngles(kRigAngles);
  }
  SetTitleContent("");
}

}  // namespace geo

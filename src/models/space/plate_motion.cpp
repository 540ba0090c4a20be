/*
 * Keeps two videos and a vertical time bar in step. While autoFollow is on, each frame places the
 * bar by the player's position. A press turns following off and pauses both videos, each drag
 * event seeks them to the bar's place, and a release lets the bar follow again. Labels are read
 * back from the bar's y through the table, so they also change during a drag. The two panels
 * replace each other in a chain: the end of one slide starts the next.
 */
#include "models/space/plate_motion.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/path_info.h"
#include "foundation/kit/ui_geometry.h"
#include "models/space/satellites.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

constexpr float kSlide = 1;      // seconds of a panel's slide
constexpr float kScreen = 0.5f;  // seconds of a screen's change
constexpr float kResume = 0.1f;  // seconds after a release before the videos go on

float PointerY(World& world) {
  Input& input = world.input();
  return input.touchCount() > 0 ? input.GetTouch(0).position.y : input.mousePosition().y;
}

void SetAnchoredY(Object& object, float y) {
  if (object.rect()) object.rect()->anchoredPosition = {0, y};
}

float AnchoredY(const Object& object) {
  return object.rect() ? object.rect()->anchoredPosition.y : 0;
}

void SetButtonsOf(Handle<Button>& button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

// y is 0 at the top and falls to -barLength. With barLength 250, 40,000 ms of 100,000 gives -100.
// A length of 0 gives the top instead of a division by zero.
float PlateBar::YAt(float ms, float length_ms) const {
  return length_ms > 0 ? -std::clamp(ms / length_ms, 0.f, 1.f) * barLength : 0;
}

// Takes y by its size, so the sign does not matter: -100 on a bar of 250 is 0.4, or 40,000 ms of
// 100,000. It does not clamp; callers pass a y already on the bar.
float PlateBar::MsAt(float y, float length_ms) const {
  return barLength > 0 ? std::abs(y) / barLength * length_ms : 0;
}

// From y = -100, a finger 50 pixels down (travel -50) at 0.5 units a pixel gives -125; 400 pixels
// up would give +100 and is held at 0.
float PlateBar::Dragged(float y, float travel_pixels, float units_per_pixel) const {
  return -std::abs(std::clamp(y + travel_pixels * units_per_pixel, -barLength, 0.f));
}

std::string PlateVideoPath(const std::string& file) {
  return PathInfo::streamingAssetPath() + "/Movies/Spaces/PlateMotion/" + file;
}

// Null means no usable table, whether the text is absent or fails to parse. Callers test for it
// and go on without labels or chart.
std::shared_ptr<const GeologicTime> LoadGeologicTime() {
  auto text = LoadResourceText("Text/GeologicTime");
  if (!text) {
    Log::Warning("Text/GeologicTime: missing; the time bar has no labels");
    return nullptr;
  }
  auto table = ParseGeologicTime(*text);
  if (!table) {
    Log::Warning("Text/GeologicTime: {}", table.error());
    return nullptr;
  }
  return std::make_shared<const GeologicTime>(std::move(*table));
}

// The listeners capture a Handle and test it, since a click may come after the component is gone.
// A table set beforehand is kept.
void Globe_PlateMotionControl::OnCreate() {
  Handle<Globe_PlateMotionControl> self = this;
  if (btn_SimpleControl)
    btn_SimpleControl->onClick.Add([self] {
      if (self) self->SimplePanelControlEvent(false);
    });
  if (btn_DetailedControl)
    btn_DetailedControl->onClick.Add([self] {
      if (self) self->DetailedPanelControlEvent();
    });
  if (!table) table = LoadGeologicTime();
}

void Globe_PlateMotionControl::OnBegin() {
  // At the video's start, where the following puts it from the first frame.
  if (simpleBar) SetAnchoredY(*simpleBar, 0);
}

void Globe_PlateMotionControl::OnFrame() {
  // The length test also guards the division for speed below.
  if (mediaPlayer && autoFollow && mediaPlayer->lengthMs() > 0) {
    mediaLength = static_cast<float>(mediaPlayer->lengthMs());
    nowProgress = static_cast<float>(mediaPlayer->positionMs());
    speed = bar.barLength / mediaLength;
    if (simpleBar) SetAnchoredY(*simpleBar, -speed * nowProgress);
  }
  // Only one bar writes the labels. While the detailed panel is in use its own control calls
  // UpdateLabels, and this bar would overwrite that.
  if (simpleBar && !showDetailedPanel) UpdateLabels(AnchoredY(*simpleBar));
  // A press on the sphere turns it into the flat screen.
  Input& input = world().input();
  // The interface is asked first, so that a press on a button or a panel does not also reach the
  // sphere behind it.
  if (input.GetMouseButtonDown(0) && !world().Service<UiSystem>().Raycast(input.mousePosition())) {
    if (Camera* camera = Camera::main()) {
      auto hit = Physics::Raycast(world(), camera->ScreenPointToRay(input.mousePosition()), 1000);
      if (hit && hit->collider && hit->collider->object().name == "Ground") ChangeMovieObj(false);
    }
  }
}

void Globe_PlateMotionControl::OnHidden() {
  // Leaving the module leaves nothing playing.
  PauseBoth();
}

// `along` must be the bar that y was measured on: -125 is halfway down a bar of 250 but less than
// halfway down one of 318.
void Globe_PlateMotionControl::UpdateLabels(float y, const PlateBar& along) {
  if (!table || !mediaPlayer) return;
  // Until a frame has read the player's length, the table's own length in seconds stands in for
  // it, times 1000 for milliseconds.
  const float length = mediaLength > 0 ? mediaLength : static_cast<float>(table->length() * 1000);
  const double second = along.MsAt(y, length) / 1000.0;
  // To 10,000 years: the bar's floats would otherwise never sit on a boundary of the table.
  const double ma = std::round(table->MaAt(second) * 100) / 100;
  const EonEra names = EonEraAt(*table, ma);
  if (!names.eon.empty()) {
    if (zhou_Text) zhou_Text->SetText(names.eon);
    if (dai_Text) dai_Text->SetText(names.era);
  }
  // The shown time is rounded more coarsely than the one used for the names, to 0.1 Ma: 65.97
  // gives the names of 65.97 but reads as 66.
  const std::string when = MaText(std::round(ma * 10) / 10);
  if (time_Text) time_Text->SetText(when);
  if (detail_Text) detail_Text->SetText(when);
}

// Keeps the finger's and the bar's starting places. Each drag event is measured from these and not
// from the event before, so rounding does not add up.
void Globe_PlateMotionControl::PointerDown() {
  originY = PointerY(world());
  if (simpleBar) {
    barSpeed = UnitsPerPixel(*simpleBar);
    nowSimBarPos = oldSimBarPos = Vec3(simpleBar->rect()->anchoredPosition, 0);
  }
  // With following left on, the next frame would pull the bar back to the player's position.
  autoFollow = false;
  PauseBoth();
}

// Runs on each drag event. nowSimBarPos stays at the place of the press throughout, and OnFrame
// renews the labels from the moved bar.
void Globe_PlateMotionControl::PointEnterEvent() {
  if (!simpleBar || !mediaPlayer) return;
  nowY = PointerY(world());
  const float y = bar.Dragged(nowSimBarPos.y, nowY - originY, barSpeed);
  SetAnchoredY(*simpleBar, y);
  const float t = bar.MsAt(y, static_cast<float>(mediaPlayer->lengthMs()));
  SeekBoth(t);
  nowProgress = t;
}

void Globe_PlateMotionControl::PointUpEvent() {
  if (!simpleBar || !mediaPlayer) return;
  nowSimBarPos = Vec3(simpleBar->rect()->anchoredPosition, 0);
  nowProgress = bar.MsAt(nowSimBarPos.y, static_cast<float>(mediaPlayer->lengthMs()));
  autoFollow = true;
  // isPlay holds the pupil's choice, not the player's state: the press has paused the videos in
  // either case, so the player could not tell whether to go on.
  if (isPlay) {
    Handle<Globe_PlateMotionControl> self = this;
    Tween::Delay(kResume, [self] {
      if (!self) return;
      self->PlayBoth();
      self->SetPlayFace(true);
    });
  }
}

// Goes by what the player is doing and not by isPlay. A panel slide pauses the videos but leaves
// isPlay true, and one press must then start them.
void Globe_PlateMotionControl::MovieControl() {
  if (mediaPlayer && mediaPlayer->isPlaying()) {
    isPlay = false;
    PauseBoth();
    SetPlayFace(false);
  } else {
    isPlay = true;
    PlayBoth();
    SetPlayFace(true);
  }
}

Handle<Object> Globe_PlateMotionControl::flatScreen() const { return panelMovie; }

void Globe_PlateMotionControl::ChangeMovieObj(bool sphere) {
  if (!canShow || !sphereMovie || !panelMovie) return;
  // Nothing to do when the wanted form is already the one shown.
  if (sphere == sphereMovie->activeSelf() && sphere != panelMovie->activeSelf()) return;
  // Refuses another change until the shrinking is done; otherwise its completion could switch off
  // the object that a second call had just begun to grow.
  canShow = false;
  Handle<Globe_PlateMotionControl> self = this;
  Object& grow = sphere ? *sphereMovie : *panelMovie;
  Object& shrink = sphere ? *panelMovie : *sphereMovie;
  Handle<Object> shrinking = &shrink;
  // Switched on before it grows, while the other is switched off only once it has shrunk to
  // nothing.
  grow.SetActive(true);
  Tween::ScaleTo(grow.transform(), Vec3(sphere ? sphereScale : 1.f), kScreen);
  Tween::ScaleTo(shrink.transform(), Vec3(0), kScreen).OnComplete([self, shrinking] {
    if (shrinking) shrinking->SetActive(false);
    if (self) self->canShow = true;
  });
}

// With false, the simple panel slides out and the end of its slide opens the detailed one, so the
// change takes two slides of kSlide. With true, it slides in and its button and drag area work
// again at the end.
void Globe_PlateMotionControl::SimplePanelControlEvent(bool show) {
  SetButtonsOf(btn_SimpleControl, false);
  if (triggerPanel_Detailed) triggerPanel_Detailed->SetActive(false);
  if (triggerPanel_Simple) triggerPanel_Simple->SetActive(false);
  PauseBoth();
  Handle<Globe_PlateMotionControl> self = this;
  if (simplePanel) {
    AnchorPosTo(*simplePanel, {show ? simpleShownX : simpleHiddenX, simpleY}, kSlide)
        .OnComplete([self, show] {
          if (!self) return;
          if (show) {
            SetButtonsOf(self->btn_SimpleControl, true);
            if (self->triggerPanel_Simple) self->triggerPanel_Simple->SetActive(true);
          } else {
            self->DetailedPanelControlEvent();
          }
        });
  }
  // The flat screen moves together with the simple panel. It keeps its 2:1 shape, 520 × 260 or 380
  // × 190, and goes left to make room for the wider panel.
  if (panelMovie) {
    AnchorPosTo(*panelMovie, show ? flatBySimple : flatByDetailed, kSlide);
    SizeTo(*panelMovie, show ? flatSizeSimple : flatSizeDetailed, kSlide);
  }
  // The end of a slide does not start the videos again, so the button has to offer play.
  SetPlayFace(false);
}

// A toggle. Opening ends by enabling this panel's button and drag area; closing ends by calling
// SimplePanelControlEvent(true).
void Globe_PlateMotionControl::DetailedPanelControlEvent() {
  SetButtonsOf(btn_DetailedControl, false);
  PauseBoth();
  const bool was_shown = showDetailedPanel;
  // Changes as the slide starts, so the labels pass to the other bar at once. The completion needs
  // the earlier value, hence was_shown.
  showDetailedPanel = !showDetailedPanel;
  Handle<Globe_PlateMotionControl> self = this;
  if (detailedPanel) {
    AnchorPosTo(*detailedPanel, {was_shown ? detailedHiddenX : detailedShownX, detailedY}, kSlide)
        .OnComplete([self, was_shown] {
          if (!self) return;
          if (was_shown) {
            self->SimplePanelControlEvent(true);
          } else {
            SetButtonsOf(self->btn_DetailedControl, true);
            if (self->triggerPanel_Simple) self->triggerPanel_Simple->SetActive(false);
            if (self->triggerPanel_Detailed) self->triggerPanel_Detailed->SetActive(true);
          }
        });
  }
  SetPlayFace(false);
}

// The icon shows what a press will do, so playing shows the pause image. isPlay is not touched.
void Globe_PlateMotionControl::SetPlayFace(bool playing) {
  if (!btn_MovieControl) return;
  if (Object* icon = btn_MovieControl->Find("icon")) {
    if (auto* image = icon->Get<Image>()) image->source.path = playing ? image_Pause : image_Play;
  }
}

void Globe_PlateMotionControl::PauseBoth() {
  if (mediaPlayer) mediaPlayer->Pause();
  if (animalMedia) animalMedia->Pause();
}

// Each player is tested by itself, so one failed video does not keep the other from playing.
void Globe_PlateMotionControl::PlayBoth() {
  if (mediaPlayer && !mediaPlayer->failed()) mediaPlayer->Play();
  if (animalMedia && !animalMedia->failed()) animalMedia->Play();
}

void Globe_PlateMotionControl::SeekBoth(float ms) {
  if (mediaPlayer) mediaPlayer->SeekTo(static_cast<std::int64_t>(ms));
  if (animalMedia) animalMedia->SeekTo(static_cast<std::int64_t>(ms));
}

void Globe_PlateMotionDetailedControl::OnFrame() {
  if (!progressBar) return;
  if (mediaPlayer && autoFollow && mediaPlayer->lengthMs() > 0) {
    mediaLength = static_cast<float>(mediaPlayer->lengthMs());
    nowProgress = static_cast<float>(mediaPlayer->positionMs());
    speed = bar.barLength / mediaLength;
    SetAnchoredY(*progressBar, -speed * nowProgress);
  }
  // Outside the branch above, so that the two mirrors also follow while a drag moves the bar.
  const float y = AnchoredY(*progressBar);
  if (barTwo) SetAnchoredY(*barTwo, y);
  if (barThree) SetAnchoredY(*barThree, y);
  // The main control's labels read the detailed bar while it is the one in use.
  if (mainControl && mainControl->showDetailedPanel) mainControl->UpdateLabels(y, bar);
}

void Globe_PlateMotionDetailedControl::PointerDown() {
  originY = PointerY(world());
  if (progressBar) {
    barSpeed = UnitsPerPixel(*progressBar);
    nowSimBarPos = oldSimBarPos = Vec3(progressBar->rect()->anchoredPosition, 0);
  }
  // Only this bar stops following. The main control's simple bar still follows the player, and so
  // keeps up with the seeks made here.
  autoFollow = false;
  if (mediaPlayer) mediaPlayer->Pause();
  if (animalMedia) animalMedia->Pause();
}

void Globe_PlateMotionDetailedControl::PointEnterEvent() {
  if (!progressBar || !mediaPlayer) return;
  nowY = PointerY(world());
  const float y = bar.Dragged(nowSimBarPos.y, nowY - originY, barSpeed);
  SetAnchoredY(*progressBar, y);
  const float t = bar.MsAt(y, static_cast<float>(mediaPlayer->lengthMs()));
  mediaPlayer->SeekTo(static_cast<std::int64_t>(t));
  if (animalMedia) animalMedia->SeekTo(static_cast<std::int64_t>(t));
}

void Globe_PlateMotionDetailedControl::PointUpEvent() {
  if (!progressBar || !mediaPlayer) return;
  nowSimBarPos = Vec3(progressBar->rect()->anchoredPosition, 0);
  nowProgress = bar.MsAt(nowSimBarPos.y, static_cast<float>(mediaPlayer->lengthMs()));
  if (!mainControl || !mainControl->isPlay) return;  // paused by the pupil: it stays so
  autoFollow = true;
  // The icon may still show play after a panel slide, so it is set to pause here as the videos
  // start.
  if (Object* button = mainControl->btn_MovieControl.get()) {
    if (Object* icon = button->Find("icon")) {
      if (auto* image = icon->Get<Image>()) image->source.path = mainControl->image_Pause;
    }
  }
  if (!mediaPlayer->failed()) mediaPlayer->Play();
  if (animalMedia && !animalMedia->failed()) animalMedia->Play();
}

}  // namespace geo

/*
 * Runs the earth module as a small state machine: bool flags name the view on screen, with
 * theClassOne for the main one. Methods such as Crust, Movie and Geography set the flags, switch
 * objects on or off and set the animators' "Hide" flag. OnFrame then derives the earth's collider,
 * dragging, the captions and the hint from those flags, and passes presses on 3D objects to
 * PressOn. Return undoes whichever view the flags name, though the crust view is finished
 * separately by CrustResert. Space_EarthEvent holds thin forwarders to the controller and the
 * spacecraft, and Space_TagsController slides the crust labels in.
 */
#include "models/space/earth_in_space.h"

#include <algorithm>

#include "foundation/behaviours/drag_rotate.h"
#include "foundation/core/path_info.h"
#include "models/host/model_camera_controller.h"
#include "models/space/satellites.h"
#include "models/space/space_video_panel.h"
#include "models/space/spacecraft.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/clock.h"
#include "platform/motion/tween.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

constexpr float kTagSlide = 0.5f;     // seconds a label takes to come in
// Shorter than kTagSlide, so neighbouring labels overlap: each starts 0.15 s before the one ahead
// of it has settled.
constexpr float kTagStep = 0.35f;     // seconds between two labels
constexpr float kTagTravel = 60;      // units a label slides
constexpr float kCrustAside = 0.42f;  // world units the opened earth moves left

// Only sets the animator's flag. The object stays active until something else deactivates it,
// which matters because OnFrame tests activeSelf on the ring.
void SetHide(Handle<Animator>& animator, bool hide) {
  if (animator) animator->SetBool("Hide", hide);
}

void Show(Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Space_TagsController::OnShown() {
  if (!crustTags) return;
  tags.clear();
  rest_.clear();
  for (Object* child : crustTags->children()) {
    tags.push_back(child);
    // A child without a rect still gets a zero entry, because rest_ is read with the same index as
    // tags.
    rest_.push_back(child->rect() ? Vec3(child->rect()->anchoredPosition, 0) : Vec3(0));
  }
}

// Rewinds first, so that a repeated call plays the whole entrance again. Label i waits i × 0.35 s,
// then takes 0.5 s: the third one (i = 2) starts at 0.7 s and settles at 1.2 s.
void Space_TagsController::ShowCrustTags() {
  Rewind();
  for (size_t i = 0; i < tags.size(); ++i) {
    if (!tags[i] || !tags[i]->rect()) continue;
    Object& tag = *tags[i];
    const Vec2 rest{rest_[i].x, rest_[i].y};
    if (auto* group = tag.Get<CanvasGroup>()) {
      Tween::Float(group->life(), 0, 1, kTagSlide, [group](float a) {
        group->alpha = a;
      }).SetDelay(kTagStep * static_cast<float>(i));
    }
    AnchorPosTo(tag, rest, kTagSlide).SetDelay(kTagStep * static_cast<float>(i));
  }
}

void Space_TagsController::Rewind() {
  if (tags.empty()) return;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (!tags[i] || !tags[i]->rect()) continue;
    // The offset is to the right, so labels travel leftwards: one resting at x = 100 waits at 160.
    // A label without a CanvasGroup is moved but not faded.
    tags[i]->rect()->anchoredPosition = {rest_[i].x + kTagTravel, rest_[i].y};
    if (auto* group = tags[i]->Get<CanvasGroup>()) group->alpha = 0;
  }
}

void Space_EarthController::OnCreate() { instance = this; }

void Space_EarthController::OnBegin() { t1 = NowMs(); }

// Milliseconds, the unit t1, t2 and kDoubleTap are compared in. Unscaled time keeps the double-tap
// gap the same when the game clock is slowed or stopped.
double Space_EarthController::NowMs() const { return world().clock().unscaledTime() * 1000; }

void Space_EarthController::OnShown() {
  // The pupil turns the earth itself here; the viewer's camera holds still until the module goes.
  if (auto* camera = ModelCameraController::Instance()) camera->canControl = false;
}

// Hands the viewer's camera back, the counterpart of OnShown. The films are only paused, and
// showing the module again does not restart them.
void Space_EarthController::OnHidden() {
  if (auto* camera = ModelCameraController::Instance()) camera->canControl = true;
  if (themovie) themovie->Pause();
  if (satelliteMovie) satelliteMovie->Pause();
}

// Handles one press on a collider: the earth counts only in the main view, where two presses in
// quick succession open the ring. Any other hit is looked up by name among the spacecraft and, if
// found, opens that craft's film, picture and title.
void Space_EarthController::PressOn(const Object& hit, double now_ms) {
  if (hit.name == "Earth" && theClassOne) {
    t2 = now_ms;
    if (t2 - t1 < kDoubleTap) {
      ShowRing();
      if (earth_P) Tween::ScaleTo(earth_P->transform(), Vec3(1), 1);
    }
    // Each press becomes the start of the next gap, so a quick third press pairs with the second
    // and counts as a double tap again.
    t1 = t2;
    return;
  }
  const int index = SpacecraftNamed(hit.name);
  // A negative index means that the name belongs to no spacecraft. The hierarchy test also rejects
  // presses while a parent of the satellite object is hidden.
  if (index < 0 || !satellite || !satellite->activeInHierarchy()) return;
  theClassTwo = true;
  SetHide(aim_Satellite, true);
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->ShowSatellite(index);
  SetHide(aim_Earth, true);
  if (satelliteMovie) {
    if (Object* panel = satelliteMovie->object().parent()) {
      // The video's card: its panel is the player's card, two levels up.
      if (Object* card = panel->parent()) card->SetActive(true);
    }
    OpenPanelVideo(*satelliteMovie, PathInfo::streamingAssetPath() +
                                        "/Movies/Spaces/StartInfo/Earth/" + Spacecraft(index).file);
  }
  if (pic) {
    pic->source.path = Spacecraft(index).picture;
    pic->color = Color::White();
  }
  if (satelliteMovie) {
    if (auto* panel = satelliteMovie->object().GetInParent<Space_ShowAndHide>()) {
      panel->Reset();
      panel->SetTitle(Spacecraft(index).title);
    }
  }
}

void Space_EarthController::OnFrame() {
  Input& input = world().input();
  // A press that lands on the interface stops here, so a button never also picks the earth or a
  // spacecraft behind it.
  if (input.GetMouseButtonDown(0) && !world().Service<UiSystem>().Raycast(input.mousePosition())) {
    if (Camera* camera = Camera::main()) {
      auto hit = Physics::Raycast(world(), camera->ScreenPointToRay(input.mousePosition()), 1000);
      if (hit && hit->collider) PressOn(hit->collider->object(), NowMs());
    }
  }
  // Read after the press is handled. Everything below is recomputed each frame, so the methods
  // that change view need only set flags and objects.
  const bool main_view = theClassOne;
  if (earth) {
    // Outside the main view the earth's sphere must not stop the ray, or it would take presses
    // meant for a spacecraft.
    if (auto* collider = earth->Get<SphereCollider>()) collider->SetEnabled(main_view);
  }
  // Dragging also stops while the ring is active, including the time it spends hiding before it is
  // deactivated.
  if (move) move->SetEnabled(main_view && !(waiQuan && waiQuan->activeSelf()));
  // Runs every frame, so daqi stays on only if theClassOne is already true; Return therefore sets
  // that flag before showing it.
  if (!main_view && daqi) daqi->SetActive(false);
  if (pic && pic->object().activeSelf() != theClassTwo) pic->object().SetActive(theClassTwo);
  if (nightCaption && earthEmission && nightCaption->activeSelf() != earthEmission->activeSelf()) {
    nightCaption->SetActive(earthEmission->activeSelf());
  }
  // The hint: the double tap in the main view, the spacecraft in theirs.
  if (UI) {
    // The spacecraft view has no flag of its own: it is the case where the others are all false
    // and the satellite object is active. The object alone would not do, since the spacecraft stay
    // visible in the main view too.
    const bool craft_view = !theClassOne && !theClassTwo && !theCrust && !theMovie &&
                            !theGeography && satellite && satellite->activeSelf();
    const bool hint = (main_view && !(waiQuan && waiQuan->activeSelf())) || craft_view;
    if (UI->activeSelf() != hint) UI->SetActive(hint);
    if (auto* words = UI->GetInChildren<Text>()) {
      words->SetText(craft_view ? "点一点航天器，看看它的介绍" : "双击地球，打开菜单");
    }
  }
}

void Space_EarthController::ShowRing() {
  Show(waiQuan, true);
  SetHide(aim_WaiQuan, false);
}

void Space_EarthController::ShowSatelliteUI() {
  Show(satellite, true);
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->ShowSatelliteCollider();
  Show(returnBtn, true);  // the view is left by it, as the others are
  SetHide(aim_Satellite, false);
  SetHide(aim_WaiQuan, true);
  // With no other flag raised, this alone marks the spacecraft view for OnFrame and Return.
  theClassOne = false;
}

// Swaps the earth for earthEmission; nightCaption is not touched here, as OnFrame makes it follow
// earthEmission.
void Space_EarthController::Geography() {
  Show(returnBtn, true);
  Show(earthEmission, true);
  Show(earth, false);
  theClassOne = false;
  theGeography = true;
  SetHide(aim_WaiQuan, true);
}

void Space_EarthController::Crust() {
  // Activating the labels lets their controller's OnShown fill its list, which must happen before
  // ShowCrustTags has anything to slide. That entrance is started by a separate call.
  Show(crustTags, true);
  theCrust = true;
  theClassOne = false;
  SetHide(aim_WaiQuan, true);
  if (aim_Earth) aim_Earth->SetBool("Gavo", true);
  if (earth) Tween::LocalRotateTo(earth->transform(), {0, 210, 0}, 1);
  // Aside, so that the labels at the right leave the opened earth in view.
  if (earth_P) Tween::LocalMoveTo(earth_P->transform(), {-kCrustAside, 0, 0}, 1);
}

// Second half of leaving the crust view: Return clears theCrust, and this restores theClassOne,
// the earth's place and its animator flags, then reopens the ring.
void Space_EarthController::CrustResert() {
  theClassOne = true;
  if (earth_P) Tween::LocalMoveTo(earth_P->transform(), {0, 0, 0}, 0.6f);
  Show(crustTags, false);  // rewound already; hidden, they take no taps from the ring
  if (aim_Earth) {
    aim_Earth->SetBool("Gavo", false);
    aim_Earth->SetBool("Hide", false);
  }
  ShowRing();
}

void Space_EarthController::Movie() {
  theMovie = true;
  if (themovie) {
    themovie->Rewind();
    themovie->Play();
  }
  SetHide(aim_WaiQuan, true);
  theClassOne = false;
  Show(movie, true);
  // It plays at once, so its panel's play button goes.
  if (auto* panel = movie ? movie->Get<Space_ShowAndHide>() : nullptr) panel->PlayMovie();
  Show(returnBtn, true);
  // The film takes the screen: the earth and the spacecraft behind it would only cost frames.
  Show(earth_P, false);
  Show(satellite, false);
}

// Closes the ring without touching a view flag, so the main view simply carries on.
void Space_EarthController::Exit() { SetHide(aim_WaiQuan, true); }

// Goes back one level. From a spacecraft's film it takes two presses to reach the main view: the
// first clears theClassTwo and returns early, the second finds no flag set and takes the first
// branch.
void Space_EarthController::Return() {
  const bool in_satellites = satellite && satellite->activeSelf();
  if (in_satellites && !theClassOne && !theClassTwo && !theCrust && !theMovie && !theGeography) {
    // The spacecraft keep circling the earth, but no longer take taps.
    if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->HideSatelliteCollider();
    theClassOne = true;
    ShowRing();
    Show(daqi, true);
  }
  if (theClassTwo) {
    // Back from a spacecraft's video to the spacecraft view.
    Show(satellite, true);
    SetHide(aim_Satellite, false);
    theClassOne = false;
    theClassTwo = false;
    if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->HideSatellite();
    Show(earth, true);
    SetHide(aim_Earth, false);
    if (satelliteMovie) {
      satelliteMovie->Pause();
      if (Object* panel = satelliteMovie->object().parent()) {
        if (Object* card = panel->parent()) card->SetActive(false);
      }
    }
    return;  // the return button stays for the spacecraft view
  }
  // theClassOne stays false here; it comes back only when CrustResert runs.
  if (theCrust) {
    SetHide(aim_Earth, true);
    theCrust = false;
    if (crustTags) {
      if (auto* labels = crustTags->Get<Space_TagsController>()) labels->Rewind();
    }
  }
  if (theMovie) {
    theClassOne = true;
    if (themovie) themovie->Pause();
    Show(movie, false);
    // Movie hid both the earth and the spacecraft, so both have to be shown again.
    Show(earth_P, true);
    Show(satellite, true);
    theMovie = false;
    ShowRing();
    Show(daqi, true);
  }
  if (theGeography) {
    Show(earthEmission, false);
    Show(earth, true);
    theClassOne = true;
    theGeography = false;
    ShowRing();
  }
  Show(returnBtn, false);
}

// Puts the main view back at once, with no tween and with the ring closed. The hint is hidden only
// for the moment, as OnFrame decides it afresh.
void Space_EarthController::Resert() {
  Show(UI, false);
  if (earth_P) earth_P->transform().SetLocalPosition({0, 0, 0});
  Show(earth_P, true);
  // The spacecraft circle the earth in the main view too; they just take no taps there.
  Show(satellite, true);
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->HideSatelliteCollider();
  theClassOne = true;
  theClassTwo = theCrust = theMovie = false;
  Show(earth, true);
  Show(waiQuan, false);
  Show(movie, false);
  Show(earthEmission, false);
  Show(returnBtn, false);
  if (crustTags) {
    if (auto* labels = crustTags->Get<Space_TagsController>()) labels->Rewind();
  }
  Show(crustTags, false);
  if (satelliteMovie) {
    if (Object* panel = satelliteMovie->object().parent()) {
      if (Object* card = panel->parent()) card->SetActive(false);
    }
  }
}

// Narrower than CrustResert: it resets flags and hides the labels and gavojiegou, but leaves the
// earth's position and animator alone and does not open the ring.
void Space_EarthController::TheCrustReset() {
  theClassOne = true;
  theClassTwo = theCrust = false;
  if (crustTags) {
    if (auto* labels = crustTags->Get<Space_TagsController>()) labels->Rewind();
  }
  Show(crustTags, false);
  Show(gavojiegou, false);
}

// Swaps the earth's first material between the day and the night face.
void Space_EarthController::EarthMaterial() {
  if (!theEarth) return;
  auto* renderer = theEarth->Get<MeshRenderer>();
  if (!renderer || !renderer->material) return;
  // Flipped only after the checks, so the flag keeps step with the value the material really
  // holds. The material itself stays; night_strength goes between 0 and 1.
  nightFace_ = !nightFace_;
  renderer->material->SetFloat("night_strength", nightFace_ ? 1.f : 0.f);
}

void Space_EarthController::ShowReturn() { Show(returnBtn, true); }
void Space_EarthController::HideReturn() { Show(returnBtn, false); }

void Space_EarthController::ShowCrustTags() {
  if (crustTags) {
    if (auto* labels = crustTags->Get<Space_TagsController>()) labels->ShowCrustTags();
  }
}

void Space_EarthController::ShowDaQi() { Show(daqi, true); }

// Deactivates the object this component sits on, which may differ from the controller's.
void Space_EarthEvent::HideEarthEvent() { object().SetActive(false); }
void Space_EarthEvent::ShowReturnBtnEvent() {
  if (earthController) earthController->ShowReturn();
}
void Space_EarthEvent::HideReturnBtnEvent() {
  if (earthController) earthController->HideReturn();
}
void Space_EarthEvent::HideSatelliteEvent() {
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->HideSatellite();
}
void Space_EarthEvent::CrustResertEvent() {
  if (earthController) earthController->CrustResert();
}
void Space_EarthEvent::HideColliderEvent() {
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->HideSatelliteCollider();
}
void Space_EarthEvent::ShowColliderEvent() {
  if (Space_Satellite* craft = Space_Satellite::instance.get()) craft->ShowSatelliteCollider();
}
void Space_EarthEvent::ShowCrustTagsEvent() {
  if (earthController) earthController->ShowCrustTags();
}
void Space_EarthEvent::ShowDaQiEvent() {
  if (earthController) earthController->ShowDaQi();
}

}  // namespace geo

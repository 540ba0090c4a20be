/*
 * Seats the players' avatars on the stage and shows how each one is doing. AvatarStateController
 * maps a user id to a seat and passes answers, results and podium places to it; ids without a seat
 * are ignored. Each AvatarSeatItem then drives its state light, its score bar and its figure's
 * movements. SetUserItemsInfo has to run first, because it fills the map the other calls look
 * into.
 */
#include "quiz/show/stage/avatar_seats.h"

#include <random>

#include "account/avatar/avatar_item.h"
#include "foundation/core/global.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "quiz/show/stage/name_tags.h"
#include "quiz/show/stage/scene_audio_controller.h"
#include "quiz/show/stage/show_scenes.h"

namespace geo::QA {
namespace {

constexpr float kLightSeconds = 0.3f;
// Five right answers count 1 + 1 + 1 + 1 + 2 = 6, which moves the texture by 6 × 0.08 = 0.48.
constexpr float kScoreStep = 0.08f;  // of the bar's texture, a right answer
constexpr int kDoubleQuestion = 4;   // the fifth question of a room counts twice
constexpr Vec3 kTagOffset{0, 2, 0}, kPodiumTagOffset{0, 1.9f, 0};
constexpr float kAvatarScale = 1.1f;

// Looks for players who come without one (robots), picked by id so each keeps his own.
constexpr const char* kFaces[] = {"#FFD9B8", "#F6C9A4", "#FFE3CC", "#E9B98F", "#FFD0B0"};
constexpr const char* kClothes[] = {"002", "005", "0014", "0018", "0023", "0027", "0033", "102"};

template <class T, size_t N>
const T& PickFor(int id, const T (&choices)[N]) {
  // The remainder keeps the index in range for any list length. Id 13 gets face 13 % 5 = 3 and
  // clothes 13 % 8 = 5, and gets them again on every client and in every round.
  return choices[static_cast<size_t>(id < 0 ? -id : id) % N];
}

// Tweens a material's colour from where it is.
Tween ColourTo(MeshRenderer& renderer, Color to, float seconds) {
  auto material = renderer.material;
  if (!material) return {};
  // The start colour is read once, so a tween that replaces a half-finished one continues from the
  // colour on screen without a jump.
  const Color from = material->color();
  World* world = &renderer.world();
  return Tween::Run(renderer.life(), seconds, [material, from, to, world](float t) {
    material->SetColor(Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                             from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
    // The material is changed directly, so the world is told on each step that there is something
    // new to draw.
    world->MarkChanged();
  });
}

}  // namespace

// ---- one seat

Color AvatarSeatItem::GetStateColor(UserAnswerState state) {
  switch (state) {
    case UserAnswerState::Right:
      return {0, K, 0, K};
    case UserAnswerState::Wrong:
      return {K, 0, 0, K};
    case UserAnswerState::Answered:
      return {K, K, K, K};
    default:
      return {0.5f, 0.5f, 0.5f, 1};
  }
}

void AvatarSeatItem::SetStateLightColor(UserAnswerState state) {
  // Stops the running fade first; otherwise two tweens would write to the same material.
  light_.Kill();
  if (stateLight) light_ = ColourTo(*stateLight, GetStateColor(state), kLightSeconds);
  // The sound plays only on the change to Answered. answerState is updated after this test, so a
  // repeated report for the same player stays silent.
  if (state == UserAnswerState::Answered && answerState != UserAnswerState::Answered &&
      sceneAudio) {
    sceneAudio->PlayAudio_UserStateAnswered();
  }
  answerState = state;
}

AvatarItem* AvatarSeatItem::Figure() const {
  return avatar ? avatar->GetInChildren<AvatarItem>(true) : nullptr;
}

// Plays a movement after a random wait of 0 to randomMaxTime seconds, so that the row does not
// move in step. The figure is looked up when the wait is over, which covers a seat or avatar
// removed in the meantime.
void AvatarSeatItem::Later(void (AvatarItem::*move)()) {
  std::uniform_real_distribution<float> spread(0, randomMaxTime);
  Handle<AvatarSeatItem> self = *this;
  Tools::DelayInvoke(
      [self, move] {
        if (!self) return;
        if (AvatarItem* figure = self->Figure()) (figure->*move)();
      },
      spread(world().random()));
}

void AvatarSeatItem::GamePreare() {
  answerState = UserAnswerState::Default;
  Later(&AvatarItem::PlayAnimation_GamePrepare);
}

void AvatarSeatItem::AnswerRight() {
  answerState = UserAnswerState::Right;
  // The index counts from 0, so 4 is the fifth question. currentCorrectCount is a running total
  // over the questions, so this may run only once for each right answer.
  currentCorrectCount += GlobalInfo::currentQuestionIndex == kDoubleQuestion ? 2 : 1;
  if (effect_right) {
    effect_right->SetActive(false);  // shown again, its burst starts over
    effect_right->SetActive(true);
  }
  SetScoreLight(currentCorrectCount);
  Later(&AvatarItem::PlayAnimation_AnswerRight);
}

void AvatarSeatItem::AnswerWrong() {
  answerState = UserAnswerState::Wrong;
  Later(&AvatarItem::PlayAnimation_AnswerWrong);
}

void AvatarSeatItem::SetScoreLight(int count) {
  score_.Kill();
  if (!socreLight || !socreLight->material) return;
  auto material = socreLight->material;
  // Moves from the present offset to an absolute target: a count of 3 always ends at 0.24,
  // wherever an interrupted tween stopped.
  const float from = material->uv().offset.y, to = static_cast<float>(count) * kScoreStep;
  World* world = &this->world();
  score_ = Tween::Run(socreLight->life(), kLightSeconds, [material, from, to, world](float t) {
    material->SetTextureOffset({0, from + (to - from) * t});
    world->MarkChanged();
  });
}

void AvatarSeatItem::Win() { Later(&AvatarItem::PlayAnimation_Finish_1); }

void AvatarSeatItem::Win_2_3() { Later(&AvatarItem::PlayAnimation_Finish_2_3); }

// Moves the avatar from its seat to podium place 1, 2 or 3. The seat keeps its handle to the
// avatar, so Win and Win_2_3 still reach the figure afterwards.
void AvatarSeatItem::TransformToPodium(int index) {
  Object* place = gameScene ? gameScene->WinSet(index) : nullptr;
  if (!place || !avatar) return;
  avatar->SetParent(place, false);
  if (AvatarItem* figure = Figure()) figure->ResetTransform();
  // Set after ResetTransform, so that the reset cannot undo the scale.
  avatar->transform().SetLocalScale(Vec3(kAvatarScale));
  if (auto* follow = avatar->Get<ModelHUDText>()) follow->normalOffset = kPodiumTagOffset;
}

// ---- the row

void AvatarStateController::OnCreate() {
  if (!avatarList) return;
  for (Object* seat : avatarList->children()) seat->SetActive(true);
}

void AvatarStateController::Show() { object().SetActive(true); }

void AvatarStateController::Close() { object().SetActive(false); }

// Gives null both for an unknown id and for a seat that no longer exists, so callers need just one
// test.
AvatarSeatItem* AvatarStateController::SeatOf(int id) const {
  const auto found = dic_AvatarSeat.find(id);
  return found != dic_AvatarSeat.end() ? found->second.get() : nullptr;
}

// The position in the list picks the seat: the third user gets child 2 and the tag number 3. Users
// already seated are skipped, so the call can be repeated as players join, provided the list keeps
// its order and still contains the earlier ones.
void AvatarStateController::SetUserItemsInfo(const std::vector<SeatUser>& users) {
  if (!avatarList) return;
  for (size_t i = 0; i < users.size(); ++i) {
    const SeatUser& user = users[i];
    if (dic_AvatarSeat.contains(user.id)) continue;
    if (static_cast<int>(i) >= avatarList->childCount()) {
      Log::Warning("座位已满：用户 {} 没有座位", user.id);
      continue;
    }
    auto* seat = avatarList->child(static_cast<int>(i)).Get<AvatarSeatItem>();
    if (!seat) continue;
    dic_AvatarSeat[user.id] = seat;
    Object* made = world().Instantiate(kAvatarTemplate, &seat->object());
    if (!made) continue;
    made->transform().SetLocalScale(Vec3(kAvatarScale));
    seat->avatar = made;
    const bool isMe = user.id == GlobalInfo::currentUserId;
    // The tag is optional: without a CanvasHUD it stays null, and the avatar is still seated and
    // dressed.
    AvatarTagItem* tag = CanvasHUD::instance
                             ? CanvasHUD::instance->InitHud(HUDType::AvatarQA, user.nickname,
                                                            static_cast<int>(i) + 1, isMe)
                             : nullptr;
    seat->avatarHUD = tag;
    if (auto* follow = made->Get<ModelHUDText>()) {
      follow->Init(gameCamera.get(), HUDCamera.get(), tag ? &tag->object() : nullptr, kTagOffset);
    }
    if (auto* figure = made->GetInChildren<AvatarItem>(true)) {
      figure->SetFace(user.avatar_face.empty() ? PickFor(user.id, kFaces) : user.avatar_face);
      figure->SetBody(user.avatar_clothes.empty() ? PickFor(user.id, kClothes)
                                                  : user.avatar_clothes);
      if (gameCamera) figure->LookAtObjectCamera(*gameCamera);
    }
  }
}

void AvatarStateController::ShowAllTag() {
  for (auto& [id, seat] : dic_AvatarSeat) {
    if (seat && seat->avatarHUD) seat->avatarHUD->Show();
  }
}

void AvatarStateController::RemoveItem(int id) {
  AvatarSeatItem* seat = SeatOf(id);
  if (!seat) return;
  if (seat->avatar) world().Destroy(*seat->avatar);
  // CanvasHUD made the tag, so it is destroyed separately from the avatar. The seat object itself
  // stays in the row.
  if (seat->avatarHUD) world().Destroy(seat->avatarHUD->object());
  seat->avatar.reset();
  seat->avatarHUD.reset();
  dic_AvatarSeat.erase(id);
}

void AvatarStateController::RefreshItemState() {
  for (auto& [id, seat] : dic_AvatarSeat) {
    if (seat) seat->SetStateLightColor(UserAnswerState::Default);
  }
}

// Touches only the players listed; a seat that is not mentioned keeps its light.
void AvatarStateController::SetAnswered(const std::vector<std::pair<int, bool>>& answered) {
  for (const auto& [id, isAnswer] : answered) {
    if (AvatarSeatItem* seat = SeatOf(id)) {
      seat->SetStateLightColor(isAnswer ? UserAnswerState::Answered : UserAnswerState::Default);
    }
  }
}

void AvatarStateController::SetResults(const std::vector<std::pair<int, bool>>& correct) {
  // Resets every seat first, so a player without a result ends up grey. For the others the fade
  // just started is replaced at once by the one to green or red.
  RefreshItemState();
  for (const auto& [id, isCorrect] : correct) {
    AvatarSeatItem* seat = SeatOf(id);
    if (!seat) continue;
    if (isCorrect) {
      seat->SetStateLightColor(UserAnswerState::Right);
      // Reads the current question index for the double score, so results must be applied before
      // the game moves on to the next question.
      seat->AnswerRight();
    } else {
      seat->SetStateLightColor(UserAnswerState::Wrong);
      seat->AnswerWrong();
    }
  }
}

void AvatarStateController::SetWinUserState(int userId) {
  if (AvatarSeatItem* seat = SeatOf(userId)) seat->Win();
}

void AvatarStateController::SetWin_2_3UserState(int userId_2, int userId_3) {
  for (int id : {userId_2, userId_3}) {
    if (AvatarSeatItem* seat = SeatOf(id)) seat->Win_2_3();
  }
}

void AvatarStateController::TransformWinUsers(int userId_1, int userId_2, int userId_3) {
  const int ids[] = {userId_1, userId_2, userId_3};
  // Places count from 1 and the array from 0. An id without a seat leaves its place empty.
  for (int place = 1; place <= 3; ++place) {
    if (AvatarSeatItem* seat = SeatOf(ids[place - 1])) seat->TransformToPodium(place);
  }
}

void AvatarStateController::SetGamePrepare() {
  for (auto& [id, seat] : dic_AvatarSeat) {
    if (seat) seat->GamePreare();
  }
}

}  // namespace geo::QA

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {
class AvatarItem;
class Camera;
class MeshRenderer;
class Object;
}  // namespace geo

namespace geo::QA {

class AvatarTagItem;
class GameSceneController;
class SceneAudioController;

enum class UserAnswerState { Default = 0, Right = 1, Wrong = 2, Answered = 3 };

// A player as a seat needs him.
struct SeatUser {
  int id = 0;
  std::string nickname, avatar_face, avatar_clothes;
};

// One seat of the show: the player's avatar and name tag, a lamp for his answer and a score
// bar that rises with each right answer.
class AvatarSeatItem : public Component {
 public:
  // Over-bright lamp colours: 2 to the power 1.2.
  static constexpr float K = 2.297397f;

  Handle<MeshRenderer> stateLight;  // the lamp
  Handle<MeshRenderer> socreLight;  // the score bar
  Handle<Object> avatar;            // the avatar on the seat
  Handle<AvatarTagItem> avatarHUD;  // its name tag
  Handle<Object> effect_right;      // shown on a right answer
  int currentCorrectCount = 0;
  float randomMaxTime = 0.35f;  // seconds: moves start within this of each other
  UserAnswerState answerState = UserAnswerState::Default;
  // Set in the scene: where the one-shot sounds play and where the podium is.
  Handle<SceneAudioController> sceneAudio;
  Handle<GameSceneController> gameScene;

  void SetStateLightColor(UserAnswerState state);
  static Color GetStateColor(UserAnswerState state);
  void GamePreare();
  void AnswerRight();
  void AnswerWrong();
  void SetScoreLight(int count);  // the bar's texture offset to (0, count × 0.08) in 0.3 s
  void Win();
  void Win_2_3();
  void TransformToPodium(int index);  // 1, 2 or 3

 private:
  AvatarItem* Figure() const;
  // Runs the avatar's move after a random delay of up to randomMaxTime.
  void Later(void (AvatarItem::*move)());

  Tween light_, score_;
};

// The row of seats, filled from the room's seat order and lit by the game's messages.
class AvatarStateController : public Component {
 public:
  static constexpr const char* kAvatarTemplate = "Prefabs/QA/Avatar";

  Handle<Object> avatarList;      // the seats, each an AvatarSeatItem, in seat order
  Handle<Object> avatarWinLight;  // the podium's light, set in the scene
  std::map<int, Handle<AvatarSeatItem>> dic_AvatarSeat;  // user id → his seat
  Handle<Camera> gameCamera;                             // the show camera, which the avatars face
  Handle<Camera> HUDCamera;  // the tags' canvas camera; none: drawn over the screen

  void Show();
  void Close();
  void SetUserItemsInfo(const std::vector<SeatUser>& users);
  // Any list of players with id, nickname, avatar_face and avatar_clothes.
  template <class Users>
  void SetUserItemsInfo(const Users& users) {
    std::vector<SeatUser> seats;
    for (const auto& user : users) {
      seats.push_back({user.id, user.nickname, user.avatar_face, user.avatar_clothes});
    }
    SetUserItemsInfo(seats);
  }
  void ShowAllTag();
  void RemoveItem(int id);
  void RefreshItemState();
  // Lamps white for who has answered, grey for who has not.
  void SetAnswered(const std::vector<std::pair<int, bool>>& answered);
  // The result: lamps green or red, scores and moves.
  void SetResults(const std::vector<std::pair<int, bool>>& correct);
  // The status message (entries with userId and isAnswer) and the result message (answerLog
  // entries with userId and isCorrect).
  template <class Status>
  void SetUserItemState(int /*questionIndex*/, const Status& statusList) {
    std::vector<std::pair<int, bool>> answered;
    for (const auto& entry : statusList) answered.emplace_back(entry.userId, entry.isAnswer);
    SetAnswered(answered);
  }
  template <class Result>
  void SetUserItemState(const Result& result) {
    std::vector<std::pair<int, bool>> correct;
    for (const auto& entry : result.answerLog) correct.emplace_back(entry.userId, entry.isCorrect);
    SetResults(correct);
  }
  void SetWinUserState(int userId);
  void SetWin_2_3UserState(int userId_2, int userId_3);
  void TransformWinUsers(int userId_1, int userId_2, int userId_3);
  void SetGamePrepare();

  AvatarSeatItem* SeatOf(int id) const;  // none without a seat

 protected:
  void OnCreate() override;
};

}  // namespace geo::QA

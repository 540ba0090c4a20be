#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "quiz/net/quiz_records.h"

namespace geo {
class HomePanelController;
class MatchPanelController;
class QuestionPanelController;
class RoomRankPanelController;
}  // namespace geo

namespace geo::QA {

class AvatarStateController;
class GameSceneController;
class HostAudioController;
class MathSceneController;
class ReceiveMsgController;
class SceneAudioController;
struct SendMsg;

enum class GameState : int {
  DisConnected = 0,
  Connected = 1,
  Authed = 2,
  Matching = 3,
  Gaming = 4,
  End = 5,
};

// The conductor of the quiz show "Zorbix": it connects, authenticates and matches, answers every
// message of the quiz server, and drives the panels, the stage, the seats and the host. Every
// step runs on the main thread; the timed ones end with the scene.
class GameManager : public Component {
 public:
  static inline Handle<GameManager> instance;

  // Set in the scene.
  Handle<HomePanelController> homePanelController;
  Handle<MatchPanelController> matchPanelController;
  Handle<QuestionPanelController> questionPanelController;
  Handle<RoomRankPanelController> roomRankPanelController;
  Handle<MathSceneController> matchSceneController;  // the matching room
  Handle<GameSceneController> gameSceneController;   // the show's stage
  Handle<AvatarStateController> avatarStateController;
  Handle<HostAudioController> hostAudioController;
  Handle<SceneAudioController> sceneAudioController;

  std::vector<QuestionInfo> list_questions;  // the room's, in the server's order
  std::map<int, UserInfo> dic_users;         // every user seen since matching began
  std::vector<UserInfo> list_currentUsers;   // the room in seat order, as last sent while matching
  GameState gameState = GameState::DisConnected;
  bool isMaster = false;  // this client plays the robots; never cleared within the scene
  int winUserId_1 = 0, winUserId_2 = 0, winUserId_3 = 0;

  // Raised with each state the machine enters, for the show's views and for tests.
  Signal<GameState> stateChanged;

  bool IsMaster() const { return isMaster; }
  void StartMatch(const std::string& token);
  void SendMathMsg();
  void SendAuthMsg(const std::string& token);
  void SendReadyMsg();
  void SendConfirmMsg(bool agree);
  // robotUserId 0 is the pupil's own answer, after which his options are disabled.
  void SendAnswerQuestionMsg(int questionIdex, int answerIndex, int robotUserId,
                             float robotAnswerTime);
  void GameCameraAnimationEvent();
  void DisconnectServer();
  void SetState(GameState state);

  void ReceiveErrorMsg(const std::string& msg, const Data_Error& data);
  void ReceiveAuthMsg(const Data_UserInfo& data);
  void ReceiveRoomMsg(const Data_RoomUsers& data);
  void ReceiveGetQuestions(const Data_RoomQuestions& data);
  void ReceiveConfirmInfos(const Data_RoomConfirmInfos& data);
  void ReceiveShowQuestion(const Data_ShowQuestion& data);
  void ReceiveAnswerStatus(const Data_AnswerStatus& data);
  void ReceiveAnswerResult(const Data_AnswerResult& data);
  void ReceiveGameRank(const Data_GameRank& data);
  // The connection ended under the game.
  void DisConnected();

  // The dispatcher of incoming texts, made with the conductor.
  ReceiveMsgController* receiver() const { return receiver_.get(); }

  GameManager();
  ~GameManager() override;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;  // the back key does what the start panel's back button does
  void OnDestroyed() override;

 private:
  void MakeReceiver();
  void Send(const SendMsg& msg);
  // The end of every failure dialog: back to the start panel, a fresh scene.
  void ResetScene();
  bool InPlay() const;  // neither DisConnected nor End

  std::unique_ptr<ReceiveMsgController> receiver_;
  std::vector<Connection> connections_;
  bool connecting_ = false;  // a connect is pending: a second tap waits for its answer
};

}  // namespace geo::QA

/*
 * Runs one quiz from the connect to the ranking as a state machine moved mainly by the server's
 * messages. StartMatch connects, authenticates and asks for a match; incoming texts go to
 * receiver_, whose signals call the Receive methods, and these change the state and drive the
 * panels, stage, seats and host. A normal run passes through Connected, Authed, Matching, Gaming
 * and End in that order. An error or a lost connection in between opens a dialog that reloads the
 * scene. Delayed steps go through After, and the scene's handles are tested at the moment of use.
 */
#include "quiz/show/game_manager.h"

#include <algorithm>

#include "account/api/user.h"
#include "account/content/web_audio.h"
#include "foundation/core/global.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_manager.h"
#include "platform/base/log.h"
#include "platform/device/analytics.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "quiz/net/receive_msg_controller.h"
#include "quiz/net/send_msg.h"
#include "quiz/net/socket_client_manager.h"
#include "quiz/show/home_panel.h"
#include "quiz/show/match_panel.h"
#include "quiz/show/question_panel.h"
#include "quiz/show/rank_panel.h"
#include "quiz/show/show_delay.h"
#include "quiz/show/stage/avatar_seats.h"
#include "quiz/show/stage/host_audio_controller.h"
#include "quiz/show/stage/scene_audio_controller.h"
#include "quiz/show/stage/show_scenes.h"

namespace geo::QA {
namespace {

// Seconds of the show's timed steps.
constexpr float kMatchDelay = 0.8f;     // from the authentication to the match request
constexpr float kEnterStage = 1;        // from the room's go to the stage
constexpr float kHostOpening = 1.6f;    // from the room's go to the host's first line
constexpr float kResultShown = 3.6f;    // the result stays this long
constexpr float kHostClosing = 8;       // from the ranking to the host's closing line
constexpr float kPodium = 13.5f;        // from the ranking to the podium
constexpr float kRankingPanel = 21.5f;  // from the ranking to the ranking panel

// Null when there is no client manager; Send and DisconnectServer then do nothing, while
// StartMatch reports a failed connection.
SocketClientManager* Socket() { return SocketClientManager::instance.get(); }

}  // namespace

// Constructor and destructor are defined here because the header only declares
// ReceiveMsgController, and the unique_ptr needs the whole type to delete it.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::OnCreate() {
  instance = this;
  User::Instance();
  User::Init();
  MakeReceiver();
}

void GameManager::OnDestroyed() {
  connections_.clear();
  // Cleared only while it still names this object, so a conductor that has since taken the handle
  // keeps it.
  if (instance.get() == this) instance.reset();
}

void GameManager::OnBegin() {
  SetState(GameState::DisConnected);
  Handle<GameManager> self(this);
  if (SocketClientManager* socket = Socket()) {
    connections_.push_back(socket->ReceivceMsgEvent.Connect([self](const std::string& text) {
      if (self && self->receiver_) self->receiver_->GetMsgInfo(text);
    }));
    connections_.push_back(socket->DisconnectEvent.Connect([self] {
      if (self) self->DisConnected();
    }));
  }
  if (GuideManager::Exists()) GuideManager::Instance().Disable();
}

// The nine slots, filled before anything can arrive.
void GameManager::MakeReceiver() {
  receiver_ = std::make_unique<ReceiveMsgController>();
  ReceiveMsgController& in = *receiver_;
  Handle<GameManager> self(this);
  // Turns a member function into a slot that passes on whatever the signal carries, two arguments
  // for ErrorAction and one for the others, and does nothing once the conductor is gone.
  const auto call = [self](auto method) {
    return [self, method](const auto&... args) {
      if (self) (self.get()->*method)(args...);
    };
  };
  connections_.push_back(in.ErrorAction.Connect(call(&GameManager::ReceiveErrorMsg)));
  connections_.push_back(in.AuthAction.Connect(call(&GameManager::ReceiveAuthMsg)));
  connections_.push_back(in.RoomUsersAction.Connect(call(&GameManager::ReceiveRoomMsg)));
  connections_.push_back(in.RoomQuestionsAction.Connect(call(&GameManager::ReceiveGetQuestions)));
  connections_.push_back(
      in.RoomConfirmInfosAction.Connect(call(&GameManager::ReceiveConfirmInfos)));
  connections_.push_back(in.ShowQuestionAction.Connect(call(&GameManager::ReceiveShowQuestion)));
  connections_.push_back(in.AnswerStatusAction.Connect(call(&GameManager::ReceiveAnswerStatus)));
  connections_.push_back(in.AnswerResultAction.Connect(call(&GameManager::ReceiveAnswerResult)));
  connections_.push_back(in.GameRankAction.Connect(call(&GameManager::ReceiveGameRank)));
}

void GameManager::OnFrame() {
  // While a message dialog is showing, the back key does not reach the start panel.
  if (!world().input().backKeyDown() || MessagesPanel::Instance().isShowing()) return;
  if (homePanelController) homePanelController->Buttn_Back();
}

void GameManager::SetState(GameState state) {
  // Stored before the signal, so a listener that reads gameState sees the state it is being told
  // about.
  gameState = state;
  stateChanged.Emit(state);
}

// Decides whether an error or a lost connection deserves a dialog. It holds from Connected through
// Gaming.
bool GameManager::InPlay() const {
  return gameState != GameState::DisConnected && gameState != GameState::End;
}

void GameManager::Send(const SendMsg& msg) {
  if (SocketClientManager* socket = Socket()) socket->SendMsg(msg);
}

void GameManager::DisconnectServer() {
  if (SocketClientManager* socket = Socket()) socket->DisconnectServer();
}

void GameManager::StartMatch(const std::string& token) {
  Analytics::Count("Zorbix", "Match");
  LoadingPanel::Show("正在连接...");
  SocketClientManager* socket = Socket();
  if (!socket) {
    Messages::Show("服务器连接失败!");
    LoadingPanel::Close();
    return;
  }
  // A standing connection skips the connect: a user already authenticated goes on to the match
  // request, and in any other state the token is sent first.
  if (socket->IsConnected()) {
    if (gameState == GameState::Authed) {
      SendMathMsg();
    } else {
      SendAuthMsg(token);
    }
    return;
  }
  // A second tap while the first connect is pending waits for that one's answer, so two
  // connects never race for one socket.
  if (connecting_) return;
  connecting_ = true;
  Handle<GameManager> self(this);
  socket->ConnectServer([self, token](bool connected) {
    if (!self) return;
    // Cleared on success and failure alike, so a tap after a failed connect can try again.
    self->connecting_ = false;
    if (!connected) {
      Messages::Show("服务器连接失败!");
      LoadingPanel::Close();
      return;
    }
    // From here on InPlay holds, so losing the connection brings up the dialog instead of being
    // ignored.
    self->SetState(GameState::Connected);
    self->SendAuthMsg(token);
  });
}

void GameManager::SendAuthMsg(const std::string& token) {
  LoadingPanel::Show("正在匹配...");
  Send(SendMsgController::AuthMsg(token));
}

void GameManager::SendMathMsg() {
  LoadingPanel::Show("正在匹配...");
  After(*this, kMatchDelay, [this] {
    // Matching is entered before the request goes out, because ReceiveRoomMsg keeps the room's
    // list only in that state.
    SetState(GameState::Matching);
    Send(SendMsgController::MathMsg(0));
    if (homePanelController) homePanelController->CloseButtons();
    dic_users.clear();
  });
}

void GameManager::SendReadyMsg() { Send(SendMsgController::ReadyMsg()); }

void GameManager::SendConfirmMsg(bool agree) { Send(SendMsgController::ConfirmMsg(agree)); }

void GameManager::SendAnswerQuestionMsg(int questionIdex, int answerIndex, int robotUserId,
                                        float robotAnswerTime) {
  Send(SendMsgController::AnswerQuestionMsg(questionIdex, answerIndex, robotUserId,
                                            robotAnswerTime));
  // An answer sent for a robot leaves the pupil's own options open.
  if (robotUserId == 0 && questionPanelController) questionPanelController->DisableAnswers();
}

void GameManager::GameCameraAnimationEvent() {
  // Hides the group that ReceiveConfirmInfos switched on when the stage opened.
  if (gameSceneController && gameSceneController->topGroup) {
    gameSceneController->topGroup->SetActive(false);
  }
  if (avatarStateController) avatarStateController->ShowAllTag();
}

void GameManager::ReceiveAuthMsg(const Data_UserInfo& data) {
  SetState(GameState::Authed);
  // Stored before the match is requested, since ReceiveRoomMsg compares it with the room's users
  // to find the master and to recognise this user's own departure.
  GlobalInfo::currentUserId = data.user.id;
  Log::Info("用户id：{}", data.user.id);
  SendMathMsg();
}

void GameManager::ReceiveRoomMsg(const Data_RoomUsers& data) {
  LoadingPanel::Close();
  for (const UserInfo& user : data.userList) {
    // Adds only ids not yet known and keeps the first record of each. Users missing from a later
    // list stay in the map, so someone who has just left can still be named below.
    dic_users.try_emplace(user.id, user);
    if (user.is_master && user.id == GlobalInfo::currentUserId) isMaster = true;
  }
  // Once the show starts the list stays as it is, even when users leave. The seats are filled from
  // it, and ReceiveGameRank finds the winner's seat by position in it.
  if (gameState == GameState::Matching) {
    if (matchPanelController) matchPanelController->SetUserItemsInfo(data.userList);
    list_currentUsers = data.userList;
  }
  // Type 1 is handled as a departure. The notice is left out when the leaver is this user, and the
  // seat is cleared even if the id was not in the map.
  if (data.changeType == 1) {
    auto leaver = dic_users.find(data.changeUserId);
    if (leaver != dic_users.end()) {
      if (leaver->first != GlobalInfo::currentUserId) {
        Messages::Show(leaver->second.nickname + " 退出房间");
      }
      dic_users.erase(leaver);
    }
    if (avatarStateController) avatarStateController->RemoveItem(data.changeUserId);
  }
}

void GameManager::ReceiveGetQuestions(const Data_RoomQuestions& data) {
  Log::Info("房间Id：{}", data.roomId);
  list_questions.clear();
  // Repeats are dropped and the first of each is kept in order: A, B, A, C becomes A, B, C.
  for (const QuestionInfo& question : data.questionList) {
    if (std::find(list_questions.begin(), list_questions.end(), question) == list_questions.end()) {
      list_questions.push_back(question);
    }
  }
  // Saving is requested for every question that has audio before the server is told that this
  // client is ready.
  for (const QuestionInfo& question : data.questionList) {
    if (!question.audio.empty()) WebAudio::Save(question.audio);
  }
  SendReadyMsg();
}

void GameManager::ReceiveConfirmInfos(const Data_RoomConfirmInfos& data) {
  Log::Info("总人数：{}确认人数：{}", data.totalCount, data.nowCount);
  if (matchPanelController) matchPanelController->ShowConfirmPanel(data.nowCount, data.totalCount);
  // Both timers start with this message: the stage opens after 1 s and the host speaks after 1.6
  // s. The seats are therefore filled 0.6 s before SetGamePrepare is called on them.
  if (data.enterGame) {
    if (matchSceneController) matchSceneController->FadeBGAudio();
    if (sceneAudioController) sceneAudioController->Play(sceneAudioController->Begin);
    Log::Info("进入游戏");
    After(*this, kEnterStage, [this] {
      Messages::Close();
      LoadingPanel::ShowFullScreen();
      if (homePanelController) homePanelController->Close();
      if (matchPanelController) matchPanelController->Close();
      if (matchSceneController) matchSceneController->Close();
      SetState(GameState::Gaming);
      if (gameSceneController) {
        if (gameSceneController->topGroup) gameSceneController->topGroup->SetActive(true);
        gameSceneController->ShowGameScene();
      }
      if (avatarStateController) {
        avatarStateController->SetUserItemsInfo(list_currentUsers);
        avatarStateController->Show();
      }
    });
    const int audio_id = data.audioId;
    After(*this, kHostOpening, [this, audio_id] {
      if (hostAudioController) hostAudioController->PlayAudio_Begin(audio_id);
      if (avatarStateController) avatarStateController->SetGamePrepare();
    });
  }
  // ShowConfirmPanel above runs for this message too, so the panel has to be closed after it.
  if (data.rematch) {
    if (matchPanelController) matchPanelController->CloseConfirmPanel();
    Log::Info("有用户退出，需要重新确认");
  }
}

void GameManager::ReceiveShowQuestion(const Data_ShowQuestion& data) {
  const int index = data.questionIndex;
  const int count = static_cast<int>(list_questions.size());
  // The index comes from the server and is used to address list_questions: with 10 questions, 0 to
  // 9 pass, while -1 and 10 are logged and ignored. An empty list refuses every index.
  if (index < 0 || index >= count) {
    Log::Warning("题目序号超出范围：{}", index);
    return;
  }
  GlobalInfo::currentQuestionIndex = index;
  Log::Info("展示题目：{}", index);
  if (avatarStateController) avatarStateController->RefreshItemState();
  const QuestionInfo& question = list_questions[index];
  if (hostAudioController)
    hostAudioController->PlayAudio_QuestionBegin(index, count, question.audio);
  if (sceneAudioController) sceneAudioController->Play(sceneAudioController->Answering);
  // The panel opens one second short of index_time, so a value of 4 gives a wait of 3 s. The
  // question and the rules are copied into the step because the list may be refilled and the
  // message gone by then. For 10 questions, index 9 is the last and also calls ShowLastScore.
  After(*this, question.index_time - 1,
        [this, question, rules = data.robotAnswerRuleList, last = index + 1 == count] {
          if (sceneAudioController)
            sceneAudioController->PlayOneShot(sceneAudioController->QuestionBegin);
          if (!questionPanelController) return;
          questionPanelController->ShowQuestion(question, rules);
          if (last) questionPanelController->ShowLastScore();
        });
}

void GameManager::ReceiveAnswerStatus(const Data_AnswerStatus& data) {
  if (avatarStateController)
    avatarStateController->SetUserItemState(data.questionIndex, data.statusList);
  for (const auto& status : data.statusList) {
    Log::Info("用户：{}是否作答：{}", status.userId, status.isAnswer);
  }
}

void GameManager::ReceiveAnswerResult(const Data_AnswerResult& data) {
  // Answering and the timer end at once, before the result is shown, so no answer can be given
  // during the wait.
  if (questionPanelController) {
    questionPanelController->DisableAnswers();
    if (questionPanelController->timer) questionPanelController->timer->Close();
  }
  if (hostAudioController) hostAudioController->PlayAudio_QuestionEnd(data.audioId);
  Log::Info("作答题目：{}", data.questionIndex);
  for (const auto& entry : data.answerLog) {
    Log::Info("用户：{}是否正确：{}", entry.userId, entry.isCorrect);
  }
  // The waits add up, because the inner one starts only when the outer has run: with a showTime of
  // 2 the result appears after 2 s and the panel closes after 5.6 s. The message is copied, as it
  // is needed after this call returns.
  After(*this, data.showTime, [this, data] {
    if (sceneAudioController) sceneAudioController->PlayOneShot(sceneAudioController->QuestionEnd);
    if (questionPanelController) questionPanelController->ShowAnswerResult(data.correctIndex);
    if (avatarStateController) avatarStateController->SetUserItemState(data);
    After(*this, kResultShown, [this] {
      if (questionPanelController) questionPanelController->Close();
    });
  });
}

void GameManager::ReceiveGameRank(const Data_GameRank& data) {
  // End is set before disconnecting, so the disconnect event finds InPlay false and no connection
  // dialog covers the ranking.
  SetState(GameState::End);
  DisconnectServer();
  // Zero stands for a place nobody took, as when fewer than three users are ranked.
  winUserId_1 = winUserId_2 = winUserId_3 = 0;
  int win_index = 0;
  if (!data.rankList.empty()) {
    // Finds the winner's seat for the host's closing line. With seats 3, 7, 5 and ranking 7, 3, 5,
    // winUserId_1 is 7 and win_index is 1. If the winner is not seated, both stay 0; second and
    // third place are taken from the ranking without this lookup.
    for (std::size_t seat = 0; seat < list_currentUsers.size(); ++seat) {
      if (list_currentUsers[seat].id == data.rankList[0].userId) {
        winUserId_1 = list_currentUsers[seat].id;
        win_index = static_cast<int>(seat);
        break;
      }
    }
  }
  if (data.rankList.size() > 1) winUserId_2 = data.rankList[1].userId;
  if (data.rankList.size() > 2) winUserId_3 = data.rankList[2].userId;

  // This step and the two below all count from the arrival of the ranking, at 8, 13.5 and 21.5 s,
  // so changing one does not move the others.
  After(*this, kHostClosing, [this, win_index] {
    if (hostAudioController) hostAudioController->PlayAudio_GameEnd(win_index);
    if (questionPanelController) questionPanelController->Close();
  });
  // Copied so that the podium shows this ranking's ids whatever the fields hold when the step
  // runs.
  const int first = winUserId_1, second = winUserId_2, third = winUserId_3;
  After(*this, kPodium, [this, first, second, third] {
    if (avatarStateController) {
      avatarStateController->SetWinUserState(first);
      avatarStateController->SetWin_2_3UserState(second, third);
      avatarStateController->TransformWinUsers(first, second, third);
    }
    if (gameSceneController) gameSceneController->ShowRankScene();
  });
  After(*this, kRankingPanel, [this, rows = data.rankList] {
    if (roomRankPanelController) roomRankPanelController->ShowRank(rows);
  });
}

void GameManager::ResetScene() {
  // Leaving play first keeps a disconnect during the reload from opening another dialog. Loading
  // the active scene by its own name then starts it afresh.
  SetState(GameState::DisConnected);
  World& here = world();
  here.LoadScene(here.activeScene().name());
}

void GameManager::ReceiveErrorMsg(const std::string& msg, const Data_Error& data) {
  Log::Error("错误：{}", msg);
  LoadingPanel::Close();
  // Outside play the error is only logged and the loading overlay closed; there is no running game
  // to reset.
  if (!InPlay()) return;
  // The dialog's action runs later, when the conductor may be gone, so it holds a handle and not a
  // bare pointer.
  Handle<GameManager> self(this);
  MessagesPanel::Show(
      msg, data.detail,
      [self] {
        if (self) self->ResetScene();
      },
      {}, 0, {}, true);
}

void GameManager::DisConnected() {
  // Ignores the disconnect that follows the final ranking, and one that comes before any
  // connection was made; a failed connect is reported by StartMatch.
  if (!InPlay()) return;
  // The loading overlay would cover the dialog's only way on.
  LoadingPanel::Close();
  Handle<GameManager> self(this);
  MessagesPanel::Show(
      "网络连接失败", "与服务器断开连接！",
      [self] {
        if (self) self->ResetScene();
      },
      {}, 0, {}, false);
}

}  // namespace geo::QA

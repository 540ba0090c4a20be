/*
 * Routes what arrives on each connection to sign-in, matching or the pupil's room, and carries the
 * rooms' output back. A link gets a session when it opens, a pupil when its token check succeeds,
 * and a room when it asks for a match. Sessions are found by link and, through links_, by pupil;
 * rooms know pupils only by id. After each call into a room the finished rooms are swept. The maps
 * have no lock, so everything here must run on the loop's thread.
 */
#include "server/quiz/quiz_lobby.h"

#include <algorithm>
#include <random>

#include "platform/base/log.h"
#include "server/quiz/robot_players.h"

namespace geo::quiz {
namespace {

// 64 lower-case hexadecimal digits, as the API hands them out; anything else is not looked up.
bool IsToken(std::string_view text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

// A seed other than 0 makes the rooms' seeds repeat from run to run; 0 draws a fresh one. The
// settings, bank and loop are held by reference and must outlive the lobby.
QuizLobby::QuizLobby(const QuizSettings& settings, const QuestionBank& bank, QuizLoop& loop,
                     TokenCheck check_token, ScoreAdder add_score)
    : settings_(settings),
      bank_(bank),
      loop_(loop),
      check_token_(std::move(check_token)),
      add_score_(std::move(add_score)),
      last_robot_(kFirstRobotId),
      seeds_(settings.seed != 0 ? settings.seed : std::random_device()()) {}

QuizLobby::~QuizLobby() = default;

void QuizLobby::Opened(int link_id, PupilLink& link) { sessions_[link_id].link = &link; }

void QuizLobby::Closed(int link_id) {
  auto found = sessions_.find(link_id);
  if (found == sessions_.end()) return;
  // A copy, because the session is erased before its pupil and room are used. With it gone,
  // anything the room sends this pupil while handling Leave finds no session and is dropped.
  Session session = found->second;
  sessions_.erase(found);
  if (!session.pupil) return;
  const std::int64_t pupil = session.pupil->id;
  // The account may already have moved to a newer link. If link 3 signed in and link 8 then took
  // over, links_ names 8, and the closing of 3 must not remove that entry.
  if (auto link = links_.find(pupil); link != links_.end() && link->second == link_id) {
    links_.erase(link);
  }
  if (QuizRoom* room = RoomOf(session)) room->Leave(pupil);
  DropFinishedRooms();
}

void QuizLobby::Received(int link_id, const QA::SendMsg& message) {
  auto found = sessions_.find(link_id);
  if (found == sessions_.end()) return;
  Session& session = found->second;
  // Sign-in is handled before the check for a pupil, since it is the one message that has to work
  // without one.
  if (const auto* auth = std::get_if<QA::AuthData>(&message.data)) {
    SignIn(link_id, auth->token);
    return;
  }
  if (std::holds_alternative<QA::SendEmojiData>(message.data)) {
    Log::Info("quiz: link {}: emoji skipped", link_id);
    return;
  }
  // Everything below relies on session.pupil being set.
  if (!session.pupil) {
    Refuse(session, "未登录", "\u3000\u3000请先登录，再开始比赛。");
    return;
  }
  const std::int64_t pupil = session.pupil->id;
  if (std::holds_alternative<QA::MatchData>(message.data)) {
    Match(link_id);
    return;
  }
  QuizRoom* room = RoomOf(session);
  if (!room) {
    Log::Info("quiz: {}: message {} outside a room skipped", pupil, message.act);
    return;
  }
  if (std::holds_alternative<QA::ReadyData>(message.data)) room->Ready(pupil);
  if (const auto* confirm = std::get_if<QA::ConfirmData>(&message.data)) {
    room->Confirm(pupil, confirm->agree);
  }
  if (const auto* answer = std::get_if<QA::AnswerQuestionData>(&message.data)) {
    room->Answer(pupil, *answer);
  }
  // The message may have ended the game, so the sweep waits until the room's method has returned
  // and nothing uses the room any more.
  DropFinishedRooms();
}

void QuizLobby::SignIn(int link_id, const std::string& token) {
  Session& session = sessions_[link_id];
  if (session.pupil) {  // the app signs in again when match is tapped while connected
    SendAuthReply(session);
    return;
  }
  // A repeated sign-in while the first is being checked is ignored, so at most one check runs for
  // a link.
  if (session.checking) return;
  if (!IsToken(token)) {
    Log::Warning("quiz: link {}: sign-in without a well-formed token refused", link_id);
    Refuse(session, "登录失效", "\u3000\u3000请重新登录后再来比赛。");
    return;
  }
  session.checking = true;
  // Captures the link's id and not the session: the link can close before the answer comes, and
  // SignedIn looks it up again.
  check_token_(token, [this, link_id](std::optional<QuizPlayer> pupil) {
    SignedIn(link_id, std::move(pupil));
  });
}

void QuizLobby::SignedIn(int link_id, std::optional<QuizPlayer> pupil) {
  auto found = sessions_.find(link_id);
  if (found == sessions_.end()) return;  // gone while the store looked
  Session& session = found->second;
  session.checking = false;
  if (!pupil) {
    Log::Warning("quiz: link {}: unknown or expired token refused", link_id);
    Refuse(session, "登录失效", "\u3000\u3000请重新登录后再来比赛。");
    return;
  }
  // One connection an account: a second sign-in ends the first one's.
  if (auto old = links_.find(pupil->id); old != links_.end() && old->second != link_id) {
    // The older session is only refused here; its own Closed call cleans it up later and takes the
    // pupil out of the room.
    if (auto other = sessions_.find(old->second); other != sessions_.end()) {
      Refuse(other->second, "账号在别处登录", "\u3000\u3000你的账号在另一台设备上开始了比赛。");
    }
  }
  // Set together with session.pupil below, so a session found through links_ has a pupil. AddScore
  // depends on that.
  links_[pupil->id] = link_id;
  Log::Info("quiz: link {}: pupil {} signed in", link_id, pupil->id);
  session.pupil = std::move(pupil);
  SendAuthReply(session);
}

void QuizLobby::Match(int link_id) {
  Session& session = sessions_[link_id];
  if (session.room != 0) {
    Log::Info("quiz: {}: match while in room {} skipped", session.pupil->id, session.room);
    return;
  }
  // Takes the open room with the lowest id, as the map is ordered, and makes a new one only when
  // none is open.
  auto open = std::find_if(rooms_.begin(), rooms_.end(),
                           [](const auto& room) { return room.second->Open(); });
  if (open == rooms_.end()) {
    const int id = ++last_room_;
    // Adding the id gives each room its own random sequence: with a base of 100, room 3 gets 103.
    // The sum wraps around at 32 bits.
    open = rooms_
               .emplace(id, std::make_unique<QuizRoom>(id, settings_, bank_, *this,
                                                       seeds_ + static_cast<std::uint32_t>(id)))
               .first;
  }
  // Set before Join, so that if the room reports the pupil as left during the call, Left has the
  // last word.
  session.room = open->first;
  open->second->Join(*session.pupil);
  DropFinishedRooms();
}

void QuizLobby::SendAuthReply(Session& session) {
  session.link->Send(ServerFrame(
      QA::Data_UserInfo{.user = UserInfoOf(*session.pupil, false, session.link->base())}));
}

void QuizLobby::Refuse(Session& session, std::string_view title, std::string_view detail) {
  // The error frame goes first, because Close still lets what is being sent go out.
  session.link->Send(ErrorFrame(std::string(title), std::string(detail)));
  session.link->Close();
}

QuizLobby::Session* QuizLobby::SessionOf(std::int64_t pupil) {
  auto link = links_.find(pupil);
  if (link == links_.end()) return nullptr;
  auto session = sessions_.find(link->second);
  return session == sessions_.end() ? nullptr : &session->second;
}

QuizRoom* QuizLobby::RoomOf(const Session& session) {
  // Room ids start at 1, so a session with room 0 finds nothing here.
  auto room = rooms_.find(session.room);
  return room == rooms_.end() ? nullptr : room->second.get();
}

void QuizLobby::DropFinishedRooms() {
  for (auto room = rooms_.begin(); room != rooms_.end();) {
    if (!room->second->Finished()) {
      ++room;
      continue;
    }
    // Sessions must forget the room before it is destroyed, or their pupils could not be matched
    // again: Match skips anyone whose room isn't 0.
    for (auto& [id, session] : sessions_) {
      if (session.room == room->first) session.room = 0;
    }
    room = rooms_.erase(room);
  }
}

void QuizLobby::Send(std::int64_t pupil, const std::string& frame) {
  if (Session* session = SessionOf(pupil)) session->link->Send(frame);
}

std::string QuizLobby::BaseOf(std::int64_t pupil) {
  Session* session = SessionOf(pupil);
  return session ? session->link->base() : std::string();
}

QuizTimer QuizLobby::After(double seconds, std::function<void()> task) {
  // Timers enter a room without passing through Received, Match or Closed, so a game that ends on
  // one has to be swept here.
  return loop_.After(seconds, [this, task = std::move(task)] {
    task();
    DropFinishedRooms();
  });
}

void QuizLobby::Left(std::int64_t pupil) {
  // Clears only the pupil's side. The room itself stays until the next sweep, since it may be the
  // caller.
  if (Session* session = SessionOf(pupil)) session->room = 0;
}

void QuizLobby::AddScore(std::int64_t pupil, int points) {
  // Keeps the signed-in copy of the score in step with the account. The account gets its points
  // even if the pupil has already disconnected.
  if (Session* session = SessionOf(pupil)) session->pupil->score += points;
  add_score_(pupil, points);
}

}  // namespace geo::quiz

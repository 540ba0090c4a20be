#include "server/quiz/quiz_player.h"

#include "platform/base/json.h"

namespace geo::quiz {

Json UserInfoJson(const QuizPlayer& player, bool master, const std::string& base) {
  const std::string icon = player.icon.empty() ? std::string() : base + "/" + player.icon;
  Json info = Json::object();
  info["id"] = player.id;
  info["icon"] = icon;
  info["nickname"] = player.nickname;
  // The store keeps "icon" for a face that is the profile picture, as the API gives it.
  info["avatar_face"] = player.avatar_face == "icon" ? icon : player.avatar_face;
  info["avatar_clothes"] = player.avatar_clothes;
  info["is_robot"] = player.robot;
  info["is_master"] = master;
  return info;
}

}  // namespace geo::quiz

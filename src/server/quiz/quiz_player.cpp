#include "server/quiz/quiz_player.h"

namespace geo::quiz {

QA::UserInfo UserInfoOf(const QuizPlayer& player, bool master, const std::string& base) {
  const std::string icon = player.icon.empty() ? std::string() : base + "/" + player.icon;
  return {.id = static_cast<int>(player.id),
          .icon = icon,
          .nickname = player.nickname,
          // The store keeps "icon" for a face that is the profile picture, as the API gives it.
          .avatar_face = player.avatar_face == "icon" ? icon : player.avatar_face,
          .avatar_clothes = player.avatar_clothes,
          .is_robot = player.robot,
          .is_master = master};
}

}  // namespace geo::quiz

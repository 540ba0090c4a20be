#include "server/quiz/robot_players.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace geo::quiz {
namespace {

// Names as pupils choose them in the profile editor: given names, pet names, a few words.
constexpr std::array<std::string_view, 24> kNames = {
    "小明",   "林晓雨", "王子涵", "陈一诺", "李沐阳",     "张可欣",   "赵天宇",   "刘思琪",
    "杨浩然", "周雨桐", "吴俊熙", "黄梓萱", "地理小达人", "星空少年", "爱看地图", "小雪",
    "阿杰",   "孙悦",   "郭子墨", "何欣怡", "高远",       "罗佳怡",   "长江小鱼", "北斗"};

// Face colours as pupils pick them in the avatar editor: skin tones and a few bright ones.
constexpr std::array<std::string_view, 9> kFaces = {"#F5D0B5", "#EAC09E", "#D9A77F",
                                                    "#FADCC4", "#E0B08A", "#FFC43D",
                                                    "#6EC6FF", "#FF8FA3", "#8BE28B"};
constexpr int kClothes = 39;  // the editor's clothes, "001" to "0039"

template <class List>
std::string_view Pick(const List& list, std::mt19937& random) {
  return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
}

}  // namespace

QuizPlayer MakeRobot(std::int64_t id, const std::vector<QuizPlayer>& taken, std::mt19937& random) {
  std::vector<std::string_view> free;
  for (std::string_view name : kNames) {
    if (std::none_of(taken.begin(), taken.end(),
                     [&](const QuizPlayer& player) { return player.nickname == name; })) {
      free.push_back(name);
    }
  }
  QuizPlayer robot;
  robot.id = id;
  robot.nickname = std::string(free.empty() ? Pick(kNames, random) : Pick(free, random));
  robot.avatar_face = std::string(Pick(kFaces, random));
  robot.avatar_clothes =
      "00" + std::to_string(std::uniform_int_distribution<int>(1, kClothes)(random));
  robot.robot = true;
  robot.skill = std::uniform_int_distribution<int>(35, 85)(random);  // per cent
  robot.score = std::uniform_int_distribution<int>(2, 60)(random) * 10;
  return robot;
}

std::vector<QA::RobotAnswerRule> RobotRules(const std::vector<QuizPlayer>& players, int answer_time,
                                            std::mt19937& random) {
  std::vector<QA::RobotAnswerRule> rules;
  // Between 1.5 s and a second before the countdown ends; quicker for the better robots.
  const double latest = std::max(1.5, answer_time - 1.0);
  for (const QuizPlayer& player : players) {
    if (!player.robot) continue;
    const double slow = 1.0 - player.skill / 200.0;
    std::uniform_real_distribution<double> spread(1.5, 1.5 + (latest - 1.5) * slow);
    const double time = std::round(spread(random) * 100) / 100;
    const int rate =
        std::clamp(player.skill + std::uniform_int_distribution<int>(-10, 10)(random), 0, 100);
    rules.push_back({.robotUserId = static_cast<int>(player.id),
                     .correctRate = rate,
                     .time = static_cast<float>(time)});
  }
  return rules;
}

}  // namespace geo::quiz

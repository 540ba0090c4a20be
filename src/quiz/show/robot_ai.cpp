/*
 * Answers questions for the robot players. SendRobotsAnswerMsg starts a routine for each rule, so
 * the delays run side by side. When one ends, the routine takes the question current at that
 * moment, draws a right or wrong option by the rule's rate, and sends it through the game manager
 * under the robot's user id.
 */
#include "quiz/show/robot_ai.h"

#include <random>

#include "foundation/core/global.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "quiz/show/game_manager.h"

namespace geo::QA {

void RobotAIManager::OnCreate() { instance = this; }

void RobotAIManager::OnDestroyed() {
  if (instance.get() == this) instance.reset();
}

int RobotAIManager::Draw(int min, int max) {
  // Both ends are included, and `min` must not exceed `max`.
  return std::uniform_int_distribution<int>(min, max)(world().random());
}

void RobotAIManager::SendRobotsAnswerMsg(const std::vector<RobotAnswerRule>& robotInfo) {
  for (const RobotAnswerRule& rule : robotInfo) StartRoutine(AnswerLater(rule));
}

// The rule is copied into the routine, since the caller's list may be gone before the wait ends.
Routine RobotAIManager::AnswerLater(RobotAnswerRule rule) {
  co_await WaitSeconds(rule.time);
  // Looked up after the wait, because the game may have ended or moved on meanwhile.
  GameManager* game = GameManager::instance.get();
  if (!game) co_return;
  const int index = GlobalInfo::currentQuestionIndex;
  if (index < 0 || index >= static_cast<int>(game->list_questions.size())) {
    Log::Warning("机器人答题序号超出范围：{}", index);
    co_return;
  }
  SendAnswerQuestionMsg(index, rule.correctRate, game->list_questions[index].correct_index,
                        rule.robotUserId, rule.time);
}

void RobotAIManager::SendAnswerQuestionMsg(int questionIdex, int rate, int correctIndex, int userId,
                                           float time) {
  const int answer = GetAnswer(rate, correctIndex);
  if (auto* game = GameManager::instance.get()) {
    game->SendAnswerQuestionMsg(questionIdex, answer, userId, time);
  }
}

// A rate of 99 or more always succeeds, as 99 is the highest draw; a negative one never does.
bool RobotAIManager::GetAccuracy(int rate) { return rate >= Draw(0, 99); }

int RobotAIManager::GetRandomWrongAnswer(int correctIndex) {
  // Positions 0 to 2 only; with the right one among them two are left to draw from. A right
  // position outside them leaves all three.
  for (;;) {
    const int wrong = Draw(0, 2);
    // Drawing again on a hit keeps the others equally likely: with 1 right, 0 and 2 come up half
    // the time each.
    if (wrong != correctIndex) return wrong;
  }
}

int RobotAIManager::GetAnswer(int rate, int correctIndex) {
  return GetAccuracy(rate) ? correctIndex : GetRandomWrongAnswer(correctIndex);
}

}  // namespace geo::QA

#pragma once

#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "quiz/net/quiz_records.h"

namespace geo::QA {

// Plays the room's robots on the master client: each robot answers the question on screen when
// its time after the options appeared has passed, right with the chance the server gave it.
// Main thread; every pending answer is a routine of this component and ends with the scene.
class RobotAIManager : public Component {
 public:
  static inline Handle<RobotAIManager> instance;

  // One timed answer for each rule, in order.
  void SendRobotsAnswerMsg(const std::vector<RobotAnswerRule>& robotInfo);
  void SendAnswerQuestionMsg(int questionIdex, int rate, int correctIndex, int userId, float time);
  // The right position when rate ≥ a draw from 0..99, else a wrong one of 0..2.
  int GetAnswer(int rate, int correctIndex);
  bool GetAccuracy(int rate);
  // A draw from 0..2 that differs from correctIndex.
  int GetRandomWrongAnswer(int correctIndex);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  Routine AnswerLater(RobotAnswerRule rule);
  int Draw(int min, int max);  // a whole number from min to max, both included
};

// A robot's record on its object; nothing reads it.
class RobotAI : public Component {
 public:
  UserInfo userInfo;
};

}  // namespace geo::QA

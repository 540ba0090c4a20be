#pragma once

#include "foundation/core/wall_clock.h"
#include "foundation/framework/architecture.h"

namespace geo {

// The per-question clock of the quiz.
class ICountDownSystem : public virtual Framework::ISystem {
 public:
  WallTime mGameStartTime{};
  // While a question runs: the seconds allowed minus the whole seconds elapsed (15 in the first
  // second, 0 in the last); between questions the remainder frozen when the last one ended.
  virtual int CurrentRemainSeconds() const = 0;
  // Each frame while the quiz is shown: past the allowed time it passes the question as wrong.
  virtual void Update() = 0;
  // Stops the clock without passing the question: leaving or restarting a quiz, so that no
  // time-out of an old run lands in a new one.
  virtual void Stop() = 0;
  float UseTime = 0;  // seconds used by the answered questions of this run
};

class SingelQACountDownSystem : public Framework::AbstractSystem, public ICountDownSystem {
 public:
  int CurrentRemainSeconds() const override;
  void Update() override;
  void Stop() override { mStarted = false; }
  bool isRunning() const { return mStarted; }

  bool mStarted = false;
  int downTime = 15;  // seconds allowed per question
  int time = 0;       // seconds left when the last question ended

 protected:
  void OnInit() override;

 private:
  double Elapsed() const;  // seconds since the question started
};

}  // namespace geo

/*
 * Times each question by the wall clock: the start event stamps the time, the pass event freezes
 * the remainder and adds to UseTime. Update only sends the pass command; mStarted is cleared by
 * the pass event or Stop.
 */
#include "quiz/single/count_down.h"

#include <algorithm>

#include "quiz/single/quiz_commands.h"

namespace geo {

double SingelQACountDownSystem::Elapsed() const {
  return std::chrono::duration<double>(WallNow() - mGameStartTime).count();
}

int SingelQACountDownSystem::CurrentRemainSeconds() const {
  if (!mStarted) return time;
  // The cast drops fractions: of 15 seconds, 14.2 elapsed leave 1.
  return std::max(0, downTime - static_cast<int>(Elapsed()));
}

void SingelQACountDownSystem::Update() {
  if (!mStarted || Elapsed() <= downTime) return;
  SingelQAPassQuestionCommand timeout;
  timeout.IsCorrect = false;
  SendCommand(timeout);
}

void SingelQACountDownSystem::OnInit() {
  RegisterEvent<SingelQAStartQuestionEvent>([this](const SingelQAStartQuestionEvent&) {
    mStarted = true;
    mGameStartTime = WallNow();
  });
  RegisterEvent<SingelQAPassQuestionEvent>([this](const SingelQAPassQuestionEvent&) {
    if (!mStarted) return;  // a pass after a stop counts no time
    const double elapsed = Elapsed();
    time = std::max(0, downTime - static_cast<int>(elapsed));
    mStarted = false;
    // Capped at the allowance: 15.3 elapsed seconds add 15, 7.4 add 7.4.
    UseTime += elapsed > downTime ? static_cast<float>(downTime) : static_cast<float>(elapsed);
  });
}

}  // namespace geo
